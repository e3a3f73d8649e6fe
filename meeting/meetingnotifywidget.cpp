#include "meetingnotifywidget.h"

#include <ovresourcemanager.h>
#include <ovthemeconfig.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char kProxyProperty[] = "ov.video.proxy.widget";
constexpr int kMaxNotices = 9;
constexpr int kTextUnderIcon = 3;

QString pageButtonSheet(int topPadding)
{
    return QStringLiteral("QToolButton { background-color: #CC000000; border: none; border-radius: 4px; "
                          "padding-top: %1px; color: rgba(255, 255, 255, 0.8); font-size: 12px; }"
                          "QToolButton:hover { background-color: %2; }")
        .arg(topPadding)
        .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
}

QToolButton *pageButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(52, 48);
    button->setStyleSheet(pageButtonSheet(5));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}
} // namespace

MeetingNotifyWidget::MeetingNotifyWidget(QWidget *parent, bool pagingSuppressed)
    : OvLayoutBanner(parent)
    , m_noticeArea(new QWidget(this))
    , m_noticeLayout(new QVBoxLayout(m_noticeArea))
    , m_pre(pageButton(QStringLiteral("bt_pre_page"), QStringLiteral(":/res/meeting/turning_page_pre.svg"),
                       this))
    , m_home(new QToolButton(this))
    , m_next(pageButton(QStringLiteral("bt_next_page"), QStringLiteral(":/res/meeting/turning_page_next.svg"),
                        this))
    , m_pagingSuppressed(pagingSuppressed)
{
    setObjectName(QStringLiteral("MeetingNotifyWidget"));
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_noticeArea->setObjectName(QStringLiteral("wgt_notice"));
    m_noticeLayout->setObjectName(QStringLiteral("noticeLayout"));
    m_noticeLayout->setSpacing(10);
    m_noticeLayout->setContentsMargins(0, 5, 0, 0);
    m_noticeLayout->addStretch();

    m_home->setObjectName(QStringLiteral("bt_pre_home"));
    m_home->setText(tr("回首页"));
    m_home->setStyleSheet(pageButtonSheet(0));
    m_home->setFixedSize(52, 28);
    m_home->hide();
    m_next->setText(QStringLiteral("16/100"));

    connect(m_next, &QToolButton::clicked, this, &OvLayoutBanner::sigNextPageClicked);
    connect(m_pre, &QToolButton::clicked, this, &OvLayoutBanner::sigPrePageClicked);
    connect(m_home, &QToolButton::clicked, this, &OvLayoutBanner::sigPreHomeClicked);
}

MeetingNotifyWidget::~MeetingNotifyWidget()
{
    if (QWidget *parent = parentWidget())
        parent->setProperty(kProxyProperty, QVariant());
}

void MeetingNotifyWidget::showNotify(int type)
{
    // The least banner builds the locked-layout notice; the other kinds come with the full banner.
    if (type != Notify_ScreenLocked || m_notices.contains(type) || m_notices.size() >= kMaxNotices)
        return;
    auto *container = new QWidget(m_noticeArea);
    container->setObjectName(QStringLiteral("notifyButtonItemContainer"));
    auto *background = new QWidget(container);
    background->setObjectName(QStringLiteral("notifyBackground"));
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(QStringLiteral("QWidget{background:#99000000;border-radius: 3px;}"));
    auto *label = new QLabel(tr("主屏已锁定"), background);
    label->setObjectName(QStringLiteral("notifyTextLabel"));
    label->setStyleSheet(QStringLiteral("QLabel{color: white;font-size: 14px;}"));
    auto *button = new QToolButton(background);
    button->setObjectName(QStringLiteral("notifyTextButton"));
    button->setText(tr(" 解锁 "));
    button->setMinimumSize(56, 20);
    button->setStyleSheet(
        QStringLiteral("QToolButton{background: %1;border-radius: 3px;color: white;font-size: 12px;}")
            .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
    connect(button, &QToolButton::clicked, this, [this, type] { emit sigNotifyBtnClicked(type); });
    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->setSpacing(12);
    inner->addWidget(label);
    inner->addWidget(button);
    auto *outer = new QHBoxLayout(container);
    outer->setContentsMargins(6, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(background);
    outer->addStretch();
    m_notices.insert(type, container);
    m_noticeLayout->insertWidget(m_notices.keys().indexOf(type), container);
    container->show();
    m_noticeArea->adjustSize();
}

void MeetingNotifyWidget::hideNotify(int type)
{
    QWidget *container = m_notices.take(type);
    if (!container)
        return;
    m_noticeLayout->removeWidget(container);
    container->deleteLater();
}

void MeetingNotifyWidget::clearNotices()
{
    const QList<int> shown = m_notices.keys();
    for (int type : shown)
        hideNotify(type);
}

void MeetingNotifyWidget::setPageText(const QString &text)
{
    m_next->setText(text);
}

void MeetingNotifyWidget::setPageButtonStyle(int style)
{
    const bool textUnderIcon = style == kTextUnderIcon;
    m_next->setToolButtonStyle(textUnderIcon ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    m_next->setFixedSize(52, textUnderIcon ? 68 : 48);
    m_next->setStyleSheet(pageButtonSheet(textUnderIcon ? 14 : 5));
    placeButtons();
}

void MeetingNotifyWidget::setHomeButtonVisible(bool visible)
{
    m_home->setVisible(visible);
}

void MeetingNotifyWidget::setPagingSuppressed(bool suppressed)
{
    m_pagingSuppressed = suppressed;
    if (suppressed)
        m_next->hide();
}

void MeetingNotifyWidget::onPreButton(bool enabled)
{
    m_pre->setVisible(enabled && !m_pagingSuppressed);
}

void MeetingNotifyWidget::onNextButton(bool enabled)
{
    m_next->setVisible(enabled && !m_pagingSuppressed);
}

void MeetingNotifyWidget::resizeEvent(QResizeEvent *event)
{
    OvLayoutBanner::resizeEvent(event);
    placeButtons();
}

void MeetingNotifyWidget::placeButtons()
{
    m_noticeArea->setGeometry(0, 0, width() / 2, height() / 2);
    const int middle = height() / 2;
    m_pre->move(0, middle - m_pre->height() / 2);
    m_home->move(0, m_pre->geometry().bottom() + 8);
    m_next->move(width() - m_next->width(), middle - m_next->height() / 2);
}
