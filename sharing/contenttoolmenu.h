#pragma once

#include <QList>
#include <QWidget>

class ContentToolMenuDelegate;
class QToolButton;

// The content tool bar's menu: sections and entries asked of its delegate, a click reported back to it.
// Section titles without entries are clickable themselves. GUI thread only.
class ContentToolMenu : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolMenu(QWidget *parent = nullptr);

    void setDelegate(ContentToolMenuDelegate *delegate);
    void setItemChecked(int section, int index);
    // The entry's button; index -1 is the section's title.
    QToolButton *item(int section, int index) const;

private:
    void rebuild();

    ContentToolMenuDelegate *m_delegate = nullptr;
    struct Item
    {
        int section;
        int index;
        QToolButton *button;
    };
    QList<Item> m_items;
};
