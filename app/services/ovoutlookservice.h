#pragma once

#include "ovtcphelper.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QWebEngineView;
class RookSdkAdaptor;

// The calendar add-in bridge: answers the add-in's requests on loopback port 10001, carrying scheduling
// requests out through the server's scheduling page, which it drives in a hidden browser that talks back
// through "qtBridge". The hidden page is built at the first request that needs it, not before, so no web
// engine process runs for a bridge that is never used. One pending request at a time. GUI thread.
class OvOutLookService : public QObject
{
    Q_OBJECT
    friend struct OvOutLookServiceTestAccess;

public:
    static constexpr quint16 defaultPort = 10001;

    static OvOutLookService *instance();
    ~OvOutLookService() override;

    // After sign-in: answers a start request that waited for it and refreshes a page already built.
    void loadSchedulePage();

signals:
    void startMeeting();
    void needLogin();

public slots:
    // Called by the scheduling page: "H5LoadCompleted" when it is ready, otherwise a request's result.
    void ScheduleMeetingResult(QString str);

private slots:
    void stateChanged(OvTcpHelper::EpType type, OvTcpHelper::State state, QString error);
    void onAddinMessage(const QString &text);

private:
    OvOutLookService(RookSdkAdaptor *adaptor, quint16 port);

    void buildSchedulePage();
    QUrl scheduleAddress() const;
    void runScript(const QString &script, const char *logFormat);
    void clearPending();

    RookSdkAdaptor *adaptor;
    OvTcpHelper *tcp;
    std::unique_ptr<QWebEngineView> view;
    const QString peerType = QStringLiteral("TamaroOutlookPlugin");
    QString pendingMessageId;
    QString pendingSubtype;
    QString pendingData;
    QString pendingRaw;
    bool requestHandled = false;
};
