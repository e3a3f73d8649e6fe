#pragma once

#include <QLabel>

class QAction;
class QMenu;

// A label with its own context menu of copy and select all, in the interface language. Copy is offered only
// while text is selected. GUI thread only.
class BaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BaseLabel(QWidget *parent = nullptr);

    QMenu *contextMenu() const { return m_menu; }
    QAction *copyAction() const { return m_copy; }
    QAction *selectAllAction() const { return m_selectAll; }

    // The two entries' texts for a language code ("en_US", "zh-CN", ...), shortcut after a tab.
    static QString copyText(const QString &language);
    static QString selectAllText(const QString &language);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QMenu *m_menu;
    QAction *m_copy;
    QAction *m_selectAll;
};
