#include "invitedcallingdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InvitedCallingDialog::InvitedCallingDialog(QWidget *parent)
    : QWidget(parent)
    , m_caller(new QLabel(this))
{
    setObjectName(QStringLiteral("InvitedCallingDialog"));
    m_caller->setObjectName(QStringLiteral("lb_caller"));
    auto *refuse = new QPushButton(tr("拒绝"), this);
    refuse->setObjectName(QStringLiteral("bt_refuse"));
    auto *accept = new QPushButton(tr("接听"), this);
    accept->setObjectName(QStringLiteral("bt_accept"));
    connect(refuse, &QPushButton::clicked, this, [this] {
        close();
        emit rejected();
    });
    connect(accept, &QPushButton::clicked, this, [this] {
        close();
        emit accepted();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(refuse);
    buttons->addWidget(accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caller);
    layout->addLayout(buttons);
}

void InvitedCallingDialog::setInvitation(const QString &callerName, const QString &callUri, bool videoMute,
                                         bool audioMute)
{
    m_caller->setText(tr("%1 邀请您视频通话").arg(callerName));
    m_callUri = callUri;
    m_videoMute = videoMute;
    m_audioMute = audioMute;
}
