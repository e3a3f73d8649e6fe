#include "kickoutdialog.h"
#include "noticecenterweb.h"
#include "ovhomepages.h"
#include "ovhomewebpagepresenter.h"
#include "ovhomewidget.h"
#include "ovhomewidgetpresenter.h"

#include <rooksdkadaptor.h>

#include <guithread.h>

#include <QPointer>
#include <QTimer>

OvHomeWebService *OvHomeWidgetPresenter::makeWebPageService()
{
    // The forced-offline notice logs out through this presenter's adaptor while it lives.
    KickoutDialog::setLogout([adaptor = QPointer<RookSdkAdaptor>(m_adaptor)] {
        if (adaptor)
            adaptor->logout();
    });
    // A live meeting being connected takes the place of the live-management window.
    connect(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
            [this](const RookSDK::OvCallStateInfo &info) {
                if (info.callState == 2 && _myMeetingsPage)
                    _myMeetingsPage->closeLiveWindow();
            });
    return new OvHomeWebPagePresenter(m_adaptor, this);
}

void OvHomeWidgetPresenter::connectNoticeCentre()
{
    _noticeCentre = new NoticeCenterWeb(_homeWidget, _webPageService);
    _noticeCentre->hideLoadingView();
    _noticeCentre->hide();
    _noticePopup = new NoticeCenterWeb(_homeWidget, _webPageService);
    _noticePopup->resize(420, 0);
    _noticePopup->hide();
    for (NoticeCenterWeb *window : {_noticeCentre.data(), _noticePopup.data()}) {
        connect(window, &NoticeCenterWeb::onReceiveH5Msg, this, &OvHomeWidgetPresenter::openNoticeDetail);
        connect(window, &NoticeCenterWeb::sigCloseAction, window, &QWidget::hide);
    }
    connect(_homeWidget, &OvHomeWidget::onclicktype, this, [this](OvHomeWidget_ClickType type) {
        if (type != OvHomeWidget_ClickNotice || !_noticeCentre)
            return;
        _noticeCentre->loadUrl(tr("消息中心"), 0);
        centerOnHome(_noticeCentre);
        _noticeCentre->show();
        _noticeCentre->raise();
    });
    connect(m_adaptor, &RookSdkAdaptor::sigReceiveNotificationMsg, this, &OvHomeWidgetPresenter::showNotice);
}

void OvHomeWidgetPresenter::showNotice(const QString &jsonMsg)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::showNotice");
    if (!_noticePopup)
        return;
    _noticeCentre->postMessage(jsonMsg);
    const int height = _noticePopup->popupHeightForMessage(jsonMsg, 0);
    if (height <= 0)
        return;
    if (!_noticePopupLoaded) {
        _noticePopup->loadUrl(tr("公告"), 1);
        _noticePopupLoaded = true;
    }
    _noticePopup->resize(420, height);
    _noticePopup->postMessage(jsonMsg);
    centerOnHome(_noticePopup);
    _noticePopup->show();
    _noticePopup->raise();
}

void OvHomeWidgetPresenter::openNoticeDetail(const QString &jsonMsg)
{
    auto *detail = new NoticeCenterWeb(_homeWidget, _webPageService);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    connect(detail, &NoticeCenterWeb::sigCloseAction, detail, &QWidget::close);
    detail->loadUrl(_noticePopup && _noticePopup->isPopupMessage(jsonMsg) ? tr("公告") : tr("消息"), 2);
    QTimer::singleShot(2000, detail, [detail, jsonMsg] { detail->postMessage(jsonMsg); });
    centerOnHome(detail);
    detail->show();
    detail->activateWindow();
    detail->raise();
}
