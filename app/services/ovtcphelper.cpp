/*
 * Accepts local connections, keeps the newest admitted one as client and passes its bytes through
 * the splitter, emitting recvMsg for each complete message. Replies go to whichever client is
 * current. The splitter's state belongs to that one connection, so it is cleared whenever the
 * client changes.
 */
#include "ovtcphelper.h"

#include <logging.h>
#include <loopbackpeer.h>

#include <QTcpServer>
#include <QTcpSocket>

namespace {
constexpr int kMaxRetries = 2;
} // namespace

OvTcpHelper::OvTcpHelper(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OvTcpHelper::State>("OvTcpHelper::State");
    qRegisterMetaType<OvTcpHelper::EpType>("OvTcpHelper::EpType");
}

OvTcpHelper::~OvTcpHelper()
{
    // The server has no parent and is deleted here; accepted sockets are its children and go with
    // it.
    delete server;
}

void OvTcpHelper::start(quint16 port)
{
    // A failed start leaves the count at 3, which would allow the next start a single attempt.
    retries = 0;
    const bool listening = listen(port);
    emit stateChanged(Server, listening ? Listening : ListenFailed, QString());
}

bool OvTcpHelper::listen(quint16 port)
{
    if (!server) {
        server = new QTcpServer;
        connect(server, &QTcpServer::newConnection, this, &OvTcpHelper::newConnection);
        connect(server, &QTcpServer::acceptError, this, &OvTcpHelper::acceptError);
    }
    while (!server->listen(QHostAddress::LocalHost, port)) {
        // Tested before counting: failures find 0, 1, 2 and then 3, so the fourth one gives up.
        if (retries > kMaxRetries)
            return false;
        ++retries;
    }
    retries = 0;
    return true;
}

bool OvTcpHelper::isSameUser(QTcpSocket *socket) const
{
    const std::optional<uint> uid = loopbackPeerUid(socket->peerAddress(), socket->peerPort(),
                                                    socket->localAddress(), socket->localPort());
    // A peer whose owner cannot be determined is refused like another user's.
    return uid && *uid == currentUserId();
}

void OvTcpHelper::newConnection()
{
    while (QTcpSocket *incoming = server->nextPendingConnection()) {
        if (!isSameUser(incoming)) {
            logMessage("UI", 2, "%s refused a peer of another user, port %u", "OvTcpHelper::newConnection",
                       uint(incoming->peerPort()));
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        if (client) {
            // Disconnected first, so that closing the replaced socket does not report Disconnected
            // while a new client takes over.
            client->disconnect(this);
            client->close();
            client->deleteLater();
        }
        client = incoming;
        // Half a message from the old peer must not be joined to the new peer's first bytes.
        splitter.clear();
        connect(client, &QTcpSocket::readyRead, this, &OvTcpHelper::readyRead);
        connect(client, &QTcpSocket::disconnected, this, &OvTcpHelper::clientDisconnected);
        connect(client, &QTcpSocket::errorOccurred, this, &OvTcpHelper::clientError);
    }
}

void OvTcpHelper::readyRead()
{
    const QByteArray bytes = client->readAll();
    if (bytes.isEmpty())
        return;
    // The dropped flags describe this append only, so they are read before the next one.
    const QList<QByteArray> messages = splitter.append(bytes);
    if (splitter.droppedOversized())
        logMessage("UI", 2, "%s dropped an oversized message", "OvTcpHelper::readyRead");
    if (splitter.droppedMalformed())
        logMessage("UI", 2, "%s dropped a malformed message", "OvTcpHelper::readyRead");
    for (const QByteArray &message : messages)
        emit recvMsg(QString::fromUtf8(message));
}

void OvTcpHelper::clientDisconnected()
{
    emit stateChanged(Client, Disconnected, QString());
}

void OvTcpHelper::acceptError()
{
    logMessage("UI", 2, "%s %s", "OvTcpHelper::acceptError", qUtf8Printable(server->errorString()));
}

void OvTcpHelper::clientError()
{
    if (client)
        logMessage("UI", 2, "%s %s", "OvTcpHelper::clientError", qUtf8Printable(client->errorString()));
}

void OvTcpHelper::send(const QString &text)
{
    if (client)
        client->write(text.toUtf8());
}

// Only listening stops: a connected client stays, and the server object is kept for a later start.
void OvTcpHelper::close()
{
    if (server)
        server->close();
}
