/*
 * Runs one icon-over-title button from three lookup maps. setKind only fills the maps;
 * setVisualState looks up the entries for a visual state and puts them on the labels, so a new
 * kind or state shows once a visual state is applied after it. Pointer events move the button
 * between normal, hovered and pressed, and report the click together with the logical state, on
 * press or on release depending on the kind. The microphone level takes a shortcut and writes one
 * icon to both the map and the icon widget.
 */
#include "sharetoolbarbutton.h"

#include "meetingbarsresources.h"

#include <logging.h>
#include <svglabel.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

const QString kBar = QString::fromLatin1(MeetingBarsResources::barFolder);
// Alpha comes first in these colours: CC is 204 of 255, so 80 percent opaque white, and 4C is 76,
// about 30 percent.
const QString kStandardColor = QStringLiteral("#CCFFFFFF");
const QString kDisabledColor = QStringLiteral("#4CFFFFFF");

} // namespace

ShareToolbarButton::ShareToolbarButton(QWidget *parent)
    : QWidget(parent)
    , m_badge(new QLabel(this))
    , m_icon(new SvgLabel(this))
    , m_title(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("shareToolbarButtonLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 4);
    m_icon->setObjectName(QStringLiteral("iconWidget"));
    m_icon->setMinimumSize(28, 28);
    m_icon->setCursor(Qt::PointingHandCursor);
    m_icon->setScaledContents(true);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setMinimumHeight(12);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = m_title->font();
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    m_title->setFont(font);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);

    // Only a starting size: setVisualState widens the button when its title needs more than 52
    // pixels.
    resize(52, 46);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("font-size:11px;font-weight: 400;"));
    m_badge->setObjectName(QStringLiteral("badge"));
    m_badge->setFixedSize(18, 18);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();
    // Kind 0 takes the default branch and empties the maps, so the button stays blank until a real
    // kind is set and a visual state applied.
    setKind(0, 0);
}

// Returns an empty string when neither key exists. setVisualState reads that as "keep what is
// shown", which is why a kind need not give an entry for every visual state.
QString ShareToolbarButton::valueFor(const QMap<int, QString> &map, int visualState)
{
    if (map.contains(4))
        return map.value(4);
    return map.value(visualState);
}

// With keyIsMask the key is split into its bits: key 3 then writes entries 1 and 2, while without
// it key 3 writes the single disabled entry. A mask can therefore never reach entry 0 or 3, and a
// mask of 0 writes nothing.
void ShareToolbarButton::setEntry(QMap<int, QString> &map, const QString &value, int key, bool keyIsMask)
{
    if (!keyIsMask) {
        map.insert(key, value);
        return;
    }
    for (int bit = 1; bit <= key; bit <<= 1) {
        if (key & bit)
            map.insert(bit, value);
    }
}

void ShareToolbarButton::setTitle(const QString &value, int key, bool keyIsMask)
{
    setEntry(m_titles, value, key, keyIsMask);
}

void ShareToolbarButton::setColor(const QString &value, int key, bool keyIsMask)
{
    setEntry(m_colors, value, key, keyIsMask);
}

void ShareToolbarButton::setIcon(const QString &value, int key, bool keyIsMask)
{
    setEntry(m_icons, value, key, keyIsMask);
}

// Touches the maps and the two state fields only; the labels change at the next setVisualState.
// Titles go under key 4 because they are the same in every visual state, while colours and icons
// mostly differ between 0 and 3. Hovered and pressed often have no entry and so keep the normal
// look.
void ShareToolbarButton::setKind(STBType kind, STBState state)
{
    m_kind = kind;
    m_state = state;
    auto standard = [this] {
        setColor(kStandardColor, 0, false);
        setColor(kDisabledColor, 3, false);
    };
    // An empty disabled name writes no entry 3 here, so unless an earlier call left one, the
    // disabled look keeps the icon already loaded.
    auto icons = [this](const QString &normal, const QString &disabled) {
        setIcon(kBar + normal, 0, false);
        if (!disabled.isEmpty())
            setIcon(kBar + disabled, 3, false);
    };
    switch (kind) {
    case 1:
        setTitle(tr("更多"), 4, false);
        icons(QStringLiteral("Common/ic_meeting_setting.svg"),
              QStringLiteral("Common/ic_meeting_setting_disable.svg"));
        standard();
        break;
    case 2:
        setTitle(tr("标注"), 4, false);
        icons(QStringLiteral("ShareBar/ic_meeting_share_annotation.svg"),
              QStringLiteral("ShareBar/ic_meeting_share_annotation_disable.svg"));
        standard();
        break;
    case 4:
    case 5:
        // The count is baked into the title here: kind 4 with 12 participants gives 参会者(12). A
        // later count needs another setKind call to appear.
        setTitle((kind == 4 ? tr("参会者") : tr("主持会议")) +
                     QStringLiteral("(%1)").arg(m_participantsNumber),
                 4, false);
        icons(QStringLiteral("Common/ic_meeting_host.svg"),
              QStringLiteral("Common/ic_meeting_host_disable.svg"));
        standard();
        break;
    case 8:
        setTitle(tr("新的共享"), 4, false);
        icons(QStringLiteral("ShareBar/ic_meeting_share.svg"), QString());
        // Normal, hovered and disabled share one green, so this title does not dim when the button
        // is disabled.
        for (int key : {0, 1, 3})
            setColor(QStringLiteral("#CC50D97E"), key, false);
        break;
    case 16:
        if (state == 0) {
            setTitle(tr("开始录制"), 4, false);
            icons(QStringLiteral("Common/ic_meeting_record.svg"),
                  QStringLiteral("Common/ic_meeting_record_disable.svg"));
        } else {
            setTitle(tr("停止录制"), 4, false);
            icons(QStringLiteral("Common/ic_meeting_record_stop.svg"),
                  QStringLiteral("Common/ic_meeting_record_stop_disable.svg"));
        }
        standard();
        break;
    case 32:
        if (state == 0) {
            setTitle(tr("关闭摄像头"), 4, false);
            icons(QStringLiteral("Common/ic_meeting_video_unmute.svg"),
                  QStringLiteral("Common/ic_meeting_video_unmute_disable.svg"));
            setIcon(kBar + QStringLiteral("Common/ic_meeting_video_unmute.svg"), 2, false);
        } else {
            setTitle(tr("开启摄像头"), 4, false);
            icons(QStringLiteral("Common/ic_meeting_video_mute.svg"), QString());
            setIcon(kBar + QStringLiteral("Common/ic_meeting_video_mute.svg"), 2, false);
        }
        standard();
        break;
    case 64: {
        // Clearing drops entry 3 too, so a disabled microphone button keeps the loaded icon and
        // dims only its title. Entry 1 is needed because a release flips the state and then
        // applies visual state 1, which must find the new icon.
        m_icons.clear();
        setTitle(state == 0 ? tr("静音") : tr("取消静音"), 4, false);
        const QString icon = kBar + (state == 0 ? QStringLiteral("Common/ic_meeting_audio_0.svg")
                                                : QStringLiteral("Common/ic_meeting_audio_mute.svg"));
        for (int key : {0, 1, 2})
            setIcon(icon, key, false);
        setColor(kStandardColor, 0, false);
        setColor(kStandardColor, 2, false);
        setColor(kDisabledColor, 3, false);
        break;
    }
    case 128:
        // The icon goes under key 4, so it is the same in every visual state, disabled included.
        // States other than 0, 2 and 3 match no branch: the icon map stays empty and the title
        // entry is left as it was.
        m_icons.clear();
        if (state == 0) {
            setTitle(tr("举手发言"), 4, false);
            setIcon(kBar + QStringLiteral("Common/ic_meeting_hands_up.svg"), 4, false);
        } else if (state == 2) {
            setTitle(tr("取消举手"), 4, false);
            setIcon(kBar + QStringLiteral("Common/ic_meeting_hands_down.svg"), 4, false);
        } else if (state == 3) {
            setTitle(tr("结束发言"), 4, false);
            setIcon(kBar + QStringLiteral("Common/ic_meeting_end_speaker.svg"), 4, false);
        }
        standard();
        break;
    case 256:
        if (state == 0) {
            setTitle(tr("暂停共享"), 4, false);
            icons(QStringLiteral("ShareBar/ic_meeting_share_pause.svg"), QString());
        } else {
            setTitle(tr("继续共享"), 4, false);
            icons(QStringLiteral("ShareBar/ic_meeting_share_resume.svg"), QString());
        }
        standard();
        break;
    case 512:
        setTitle(tr("结束共享"), 4, false);
        icons(QStringLiteral("ShareBar/ic_meeting_share_stop.svg"), QString());
        setColor(QStringLiteral("#CCF25A64"), 0, false);
        setColor(QStringLiteral("#CCF25A64"), 3, false);
        break;
    case 2048:
        setTitle(tr("聊天"), 4, false);
        icons(QStringLiteral("BottomBar/ic_meeting_im.svg"),
              QStringLiteral("BottomBar/ic_meeting_im_disable.svg"));
        standard();
        break;
    default:
        m_titles.clear();
        m_colors.clear();
        m_icons.clear();
        break;
    }
}

// Applies the maps to the labels, skipping empty values. The button only ever grows here: a title
// 60 pixels wide needs 68, so a 52-pixel button is fixed at 68, and a shorter title later does not
// shrink it.
void ShareToolbarButton::setVisualState(int visualState)
{
    m_visualState = visualState;
    const QString title = titleFor(visualState);
    if (!title.isEmpty())
        m_title->setText(title);
    const int needed = m_title->fontMetrics().horizontalAdvance(m_title->text()) + 8;
    // Growing a visible button triggers resizeEvent, which calls this method again. The strict
    // comparison ends that recursion, because the width then equals the needed width.
    if (width() < needed)
        setFixedWidth(needed);
    const QString color = colorFor(visualState);
    if (!color.isEmpty())
        m_title->setStyleSheet(QStringLiteral("color:%1;").arg(color));
    const QString icon = iconFor(visualState);
    if (!icon.isEmpty())
        loadIcon(icon);
}

void ShareToolbarButton::loadIcon(const QString &path)
{
    m_shownIcon = path;
    m_icon->setIcon(path, true);
    m_icon->update();
}

// Stores the number only; kinds 4 and 5 read it in their next setKind call.
void ShareToolbarButton::updateParticipantsNumber(int number)
{
    logMessage("UI", 2, "%s, number: %d", "ShareToolbarButton::updateParticipantsNumber", number);
    m_participantsNumber = number;
}

// Zero hides the badge and numbers above 99 show as three dots. The badge is outside the layout,
// so its place is computed here: on a 52 by 46 button, an 18-pixel badge lands at x 30 and y 3.
void ShareToolbarButton::setBadgeNumber(unsigned int number)
{
    if (number == 0) {
        m_badge->hide();
        return;
    }
    const QString text = number > 99 ? QStringLiteral("...") : QString::number(number);
    const int minimum = text.size() == 1 ? 18 : 22;
    QFont font;
    font.setPixelSize(12);
    font.setWeight(50);
    const int width = qMax(minimum, QFontMetrics(font).horizontalAdvance(text) + 4);
    m_badge->setText(text);
    m_badge->setStyleSheet(QStringLiteral("background-color:rgba(255, 82, 82, 1); color:white; "
                                          "padding-bottom:%1px;border-radius:9px;font-size:10px;")
                               .arg(text == QLatin1String("...") ? 4 : 0));
    m_badge->setFixedSize(width, 18);
    m_badge->move(this->width() - width - 4, (height() - 18) / 2 - 11);
    m_badge->show();
    // The badge is created before the icon and title, so without raising it they would be stacked
    // above it.
    m_badge->raise();
}

// Works only for a microphone button in state 0 with the normal look, so the icon does not jump
// while the pointer is on it. The division is whole-number: level 57 picks icon 5. Entry 0 is
// updated as well, so that leaving the button brings back the last level; the next setKind
// overwrites it.
void ShareToolbarButton::setMicLevel(int level)
{
    if (m_kind != 64 || m_visualState != 0 || m_state != 0)
        return;
    const QString path = QString::fromLatin1(MeetingBarsResources::micLevelIconPattern).arg(level / 10);
    setIcon(path, 0, false);
    loadIcon(path);
}

// The disabled look ignores the pointer, so only an explicit setVisualState call can end it.
void ShareToolbarButton::enterEvent(QEvent *)
{
    if (m_visualState != 3)
        setVisualState(1);
}

void ShareToolbarButton::leaveEvent(QEvent *)
{
    if (m_visualState != 3)
        setVisualState(0);
}

// Kinds up to 15 report here with state 0, whatever m_state holds, and the kinds listed below
// report their current state. Kinds 16 and 128 wait for the release.
void ShareToolbarButton::mousePressEvent(QMouseEvent *)
{
    if (m_visualState == 3)
        return;
    setVisualState(2);
    if (m_kind <= 15)
        emit click(m_kind, 0);
    else if (m_kind == 32 || m_kind == 64 || m_kind == 256 || m_kind == 257 || m_kind == 512 ||
             m_kind == 2048)
        emit click(m_kind, m_state);
}

// Kind 128 reports its old state and then moves from 0 to 2, or from anything else to 0. Kind 16
// flips first and reports the new state, so a release in state 0 emits 1; it returns with maps and
// look untouched, and its new title needs a setKind call from outside. Kinds 32 and 256 keep their
// state here and also depend on setKind for the change.
void ShareToolbarButton::mouseReleaseEvent(QMouseEvent *)
{
    if (m_visualState == 3)
        return;
    if (m_kind == 128) {
        emit click(128, m_state);
        m_state = m_state == 0 ? 2 : 0;
    } else if (m_kind == 16) {
        m_state = m_state == 0 ? 1 : 0;
        emit click(16, m_state);
        return;
    } else if (m_kind != 32 && m_kind != 256) {
        m_state = m_state == 0 ? 1 : 0;
    }
    // The maps must be refilled first, because setVisualState reads them to show the new state.
    setKind(m_kind, m_state);
    setVisualState(1);
}

// Reapplies the look so that the title's width is checked again after a size change; a hidden
// button skips this.
void ShareToolbarButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        setVisualState(m_visualState);
}

// A QWidget subclass gets its style sheet background only if it draws the widget primitive itself.
void ShareToolbarButton::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
