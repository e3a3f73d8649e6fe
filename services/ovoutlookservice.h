#pragma once

#include "addinrequestqueue.h"
#include "ovtcphelper.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class IWebEnginePage;
class IWebEngineView;
class RookSdkAdaptor;
class SchedulePageClient;

// The calendar add-in bridge: answers the add-in's requests on loopback port 10001, carrying scheduling
// requests out through the server's scheduling page, which it drives in a hidden browser that talks back
// through "qtBridge". The hidden page is built at the first request that needs it, not before, so no web
// engine process runs for a bridge that is never used. Requests are served one at a time in the order they
// came, each answered before the next one runs. GUI thread.
class OvOutLookService : public QObject
{
    Q_OBJECT
    friend struct OvOutLookServiceTestAccess;

public:
    static constexpr quint16 defaultPort = 10001;

    static OvOutLookService *instance();
    ~OvOutLookService() override;

    // After sign-in: serves the requests that waited for it and refreshes a page already built.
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

    // False when the web engine's module is missing (said in the log); the requests then wait.
    void followBridgeTrust(const QUrl &url);
    bool buildSchedulePage();
    void loadPage();
    QUrl scheduleAddress() const;
    // Serves the oldest request unless it is being served already.
    void serveNext();
    void runHeadScript();
    void runScript(const QString &script, const char *logFormat);

    RookSdkAdaptor *adaptor;
    OvTcpHelper *tcp;
    std::unique_ptr<SchedulePageClient> pageClient;
    std::unique_ptr<IWebEnginePage> page;
    std::unique_ptr<IWebEngineView> view;
    AddinRequestQueue requests{QStringLiteral("TamaroOutlookPlugin")};
    // Between loading the page and its "H5LoadCompleted": asking the page then would ask the old one.
    bool pageLoading = false;
};
