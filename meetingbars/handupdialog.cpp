/*
 * Lays out a small fixed-text dialog in code: a title strip with a close button, the message, and
 * a centred confirm button. The buttons are bound to the slots by object name at the end of the
 * constructor. Both slots hide the dialog and do not delete it.
 */
#include "handupdialog.h"

#include "meetingbarsresources.h"

#include <ovthemeconfig.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HandupDialog::HandupDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_message(new QLabel(this))
    , m_confirm(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("HandupDialog"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint | Qt::SubWindow);
    resize(448, 143);

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("widget_titlebar"));
    titleBar->setFixedHeight(32);
    auto *title = new QLabel(tr("提示"), titleBar);
    title->setObjectName(QStringLiteral("lb_title"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 0, 448, 34);
    m_close->setParent(titleBar);
    m_close->setObjectName(QStringLiteral("btn_close"));
    // The button ends flush with the dialog's right edge: 402 + 46 = 448.
    m_close->setGeometry(402, 0, 46, 32);
    m_close->setAccessibleName(tr("关闭"));
    m_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));

    m_message->setObjectName(QStringLiteral("lb_message"));
    m_message->setText(tr("主持人已将您静音，请切换到大窗口举手发言"));
    auto *messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(20, 0, 0, 0);
    messageRow->addWidget(m_message);

    // This name is part of the slot name on_btn_confirm_clicked; changing one alone breaks the
    // button without a compile error.
    m_confirm->setObjectName(QStringLiteral("btn_confirm"));
    m_confirm->setText(tr("确定"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_confirm);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addLayout(messageRow);
    layout->addLayout(buttonRow);

    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingBarsResources::handUpStyleSheet))));
    setTitleBar(titleBar);
    // The owner places the hint beside its button.
    setCenterOnShow(false);
    // Has to come after the buttons have their names and are inside the dialog, because it
    // searches the children for them.
    QMetaObject::connectSlotsByName(this);
}

void HandupDialog::on_btn_confirm_clicked()
{
    hide();
}

void HandupDialog::on_btn_close_clicked()
{
    hide();
}
