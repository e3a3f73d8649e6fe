// Resident memory of the client idling at its home window after signing in with the demo link, with all
// its descendant processes, against a bare Qt window of the home window's size linked against the same Qt
// modules. Both run on a virtual X server of their own, in a private home.

#include "startupbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

namespace {
const QString kLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");
constexpr int kIdleMs = 5000;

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

double residentMegabytes(qint64 pid)
{
    for (const QString &line : procText(pid, "status").split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("VmRSS:")))
            return line.mid(6).trimmed().split(QLatin1Char(' ')).value(0).toDouble() / 1024.0;
    }
    return 0;
}

struct Footprint
{
    double megabytes = -1;
    int webEngineProcesses = 0;
};

// Starts the program, waits for a mapped window of at least the given size, idles, then measures.
Footprint measure(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                  const QSize &least)
{
    startupbench::MapWatcher watcher;
    Footprint footprint;
    if (!watcher.start(env))
        return footprint;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QSize size;
    bool found = false;
    while (!found && watcher.waitForMap(60000, &size))
        found = size.width() >= least.width() && size.height() >= least.height();
    if (found) {
        QThread::msleep(kIdleMs);
        footprint.megabytes = 0;
        for (qint64 pid : processTree(process.processId())) {
            footprint.megabytes += residentMegabytes(pid);
            if (procText(pid, "comm").startsWith(QLatin1String("QtWebEngine")))
                ++footprint.webEngineProcesses;
        }
    }
    startupbench::endProcess(process);
    return footprint;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    startupbench::VirtualDisplay display;
    startupbench::PrivateSession clientSession;
    startupbench::PrivateSession bareSession;
    if (!display.start() || !clientSession.isValid() || !bareSession.isValid()) {
        std::fprintf(stderr, "no virtual display or private folders\n");
        return 1;
    }
    QProcessEnvironment clientEnv = clientSession.environment(display.name());
    clientEnv.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    clientEnv.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    const Footprint home = measure(QStringLiteral(CLIENT_PATH), {kLink}, clientEnv, QSize(1024, 640));
    const Footprint bare =
        measure(QStringLiteral(BARE_WINDOW_PATH), {QStringLiteral("1024"), QStringLiteral("640")},
                bareSession.environment(display.name()), QSize(1024, 640));
    if (home.megabytes < 0 || bare.megabytes <= 0) {
        std::fprintf(stderr, "the home window or the bare window did not appear\n");
        return 1;
    }
    std::printf(
        "home window idle: %.1f MB resident, %d web-engine processes; bare Qt window: %.1f MB; %.2f×\n",
        home.megabytes, home.webEngineProcesses, bare.megabytes, home.megabytes / bare.megabytes);
    return 0;
}
