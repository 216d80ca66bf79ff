# Copies the files in the comma-separated list NAMES from the folder SOURCE to the folder TARGET. They belong together:
# if somebody changed one of them in TARGET, all stay. The folder SHIPPED remembers what the last run delivered.

string(REPLACE "," ";" names "${NAMES}")

set(edited FALSE)
foreach(name IN LISTS names)
    if(NOT edited AND EXISTS ${TARGET}/${name})
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TARGET}/${name} ${SHIPPED}/${name}
                        RESULT_VARIABLE edited OUTPUT_QUIET ERROR_QUIET)
    endif()
endforeach()

foreach(name IN LISTS names)
    if(edited)
        message(STATUS "Keeping the edited ${TARGET}/${name}")
    else()
        configure_file(${SOURCE}/${name} ${TARGET}/${name} COPYONLY)
    endif()
    configure_file(${SOURCE}/${name} ${SHIPPED}/${name} COPYONLY)
    file(TOUCH ${SHIPPED}/${name})
endforeach()
