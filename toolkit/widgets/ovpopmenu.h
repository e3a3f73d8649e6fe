#pragma once

#include <QPushButton>
#include <QString>
#include <QVector>
#include <QWidget>

class QMenu;
class QWidgetAction;

// One entry of an OvPopMenu: type 0 check box, 1 push button, 2 the entry that opens the second level.
struct OvPopMenuItem
{
    int type = 0;
    QString text;
    QString key;
    QString icon;
    int level = 1;
    int extraValue = 0;
    int extraFlags = 0;
    bool checked = false;
    int tag = -1;
};

// The push button of the second-level entry; reports the pointer entering it.
class HoverButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void enterMenuButton();

protected:
    void enterEvent(QEvent *event) override;
};

// A light two-level pop-up menu built from item records; it reports what the user did by the item's text
// or tag. Its two menus have no parent: setMenuItems and closeMenu release them. GUI thread only.
class OvPopMenu : public QWidget
{
    Q_OBJECT
public:
    OvPopMenu(QWidget *parent, const QVector<OvPopMenuItem> &items, const QVector<int> &menuWidths,
              int itemHeight);
    ~OvPopMenu() override;

    void setMenuItems(const QVector<OvPopMenuItem> &items);
    void popup(const QPoint &globalPos);
    void hideMenu();
    void closeMenu();
    QMenu *firstLevelMenu() const { return mainMenu; }
    QMenu *secondLevelMenu() const { return subMenu; }

signals:
    void checkBoxState(const QString &text, bool isChecked);
    void buttonState(const QString &text);
    void buttonClick(int tag);
    void menuAboutToHide();
    void sigVisibleChanged(bool visible);

private:
    void styleMenu(QMenu *menu);
    QWidgetAction *wrapInAction(QMenu *menu, QWidget *content, int left, int right);
    void addCheckBoxAction(QMenu *menu, const OvPopMenuItem &item);
    void addButtonAction(QMenu *menu, const OvPopMenuItem &item);
    void addSubMenuAction(const OvPopMenuItem &item);
    void releaseMenus();

    QVector<OvPopMenuItem> items;
    QVector<int> menuWidths;
    int itemHeight = 0;
    QMenu *mainMenu = nullptr;
    QMenu *subMenu = nullptr;
    HoverButton *subMenuButton = nullptr;
};
