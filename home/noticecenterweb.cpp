#include "noticecenterweb.h"

#include <imagebutton.h>
#include <jsoncodec.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QVariantMap noticeExtra(const QVariantMap &message)
{
    return parseJson(message.value(QStringLiteral("extra")).toString()).toMap();
}
} // namespace

NoticeCenterWeb::NoticeCenterWeb(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("NoticeCenterWeb"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setFixedWidth(420);
    setMaximumHeight(480);
    resize(420, 480);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(32);
    auto *close = new ImageButton(titleBar);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(46, 32);
    close->setToolTip(tr("关闭"));
    close->setAccessibleName(tr("关闭"));
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setAlignment(Qt::AlignCenter);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addSpacing(46);
    titleLayout->addWidget(m_title, 1);
    titleLayout->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 3);
    layout->addWidget(titleBar);
    layout->addStretch();
    // The pop-up is sized for each message, down to nothing for a message it does not show.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setTitleBar(titleBar, false);
    connect(close, &QPushButton::clicked, this, &NoticeCenterWeb::sigCloseAction);
}

void NoticeCenterWeb::loadUrl(const QString &title, int)
{
    setWindowTitle(title);
    m_title->setText(title);
}

void NoticeCenterWeb::postMessage(const QString &) {}

int NoticeCenterWeb::popupHeightForMessage(const QString &jsonText, int unreadNum)
{
    const QVariantMap message = parseJson(jsonText).toMap();
    if (message.isEmpty())
        return 0;
    const int extra = unreadNum != 0 ? 30 : 0;
    switch (message.value(QStringLiteral("msgType")).toInt()) {
    case 5: {
        const QString desc = message.value(QStringLiteral("msgDesc")).toString();
        return desc.isEmpty() ? 0 : 20 * (desc.count(QLatin1Char('\n')) + 1) + 155 + extra;
    }
    case 13:
        return 195 + extra;
    case 15:
        return 270 + extra;
    default:
        return 0;
    }
}

bool NoticeCenterWeb::isPopupMessage(const QString &jsonText) const
{
    const QVariantMap message = parseJson(jsonText).toMap();
    return !message.isEmpty() && noticeExtra(message).contains(QStringLiteral("showType"));
}
