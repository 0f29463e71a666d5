# Writes the bash completion and the man page of the installed yggrun, from the program itself.
# Runs at install time (cmake --install, cpack) after yg_bindir, yg_completions and yg_man were
# set to the install directories (relative to the prefix, or absolute).
foreach(dir yg_bindir yg_completions yg_man)
  if(IS_ABSOLUTE "${${dir}}")
    set(${dir} "$ENV{DESTDIR}${${dir}}")
  else()
    set(${dir} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(program "${yg_bindir}/yggrun")
file(MAKE_DIRECTORY "${yg_completions}" "${yg_man}")

message(STATUS "Installing: ${yg_completions}/yggrun")
execute_process(COMMAND "${program}" completion bash OUTPUT_FILE "${yg_completions}/yggrun"
                RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} completion bash failed (${status}): ${error}")
endif()

message(STATUS "Installing: ${yg_man}/yggrun.6.gz")
execute_process(COMMAND "${program}" manual OUTPUT_FILE "${yg_man}/yggrun.6" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} manual failed (${status}): ${error}")
endif()
execute_process(COMMAND gzip -9nf "${yg_man}/yggrun.6" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of the man page failed (${status}): ${error}")
endif()
