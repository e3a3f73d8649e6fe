// The panel base's drag and placement, and the frame layout's sizes and children.

#include <autoresizehandler.h>
#include <basewidget.h>
#include <framelayout.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The meeting window's subtitle bar keeps its own geometry in a frame layout; the layout knows it by
// its class name only.
class SubtitleBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {
// Sends one mouse event to the widget, with the global position worked out from the local one, so
// it suits presses and releases. Tests that need a move build the event themselves.
void sendPanelMouse(QWidget &widget, QEvent::Type type, const QPoint &pos,
                    Qt::MouseButton button = Qt::LeftButton)
{
    // The second button argument is the set still held down: the button itself for a press,
    // nothing for a release, as Qt reports it.
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
} // namespace

// Covers two independent things: the panel, driven by hand-made mouse events that are handled
// before the sending call returns, and the frame layout, driven by direct setGeometry() calls
// without a visible window. In the panel's constructor the first flag turns dragging on and the
// second turns centring on show on.
class TestBaseWidget : public QObject
{
    Q_OBJECT
private slots:
    void pressStartsADragOnlyInsideTheEdges_data();
    void pressStartsADragOnlyInsideTheEdges();
    void dragMovesByTheGlobalPointer();
    void dragOfAPanelInsideAWidgetStaysInIt_data();
    void dragOfAPanelInsideAWidgetStaysInIt();
    void dragOfAMaximisedPanelReAnchorsThePress();
    void showCentresOnTheScreenUnlessMaximised();
    void resizeIsReported();
    void frameLayoutSizesAndOutOfRange();
    void frameLayoutLeavesTheSubtitleBarAlone();
};

void TestBaseWidget::pressStartsADragOnlyInsideTheEdges_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    QTest::newRow("inside") << QPoint(5, 5) << int(Qt::LeftButton) << true;
    // A coordinate of 0 lies on the edge and doesn't count as inside, so neither (0, 5) nor (5, 0)
    // starts a drag.
    QTest::newRow("x 0") << QPoint(0, 5) << int(Qt::LeftButton) << false;
    QTest::newRow("y 0") << QPoint(5, 0) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(5, 5) << int(Qt::RightButton) << false;
}

void TestBaseWidget::pressStartsADragOnlyInsideTheEdges()
{
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    QFETCH(bool, drags);
    BaseWidget panel(nullptr, true, false);
    // A widget without a parent has the window bit set by Qt; masking it out leaves the flags that
    // the panel asks for.
    QCOMPARE(panel.windowFlags() & ~Qt::Window, Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    sendPanelMouse(panel, QEvent::MouseButtonPress, pos, Qt::MouseButton(button));
    QCOMPARE(panel.isDragging(), drags);
    // With dragging turned off, no position or button of any row may start a drag.
    BaseWidget fixed(nullptr, false, false);
    sendPanelMouse(fixed, QEvent::MouseButtonPress, pos, Qt::MouseButton(button));
    QVERIFY(!fixed.isDragging());
}

void TestBaseWidget::dragMovesByTheGlobalPointer()
{
    BaseWidget panel(nullptr, true, false);
    panel.setGeometry(100, 100, 200, 100);
    sendPanelMouse(panel, QEvent::MouseButtonPress, QPoint(10, 20));
    // The local position deliberately disagrees with the global one. The panel must land at global
    // minus anchor, (400 - 10, 300 - 20) = (390, 280); reckoning from the local position would
    // give (140, 140).
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 60), QPoint(400, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &move);
    QCOMPARE(panel.pos(), QPoint(390, 280));
    sendPanelMouse(panel, QEvent::MouseButtonRelease, QPoint(50, 60));
    QVERIFY(!panel.isDragging());
}

void TestBaseWidget::dragOfAPanelInsideAWidgetStaysInIt_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");
    // The pointer moves from (10, 20) to (13, 22), by 3 and 2, and the panel goes from (100, 100)
    // to (103, 102).
    QTest::newRow("a few pixels") << QPoint(13, 22) << QPoint(103, 102);
    // The limit is the area less the panel: 400 - 200 and 300 - 100, so the panel stops at (200,
    // 200), touching the right and bottom edges.
    QTest::newRow("past the right and bottom") << QPoint(900, 900) << QPoint(200, 200);
    QTest::newRow("past the left and top") << QPoint(-500, -500) << QPoint(0, 0);
}

// A bar over a video moves as far as the pointer does, in the video's coordinates, never out of sight.
void TestBaseWidget::dragOfAPanelInsideAWidgetStaysInIt()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    QWidget area;
    // The area is placed away from the screen's origin so that mixing up global and parent
    // coordinates shows: the small move would end near (603, 402) and not at (103, 102).
    area.setGeometry(500, 300, 400, 300);
    BaseWidget panel(&area, true, false);
    panel.setGeometry(100, 100, 200, 100);
    sendPanelMouse(panel, QEvent::MouseButtonPress, QPoint(10, 20));
    QMouseEvent move(QEvent::MouseMove, to, panel.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &move);
    QCOMPARE(panel.pos(), expected);
}

// Dragging a maximised panel first restores it. The press point is scaled to the normal width so
// that the pointer stays over the same relative place on the narrower panel, and the drag goes on.
void TestBaseWidget::dragOfAMaximisedPanelReAnchorsThePress()
{
    BaseWidget panel(nullptr, true, false);
    panel.setGeometry(10, 10, 300, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setWindowState(Qt::WindowMaximized);
    // The maximised size arrives with later events; the width read below would be the old 300
    // without this wait.
    QTRY_VERIFY(panel.width() > 300);
    const int maximisedWidth = panel.width();
    const int normalWidth = panel.normalGeometry().width();
    QCOMPARE(normalWidth, 300);
    sendPanelMouse(panel, QEvent::MouseButtonPress, QPoint(200, 20));
    // The move is at the very point of the press, so the first move event is enough to restore the
    // panel, whatever its distance.
    QMouseEvent move(QEvent::MouseMove, QPoint(200, 20), panel.mapToGlobal(QPoint(200, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &move);
    QVERIFY(!panel.isMaximized());
    // Only x is scaled. On a screen 800 wide, 200 * 300 / 800 gives 75; y stays at 20.
    QCOMPARE(panel.dragAnchor(), QPoint(qRound(200.0 * normalWidth / maximisedWidth), 20));
    QVERIFY(panel.isDragging());
}

void TestBaseWidget::showCentresOnTheScreenUnlessMaximised()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    BaseWidget panel(nullptr, true, true);
    // Starts near the top left corner, so the panel passes only if the show really moves it.
    panel.setGeometry(area.x() + 3, area.y() + 4, 200, 100);
    panel.show();
    // Half of the space left over goes on each side: on an 800 x 600 screen a 200 x 100 panel
    // lands at (300, 250) from the screen's origin.
    QCOMPARE(panel.pos(), QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 100) / 2));
    QVERIFY(!AutoResizeHandler::exceedsScreen(&panel));
    // One pixel more than the screen's width is enough to count as too large, even though the
    // height fits.
    panel.resize(area.width() + 1, 100);
    QVERIFY(AutoResizeHandler::exceedsScreen(&panel));
    panel.showMaximized();
    // The offscreen screen has no task bar: the panel goes full screen and stays there.
    QTRY_VERIFY(panel.isFullScreen());
    const QPoint placed = panel.pos();
    // A direct request to centre must also leave a full-screen panel where it is.
    AutoResizeHandler::centerOnScreen(&panel, true);
    QCOMPARE(panel.pos(), placed);
}

void TestBaseWidget::resizeIsReported()
{
    BaseWidget panel(nullptr, false, false);
    panel.resize(100, 50);
    panel.show();
    // The spy is created after the first show, so the resize event that comes with showing is not
    // counted.
    QSignalSpy resized(&panel, &BaseWidget::onDidResize);
    panel.resize(120, 60);
    QTRY_COMPARE(resized.size(), 1);
    // The signal passes the new size first and the old size second, in the order of a
    // QResizeEvent.
    QCOMPARE(resized.first().at(0).toSize(), QSize(120, 60));
    QCOMPARE(resized.first().at(1).toSize(), QSize(100, 50));
}

void TestBaseWidget::frameLayoutSizesAndOutOfRange()
{
    auto *layout = new FrameLayout(nullptr, 5, 0, 0);
    // Without items there is nothing to measure, and the minimum stays at Qt's invalid size.
    QCOMPARE(layout->minimumSize(), QSize(-1, -1));
    QWidget host;
    // The host takes over the layout, and widgets added afterwards become the host's children, so
    // nothing here deletes them by hand.
    host.setLayout(layout);
    auto *first = new QWidget;
    first->setMinimumSize(100, 50);
    auto *second = new QWidget;
    second->setMinimumSize(80, 70);
    layout->addWidget(first);
    layout->addWidget(second);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->contentsMargins(), QMargins(5, 5, 5, 5));
    // The items lie on top of each other, so each dimension is the largest among them: width 100
    // from the first, height 70 from the second. The margins of 5 are not added.
    QCOMPARE(layout->minimumSize(), QSize(100, 70));
    QCOMPARE(layout->sizeHint(), QSize(100, 70));
    // QLayout's own code walks the items until itemAt() returns null, so an index at or past the
    // end must give null and not fail.
    QVERIFY(!layout->itemAt(-1));
    QVERIFY(!layout->itemAt(2));
    QVERIFY(!layout->takeAt(2));
    QVERIFY(!layout->takeAt(-1));
    layout->setGeometry(QRect(0, 0, 300, 200));
    // Both items get the same rectangle, the given one less 5 on each side: 300 - 10 = 290 and 200
    // - 10 = 190.
    QCOMPARE(first->geometry(), QRect(5, 5, 290, 190));
    QCOMPARE(second->geometry(), QRect(5, 5, 290, 190));
    // takeAt() hands the layout item to the caller, who has to delete it.
    delete layout->takeAt(0);
    QCOMPARE(layout->count(), 1);
}

void TestBaseWidget::frameLayoutLeavesTheSubtitleBarAlone()
{
    QWidget host;
    auto *layout = new FrameLayout(&host, 0, 0, 0);
    host.setLayout(layout);
    auto *bar = new SubtitleBar(&host);
    // This geometry is set before the bar joins the layout and must survive both the adding and
    // the layout pass.
    bar->setGeometry(10, 150, 100, 20);
    auto *video = new QWidget(&host);
    layout->addWidget(bar);
    layout->addWidget(video);
    layout->setGeometry(QRect(0, 0, 400, 300));
    QCOMPARE(bar->geometry(), QRect(10, 150, 100, 20));
    // An ordinary widget in the same layout still fills the whole rectangle, so the exception
    // holds for the bar alone.
    QCOMPARE(video->geometry(), QRect(0, 0, 400, 300));
}

TAMARO_TEST_MAIN(TestBaseWidget)
#include "tst_basewidget.moc"
