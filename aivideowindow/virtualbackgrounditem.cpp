/*
 * Draws one background tile and decides whether a left release meant the tile or its delete
 * button. paint works out the frame and the picture area inside it, then passes types -2 and -1 to
 * paintSpecialTile and the rest to paintPicture. paintPicture records where it drew the delete
 * button in a rectangle shared by every instance, and editorEvent reads it back. A delete click
 * therefore depends on the hovered tile having been painted before the release arrives.
 */
#include "virtualbackgrounditem.h"

#include "aivideotiles.h"

#include <ovaivideomanager.h>

#include <QBitmap>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Gap on each side between the outline's rectangle and the picture.
constexpr int kInnerMargin = 2;
constexpr int kBackgroundRadius = 4;
constexpr int kDeleteButtonSize = 14;

// One rectangle for every background list: the tile under the mouse is the only one with a delete button.
QRect &sharedDeleteButtonRect()
{
    static QRect rect;
    return rect;
}

} // namespace

VirtualBackgroundItem::VirtualBackgroundItem(const QSize &pictureSize, int horizontalMargin,
                                             int verticalMargin, QObject *parent, bool embedded,
                                             IconPath iconPath)
    : QAbstractItemDelegate(parent)
    , m_pictureSize(pictureSize)
    , m_horizontalMargin(horizontalMargin)
    , m_verticalMargin(verticalMargin)
    , m_embedded(embedded)
    , m_iconPath(std::move(iconPath))
{
    // paintPicture calls the function untested, so an empty one is replaced here.
    if (!m_iconPath)
        m_iconPath = [](const AIItem &item) { return OvAIVideoManager::instance()->getIconPath(item); };
}

QRect VirtualBackgroundItem::deleteButtonRect()
{
    return sharedDeleteButtonRect();
}

void VirtualBackgroundItem::resetDeleteButtonRect()
{
    // A null rectangle fails the isValid() test in editorEvent, so releases count as plain clicks
    // until a hovered tile draws its button again.
    sharedDeleteButtonRect() = QRect();
}

QSize VirtualBackgroundItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // For a 100 x 56 picture and margins of 4 the cell is 8 + 8 + 100 - 1 = 115 wide and 8 + 56 +
    // 8 = 72 high. paint takes the margins off again, leaving a frame of 107 x 64 and a picture
    // area of 103 x 60.
    return QSize(2 * m_horizontalMargin + 8 + m_pictureSize.width() - 1,
                 8 + m_pictureSize.height() + 2 * m_verticalMargin);
}

void VirtualBackgroundItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const AIItem entry = index.data(AIVideoTiles::kItemRole).value<AIItem>();
    if (entry.fileId.isEmpty())
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The frame follows the rectangle the view hands in, not m_pictureSize, so a stretched cell
    // gives a stretched tile.
    QRect frame =
        option.rect.adjusted(m_horizontalMargin, m_verticalMargin, -m_horizontalMargin, -m_verticalMargin);
    if (AIVideoTiles::tilesShifted())
        frame.translate(0, 8);
    const QRect picture = frame.adjusted(kInnerMargin, kInnerMargin, -kInnerMargin, -kInnerMargin);
    const bool hovered = option.state & QStyle::State_MouseOver;

    if (entry.selected || hovered) {
        QColor outline = AIVideoTiles::accentColor();
        if (!entry.enabled)
            outline = entry.type == -2 ? QColor(56, 118, 255, 77) : QColor(57, 57, 70, 77);
        painter->setPen(QPen(outline, 2.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(frame, kBackgroundRadius, kBackgroundRadius);
    }
    // Type 0, the blur tile, goes to paintPicture too, as it shows a picture under its caption.
    if (entry.type == -2 || entry.type == -1)
        paintSpecialTile(painter, picture, entry, hovered);
    else
        paintPicture(painter, picture, entry, hovered);
    painter->restore();
}

void VirtualBackgroundItem::paintSpecialTile(QPainter *painter, const QRectF &picture, const AIItem &entry,
                                             bool hovered) const
{
    const QBrush fill(QColor(229, 231, 241, 255));
    painter->setPen(Qt::white);
    painter->setBrush(fill);
    painter->drawRoundedRect(picture, kBackgroundRadius, kBackgroundRadius);
    if (entry.type == -2) {
        painter->drawRoundedRect(picture, 3, 3);
        // QRectF::center() is the exact middle, so half of 24 to each side centres the icon.
        const QRectF icon(picture.center() - QPointF(12, 12), QSizeF(24, 24));
        AIVideoTiles::paintSvg(painter,
                               entry.selected ? QStringLiteral(":/res/aiicons/clear_s.svg")
                                              : QStringLiteral(":/res/aiicons/clear.svg"),
                               icon);
        return;
    }
    const bool tall = m_pictureSize.height() > 60;
    const int iconSize = m_embedded ? 12 : 10;
    const int fontSize = tall ? 14 : 12;
    // Height of icon, gap and text together: 12 + 6 + 16 = 34 for a tall embedded tile, 10 + 4 +
    // 14 = 28 for a low one that is not embedded.
    const int block = iconSize + (m_embedded ? 6 : 4) + (tall ? 16 : 14);
    const qreal x = picture.left() + (picture.width() - iconSize) / 2;
    // An embedded tile centres the whole block, so a picture area 68 high starts it at (68 - 34) /
    // 2 = 17; otherwise the icon sits a fixed 12 pixels below the top.
    const qreal y = m_embedded ? picture.top() + (picture.height() - block) / 2 : picture.top() + 12;
    const QRectF icon(x, y, iconSize, iconSize);
    AIVideoTiles::paintSvg(painter,
                           hovered ? QStringLiteral(":/res/aiicons/add_hover.svg")
                                   : QStringLiteral(":/res/aiicons/add.svg"),
                           icon);
    QFont font = painter->font();
    font.setWeight(50);
    font.setPixelSize(fontSize);
    painter->setFont(font);
    painter->setPen(hovered ? AIVideoTiles::accentColor() : QColor(57, 57, 70, 153));
    // The gap has to add up to the one counted in block, 6 embedded and 4 otherwise, or the text
    // area ending at y + block gets the wrong height.
    const qreal textTop = icon.bottom() + 4 + (m_embedded ? 2 : 0);
    painter->drawText(QRectF(QPointF(picture.left(), textTop), QPointF(picture.right(), y + block)),
                      Qt::AlignCenter, tr("添加图片"));
}

void VirtualBackgroundItem::paintPicture(QPainter *painter, const QRect &picture, const AIItem &entry,
                                         bool hovered) const
{
    QString path = m_iconPath(entry);
    const QString companion = path + QStringLiteral("_tmp");
    // A file of the same name with "_tmp" appended takes the place of the picture for as long as
    // it exists. Without the test for an empty path, a bare "_tmp" would be looked up in the
    // working directory.
    if (!path.isEmpty() && QFile::exists(companion))
        path = companion;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize scaledSize = picture.size() * ratio;
    QPixmap pixmap = path.isEmpty() ? QPixmap() : AIVideoTiles::scaledPicture(path, scaledSize);
    if (!pixmap.isNull()) {
        // The mask takes its size from the pixmap, in device pixels, because setMask refuses a
        // mask of another size. color0 hides and color1 shows, so only the rounded rectangle stays
        // visible.
        QBitmap mask(pixmap.size());
        mask.fill(Qt::color0);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::color1);
        maskPainter.setBrush(Qt::color1);
        maskPainter.drawRoundedRect(mask.rect(), 3, 3);
        // Painting on the bitmap has to finish before the bitmap is used as a mask.
        maskPainter.end();
        // setMask detaches this copy, so other holders of the same pixmap data keep their square
        // corners.
        pixmap.setMask(mask);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(picture, pixmap);
    }
    // Drawn after the picture to lie on top of it, and drawn even when no picture could be loaded.
    if (entry.type == 0) {
        QFont font = painter->font();
        font.setWeight(50);
        font.setPixelSize(m_pictureSize.height() > 59 ? 14 : 12);
        painter->setFont(font);
        painter->setPen(entry.enabled ? QColor(Qt::white) : QColor(255, 255, 255, 128));
        painter->drawText(picture, Qt::AlignCenter, tr("背景虚化"));
    }
    if (hovered && !entry.builtIn) {
        // The button overhangs the corner: for a picture area of width 103 at (6, 6), topRight()
        // is (108, 6) and the button covers x 100 to 113 and y 0 to 13.
        const QRect button(picture.topRight().x() - 8, picture.topRight().y() - 6, kDeleteButtonSize,
                           kDeleteButtonSize);
        QPixmap close(QStringLiteral(":/res/aiicons/close.png"));
        if (!close.isNull()) {
            close = close.scaled(button.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            close.setDevicePixelRatio(ratio);
            painter->drawPixmap(button.topLeft(), close);
        }
        // Stored in the coordinates of option.rect, which are those of the viewport and so of
        // mouse->pos(); editorEvent can compare the two directly.
        sharedDeleteButtonRect() = button;
    }
}

bool VirtualBackgroundItem::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                        const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const AIItem entry = index.data(AIVideoTiles::kItemRole).value<AIItem>();
            const QRect button = sharedDeleteButtonRect();
            // The rectangle belongs to whichever tile drew it last, and built-in tiles draw none.
            // Testing builtIn again keeps a leftover rectangle from turning a click on a built-in
            // tile into a delete.
            if (!entry.builtIn && button.isValid() && button.contains(mouse->pos()))
                emit onDidClickCloseBtn(index);
            else
                emit onDidClick(index);
        }
    }
    // As every event is reported as handled, the view starts no editing on a tile.
    return true;
}
