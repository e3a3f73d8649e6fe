// The engine reports the bottom toolbar and the notice banner follow.
#include "meetingnotifywidget.h"
#include "meetingwindow.h"
#include "meetingwindowpresenter.h"

#include <guithread.h>
#include <ovtoolbarcontroller.h>
#include <rooksdkadaptor.h>

void MeetingWindowPresenter::connectBarSignals()
{
    mustBeOnGuiThread("MeetingWindowPresenter::connectBarSignals");
    OvToolBarController *toolBar = m_window->m_toolBarController;
    connect(m_adaptor, &RookSdkAdaptor::sigConfMgmtChanged, toolBar,
            [toolBar](const RookSDK::OvConfMgmtInfo &info) {
                toolBar->onConfMgmtChanged(info.disableContent, info.disableWhiteboard);
            });
    MeetingNotifyWidget *banner = m_window->m_notifyWidget;
    connect(m_adaptor, &RookSdkAdaptor::sigRecvCloudRecordResponse, banner,
            [banner](RookSDK::OvCloudRecordState state, int, const QString &) {
                banner->onRecordStateChanged(int(state));
            });
}

void MeetingWindowPresenter::dialDtmf(const QString &callUri, const QString &key)
{
    m_adaptor->dialDtmf(0, callUri.toUtf8().constData(), key.toUtf8().constData());
}
