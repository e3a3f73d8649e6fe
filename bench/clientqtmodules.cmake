# Writes the linker options that make a program need the same Qt libraries as the given executable: each
# libQt5 library its dynamic section names, in its order. Run with -DREADELF=, -DBINARY= and -DOUTPUT=.
execute_process(COMMAND "${READELF}" -d "${BINARY}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read the dynamic section of ${BINARY}")
endif()
string(REGEX MATCHALL "Shared library: \\[libQt5[A-Za-z]+\\.so\\.5\\]" needed "${dynamic}")
set(options "")
foreach(entry IN LISTS needed)
    string(REGEX REPLACE ".*\\[(.*)\\]" "-l:\\1" option "${entry}")
    string(APPEND options "${option}\n")
endforeach()
if(options STREQUAL "")
    message(FATAL_ERROR "${BINARY} names no Qt library")
endif()
# Rewritten only when it changes, so that the baseline is linked again only then.
file(WRITE "${OUTPUT}.new" "${options}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
