#include "ovhomewidget_joinmeeting.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OvHomeWidget_JoinMeeting::OvHomeWidget_JoinMeeting(QWidget *parent, bool cameraOff, bool microphoneOff)
    : BaseFramelessWidget(parent)
    , m_number(new QLineEdit(this))
    , m_name(new QLineEdit(this))
    , m_cameraOff(cameraOff)
    , m_microphoneOff(microphoneOff)
{
    setObjectName(QStringLiteral("OvHomeWidget_JoinMeeting"));
    setWindowTitle(tr("加入会议"));
    resize(380, 240);
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    m_number->setObjectName(QStringLiteral("meetingNumber"));
    m_number->setPlaceholderText(tr("请输入云会议号或终端号"));
    m_name->setObjectName(QStringLiteral("displayName"));
    fields->addRow(tr("会议号"), m_number);
    fields->addRow(tr("您的名称"), m_name);
    layout->addLayout(fields);
    auto *joinButton = new QPushButton(tr("加入会议"), this);
    joinButton->setObjectName(QStringLiteral("joinButton"));
    auto *closeButton = new QPushButton(tr("取消"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    buttons->addWidget(joinButton);
    layout->addLayout(buttons);
    setTitleBar(this, true);
    connect(joinButton, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::join);
    connect(m_number, &QLineEdit::returnPressed, this, &OvHomeWidget_JoinMeeting::join);
    connect(closeButton, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::closeJoinWindow);
}

void OvHomeWidget_JoinMeeting::join()
{
    const QString number = m_number->text().trimmed();
    if (number.isEmpty())
        return;
    emit sigMeetingStart(number, m_name->text().trimmed(), QString(), m_cameraOff, m_microphoneOff);
}

void OvHomeWidget_JoinMeeting::closeJoinWindow()
{
    hide();
}

void OvHomeWidget_JoinMeeting::resetMuteFlags(bool cameraOff, bool microphoneOff)
{
    m_cameraOff = cameraOff;
    m_microphoneOff = microphoneOff;
}

// The default-join prompt arrives with the full join window.
void OvHomeWidget_JoinMeeting::setDefaultJoinPromptVisible(bool) {}

void OvHomeWidget_JoinMeeting::setDisplayName(const QString &name)
{
    if (m_name->text().isEmpty())
        m_name->setText(name);
}
