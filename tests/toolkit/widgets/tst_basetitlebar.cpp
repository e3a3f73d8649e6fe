// The standard title bar: "restore" following the window's state, the maximise click, hiding controls,
// taking over the parent's rules and moving its watch on reparenting.

#include <baseframelesswidget.h>
#include <basetitlebar.h>
#include <ovpushbutton.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Finds the bar's controls by object name and checks how they follow the window the bar sits in.
// The window's state reaches the bar as a change, the bar reports it by a signal at once, and the
// "restore" property that its style sheet selects on follows later; tests therefore compare
// signals directly but poll the property. Clicks travel the other way, from the button to the
// window. The style tests change the parent's sheet and compare the bar's resulting sheet with the
// one it had before.
QWidget *titleBarControl(BaseTitleBar &bar, const char *name)
{
    return bar.findChild<QWidget *>(QLatin1String(name));
}

// A property that was never set reads as an invalid QVariant, which toBool() turns into false, so
// a fresh bar counts as not maximised.
bool restoreShown(BaseTitleBar &bar)
{
    return titleBarControl(bar, "bt_maximize")->property("restore").toBool();
}
} // namespace

class TestBaseTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void formHasTheThreeButtons();
    void restoreFollowsMaximiseAndRestore();
    void maximiseClickReportsTheCurrentState();
    void setActionVisibleHidesOneControl_data();
    void setActionVisibleHidesOneControl();
    void parentRulesAreTakenOver_data();
    void parentRulesAreTakenOver();
    void reparentingMovesTheWatch();
};

void TestBaseTitleBar::formHasTheThreeButtons()
{
    BaseTitleBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("BaseTitleBar"));
    // The title starts empty; the bar brings no default text.
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("lb_title"))->text(), QString());
    for (const char *name : {"bt_minimize", "bt_maximize", "bt_close"}) {
        auto *button = bar.findChild<OvPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->minimumSize(), QSize(46, 32));
        // The icon is as large as the button's minimum size, so the picture covers the whole
        // button and not just its middle.
        QCOMPARE(button->iconSize(), QSize(46, 32));
        // Without a focus policy of its own a button can't take the keyboard focus from the
        // window's content when it is clicked.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(bar.actionButtons().contains(button));
    }
    // The bar's own sheet comes from the bundle.
    QVERIFY(bar.styleSheet().contains(QLatin1String("bt_maximize[restore=\"true\"]")));
    QVERIFY(!restoreShown(bar));
}

void TestBaseTitleBar::restoreFollowsMaximiseAndRestore()
{
    BaseFramelessWidget window;
    auto *bar = new BaseTitleBar(&window);
    window.setTitleBar(bar, false);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy starts after the window is exposed, so state changes caused by the first show are
    // not counted.
    QSignalSpy changes(bar, &BaseTitleBar::maximizedChanged);

    window.showMaximized();
    // The signal comes within the showMaximized() call itself, hence the direct comparison without
    // waiting.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    // The property follows one event-loop turn later.
    QVERIFY(!restoreShown(*bar));
    QTRY_VERIFY(restoreShown(*bar));

    window.showNormal();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
    QTRY_VERIFY(!restoreShown(*bar));
}

void TestBaseTitleBar::maximiseClickReportsTheCurrentState()
{
    BaseFramelessWidget window;
    auto *bar = new BaseTitleBar(&window);
    window.setTitleBar(bar, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy actions(bar, &BaseTitleBar::maximizeAction);
    // The cast relies on bt_maximize being an OvPushButton, which formHasTheThreeButtons() checks.
    auto *maximise = static_cast<OvPushButton *>(titleBarControl(*bar, "bt_maximize"));
    maximise->click();
    // The second click must wait for this: the signal carries the state at the time of the click,
    // so an early click would report false again.
    QTRY_VERIFY(window.isMaximized());
    maximise->click();
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(actions.count(), 2);
    // The argument is the state before the click takes effect: false for the click that maximises,
    // true for the one that restores.
    QCOMPARE(actions.at(0).at(0).toBool(), false);
    QCOMPARE(actions.at(1).at(0).toBool(), true);
}

void TestBaseTitleBar::setActionVisibleHidesOneControl_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("hidden");
    // 0 and 5 lie just outside the values 1 to 4 that name a control, and must be ignored.
    QTest::newRow("0 changes nothing") << 0 << QString();
    QTest::newRow("minimise") << 1 << QStringLiteral("bt_minimize");
    QTest::newRow("maximise") << 2 << QStringLiteral("bt_maximize");
    QTest::newRow("close") << 3 << QStringLiteral("bt_close");
    QTest::newRow("title") << 4 << QStringLiteral("lb_title");
    QTest::newRow("5 changes nothing") << 5 << QString();
}

void TestBaseTitleBar::setActionVisibleHidesOneControl()
{
    QFETCH(int, action);
    QFETCH(QString, hidden);
    QWidget window;
    auto *bar = new BaseTitleBar(&window);
    // A child of a hidden window is never visible, so the window is shown before isVisible() is
    // asked.
    window.show();
    bar->setActionVisible(BaseTitleBar::Action(action), false);
    // Just the control named by the row may be hidden. In the "close" row bt_close must be
    // invisible and the other three visible; in the rows without a name all four stay visible.
    for (const char *name : {"bt_minimize", "bt_maximize", "bt_close", "lb_title"})
        QCOMPARE(titleBarControl(*bar, name)->isVisible(), hidden != QLatin1String(name));
}

void TestBaseTitleBar::parentRulesAreTakenOver_data()
{
    QTest::addColumn<QString>("parentSheet");
    QTest::addColumn<QString>("added");
    // The QWidget rule is dropped. The second rule loses its BaseTitleBar prefix, keeps
    // "#lb_title" and its body, and gets a line end.
    QTest::newRow("child rule") << "QWidget{color:red;} BaseTitleBar#lb_title{color:blue;}"
                                << "#lb_title{color:blue;}\r\n";
    // Rules under the bar's own object name address the bar itself.
    QTest::newRow("own object name") << "myBar{background:green;}"
                                     << "#myBar{background:green;}\r\n";
    QTest::newRow("nothing for the bar") << "QLabel{color:red;}" << QString();
}

void TestBaseTitleBar::parentRulesAreTakenOver()
{
    QFETCH(QString, parentSheet);
    QFETCH(QString, added);
    QWidget window;
    auto *bar = new BaseTitleBar(&window);
    // The name is set before the parent's sheet, because the "myBar" rule is matched against the
    // bar's object name.
    bar->setObjectName(QStringLiteral("myBar"));
    // Taken before the parent has any sheet, so it holds the bar's own rules alone.
    const QString own = bar->styleSheet();
    window.setStyleSheet(parentSheet);
    QCOMPARE(bar->styleSheet(), own + added);
    // The bar's own sheet stays the base: rules do not pile up over style changes.
    window.setStyleSheet(parentSheet + QLatin1Char(' '));
    // The added space makes the parent's sheet a different string, so the style is applied afresh.
    // The result must again be own + added, not own + added + added.
    QCOMPARE(bar->styleSheet(), own + added);
}

void TestBaseTitleBar::reparentingMovesTheWatch()
{
    BaseFramelessWidget first;
    BaseFramelessWidget second;
    auto *bar = new BaseTitleBar(&first);
    first.setTitleBar(bar, false);
    // The first window gets another title bar before the old one moves, so it no longer uses the
    // bar that goes to the second window.
    first.setTitleBar(new QWidget(&first), false);
    QSignalSpy changes(bar, &BaseTitleBar::maximizedChanged);
    bar->setParent(&second);
    second.setTitleBar(bar, false);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    first.showMaximized();
    // The old window's change must not reach the bar any more; the next step shows that the new
    // window's does.
    QCOMPARE(changes.count(), 0);
    second.showMaximized();
    QCOMPARE(changes.count(), 1);
    QTRY_VERIFY(restoreShown(*bar));
    QSignalSpy minimised(bar, &BaseTitleBar::minimizedChanged);
    second.showMinimized();
    QCOMPARE(minimised.count(), 1);
    QVERIFY(bar->minimizedState());
}

TAMARO_TEST_MAIN(TestBaseTitleBar)
#include "tst_basetitlebar.moc"
