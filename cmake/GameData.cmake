# Adds the game data, both string tables and the upgrades to the target `assets`. Level tags stand on the baked roads.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(data ${PROJECT_SOURCE_DIR}/data)
set(composer ${PROJECT_SOURCE_DIR}/tools/bake)
file(GLOB sources CONFIGURE_DEPENDS ${data}/game/*.xml ${data}/levels/*.txt ${data}/strings/*.xml)
set(documents locs.xml lang_ru.xml lang_en.xml upgrades.xml)
list(TRANSFORM documents PREPEND ${TORVANE_ASSETS_DIR}/)

add_custom_command(
  OUTPUT ${documents}
  COMMAND Python3::Interpreter -B ${composer}/game_data.py --sources ${data} --roads ${TORVANE_ROADS}
          --assets ${TORVANE_ASSETS_DIR}
  DEPENDS ${composer}/game_data.py ${composer}/levels.py ${composer}/tutorials.py ${sources}
          ${data}/upgrades.xml ${TORVANE_ROADS}
  COMMENT "Composing the game data"
  VERBATIM)
add_custom_target(baked_game_data DEPENDS ${documents})
add_dependencies(baked_game_data baked_art)
add_dependencies(assets baked_game_data)
