#pragma once

#include "jsonmessagesplitter.h"

#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// The calendar add-in's loopback endpoint: listens on 127.0.0.1, keeps one connected add-in (a new one
// replaces the old), and cuts what it receives into complete JSON messages. A peer whose socket belongs
// to another local user is refused before it can replace anyone. GUI thread.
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

    // Up to four listen attempts, then stateChanged(Server, ListenFailed).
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
    bool listen(quint16 port);
    bool isSameUser(QTcpSocket *socket) const;

    QTcpServer *server = nullptr;
    QPointer<QTcpSocket> client;
    JsonMessageSplitter splitter;
    int retries = 0;
};
