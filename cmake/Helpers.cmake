# Shared build helpers: one library per folder, one test executable per test folder.

# One precompiled header for every library and one for every test executable: each is built once, by a host
# target of its own, and reused; a header of its own per target would be rebuilt and stored per target.
set(TAMARO_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QVariant> <QtCore/QMap>
    <QtCore/QVector> <QtCore/QList> <QtCore/QHash> <QtCore/QStringList> <QtCore/QDebug>
    <QtGui/QtGui> <QtWidgets/QtWidgets>)
# The test header carries the unit registration macros (tests/common/tamarotest.h) to every test source.
set(TAMARO_TEST_PCH_HEADERS ${TAMARO_PCH_HEADERS} <QtTest/QtTest> "${PROJECT_SOURCE_DIR}/tests/common/tamarotest.h")

add_library(tamaro_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp")
target_link_libraries(tamaro_pch PRIVATE Qt5::Widgets)
target_precompile_headers(tamaro_pch PRIVATE ${TAMARO_PCH_HEADERS})

add_library(tamaro_test_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp")
# Qt Test's header depends on which of widgets and network are linked: every test executable links both.
target_link_libraries(tamaro_test_pch PRIVATE Qt5::Widgets Qt5::Network Qt5::Test)
target_precompile_headers(tamaro_test_pch PRIVATE ${TAMARO_TEST_PCH_HEADERS})

# tamaro_add_library(<name> [STATIC|SHARED] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [NO_PCH])
function(tamaro_add_library name)
    cmake_parse_arguments(ARG "SHARED;NO_PCH" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    if(NOT ARG_NO_PCH)
        # The shared header declares the widget classes and must be compiled as the host compiled it: every
        # library using it builds against Qt Widgets.
        target_link_libraries(${name} PRIVATE Qt5::Widgets)
        target_precompile_headers(${name} REUSE_FROM tamaro_pch)
    endif()
endfunction()

# tamaro_add_test(<name> SOURCES ... LIBS ... [X11] [TIMEOUT s] [DEFINES ...] [RUN_FROM <folder>])
# Every unit of a test folder goes into the folder's one executable (tests_<folder path>), which runs the unit
# class named by its first argument; CTest registers each unit as the test <name> running its class. A test
# file ends with TAMARO_TEST_MAIN(Class) (see tests/common/tamarotest.h). <name> is also a target: building it
# builds the folder's executable, and dependencies added to it are built with everything else.
# Widgets run offscreen; X11 tests (web engine, native windows) run on the Xvfb display of the test command.
# DEFINES are compile definitions of the folder's executable. RUN_FROM runs the unit from a copy of the
# executable in <folder>, for units that look for files beside the executable.
function(tamaro_add_test name)
    cmake_parse_arguments(ARG "X11" "TIMEOUT;RUN_FROM" "SOURCES;LIBS;DEFINES" ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" exe "tests_${folder}")

    set(class "")
    foreach(source ${ARG_SOURCES})
        get_filename_component(path "${source}" ABSOLUTE)
        if(path MATCHES "\\.cpp$")
            file(STRINGS "${path}" lines REGEX "TAMARO_TEST_[A-Z_]*(MAIN|ENTRY)\\([A-Za-z0-9_]+\\)")
            foreach(line ${lines})
                if(line MATCHES "TAMARO_TEST_[A-Z_]*(MAIN|ENTRY)\\(([A-Za-z0-9_]+)\\)")
                    set(class "${CMAKE_MATCH_2}")
                endif()
            endforeach()
        endif()
    endforeach()
    if(class STREQUAL "")
        message(FATAL_ERROR "${name}: its test file must end with TAMARO_TEST_MAIN(Class) (or the GUILESS or "
                            "APPLESS form) instead of QTEST_MAIN(Class); see tests/common/tamarotest.h")
    endif()

    if(NOT TARGET ${exe})
        add_executable(${exe} "${PROJECT_SOURCE_DIR}/tests/common/tamarotest.cpp")
        target_link_libraries(${exe} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network test_support)
        if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
            target_compile_options(${exe} PRIVATE -include "${PROJECT_SOURCE_DIR}/tests/common/tamarotest.h")
        else()
            target_precompile_headers(${exe} REUSE_FROM tamaro_test_pch)
        endif()
        set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    endif()
    target_sources(${exe} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS})
    if(ARG_DEFINES)
        target_compile_definitions(${exe} PRIVATE ${ARG_DEFINES})
    endif()
    add_custom_target(${name} ALL)
    add_dependencies(${name} ${exe})

    set(command "${CMAKE_BINARY_DIR}/tests/${exe}")
    if(ARG_RUN_FROM)
        add_custom_command(TARGET ${exe} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_RUN_FROM}"
            COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:${exe}>" "${ARG_RUN_FROM}/${exe}")
        set(command "${ARG_RUN_FROM}/${exe}")
    endif()
    add_test(NAME ${name} COMMAND "${command}" ${class})
    set(env "QTWEBENGINE_DISABLE_SANDBOX=1" "TAMARO_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
    if(ARG_X11)
        # Xvfb has no GPU; the web engine then draws in software.
        list(APPEND env "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
endfunction()
