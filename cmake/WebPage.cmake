# The game as a static page (the web preset): the program built to WebAssembly with the page's
# front end (frame builder, message codec, the run of a page) and the terminal's input feed,
# recorder and state hash; no ncurses, no civetweb. `web_page` assembles build/web/.
set(yg_page_front_sources
  ${CMAKE_SOURCE_DIR}/app/terminal/cell_grid.cpp
  ${CMAKE_SOURCE_DIR}/app/terminal/glyph_rules.cpp
  ${CMAKE_SOURCE_DIR}/app/terminal/input_feed.cpp
  ${CMAKE_SOURCE_DIR}/app/terminal/play_record.cpp
  ${CMAKE_SOURCE_DIR}/app/terminal/state_hash.cpp
  ${CMAKE_SOURCE_DIR}/app/web/frame_builder.cpp
  ${CMAKE_SOURCE_DIR}/app/web/message_codec.cpp
  ${CMAKE_SOURCE_DIR}/app/web/web_game.cpp)
file(GLOB yg_wasm_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/wasm/*.cpp)
add_executable(yggrun_page ${yg_page_front_sources} ${yg_wasm_sources})
target_link_libraries(yggrun_page PRIVATE yg_scenarios)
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
     ${CMAKE_SOURCE_DIR}/content/art/*)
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

# The engine's sources keep file-local helpers of the same name (dump.cpp and schema.cpp): each
# is compiled on its own.
set_target_properties(yg_platform PROPERTIES UNITY_BUILD OFF)
