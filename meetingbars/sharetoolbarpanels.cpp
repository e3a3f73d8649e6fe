/*
 * Builds the two panels that accompany the share bar: a small menu of three actions and an
 * information strip with a network icon, a lock icon and a line of text. The menu turns a button
 * press into one numbered click signal after hiding itself. The strip remembers its text and
 * network level separately from what it displays, so pausing can replace the text and switch the
 * icons to white, and resuming can restore both.
 */
#include "sharetoolbarpanels.h"

#include "meetingbarsresources.h"

#include <ovsysteminfo.h>
#include <ovuicompat.h>
#include <svglabel.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ShareMoreWidget::ShareMoreWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShareMoreWidget"));
    // These hints matter when the panel is a window of its own: the window manager then neither
    // frames nor places it, so the owner has to position it.
    setWindowFlags(windowFlags() | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(96, 110);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentWidget"));
    outer->addWidget(content);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    // QT_TR_NOOP only marks the texts for translation; tr looks them up when the buttons are
    // built, so a later language change does not reach them.
    const struct
    {
        const char *name;
        const char *text;
    } buttons[] = {{"button_9", QT_TR_NOOP("设置")},
                   {"button_10", QT_TR_NOOP("键盘")},
                   {"button_11", QT_TR_NOOP("挂断")}};
    for (const auto &entry : buttons) {
        auto *button = new QPushButton(tr(entry.text), content);
        button->setObjectName(QLatin1String(entry.name));
        button->setMinimumHeight(26);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The object name must be set before this point, since it forms the selector: "#button_9"
        // limits the rule to that one button.
        const QString id = QLatin1Char('#') + button->objectName();
        button->setStyleSheet(QStringLiteral("%1 {            background-color: transparent;            "
                                             "border:none;            font-size: 14px;            "
                                             "color:rgba(255, 255, 255, 0.9);            }            "
                                             "%2:hover {            background-color: rgba(255, 255, 255, "
                                             "0.1);            border:none;\t\t\tborder-radius:4px;        }")
                                  .arg(id, id));
        // The number after the last underscore is what click reports, so "button_9" gives 9.
        // Renaming a button changes the reported action, and a name without a trailing number
        // would report 0.
        const int option = button->objectName().section(QLatin1Char('_'), -1).toInt();
        connect(button, &QPushButton::clicked, this, [this, option] {
            // Hiding comes first, so slots called directly by click already find the panel closed.
            hide();
            emit click(option);
        });
        layout->addWidget(button);
    }
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so this
    // keeps the menu closed until it is asked for.
    hide();
}

// show and hide both pass through this virtual method, so m_shown follows them too. It holds what
// was last requested, which can differ from isVisible while a parent is hidden.
void ShareMoreWidget::setVisible(bool visible)
{
    m_shown = visible;
    QWidget::setVisible(visible);
}

void ShareMoreWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The composition state is read on every paint, so a change takes effect at the next repaint:
    // the last argument is 4 with composition and 0 without.
    OvUiCompat::paintBorder(this, QColor(32, 33, 35, 255), QColor(255, 255, 255, 36), 1,
                            OvHDPIScaling::isWidgetCompositionEnabled() ? 4 : 0);
}

ShareToolbarInfoWidget::ShareToolbarInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_network(new SvgLabel(this))
    , m_security(new SvgLabel(this))
    , m_number(new QLabel(this))
{
    setObjectName(QStringLiteral("ShareToolbarInfoWidget"));
    setWindowFlags(windowFlags() | Qt::SubWindow | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    // Translucency needs a compositing manager to blend the window. This is decided once, at
    // construction.
    setAttribute(Qt::WA_TranslucentBackground, OvHDPIScaling::isWMCompositionEnable());
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(220, 24);
    resize(220, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(34, 0, 34, 0);
    auto *icons = new QWidget(this);
    icons->setObjectName(QStringLiteral("meetingInfoWidget"));
    icons->setMouseTracking(true);
    auto *iconLayout = new QHBoxLayout(icons);
    iconLayout->setObjectName(QStringLiteral("meetingInfoHorizontalLayout_2"));
    iconLayout->setSpacing(9);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    // Both labels start as children of the strip and move into the inner widget here. Mouse
    // tracking gives them move events even with no button held.
    for (SvgLabel *label : {m_network, m_security}) {
        label->setParent(icons);
        label->setMinimumSize(12, 12);
        label->setMaximumHeight(12);
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        label->setScaledContents(true);
        label->setAlignment(Qt::AlignCenter);
        iconLayout->addWidget(label);
    }
    m_network->setObjectName(QStringLiteral("networkInfoLabel"));
    m_security->setObjectName(QStringLiteral("securityInfoLabel"));
    m_security->setPixmap(QPixmap(QString::fromLatin1(MeetingBarsResources::contentBarLockPicture)));
    m_security->setIcon(QString::fromLatin1(MeetingBarsResources::shareLockGreenIcon), true);
    m_number->setObjectName(QStringLiteral("meetingNumberLabel"));
    m_number->setMinimumHeight(24);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setStyleSheet(QStringLiteral("font:12px;color: #FFFFFF;"));
    layout->addWidget(icons);
    layout->addWidget(m_number, 1);
    // Gives m_level and the network icon a starting value before the first level is reported.
    setNetworkLevel(4);
}

// While paused, the text is only stored, so the pause message stays; setPaused(false) then shows
// the latest one.
void ShareToolbarInfoWidget::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (!m_paused) {
        m_number->setText(text);
        m_number->adjustSize();
    }
}

// The level goes straight into the file name, so it must be one that has both a green and a white
// icon. It is kept so that setPaused can load the same level in the other colour.
void ShareToolbarInfoWidget::setNetworkLevel(int level)
{
    m_level = level;
    // Resolved through the resource search path: no slash after the colon.
    const QString pattern = m_paused
                                ? QStringLiteral(":res/bar/ShareBar/ic_meeting_share_net_white_level_%1.svg")
                                : QStringLiteral(":res/bar/ShareBar/ic_meeting_share_net_green_level_%1.svg");
    m_network->setIcon(pattern.arg(level), false);
}

// m_paused has to change first, because setNetworkLevel chooses the colour from it. Pausing at
// level 2, for example, swaps the green level 2 icon for the white one, and resuming swaps it
// back.
void ShareToolbarInfoWidget::setPaused(bool paused)
{
    m_paused = paused;
    if (paused) {
        m_number->setText(tr("您的屏幕共享已暂停"));
        m_security->setIcon(QString::fromLatin1(MeetingBarsResources::shareLockWhiteIcon), false);
    } else {
        m_number->setText(m_text);
        m_security->setIcon(QString::fromLatin1(MeetingBarsResources::shareLockGreenIcon), false);
    }
    setNetworkLevel(m_level);
    m_security->update();
}

// Centres the strip under the anchor and shows it; with no anchor it neither moves nor shows. An
// anchor at x 100, y 0, 800 wide and 60 high puts a 220-pixel strip at x 390, y 60. The anchor's
// geometry is relative to its own parent, or to the screen for a window, so the strip must use the
// same coordinates.
void ShareToolbarInfoWidget::placeBelow(QWidget *anchor)
{
    if (!anchor)
        return;
    const QRect area = anchor->geometry();
    QRect rect(QPoint(0, 0), size());
    rect.moveCenter(area.center());
    move(rect.left(), area.top() + anchor->height());
    show();
}
