#pragma once

#include <QtTest>

#include <functional>

// One executable per test folder: every unit registers its class here, and the executable's main runs the
// unit named by its first argument with the remaining arguments, so each unit still runs alone in its own
// process (CTest registers one test per class). Every test source gets this header through the build.
//
// A unit ends with one of these instead of Qt's QTEST_*MAIN macro of the same name:
//   TAMARO_TEST_MAIN(Class), TAMARO_TEST_GUILESS_MAIN(Class), TAMARO_TEST_APPLESS_MAIN(Class);
// a unit with a main of its own writes `int TAMARO_TEST_ENTRY(Class)(int argc, char **argv)` for it.
// `<executable> <unit> --except f,g` runs every test function of the unit but f and g (CTest runs a unit's
// long functions as tests of their own beside the rest; see tamaro_add_test's SPLIT).
namespace TamaroTest {
using Runner = int (*)(int argc, char **argv);
bool registerUnit(const char *className, Runner runner, const QMetaObject *tests);

// Runs the event loop until the condition holds or timeoutMs have passed, and tells whether it held. Unlike
// QTest::qWaitFor, which sleeps 10 ms after each pass, it blocks only until the next event: the web engine's
// browser side runs on this thread step by step, and a sleep after each step makes a page load take seconds.
// The condition is looked at after every pass and at least every 10 ms.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
} // namespace TamaroTest

#define TAMARO_TEST_REGISTER_(Class)                                                                         \
    [[maybe_unused]] static const bool tamaroTestRegistered##Class =                                         \
        TamaroTest::registerUnit(#Class, &tamaroTestRun##Class, &Class::staticMetaObject);

#define TAMARO_TEST_MAIN(Class)                                                                              \
    static int tamaroTestRun##Class(int argc,                                                                \
                                    char *argv[]){QTEST_MAIN_IMPL(Class)} TAMARO_TEST_REGISTER_(Class)

#define TAMARO_TEST_GUILESS_MAIN(Class)                                                                      \
    static int tamaroTestRun##Class(int argc, char *argv[])                                                  \
    {                                                                                                        \
        QTest::Internal::callInitMain<Class>();                                                              \
        QCoreApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        Class tc;                                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    TAMARO_TEST_REGISTER_(Class)

#define TAMARO_TEST_APPLESS_MAIN(Class)                                                                      \
    static int tamaroTestRun##Class(int argc, char *argv[])                                                  \
    {                                                                                                        \
        Class tc;                                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    TAMARO_TEST_REGISTER_(Class)

#define TAMARO_TEST_ENTRY(Class)                                                                             \
    tamaroTestRun##Class(int argc, char *argv[]);                                                            \
    TAMARO_TEST_REGISTER_(Class)                                                                             \
    int tamaroTestRun##Class
