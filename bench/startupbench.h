#pragma once

// What the start-up benchmarks share: a virtual X server and a session bus of their own (a desktop session
// has both, and a process that finds no bus starts one itself), a private home and runtime folder for
// every process they start, a watcher of windows being mapped, and the median of a run's figures.
// Every process started here ends when its owner is destroyed.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace startupbench {

// Ends a started process: asked first, killed when it does not go.
inline void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

class VirtualDisplay
{
public:
    ~VirtualDisplay() { endProcess(m_server); }

    bool start()
    {
        // The server picks a free display and tells its number once it accepts clients.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(30000))
            number += m_server.readAllStandardOutput();
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return number.contains('\n');
    }

    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

class SessionBus
{
public:
    ~SessionBus() { endProcess(m_daemon); }

    bool start()
    {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        while (!address.contains('\n') && m_daemon.waitForReadyRead(10000))
            address += m_daemon.readAllStandardOutput();
        m_address = QString::fromLatin1(address.trimmed());
        return address.contains('\n');
    }

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// A home, data, configuration, cache and runtime folder of their own for the processes of one run.
class PrivateSession
{
public:
    bool isValid() const { return m_home.isValid() && QDir().mkpath(runtimeFolder()); }

    QProcessEnvironment environment(const QString &display, const QString &busAddress) const
    {
        QFile::setPermissions(runtimeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        return env;
    }

    QString runtimeFolder() const { return m_home.path() + QStringLiteral("/run"); }

private:
    QTemporaryDir m_home;
};

// A virtual X server and a session bus, the desktop every process of a run is started on.
class Desktop
{
public:
    // False, with a word on the error stream, when the server, the bus or the session's folders fail.
    bool start(const PrivateSession &session)
    {
        if (m_display.start() && m_bus.start() && session.isValid())
            return true;
        std::fprintf(stderr, "no virtual display, session bus or private folders\n");
        return false;
    }

    QProcessEnvironment environment(const PrivateSession &session) const
    {
        return session.environment(m_display.name(), m_bus.address());
    }

private:
    VirtualDisplay m_display;
    SessionBus m_bus;
};

// Reports every top-level window mapped on the display (the X server's own event printer on the root
// window's structure events).
class MapWatcher
{
public:
    ~MapWatcher() { endProcess(m_printer); }

    // False, with a word on the error stream, when the event printer does not start.
    bool start(const QProcessEnvironment &env)
    {
        m_printer.setProcessEnvironment(env);
        m_printer.start(QStringLiteral("stdbuf"),
                        {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-root"),
                         QStringLiteral("-event"), QStringLiteral("substructure")});
        if (m_printer.waitForStarted(10000))
            return true;
        std::fprintf(stderr, "cannot watch the display (xev)\n");
        return false;
    }

    // Waits for the next ordinary window to be mapped (not a pop-up, not a helper of a pixel or so); its
    // size as it was created, when asked for.
    bool waitForMap(int timeoutMs, QSize *size = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (m_printer.canReadLine()) {
                const QString line = QString::fromLatin1(m_printer.readLine());
                const QRegularExpressionMatch created = m_created.match(line);
                if (created.hasMatch())
                    m_sizes.insert(created.captured(1),
                                   QSize(created.captured(2).toInt(), created.captured(3).toInt()));
                const QRegularExpressionMatch mapped = m_mapped.match(line);
                const QSize mappedSize = mapped.hasMatch() ? m_sizes.value(mapped.captured(1)) : QSize();
                if (mapped.hasMatch() && mapped.captured(2) == QLatin1String("NO") &&
                    mappedSize.width() > 16 && mappedSize.height() > 16) {
                    if (size)
                        *size = mappedSize;
                    return true;
                }
            }
            const int left = timeoutMs - int(timer.elapsed());
            if (left <= 0 || !m_printer.waitForReadyRead(left))
                return false;
        }
    }

private:
    QProcess m_printer;
    // The second lines of xev's creation and map events.
    const QRegularExpression m_created{
        QStringLiteral("window (0x[0-9a-f]+), \\(-?\\d+,-?\\d+\\), width (\\d+), height (\\d+)")};
    const QRegularExpression m_mapped{
        QStringLiteral("event 0x[0-9a-f]+, window (0x[0-9a-f]+), override (YES|NO)")};
    QHash<QString, QSize> m_sizes;
};

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

} // namespace startupbench
