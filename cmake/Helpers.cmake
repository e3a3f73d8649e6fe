# Shared build helpers: one library per folder, one test executable per unit.

set(TAMARO_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QVariant> <QtCore/QMap>
    <QtCore/QVector> <QtCore/QList> <QtCore/QHash> <QtCore/QStringList> <QtCore/QDebug>)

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
        target_precompile_headers(${name} PRIVATE ${TAMARO_PCH_HEADERS})
    endif()
endfunction()

# tamaro_add_test(<name> SOURCES ... LIBS ... [X11])
# Widgets run offscreen; X11 tests (web engine, native windows) run on the Xvfb display of the test command.
function(tamaro_add_test name)
    cmake_parse_arguments(ARG "X11" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    add_test(NAME ${name} COMMAND ${name})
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
