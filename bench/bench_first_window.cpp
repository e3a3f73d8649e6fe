// Time from starting the client with a demo link until its start-up window is mapped on a virtual X
// server, against a plain widget window of the same size.

#include "startupbench.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
constexpr int kRounds = 7;
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

// Milliseconds until the process's first window is mapped; negative when none came.
double timeToFirstWindow(startupbench::MapWatcher &watcher, const QString &program,
                         const QStringList &arguments, const QProcessEnvironment &env, QSize *size = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool mapped = watcher.waitForMap(60000, size);
    const double ms = timer.nsecsElapsed() / 1e6;
    startupbench::endProcess(process);
    return mapped ? ms : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startupbench::VirtualDisplay display;
    startupbench::PrivateSession session;
    if (!display.start() || !session.isValid()) {
        std::fprintf(stderr, "no virtual display or private folders\n");
        return 1;
    }
    const QProcessEnvironment env = session.environment(display.name());
    startupbench::MapWatcher watcher;
    if (!watcher.start(env)) {
        std::fprintf(stderr, "cannot watch the display (xev)\n");
        return 1;
    }

    // Untimed: the client's first start creates its settings, and its window tells the size to compare with.
    QSize size;
    if (timeToFirstWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env, &size) < 0 || size.isEmpty()) {
        std::fprintf(stderr, "the client showed no window\n");
        return 1;
    }
    const QStringList sizeArguments{QString::number(size.width()), QString::number(size.height())};
    QVector<double> client;
    QVector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        client << timeToFirstWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env);
        bare << timeToFirstWindow(watcher, QStringLiteral(BARE_WINDOW_PATH), sizeArguments, env);
    }
    if (*std::min_element(client.begin(), client.end()) < 0 ||
        *std::min_element(bare.begin(), bare.end()) < 0) {
        std::fprintf(stderr, "a window did not come\n");
        return 1;
    }
    const double clientMs = startupbench::median(client);
    const double bareMs = startupbench::median(bare);
    std::printf("median of %d starts, window %dx%d\n", kRounds, size.width(), size.height());
    std::printf("  bare widget window     %8.1f ms\n", bareMs);
    std::printf("  client start-up window %8.1f ms  (%.2fx the bare window; target at most 1.5x)\n", clientMs,
                clientMs / bareMs);
    return 0;
}
