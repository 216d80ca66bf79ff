# Gumbo, the HTML parser, comes without a CMake package.
find_path(GUMBO_INCLUDE_DIR gumbo.h REQUIRED)
find_library(GUMBO_LIBRARY gumbo REQUIRED)

add_library(Gumbo::Gumbo UNKNOWN IMPORTED)
set_target_properties(Gumbo::Gumbo PROPERTIES IMPORTED_LOCATION ${GUMBO_LIBRARY}
                                              INTERFACE_INCLUDE_DIRECTORIES ${GUMBO_INCLUDE_DIR})
