#pragma once

#include "jsonmessagesplitter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <list>

class QTcpServer;
class QTcpSocket;

// The calendar add-in's loopback endpoint: listens on 127.0.0.1, keeps the add-in's connections (a few at
// once: a newer one beyond closes the oldest), and cuts what each receives into complete JSON messages.
// A reply goes back on the connection its request's "messageId" came from, so a request sent just before
// the add-in connects again is still answered; anything else goes to the newest connection. A peer whose
// socket belongs to another local user is refused. GUI thread.
class OvTcpHelper : public QObject
{
    Q_OBJECT
public:
    enum EpType { Client = 0, Server = 1 };
    Q_ENUM(EpType)
    enum State { Listening = 0, ListenFailed = 1, Disconnected = 2 };
    Q_ENUM(State)

    explicit OvTcpHelper(QObject *parent = nullptr);
    ~OvTcpHelper() override;

    // Up to four listen attempts, then stateChanged(Server, ListenFailed); a port taken by another program
    // is tried again after 1 s, then after ever longer pauses up to a minute, for as long as the client runs,
    // with stateChanged(Server, Listening) once it is had.
    void start(quint16 port);
    void send(const QString &text);
    void close();

signals:
    void stateChanged(OvTcpHelper::EpType type, OvTcpHelper::State state, QString error);
    void recvMsg(QString msg);

private slots:
    void newConnection();
    void readyRead();
    void clientDisconnected();
    void acceptError();
    void clientError();

private:
    struct Peer
    {
        QPointer<QTcpSocket> socket;
        JsonMessageSplitter splitter;
    };

    bool listen(quint16 port);
    bool isSameUser(QTcpSocket *socket) const;
    Peer *peerOf(QObject *socket);
    void dropPeer(std::list<Peer>::iterator peer);

    QTcpServer *server = nullptr;
    QPointer<QTcpSocket> client;
    // Every open connection, the newest last.
    std::list<Peer> peers;
    // Which connection is waiting for the reply to a message id.
    QHash<QString, QPointer<QTcpSocket>> waiting;
    int retries = 0;
    QTimer listenAgain;
    quint16 wantedPort = 0;
};
