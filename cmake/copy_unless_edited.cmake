# Copies SOURCE to TARGET unless somebody changed TARGET. SHIPPED remembers what the last run delivered.

set(edited FALSE)
if(EXISTS ${TARGET})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TARGET} ${SHIPPED}
                    RESULT_VARIABLE edited OUTPUT_QUIET ERROR_QUIET)
endif()

if(edited)
    message(STATUS "Keeping the edited ${TARGET}")
else()
    configure_file(${SOURCE} ${TARGET} COPYONLY)
endif()
configure_file(${SOURCE} ${SHIPPED} COPYONLY)
file(TOUCH ${SHIPPED})
