#include "inoutreminderview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int kReminderShownMs = 3000;
} // namespace

InoutReminderView::InoutReminderView(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("InoutReminderView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#InoutReminderView{background:rgba(0, 0, 0, 0.6);border-radius:3px;}"
                                 "QLabel{color:white;font-size:14px;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(m_label);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kReminderShownMs);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void InoutReminderView::setReminder(const QStringList &names, const QString &text)
{
    m_label->setText(names.join(QStringLiteral("、")) + text);
    adjustSize();
}

QString InoutReminderView::reminderText() const
{
    return m_label->text();
}

void InoutReminderView::showReminder()
{
    show();
    raise();
    m_hideTimer->start();
}
