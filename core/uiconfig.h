#pragma once

#include <QObject>
#include <QString>

// The private server's address and ports, kept in the installation store.
class UIConfig : public QObject
{
    Q_OBJECT
public:
    static UIConfig *instance();

    void load();
    void reset();
    QString getServerName();
    bool isZoneServer() const;
    void useCloudServer();
    void setPendingServerUpdate(bool pending);
    Q_INVOKABLE void updateRestServer();
    // The engine's REST-server address: the name (in square brackets when it holds a colon), ":" and
    // the HTTPS port.
    QString restServerAddress() const;

    static QString defaultServerName();

    QString serverName;
    QString httpPort;
    QString httpsPort;
    bool pendingServerUpdate = false;

signals:
    // The engine adaptor, which lives above this service, carries the address to the engine.
    void restServerUpdateRequested(const QString &address);

private:
    UIConfig();
    void setDefaults();
};
