#pragma once

#include <QAbstractItemDelegate>
#include <QSize>

#include <functional>

struct AIItem;

// Paints one tile of the virtual-background list from the AIItem under role 257: the picture with its
// rounded corners, the outline of the chosen or hovered tile, the "clear" and "add" tiles, the blur caption
// and, on a hovered upload, the delete button. A left release reports a click, or a delete click when it
// lands on the delete button last drawn. Decoded pictures are kept per file and modification time, as
// hovering repaints every tile. GUI thread only.
class VirtualBackgroundItem : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    using IconPath = std::function<QString(const AIItem &)>;

    // iconPath resolves an entry's picture; the process's effect manager when empty.
    VirtualBackgroundItem(const QSize &pictureSize, int horizontalMargin, int verticalMargin, QObject *parent,
                          bool embedded, IconPath iconPath = {});

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the delete button was last drawn, by any background list; invalid before the first.
    static QRect deleteButtonRect();
    static void resetDeleteButtonRect();

signals:
    void onDidClick(const QModelIndex &index);
    void onDidClickCloseBtn(const QModelIndex &index);

private:
    void paintSpecialTile(QPainter *painter, const QRectF &picture, const AIItem &entry, bool hovered) const;
    void paintPicture(QPainter *painter, const QRect &picture, const AIItem &entry, bool hovered) const;

    QSize m_pictureSize;
    int m_horizontalMargin;
    int m_verticalMargin;
    bool m_embedded;
    IconPath m_iconPath;
};
