#include "tamarotest.h"
#include "testenvironment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {
struct Unit
{
    TamaroTest::Runner runner;
    const QMetaObject *tests;
};

// Filled while static objects are constructed, before main.
std::map<std::string, Unit> &units()
{
    static std::map<std::string, Unit> registered;
    return registered;
}

// The test functions as Qt Test finds them: private slots without arguments, neither data nor set-up.
std::vector<QByteArray> testFunctions(const QMetaObject &tests)
{
    static const QByteArrayList setUp{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    std::vector<QByteArray> names;
    for (int i = 0; i < tests.methodCount(); ++i) {
        const QMetaMethod method = tests.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0 || method.returnType() != QMetaType::Void)
            continue;
        const QByteArray name = method.name();
        if (!name.endsWith("_data") && !setUp.contains(name))
            names.push_back(name);
    }
    return names;
}

// The unit's test functions but the excepted ones, each of which it must have.
bool keptFunctions(const QMetaObject &tests, const QByteArrayList &excepted, std::vector<QByteArray> &kept)
{
    const std::vector<QByteArray> all = testFunctions(tests);
    for (const QByteArray &name : excepted) {
        if (std::find(all.begin(), all.end(), name) == all.end())
            return false;
    }
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
                 [&excepted](const QByteArray &name) { return !excepted.contains(name); });
    return true;
}
} // namespace

bool TamaroTest::registerUnit(const char *className, Runner runner, const QMetaObject *tests)
{
    return units().emplace(className, Unit{runner, tests}).second;
}

bool TamaroTest::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    if (condition())
        return true;
    // Wakes the loop when nothing else does, for conditions no event of this thread announces.
    QTimer wake;
    wake.start(10);
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
    }
    return false;
}

int main(int argc, char **argv)
{
    const auto unit = argc >= 2 ? units().find(argv[1]) : units().end();
    if (unit == units().end()) {
        std::fprintf(stderr, "usage: %s <unit> [Qt Test options]\nunits:", argv[0]);
        for (const auto &registered : units())
            std::fprintf(stderr, " %s", registered.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Units run side by side: each gets a home of its own, or they would share the test-mode settings store,
    // whose lock lets only one of them write.
    useTemporaryHome();
    // The web engine's module is built beside the client, where the loader looks, not beside the tests.
    const QString binDir = qEnvironmentVariable("TAMARO_BIN_DIR");
    if (!binDir.isEmpty())
        QCoreApplication::addLibraryPath(binDir);
    // The unit sees the command line it would have had as an executable of its own.
    std::vector<char *> arguments{argv[0]};
    int rest = 2;
    std::vector<QByteArray> kept;
    if (argc >= 4 && std::strcmp(argv[2], "--except") == 0) {
        if (!keptFunctions(*unit->second.tests, QByteArray(argv[3]).split(','), kept)) {
            std::fprintf(stderr, "%s: --except names a function the unit does not have: %s\n", argv[1],
                         argv[3]);
            return 2;
        }
        for (QByteArray &name : kept)
            arguments.push_back(name.data());
        rest = 4;
    }
    arguments.insert(arguments.end(), argv + rest, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return unit->second.runner(count, arguments.data());
}
