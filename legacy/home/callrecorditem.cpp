/*
 * Paints call records as list rows for two views, reading each record from the model index at the
 * moment it is needed. A row is drawn from back to front: hover background first, then the texts,
 * which are split into prefix, keyword and rest when they contain the shared keyword. The first
 * delegate also turns mouse events into signals and uses the same button rectangle for drawing and
 * hit testing. It remembers a little state between events, because Qt delivers a double click as
 * press, release, double click, release, and that must start a single call.
 */
#include "callrecorditem.h"

#include <ovavatarcache.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>
#include <roundedpixmap.h>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor callHoverBackground(242, 244, 248, 255);
// The alpha values do the dimming: 204 of 255 is 80 % and 127 about 50 %, matching the opacities
// HostMeetingItem sets on its painter.
const QColor callNamePen(57, 57, 70, 204);
const QColor callNumberPen(57, 57, 70, 127);
const QColor callRestPen(57, 57, 57, 204);
const QColor hostHoverColour(QStringLiteral("#F2F4F8"));
const QColor hostTextPen(57, 57, 70, 255);
const QColor keywordPen(QStringLiteral("#3876FF"));
const QColor enterPen(56, 118, 255);
constexpr Qt::Alignment leftFlags = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment rightFlags = Qt::AlignRight | Qt::AlignVCenter;

// Sizes are in pixels, not points, because the text boxes are fixed pixel rectangles and must fit
// whatever the font resolution.
QFont pixelFont(int pixels)
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixels);
    return font;
}

// Yields a default-constructed record when the index is invalid or carries no record under that
// role.
OvCallRecord recordOf(const QModelIndex &index)
{
    return index.data(Qt::UserRole + 1).value<OvCallRecord>();
}
} // namespace

KeywordItemDelegate::KeywordItemDelegate(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

CallRecordItem::CallRecordItem(QObject *parent)
    : KeywordItemDelegate(parent)
{}

// Prefers the view's width and falls back to the option's rectangle when no widget is given.
QSize CallRecordItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.widget ? option.widget->width() : option.rect.width(), rowHeight);
}

// The call button spans right - 180 to right - 101 and, with 10 + 32 + 10 = 52, is centred in the
// row. The own room has no time text, so its button moves into that place, right - 100 to right -
// 21. Changing a number here moves the picture and the clickable area together.
QRect CallRecordItem::buttonRect(const QRect &row, bool ownRoom)
{
    return ownRoom ? QRect(row.right() - 100, row.top() + 10, 80, 28)
                   : QRect(row.right() - 180, row.top() + 10, 80, 32);
}

void CallRecordItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    // Pens, brushes, fonts and render hints change below; the matching restore() keeps them from
    // leaking into the next row.
    painter->save();
    const OvCallRecord record = recordOf(index);
    const QRect r = option.rect;
    // Drawn before everything else, since the filled background would otherwise cover the avatar
    // and texts.
    if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(r, callHoverBackground);
        painter->setFont(pixelFont(12));
        const QRect button = buttonRect(r, record.isOwnRoom);
        if (record.isOwnRoom) {
            painter->setBrush(Qt::white);
            painter->setPen(enterPen);
            painter->drawRoundedRect(button, 2, 2);
            painter->drawText(button, Qt::AlignCenter, tr("进入"));
        } else {
            // Gradient points are in painter coordinates, so the gradient has to be built from
            // this row's button rather than shared between rows.
            QLinearGradient gradient(button.bottomLeft(), button.topRight());
            gradient.setColorAt(0, QColor(QStringLiteral("#69AEFF")));
            gradient.setColorAt(1, QColor(QStringLiteral("#3876FF")));
            painter->setBrush(gradient);
            painter->setPen(Qt::transparent);
            painter->drawRoundedRect(button, 3, 3);
            painter->setPen(Qt::white);
            painter->drawText(button, Qt::AlignCenter, tr("呼叫"));
        }
    }

    const QImage avatar = OvAvatarCache::instance()->getAvatar(record, false);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // In a 52 pixel row the avatar starts (52 - 36) / 2 = 8 pixels down. Half the side, 18, is
    // passed as the radius, which makes it round. The 12 pixel badge at offset 24 ends exactly at
    // the avatar's lower right corner, as 24 + 12 = 36.
    const QRect avatarBox(r.left() + 20, r.top() + (r.height() - 36) / 2, 36, 36);
    painter->drawPixmap(
        avatarBox, roundedPixmap(avatar, avatarBox.size(), qMax(avatarBox.width(), avatarBox.height()) / 2));
    if (!record.typeIcon.isEmpty())
        painter->drawImage(QRect(avatarBox.left() + 24, avatarBox.top() + 24, 12, 12),
                           QImage(record.typeIcon));

    const QRect nameBox(r.left() + 66, r.top() + 10, 350, 17);
    const QRect numberBox(r.left() + 66, r.top() + 29, 350, 13);
    painter->setFont(pixelFont(12));
    painter->setPen(callNamePen);
    const auto drawPlainName = [&] {
        painter->drawText(
            nameBox, leftFlags,
            painter->fontMetrics().elidedText(record.displayName, Qt::ElideRight, nameBox.width()).trimmed());
    };
    // The empty keyword needs its own branch: contains() is true for an empty string, so every row
    // would otherwise take the highlighting path.
    if (m_keyword.isEmpty()) {
        drawPlainName();
        painter->setFont(pixelFont(11));
        painter->setPen(callNumberPen);
        painter->drawText(numberBox, leftFlags, record.number);
    } else {
        // The match is case-sensitive and uses the full name, before any eliding.
        // drawHighlighted() leaves another pen behind, hence the reset after it.
        if (record.displayName.contains(m_keyword)) {
            drawHighlighted(painter, record.displayName, nameBox);
            painter->setPen(callNamePen);
        } else {
            drawPlainName();
        }
        painter->setFont(pixelFont(11));
        if (record.number.contains(m_keyword))
            drawHighlighted(painter, record.number, numberBox);
        else
            painter->drawText(numberBox, leftFlags, record.number);
    }
    if (!record.isOwnRoom) {
        painter->setPen(callNumberPen);
        // The box begins 20 pixels inside the call button's right end, but right-aligned text of
        // up to 80 pixels stays clear of it.
        painter->drawText(QRect(r.right() - 120, r.top() + 17, 100, 17), rightFlags, record.timeText);
    }
    painter->restore();
}

// Expects a non-empty keyword that occurs in the text, and the font already set on the painter.
// Only the first occurrence is coloured. The three parts are placed by their advance widths, and
// drawing stops once the box is full. The pen is not restored, so the caller sets its own again.
void CallRecordItem::drawHighlighted(QPainter *painter, const QString &text, const QRect &box) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int at = text.indexOf(m_keyword);
    int prefixWidth = 0;
    if (at != 0) {
        const QString prefix = text.left(at);
        prefixWidth = metrics.horizontalAdvance(prefix);
        painter->drawText(QRect(box.left(), box.top(), prefixWidth, box.height()), leftFlags,
                          metrics.elidedText(prefix, Qt::ElideRight, box.width()));
    }
    // The prefix alone fills the box and has been elided, so there is no room for the keyword.
    if (box.width() <= prefixWidth)
        return;
    const int keywordWidth = metrics.horizontalAdvance(m_keyword);
    painter->setPen(keywordPen);
    // Keeps back one average keyword character. With a 350 pixel box, a prefix of 300 and a
    // 4-character keyword 40 wide, the room is 350 - 300 - 10 = 40 and the keyword just fits; one
    // pixel more prefix and it is elided.
    const int keywordRoom = int(box.width() - prefixWidth - double(keywordWidth) / qMax(1, m_keyword.size()));
    painter->drawText(QRect(box.left() + prefixWidth, box.top(), keywordWidth, box.height()), leftFlags,
                      metrics.elidedText(m_keyword, Qt::ElideRight, keywordRoom));
    painter->setPen(callRestPen);
    if (box.width() <= prefixWidth + keywordWidth)
        return;
    const QString rest = text.mid(at + m_keyword.size());
    painter->drawText(
        QRect(box.left() + prefixWidth + keywordWidth, box.top(), metrics.horizontalAdvance(rest),
              box.height()),
        leftFlags,
        metrics.elidedText(rest, Qt::ElideRight, box.width() - prefixWidth - keywordWidth).trimmed());
}

// Reports a single click on release. Returning true for every event type marks it as handled, so
// no base handling follows.
bool CallRecordItem::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // The first release of the gesture may have pressed the call button already.
        m_doubleClickPending = true;
        // If the first release hit the button, that row is remembered and the call has already
        // been announced, so nothing is emitted now. If it fell elsewhere in the row, it gave
        // itemClicked, and the double click starts the call.
        if (m_calledOnRelease != index)
            emit callButtonClicked(index);
        m_calledOnRelease = QPersistentModelIndex();
        break;
    case QEvent::MouseButtonRelease: {
        // This is the release that closes a double click; without the flag it would count as
        // another click and could call again.
        if (m_doubleClickPending) {
            m_doubleClickPending = false;
            break;
        }
        // Every ordinary release forgets the previous call, so an old one cannot suppress a later
        // double click on the same row.
        m_calledOnRelease = QPersistentModelIndex();
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Releases of other mouse buttons count as itemClicked even over the call button.
        if (mouse->button() == Qt::LeftButton &&
            buttonRect(option.rect, recordOf(index).isOwnRoom).contains(mouse->pos())) {
            // Remembered before the signal, since its receiver may change the model; a persistent
            // index follows a moved row and turns invalid when the row is removed.
            m_calledOnRelease = index;
            emit callButtonClicked(index);
        } else {
            emit itemClicked(index);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

HostMeetingItem::HostMeetingItem(QObject *parent)
    : KeywordItemDelegate(parent)
{}

QSize HostMeetingItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.widget ? option.widget->width() : option.rect.width(), rowHeight);
}

void HostMeetingItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    const OvCallRecord record = recordOf(index);
    const QRect r = option.rect;
    if (option.state & QStyle::State_MouseOver) {
        QPainterPath path;
        path.addRect(r);
        painter->setPen(hostHoverColour);
        painter->setBrush(hostHoverColour);
        painter->drawPath(path);
    }
    // The name box ends at left + 311 and the number box starts at right - 162, so the two stay
    // apart in rows at least 475 pixels wide.
    const QRect nameBox(r.left() + 12, r.top(), 300, r.height());
    const QRect numberBox(r.right() - 162, r.top(), 150, r.height());
    painter->setFont(pixelFont(12));
    painter->setOpacity(0.8);
    painter->setPen(hostTextPen);
    // Elided before the search, unlike in CallRecordItem, so a keyword that lies in the cut-off
    // part is not highlighted.
    const QString name =
        painter->fontMetrics().elidedText(record.displayName, Qt::ElideRight, nameBox.width());
    if (!m_keyword.isEmpty() && name.contains(m_keyword)) {
        drawHighlighted(painter, name, nameBox, Qt::AlignLeft);
        painter->setPen(hostTextPen);
    } else {
        painter->drawText(nameBox, leftFlags, name);
    }
    // Opacity acts on the pen colours too, so a highlighted keyword in the number is paler than
    // one in the name.
    painter->setOpacity(0.5);
    if (!m_keyword.isEmpty() && record.number.contains(m_keyword))
        drawHighlighted(painter, record.number, numberBox, Qt::AlignRight);
    else
        painter->drawText(numberBox, rightFlags, record.number);
    painter->restore();
}

// Expects a keyword that occurs in the text and does no eliding. Right-aligned parts are measured
// back from the right edge: with the edge at 400 and widths 20, 30 and 50, the rest starts at 350,
// the keyword at 320 and the prefix at about 300. Left-aligned, the same parts start at offsets 0,
// 20 and 50.
void HostMeetingItem::drawHighlighted(QPainter *painter, const QString &text, const QRect &box,
                                      Qt::Alignment align) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int at = text.indexOf(m_keyword);
    const QString prefix = text.left(at);
    const QString rest = text.mid(at + m_keyword.size());
    const int prefixWidth = at == 0 ? 0 : metrics.horizontalAdvance(prefix);
    const int keywordWidth = metrics.horizontalAdvance(m_keyword);
    const int restWidth = metrics.horizontalAdvance(rest);
    const Qt::Alignment flags = align | Qt::AlignVCenter;
    QRect prefixBox, keywordBox, restBox;
    if (align == Qt::AlignRight) {
        prefixBox =
            QRect(box.right() - metrics.horizontalAdvance(text), box.top(), prefixWidth, box.height());
        restBox = QRect(box.right() - restWidth, box.top(), restWidth, box.height());
        keywordBox = QRect(box.right() - restWidth - keywordWidth, box.top(), keywordWidth, box.height());
    } else {
        prefixBox = QRect(box.left(), box.top(), prefixWidth, box.height());
        restBox = QRect(box.left() + prefixWidth + keywordWidth, box.top(), restWidth, box.height());
        keywordBox = QRect(box.left() + prefixWidth, box.top(), keywordWidth, box.height());
    }
    if (at != 0)
        painter->drawText(prefixBox, flags, prefix);
    // Prefix and rest use the caller's pen, so the keyword comes last; its pen stays set on
    // return.
    painter->drawText(restBox, flags, rest);
    painter->setPen(keywordPen);
    painter->drawText(keywordBox, flags, m_keyword);
}
