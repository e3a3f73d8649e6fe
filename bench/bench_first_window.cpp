// Time from starting the client with a demo link until its start-up window is mapped on a virtual X
// server, and until the home window it signs in to is mapped, against two windows of the start-up window's
// size started in the same run: a plain widget window, and the same window in a process that links every Qt
// module the client links.

#include "benchverdict.h"
#include "startupbench.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// Enough that a change in the machine's load during a few rounds does not move the medians.
constexpr int kRounds = 15;
// The home window is at least this large; the start-up window is much smaller.
const QSize kLeastHome(1024, 640);
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

// Milliseconds until the process's first window is mapped; negative when none came. With homeMs, also
// until a window of the home window's size is mapped (negative when none came).
double timeToFirstWindow(startupbench::MapWatcher &watcher, const QString &program,
                         const QStringList &arguments, const QProcessEnvironment &env, QSize *size = nullptr,
                         double *homeMs = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool mapped = watcher.waitForMap(60000, size);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (homeMs) {
        *homeMs = -1;
        QSize next;
        while (mapped && *homeMs < 0 && watcher.waitForMap(60000, &next)) {
            if (next.width() >= kLeastHome.width() && next.height() >= kLeastHome.height())
                *homeMs = timer.nsecsElapsed() / 1e6;
        }
    }
    startupbench::endProcess(process);
    return mapped ? ms : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startupbench::Desktop desktop;
    startupbench::PrivateSession session;
    if (!desktop.start(session))
        return 1;
    const QProcessEnvironment env = desktop.environment(session);
    startupbench::MapWatcher watcher;
    if (!watcher.start(env))
        return 1;

    // Untimed: the client's first start creates its settings, and its window tells the size to compare with.
    QSize size;
    if (timeToFirstWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env, &size) < 0 || size.isEmpty()) {
        std::fprintf(stderr, "the client showed no window\n");
        return 1;
    }
    const QStringList sizeArguments{QString::number(size.width()), QString::number(size.height())};
    QVector<double> client;
    QVector<double> home;
    QVector<double> bare;
    QVector<double> modules;
    // Interleaved, so that a change in the machine's load falls on all three.
    for (int round = 0; round < kRounds; ++round) {
        double homeMs = -1;
        client << timeToFirstWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env, nullptr, &homeMs);
        home << homeMs;
        bare << timeToFirstWindow(watcher, QStringLiteral(BARE_WINDOW_PATH), sizeArguments, env);
        modules << timeToFirstWindow(watcher, QStringLiteral(MODULES_WINDOW_PATH), sizeArguments, env);
    }
    for (const QVector<double> *times : {&client, &home, &bare, &modules}) {
        if (*std::min_element(times->begin(), times->end()) < 0) {
            std::fprintf(stderr, "a window did not come\n");
            return 1;
        }
    }
    const double clientMs = startupbench::median(client);
    const double bareMs = startupbench::median(bare);
    const double modulesMs = startupbench::median(modules);
    const double homeMs = startupbench::median(home);
    std::printf("median of %d starts, window %dx%d\n", kRounds, size.width(), size.height());
    std::printf("  bare widget window                %8.1f ms\n", bareMs);
    std::printf("  window linking the client's modules %6.1f ms\n", modulesMs);
    std::printf("  client start-up window            %8.1f ms\n", clientMs);
    std::printf("  client home window after sign-in  %8.1f ms\n", homeMs);
    benchverdict::atMost("start-up window / bare widget window", clientMs / bareMs, 1.5);
    benchverdict::informational("start-up window / window with the client's Qt modules",
                                clientMs / modulesMs);
    benchverdict::informational("home window / bare widget window", homeMs / bareMs);
    benchverdict::informational("home window", homeMs, " ms");
    return 0;
}
