// Memory of the client idling at its home window after signing in with the demo link, with all its
// descendant processes, 5 s and 60 s after the home window maps; the stand-in's announcement comes about
// 30 s after sign-in, behind the meeting reminder nobody answers. Each sample sums resident (RSS) and
// proportional (PSS) sizes and counts the web-engine processes. Target: no web-engine process at either
// sample and at most 150 MB resident. A bare Qt window of the home window's size linked against the same Qt
// modules, sampled at 5 s, is the baseline. Both run on a virtual X server of their own, in a private home.

#include "benchverdict.h"
#include "startupbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");
constexpr int kEarlySampleMs = 5000;
constexpr int kLateSampleMs = 60000;
constexpr double kTargetMegabytes = 150;

QString procText(qint64 pid, const char *file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

qint64 parentOf(qint64 pid)
{
    // The command name in the stat line is parenthesised and may hold blanks.
    const QString stat = procText(pid, "stat");
    const int close = stat.lastIndexOf(QLatin1Char(')'));
    return close < 0 ? -1 : stat.mid(close + 2).split(QLatin1Char(' ')).value(1).toLongLong();
}

QVector<qint64> processTree(qint64 root)
{
    QVector<qint64> tree{root};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QString &entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (number && !tree.contains(pid) && tree.contains(parentOf(pid))) {
                tree.append(pid);
                grew = true;
            }
        }
    }
    return tree;
}

// A "Name:   1234 kB" line of a /proc file, in megabytes.
double megabytesOf(const QString &text, const QString &name)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(QLatin1Char(' ')).value(0).toDouble() / 1024.0;
    }
    return 0;
}

struct Footprint
{
    double resident = 0;
    double proportional = 0;
    int webEngineProcesses = 0;
};

Footprint sample(qint64 root)
{
    Footprint footprint;
    for (qint64 pid : processTree(root)) {
        footprint.resident += megabytesOf(procText(pid, "status"), QStringLiteral("VmRSS:"));
        footprint.proportional += megabytesOf(procText(pid, "smaps_rollup"), QStringLiteral("Pss:"));
        if (procText(pid, "comm").startsWith(QLatin1String("QtWebEngine")))
            ++footprint.webEngineProcesses;
    }
    return footprint;
}

// Starts the program, waits for a mapped window of at least the given size, then samples the process tree
// at each of the times after the map; empty when the window did not come.
QVector<Footprint> measure(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &env, const QSize &least, const QVector<int> &sampleMs)
{
    startupbench::MapWatcher watcher;
    QVector<Footprint> footprints;
    if (!watcher.start(env))
        return footprints;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QSize size;
    bool found = false;
    while (!found && watcher.waitForMap(60000, &size))
        found = size.width() >= least.width() && size.height() >= least.height();
    if (found) {
        QElapsedTimer sinceMap;
        sinceMap.start();
        for (int at : sampleMs) {
            QThread::msleep(ulong(qMax<qint64>(0, at - sinceMap.elapsed())));
            footprints.append(sample(process.processId()));
        }
    }
    startupbench::endProcess(process);
    return footprints;
}

void printSample(const char *what, const Footprint &footprint)
{
    std::printf("  %-24s %7.1f MB resident, %7.1f MB proportional, %d web-engine processes\n", what,
                footprint.resident, footprint.proportional, footprint.webEngineProcesses);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startupbench::Desktop desktop;
    startupbench::PrivateSession clientSession;
    startupbench::PrivateSession bareSession;
    if (!desktop.start(clientSession))
        return 1;
    if (!bareSession.isValid()) {
        std::fprintf(stderr, "no private folders\n");
        return 1;
    }
    QProcessEnvironment clientEnv = desktop.environment(clientSession);
    clientEnv.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    clientEnv.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    const QVector<Footprint> home = measure(QStringLiteral(CLIENT_PATH), {kLink}, clientEnv, QSize(1024, 640),
                                            {kEarlySampleMs, kLateSampleMs});
    const QVector<Footprint> bare =
        measure(QStringLiteral(BARE_WINDOW_PATH), {QStringLiteral("1024"), QStringLiteral("640")},
                desktop.environment(bareSession), QSize(1024, 640), {kEarlySampleMs});
    if (home.size() != 2 || bare.size() != 1 || bare[0].resident <= 0) {
        std::fprintf(stderr, "the home window or the bare window did not appear\n");
        return 1;
    }
    std::printf("home window idle after sign-in, with its descendant processes:\n");
    printSample("5 s", home[0]);
    printSample("60 s", home[1]);
    printSample("bare Qt window, 5 s", bare[0]);
    const double resident = qMax(home[0].resident, home[1].resident);
    benchverdict::atMost("home idle, web-engine processes at 5 s and 60 s",
                         home[0].webEngineProcesses + home[1].webEngineProcesses, 0, "");
    benchverdict::atMost("home idle, resident at most", resident, kTargetMegabytes, " MB");
    benchverdict::informational("home idle resident / bare window", resident / bare[0].resident);
    return 0;
}
