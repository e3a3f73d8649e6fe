// The two-level pop-up menu: where items land, button margins, the styling branches and closing.

#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <svgcheckbox.h>

#include <fakewindowsystem.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QWidgetAction>
#include <QtTest>

namespace {
// Fills one menu entry. As the tests use them, type 0 gives a check box, 1 a plain button and 2 an
// entry that opens the second level. By default an entry belongs to level 1 and has no icon and
// the tag -1.
OvPopMenuItem popMenuItem(int type, const QString &text, int level = 1, const QString &icon = QString(),
                          int tag = -1)
{
    OvPopMenuItem item;
    item.type = type;
    item.text = text;
    item.level = level;
    item.icon = icon;
    item.tag = tag;
    return item;
}

// Finds the widget of type T inside a menu row. The search covers the children of the row's
// widget, not that widget itself. A row out of range, an action without a widget or a row of
// another kind gives null, so the call also serves to test the kind of a row.
template <typename T> T *popMenuRowWidget(QMenu *menu, int row)
{
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().value(row));
    return action ? action->defaultWidget()->findChild<T *>() : nullptr;
}
} // namespace

// Each test builds its own menu on the stack, so the application property reset by cleanup() is
// the state that could reach from one test into the next.
class TestOvPopMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void itemsLandByTypeAndLevel();
    void buttonMarginsFollowTheMenuWidth_data();
    void buttonMarginsFollowTheMenuWidth();
    void stylingFollowsComposition_data();
    void stylingFollowsComposition();
    void rowsReportTextAndTag();
    void hidingTheSubMenuClosesTheMainMenu();
    void newItemsReleaseTheEarlierMenus();
    void rowsStayInsideTheFrame_data();
    void rowsStayInsideTheFrame();
};

void TestOvPopMenu::rowsStayInsideTheFrame_data()
{
    QTest::addColumn<bool>("manager");
    QTest::newRow("compositing manager") << true;
    QTest::newRow("no compositing manager") << false;
}

void TestOvPopMenu::rowsStayInsideTheFrame()
{
    QFETCH(bool, manager);
    FakeWindowSystem windowSystem;
    // Set before the menu is built, as the menu chooses its styling by it.
    windowSystem.setCompositing(manager);
    // A row whose text would wrap asks for far more than the menu's fixed width.
    OvPopMenu menu(nullptr,
                   {popMenuItem(1, QStringLiteral("主持会议"), 1, QStringLiteral(":/res/none.svg"), 5)},
                   {120}, 28);
    QMenu *first = menu.firstLevelMenu();
    menu.popup(QPoint(100, 100));
    QTRY_VERIFY(first->isVisible());
    // The button lies inside a container that fills the row, and it is the container's edge that
    // must stay within the frame.
    QWidget *row = popMenuRowWidget<OvPushButton>(first, 0)->parentWidget();
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(first->width(), 120);
    // right() is the last column inside the row. The menu is 120 wide with its last column at 119,
    // so the row may reach 118 at most and leaves that column to the border.
    QVERIFY2(row->geometry().right() < first->width() - 1,
             qPrintable(QString::number(row->geometry().right())));
    // The pixel check below is for the drawn border, which the menu has only without a compositing
    // manager.
    if (manager)
        return;
    const QImage image = first->grab().toImage();
    // Takes the outermost column at half the height of the row, where a row that is too wide would
    // paint over the border.
    const QColor edge = image.pixelColor(image.width() - 1, row->geometry().center().y());
    // The border colour #C5C5C5 has a lightness of 197 and white has 255, so the limit of 235
    // tells them apart.
    QVERIFY2(edge.lightness() < 235, qPrintable(edge.name()));
}

void TestOvPopMenu::cleanup()
{
    // The property belongs to the application and would outlive the test. An invalid value removes
    // it, also after a test that failed halfway.
    qApp->setProperty("__tamaro_wm_compose", QVariant());
}

void TestOvPopMenu::itemsLandByTypeAndLevel()
{
    // The level counts for the button only: "More" has level 2 but lands in the first menu, as it
    // is the entry that opens the second. The unknown type 7 adds no row.
    const QVector<OvPopMenuItem> items{popMenuItem(0, "Mute"), popMenuItem(1, "Copy", 2),
                                       popMenuItem(2, "More", 2), popMenuItem(7, "skipped")};
    OvPopMenu menu(nullptr, items, {160}, 32);
    QCOMPARE(menu.firstLevelMenu()->actions().size(), 2);
    QCOMPARE(menu.secondLevelMenu()->actions().size(), 1);
    QCOMPARE(menu.firstLevelMenu()->width(), 160);
    // Only one width is given, so the second menu must not be fixed to the first menu's 160. A
    // fixed width would set both the minimum and the maximum to it.
    QVERIFY(menu.secondLevelMenu()->minimumWidth() != 160 || menu.secondLevelMenu()->maximumWidth() != 160);
    auto *box = popMenuRowWidget<SvgCheckBox>(menu.firstLevelMenu(), 0);
    QVERIFY(box);
    QCOMPARE(box->height(), 32);
    QVERIFY(popMenuRowWidget<HoverButton>(menu.firstLevelMenu(), 1));
    QVERIFY(popMenuRowWidget<OvPushButton>(menu.secondLevelMenu(), 0));
}

void TestOvPopMenu::buttonMarginsFollowTheMenuWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("left");
    // The limit lies between 120 and 121. Up to 120 the margin depends on the icon, 14 with one
    // and 12 without; above it the margin is 9 in both cases.
    QTest::newRow("120 with icon") << 120 << true << 14;
    QTest::newRow("120 without icon") << 120 << false << 12;
    QTest::newRow("121 with icon") << 121 << true << 9;
    QTest::newRow("121 without icon") << 121 << false << 9;
}

void TestOvPopMenu::buttonMarginsFollowTheMenuWidth()
{
    QFETCH(int, width);
    QFETCH(bool, withIcon);
    QFETCH(int, left);
    const QString icon = withIcon ? QStringLiteral(":/res/selected.svg") : QString();
    OvPopMenu menu(nullptr, {popMenuItem(1, "Copy", 1, icon)}, {width, 200}, 28);
    auto *button = popMenuRowWidget<OvPushButton>(menu.firstLevelMenu(), 0);
    QVERIFY(button);
    QCOMPARE(button->layout()->contentsMargins(), QMargins(left, 0, 0, 0));
    // Compares two truth values, so the row without an icon also checks that the size is not 20 by
    // 20.
    QCOMPARE(button->iconSize() == QSize(20, 20), withIcon);
}

void TestOvPopMenu::stylingFollowsComposition_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QVariant>("compose");
    QTest::addColumn<bool>("translucent");
    // An application that never set the property counts as having composition on. Only an explicit
    // false switches the translucent look off.
    QTest::newRow("property not set") << true << QVariant() << true;
    QTest::newRow("composition on") << true << QVariant(true) << true;
    QTest::newRow("composition off") << true << QVariant(false) << false;
    // A translucent menu window without a compositing manager shows black around its rows.
    QTest::newRow("no compositing manager") << false << QVariant(true) << false;
}

void TestOvPopMenu::stylingFollowsComposition()
{
    QFETCH(bool, manager);
    QFETCH(QVariant, compose);
    QFETCH(bool, translucent);
    FakeWindowSystem windowSystem;
    windowSystem.setCompositing(manager);
    // Both settings must be in place before the menu is built. The menu is translucent only if
    // neither of them speaks against it.
    qApp->setProperty("__tamaro_wm_compose", compose);
    OvPopMenu menu(nullptr, {popMenuItem(0, "Mute")}, {160}, 28);
    QMenu *first = menu.firstLevelMenu();
    QCOMPARE(first->testAttribute(Qt::WA_TranslucentBackground), translucent);
    // The shadow goes with the translucent look: the effect draws into the area around the menu,
    // which has to be see-through for that.
    QCOMPARE(qobject_cast<QGraphicsDropShadowEffect *>(first->graphicsEffect()) != nullptr, translucent);
    QVERIFY(first->styleSheet().contains(translucent ? QLatin1String("border-radius:3px")
                                                     : QLatin1String("border-radius:0px")));
    // Without its shadow the menu keeps an edge on a white page.
    QCOMPARE(first->styleSheet().contains(QLatin1String("border:1px solid #C5C5C5")), !translucent);
    // Holds in both cases, so the window system never adds a shadow of its own.
    QVERIFY(first->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    // The sheet's icon properties reach the check box, so its state shows without the indicator image.
    first->ensurePolished();
    auto *box = popMenuRowWidget<SvgCheckBox>(first, 0);
    // Qt applies style sheet properties when a widget is polished, which normally happens on
    // showing. This menu is never shown, so the polishing is asked for explicitly, the menu first
    // and then its box.
    box->ensurePolished();
    QCOMPARE(box->icon(), QStringLiteral(":/res/unSelected.svg"));
    QCOMPARE(box->checkedIcon(), QStringLiteral(":/res/selected.svg"));
}

void TestOvPopMenu::rowsReportTextAndTag()
{
    OvPopMenu menu(nullptr, {popMenuItem(0, "Mute"), popMenuItem(1, "Copy", 1, QString(), 42)}, {160}, 28);
    QSignalSpy checks(&menu, &OvPopMenu::checkBoxState);
    QSignalSpy states(&menu, &OvPopMenu::buttonState);
    QSignalSpy clicks(&menu, &OvPopMenu::buttonClick);
    // A change made by code is reported too, not just a click by the user.
    popMenuRowWidget<SvgCheckBox>(menu.firstLevelMenu(), 0)->setChecked(true);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first(), (QVariantList{QStringLiteral("Mute"), true}));
    popMenuRowWidget<OvPushButton>(menu.firstLevelMenu(), 1)->click();
    QCOMPARE(states.size(), 1);
    // The button reports twice: buttonState carries its text first, and buttonClick carries the
    // tag.
    QCOMPARE(states.first().first().toString(), QStringLiteral("Copy"));
    QCOMPARE(clicks.first().first().toInt(), 42);
}

void TestOvPopMenu::hidingTheSubMenuClosesTheMainMenu()
{
    OvPopMenu menu(nullptr, {popMenuItem(1, "Copy"), popMenuItem(2, "More"), popMenuItem(1, "Deep", 2)},
                   {160, 140}, 28);
    QSignalSpy visible(&menu, &OvPopMenu::sigVisibleChanged);
    QSignalSpy aboutToHide(&menu, &OvPopMenu::menuAboutToHide);
    menu.popup(QPoint(100, 100));
    QTRY_VERIFY(menu.firstLevelMenu()->isVisible());
    auto *entry = popMenuRowWidget<HoverButton>(menu.firstLevelMenu(), 1);
    // Stands in for the pointer entering the entry, which is what opens the second menu.
    emit entry->enterMenuButton();
    QTRY_VERIFY(menu.secondLevelMenu()->isVisible());
    menu.secondLevelMenu()->hide();
    // Closing the main menu may take a turn of the event loop, hence the repeated check.
    QTRY_VERIFY(!menu.firstLevelMenu()->isVisible());
    // Two menus have closed, but the outside must hear of it only once, with false as the value.
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first().first().toBool(), false);
    QCOMPARE(aboutToHide.size(), 1);
}

void TestOvPopMenu::newItemsReleaseTheEarlierMenus()
{
    OvPopMenu menu(nullptr, {popMenuItem(2, "More")}, {160}, 28);
    // A QPointer turns null when its object is destroyed, so the check below is possible without
    // touching a deleted menu.
    QPointer<QMenu> first = menu.firstLevelMenu();
    QPointer<QMenu> second = menu.secondLevelMenu();
    menu.setMenuItems({popMenuItem(2, "Again"), popMenuItem(1, "Copy", 2)});
    // Objects released with deleteLater() go only when their deferred delete event is delivered.
    // The null receiver means the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first && !second);
    QCOMPARE(popMenuRowWidget<HoverButton>(menu.firstLevelMenu(), 0)->text(), QStringLiteral("Again"));
    menu.closeMenu();
    // After closeMenu() both accessors return null, so a caller must not keep using a menu it
    // fetched earlier.
    QVERIFY(!menu.firstLevelMenu() && !menu.secondLevelMenu());
}

TAMARO_TEST_MAIN(TestOvPopMenu)
#include "tst_ovpopmenu.moc"
