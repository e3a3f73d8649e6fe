// The small controls: empty-box clicks, the wheel, slider decoration, hover cells, the ticker and the
// frame decision.

#include <ovcombobox.h>
#include <ovlabelticker.h>
#include <ovslider.h>
#include <ovtableview.h>
#include <winmsgfilter.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Sends synthetic events straight to the controls, then checks their signals, their state and the
// results of static helpers. sendEvent delivers before it returns, so most checks follow at once;
// the ticker test has to wait on the event loop. Tests with a _data slot run once per row, and
// each test builds its own controls, so they share nothing. moveOverCell aims at the centre of a
// cell in viewport coordinates, so the view needs a model and a size that shows the cell.
void moveOverCell(OvTableView &view, int row, int column)
{
    const QPoint centre = view.visualRect(view.model()->index(row, column)).center();
    QMouseEvent move(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
}
} // namespace

class TestSmallControls : public QObject
{
    Q_OBJECT
private slots:
    void comboBoxReportsLeftPressWhenEmpty_data();
    void comboBoxReportsLeftPressWhenEmpty();
    void comboBoxIgnoresTheWheel();
    void sliderDecorationByValue_data();
    void sliderDecorationByValue();
    void sliderHandleStaysInsideTheGroove_data();
    void sliderHandleStaysInsideTheGroove();
    void tableLeavesTheOldCellBeforeEnteringTheNext();
    void tickerStartsOneTimer();
    void frameDecision_data();
    void frameDecision();
};

void TestSmallControls::comboBoxReportsLeftPressWhenEmpty_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    // The button travels as an int because the column type is int; the test casts it back to
    // Qt::MouseButton.
    QTest::newRow("empty, left") << 0 << int(Qt::LeftButton) << 1;
    QTest::newRow("empty, right") << 0 << int(Qt::RightButton) << 0;
    QTest::newRow("one item, left") << 1 << int(Qt::LeftButton) << 0;
}

void TestSmallControls::comboBoxReportsLeftPressWhenEmpty()
{
    QFETCH(int, items);
    QFETCH(int, button);
    QFETCH(int, emitted);
    OvComboBox box;
    for (int i = 0; i < items; ++i)
        box.addItem(QStringLiteral("item"));
    // The signal has two overloads, one plain and one carrying the box. Both have to fire the same
    // number of times.
    QSignalSpy plain(&box, QOverload<>::of(&OvComboBox::onClickEmptyComboBox));
    QSignalSpy withBox(&box, QOverload<OvComboBox *>::of(&OvComboBox::onClickEmptyComboBox));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    // A press on a box with items can open its popup; this closes it before the checks.
    box.hidePopup();
    QCOMPARE(plain.size(), emitted);
    QCOMPARE(withBox.size(), emitted);
    // first() needs a recorded signal, so the argument is read only in rows that expect one.
    if (emitted)
        QCOMPARE(withBox.first().first().value<OvComboBox *>(), &box);
}

void TestSmallControls::comboBoxIgnoresTheWheel()
{
    QScrollArea area;
    auto *content = new QWidget;
    // Far taller than the 200 pixel area, so there is something to scroll. Without that the scroll
    // bar would stay at 0 whatever the box did.
    content->setMinimumHeight(2000);
    auto *layout = new QVBoxLayout(content);
    auto *box = new OvComboBox(content);
    box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    layout->addWidget(box);
    layout->addStretch();
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    // One notch down, which would move a plain QComboBox from index 0 to 1. An ignored wheel event
    // travels on to the parent widgets, so the scroll bar check also shows that the box does not
    // hand it on to the area.
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(area.verticalScrollBar()->value(), 0);
}

// What counts is the distance from the middle in relation to the range. On 0 to 100, one step away
// shows nothing, 5 steps show the centre point, and 20 steps to either side add the line.
void TestSmallControls::sliderDecorationByValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("point");
    QTest::addColumn<bool>("line");
    QTest::newRow("middle") << 0 << 100 << 50 << false << false;
    QTest::newRow("near the middle") << 0 << 100 << 51 << false << false;
    QTest::newRow("55: centre point") << 0 << 100 << 55 << true << false;
    QTest::newRow("70: line and point") << 0 << 100 << 70 << true << true;
    QTest::newRow("30: line and point") << 0 << 100 << 30 << true << true;
    // The middle is 5, so 8 lies 3/10 of the range away, like 80 on a range of 0 to 100.
    QTest::newRow("small range follows its tenth") << 0 << 10 << 8 << true << true;
    // The middle is 200 and the range 200 wide, so 250 lies a quarter of the range away. The
    // minimum has to be taken into account.
    QTest::newRow("shifted range") << 100 << 300 << 250 << true << true;
    // Minimum equals maximum, so there is no width to measure a distance against, and both
    // decorations stay off.
    QTest::newRow("empty range") << 5 << 5 << 5 << false << false;
}

void TestSmallControls::sliderDecorationByValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, point);
    QFETCH(bool, line);
    const SliderDecoration look = OvSlider::decoration(minimum, maximum, value, 200);
    QCOMPARE(look.centrePoint, point);
    QCOMPARE(look.line, line);
    // Half of the width of 200 passed to decoration().
    if (point)
        QCOMPARE(look.centreX, 100);
    OvSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    slider.setValue(value);
    slider.resize(200, 20);
    // grab() runs the paint code for the row's range, the empty one included. The pixels
    // themselves are not compared.
    QVERIFY(!slider.grab().isNull());
}

// The handle is 10 wide on a groove from 0 to 200, and 4 pixels stay free at both ends: 0 moves to
// 4, and 190 moves to 186, where the handle ends at 196.
void TestSmallControls::sliderHandleStaysInsideTheGroove_data()
{
    QTest::addColumn<int>("handleX");
    QTest::addColumn<int>("expected");
    QTest::newRow("at the start") << 0 << 4;
    QTest::newRow("inside") << 100 << 100;
    QTest::newRow("at the end") << 190 << 186;
}

void TestSmallControls::sliderHandleStaysInsideTheGroove()
{
    QFETCH(int, handleX);
    QFETCH(int, expected);
    QCOMPARE(OvSlider::adjustedHandleX(handleX, 10, QRect(0, 0, 200, 6)), expected);
}

void TestSmallControls::tableLeavesTheOldCellBeforeEnteringTheNext()
{
    QStandardItemModel model(3, 3);
    OvTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    // Collects the three hover signals in one list, so the order between different signals can be
    // compared and not just their counts.
    QStringList order;
    connect(&view, &OvTableView::onHoverEnter, this,
            [&](const QModelIndex &index) { order << QStringLiteral("enter %1").arg(index.row()); });
    connect(&view, &OvTableView::onHoverMove, this,
            [&](const QModelIndex &index) { order << QStringLiteral("move %1").arg(index.row()); });
    connect(&view, &OvTableView::onHoverLeave, this,
            [&](const QModelIndex &index) { order << QStringLiteral("leave %1").arg(index.row()); });
    QEvent leave(QEvent::Leave);
    // No cell has been entered yet, so there is none to leave and nothing is reported.
    QCoreApplication::sendEvent(view.viewport(), &leave);
    QVERIFY(order.isEmpty());
    moveOverCell(view, 0, 0);
    // The same cell again gives a move, not a second enter.
    moveOverCell(view, 0, 0);
    // A new cell gives "leave 0" and then "enter 1", with no move for the event that enters it.
    moveOverCell(view, 1, 0);
    QCoreApplication::sendEvent(view.viewport(), &leave);
    // The first leave already gave up the cell, so this one adds nothing to the list.
    QCoreApplication::sendEvent(view.viewport(), &leave);
    QCOMPARE(order, (QStringList{"enter 0", "move 0", "leave 0", "enter 1", "leave 1"}));
}

void TestSmallControls::tickerStartsOneTimer()
{
    OvLabelTicker ticker;
    ticker.setText(QStringLiteral("i"));
    QSignalSpy finished(&ticker, &OvLabelTicker::finish);
    ticker.start();
    // Starting a running ticker must not leave a second timer behind; the single stop() below has
    // to end it.
    ticker.start();
    QVERIFY(ticker.isRunning());
    // finish arrives through the event loop, and more than one may have come by the time the
    // condition is polled.
    QTRY_VERIFY(finished.size() >= 1);
    ticker.stop();
    QVERIFY(!ticker.isRunning());
    // Stopping also puts the text back at its start.
    QCOMPARE(ticker.scrollOffset(), 0);
}

// The system frame stays only when all three conditions hold; the last three rows each drop a
// different one.
void TestSmallControls::frameDecision_data()
{
    QTest::addColumn<bool>("framelessWindow");
    QTest::addColumn<bool>("fullScreenHasBorder");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("keepFrame");
    QTest::newRow("frameless, border attribute, full screen") << true << true << true << true;
    QTest::newRow("frameless, border attribute, normal") << true << true << false << false;
    QTest::newRow("frameless without the attribute") << true << false << true << false;
    QTest::newRow("any other widget") << false << true << true << false;
}

void TestSmallControls::frameDecision()
{
    QFETCH(bool, framelessWindow);
    QFETCH(bool, fullScreenHasBorder);
    QFETCH(bool, fullScreen);
    QFETCH(bool, keepFrame);
    const auto expected =
        keepFrame ? WinMsgFilter::FrameDecision::KeepSystemFrame : WinMsgFilter::FrameDecision::RemoveFrame;
    QCOMPARE(WinMsgFilter::frameDecision(framelessWindow, fullScreenHasBorder, fullScreen), expected);
    QWidget plain;
    plain.setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    // This overload works out the window kind and the full screen state from the widget. A plain
    // QWidget is not the frameless kind, so its frame goes even in full screen.
    QCOMPARE(WinMsgFilter::frameDecision(&plain, fullScreenHasBorder),
             WinMsgFilter::FrameDecision::RemoveFrame);
    // Null is a valid argument and decides like any other widget.
    QCOMPARE(WinMsgFilter::frameDecision(nullptr, fullScreenHasBorder),
             WinMsgFilter::FrameDecision::RemoveFrame);
    WinMsgFilter filter;
    // A value the filter would not leave by chance: an event it does not handle must return false
    // and keep the result untouched, here with a null message as well.
    long result = 7;
    QVERIFY(!filter.nativeEventFilter("xcb_generic_event_t", nullptr, &result));
    QCOMPARE(result, 7L);
}

TAMARO_TEST_MAIN(TestSmallControls)
#include "tst_smallcontrols.moc"
