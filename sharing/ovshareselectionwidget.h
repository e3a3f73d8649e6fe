#pragma once

#include "sharesource.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class OvShareSelectionWidgetDataSource;
class QCheckBox;
class QGridLayout;
class QToolButton;

// The share-source picker: the data source's screens, kinds and windows as plain tiles and the four
// option bits. A tile reports its source (after the replace question when the data source asks for it),
// every option change is reported at once. GUI thread only.
class OvShareSelectionWidget : public QWidget
{
    Q_OBJECT
public:
    OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource,
                           const QPoint &anchor, bool contentLive);

    // Reads the window list again and rebuilds the tiles.
    void reloadWindows();
    void setCurrentShareState(bool restricted);
    bool isShareRestricted() const { return m_restricted; }
    QPoint anchor() const { return m_anchor; }
    // The tiles in their order; tests press them.
    QList<QToolButton *> tiles() const { return m_tiles; }
    QList<ShareSource> sources() const { return m_sources; }
    // Reports the source as a tile press does.
    void choose(const ShareSource &source);

signals:
    void onShareClick(const ShareSource &source);
    void onCloseClick();
    void onShareOptionChanged(int options);

private:
    void rebuild();
    void reportOptions();

    OvShareSelectionWidgetDataSource *m_dataSource;
    QPoint m_anchor;
    bool m_contentLive;
    bool m_restricted = false;
    QGridLayout *m_grid;
    QList<QToolButton *> m_tiles;
    QList<ShareSource> m_sources;
    QList<QCheckBox *> m_options;
};
