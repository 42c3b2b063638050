# Fails unless the build reads, as inputs of the rendered pictures, every drawing that the picture
# manifest names and the species drawings: a deleted drawing must fail the next build.
#   cmake -DBUILD_DIR=... -DMANIFEST=... -P picture_dependencies.cmake
file(READ ${BUILD_DIR}/build.ninja rules)
string(FIND "${rules}" "picture-renderer build " command_at)
string(SUBSTRING "${rules}" ${command_at} -1 rules)
string(REGEX MATCH "\n  depfile = ([^\n]+)" depfile_line "${rules}")
if(command_at EQUAL -1 OR NOT depfile_line OR NOT EXISTS "${CMAKE_MATCH_1}")
    message(FATAL_ERROR "the build keeps no list of the drawings the pictures are rendered from")
endif()
file(READ "${CMAKE_MATCH_1}" recorded)
file(STRINGS ${MANIFEST} drawings REGEX "^source = \"")
list(TRANSFORM drawings REPLACE "^source = \"(.*)\"$" "\\1")
foreach(drawing IN LISTS drawings ITEMS fish-species/fisch01.svg fish-species/fisch44.svg)
    string(FIND "${recorded}" "/${drawing}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the build does not read ${drawing} as an input of the pictures")
    endif()
endforeach()
