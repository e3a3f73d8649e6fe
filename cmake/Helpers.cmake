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

if(TAMARO_UNIT_TESTS)
    add_library(tamaro_test_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp")
    # Qt Test's header depends on which of widgets and network are linked: every test executable links both.
    target_link_libraries(tamaro_test_pch PRIVATE Qt5::Widgets Qt5::Network Qt5::Test)
    target_precompile_headers(tamaro_test_pch PRIVATE ${TAMARO_TEST_PCH_HEADERS})
endif()

# tamaro_add_library(<name> [SHARED|INTERFACE] LAYER <n> [SOURCES ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [NO_PCH])
# LAYER places the library in the layer table (see tamaro_check_layers); the first line of the folder's
# CMakeLists.txt names the same layer ("# Layer <n>: ..."). An INTERFACE library has headers only: its folder
# and PUBLIC_LIBS are handed to those that link it.
function(tamaro_add_library name)
    cmake_parse_arguments(ARG "SHARED;INTERFACE;NO_PCH" "LAYER" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT ARG_LAYER MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${name}: tamaro_add_library needs LAYER <n>, its place in the layer table "
                            "(docs/ARCHITECTURE.md)")
    endif()
    file(STRINGS "${CMAKE_CURRENT_LIST_FILE}" first_line LIMIT_COUNT 1)
    if(NOT first_line MATCHES "^# Layer ${ARG_LAYER}[^0-9]")
        message(FATAL_ERROR "${name}: LAYER ${ARG_LAYER}, but the first line of ${CMAKE_CURRENT_LIST_FILE} "
                            "is \"${first_line}\"; it should read \"# Layer ${ARG_LAYER}: <what it may link>\"")
    endif()
    if(ARG_INTERFACE)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
    else()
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
    endif()
    # The top folder below the project (platform, toolkit, login, sharing, ...) is the library's family.
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "/.*" "" family "${folder}")
    set_target_properties(${name} PROPERTIES TAMARO_LAYER ${ARG_LAYER} TAMARO_FAMILY "${family}")
    set_property(GLOBAL APPEND PROPERTY TAMARO_LAYERED_LIBRARIES ${name})
endfunction()

# tamaro_check_layers(): called once every target is defined. A library links (PUBLIC or PRIVATE, in the
# helper or by a later target_link_libraries) only libraries of lower layers, and of its own layer only those
# of its own top folder (the toolkit's three, the platform seams, a subsystem and its sub-library such as
# sharing and sharing/annotation). Executables and tests link what they need and are not checked; a library
# that links a library without a layer (a test's fake) fails too. Imported targets (Qt, Debian libraries)
# lie below every layer.
function(tamaro_check_layers)
    get_property(libraries GLOBAL PROPERTY TAMARO_LAYERED_LIBRARIES)
    set(faults "")
    foreach(library ${libraries})
        get_target_property(layer ${library} TAMARO_LAYER)
        get_target_property(family ${library} TAMARO_FAMILY)
        get_target_property(type ${library} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${library} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
        list(REMOVE_DUPLICATES links)
        foreach(link ${links})
            if(NOT TARGET ${link} OR link STREQUAL library)
                continue()
            endif()
            get_target_property(imported ${link} IMPORTED)
            if(imported)
                continue()
            endif()
            get_target_property(link_layer ${link} TAMARO_LAYER)
            get_target_property(link_family ${link} TAMARO_FAMILY)
            if(NOT link_layer MATCHES "^[0-9]+$")
                string(APPEND faults "  ${library} (layer ${layer}) links ${link}, which has no layer\n")
            elseif(link_layer GREATER layer)
                string(APPEND faults "  ${library} (layer ${layer}) links ${link} (layer ${link_layer}), a higher layer\n")
            elseif(link_layer EQUAL layer AND NOT link_family STREQUAL family)
                string(APPEND faults "  ${library} (layer ${layer}, ${family}/) links ${link} (layer ${link_layer}, "
                                     "${link_family}/), the same layer of another folder\n")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "Links against the layer order:\n${faults}A library links only lower layers, and of "
                            "its own layer only libraries of its own top folder. Move what the lower one needs "
                            "down, or give it a seam that the higher one fills (the table: docs/ARCHITECTURE.md).")
    endif()
endfunction()

# tamaro_add_test(<name> SOURCES ... LIBS ... [X11] [TIMEOUT s] [DEFINES ...] [RUN_FROM <folder>]
#                 [SPLIT <suffix>=<function>[,<function>...] ...] [COST <seconds>])
# Every unit of a test folder goes into the folder's one executable (tests_<folder path>), which runs the unit
# class named by its first argument; CTest registers each unit as the test <name> running its class. A test
# file ends with TAMARO_TEST_MAIN(Class) (see tests/common/tamarotest.h). <name> is also a target: building it
# builds the folder's executable, and dependencies added to it are built with everything else.
# Widgets run offscreen; X11 tests (web engine, native windows) each run on an Xvfb display of their own.
# DEFINES are compile definitions of the folder's executable. RUN_FROM runs the unit from a copy of the
# executable in <folder>, for units that look for files beside the executable.
# SPLIT runs a long unit as several CTest tests side by side: each <suffix>=<functions> is the test
# <name>_<suffix> running those test functions, and <name> runs the rest. COST is the seconds the unit's tests
# take: CTest starts the costliest first, so that a long test does not start last and hold the run up.
function(tamaro_add_test name)
    cmake_parse_arguments(ARG "X11" "TIMEOUT;RUN_FROM;COST" "SOURCES;LIBS;DEFINES;SPLIT" ${ARGN})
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
    if(ARG_X11)
        set(command "${PROJECT_SOURCE_DIR}/tests/common/owndisplay.sh" "${command}")
    endif()
    set(tests ${name})
    set(excepted "")
    foreach(group ${ARG_SPLIT})
        if(NOT group MATCHES "^([A-Za-z0-9]+)=([A-Za-z0-9_,]+)$")
            message(FATAL_ERROR "${name}: SPLIT takes <suffix>=<function>[,<function>...], not \"${group}\"")
        endif()
        string(REPLACE "," ";" functions "${CMAKE_MATCH_2}")
        add_test(NAME ${name}_${CMAKE_MATCH_1} COMMAND ${command} ${class} ${functions})
        list(APPEND tests ${name}_${CMAKE_MATCH_1})
        list(APPEND excepted ${functions})
    endforeach()
    if(excepted)
        list(JOIN excepted "," excepted)
        add_test(NAME ${name} COMMAND ${command} ${class} --except ${excepted})
    else()
        add_test(NAME ${name} COMMAND ${command} ${class})
    endif()
    # No unit reaches the machine's own buses (the keep-awake locks would go to its login manager and screen
    # saver); a unit that needs a bus starts its own.
    set(env "QTWEBENGINE_DISABLE_SANDBOX=1" "TAMARO_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
        "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/tamaro-system-bus"
        "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tamaro-session-bus")
    if(ARG_X11)
        # Xvfb has no GPU; the web engine then draws in software.
        list(APPEND env "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
    if(ARG_COST)
        set_tests_properties(${tests} PROPERTIES COST ${ARG_COST})
    endif()
endfunction()
