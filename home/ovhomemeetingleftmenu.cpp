/*
 * Builds the meetings page's entry block and passes its clicks on as signals. setMenuItems splits
 * the given entries between four fixed cells and the list behind the three-dot button, and a click
 * in either place ends in sigMenuItemClick. An expand report from a cell makes a fresh drop-down,
 * which the cell itself pops up; the collapse report releases it. Menus go through releaseMenu
 * before they are replaced, so the QPointer members hold the current ones.
 */
#include "ovhomemeetingleftmenu.h"

#include "homeresources.h"
#include "ovhomemeetingleftmenuitem.h"

#include <applanguage.h>
#include <logging.h>
#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int leftMenuRowHeight = 28;

// Both styles select by object name, so they work only while the button is called btnMore. The
// pressed one stays for as long as the pop-up is open.
const QString moreButtonPressedStyle =
    QStringLiteral("#btnMore{qproperty-icon: url(:/res/newhome/newhome_3point_click.svg); "
                   "qproperty-hoverIcon: url(:/res/newhome/newhome_3point_hover.svg);border: none;}");
const QString moreButtonNormalStyle =
    QStringLiteral("#btnMore{qproperty-icon: url(:/res/newhome/newhome_3point_normal.svg); "
                   "qproperty-hoverIcon: url(:/res/newhome/newhome_3point_hover.svg);border: none;}");

bool isEnglishInterface()
{
    return currentAppLanguage() == QLatin1String("en_US");
}

OvPopMenuItem popRow(int kind, int level, const QString &text, const QString &icon, int tag)
{
    OvPopMenuItem row;
    row.type = kind;
    row.level = level;
    row.text = text;
    row.icon = icon;
    row.tag = tag;
    return row;
}
} // namespace

// createMoreMenu has to run before _initSignalShots, which connects to m_moreMenu and to the four
// cells.
OvHomeMeetingLeftMenu::OvHomeMeetingLeftMenu(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<OvHomeMeetingLeftType>("OvHomeMeetingLeftType");
    qRegisterMetaType<OvLeftMenuPopMenuType>("OvLeftMenuPopMenuType");
    setObjectName(QStringLiteral("OvHomeMeetingLeftMenu"));
    resize(345, 512);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    verticalLayout->addWidget(trueWidget);
    auto *gridLayout_2 = new QGridLayout(trueWidget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    m_moreWidget = new QWidget(trueWidget);
    m_moreWidget->setObjectName(QStringLiteral("moreWidget"));
    auto *moreLayout = new QHBoxLayout(m_moreWidget);
    moreLayout->setObjectName(QStringLiteral("horizontalLayout"));
    moreLayout->setSpacing(0);
    moreLayout->setContentsMargins(0, 0, 42, 0);
    m_btnMore = new OvPushButton(m_moreWidget);
    m_btnMore->setObjectName(QStringLiteral("btnMore"));
    m_btnMore->setFixedSize(36, 36);
    m_btnMore->setIconSize(QSize(36, 36));
    m_btnMore->setFlat(false);
    m_btnMore->setFocusPolicy(Qt::TabFocus);
    m_btnMore->setToolTip(tr("更多"));
    m_btnMore->setAccessibleName(tr("更多"));
    moreLayout->addWidget(m_btnMore);

    m_itemContainer = new QWidget(trueWidget);
    m_itemContainer->setObjectName(QStringLiteral("itemContainer"));
    m_itemContainer->setMinimumSize(249, 290);
    auto *gridLayout = new QGridLayout(m_itemContainer);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(25);
    gridLayout->setVerticalSpacing(20);
    gridLayout->setContentsMargins(0, 0, 0, 26);
    for (int i = 0; i < 4; ++i) {
        auto *item = new OvHomeMeetingLeftMenuItem(m_itemContainer);
        item->setObjectName(QStringLiteral("item_%1").arg(i + 1));
        item->setMinimumSize(112, 122);
        item->setFocusPolicy(Qt::TabFocus);
        gridLayout->addWidget(item, i / 2, i % 2);
        m_gridItems[i] = item;
    }
    m_gridItems[0]->setMaximumHeight(122);

    gridLayout_2->addWidget(m_itemContainer, 0, 0, Qt::AlignCenter);
    gridLayout_2->addWidget(m_moreWidget, 0, 0, Qt::AlignTop | Qt::AlignRight);
    // It overlaps the grid's cell; it was made first, so it is lifted above the entries.
    m_moreWidget->raise();

    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::leftMenuStyleSheet))));
    createMoreMenu();
    QSizePolicy keepPlace = m_moreWidget->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_moreWidget->setSizePolicy(keepPlace);
    _initSignalShots();
}

// None of the menus is given this widget when it is created, so they are released here by hand.
OvHomeMeetingLeftMenu::~OvHomeMeetingLeftMenu()
{
    releaseMenu(m_moreMenu);
    releaseMenu(m_roomMenu);
    releaseMenu(m_templateMenu);
}

OvPopMenu *OvHomeMeetingLeftMenu::moreMenu() const
{
    return m_moreMenu;
}

OvPopMenu *OvHomeMeetingLeftMenu::roomMenu() const
{
    return m_roomMenu;
}

OvPopMenu *OvHomeMeetingLeftMenu::templateMenu() const
{
    return m_templateMenu;
}

// Clears the member before closing, so code that runs during the close already finds no current
// menu. Deletion is deferred because a release can start inside one of the menu's own signals: its
// hide collapses the item, whose report leads back here.
void OvHomeMeetingLeftMenu::releaseMenu(QPointer<OvPopMenu> &menu)
{
    OvPopMenu *released = menu;
    menu = nullptr;
    if (!released)
        return;
    // Its hide must not reach the items again: they already know the menu is going.
    released->disconnect();
    released->closeMenu();
    released->deleteLater();
}

void OvHomeMeetingLeftMenu::setRoomNumberSource(std::function<QString()> source)
{
    m_roomNumberSource = std::move(source);
}

// Has to run just once, which the constructor sees to: a second call would connect everything
// again and report each click twice.
void OvHomeMeetingLeftMenu::_initSignalShots()
{
    connect(m_btnMore, &QPushButton::clicked, this, &OvHomeMeetingLeftMenu::_popMoreMenu);
    for (OvHomeMeetingLeftMenuItem *item : m_gridItems) {
        connect(item, &OvHomeMeetingLeftMenuItem::sigItemIconClick, this,
                &OvHomeMeetingLeftMenu::_handleMenuItemClick);
        connect(item, &OvHomeMeetingLeftMenuItem::sigIndicatorExpandChanged, this,
                &OvHomeMeetingLeftMenu::_handleMenuItemIndicatorExpandChanged);
    }
    // Covers only the first menu; _popMoreMenu replaces that one and connects its successor
    // itself.
    connect(m_moreMenu, &OvPopMenu::buttonClick, this,
            [this](int tag) { emit sigMenuItemClick(OvHomeMeetingLeftType(tag)); });
}

void OvHomeMeetingLeftMenu::createMoreMenu()
{
    m_moreMenu = new OvPopMenu(nullptr, {}, {isEnglishInterface() ? 125 : 120}, leftMenuRowHeight);
}

// Each row carries its entry's type as tag, so a click on the training row returns 7 and becomes
// OvHomeMeetingLeftTypeTraining again.
void OvHomeMeetingLeftMenu::fillMoreMenu()
{
    QVector<OvPopMenuItem> rows;
    for (const OvHomeMeetingLeftMenuItemInfo &info : qAsConst(m_moreItems))
        rows.append(popRow(1, 1, info.title, info.moreIcon, info.type));
    m_moreMenu->setMenuItems(rows);
}

// Replaces the whole set. With three grid entries and two others, cells 0 to 2 are filled and
// shown, cell 3 is hidden with its old content, and the button offers the remaining two.
void OvHomeMeetingLeftMenu::setMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items)
{
    m_items = items;
    m_moreItems.clear();
    QList<OvHomeMeetingLeftMenuItemInfo> grid;
    for (const OvHomeMeetingLeftMenuItemInfo &info : items) {
        if (info.inGrid)
            grid.append(info);
        else
            m_moreItems.append(info);
    }
    if (grid.isEmpty()) {
        m_itemContainer->hide();
    } else {
        m_itemContainer->show();
        for (int i = 0; i < 4; ++i) {
            m_gridItems[i]->setVisible(grid.size() > i);
            if (i < grid.size())
                m_gridItems[i]->setItem(grid.at(i));
        }
    }
    m_moreWidget->setVisible(!m_moreItems.isEmpty());
    // An open pop-up still lists the former entries, so it is closed before the rows change.
    m_moreMenu->closeMenu();
    if (!m_moreItems.isEmpty())
        fillMoreMenu();
}

// Searches grid and "more" entries alike and returns a copy of the first match. An unknown type
// gives a default entry whose type is OvHomeMeetingLeftTypeNone, which is what callers have to
// test for.
OvHomeMeetingLeftMenuItemInfo OvHomeMeetingLeftMenu::findMenuItem(int type) const
{
    for (const OvHomeMeetingLeftMenuItemInfo &info : m_items) {
        if (info.type == type)
            return info;
    }
    return OvHomeMeetingLeftMenuItemInfo();
}

// Starts from a new menu each time. It is connected before it pops up, so that its hide restores
// the normal icon.
void OvHomeMeetingLeftMenu::_popMoreMenu()
{
    releaseMenu(m_moreMenu);
    createMoreMenu();
    m_btnMore->setStyleSheet(moreButtonPressedStyle);
    connect(m_moreMenu, &OvPopMenu::buttonClick, this,
            [this](int tag) { emit sigMenuItemClick(OvHomeMeetingLeftType(tag)); });
    connect(m_moreMenu, &OvPopMenu::sigVisibleChanged, this, [this](bool visible) {
        if (!visible)
            m_btnMore->setStyleSheet(moreButtonNormalStyle);
    });
    if (!m_moreItems.isEmpty())
        fillMoreMenu();
    // Places the menu 4 pixels below the button and 120 pixels left of its right edge. A 36 x 36
    // button at (400, 100) gives (400 + 36 - 120, 100 + 36 + 4) = (316, 140).
    const QPoint corner = m_btnMore->mapToGlobal(QPoint(0, 0));
    m_moreMenu->popup(QPoint(corner.x() + m_btnMore->width() - 120, corner.y() + m_btnMore->height() + 4));
}

void OvHomeMeetingLeftMenu::_handleMenuItemClick(OvHomeMeetingLeftType type)
{
    emit sigMenuItemClick(type);
}

// Finds the cell through sender(), so it works only as a slot of a cell's signal. Entries other
// than quick meeting and schedule have no drop-down and are ignored.
void OvHomeMeetingLeftMenu::_handleMenuItemIndicatorExpandChanged(OvHomeMeetingLeftType type, bool expand)
{
    auto *item = qobject_cast<OvHomeMeetingLeftMenuItem *>(sender());
    if (!item)
        return;
    if (type == OvHomeMeetingLeftTypeQuick) {
        if (expand)
            item->popupUnder(createRoomMenu());
        else
            releaseMenu(m_roomMenu);
    } else if (type == OvHomeMeetingLeftTypeSchedule) {
        if (expand)
            item->popupUnder(createTemplateMenu());
        else
            releaseMenu(m_templateMenu);
    }
}

// Built at each opening, so the number is read anew; without a source the heading holds only the
// suffix.
OvPopMenu *OvHomeMeetingLeftMenu::createRoomMenu()
{
    releaseMenu(m_roomMenu);
    const QString number = m_roomNumberSource ? m_roomNumberSource() : QString();
    const QString text = number + tr("(个人)");
    logMessage("UI", 2, "(quickmenu) text: %s", text.toUtf8().constData());
    // The heading's tag -1 matches no command. The two rows under it are level 2, and this menu
    // passes two widths where the single-level ones pass one.
    const QVector<OvPopMenuItem> rows = {
        popRow(2, 1, text, QString(), -1),
        popRow(1, 2, tr("复制会议号"), QString(), OvLeftMenuPopMenuCopyNumber),
        popRow(1, 2, tr("云会议室设置"), QString(), OvLeftMenuPopMenuRoomSettings),
    };
    m_roomMenu = new OvPopMenu(nullptr, rows, {172, isEnglishInterface() ? 152 : 112}, leftMenuRowHeight);
    OvPopMenu *menu = m_roomMenu;
    // Hiding first lets the item collapse and release the menu before the command is reported. The
    // captured pointer stays usable meanwhile, since releaseMenu only schedules the deletion.
    connect(menu, &OvPopMenu::buttonClick, this, [this, menu](int tag) {
        menu->hideMenu();
        emit sigMenuPopItemClick(OvLeftMenuPopMenuType(tag));
    });
    return menu;
}

OvPopMenu *OvHomeMeetingLeftMenu::createTemplateMenu()
{
    releaseMenu(m_templateMenu);
    const QVector<OvPopMenuItem> rows = {popRow(1, 1, tr("会议模板"), QString(), OvLeftMenuPopMenuTemplates)};
    m_templateMenu = new OvPopMenu(nullptr, rows, {isEnglishInterface() ? 132 : 102}, leftMenuRowHeight);
    OvPopMenu *menu = m_templateMenu;
    connect(menu, &OvPopMenu::buttonClick, this, [this, menu](int tag) {
        menu->hideMenu();
        emit sigMenuPopItemClick(OvLeftMenuPopMenuType(tag));
    });
    return menu;
}
