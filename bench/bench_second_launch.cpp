// Wall time of a second launch of the client handing a link to the running instance, against a bare
// widget application and a bare core application that start and end, on a virtual X server of its own.

#include "benchverdict.h"
#include "startupbench.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {
constexpr int kRounds = 15;
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

// Milliseconds from start to end of one process; negative when it failed.
double runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        startupbench::endProcess(process);
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// The running instance holds its lock file and listens on the socket beside it.
bool waitForRunningInstance(const QString &runtimeFolder, QProcess &client)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && client.state() == QProcess::Running) {
        for (const QString &lock : QDir(runtimeFolder).entryList({QStringLiteral("*.lock")}, QDir::Files)) {
            if (QFileInfo::exists(runtimeFolder + QLatin1Char('/') + lock.chopped(5)))
                return true;
        }
        QThread::msleep(20);
    }
    return false;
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

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(CLIENT_PATH), {kLink});
    if (!first.waitForStarted(10000) || !waitForRunningInstance(session.runtimeFolder(), first)) {
        std::fprintf(stderr, "the first instance did not start\n");
        startupbench::endProcess(first);
        return 1;
    }

    QVector<double> client;
    QVector<double> bare;
    QVector<double> core;
    // Interleaved, so that a change in the machine's load falls on all three.
    for (int round = 0; round < kRounds; ++round) {
        client << runOnce(QStringLiteral(CLIENT_PATH), {kLink}, env);
        bare << runOnce(QStringLiteral(BARE_APPLICATION_PATH), {}, env);
        core << runOnce(QStringLiteral(BARE_CORE_APPLICATION_PATH), {}, env);
    }
    startupbench::endProcess(first);
    for (const QVector<double> *times : {&client, &bare, &core}) {
        if (std::any_of(times->begin(), times->end(), [](double ms) { return ms < 0; })) {
            std::fprintf(stderr, "a launch failed\n");
            return 1;
        }
    }
    const double clientMs = startupbench::median(client);
    const double bareMs = startupbench::median(bare);
    const double coreMs = startupbench::median(core);
    std::printf("median of %d launches\n", kRounds);
    std::printf("  bare core application     %8.1f ms\n", coreMs);
    std::printf("  bare widget application   %8.1f ms\n", bareMs);
    std::printf("  second launch (hand-over) %8.1f ms\n", clientMs);
    benchverdict::atMost("second launch / bare QApplication", clientMs / bareMs, 1.5);
    benchverdict::informational("second launch / bare QCoreApplication", clientMs / coreMs);
    return 0;
}
