# The header-only forms of the libraries the game's code uses, for a WebAssembly build: the
# compiler's own system headers stay apart, only the library folders are seen.
set(yg_web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${yg_web_include})
foreach(library fmt nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "The web build needs /usr/include/${library} (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${library} ${yg_web_include}/${library} SYMBOLIC)
endforeach()
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${yg_web_include})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${yg_web_include})
# C++20's <coroutine> under its own name, over the libc++ that has it under experimental/.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
# The game throws and catches (content errors, a malformed formula): WebAssembly's own exceptions.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-include/library_gaps.h")
