#pragma once

#include <QObject>
#include <QString>

// The single gateway to the meeting engine.
class RookSdkAdaptor : public QObject
{
    Q_OBJECT
public:
    static RookSdkAdaptor *getInstance();

    // Points the engine at another REST server ("host:port").
    void updateRestServer(const QString &address);
    QString restServer() const;

private:
    RookSdkAdaptor() = default;
    QString m_restServer;
};
