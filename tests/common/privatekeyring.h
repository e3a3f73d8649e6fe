/*
 * Runs a Secret Service of the test's own by starting a D-Bus daemon and a keyring daemon as child
 * processes with a temporary folder. start() writes the bus rules, starts the bus, points this
 * process's environment at it and then starts the keyring, which inherits that environment; each
 * step needs the one before. lock() and the check for the service work through dbus-send, which
 * finds the bus by the same environment, so they need start() to have got that far. The destructor
 * stops the child processes.
 */
#pragma once

#include "tamarotest.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A keyring daemon of the test's own (gnome-keyring-daemon, unlocked with a test password) on a private
// session bus that starts no services. Start it after useTemporaryHome(): the keyring file goes to the
// temporary XDG data folder. While it runs, this process's session bus is the private one.
class PrivateKeyring
{
public:
    ~PrivateKeyring()
    {
        // The keyring goes first, while the bus it is connected to still runs. A process that was
        // never started passes through without waiting.
        for (QProcess *process : {&m_daemon, &m_bus, &m_bareBus}) {
            process->terminate();
            process->waitForFinished(10000);
        }
    }

    bool start(QString *error)
    {
        if (!m_runtime.isValid() || !writeConfig()) {
            *error = QStringLiteral("cannot write the bus configuration");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
            *error = QStringLiteral("gnome-keyring-daemon is missing: scripts/setup.sh installs it");
            return false;
        }
        if (!startBus(m_bus, &m_address, error))
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        // Read after the two variables are set, so that the keyring joins the private bus and not
        // the user's.
        m_daemon.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                        QStringLiteral("--components=secrets")});
        if (!m_daemon.waitForStarted()) {
            *error = m_daemon.errorString();
            return false;
        }
        m_daemon.write("test-keyring-password");
        // The password has no line end, so closing the channel is what tells the daemon that it is
        // complete.
        m_daemon.closeWriteChannel();
        // A started process isn't a ready one: the service counts as up only once its name is
        // owned on the bus.
        if (!TamaroTest::waitFor([this] { return serviceOwned(); }, 20000)) {
            *error = QStringLiteral("the keyring did not appear on the bus: ") +
                     QString::fromUtf8(m_daemon.readAllStandardError());
            return false;
        }
        return true;
    }

    // Another bus on the same rules, where no Secret Service ever answers.
    bool startBareBus(QString *address, QString *error) { return startBus(m_bareBus, address, error); }

    QString address() const { return m_address; }
    QString runtimeDir() const { return m_runtime.path(); }

    // Locks the keyring the daemon made, as a screen lock would; only a user can unlock it again.
    bool lock(QString *error)
    {
        QProcess send;
        send.start(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--dest=org.freedesktop.secrets"),
                    QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                    QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")});
        if (!send.waitForFinished(10000) || send.exitCode() != 0) {
            *error = QString::fromUtf8(send.readAllStandardError());
            return false;
        }
        return true;
    }

private:
    bool writeConfig()
    {
        QFile config(m_runtime.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // No service folder is listed, so the bus has nothing to start on demand and a name nobody
        // owns stays unanswered.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:tmpdir=" +
                     QFile::encodeName(m_runtime.path()) +
                     "</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n");
        return true;
    }

    bool startBus(QProcess &bus, QString *address, QString *error)
    {
        // Without forking, the daemon stays the child that the destructor can stop; the address
        // comes on standard output, where QProcess reads it.
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + m_runtime.filePath(QStringLiteral("bus.conf")),
                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // Output can arrive in pieces, so this waits for a whole line, with up to 10 seconds for
        // each piece.
        while (!bus.canReadLine()) {
            if (!bus.waitForReadyRead(10000)) {
                *error = QStringLiteral("no session bus: ") + QString::fromUtf8(bus.readAllStandardError());
                return false;
            }
        }
        *address = QString::fromUtf8(bus.readLine()).trimmed();
        return !address->isEmpty();
    }

    bool serviceOwned() const
    {
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.freedesktop.secrets")});
        // Asks the bus itself about the name, so the answer is a plain false, not an error, while
        // the keyring is still coming up.
        return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
    }

    // Declared before the processes and so destroyed after them, as they use the files in it.
    QTemporaryDir m_runtime;
    QProcess m_bus;
    QProcess m_bareBus;
    QProcess m_daemon;
    QString m_address;
};
