/*
 * Draws one effect tile and turns a left mouse release on it into a signal. sizeHint reserves the
 * cell and paint fills it; both build on a box of m_iconWidth + 8 and on captionHeight(), so a
 * change to one measure has to be made in both. Within paint, the icon area and the caption are
 * derived from the outer box, so moving that box moves the whole tile.
 */
#include "videoeffectitem.h"

#include "aivideotiles.h"

#include <ovaivideomanager.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kEffectRadius = 5;

} // namespace

VideoEffectItem::VideoEffectItem(const QSize &iconSize, int horizontalMargin, int verticalMargin,
                                 bool svgIcons, QObject *parent, IconPath iconPath)
    : QAbstractItemDelegate(parent)
    , m_iconWidth(iconSize.width())
    , m_horizontalMargin(horizontalMargin)
    , m_verticalMargin(verticalMargin)
    , m_svgIcons(svgIcons)
    , m_iconPath(std::move(iconPath))
{
    // paint calls the function without testing it, and an empty std::function would throw. The
    // fallback asks for the manager at each call, not at construction.
    if (!m_iconPath)
        m_iconPath = [](const AIItem &item) { return OvAIVideoManager::instance()->getIconPath(item); };
}

int VideoEffectItem::captionHeight() const
{
    // The same limit of 60 picks the font size in paint: 10-pixel text gets 16 pixels of height,
    // 12-pixel text gets 18.
    return m_iconWidth < 60 ? 16 : 18;
}

QSize VideoEffectItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The icon plus 4 pixels on each side. With a width of 48 and margins of 4 the box is 56, and
    // the cell is 64 wide and 16 + 8 + 56 + 4 = 84 high.
    const int box = m_iconWidth + 8;
    return QSize(box + 2 * m_horizontalMargin, captionHeight() + 2 * m_verticalMargin + box + 4);
}

void VideoEffectItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const AIItem entry = index.data(AIVideoTiles::kItemRole).value<AIItem>();
    // An entry without a file id paints nothing; leaving before save() keeps save and restore
    // paired.
    if (entry.fileId.isEmpty())
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRect outer(option.rect.topLeft() + QPoint(m_horizontalMargin, m_verticalMargin),
                QSize(m_iconWidth + 8, m_iconWidth + 8));
    if (AIVideoTiles::tilesShifted())
        outer.translate(0, 8);
    const QRect inner(outer.topLeft() + QPoint(2, 2), QSize(m_iconWidth + 4, m_iconWidth + 4));
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QColor disabledText(0, 0, 0, 0x66);

    if (entry.selected || hovered) {
        QColor outline = AIVideoTiles::accentColor();
        // A disabled tile still gets an outline, but a translucent one: blue for type 0, the grey
        // of the disabled caption for the others.
        if (!entry.enabled)
            outline = entry.type == 0 ? QColor(56, 118, 255, 77) : disabledText;
        painter->setPen(QPen(outline, 2.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(outer, kEffectRadius, kEffectRadius);
    }
    painter->setPen(Qt::white);
    painter->setBrush(QColor(223, 225, 231, 153));
    painter->drawRoundedRect(inner, kEffectRadius, kEffectRadius);

    if (entry.type != 0) {
        const QString path = m_iconPath(entry);
        if (m_svgIcons) {
            AIVideoTiles::paintSvg(painter, path,
                                   QRectF(inner.x() + (inner.width() - 28) / 2.0,
                                          inner.y() + (inner.height() - 28) / 2.0, 28, 28));
        } else if (!path.isEmpty()) {
            // The picture is scaled to device pixels and then tagged with the ratio, which keeps
            // it sharp: an inner box of 52 at ratio 2 asks for 104 pixels and still covers 52
            // logical ones.
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            QPixmap picture = AIVideoTiles::scaledPicture(path, inner.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            if (!picture.isNull())
                painter->drawPixmap(inner, picture);
        }
    } else {
        // Centres the 24-pixel icon in the square inner box: for a width of 52, d is 14, and 14 +
        // 24 + 14 = 52.
        const int d = inner.width() / 2 - 12;
        QString icon = QStringLiteral(":/res/aiicons/clear_s_d.svg");
        if (entry.enabled)
            icon = entry.selected ? QStringLiteral(":/res/aiicons/clear_s.svg")
                                  : QStringLiteral(":/res/aiicons/clear.svg");
        AIVideoTiles::paintSvg(painter, icon, QRectF(inner.topLeft() + QPointF(d, d), QSizeF(24, 24)));
    }

    QFont font = painter->font();
    font.setWeight(50);
    font.setPixelSize(m_iconWidth < 60 ? 10 : 12);
    painter->setFont(font);
    QColor caption(57, 57, 70, 153);
    if (!entry.enabled)
        caption = disabledText;
    else if (entry.selected)
        caption = AIVideoTiles::accentColor();
    painter->setPen(caption);
    // QRect::bottom() is top + height - 1, so the text area starts 7 pixels below the box. The
    // text is aligned to the top, so the extra 12 pixels of height only leave room beneath it.
    painter->drawText(QRect(outer.left(), outer.bottom() + 8, m_iconWidth + 8, captionHeight() + 12),
                      Qt::AlignHCenter | Qt::AlignTop, entry.title);
    painter->restore();
}

bool VideoEffectItem::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                  const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit onDidClick(index);
    // Returning true tells the view that the event is dealt with, so it opens no editor for it.
    return true;
}
