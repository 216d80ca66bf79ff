# Fails when a file in the folder ROOM includes from a room that is not in the comma-separated list VISIBLE.

string(REPLACE "," "|" visible "${VISIBLE}")
file(GLOB_RECURSE sources ${ROOM}/*.cpp ${ROOM}/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${visible})/")
    if(includes)
        message(FATAL_ERROR "${source} may include only from ${VISIBLE}: ${includes}")
    endif()
endforeach()
