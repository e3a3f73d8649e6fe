#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class ContentToolMenuDelegate;
class QLabel;
class QVBoxLayout;

// One line of the content tool menu: a section heading or an entry with a check mark. Reports every press
// with its section and index. GUI thread only.
class ContentToolMenuItem : public QWidget
{
    Q_OBJECT
public:
    ContentToolMenuItem(QWidget *parent, bool heading, bool bright);

    void setHoverable(bool hoverable);
    void setText(const QString &text);
    QString text() const;
    void setCheckMarkVisible(bool visible);
    bool isCheckMarkVisible() const;

    int section = 0;
    int index = 0;

signals:
    void sigClicked(int section, int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_label;
    QLabel *m_checkMark = nullptr;
};

// The menu under the watching bar. It knows nothing of its entries: it asks its delegate for sections,
// titles and separators, reports every click to it and ticks the clicked entry. GUI thread only.
class ContentToolMenu : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolMenu(QWidget *parent = nullptr);

    // Builds the lines from the delegate; a null delegate builds nothing.
    void setMenuItems(ContentToolMenuDelegate *delegate);
    void setItemChecked(int section, int index);

    QList<ContentToolMenuItem *> sectionItems() const { return m_sectionItems; }
    QList<ContentToolMenuItem *> entryItems(int section) const { return m_entryItems.value(section); }

private:
    ContentToolMenuDelegate *m_delegate = nullptr;
    QVBoxLayout *m_itemsLayout;
    QList<ContentToolMenuItem *> m_sectionItems;
    QMap<int, QList<ContentToolMenuItem *>> m_entryItems;
    bool m_annotationState = false;
};
