# The game as a static page (the web preset): the program built to WebAssembly with the page's
# front end (frame builder, message codec, the run of a page) and the terminal's input feed,
# recorder, state hash and key shortcuts. `web_page` assembles build/web/.
#
# The terminal's and the page's front-end sources, less the terminal's screen (ncurses), the
# server (Boost.Beast) and the page's files built into the server, with the daily run's seed (not
# its board, which needs a database); a library, so that the
# program takes what it uses.
file(GLOB yg_page_front_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/terminal/*.cpp ${CMAKE_SOURCE_DIR}/app/web/*.cpp
     ${CMAKE_SOURCE_DIR}/app/daily/daily_run.cpp ${CMAKE_SOURCE_DIR}/app/daily/sha256.cpp)
list(FILTER yg_page_front_sources EXCLUDE REGEX "/app/terminal/curses_screen\\.cpp$|/app/web/web_server\\.cpp$|/app/web/page_files\\.cpp$")
add_library(yg_page_front STATIC ${yg_page_front_sources})
target_link_libraries(yg_page_front PUBLIC yg_scenarios)
file(GLOB yg_wasm_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/wasm/*.cpp)
add_executable(yggrun_page ${yg_wasm_sources})
target_link_libraries(yggrun_page PRIVATE yg_page_front)
set(yg_web_dir ${CMAKE_SOURCE_DIR}/build/web)
set_target_properties(yggrun_page PROPERTIES OUTPUT_NAME yggrun SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${yg_web_dir})
file(GLOB_RECURSE yg_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET yggrun_page APPEND PROPERTY LINK_DEPENDS ${yg_content_files})
target_link_options(yggrun_page PRIVATE
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createGame -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','UTF8ToString','HEAPU8']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--exclude-file *.svg"
  --closure=0)

# The page's files (the same as `yggrun serve` serves), the key codes module it imports, and
# the static page's own: the in-page transport, the manifest, the icons and the service worker.
set(yg_page_stamp ${CMAKE_BINARY_DIR}/web-page.stamp)
file(GLOB_RECURSE yg_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/page/* ${CMAKE_SOURCE_DIR}/app/wasm/page/*
     ${CMAKE_SOURCE_DIR}/content/art/* ${CMAKE_SOURCE_DIR}/content/sound/*)
add_custom_command(
  OUTPUT ${yg_page_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${yg_web_dir}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebFolder.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${yg_page_stamp}
  DEPENDS ${yg_page_files} ${CMAKE_SOURCE_DIR}/cmake/WebFolder.cmake ${CMAKE_SOURCE_DIR}/platform/input/key_code.h
          yggrun_page
  COMMENT "Writing the static page in build/web"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${yg_page_stamp})
