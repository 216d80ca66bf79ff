# add_room(<folder> [AUTOMOC] [USES <rooms>...] [LIBRARIES <libraries>...])
#
# Makes the library `room_<folder>` from src/<folder>. A room may include only from itself and from the rooms it
# uses, directly or through them; any other include fails the build.
function(add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 ROOM "AUTOMOC" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)

    set(visible ${name})
    foreach(used IN LISTS ROOM_USES)
        get_target_property(visibleToUsed room_${used} VISIBLE_ROOMS)
        list(APPEND visible ${visibleToUsed})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(JOIN visible "," visibleArgument)

    set(checker ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_custom_command(
        OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} -DROOM=${CMAKE_CURRENT_SOURCE_DIR}/${name} -DVISIBLE=${visibleArgument} -P ${checker}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${sources} ${checker}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(room_${name} STATIC ${sources} ${name}.checked)
    list(TRANSFORM ROOM_USES PREPEND room_)
    target_link_libraries(room_${name} PUBLIC ${ROOM_USES} ${ROOM_LIBRARIES})
    target_include_directories(room_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(room_${name} PROPERTIES VISIBLE_ROOMS "${visible}" AUTOMOC ${ROOM_AUTOMOC})
endfunction()
