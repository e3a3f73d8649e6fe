/*
 * Lays out a back button and a title in one row and passes the button's click on as
 * sigBackClicked, leaving the navigation to the page that owns the bar.
 */
#include "ovloginbacktitlebar.h"

#include "loginpagesresources.h"

#include <ovpushbutton.h>

#include <QHBoxLayout>
#include <QLabel>

OvLoginBackTitleBar::OvLoginBackTitleBar(QWidget *parent)
    : QFrame(parent)
    , m_backBtn(new OvPushButton(this))
    , m_titleLabel(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_backBtn->setObjectName(QStringLiteral("backBtn"));
    m_backBtn->setIconSize(QSize(20, 20));
    m_backBtn->setFixedSize(32, 32);
    // The button takes focus by mouse only, so the Tab key passes over it.
    m_backBtn->setFocusPolicy(Qt::ClickFocus);
    m_backBtn->setToolTip(tr("返回"));
    // The button is given no text, so screen readers need this name.
    m_backBtn->setAccessibleName(tr("返回"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(m_backBtn, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_titleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The expanding spacer takes the spare width and keeps both items at the left.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_back_bar.qss")));
    connect(m_backBtn, &QPushButton::clicked, this, &OvLoginBackTitleBar::sigBackClicked);
}

void OvLoginBackTitleBar::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void OvLoginBackTitleBar::setBackButtonVisible(bool visible)
{
    // A hidden button gives up its place in the layout, so the title moves to the left edge.
    m_backBtn->setVisible(visible);
}
