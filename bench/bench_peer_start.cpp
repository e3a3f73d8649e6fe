// Time from starting the client with a demo link until the home window it signs in to is mapped on a
// virtual X server, against the time each installed native Debian video-calling client (Jami, Linphone)
// takes to map its main window, started in the same rounds. Each program starts once untimed first, so that
// every timed start finds its settings made, as the client's does.

#include "benchverdict.h"
#include "startupbench.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {
constexpr int kRounds = 9;
// The client's home window is at least this large; its start-up window is much smaller.
const QSize kLeastHome(1024, 640);
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

struct Peer
{
    QString name;
    QString program;
    QVector<double> times;
};

// Milliseconds until the process maps an ordinary window at least least in size; negative when none came.
double timeToWindow(startupbench::MapWatcher &watcher, const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &env, const QSize &least)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    double ms = -1;
    QSize size;
    while (ms < 0 && watcher.waitForMap(60000, &size)) {
        if (size.width() >= least.width() && size.height() >= least.height())
            ms = timer.nsecsElapsed() / 1e6;
    }
    startupbench::endProcess(process);
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QVector<Peer> peers;
    for (const auto &[name, program] : {std::pair{"Jami", "jami"}, std::pair{"Linphone", "linphone"}}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty())
            peers.append(Peer{QString::fromLatin1(name), path, {}});
    }
    if (peers.isEmpty()) {
        std::fprintf(stderr, "no peer installed (jami, linphone-desktop: scripts/setup.sh --bench)\n");
        return 1;
    }
    startupbench::Desktop desktop;
    startupbench::PrivateSession session;
    if (!desktop.start(session))
        return 1;
    const QProcessEnvironment env = desktop.environment(session);
    startupbench::MapWatcher watcher;
    if (!watcher.start(env))
        return 1;
    // A peer's main window is whatever ordinary window it maps first, a pixel helper or tooltip aside.
    const QSize leastMain(200, 200);
    if (timeToWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env, kLeastHome) < 0) {
        std::fprintf(stderr, "the client showed no home window\n");
        return 1;
    }
    for (const Peer &peer : qAsConst(peers)) {
        if (timeToWindow(watcher, peer.program, {}, env, leastMain) < 0) {
            std::fprintf(stderr, "%s showed no window\n", qPrintable(peer.name));
            return 1;
        }
    }
    QVector<double> home;
    // Interleaved, so that a change in the machine's load falls on every program.
    for (int round = 0; round < kRounds; ++round) {
        home << timeToWindow(watcher, QStringLiteral(CLIENT_PATH), {kLink}, env, kLeastHome);
        for (Peer &peer : peers)
            peer.times << timeToWindow(watcher, peer.program, {}, env, leastMain);
    }
    if (*std::min_element(home.begin(), home.end()) < 0) {
        std::fprintf(stderr, "a home window did not come\n");
        return 1;
    }
    const double homeMs = startupbench::median(home);
    std::printf("median of %d starts\n", kRounds);
    std::printf("  client home window after sign-in  %8.1f ms\n", homeMs);
    double fastest = 0;
    for (const Peer &peer : qAsConst(peers)) {
        if (*std::min_element(peer.times.begin(), peer.times.end()) < 0) {
            std::fprintf(stderr, "a window of %s did not come\n", qPrintable(peer.name));
            return 1;
        }
        const double ms = startupbench::median(peer.times);
        std::printf("  %-32s %8.1f ms\n", qPrintable(peer.name + QStringLiteral(" main window")), ms);
        benchverdict::informational(qPrintable(peer.name + QStringLiteral(" main window / home window")),
                                    ms / homeMs);
        fastest = fastest == 0 ? ms : std::min(fastest, ms);
    }
    benchverdict::atLeast("fastest peer's main window / home window", fastest / homeMs, 3);
    return 0;
}
