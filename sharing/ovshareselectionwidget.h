#pragma once

#include <QWidget>

class OvShareSelectionWidgetDataSource;

// The share-source picker: screens, kinds and windows from its data source. GUI thread only.
class OvShareSelectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource);

    // Reads the window list again and rebuilds its cells.
    void reloadWindows();

private:
    OvShareSelectionWidgetDataSource *m_dataSource;
};
