# Fills OUTPUT (build/web) beside the program the web build wrote there: the page's files
# (app/web/page), the static page's own (app/wasm/page), the content's drawings and sounds (art/, sound/), keys.js (the key codes by name, as
# `yggrun serve` writes it) and the service worker with the list of every file and a version
# that changes with any of them.
# Run as `cmake -DSOURCE=<source tree> -DOUTPUT=<folder> -P WebFolder.cmake`.
file(COPY ${SOURCE}/app/web/page/ DESTINATION ${OUTPUT})
file(COPY ${SOURCE}/app/wasm/page/ DESTINATION ${OUTPUT} PATTERN "sw.js" EXCLUDE)
# The content's drawings and sound presets, under art/ and sound/ as the server serves them.
foreach(folder art sound)
  if(EXISTS ${SOURCE}/content/${folder})
    file(COPY ${SOURCE}/content/${folder}/ DESTINATION ${OUTPUT}/${folder})
  endif()
endforeach()

file(WRITE ${OUTPUT}/transport.js "// Where the game runs: in the page (local.js).\nexport const transport = 'local';\n")

file(READ ${SOURCE}/platform/input/key_code.h key_header)
string(REGEX MATCHALL "\\{\"[A-Za-z0-9]+\", [0-9]+\\}" key_pairs "${key_header}")
set(keys "// KeyCode values by name, as the server reads them.\nexport const KeyCodes = {")
foreach(pair ${key_pairs})
  string(REGEX REPLACE "\\{\"([A-Za-z0-9]+)\", ([0-9]+)\\}" "\\1;\\2" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  if(NOT value EQUAL 0)
    string(APPEND keys "\"${name}\": ${value}, ")
  endif()
endforeach()
string(APPEND keys "};\n")
file(WRITE ${OUTPUT}/keys.js "${keys}")

file(GLOB_RECURSE files RELATIVE ${OUTPUT} ${OUTPUT}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(list "")
set(hashes "")
foreach(f ${files})
  file(SHA256 ${OUTPUT}/${f} h)
  string(APPEND hashes "${h}")
  string(APPEND list "  './${f}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SOURCE}/app/wasm/page/sw.js worker)
string(REPLACE "  '@FILES@',\n" "${list}" worker "${worker}")
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
file(WRITE ${OUTPUT}/sw.js "${worker}")
