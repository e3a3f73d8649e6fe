/*
 * Builds a small frameless message window from a title bar, an icon with a wrapped text and one
 * button. The protected constructor does the whole layout and takes the object name and style
 * sheet as arguments, so the derived alert reuses it and then changes only size, font, button
 * colours and modality. The texts come from retranslateUi, and the owner replaces the default
 * message through setMessage before showing the window.
 */
#include "proxyalert.h"

#include "namedwidget.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char errorPicture[] = ":/res/login/proxy_socks5_test_error.png";

} // namespace

// Delegates the layout and adds only the starting size, which the derived class does not inherit
// because it calls the other constructor.
ProxyAlert::ProxyAlert(QWidget *parent)
    : ProxyAlert(parent, "ProxyAlert", ":/stylesheet/ProxyAlert.qss")
{
    resize(424, 188);
}

// Members and layouts are created first, because retranslateUi, the style sheet, setTitleBar and
// the connections at the end all use them.
ProxyAlert::ProxyAlert(QWidget *parent, const char *objectName, const char *styleSheet)
    : BaseFramelessDialog(parent)
{
    setObjectName(QLatin1String(objectName));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    contentView = namedWidget<QWidget>(this, "contentView");
    contentView->setMinimumSize(416, 146);
    contentView->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(contentView, 0, 0);
    auto *content = new QVBoxLayout(contentView);
    content->setObjectName(QStringLiteral("contentLayout"));
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = namedWidget<QWidget>(contentView, "titleBar");
    titleBar->setAttribute(Qt::WA_StyledBackground);
    titleBar->setMinimumHeight(32);
    titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *titleBarLayout = new QHBoxLayout(titleBar);
    titleBarLayout->setObjectName(QStringLiteral("titleBarLayout"));
    titleBarLayout->setSpacing(0);
    titleBarLayout->setContentsMargins(12, 0, 0, 0);
    titleLabel = namedWidget<QLabel>(titleBar, "titleLabel");
    titleLabel->setMinimumWidth(200);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    closeBtn = namedWidget<ImageButton>(titleBar, "closeBtn");
    closeBtn->setFixedSize(32, 32);
    closeBtn->setIconSize(QSize(12, 12));
    closeBtn->setWhatsThis(QStringLiteral("win_buttons"));
    titleBarLayout->addWidget(titleLabel);
    titleBarLayout->addStretch();
    titleBarLayout->addWidget(closeBtn);
    content->addWidget(titleBar);

    auto *messageRow = new QHBoxLayout;
    messageRow->setObjectName(QStringLiteral("horizontalLayout"));
    messageRow->setSpacing(5);
    messageRow->setContentsMargins(20, 0, 20, 0);
    auto *icon = namedWidget<QLabel>(contentView, "label_2");
    icon->setFixedSize(16, 16);
    icon->setPixmap(QPixmap(QLatin1String(errorPicture)));
    icon->setScaledContents(true);
    msgLabel = namedWidget<QLabel>(contentView, "msgLabel");
    msgLabel->setWordWrap(true);
    messageRow->addWidget(icon, 0, Qt::AlignVCenter);
    messageRow->addWidget(msgLabel, 1);
    // The row has stretch 1 and takes the spare height, which keeps the button row near the lower
    // edge with 24 px beneath it.
    content->addLayout(messageRow, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("bottonLayout"));
    buttons->setSpacing(12);
    buttons->setContentsMargins(20, 0, 20, 0);
    okBtn = namedWidget<QPushButton>(contentView, "okBtn");
    okBtn->setMinimumSize(98, 32);
    okBtn->setCursor(Qt::PointingHandCursor);
    buttons->addStretch();
    buttons->addWidget(okBtn);
    content->addLayout(buttons);
    content->addSpacing(24);

    // Puts the default message into msgLabel, so a caller's setMessage has to come after
    // construction.
    retranslateUi();
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QLatin1String(styleSheet));
    setTitleBar(titleBar);
    // Only the lower corners are rounded here, on the content widget.
    roundCorner(contentView, OvFL::LeftBottom | OvFL::RightBottom);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void ProxyAlert::setMessage(const QString &text)
{
    msgLabel->setText(text);
}

void ProxyAlert::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

void ProxyAlert::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    titleLabel->setText(tr("测试结果"));
    closeBtn->setAccessibleName(tr("关闭"));
    msgLabel->setText(tr("代理连接测试失败，网络问题"));
    okBtn->setText(tr("确定"));
}

// The base constructor has finished by now, so the settings here win over its own, such as the
// message font and the button's look.
OvProxyAlert::OvProxyAlert(QWidget *parent)
    : ProxyAlert(parent, "OvProxyAlert", ":/stylesheet/OV.qss")
{
    setFixedSize(448, 200);
    QFont font = msgLabel->font();
    font.setPointSize(12);
    msgLabel->setFont(font);
    const OvThemeConfig *theme = OvThemeConfig::instance();
    // The colours B1, B2 and B3 serve the normal, hovered and pressed button. The three-argument
    // arg() fills the places in one pass, so the order of the names must match %1 to %3.
    okBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: %1; font-size:12px; font-weight:400;border: none;"
                       "border-radius:3px; color:rgb(255,255,255);}QPushButton:hover{background-color: %2;}"
                       "QPushButton:pressed{background-color: %3;}")
            .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")),
                 theme->colorName(QStringLiteral("B3"))));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowModal);
}
