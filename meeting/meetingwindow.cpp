#include "meetingwindow.h"

#include "meetingwindowpresenter.h"

#include <imeetingcontroller.h>
#include <ovcloudconfigpresenter.h>
#include <ovdualwindowgroup.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovresourcemanager.h>
#include <ovspeakerbar.h>
#include <ovwindowcontroller.h>
#include <sharescreen_suspendedwindow.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString callStateText(int callState)
{
    switch (callState) {
    case 0:
        return MeetingWindow::tr("会议中");
    case 1:
        return MeetingWindow::tr("会议已结束");
    case 2:
        return MeetingWindow::tr("正在连接");
    default:
        return QString();
    }
}

} // namespace

MeetingWindow::MeetingWindow(IMeetingController *controller, QWidget *parent, RookSdkAdaptor *adaptor)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , OvAbsLayoutWindow(controller)
    , m_presenter(new MeetingWindowPresenter(adaptor, controller, this))
    , m_title(new QLabel(this))
    , m_number(new QLabel(this))
    , m_state(new QLabel(this))
{
    setObjectName(QStringLiteral("MeetingWindow"));
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    resize(960, 628);
    setStyleSheet(QStringLiteral("#MeetingWindow { background: #1f1f26; } QLabel { color: white; }"));
    m_title->setObjectName(QStringLiteral("meetingTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 22px;"));
    m_number->setObjectName(QStringLiteral("meetingNumber"));
    m_state->setObjectName(QStringLiteral("callState"));
    auto *leave = new QPushButton(tr("离开会议"), this);
    leave->setObjectName(QStringLiteral("leaveButton"));
    connect(leave, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    for (QLabel *label : {m_title, m_number, m_state}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    layout->addWidget(leave, 0, Qt::AlignCenter);

    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    controller->logMeetingKitVersion();
}

int MeetingWindow::windowKind() const
{
    return WindowKind_Meeting;
}

bool MeetingWindow::ownsRenderTarget(const QString &renderTargetId) const
{
    const WId id = internalWinId();
    return id != 0 && renderTargetId == QString::number(id);
}

void MeetingWindow::onWindowEvent(int event)
{
    switch (event) {
    case WindowEvent_CallStarted:
    case WindowEvent_CallInvited:
    case WindowEvent_Show:
        refreshTexts();
        show();
        break;
    case WindowEvent_Hide:
        hide();
        break;
    case WindowEvent_Activate:
        show();
        raise();
        activateWindow();
        break;
    default:
        break;
    }
}

void MeetingWindow::onDataChanged(int event)
{
    switch (event) {
    case DataEvent_ConfState:
        refreshTexts();
        m_presenter->onConfState();
        break;
    case DataEvent_InstantRoomInfo:
    case DataEvent_ConfMember:
        refreshTexts();
        break;
    default:
        break;
    }
}

void MeetingWindow::refreshTexts()
{
    const OvMeetingDataProvider *data = dataProvider();
    const OvMeetingCallInfo call = data->callInfo();
    m_title->setText(!call.title.isEmpty() ? call.title : call.name);
    m_number->setText(data->meetingNumberForDisplay());
    m_state->setText(callStateText(data->callStateInfo().state.callState));
}

void MeetingWindow::closeEvent(QCloseEvent *event)
{
    if (!m_released && !controller->isFinished())
        m_presenter->hangUp();
    QWidget::closeEvent(event);
}

void MeetingWindow::release()
{
    m_released = true;
    close();
    deleteLater();
}

void registerMeetingLayoutWindows(RookSdkAdaptor *adaptor)
{
    OvLayoutWindowMakers makers;
    makers.suspendedWindow = [](IMeetingController *c) {
        return new ShareScreen_SuspendedWindow(c, nullptr);
    };
    makers.dualWindowGroup = [](IMeetingController *c) { return new OvDualWindowGroup(c, nullptr); };
    makers.meetingWindow = [adaptor](IMeetingController *c) {
        return new MeetingWindow(c, nullptr, adaptor);
    };
    makers.speakerBar = [](IMeetingController *c) { return new OvSpeakerBar(c, nullptr); };
    OvWindowController::setLayoutWindowMakers(makers);
}
