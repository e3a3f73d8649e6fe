/*
 * Builds a page with a title above a description, held in the middle by stretch above and below.
 * All the work is done in the constructor, and the labels and layout belong to the page through Qt
 * parenting.
 */
#include "suspendwaitroomwidget.h"

#include "meetingbarsresources.h"

#include <ovthemeconfig.h>

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

SuspendWaitRoomWidget::SuspendWaitRoomWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SuspendWaitRoomWidget"));
    setAttribute(Qt::WA_StyledBackground);
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    // This spacer and its twin after the description both expand, so they share the spare height
    // and the labels stay centred at any page height.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *title = new QLabel(tr("等待入会"), this);
    title->setObjectName(QStringLiteral("title_label"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(title);
    auto *description = new QLabel(tr("主持人稍后邀请您入会"), this);
    description->setObjectName(QStringLiteral("des_label"));
    description->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    description->setFixedHeight(18);
    layout->addWidget(description);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // A missing sheet leaves the page unstyled.
    setStyleSheet(QString::fromUtf8(
        loadStyleSheet(QString::fromLatin1(MeetingBarsResources::suspendWaitRoomStyleSheet))));
}
