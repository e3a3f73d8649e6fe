#include "meetingmuterequestdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MeetingMuteRequestDialog::MeetingMuteRequestDialog(QWidget *parent)
    : QWidget(parent)
{}

void MeetingMuteRequestDialog::showRequest(const QVariantMap &request)
{
    if (!layout()) {
        auto *column = new QVBoxLayout(this);
        auto *message = new QLabel(this);
        message->setObjectName(QStringLiteral("lb_message"));
        auto *accept = new QPushButton(tr("取消静音"), this);
        accept->setObjectName(QStringLiteral("bt_accept"));
        connect(accept, &QPushButton::clicked, this, [this] { emit sgUnmute(true); });
        column->addWidget(message);
        column->addWidget(accept);
    }
    const QString text = request.value(QStringLiteral("message")).toString();
    findChild<QLabel *>(QStringLiteral("lb_message"))
        ->setText(text.isEmpty() ? tr("主持人请求您取消静音") : text);
}
