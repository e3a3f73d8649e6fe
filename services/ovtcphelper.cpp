/*
 * Serves the add-in over a loopback socket and passes JSON messages both ways. An accepted socket
 * becomes a Peer with its own splitter; readyRead cuts its bytes into messages, notes in waiting
 * which socket a message id came from and emits recvMsg, and send uses that note to route the
 * reply. A port that cannot be had is retried by the listenAgain timer. Peers leave the list
 * through dropPeer, whether they closed themselves or were pushed out by a newer one.
 */
#include "ovtcphelper.h"

#include <jsoncodec.h>
#include <logging.h>
#include <loopbackpeer.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace {
constexpr int kMaxRetries = 2;
constexpr int kFirstListenPauseMs = 1000;
constexpr int kLongestListenPauseMs = 60000;
// Connections of the add-in kept open at once; a newer one beyond closes the oldest.
constexpr std::size_t kMaxPeers = 4;

QString messageIdOf(const QString &message)
{
    // Text that is not a JSON object, or lacks the field, gives an empty string, which the callers
    // take as no id.
    return parseJson(message).toMap().value(QStringLiteral("messageId")).toString();
}
} // namespace

OvTcpHelper::OvTcpHelper(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OvTcpHelper::State>("OvTcpHelper::State");
    qRegisterMetaType<OvTcpHelper::EpType>("OvTcpHelper::EpType");
    listenAgain.setSingleShot(true);
    connect(&listenAgain, &QTimer::timeout, this, [this] {
        retries = 0;
        if (listen(wantedPort)) {
            logMessage("UI", 2, "%s listening on port %u at last", "OvTcpHelper::start", uint(wantedPort));
            emit stateChanged(Server, Listening, QString());
            return;
        }
        // QTimer keeps its interval after firing, so the pause doubles from the last one: 1000,
        // 2000 and on to 32000, then 64000 is cut to 60000 and stays there.
        listenAgain.start(std::min(listenAgain.interval() * 2, kLongestListenPauseMs));
    });
}

OvTcpHelper::~OvTcpHelper()
{
    // The accepted sockets are children of the server and go with it here, while the members their
    // slots use still exist.
    delete server;
}

void OvTcpHelper::start(quint16 port)
{
    retries = 0;
    wantedPort = port;
    listenAgain.stop();
    const bool listening = listen(port);
    emit stateChanged(Server, listening ? Listening : ListenFailed, QString());
    if (!listening) {
        logMessage("UI", 2, "%s port %u is taken, tried again in a while", "OvTcpHelper::start", uint(port));
        listenAgain.start(kFirstListenPauseMs);
    }
}

bool OvTcpHelper::listen(quint16 port)
{
    if (!server) {
        server = new QTcpServer;
        connect(server, &QTcpServer::newConnection, this, &OvTcpHelper::newConnection);
        connect(server, &QTcpServer::acceptError, this, &OvTcpHelper::acceptError);
    }
    // With kMaxRetries at 2 the attempts run at retries 0, 1, 2 and 3, four in a row. A failure
    // leaves retries at 3, so both callers set it to 0 first.
    while (!server->listen(QHostAddress::LocalHost, port)) {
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
    // A lookup that finds no owner counts as another user.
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
        peers.emplace_back();
        peers.back().socket = incoming;
        client = incoming;
        connect(client, &QTcpSocket::readyRead, this, &OvTcpHelper::readyRead);
        connect(client, &QTcpSocket::disconnected, this, &OvTcpHelper::clientDisconnected);
        connect(client, &QTcpSocket::errorOccurred, this, &OvTcpHelper::clientError);
        if (peers.size() > kMaxPeers)
            dropPeer(peers.begin());
    }
}

OvTcpHelper::Peer *OvTcpHelper::peerOf(QObject *socket)
{
    for (Peer &peer : peers) {
        if (socket && peer.socket == socket)
            return &peer;
    }
    return nullptr;
}

void OvTcpHelper::readyRead()
{
    Peer *peer = peerOf(sender());
    if (!peer)
        return;
    const QByteArray bytes = peer->socket->readAll();
    if (bytes.isEmpty())
        return;
    const QList<QByteArray> messages = peer->splitter.append(bytes);
    if (peer->splitter.droppedOversized())
        logMessage("UI", 2, "%s dropped an oversized message", "OvTcpHelper::readyRead");
    if (peer->splitter.droppedMalformed())
        logMessage("UI", 2, "%s dropped a malformed message", "OvTcpHelper::readyRead");
    // A recvMsg handler may cause this peer to be dropped, so the loop uses this guarded copy
    // instead of peer.
    const QPointer<QTcpSocket> socket = peer->socket;
    for (const QByteArray &message : messages) {
        const QString text = QString::fromUtf8(message);
        const QString id = messageIdOf(text);
        // Noted before the emit, so that a handler calling send straight away finds its
        // connection.
        if (!id.isEmpty())
            waiting.insert(id, socket);
        emit recvMsg(text);
    }
}

void OvTcpHelper::dropPeer(std::list<Peer>::iterator peer)
{
    if (QTcpSocket *socket = peer->socket) {
        // Gone once what was written to it has left.
        socket->disconnect(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        // A socket that is already closed will not emit disconnected again, so its deletion is
        // asked for here.
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
    }
    // Replies owed to this connection are forgotten, along with entries whose socket is already
    // gone.
    for (auto id = waiting.begin(); id != waiting.end();)
        id = !id.value() || id.value() == peer->socket ? waiting.erase(id) : std::next(id);
    peers.erase(peer);
}

void OvTcpHelper::clientDisconnected()
{
    for (auto it = peers.begin(); it != peers.end(); ++it) {
        if (it->socket == sender()) {
            dropPeer(it);
            break;
        }
    }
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
    // A reply goes where its request came from; anything else to the newest connection.
    QPointer<QTcpSocket> target = waiting.take(messageIdOf(text));
    // take has removed the id, so a second message with the same id goes to the newest connection.
    // Empty ids are not stored and find nothing.
    if (!target)
        target = client;
    if (target)
        target->write(text.toUtf8());
}

void OvTcpHelper::close()
{
    // Connections already accepted stay open; the listening and its retries end.
    listenAgain.stop();
    if (server)
        server->close();
}
