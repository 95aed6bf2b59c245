# A folder is the unit of the build: every source file below it belongs to the same target.

function(sources_below result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# folder_library(<name> <kind> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(folder_library name kind)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    sources_below(sources ${arg_FOLDERS})
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
