#include "tamarotest.h"
#include "testenvironment.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
// Filled while static objects are constructed, before main.
std::map<std::string, TamaroTest::Runner> &units()
{
    static std::map<std::string, TamaroTest::Runner> registered;
    return registered;
}
} // namespace

bool TamaroTest::registerUnit(const char *className, Runner runner)
{
    return units().emplace(className, runner).second;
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
    // The unit sees the command line it would have had as an executable of its own.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return unit->second(count, arguments.data());
}
