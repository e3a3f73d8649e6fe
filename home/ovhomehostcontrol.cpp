/*
 * Opens the host-control window in two steps: a start stores what the request is about and asks
 * the engine for an address, and the answer is completed by hostControlUrl() and loaded into a new
 * window. The stored fields link the two steps, so they are set before the request goes out.
 */
#include "ovhomehostcontrol.h"

#include <comperewindow.h>
#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <rooksdkadaptor.h>

#include <QUrl>
#include <QUrlQuery>

OvHomeHostControl::OvHomeHostControl(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor)
{}

OvHomeHostControl::~OvHomeHostControl()
{
    if (!m_window)
        return;
    m_window->close();
    m_window->deleteLater();
}

QString OvHomeHostControl::hostControlUrl(const QString &url, bool fromLive,
                                          const QString &scheduledMeetingId, const QString &liveId)
{
    const QString key = QStringLiteral("scheduledMeetingId");
    QUrl address(url);
    QUrlQuery query(address);
    // Decoded here because everything is encoded again below; an undecoded %26 would end up as
    // %2526.
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    // The id goes in second place: a=1&b=2 with id 7 becomes a=1&scheduledMeetingId=7&b=2. A live
    // id goes last. A meeting address without an ampersand, or a live event without an id, returns
    // unchanged.
    if (!fromLive && url.contains(QLatin1Char('&')) && !items.isEmpty())
        items.insert(1, {key, scheduledMeetingId});
    else if (fromLive && !liveId.isEmpty())
        items.append({key, liveId});
    else
        return url;
    // Values are encoded, so an id can neither end the item nor add one.
    QUrlQuery encoded;
    // An id such as x&y=1 is written as x%26y%3D1 and stays one value.
    for (const QPair<QString, QString> &item : items)
        encoded.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                             QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    address.setQuery(encoded.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

CompereWindow *OvHomeHostControl::window() const
{
    return m_window;
}

bool OvHomeHostControl::isShown() const
{
    return m_window && m_window->isVisible();
}

void OvHomeHostControl::release()
{
    if (!m_window)
        return;
    // The member is cleared first, so window() and isShown() already report no window while the
    // old one is reset and hidden.
    CompereWindow *window = m_window;
    m_window = nullptr;
    window->reset();
    window->hide();
    window->deleteLater();
}

void OvHomeHostControl::watchAnswer()
{
    // A request made while another is still unanswered shares its connection, so one answer is not
    // handled twice. This class is no QObject, so m_context serves as the receiver.
    if (!m_answer)
        m_answer = connectEngineTo(m_adaptor, &RookSdkAdaptor::sigHostMeetingUrl, &m_context,
                                   "OvHomeHostControl::onHostMeetingUrl",
                                   [this](const QString &url, const QString &) { onHostMeetingUrl(url); });
}

void OvHomeHostControl::startForMeeting(const QString &scheduledMeetingId, const QString &meetingNumber)
{
    mustBeOnGuiThread("OvHomeHostControl::startForMeeting");
    m_fromLive = false;
    m_scheduledMeetingId = scheduledMeetingId;
    watchAnswer();
    m_adaptor->getHostMeetingUrl(meetingNumber);
}

void OvHomeHostControl::startForLive(const QString &requestUrl)
{
    mustBeOnGuiThread("OvHomeHostControl::startForLive");
    const QUrlQuery query{QUrl(requestUrl)};
    // For a query of liveId=7&confNo=123 this keeps 7 for the answer and asks for the address of
    // 123.
    m_liveId = query.queryItemValue(QStringLiteral("liveId"), QUrl::FullyDecoded);
    const QString confNo = query.queryItemValue(QStringLiteral("confNo"), QUrl::FullyDecoded);
    m_fromLive = true;
    watchAnswer();
    m_adaptor->getHostMeetingUrl(confNo);
}

void OvHomeHostControl::onHostMeetingUrl(const QString &url)
{
    // One answer per request: later answers belong to whoever asked next.
    QObject::disconnect(m_answer);
    if (url.isEmpty()) {
        logMessage("UI", 1, "%s no host-control address", "OvHomeHostControl::onHostMeetingUrl");
        return;
    }
    const QString address = hostControlUrl(url, m_fromLive, m_scheduledMeetingId, m_liveId);
    // Each answer gets a fresh window, and the previous one is closed and deleted once control
    // returns to the event loop.
    if (m_window) {
        m_window->close();
        m_window->deleteLater();
    }
    m_window = new CompereWindow;
    m_window->loadCompere(QString(), address, false);
}
