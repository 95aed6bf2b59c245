cmake_minimum_required(VERSION 3.25)

# Each layer of the desk includes only what lies below it. The data objects are definitions linked
# into the desk that owns them: they see the desk's names, and its windows reach them by name through
# the registry, never through a header. Run as
#   cmake -DROOT=<source folder> -P check_layers.cmake
# and it names every include that breaks that.

# From the top down; folders on one line share a level.
set(levels "dataobjects" "app" "database" "dialogs" "furniture;printing" "layout" "records" "runtime")
set(broken "")
list(LENGTH levels count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    list(GET levels ${index} level)
    string(REPLACE ";" "|" same_level "${level}")
    set(below "")
    math(EXPR next "${index} + 1")
    if(next LESS_EQUAL last)
        foreach(lower RANGE ${next} ${last})
            list(GET levels ${lower} lower_level)
            list(APPEND below ${lower_level})
        endforeach()
    endif()
    foreach(folder IN LISTS level)
        set(allowed ${folder} ${below})
        file(GLOB_RECURSE sources "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
                if(NOT target IN_LIST allowed)
                    file(RELATIVE_PATH shown "${ROOT}" "${source}")
                    list(APPEND broken "${shown}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " listed)
    message(FATAL_ERROR "Includes that run against the layers:\n  ${listed}")
endif()
