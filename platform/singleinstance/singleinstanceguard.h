#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Decides which process of one user is the first instance of a key, and carries text messages from
// later instances to it.
//
// The first instance is the one holding a lock file in the user's runtime folder; only the lock holder
// listens, so instances started at the same moment cannot both become first. Messages are framed as a
// 4-byte big-endian length followed by UTF-8, and the first instance answers each with one
// acknowledgement byte, so a sender knows its message arrived.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the key for the user running this process.
    explicit SingleInstanceGuard(const QString &key, QObject *parent = nullptr);
    // Guards the key for the given user tag; distinct tags never reach each other.
    SingleInstanceGuard(const QString &key, const QString &user, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // The letters of the key joined with the user tag.
    static QString socketName(const QString &key, const QString &user);

    // Where the socket and the lock file lie; empty when the user has no usable runtime folder.
    QString socketPath() const;
    QString lockPath() const;

    // True while another process is the first instance. Each call while this process is not the first
    // instance tries again to become it, so a later instance takes over once the first has ended.
    bool isRunning();

    // True when another live process holds the first instance's lock. Unlike isRunning it takes nothing, so a
    // process that only looks cannot keep a starting first instance from the lock.
    bool isHeldByAnotherProcess() const;

    // Sends the message to the first instance and waits until it acknowledges, at most timeout ms.
    // False when this process is the first instance or the message was not acknowledged in time.
    bool sendMessage(const QString &message, int timeout);

signals:
    void messageReceived(const QString &message);

private:
    bool becomeFirstInstance();
    void startListening();
    void acceptConnections();
    void readMessage(QLocalSocket *socket);
    void refuse(QLocalSocket *socket, const char *reason);

    QString m_socketPath;
    QString m_lockPath;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    bool m_firstInstance = false;
};
