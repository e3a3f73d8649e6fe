#pragma once

#include <QObject>
#include <QString>

// Whether the client is online, as the engine sees its connection to the server. A reported state is
// published one second after the report, and only when it still differs from the published one then, so a
// drop that recovers within the second is never published. Lives on the GUI thread.
class OvNetworkDetector : public QObject
{
    Q_OBJECT
public:
    static OvNetworkDetector *instance();

    bool isOnline() const;

public slots:
    // Called at shutdown; there is nothing to stop.
    void stop();

signals:
    void sigNetworkStateChanged(bool isOnline);

private:
    OvNetworkDetector();
    void onConnectionChanged(bool connected, const QString &localIP);
    void onJudgeTimeout();

    bool online = false;
    bool pendingOnline = false;
};
