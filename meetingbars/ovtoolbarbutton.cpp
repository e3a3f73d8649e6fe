/*
 * Gives the base image button the toolbar's look and overlays two child labels that show numbers.
 * setBadge picks the label by style, and the show methods size it from the measured text and place
 * it from the button's current geometry. Nothing here moves a label when the button is resized
 * later, so size and title must be set before the badge.
 */
#include "ovtoolbarbutton.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QFont toolBarButtonFont(int pixelSize, int weight = 50)
{
    QFont font;
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}

int singleLineWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

// The table is indexed by enumerator value: a new type needs its name at the matching position and
// a new upper bound in the check.
QString toolBarButtonTypeName(int type)
{
    static const char *const names[] = {
        "OvToolBarButtonTypeNone",       "OvToolBarButtonTypeSetting",
        "OvToolBarButtonTypeFullScreen", "OvToolBarButtonTypeHost",
        "OvToolBarButtonTypeShare",      "OvToolBarButtonTypeSwitchLayout",
        "OvToolBarButtonTypeRecord",     "OvToolBarButtonTypeMuteVideo",
        "OvToolBarButtonTypeMuteAudio",  "OvToolBarButtonTypeQuitMeeting",
        "OvToolBarButtonTypeAICaption",  "OvToolBarButtonTypeAICaptionIndicator",
        "OvToolBarButtonTypeInvited",    "OvToolBarButtonTypeHistorySubtitle",
        "OvToolBarButtonTypeIM"};
    if (type < 0 || type > OvToolBarButtonTypeIM)
        type = OvToolBarButtonTypeNone;
    return QLatin1String(names[type]);
}

OvToolBarButton::OvToolBarButton(QWidget *parent)
    : ImageButton(parent)
    , m_countLabel(new QLabel(this))
    , m_badgeLabel(new QLabel(this))
{
    setFont(toolBarButtonFont(11));
    setObjectName(QStringLiteral("OvToolBarButton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setIconSize(QSize(28, 28));
    setSpacing(0);
    setUseSvg(true);
    m_countLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_countLabel->setStyleSheet(QStringLiteral("QLabel{border:0px;color: white;font-size: 8px;}"));
    m_countLabel->setFixedSize(50, 20);
    m_countLabel->hide();
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    m_badgeLabel->setStyleSheet(QStringLiteral(
        "background-color:rgba(255, 82, 82, 1); color:white; border-radius:9px; font-size:12px;"));
    m_badgeLabel->hide();
}

// The base destructor deletes child labels anyway; Qt then drops these deferred deletes, so
// neither label is deleted twice.
OvToolBarButton::~OvToolBarButton()
{
    m_countLabel->deleteLater();
    m_badgeLabel->deleteLater();
}

void OvToolBarButton::setTitle(const QString &title)
{
    // Measured in the face the bar's style sheet paints titles in.
    ensurePolished();
    QFont measured = font();
    measured.setWeight(50);
    measured.setPixelSize(11);
    // Adds 8 pixels of room: a 50 pixel title in a 52 pixel button needs 58 and raises the
    // minimum, while a 40 pixel one needs 48 and changes nothing.
    const int needed = singleLineWidth(measured, title) + 8;
    if (needed >= width())
        setMinimumWidth(needed);
    setText(title);
}

// State 1 is the hover icon, any other value the normal one. The base call is qualified because
// this method hides ImageButton::setIcon.
void OvToolBarButton::setIcon(const QString &path, int state)
{
    if (state == 1)
        setHoverIcon(path);
    else
        ImageButton::setIcon(path);
}

// State 2, which the bar passes for the disabled colour, takes the same path as 0, so the normal
// colour must be set again when the button is enabled.
void OvToolBarButton::setTextColor(const QColor &colour, int state)
{
    if (state == 1)
        setTextHoverColor(colour);
    else
        ImageButton::setTextColor(colour);
}

void OvToolBarButton::setCountLabelColor(const QColor &colour, bool styleOne)
{
    if (styleOne)
        return;
    QPalette palette = m_countLabel->palette();
    palette.setBrush(QPalette::Window, colour);
    palette.setBrush(QPalette::WindowText, colour);
    m_countLabel->setPalette(palette);
}

// Each style touches one label only, and unknown styles change nothing. In style 1, 7 gets a badge
// at least 18 pixels wide, 42 one of at least 22, and 100 shows three dots; in style 2, 1000 shows
// as 999+.
void OvToolBarButton::setBadge(int number, int style)
{
    switch (style) {
    case 0:
        if (number < 1)
            m_countLabel->hide();
        else
            showCount(number);
        break;
    case 1:
        if (number <= 0)
            m_badgeLabel->hide();
        else if (number <= 9)
            showBadge(QString::number(number), 18, 2);
        else if (number <= 99)
            showBadge(QString::number(number), 22, 0);
        else
            showBadge(QStringLiteral("..."), 22, 8);
        break;
    case 2:
        if (number <= 0)
            m_badgeLabel->hide();
        else
            showHostBadge(number >= 1000 ? QStringLiteral("999+") : QString::number(number));
        break;
    default:
        break;
    }
}

// The count stands 2 pixels right of the icon, and the button grows if needed: with the icon's
// right edge at 39 and a count 10 wide, 10 + 39 + 6 = 55, so a 52 pixel button becomes 55.
void OvToolBarButton::showCount(int number)
{
    const QString text = QString::number(number);
    const int w = singleLineWidth(toolBarButtonFont(8), text);
    const int r = imageGeometry().right();
    const int buttonWidth = qMax(width(), w + r + 6);
    setMinimumWidth(buttonWidth);
    setMaximumWidth(buttonWidth);
    m_countLabel->setFixedSize(w, 10);
    m_countLabel->move(r + 2, 0);
    m_countLabel->setText(text);
    m_countLabel->show();
}

void OvToolBarButton::showBadge(const QString &text, int baseWidth, int paddingBottom)
{
    const int w = qMax(baseWidth, singleLineWidth(toolBarButtonFont(12), text) + 4);
    m_badgeLabel->setStyleSheet(QStringLiteral("background-color:rgba(255, 82, 82, 1); color:white; "
                                               "padding-bottom:%1px;border-radius:9px;font-size:12px;")
                                    .arg(paddingBottom));
    m_badgeLabel->setFixedSize(w, 18);
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    m_badgeLabel->setText(text);
    // In a 52 by 46 button, an 18 pixel badge lands at x = 52 - 18 - 4 = 30 and y = 14 - 11 = 3.
    m_badgeLabel->move(width() - w - 4, (height() - 18) / 2 - 11);
    m_badgeLabel->show();
}

void OvToolBarButton::showHostBadge(const QString &text)
{
    QFont font = toolBarButtonFont(10, 0);
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    const int w = qMax(14, singleLineWidth(font, text) + 4);
    m_badgeLabel->setStyleSheet(QStringLiteral(
        "background-color: rgba(255, 82, 82, 1); color: white; border-radius: 7px; font-size: 12px;"));
    m_badgeLabel->setFixedSize(w, 14);
    m_badgeLabel->setText(text);
    // Flush with the right edge; at height 46, y is 16 - 10 = 6.
    m_badgeLabel->move(width() - w, (height() - 14) / 2 - 10);
    m_badgeLabel->show();
}
