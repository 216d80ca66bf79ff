# Assembles the sample game in the build folder. The target `sample-game` stands for the finished game.

set(SAMPLE_GAME ${PROJECT_BINARY_DIR}/game)
set(GAME_AS_SHIPPED ${PROJECT_BINARY_DIR}/game-as-shipped)

# The editor rewrites these tables, so the copy in the build folder may hold a designer's work.
set(editableTables Data/weapons.kxdat Data/unittypes.kxdat Graphics/attack.kxdat)

file(GLOB_RECURSE handWritten CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/game game/*)
foreach(name IN LISTS handWritten)
    set(source ${PROJECT_SOURCE_DIR}/game/${name})
    if(name IN_LIST editableTables)
        set(output ${GAME_AS_SHIPPED}/${name})
        set(copy -DNAMES=${name} -DSOURCE=${PROJECT_SOURCE_DIR}/game -DSHIPPED=${GAME_AS_SHIPPED} -DTARGET=${SAMPLE_GAME}
                 -P ${PROJECT_SOURCE_DIR}/cmake/copy_unless_edited.cmake)
    else()
        set(output ${SAMPLE_GAME}/${name})
        set(copy -E copy ${source} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} ${copy} DEPENDS ${source}
                       COMMENT "Copying ${name}" VERBATIM)
    list(APPEND sampleGameFiles ${output})
endforeach()

add_custom_target(sample-game ALL DEPENDS ${sampleGameFiles})
