// The home presenter's satellite windows: the host-control window, the live start and the settings window.

#include "ovhomeprompts.h"
#include "ovhomeupgrademarks.h"
#include "ovhomewidget.h"
#include "ovhomewidgetpresenter.h"

#include <comperewindow.h>
#include <dialogcontext.h>
#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovmeetingwindow.h>
#include <ovsettingspage.h>
#include <ovstatisticsmanager.h>
#include <ovuseraccountsettingspage.h>
#include <rooksdkadaptor.h>
#include <sharingdefaults.h>

#include <QUrl>
#include <QUrlQuery>

QString OvHomeWidgetPresenter::hostControlUrl(const QString &url, bool fromLive,
                                              const QString &scheduledMeetingId, const QString &liveId)
{
    const QString key = QStringLiteral("scheduledMeetingId");
    QUrl address(url);
    QUrlQuery query(address);
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    if (!fromLive && url.contains(QLatin1Char('&')) && !items.isEmpty())
        items.insert(1, {key, scheduledMeetingId});
    else if (fromLive && !liveId.isEmpty())
        items.append({key, liveId});
    else
        return url;
    // Values are encoded, so an id can neither end the item nor add one.
    QUrlQuery encoded;
    for (const QPair<QString, QString> &item : items)
        encoded.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                             QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    address.setQuery(encoded.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

CompereWindow *OvHomeWidgetPresenter::compereWindow() const
{
    return _compereWindow;
}

OvSettingsPage *OvHomeWidgetPresenter::settingsWindow() const
{
    return _settingsPage;
}

void OvHomeWidgetPresenter::releaseCompereWindow()
{
    if (!_compereWindow)
        return;
    CompereWindow *window = _compereWindow;
    _compereWindow = nullptr;
    window->reset();
    window->hide();
    window->deleteLater();
}

void OvHomeWidgetPresenter::watchHostMeetingUrl()
{
    if (!_hostMeetingUrlConnection)
        _hostMeetingUrlConnection = connectEngineTo(
            m_adaptor, &RookSdkAdaptor::sigHostMeetingUrl, this, "OvHomeWidgetPresenter::onHostMeetingUrl",
            [this](const QString &url, const QString &) { onHostMeetingUrl(url); });
}

void OvHomeWidgetPresenter::onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum,
                                           const QString &)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onCompereStart");
    _hostFromLive = false;
    _hostScheduledMeetingId = scheduledMeetingId;
    watchHostMeetingUrl();
    m_adaptor->getHostMeetingUrl(meetingNum);
}

void OvHomeWidgetPresenter::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onMyLiveOpenMeetingControl");
    const QUrlQuery query{QUrl(requestUrl)};
    _liveId = query.queryItemValue(QStringLiteral("liveId"), QUrl::FullyDecoded);
    const QString confNo = query.queryItemValue(QStringLiteral("confNo"), QUrl::FullyDecoded);
    _hostFromLive = true;
    watchHostMeetingUrl();
    m_adaptor->getHostMeetingUrl(confNo);
}

void OvHomeWidgetPresenter::onHostMeetingUrl(const QString &url)
{
    // One answer per request: later answers belong to whoever asked next.
    disconnect(_hostMeetingUrlConnection);
    if (url.isEmpty()) {
        logMessage("UI", 1, "%s no host-control address", "OvHomeWidgetPresenter::onHostMeetingUrl");
        return;
    }
    const QString address = hostControlUrl(url, _hostFromLive, _hostScheduledMeetingId, _liveId);
    if (_compereWindow) {
        _compereWindow->close();
        _compereWindow->deleteLater();
    }
    _compereWindow = new CompereWindow;
    _compereWindow->loadCompere(QString(), address, false);
}

void OvHomeWidgetPresenter::onSetChange(int type)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onSetChange");
    if (!_settingsPage) {
        _settingsPage = new OvSettingsPage(1, nullptr, m_adaptor);
        _settingsPage->installEventFilter(this);
        connect(_settingsPage, &OvSettingsPage::sigMeetingStart, this,
                &OvHomeWidgetPresenter::onStartMeeting);
        connect(_settingsPage, &OvSettingsPage::sigLogout, this, &OvHomeWidgetPresenter::onLogout);
        connect(_settingsPage, &OvSettingsPage::sigLogout, DialogContext::instance(),
                &DialogContext::onLogout);
        connect(_settingsPage, &OvSettingsPage::sigEditedUserPhotoError, this,
                [this] { m_prompts->showPhotoErrorNotice(); });
        connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, _settingsPage.data(),
                        "OvSettingsPage::refreshHeadPhoto", [page = _settingsPage.data()] {
                            // The account page is built when its entry is first chosen.
                            if (OvUserAccountSettingsPage *account = page->accountPage())
                                account->refreshHeadPhoto();
                        });
    }
    _settingsPage->showNewVersion(_upgradeMarks->needUpgrade());
    if (type >= 1 && type <= 4)
        _settingsPage->showPageByType(type - 1);
    centerOnHome(_settingsPage);
    _settingsPage->show();
    _settingsPage->raise();
    // Opened by the user, so the keys go to it (Escape closes it).
    _settingsPage->activateWindow();
    if (_homeWidget)
        _homeWidget->setSettingHasMessage(false);
}

// The client configuration changes nothing else in this edition.
void OvHomeWidgetPresenter::onRefreshUIFeatures() {}
