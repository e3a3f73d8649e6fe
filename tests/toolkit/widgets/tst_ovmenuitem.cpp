// The pop-up menu entry: its look per state, presses on the item and on its title, and bad state lists.

#include <ovmenuitem.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Gives each state its own payload, title and colour so that a test can tell which one is in use.
// State 2 gets no title on purpose. The index is the last digit of the colour, so the count must
// stay at 10 or below.
QList<OvMenuItemState> menuStates(int count)
{
    QList<OvMenuItemState> states;
    for (int i = 0; i < count; ++i)
        states.append({QVariant(QStringLiteral("payload%1").arg(i)),
                       i == 2 ? QString() : QStringLiteral("title%1").arg(i),
                       QStringLiteral("#00000%1").arg(i), QString()});
    return states;
}

// Delivers the event at once, without a pointer or a visible window.
void sendMenuEvent(QWidget &widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

// Finds the inner button by its object name. The result is null if there is none, and the callers
// do not check it.
QPushButton *menuTitle(OvMenuItem &item)
{
    return item.findChild<QPushButton *>(QStringLiteral("title"));
}
} // namespace

class TestOvMenuItem : public QObject
{
    Q_OBJECT
private slots:
    void hoverAndPressChangeState();
    void titlePressIsQueuedToItem();
    void checkedNeedsThirdState_data();
    void checkedNeedsThirdState();
    void iconIsScaledToLabel();
    void emptyListIsRefused();
};

void TestOvMenuItem::hoverAndPressChangeState()
{
    OvMenuItem item(menuStates(3));
    QCOMPARE(item.objectName(), QStringLiteral("OvMenuItem"));
    QCOMPARE(menuTitle(item)->text(), QStringLiteral("title0"));
    QCOMPARE(menuTitle(item)->styleSheet(), QStringLiteral("font-size:12px;color: #000000;"));
    sendMenuEvent(item, QEvent::Enter);
    // The index follows the interaction: 0 at rest, 1 under the pointer, 2 once pressed or
    // checked.
    QCOMPARE(item.currentState(), 1);
    QCOMPARE(menuTitle(item)->text(), QStringLiteral("title1"));
    sendMenuEvent(item, QEvent::Leave);
    QCOMPARE(item.currentState(), 0);

    QSignalSpy pressed(&item, &OvMenuItem::pressed);
    QTest::mousePress(&item, Qt::LeftButton);
    QCOMPARE(item.currentState(), 2);
    QCOMPARE(pressed.count(), 1);
    // The payload comes from state 0, although the item ends up in state 2.
    QCOMPARE(pressed.first().first(), QVariant(QStringLiteral("payload0")));
    // State 2 has no title: the previous text stays.
    QCOMPARE(menuTitle(item)->text(), QStringLiteral("title0"));
    QCOMPARE(menuTitle(item)->styleSheet(), QStringLiteral("font-size:12px;color: #000002;"));
    // Enter and leave must not replace the look of a checked item. Only setChecked(false) brings
    // it back to state 0.
    sendMenuEvent(item, QEvent::Enter);
    sendMenuEvent(item, QEvent::Leave);
    QCOMPARE(item.currentState(), 2);
    item.setChecked(false);
    QCOMPARE(item.currentState(), 0);
}

void TestOvMenuItem::titlePressIsQueuedToItem()
{
    OvMenuItem item(menuStates(3));
    item.show();
    QSignalSpy pressed(&item, &OvMenuItem::pressed);
    // Emits the title's signal directly, so the item hears of the press without getting a mouse
    // event of its own.
    emit menuTitle(item)->pressed();
    // Still zero, because the press is passed on through the event loop. The repeated check below
    // lets the loop run and then finds the one signal.
    QCOMPARE(pressed.count(), 0);
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first(), QVariant(QStringLiteral("payload0")));
    QCOMPARE(item.currentState(), 2);
}

void TestOvMenuItem::checkedNeedsThirdState_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("checkedState");
    // Checking uses index 2. A list of two states has no such entry, so the item stays at 0.
    QTest::newRow("two states") << 2 << 0;
    QTest::newRow("three states") << 3 << 2;
}

void TestOvMenuItem::checkedNeedsThirdState()
{
    QFETCH(int, count);
    QFETCH(int, checkedState);
    OvMenuItem item(menuStates(count));
    item.setChecked(true);
    QCOMPARE(item.currentState(), checkedState);
}

void TestOvMenuItem::iconIsScaledToLabel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QImage image(32, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    OvMenuItem item(
        QList<OvMenuItemState>{{QVariant(1), QStringLiteral("t"), QStringLiteral("#000000"), path}});
    auto *icon = item.findChild<QLabel *>(QStringLiteral("icon"));
    // The label is 16 wide, so the 32 by 16 picture is halved with its proportions kept.
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(16, 8));
    item.setIconSize(24, 24);
    QCOMPARE(icon->size(), QSize(24, 24));
    // The width limits the size again: 24 / 32 is 0.75, and 0.75 * 16 gives a height of 12.
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(24, 12));
}

void TestOvMenuItem::emptyListIsRefused()
{
    // The braces matter: with empty round brackets the line would declare a function.
    OvMenuItem item(QList<OvMenuItemState>{});
    QSignalSpy pressed(&item, &OvMenuItem::pressed);
    sendMenuEvent(item, QEvent::Enter);
    item.setChecked(true);
    QTest::mousePress(&item, Qt::LeftButton);
    // Enter and setChecked(true) would pick states 1 and 2. With no states at all the index must
    // stay at 0.
    QCOMPARE(item.currentState(), 0);
    // The press is still reported, but with an invalid payload as there is no state to take one
    // from.
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!pressed.first().first().isValid());
}

TAMARO_TEST_MAIN(TestOvMenuItem)
#include "tst_ovmenuitem.moc"
