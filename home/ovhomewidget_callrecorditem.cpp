/*
 * Paints a row of the call list and turns mouse input on it into signals. The view calls paint for
 * the look and editorEvent for the input; both take the button's place from buttonRect, so the
 * drawn button and the clickable area agree. The hover and press state belongs to the delegate and
 * not to a row, which works because the button is drawn just on the row under the mouse.
 */
#include "ovhomewidget_callrecorditem.h"

#include "meetingentryresources.h"

#include <ovavatarcache.h>
#include <ovthemeconfig.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>
#include <roundedpixmap.h>
#include <svgcolorizer.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// Chooses the call button's colour in drawButton: B1 when normal, B2 when hovered, B3 when
// pressed.
enum CallRecordButtonState {
    CallRecordButtonHovered = 0,
    CallRecordButtonPressed = 1,
    CallRecordButtonNormal = 2
};
// Shared by drawTexts and drawHighlighted, which goes back to it after the coloured match, so that
// the text on both sides looks alike.
const QColor recordHighlightPen(57, 57, 70, 204);

QColor callRecordThemeColour(const char *tag)
{
    return OvThemeConfig::instance()->color(QString::fromLatin1(tag));
}
} // namespace

OvHomeWidget_CallRecordItem::OvHomeWidget_CallRecordItem(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

QSize OvHomeWidget_CallRecordItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight);
}

// Leaves 7 pixels free on the right with the scroll bar shown and 13 without. An item 400 wide at
// x 0 then ends at 392 or 386.
QRect OvHomeWidget_CallRecordItem::rowRect(const QRect &optionRect) const
{
    return optionRect.adjusted(0, 0, m_scrollBarShown ? -7 : -13, 0);
}

// QRect::right() is the last pixel inside: with a row ending at 386 the button covers x 310 to
// 365.
QRect OvHomeWidget_CallRecordItem::buttonRect(const QRect &optionRect) const
{
    const QRect r = rowRect(optionRect);
    return QRect(r.right() - 76, r.top() + 20, 56, 24);
}

// Under the mouse the row shows its button, otherwise the time of the call; an own room has no
// time and stays empty there. The helpers change font, pen and brush freely, since the state is
// saved here and restored at the end.
void OvHomeWidget_CallRecordItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    painter->save();
    const OvCallRecord record = index.data(Qt::UserRole + 1).value<OvCallRecord>();
    const QRect r = rowRect(option.rect);
    if (option.state & QStyle::State_MouseOver) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(QStringLiteral("#14141E31")));
        painter->drawRoundedRect(r, 8, 8);
        drawButton(painter, buttonRect(option.rect), record.isOwnRoom);
    } else if (!record.isOwnRoom) {
        QFont font;
        font.setPixelSize(12);
        painter->setFont(font);
        painter->setPen(QColor(57, 57, 70, 127));
        // Ends at the same pixel as the button that replaces it on hover: in a row ending at 386
        // the box runs from 266 to 365.
        painter->drawText(QRect(r.right() - 120, r.top() + 17, 100, 17), Qt::AlignRight | Qt::AlignVCenter,
                          record.timeText);
    }
    drawAvatar(painter, r, record);
    drawTexts(painter, r, record);
    painter->restore();
}

void OvHomeWidget_CallRecordItem::drawButton(QPainter *painter, const QRect &button, bool ownRoom) const
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(12);
    painter->setFont(font);
    // The own room gets an outlined button whose look does not depend on the hover or press state.
    if (ownRoom) {
        painter->setBrush(QColor(255, 255, 255, 255));
        painter->setPen(callRecordThemeColour("B1"));
        painter->drawRoundedRect(button, 2, 2);
        painter->drawText(button, Qt::AlignCenter, tr("进入"));
        return;
    }
    const char *tag = m_buttonState == CallRecordButtonNormal    ? "B1"
                      : m_buttonState == CallRecordButtonHovered ? "B2"
                                                                 : "B3";
    painter->setBrush(callRecordThemeColour(tag));
    painter->setPen(QColor(0, 0, 0, 0));
    painter->drawRoundedRect(button, 3, 3);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->drawText(button, Qt::AlignCenter, tr("呼叫"));
}

void OvHomeWidget_CallRecordItem::drawAvatar(QPainter *painter, const QRect &r,
                                             const OvCallRecord &record) const
{
    // Without a callback the mode counts as 0, which permits text avatars.
    const int mode = m_avatarMode ? m_avatarMode() : 0;
    // All three conditions must hold: a DESK record in mode 0 whose picture is not the noicon.png
    // placeholder still takes its image from the cache.
    const bool textAvatar =
        mode == 0 &&
        (record.deviceType == QLatin1String("DESK") || record.deviceType == QLatin1String("APP")) &&
        record.picture.contains(QLatin1String("noicon.png"));
    const QImage image =
        textAvatar ? OvAvatarCache::makeTextAvatar(record.displayName, m_avatarBox.size(), true).toImage()
                   : OvAvatarCache::instance()->getAvatar(record, true);
    // Takes x and the size from m_avatarBox, but centres the avatar vertically in the row,
    // whatever the box's own y.
    const QRect box(r.left() + m_avatarBox.x(), r.top() + (r.height() - m_avatarBox.height()) / 2,
                    m_avatarBox.width(), m_avatarBox.height());
    // Half the longer side, which turns a square box into a circle.
    const int radius = qMax(box.width(), box.height()) / 2;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->drawPixmap(box, roundedPixmap(image, box.size(), radius));
    // These offsets are fixed and do not follow m_avatarBox; a new avatar size needs new ones.
    const QRect badge(box.x() + 28, box.y() + 24, 16, 16);
    if (record.typeIcon.contains(QLatin1String(MeetingEntryResources::ownRoomCallIcon))) {
        painter->save();
        QSvgRenderer svg(SvgColorizer::instance()->loadColoredSvg(
            QString::fromLatin1(MeetingEntryResources::ownRoomBadge)));
        svg.render(painter, badge);
        painter->restore();
    } else if (!record.typeIcon.isEmpty()) {
        // An icon that cannot be loaded gives a null image, and nothing is drawn.
        painter->drawImage(badge, QImage(record.typeIcon));
    }
}

void OvHomeWidget_CallRecordItem::drawTexts(QPainter *painter, const QRect &r,
                                            const OvCallRecord &record) const
{
    const QRect nameBox(r.left() + 66, r.top() + 12, 350, 18);
    const QRect numberBox(r.left() + 66, r.top() + 34, 350, 13);
    QFont font;
    font.setWeight(QFont::Normal);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // This case must be split off first, because contains() is true for an empty string. While a
    // search text is set, both lines use smaller fonts: 12 and 11 pixels instead of 14 and 12.
    if (m_highlightText.isEmpty()) {
        font.setPixelSize(14);
        painter->setFont(font);
        painter->setPen(QColor(20, 30, 49, 230));
        painter->drawText(
            nameBox, flags,
            painter->fontMetrics().elidedText(record.displayName, Qt::ElideRight, nameBox.width()).trimmed());
        font.setPixelSize(12);
        painter->setFont(font);
        painter->setPen(QColor(20, 30, 49, 128));
        painter->drawText(numberBox, flags, record.number);
        return;
    }
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(recordHighlightPen);
    // Name and number are tested separately and case-sensitively, so one may be highlighted while
    // the other is drawn plain.
    if (record.displayName.contains(m_highlightText))
        drawHighlighted(painter, record.displayName, nameBox);
    else
        painter->drawText(
            nameBox, flags,
            painter->fontMetrics().elidedText(record.displayName, Qt::ElideRight, nameBox.width()).trimmed());
    font.setPixelSize(11);
    painter->setFont(font);
    if (record.number.contains(m_highlightText))
        drawHighlighted(painter, record.number, numberBox);
    else
        painter->drawText(numberBox, flags, record.number);
}

// Draws the text in three pieces side by side: before, match and rest. Callers check that the text
// contains the match. Just the first occurrence is coloured: for "13800" and "80" the pieces are
// "13", "80" and "0".
void OvHomeWidget_CallRecordItem::drawHighlighted(QPainter *painter, const QString &text,
                                                  const QRect &box) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const int at = text.indexOf(m_highlightText);
    // q and m are the widths used so far. With 40 and 30 in a box of 350, the rest starts 70 in
    // and has 280 left; a piece that would start beyond the box is left out.
    int q = 0;
    if (at > 0) {
        const QString prefix = text.left(at);
        q = metrics.horizontalAdvance(prefix);
        painter->drawText(QRect(box.left(), box.top(), q, box.height()), flags,
                          metrics.elidedText(prefix, Qt::ElideRight, box.width()));
    }
    int m = 0;
    if (box.width() > q) {
        m = metrics.horizontalAdvance(m_highlightText);
        painter->setPen(callRecordThemeColour("B1"));
        // The limit is the remaining width less one average character of the match: 350 - 40 - 30
        // / 2 gives 295. qMax keeps the divisor above zero.
        painter->drawText(QRect(box.left() + q, box.top(), m, box.height()), flags,
                          metrics.elidedText(m_highlightText, Qt::ElideRight,
                                             box.width() - q - m / qMax(1, m_highlightText.size())));
        painter->setPen(recordHighlightPen);
    }
    if (box.width() > q + m) {
        const QString rest = text.mid(at + m_highlightText.size());
        painter->drawText(QRect(box.left() + q + m, box.top(), metrics.horizontalAdvance(rest), box.height()),
                          flags, metrics.elidedText(rest, Qt::ElideRight, box.width() - q - m).trimmed());
    }
}

bool OvHomeWidget_CallRecordItem::editorEvent(QEvent *event, QAbstractItemModel *,
                                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QRect button = buttonRect(option.rect);
    switch (event->type()) {
    // A double click asks for a call from anywhere on the row, without testing the button's area.
    case QEvent::MouseButtonDblClick:
        emit callButtonClicked(index);
        break;
    case QEvent::MouseMove: {
        // m_buttonHovered limits the cursor signal to the moment the mouse crosses the button's
        // edge. With no mouse button held, moves arrive only if the view has mouse tracking on.
        const bool inside = button.contains(static_cast<QMouseEvent *>(event)->pos());
        if (inside && !m_buttonHovered) {
            m_buttonState = CallRecordButtonHovered;
            m_buttonHovered = true;
            emit useHandCusor(true);
        } else if (!inside && m_buttonHovered) {
            m_buttonState = CallRecordButtonNormal;
            m_buttonHovered = false;
            emit useHandCusor(false);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        m_buttonState = CallRecordButtonPressed;
        break;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The place of the release decides, not that of the press: on the button it is a call,
        // elsewhere a click on the row.
        if (button.contains(mouse->pos())) {
            m_buttonState = CallRecordButtonNormal;
            emit callButtonClicked(index);
        } else {
            emit itemClicked(index);
        }
        break;
    }
    default:
        break;
    }
    // Reports the event as handled, other types included. Qt's item view then repaints the row,
    // which brings a changed button state to the screen.
    return true;
}
