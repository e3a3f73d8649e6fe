/*
 * Builds a window with one translated title label, after passing the caller's availability flags
 * to the shared effects manager, and sets the title again when the interface language changes.
 */
#include "ovaivideosetting.h"

#include "ovaivideomanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvAIVideoSetting::OvAIVideoSetting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvAIVideoSetting"));
    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(title);
    layout->addStretch();
    retranslateUi();
}

QWidget *OvAIVideoSetting::create(bool embedded, bool, bool canUseVirtualBackground,
                                  bool meetingDisablesVirtualBackground, bool canUseDigitalHuman,
                                  QWidget *parent)
{
    OvAIVideoManager *manager = OvAIVideoManager::instance();
    manager->onCanUseVideoVirtualBackground(canUseVirtualBackground);
    manager->onMeetingDisableVirtualBackground(meetingDisablesVirtualBackground);
    manager->onCanUseDigitalHuman(canUseDigitalHuman);
    auto *window = new OvAIVideoSetting(parent);
    // Qt::Window makes this a top-level window even with a parent, which still owns it. Without a
    // parent, the caller owns the result.
    if (!embedded)
        window->setWindowFlag(Qt::Window);
    return window;
}

void OvAIVideoSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void OvAIVideoSetting::retranslateUi()
{
    // The label is found by object name, so the constructor must name it before calling this;
    // otherwise findChild returns null.
    findChild<QLabel *>(QStringLiteral("label_title"))->setText(tr("虚拟背景与美颜"));
}
