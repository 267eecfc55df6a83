# What differs from one published build to the next. The code reads these from "build_settings.h".
set(TORVANE_PLATFORM ANDROID CACHE STRING "ANDROID or IOS")
set_property(CACHE TORVANE_PLATFORM PROPERTY STRINGS ANDROID IOS)
set(TORVANE_DEBUG 0 CACHE STRING "Anything but 0 turns statistics off and takes remote data from the debug folder")
set(TORVANE_APPLICATION_ID games.torvane CACHE STRING "The application's identifier")
set(TORVANE_SOCIAL_APP_ID 100000000000001 CACHE STRING "The application's id on the social network")
set(TORVANE_ATTRIBUTION_KEY DevelopmentKey00000000 CACHE STRING "The install-attribution key: 22 letters and digits")
set(TORVANE_STORE_ID 1000000001 CACHE STRING "The application's identifier in the iOS store")
set(TORVANE_SHARE_HOST torvane.example CACHE STRING "The host of the page that shared posts link to")

function(torvane_check_setting name pattern expected)
  if(NOT "${${name}}" MATCHES "^(${pattern})$")
    message(FATAL_ERROR "${name} must be ${expected}")
  endif()
endfunction()

string(REPEAT "[A-Za-z0-9]" 22 key_pattern)
torvane_check_setting(TORVANE_PLATFORM "ANDROID|IOS" "ANDROID or IOS")
torvane_check_setting(TORVANE_DEBUG "[0-9]+" "a whole number")
torvane_check_setting(TORVANE_ATTRIBUTION_KEY ${key_pattern} "22 letters and digits")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in generated/build_settings.h @ONLY ESCAPE_QUOTES)
include_directories(${CMAKE_BINARY_DIR}/generated)
