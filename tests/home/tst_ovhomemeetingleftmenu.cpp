// The left menu: grid and "more" placement, the default entry, the drop-downs and the three-dot button's
// pressed style; the meetings page's click tables on top of it.

#include "homefixture.h"

#include <applanguage.h>
#include <ovhomemeetingleftmenu.h>
#include <ovhomemeetingleftmenuitem.h>
#include <ovhomewidget_meeting.h>
#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds one menu entry whose title is derived from its type, so type 2 becomes "entry 2", the
// text missingEntryIsTheDefault looks up. Only types 2 and 3 are expandable; the drop-down tests
// therefore use items 2 and 3 of the grid.
OvHomeMeetingLeftMenuItemInfo menuEntry(int type, bool inGrid)
{
    OvHomeMeetingLeftMenuItemInfo info;
    info.type = OvHomeMeetingLeftType(type);
    info.title = QStringLiteral("entry %1").arg(type);
    info.icon = QStringLiteral(":/res/newhome/leftMenu/join/joinmeeting_0.svg");
    info.expandable = type == 2 || type == 3;
    info.inGrid = inGrid;
    return info;
}

// Grid entries come first and cycle through types 1 to 7; the others start at type 5. With (5, 2)
// the grid gets types 1 to 5 and the "more" part gets 5 and 6, so a type can appear in both.
QList<OvHomeMeetingLeftMenuItemInfo> menuEntries(int grid, int more)
{
    QList<OvHomeMeetingLeftMenuItemInfo> entries;
    for (int i = 0; i < grid; ++i)
        entries << menuEntry(1 + i % 7, true);
    for (int i = 0; i < more; ++i)
        entries << menuEntry(5 + i, false);
    return entries;
}

// Finds a grid place by its object name, counting from 1. The result is null when no such child
// exists, and the callers use it unchecked.
OvHomeMeetingLeftMenuItem *gridItem(const OvHomeMeetingLeftMenu &menu, int number)
{
    return menu.findChild<OvHomeMeetingLeftMenuItem *>(QStringLiteral("item_%1").arg(number));
}

// No event loop runs between a test's statements, so objects passed to deleteLater() would stay
// alive. Sending the posted DeferredDelete events for every receiver destroys them at once, which
// the QPointer checks rely on.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Each menu test builds its own menu and drives it by emitting the items' signals or calling the
// handlers directly, so no window has to be shown and no mouse event sent.
class TestOvHomeMeetingLeftMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void entriesFillGridAndMore_data();
    void entriesFillGridAndMore();
    void missingEntryIsTheDefault();
    void expandingQuickMeetingTwiceKeepsOneDropDown();
    void roomDropDownShowsNumberAndWidths_data();
    void roomDropDownShowsNumberAndWidths();
    void collapsingClosesTheDropDown();
    void indicatorSignalFromAnotherSenderIsIgnored();
    void moreButtonPressedStyleIsAccepted();
    void pageTurnsEntriesIntoClicks_data();
    void pageTurnsEntriesIntoClicks();
    void pageCopiesRoomNumber();
};

void TestOvHomeMeetingLeftMenu::initTestCase()
{
    // An invalid colour here stops the run before any menu is built without its theme.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomeMeetingLeftMenu::cleanup()
{
    // The language is global to the process and roomDropDownShowsNumberAndWidths changes it.
    // QtTest runs this after each data row, also after a failed one, so the next test starts in
    // Chinese.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    runDeferredDeletes();
}

void TestOvHomeMeetingLeftMenu::entriesFillGridAndMore_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("more");
    // The grid counts cover an empty grid, a partly filled one, a full one, and one entry more
    // than the four places.
    for (int grid : {0, 3, 4, 5}) {
        for (int more : {0, 2})
            QTest::addRow("%d in grid, %d more", grid, more) << grid << more;
    }
}

void TestOvHomeMeetingLeftMenu::entriesFillGridAndMore()
{
    QFETCH(int, grid);
    QFETCH(int, more);
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(grid, more));
    // The menu itself is never shown, so isVisible() would be false for each item; isVisibleTo()
    // tells whether an item would appear together with the menu.
    for (int number = 1; number <= 4; ++number)
        QCOMPARE(gridItem(menu, number)->isVisibleTo(&menu), number <= grid);
    if (grid > 0)
        QCOMPARE(gridItem(menu, qMin(grid, 4))->type(), OvHomeMeetingLeftType(1 + (qMin(grid, 4) - 1) % 7));
    QCOMPARE(menu.findChild<QWidget *>(QStringLiteral("itemContainer"))->isHidden(), grid == 0);
    auto *moreWidget = menu.findChild<QWidget *>(QStringLiteral("moreWidget"));
    QCOMPARE(moreWidget->isHidden(), more == 0);
    // A hidden "more" widget keeps its space, so the layout does not move when there is nothing to
    // put in it.
    QVERIFY(moreWidget->sizePolicy().retainSizeWhenHidden());
    QCOMPARE(menu.moreItems().size(), more);
    // The first-level menu may be null when there are no further entries; that counts as zero
    // rows.
    const int rows =
        menu.moreMenu()->firstLevelMenu() ? menu.moreMenu()->firstLevelMenu()->actions().size() : 0;
    QCOMPARE(rows, more);
}

void TestOvHomeMeetingLeftMenu::missingEntryIsTheDefault()
{
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(2, 0));
    QCOMPARE(menu.findMenuItem(2).title, QStringLiteral("entry 2"));
    // The menu holds types 1 and 2, so type 7 is not found. The result is a default-constructed
    // entry, recognised by type 0, and its frame count and shadow value are the struct's defaults,
    // not zeros.
    const OvHomeMeetingLeftMenuItemInfo missing = menu.findMenuItem(7);
    QCOMPARE(int(missing.type), 0);
    QVERIFY(missing.title.isEmpty() && missing.icon.isEmpty() && missing.moreIcon.isEmpty());
    QVERIFY(!missing.expandable && !missing.inGrid);
    QCOMPARE(missing.frameCount, 13);
    QCOMPARE(missing.shadowBlue, 1);
}

void TestOvHomeMeetingLeftMenu::expandingQuickMeetingTwiceKeepsOneDropDown()
{
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(2, 0));
    OvHomeMeetingLeftMenuItem *quick = gridItem(menu, 2);
    QCOMPARE(quick->type(), OvHomeMeetingLeftTypeQuick);
    emit quick->sigIndicatorExpandChanged(OvHomeMeetingLeftTypeQuick, true);
    QPointer<OvPopMenu> first = menu.roomMenu();
    QVERIFY(first);
    // A second expand without a collapse in between must replace the drop-down. Since the first
    // pointer has to be null and the second alive, neither keeping the old menu nor leaking it
    // would pass.
    emit quick->sigIndicatorExpandChanged(OvHomeMeetingLeftTypeQuick, true);
    QPointer<OvPopMenu> second = menu.roomMenu();
    runDeferredDeletes();
    QVERIFY(!first);
    QVERIFY(second);
}

void TestOvHomeMeetingLeftMenu::roomDropDownShowsNumberAndWidths_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("secondWidth");
    QTest::newRow("English") << "en_US" << 152;
    QTest::newRow("Chinese") << "zh_CN" << 112;
    QTest::newRow("traditional") << "zh_TW" << 112;
}

void TestOvHomeMeetingLeftMenu::roomDropDownShowsNumberAndWidths()
{
    QFETCH(QString, language);
    QFETCH(int, secondWidth);
    // The language is set before the menu is built, so that the drop-down is created under the
    // row's language.
    setCurrentAppLanguage(language);
    OvHomeMeetingLeftMenu menu;
    menu.setRoomNumberSource([] { return QStringLiteral("9001234"); });
    menu.setMenuItems(menuEntries(2, 0));
    // The click handler toggles the item, and the item's own signal then makes the menu open the
    // drop-down.
    gridItem(menu, 2)->_handleIndicatorClick();
    OvPopMenu *room = menu.roomMenu();
    QVERIFY(room);
    QCOMPARE(room->firstLevelMenu()->width(), 172);
    QCOMPARE(room->secondLevelMenu()->width(), secondWidth);
    QString texts;
    // Gathers the "text" property of every child, whatever its widget class. Children without that
    // property add an empty string.
    for (QWidget *child : room->firstLevelMenu()->findChildren<QWidget *>())
        texts += child->property("text").toString();
    QVERIFY2(texts.contains(QStringLiteral("9001234(个人)")), qPrintable(texts));
    QSignalSpy commands(&menu, &OvHomeMeetingLeftMenu::sigMenuPopItemClick);
    // A click inside the drop-down must leave the menu as one sigMenuPopItemClick carrying the
    // same command.
    emit room->buttonClick(OvLeftMenuPopMenuRoomSettings);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).value<OvLeftMenuPopMenuType>(), OvLeftMenuPopMenuRoomSettings);
}

void TestOvHomeMeetingLeftMenu::collapsingClosesTheDropDown()
{
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(3, 0));
    OvHomeMeetingLeftMenuItem *schedule = gridItem(menu, 3);
    schedule->_handleIndicatorClick();
    QPointer<OvPopMenu> drop = menu.templateMenu();
    QVERIFY(drop);
    QVERIFY(schedule->isExpanded());
    // The same handler now collapses the item. The drop-down has to be destroyed, not merely
    // hidden, and the menu's own pointer to it has to be cleared.
    schedule->_handleIndicatorClick();
    runDeferredDeletes();
    QVERIFY(!schedule->isExpanded());
    QVERIFY(!drop);
    QVERIFY(!menu.templateMenu());
}

void TestOvHomeMeetingLeftMenu::indicatorSignalFromAnotherSenderIsIgnored()
{
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(2, 0));
    QObject stranger;
    // With the menu as context object, sender() inside the handler is the stranger and not a grid
    // item, so the expand request must be dropped.
    connect(&stranger, &QObject::objectNameChanged, &menu,
            [&menu] { menu._handleMenuItemIndicatorExpandChanged(OvHomeMeetingLeftTypeQuick, true); });
    stranger.setObjectName(QStringLiteral("stranger"));
    // Called outside any signal, the handler has a null sender(), which must be ignored in the
    // same way.
    menu._handleMenuItemIndicatorExpandChanged(OvHomeMeetingLeftTypeQuick, true);
    QVERIFY(!menu.roomMenu());
}

void TestOvHomeMeetingLeftMenu::moreButtonPressedStyleIsAccepted()
{
    OvHomeMeetingLeftMenu menu;
    menu.setMenuItems(menuEntries(4, 2));
    auto *more = menu.findChild<OvPushButton *>(QStringLiteral("btnMore"));
    QCOMPARE(more->icon(), QStringLiteral(":/res/newhome/newhome_3point_normal.svg"));
    menu._popMoreMenu();
    QCOMPARE(more->icon(), QStringLiteral(":/res/newhome/newhome_3point_click.svg"));
    QCOMPARE(menu.moreMenu()->firstLevelMenu()->actions().size(), 2);
    // Reporting the pop-up as hidden is what puts the normal icon back; the test does not close
    // the menu itself.
    emit menu.moreMenu()->sigVisibleChanged(false);
    QCOMPARE(more->icon(), QStringLiteral(":/res/newhome/newhome_3point_normal.svg"));
    QSignalSpy clicks(&menu, &OvHomeMeetingLeftMenu::sigMenuItemClick);
    // Entries under "more" are reported through sigMenuItemClick, the signal the grid entries use,
    // so a listener needs no second connection.
    emit menu.moreMenu()->buttonClick(OvHomeMeetingLeftTypeHost);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<OvHomeMeetingLeftType>(), OvHomeMeetingLeftTypeHost);
}

void TestOvHomeMeetingLeftMenu::pageTurnsEntriesIntoClicks_data()
{
    // popItem chooses which of the two menu signals is emitted, type is the value it carries, and
    // click is the page's expected value, with -1 for no click at all. The numberings differ:
    // entry 3 becomes click 7, while drop-down item 3 becomes click 8.
    QTest::addColumn<bool>("popItem");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("click");
    QTest::newRow("join") << false << 1 << 1;
    QTest::newRow("quick") << false << 2 << 2;
    QTest::newRow("schedule") << false << 3 << 7;
    QTest::newRow("share") << false << 4 << 3;
    QTest::newRow("host") << false << 5 << 4;
    QTest::newRow("live") << false << 6 << 5;
    // The page has been given no training link, so this known entry stays as silent as an unknown
    // one.
    QTest::newRow("training without link") << false << 7 << -1;
    QTest::newRow("unknown entry") << false << 42 << -1;
    QTest::newRow("copy invitation") << true << 1 << 9;
    QTest::newRow("room settings") << true << 2 << 6;
    QTest::newRow("templates") << true << 3 << 8;
    QTest::newRow("unknown item") << true << 17 << -1;
}

void TestOvHomeMeetingLeftMenu::pageTurnsEntriesIntoClicks()
{
    QFETCH(bool, popItem);
    QFETCH(int, type);
    QFETCH(int, click);
    OvHomeWidget_Meeting page(nullptr, nullptr);
    QSignalSpy clicks(&page, &OvHomeWidget_Meeting::onClicktype);
    if (popItem)
        emit page.leftMenu()->sigMenuPopItemClick(OvLeftMenuPopMenuType(type));
    else
        emit page.leftMenu()->sigMenuItemClick(OvHomeMeetingLeftType(type));
    QCOMPARE(clicks.count(), click < 0 ? 0 : 1);
    if (click >= 0)
        QCOMPARE(int(clicks.at(0).at(0).value<OvHomeWidgetMeeting_ClickType>()), click);
}

void TestOvHomeMeetingLeftMenu::pageCopiesRoomNumber()
{
    OvHomeWidget_Meeting page(nullptr, nullptr);
    page.setPersonalRoomNumber(QStringLiteral("9001234"));
    QSignalSpy clicks(&page, &OvHomeWidget_Meeting::onClicktype);
    // Copying is finished inside the page: the number goes to the clipboard and no click is passed
    // on.
    emit page.leftMenu()->sigMenuPopItemClick(OvLeftMenuPopMenuCopyNumber);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9001234"));
    QCOMPARE(clicks.count(), 0);
}

TAMARO_TEST_MAIN(TestOvHomeMeetingLeftMenu)
#include "tst_ovhomemeetingleftmenu.moc"
