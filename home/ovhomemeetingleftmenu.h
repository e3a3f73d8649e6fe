#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class OvHomeMeetingLeftMenuItem;
class OvPopMenu;
class OvPushButton;
class QGridLayout;

// The entry block of the meetings page: up to four entries in a 2 x 2 grid, the rest in the pop-up of the
// three-dot button, and the drop-downs of the quick-meeting and schedule entries. It only shows entries
// and reports clicks; which entries exist is the presenter's choice. GUI thread only.
class OvHomeMeetingLeftMenu : public QWidget
{
    Q_OBJECT
public:
    explicit OvHomeMeetingLeftMenu(QWidget *parent = nullptr);
    ~OvHomeMeetingLeftMenu() override;

    void setMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items);
    OvHomeMeetingLeftMenuItemInfo findMenuItem(int type) const;
    // Where the quick-meeting drop-down reads the personal cloud meeting room number when it opens.
    void setRoomNumberSource(std::function<QString()> source);

    QList<OvHomeMeetingLeftMenuItemInfo> moreItems() const { return m_moreItems; }
    OvPopMenu *moreMenu() const;
    OvPopMenu *roomMenu() const;
    OvPopMenu *templateMenu() const;

signals:
    void sigMenuItemClick(OvHomeMeetingLeftType type);
    void sigMenuPopItemClick(OvLeftMenuPopMenuType type);

public slots:
    void _initSignalShots();
    void _popMoreMenu();
    void _handleMenuItemClick(OvHomeMeetingLeftType type);
    void _handleMenuItemIndicatorExpandChanged(OvHomeMeetingLeftType type, bool expand);

private:
    void createMoreMenu();
    void fillMoreMenu();
    void connectMoreMenu();
    OvPopMenu *createRoomMenu();
    OvPopMenu *createTemplateMenu();
    static void releaseMenu(QPointer<OvPopMenu> &menu);

    QList<OvHomeMeetingLeftMenuItemInfo> m_items;
    QList<OvHomeMeetingLeftMenuItemInfo> m_moreItems;
    QWidget *m_itemContainer;
    QWidget *m_moreWidget;
    OvPushButton *m_btnMore;
    OvHomeMeetingLeftMenuItem *m_gridItems[4];
    QPointer<OvPopMenu> m_moreMenu;
    QPointer<OvPopMenu> m_roomMenu;
    QPointer<OvPopMenu> m_templateMenu;
    std::function<QString()> m_roomNumberSource;
};
