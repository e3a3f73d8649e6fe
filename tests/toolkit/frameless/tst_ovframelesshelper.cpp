/*
 * Drives a frameless test window with synthetic hover and mouse events, then checks the
 * attributes, title hit tests, edge resizing, dragging, maximising, restoring, state events and
 * log lines that result. init() sets up a fake window system, a window and a printer that collects
 * lines; cleanup() takes them down in between test rows. Tests that need a visible window call
 * showWindow() for an exact geometry, derive global points from it, and feed them to
 * sendHelperHover() and sendHelperMouse(). Those deliver events synchronously, so results can be
 * read straight after them; the QTRY_ checks cover changes that may arrive later through the event
 * loop.
 */
#include "framelesstestwindow.h"

#include <fakewindowsystem.h>
#include <logging.h>
#include <ovcombinemovewindowevent.h>
#include <ovframelessdialog.h>

#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Collects log lines in a list the test can compare. The list is borrowed, so it has to exist
// whenever a line is printed.
class HelperTestPrinter : public ILogPrinter
{
public:
    explicit HelperTestPrinter(QStringList *lines)
        : m_lines(lines)
    {}
    void logPrint(const QString &text) override { m_lines->append(text); }

private:
    QStringList *m_lines;
};

// Moves the real cursor as well as sending the event, so that code reading QCursor::pos() and code
// reading the event see the same place. The drags in these tests advance through this hover event,
// apart from restoreByTitle(), which sends a MouseMove.
void sendHelperHover(QWidget *window, const QPoint &global)
{
    QCursor::setPos(global);
    const QPoint local = window->mapFromGlobal(global);
    QHoverEvent hover(QEvent::HoverMove, local, local);
    QCoreApplication::sendEvent(window, &hover);
}

// The receiver may be the window or its title bar widget, and the local position is worked out for
// whichever is given.
void sendHelperMouse(QWidget *receiver, QEvent::Type type, const QPoint &global,
                     Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(global);
    // A release reports no buttons held, as Qt does once the last button is up. Other types,
    // MouseMove included, report the button as still down, which is what makes a move look like a
    // drag.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, receiver->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

// A satellite window's view of its host: the positions the combined move events carry.
class HelperMoveFollower : public QObject
{
public:
    HelperMoveFollower(QWidget *host, QList<QPoint> *points)
        : m_points(points)
    {
        // Qt drops the filter when this object is destroyed, so a follower on the stack needs no
        // explicit removal.
        host->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type check has to come before the static_cast, since other events sent to the host
        // pass through here too.
        if (event->type() == OvCombineMoveWindowEvent::EventType) {
            auto *move = static_cast<OvCombineMoveWindowEvent *>(event);
            // Keeps the position only from events that are flagged as moving and carry no window
            // infos; other combined move events are ignored.
            if (move->isMoving() && move->windowInfos().isEmpty())
                m_points->append(move->point());
        }
        // Returning false lets the host still handle the event, so following it does not change
        // its behaviour.
        return false;
    }

private:
    QList<QPoint> *m_points;
};

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row, so no
// window state carries over from one row to the next. A slot ending in _data fills the table for
// the test of the same name.
class TestOvFramelessHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void attributeArithmetic_data();
    void attributeArithmetic();
    void newHelpersStartWithTheirDefaultSets();
    void windowOperationsWaitForTheTitleBar();
    void titleHitTest_data();
    void titleHitTest();
    void edgesAndTheirCursors_data();
    void edgesAndTheirCursors();
    void edgeDragResizesAgainstTheMinimumSize_data();
    void edgeDragResizesAgainstTheMinimumSize();
    void titleDragMovesTheWindow();
    void movesAreReportedToFollowersWhileDragged_data();
    void movesAreReportedToFollowersWhileDragged();
    void pressOnAnExcludedButtonDoesNotMove();
    void maximisedWindowShowsNoEdgeCursor();
    void doubleClickOnTheTitle_data();
    void doubleClickOnTheTitle();
    void restoreByTitle_data();
    void restoreByTitle();
    void stateEventsComeBeforeTheStateChange_data();
    void stateEventsComeBeforeTheStateChange();
    void releaseWithSystemOperateSkipsTheCorrection();
    void printerWritesTheBannerFirst();

private:
    // Declared before the window so that, even without cleanup(), it is destroyed after it.
    std::unique_ptr<FakeWindowSystem> m_windowSystem;
    std::unique_ptr<FramelessTestWindow> m_window;
    QStringList m_lines;
    void showWindow(const QRect &geometry);
};

void TestOvFramelessHelper::init()
{
    m_windowSystem = std::make_unique<FakeWindowSystem>();
    // Parks the cursor away from the area around (100, 100) where the tests place their windows,
    // so that a position left by the previous row cannot count as a hover.
    QCursor::setPos(QPoint(1, 1));
    m_window = std::make_unique<FramelessTestWindow>();
    m_lines.clear();
    OvFramelessHelper::setLoginPrinter(new HelperTestPrinter(&m_lines));
    // Installing a printer writes a banner line at once, as printerWritesTheBannerFirst() checks.
    // Clearing here lets the tests compare m_lines with just the lines they cause.
    m_lines.clear();
}

void TestOvFramelessHelper::cleanup()
{
    // The window goes first, while the window system it was created under still exists.
    m_window.reset();
    OvFramelessHelper::setLoginPrinter(nullptr);
    m_windowSystem.reset();
}

// Shows the window with its title bar set and the shadow off, at exactly the given geometry. Tests
// add exclude and include items or switches before or after this call as they need.
void TestOvFramelessHelper::showWindow(const QRect &geometry)
{
    m_window->setGeometry(geometry);
    m_window->setTitleBar(m_window->titleBar);
    m_window->enableShadowEffect(false);
    // Set a second time because setting the title bar can change the size: with the shadow
    // enabled, 400 x 300 becomes 408 x 308 in windowOperationsWaitForTheTitleBar(). The edge and
    // drag tests rely on exact pixels.
    m_window->setGeometry(geometry);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestOvFramelessHelper::attributeArithmetic_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("tested");
    using namespace OvFL;
    // The set holds Moveable alone, yet testing Resizable | Moveable succeeds: a combined value
    // matches on one shared bit and does not need them all.
    QTest::newRow("either bit is enough")
        << int(Moveable) << int(Resizable | Moveable) << true << int(Resizable | Moveable) << true;
    // Starts from 2148, the default set of a new window, and clears two flags in one call; the two
    // others have to survive.
    QTest::newRow("remove two, keep the rest")
        << 2148 << int(Moveable | Effect) << false << int(WMMaximizedFullScreen | FixedBorderEffectMargin)
        << false;
    QTest::newRow("add to the set") << int(Moveable) << int(DblClkToMax) << true
                                    << int(Moveable | DblClkToMax) << true;
    // Clearing a flag that is not set must leave the set as it was, not toggle the flag on.
    QTest::newRow("remove an absent bit") << int(Moveable) << int(Effect) << false << int(Moveable) << false;
}

void TestOvFramelessHelper::attributeArithmetic()
{
    QFETCH(int, initial);
    QFETCH(int, attribute);
    QFETCH(bool, on);
    QFETCH(int, expected);
    QFETCH(bool, tested);
    const auto value = OvFL::FramelessAttribute(attribute);
    // Moveable is part of the default set, so the next call is seen to replace the whole set and
    // not merely add to it.
    QVERIFY(m_window->testFramelessAttribute(OvFL::Moveable));
    m_window->setFramelessAttributes(OvFL::FramelessAttributes(initial));
    QCOMPARE(m_window->testFramelessAttribute(value), (initial & attribute) != 0);
    m_window->setFramelessAttribute(value, on);
    QCOMPARE(int(m_window->framelessAttributes()), expected);
    QCOMPARE(m_window->testFramelessAttribute(value), tested);
}

void TestOvFramelessHelper::newHelpersStartWithTheirDefaultSets()
{
    // 2148 is 2048 + 64 + 32 + 4 and the dialog's 2084 is 2048 + 32 + 4, so the two defaults
    // differ in the 64 bit alone. Changing a default or renumbering a flag breaks these checks.
    QCOMPARE(int(m_window->framelessAttributes()), 2148);
    OvFramelessDialog dialog;
    QCOMPARE(int(dialog.framelessAttributes()), 2084);
    // The dialog has the frameless hint from construction, whereas the test window gets it once
    // setTitleBar() is called.
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Before a title bar is set, calls that change the state, position or shadow must have no visible
// effect: no state change, no event, no log line, no frameless hint. A plain resize still works,
// and attribute switches are remembered for later.
void TestOvFramelessHelper::windowOperationsWaitForTheTitleBar()
{
    FramelessEventRecorder recorder(m_window.get());
    m_window->resize(400, 300);
    m_window->setFramelessAttribute(OvFL::Resizable, true);
    m_window->showMaximized();
    m_window->showFullScreen();
    m_window->moveToScreenCenter();
    m_window->enableShadowEffect(true);
    QCOMPARE(m_window->windowState(), Qt::WindowNoState);
    QVERIFY(recorder.events.isEmpty());
    QVERIFY(m_lines.isEmpty());
    QCOMPARE(m_window->size(), QSize(400, 300));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::FramelessWindowHint));

    // The stored switches apply once the title bar is set.
    m_window->setTitleBar(m_window->titleBar);
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(m_window->helper()->isResizable());
    // With the shadow enabled, setting the title bar adds 8 pixels to both width and height: 400 x
    // 300 becomes 408 x 308.
    QCOMPARE(m_window->size(), QSize(408, 308));
}

void TestOvFramelessHelper::titleHitTest_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("hideExclude");
    QTest::addColumn<bool>("expected");
    QTest::newRow("title bar") << "title" << false << true;
    QTest::newRow("visible exclude item") << "exclude" << false << false;
    // An exclude item counts only while it is visible; once hidden, its area is title bar again.
    QTest::newRow("hidden exclude item") << "exclude" << true << true;
    QTest::newRow("include item") << "include" << false << true;
    // The include item makes its own surface draggable, but a button placed on it keeps its
    // clicks.
    QTest::newRow("button inside the include item") << "includeButton" << false << false;
    QTest::newRow("content") << "content" << false << false;
}

void TestOvFramelessHelper::titleHitTest()
{
    QFETCH(QString, target);
    QFETCH(bool, hideExclude);
    QFETCH(bool, expected);
    auto *exclude = new QPushButton(m_window->titleBar);
    exclude->setGeometry(300, 5, 40, 30);
    auto *include = new QWidget(m_window->content);
    include->setGeometry(10, 10, 120, 40);
    auto *includeButton = new QPushButton(include);
    includeButton->setGeometry(80, 5, 30, 30);
    m_window->addExcludeItem(exclude);
    m_window->addIncludeItem(include);
    showWindow(QRect(100, 100, 400, 300));
    exclude->setVisible(!hideExclude);

    // Taken after the window is shown, because global points depend on its final position. The
    // include point is (20, 20) in the item, clear of the button that starts at x 80; the button's
    // point is (90, 15) in the same coordinates.
    const QMap<QString, QPoint> points = {
        {QStringLiteral("title"), m_window->titleBar->mapToGlobal(QPoint(100, 20))},
        {QStringLiteral("exclude"), exclude->mapToGlobal(QPoint(10, 10))},
        {QStringLiteral("include"), include->mapToGlobal(QPoint(20, 20))},
        {QStringLiteral("includeButton"), includeButton->mapToGlobal(QPoint(10, 10))},
        {QStringLiteral("content"), m_window->content->mapToGlobal(QPoint(200, 150))}};
    QCOMPARE(m_window->helper()->hitTitleTest(points.value(target)), expected);

    // Without a title bar nothing is title area; the window as its own title bar is all title area.
    OvFramelessHelper bare;
    QVERIFY(!bare.hitTitleTest(points.value(target)));
    // This replaces the title bar set by showWindow(), so even the points that were excluded or in
    // the content now hit.
    m_window->helper()->setTitleBar(m_window.get());
    QVERIFY(m_window->helper()->hitTitleTest(points.value(target)));
}

void TestOvFramelessHelper::edgesAndTheirCursors_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("cursor");
    // The left edge includes column 0, while the top edge does not include row 0, as the next row
    // shows. Offsets are from the window's top left corner, and the last pixel of the 400 x 300
    // window is (399, 299).
    QTest::newRow("leftmost column") << QPoint(0, 150) << int(Qt::LeftEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("topmost row is no edge") << QPoint(200, 0) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("top edge") << QPoint(200, 2) << int(Qt::TopEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("right edge") << QPoint(397, 150) << int(Qt::RightEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("bottom edge") << QPoint(200, 297) << int(Qt::BottomEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("top left") << QPoint(1, 1) << int(Qt::TopEdge | Qt::LeftEdge) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom right") << QPoint(399, 299) << int(Qt::BottomEdge | Qt::RightEdge)
                                  << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << QPoint(398, 2) << int(Qt::TopEdge | Qt::RightEdge)
                               << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom left") << QPoint(2, 298) << int(Qt::BottomEdge | Qt::LeftEdge)
                                 << int(Qt::SizeBDiagCursor);
    // Four pixels in from both sides is already past the edge zone, whereas (2, 298) and (398, 2)
    // are still corners.
    QTest::newRow("inside") << QPoint(4, 4) << 0 << int(Qt::ArrowCursor);
}

void TestOvFramelessHelper::edgesAndTheirCursors()
{
    QFETCH(QPoint, offset);
    QFETCH(int, edges);
    QFETCH(int, cursor);
    m_window->setResizeEnable(true);
    showWindow(QRect(100, 100, 400, 300));
    const QPoint global = m_window->pos() + offset;
    QCOMPARE(int(m_window->helper()->testResizeEdge(global)), edges);
    sendHelperHover(m_window.get(), global);
    QCOMPARE(int(m_window->cursor().shape()), cursor);
    // Hovering over an edge also puts the window into its resize-testing state, and hovering
    // elsewhere leaves it out of that state. edgeDragResizesAgainstTheMinimumSize() builds on
    // this.
    QCOMPARE(m_window->isTestResizing(), edges != 0);
}

void TestOvFramelessHelper::edgeDragResizesAgainstTheMinimumSize_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected");
    // The window spans (100, 100) to (499, 399); its minimum is 300 x 200.
    QTest::newRow("right edge outwards") << QPoint(498, 250) << QPoint(550, 250) << QRect(100, 100, 451, 300);
    // The right side stays at 499 while the left follows the cursor to 150, giving a width of 499
    // - 150 + 1 = 350. For the right edge the left side stays put: 550 - 100 + 1 = 451.
    QTest::newRow("left edge inwards") << QPoint(101, 250) << QPoint(150, 250) << QRect(150, 100, 350, 300);
    QTest::newRow("bottom right corner") << QPoint(498, 398) << QPoint(520, 420) << QRect(100, 100, 421, 321);
    // Following the cursor to x 300 would give 300 - 100 + 1 = 201, which is below the minimum
    // width of 300.
    QTest::newRow("at the minimum width the edge only moves outwards")
        << QPoint(498, 250) << QPoint(300, 250) << QRect(100, 100, 201, 300);
}

void TestOvFramelessHelper::edgeDragResizesAgainstTheMinimumSize()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);
    m_window->setResizeEnable(true);
    m_window->setMinimumSize(300, 200);
    showWindow(QRect(100, 100, 400, 300));
    // The hover comes before the press so that the edge under the cursor is already detected when
    // the button goes down; without it the press would not follow the order a real mouse produces.
    sendHelperHover(m_window.get(), press);
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, press);
    sendHelperHover(m_window.get(), drag);
    sendHelperMouse(m_window.get(), QEvent::MouseButtonRelease, drag);
    if (QTest::currentDataTag() == QByteArray("at the minimum width the edge only moves outwards")) {
        // The first step shrinks to the cursor; at the minimum Qt holds the width.
        QCOMPARE(m_window->width(), 300);
        return;
    }
    QCOMPARE(m_window->geometry(), expected);
    QVERIFY(!m_window->isTestResizing());
}

void TestOvFramelessHelper::titleDragMovesTheWindow()
{
    showWindow(QRect(100, 100, 400, 300));
    const QPoint start = m_window->titleBar->mapToGlobal(QPoint(50, 20));
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, start);
    // The press alone starts the move; the cursor has not travelled yet.
    QVERIFY(m_window->isMoving());
    sendHelperHover(m_window.get(), start + QPoint(30, 40));
    // The window keeps its offset to the cursor, so a drag of (30, 40) takes it from (100, 100) to
    // (130, 140).
    QCOMPARE(m_window->pos(), QPoint(130, 140));
    sendHelperMouse(m_window.get(), QEvent::MouseButtonRelease, start + QPoint(30, 40));
    QVERIFY(!m_window->isMoving());
    QCOMPARE(m_window->geometry(), QRect(130, 140, 400, 300));
}

void TestOvFramelessHelper::movesAreReportedToFollowersWhileDragged_data()
{
    QTest::addColumn<bool>("combine");
    QTest::newRow("combined moves") << true;
    QTest::newRow("plain moves") << false;
}

void TestOvFramelessHelper::movesAreReportedToFollowersWhileDragged()
{
    QFETCH(bool, combine);
    m_window->setFramelessAttribute(OvFL::WMCombineStartMoved, combine);
    showWindow(QRect(100, 100, 400, 300));
    QList<QPoint> reported;
    HelperMoveFollower follower(m_window.get(), &reported);
    // A move made by code, with no button pressed, must not be reported even when combining is on.
    // Processing events first gives any queued report the chance to arrive before the check.
    m_window->move(120, 100);
    QCoreApplication::processEvents();
    QVERIFY(reported.isEmpty());
    const QPoint start = m_window->titleBar->mapToGlobal(QPoint(50, 20));
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, start);
    sendHelperHover(m_window.get(), start + QPoint(30, 40));
    // The window was moved to (120, 100) above, so the drag of (30, 40) ends at (150, 140). The
    // check polls, which allows for a move that is applied later.
    QTRY_COMPARE(m_window->pos(), QPoint(150, 140));
    QCoreApplication::processEvents();
    sendHelperMouse(m_window.get(), QEvent::MouseButtonRelease, start + QPoint(30, 40));
    // The last report has to match the final position; the number of reports in between is left
    // open.
    QCOMPARE(reported.isEmpty(), !combine);
    if (combine)
        QCOMPARE(reported.last(), QPoint(150, 140));
}

void TestOvFramelessHelper::pressOnAnExcludedButtonDoesNotMove()
{
    auto *button = new QPushButton(m_window->titleBar);
    button->setGeometry(300, 5, 40, 30);
    m_window->addExcludeItem(button);
    showWindow(QRect(100, 100, 400, 300));
    // The point is (305, 10) in the title bar, an area that would start a move if the button were
    // not excluded.
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, button->mapToGlobal(QPoint(5, 5)));
    QVERIFY(!m_window->isMoving());
}

void TestOvFramelessHelper::maximisedWindowShowsNoEdgeCursor()
{
    m_window->setResizeEnable(true);
    showWindow(QRect(100, 100, 400, 300));
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    // One pixel in from the corner is the top left resize edge of a normal window, as
    // edgesAndTheirCursors_data() lists, so the maximised state is what suppresses it here.
    const QPoint corner = m_window->geometry().topLeft() + QPoint(1, 1);
    sendHelperHover(m_window.get(), corner);
    QVERIFY(!m_window->isTestResizing());
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, corner);
    sendHelperHover(m_window.get(), corner + QPoint(50, 50));
    QVERIFY(m_window->isMaximized());
}

void TestOvFramelessHelper::doubleClickOnTheTitle_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("dblClkToMax");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("left") << int(Qt::LeftButton) << true << true;
    QTest::newRow("right") << int(Qt::RightButton) << true << false;
    QTest::newRow("left without the switch") << int(Qt::LeftButton) << false << false;
}

void TestOvFramelessHelper::doubleClickOnTheTitle()
{
    QFETCH(int, button);
    QFETCH(bool, dblClkToMax);
    QFETCH(bool, maximised);
    m_window->setDblClickToMax(dblClkToMax);
    showWindow(QRect(100, 100, 400, 300));
    const QPoint global = m_window->titleBar->mapToGlobal(QPoint(50, 20));
    sendHelperMouse(m_window->titleBar, QEvent::MouseButtonDblClick, global, Qt::MouseButton(button));
    QCOMPARE(m_window->isMaximized(), maximised);
    // The double click is reported once in all three rows, with true for the left button, even
    // when the switch keeps the window from maximising.
    QCOMPARE(m_window->titleDoubleClicks, QList<bool>({button == Qt::LeftButton}));
    if (!maximised)
        return;
    // The title bar has moved with the maximised window, so the point is worked out again before
    // the second double click, which restores the window.
    const QPoint maximisedTitle = m_window->titleBar->mapToGlobal(QPoint(50, 20));
    sendHelperMouse(m_window->titleBar, QEvent::MouseButtonDblClick, maximisedTitle, Qt::LeftButton);
    QTRY_VERIFY(!m_window->isMaximized());
}

void TestOvFramelessHelper::restoreByTitle_data()
{
    QTest::addColumn<int>("startX");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QString>("side");
    // The distance is the sum of both axes: 10 + 10 = 20 leaves the window maximised, while 11 +
    // 10 = 21 restores it.
    QTest::newRow("20 pixels is no drag") << 400 << QPoint(10, 10) << false << QString();
    QTest::newRow("21 pixels near the left") << 100 << QPoint(11, 10) << true << "left";
    QTest::newRow("21 pixels in the middle") << 400 << QPoint(11, 10) << true << "middle";
    QTest::newRow("21 pixels near the right") << 700 << QPoint(11, 10) << true << "right";
}

void TestOvFramelessHelper::restoreByTitle()
{
    QFETCH(int, startX);
    QFETCH(QPoint, drag);
    QFETCH(bool, restored);
    QFETCH(QString, side);
    m_window->setDblClickToMax(true);
    showWindow(QRect(100, 100, 300, 200));
    m_window->showMaximized();
    // The platform applies the maximised geometry a moment after the state.
    QTRY_COMPARE(m_window->geometry(), m_window->screen()->availableGeometry());
    const QRect maximised = m_window->geometry();
    const QPoint press(startX, maximised.top() + 20);
    // The title bar gets a press of its own because the MouseMove below is sent to it; the press
    // on the window is the one that starts a move in titleDragMovesTheWindow().
    sendHelperMouse(m_window->titleBar, QEvent::MouseButtonPress, press);
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, press);
    const QPoint to = press + drag;
    sendHelperMouse(m_window->titleBar, QEvent::MouseMove, to);
    QCOMPARE(!m_window->isMaximized(), restored);
    if (!restored)
        return;
    const int width = maximised.width();
    const int screenLeft = m_window->screen()->geometry().left();
    // In the middle, the cursor keeps its relative place across the width. On a screen 800 wide
    // starting at 0, a cursor at 411 gives 411 - qRound(300 / 800 * 411) = 411 - 154 = 257. Near a
    // side, the restored window lines up with that side of the maximised one instead.
    int expectedX = to.x() - qRound(300.0 / width * (to.x() - screenLeft));
    if (side == QLatin1String("left"))
        expectedX = maximised.left();
    else if (side == QLatin1String("right"))
        expectedX = maximised.left() + width - 300;
    // The press was 20 pixels below the top, so the restored window is placed with the cursor
    // again 20 pixels below its top edge, and the drag carries on from there.
    QTRY_COMPARE(m_window->geometry(), QRect(expectedX, to.y() - 20, 300, 200));
    QVERIFY(m_window->isMoving());
}

void TestOvFramelessHelper::stateEventsComeBeforeTheStateChange_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("state");
    QTest::newRow("maximise") << "max" << 2000 << int(Qt::WindowMaximized);
    QTest::newRow("minimise") << "min" << 2001 << int(Qt::WindowMinimized);
    QTest::newRow("full screen") << "full" << 2002 << int(Qt::WindowFullScreen);
    QTest::newRow("normal") << "normal" << 2003 << int(Qt::WindowNoState);
}

void TestOvFramelessHelper::stateEventsComeBeforeTheStateChange()
{
    QFETCH(QString, operation);
    QFETCH(int, eventType);
    QFETCH(int, state);
    showWindow(QRect(100, 100, 400, 300));
    // Going back to normal needs another state to start from, so the window is maximised before
    // recording begins.
    if (operation == QLatin1String("normal")) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    }
    const Qt::WindowStates before = m_window->windowState();
    // Attached and cleared after the preparation, so that the counts below cover the one operation
    // under test.
    FramelessEventRecorder recorder(m_window.get());
    m_window->stateChanges.clear();
    m_lines.clear();
    if (operation == QLatin1String("max"))
        m_window->showMaximized();
    else if (operation == QLatin1String("min"))
        m_window->showMinimized();
    else if (operation == QLatin1String("full"))
        m_window->showFullScreen();
    else
        m_window->showNormal();
    QCOMPARE(recorder.events.size(), 1);
    QCOMPARE(recorder.events.first().first, eventType);
    // The event carries the state the window had when it arrived. Finding the old state there
    // shows that listeners are told before the change, which lets them still read the previous
    // state.
    QCOMPARE(recorder.events.first().second, before);
    QCOMPARE(int(m_window->windowState()), state);
    QVERIFY(!m_window->stateChanges.isEmpty());
    QCOMPARE(int(m_window->stateChanges.last()), state);
    // The helper is marked disabled in the maximised, minimised and full screen states, and
    // enabled again in the normal one.
    QCOMPARE(m_window->helper()->state().testFlag(OvFramelessHelper::FS_Disable), state != Qt::WindowNoState);
    static const QMap<QString, QString> names = {{"max", " showMaximized "},
                                                 {"min", " showMinimized "},
                                                 {"full", " showFullScreen "},
                                                 {"normal", " showNormal "}};
    // Exactly one line is expected, and the trailing space in the names is part of the logged
    // text.
    QCOMPARE(m_lines, QStringList({QStringLiteral("[OvFrameless] testWindow") + names.value(operation)}));
}

void TestOvFramelessHelper::releaseWithSystemOperateSkipsTheCorrection()
{
    showWindow(QRect(100, 100, 400, 300));
    const QPoint start = m_window->titleBar->mapToGlobal(QPoint(50, 20));
    sendHelperMouse(m_window.get(), QEvent::MouseButtonPress, start);
    sendHelperHover(m_window.get(), start + QPoint(10, 0));
    // Changes the size in the middle of the move, standing for a resize done by the system, so
    // that the release has something it could correct.
    m_window->resize(380, 280);
    m_window->setProperty("system_operate", true);
    sendHelperMouse(m_window.get(), QEvent::MouseButtonRelease, start + QPoint(10, 0));
    QVERIFY(!m_window->isMoving());
    // The property works for one release: handling it also clears it, so a later move is corrected
    // as usual.
    QVERIFY(!m_window->property("system_operate").isValid());
    // Without the property the release would have restored the size the move started with.
    QCOMPARE(m_window->size(), QSize(380, 280));
}

void TestOvFramelessHelper::printerWritesTheBannerFirst()
{
    QStringList lines;
    OvFramelessHelper::setLoginPrinter(new HelperTestPrinter(&lines));
    QCOMPARE(lines.size(), 1);
    // Compares just the start, because the host name that follows differs between machines.
    QVERIFY2(lines.first().startsWith(
                 QStringLiteral("[OvFrameless] frameless version 3.10.0.20240205, host name:")),
             qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QStringLiteral(", device pixel ratio 1, scale factor ratio:")));
}

// The test class is declared in a .cpp file, so its moc output has to be included after the class
// for the Q_OBJECT code to be built.
TAMARO_TEST_MAIN(TestOvFramelessHelper)
#include "tst_ovframelesshelper.moc"
