# The linker's dynamic list for the game binary: every name in the window module's symbol
# table. The binary exports the ones it defines and no others, so the window module still
# finds the engine, while the dynamic loader has a few hundred names of the binary to look
# through at start-up rather than every symbol the game holds.
#   cmake -DNM=<nm> -DMODULE=<module> -DOUTPUT=<list> -P WindowImports.cmake
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(list "{\n")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[@ ].*" "" name "${line}")
  string(APPEND list "  \"${name}\";\n")
endforeach()
string(APPEND list "};\n")
# Rewritten only when it changes, so that an unchanged module does not relink the binary.
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
