# Configures one throw-away project per case with the build's own helpers and checks the outcome:
#   headers/    layer 0, headers only (INTERFACE)
#   base/       layer 1          base/part/  layer 1, same folder as base, links it
#   other/      layer 1          top/        layer 2, links base
#   fake        a plain library without a layer, as the tests' fakes are
#   app         an executable linking top and fake: executables are exempt
# Each case adds one link (or changes one declaration) through the variables below.
cmake_minimum_required(VERSION 3.16)
foreach(variable HELPERS WORK GENERATOR CXX_COMPILER)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "layercheck.cmake needs -D${variable}=...")
    endif()
endforeach()

set(src "${WORK}/src")
set(bin "${WORK}/build")
file(REMOVE_RECURSE "${src}")

function(write_library folder first_line call)
    file(WRITE "${src}/${folder}/CMakeLists.txt" "${first_line}\n${call}\n")
    file(WRITE "${src}/${folder}/unit.cpp" "")
endfunction()

file(WRITE "${src}/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.16)
project(LayerCheck LANGUAGES CXX)
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Network Test)
include("${HELPERS}")
add_subdirectory(headers)
add_subdirectory(base)
add_subdirectory(base/part)
add_subdirectory(other)
add_subdirectory(top)
add_library(fake STATIC fake.cpp)
add_executable(app app.cpp)
target_link_libraries(app PRIVATE top fake)
if(LATE_LINK)
    target_link_libraries(base PRIVATE ${LATE_LINK})
endif()
tamaro_check_layers()
]=])
file(WRITE "${src}/fake.cpp" "")
file(WRITE "${src}/app.cpp" "int main() { return 0; }\n")
write_library(headers "# Layer 0: headers only." "tamaro_add_library(headers INTERFACE LAYER 0 PUBLIC_LIBS \${HEADERS_LIBS})")
write_library(base "# Layer 1: the base." "tamaro_add_library(base LAYER 1 SOURCES unit.cpp PUBLIC_LIBS headers \${BASE_PUBLIC} PRIVATE_LIBS \${BASE_PRIVATE})")
write_library(base/part "# Layer 1: a part of the base; may link it." "tamaro_add_library(base_part LAYER 1 SOURCES unit.cpp PRIVATE_LIBS base)")
write_library(other "# Layer 1: a library of another folder." "tamaro_add_library(other LAYER \${OTHER_LAYER} SOURCES unit.cpp)")
write_library(top "# Layer 2: the top." "tamaro_add_library(top LAYER 2 SOURCES unit.cpp PUBLIC_LIBS base other)")

# case name; variables; expected text ("" for a configuration that succeeds)
set(cases
    "legal graph|OTHER_LAYER=1|"
    "upward public link|BASE_PUBLIC=top|base (layer 1) links top (layer 2), a higher layer"
    "upward private link|BASE_PRIVATE=top|base (layer 1) links top (layer 2), a higher layer"
    "upward link added later|LATE_LINK=top|base (layer 1) links top (layer 2), a higher layer"
    "upward link of headers|HEADERS_LIBS=base|headers (layer 0) links base (layer 1), a higher layer"
    "same layer, other folder|BASE_PRIVATE=other|base (layer 1, base/) links other (layer 1, other/), the same layer of another folder"
    "library without a layer|BASE_PRIVATE=fake|base (layer 1) links fake, which has no layer"
    "undeclared layer|OTHER_LAYER=|other: tamaro_add_library needs LAYER <n>"
    "first line disagrees|OTHER_LAYER=3|other: LAYER 3, but the first line of")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 assignment)
    list(GET fields 2 expected)
    set(values HEADERS_LIBS= BASE_PUBLIC= BASE_PRIVATE= LATE_LINK= OTHER_LAYER=1)
    string(REGEX REPLACE "=.*" "=" assigned "${assignment}")
    list(FILTER values EXCLUDE REGEX "^${assigned}")
    set(definitions "")
    foreach(value IN LISTS values ITEMS "${assignment}")
        list(APPEND definitions "-D${value}")
    endforeach()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${src}" -B "${bin}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
                "-DHELPERS=${HELPERS}" ${definitions}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REGEX REPLACE "[ \t\n]+" " " errors_flat "${errors}")
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            message("FAIL ${name}: configuration failed:\n${errors}")
            math(EXPR failures "${failures} + 1")
        else()
            message("PASS ${name}")
        endif()
    elseif(result EQUAL 0)
        message("FAIL ${name}: configuration succeeded; expected \"${expected}\"")
        math(EXPR failures "${failures} + 1")
    else()
        string(FIND "${errors_flat}" "${expected}" at)
        if(at EQUAL -1)
            message("FAIL ${name}: expected \"${expected}\" in:\n${errors}")
            math(EXPR failures "${failures} + 1")
        else()
            message("PASS ${name}")
        endif()
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} layer-check case(s) failed")
endif()
