// The engine reports the bottom toolbar and the notice banner follow.
#include "meetingwindow.h"
#include "meetingwindowpresenter.h"

#include <applanguage.h>
#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <uiconfig.h>

#include <QUrlQuery>

// Cuts three engine reports down to the fields the window takes, then leaves interpretation to
// connectTranslation. The rest of the code sends keypad tones for a call and builds the
// transcription page's address. For that address, transcriptionPageUrl gathers the server
// settings, and historySubtitlePageUrl turns them into a URL from its arguments alone.
void MeetingWindowPresenter::connectBarSignals()
{
    MeetingWindow *w = m_window;
    // connectShareSignals connects this signal too, for the breakout groups, so one management
    // report reaches the window through two slots.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfMgmtChanged, w, "MeetingWindow::onConfMgmtChanged",
                    [w](const RookSDK::OvConfMgmtInfo &info) {
                        w->onConfMgmtChanged(info.disableContent, info.disableWhiteboard);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigRecvCloudRecordResponse, w,
                    "MeetingWindow::onCloudRecordResponse",
                    [w](RookSDK::OvCloudRecordState state, int, const QString &) {
                        w->onCloudRecordResponse(int(state));
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfSummaryChanged, w,
                    "MeetingWindow::onContentShareCount",
                    [w](const OvConfSummary &summary) { w->onContentShareCount(summary.info.hasContent); });
    connectTranslation();
}

void MeetingWindowPresenter::dialDtmf(const QString &callUri, const QString &key)
{
    // Both toUtf8() results are temporaries that live until this statement ends, so the pointers
    // hold for the call and no longer.
    m_adaptor->dialDtmf(0, callUri.toUtf8().constData(), key.toUtf8().constData());
}

namespace {

QString cloudHost(QString host)
{
    return host.replace(QLatin1String("zone."), QLatin1String("cloud."));
}

} // namespace

QUrl historySubtitlePageUrl(const QString &configuredBase, const QString &restHost, const QString &restPort,
                            const QString &meetingId, const QString &enterpriseId, const QString &locale)
{
    QUrl url(configuredBase.trimmed());
    if (configuredBase.trimmed().isEmpty() || !url.isValid()) {
        // Starting from an empty URL drops whatever an unusable base left behind; the scheme is
        // still missing here and becomes https below.
        url = QUrl();
        url.setHost(restHost);
        url.setPath(QStringLiteral("/static_source/localcdn/front-vod/historySubtitle.html"));
    }
    // A page of a downloaded module or the stand-in stays local; any other goes over https.
    if (!url.isLocalFile())
        url.setScheme(QStringLiteral("https"));
    url.setHost(cloudHost(url.host()));
    QUrl rest;
    rest.setScheme(QStringLiteral("https"));
    rest.setHost(cloudHost(restHost));
    // Only the REST address gets this port; a page built from restHost has none and so uses the
    // https default.
    rest.setPort(restPort.toInt());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("meetingId"), meetingId);
    query.addQueryItem(QStringLiteral("enterpriseId"), enterpriseId);
    query.addQueryItem(QStringLiteral("locale"), locale);
    query.addQueryItem(QStringLiteral("h"), rest.toString());
    // Replaces any query the configured base carried. With restHost zone.abc and restPort 8443,
    // item h names cloud.abc with port 8443.
    url.setQuery(query);
    return url;
}

QUrl MeetingWindowPresenter::transcriptionPageUrl(const QString &meetingId) const
{
    const UIConfig *server = UIConfig::instance();
    const RookSDK::OvServerConfig config = m_adaptor->serverConfig();
    // The six parameters are all strings, so the compiler does not notice two swapped arguments.
    return historySubtitlePageUrl(
        RookSdkConvert::fromUtf8(config.historySubtitleUrl), server->serverName, server->httpsPort, meetingId,
        RookSdkConvert::fromUtf8(m_adaptor->getEnterpriseInfo().enterpriseId), currentAppLanguage());
}

void MeetingWindowPresenter::setEnableHistorySubtitle(bool enable)
{
    m_adaptor->setEnableHistorySubtitle(enable);
}
