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
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return unit->second(count, arguments.data());
}
