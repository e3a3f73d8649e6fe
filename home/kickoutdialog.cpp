#include "kickoutdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KickoutDialog::KickoutDialog(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("KickoutDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(380, 160);
    setStyleSheet(QStringLiteral("#KickoutDialog{background-color: #FFFFFF; border: 1px solid #D8D8D8;}"));
    m_text->setObjectName(QStringLiteral("lb_reason"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("bt_ok"));
    ok->setFixedSize(104, 36);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setReason(true);
}

void KickoutDialog::setReason(bool expired)
{
    m_text->setText(expired ? tr("您的登录认证已经失效，请重新登录")
                            : tr("您的账号已在其他设备登录，如非本人操作，建议尽快修改密码"));
}

void KickoutDialog::setNetworkError()
{
    m_text->setText(tr("网络异常，请稍后重试"));
}

QString KickoutDialog::text() const
{
    return m_text->text();
}
