# The target `assets` bakes data/ into one tree beside the build folders; each of them sees it as bin/assets.
cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH builds)
set(TORVANE_ASSETS_DIR ${builds}/assets)
set(TORVANE_ROADS_DIR ${builds}/roads)
file(MAKE_DIRECTORY ${TORVANE_ASSETS_DIR} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(CREATE_LINK ../../assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets SYMBOLIC)

if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(bake_cache $ENV{XDG_CACHE_HOME}/torvane)
elseif(IS_DIRECTORY "$ENV{HOME}")
  set(bake_cache $ENV{HOME}/.cache/torvane)
else()
  set(bake_cache ${builds}/cache)
endif()
set(TORVANE_BAKE_CACHE ${bake_cache} CACHE PATH "Where the baker keeps finished steps; checkouts can share it")

find_file(TORVANE_TYPEFACE Manrope-ExtraBold.ttf PATHS /usr/share/fonts/truetype/manrope REQUIRED)
find_file(TORVANE_INSTRUMENTS MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_custom_target(assets ALL)

# Has `assets` run `torvane-bake <step> <ARGS>` whenever a file that matches SOURCES is changed, added or removed.
function(torvane_bake step)
  cmake_parse_arguments(PARSE_ARGV 1 bake "" "" "SOURCES;OUTPUTS;ARGS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${bake_SOURCES})
  set(source_list ${CMAKE_BINARY_DIR}/${step}_sources.txt)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")
  add_custom_command(
    OUTPUT ${bake_OUTPUTS}
    COMMAND torvane-bake ${step} ${bake_ARGS} --assets ${TORVANE_ASSETS_DIR} --cache ${TORVANE_BAKE_CACHE}
    DEPENDS torvane-bake ${sources} ${source_list}
    COMMENT "Baking the ${step}"
    VERBATIM)
  add_custom_target(baked_${step} DEPENDS ${bake_OUTPUTS})
  add_dependencies(assets baked_${step})
endfunction()

set(art ${PROJECT_SOURCE_DIR}/data/art)
set(atlases font.xml map_5_atlas.png map_6_atlas.png)
foreach(atlas common level title spin map_1 map_2 map_3 map_4)
  list(APPEND atlases ${atlas}_atlas.png ${atlas}_atlas.xml)
endforeach()
list(TRANSFORM atlases PREPEND ${TORVANE_ASSETS_DIR}/)
foreach(map RANGE 1 6)
  list(APPEND TORVANE_ROADS ${TORVANE_ROADS_DIR}/map_${map}.txt)
endforeach()
torvane_bake(art
  SOURCES ${art}/*.svg ${art}/*.py
  OUTPUTS ${atlases} ${TORVANE_ROADS}
  ARGS --sources ${art} --typeface ${TORVANE_TYPEFACE} --roads ${TORVANE_ROADS_DIR})

set(scores ${PROJECT_SOURCE_DIR}/data/sound)
file(GLOB_RECURSE sounds CONFIGURE_DEPENDS ${scores}/*.abc)
list(TRANSFORM sounds REPLACE "^.*/(.*)\\.abc$" "${TORVANE_ASSETS_DIR}/\\1.ogg")
torvane_bake(sound
  SOURCES ${scores}/*.abc
  OUTPUTS ${sounds}
  ARGS --sources ${scores} --instruments ${TORVANE_INSTRUMENTS})
