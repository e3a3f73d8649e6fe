#pragma once

#include <QAbstractItemDelegate>
#include <QSize>

#include <functional>

struct AIItem;

// Paints one tile of the beauty, filter or digital-human list from the AIItem under role 257: the icon
// (an SVG or a picture) in a rounded box, the outline of the chosen or hovered tile, the "clear" tile and
// the caption. A left release reports a click. GUI thread only.
class VideoEffectItem : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    using IconPath = std::function<QString(const AIItem &)>;

    // Only the icon size's width is used. iconPath resolves an entry's icon; the process's effect manager
    // when empty.
    VideoEffectItem(const QSize &iconSize, int horizontalMargin, int verticalMargin, bool svgIcons,
                    QObject *parent, IconPath iconPath = {});

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void onDidClick(const QModelIndex &index);

private:
    int captionHeight() const;

    int m_iconWidth;
    int m_horizontalMargin;
    int m_verticalMargin;
    bool m_svgIcons;
    IconPath m_iconPath;
};
