// A settings page's tips button offscreen: the bubble while the pointer rests on it, where it stands, its
// text and the button's icons.

#include "testenvironment.h"

#include <imagebutton.h>
#include <ovbubblewidget.h>
#include <ovtipbubble.h>

#include <QLabel>
#include <QtTest>

#include <memory>

// Drives a tips button's bubble without a real mouse: enter() and leave() send the hover events
// straight to the button, and the tests read the result from OvTipBubble::bubble(). init() puts a
// new button at a known place on a shown page, and watch() attaches the tip under test to it.
// After leave() the tests wait for the bubble to go before they look further. The metatype
// declaration lets a placement be a column of test data.
Q_DECLARE_METATYPE(OvTipBubble::Placement)

class TestOvTipBubble : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The button is a child of the page and goes with it, so the plain button pointer is stale
    // until init() sets it again.
    void cleanup() { page.reset(); }

    void bubbleShowsWhileThePointerRests();
    void placement_data();
    void placement();
    void textIsAskedForAtEachShowing();
    void aShowingBubbleStaysWhereItIsOnlyWhenAskedTo();

private:
    OvTipBubble *watch(OvTipBubble::Placement placement, bool wrap = true);
    void enter() { send(QEvent::Enter); }
    void leave() { send(QEvent::Leave); }
    void send(QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(button, &event);
    }

    const QString tipIcon = QStringLiteral(":/res/SettingsPage/waitcomment.svg");
    const QString tipHoverIcon = QStringLiteral(":/res/SettingsPage/iwaitcomment.svg");
    std::unique_ptr<QWidget> page;
    ImageButton *button = nullptr;
    // The text callback given to the tip reads this member when it is called, so a test can change
    // the text after watch(). init() does not set it back.
    QString text = QStringLiteral("在此处的更改也将用于该会议号所有已预约的会议");
};

void TestOvTipBubble::init()
{
    page = std::make_unique<QWidget>();
    page->setGeometry(100, 300, 400, 400);
    button = new ImageButton(page.get());
    // With the page at (100, 300), the button's corner lies at (150, 500) on the screen. Its 14
    // pixels of height return as the gap of 14 in the "below" placement row.
    button->setGeometry(50, 200, 14, 14);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

OvTipBubble *TestOvTipBubble::watch(OvTipBubble::Placement placement, bool wrap)
{
    return new OvTipBubble(
        button, page.get(), [this] { return text; }, placement, wrap);
}

void TestOvTipBubble::bubbleShowsWhileThePointerRests()
{
    OvTipBubble *tip = watch(OvTipBubble::Placement::Above, false);
    QCOMPARE(button->icon(), tipIcon);
    QVERIFY(!tip->bubble());
    enter();
    QVERIFY(tip->bubble());
    QVERIFY(tip->bubble()->isVisible());
    QCOMPARE(tip->bubble()->parentWidget(), page.get());
    // Unwrapped, the bubble breaks the text itself.
    QCOMPARE(tip->bubble()->textLabel()->text().remove(QLatin1Char('\n')), text);
    QVERIFY(!tip->bubble()->textLabel()->wordWrap());
    QCOMPARE(button->icon(), tipHoverIcon);
    // bubble() returning null would only show that the tip let go of the bubble. The QPointer
    // turns null when the object itself is destroyed.
    QPointer<OvBubbleWidget> shown = tip->bubble();
    leave();
    QTRY_VERIFY(!tip->bubble());
    QTRY_VERIFY(!shown); // released
    QCOMPARE(button->icon(), tipIcon);
}

void TestOvTipBubble::placement_data()
{
    QTest::addColumn<OvTipBubble::Placement>("placement");
    QTest::addColumn<int>("buttonY");    // in the page
    QTest::addColumn<int>("bottomGap");  // the bubble's bottom below the button's top
    QTest::addColumn<int>("topGap");     // or, when not 0, its top below the button's top
    QTest::addColumn<int>("bubbleType"); // 0: not checked
    // The button's top is at 300 + 200 = 500 on the screen, so a gap of 4 puts the bubble's bottom
    // edge at 504, and the -2 two rows on puts it at 498.
    QTest::newRow("above") << OvTipBubble::Placement::Above << 200 << 4 << 0 << 0;
    QTest::newRow("above once") << OvTipBubble::Placement::AboveOnce << 200 << 6 << 0 << 0;
    QTest::newRow("above, room enough") << OvTipBubble::Placement::AboveOrBelow << 200 << -2 << 0 << 2;
    // At -290 the button's top is 300 - 290 = 10 on the screen, too little room above it. The
    // bubble goes below, its top at 10 + 14 = 24, and has type 1 instead of 2.
    QTest::newRow("below, near the screen's top")
        << OvTipBubble::Placement::AboveOrBelow << -290 << 0 << 14 << 1;
}

void TestOvTipBubble::placement()
{
    QFETCH(OvTipBubble::Placement, placement);
    QFETCH(int, buttonY);
    QFETCH(int, bottomGap);
    QFETCH(int, topGap);
    QFETCH(int, bubbleType);
    button->move(50, buttonY);
    OvTipBubble *tip = watch(placement);
    enter();
    const QRect bubble(tip->bubble()->pos(), tip->bubble()->size());
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(bubble.x() + bubble.width() / 2, corner.x() + button->width() / 2);
    if (topGap != 0)
        QCOMPARE(bubble.y(), corner.y() + topGap);
    else
        QCOMPARE(bubble.y() + bubble.height(), corner.y() + bottomGap);
    if (bubbleType != 0)
        QCOMPARE(tip->bubble()->bubbleType(), bubbleType);
}

void TestOvTipBubble::textIsAskedForAtEachShowing()
{
    OvTipBubble *tip = watch(OvTipBubble::Placement::Above);
    enter();
    QCOMPARE(tip->bubble()->textLabel()->text(), text);
    QVERIFY(tip->bubble()->textLabel()->wordWrap());
    leave();
    QTRY_VERIFY(!tip->bubble());
    text = QStringLiteral("The changes will take effect for all scheduled meetings using this meeting ID.");
    // Waits out the time in which a new enter is ignored.
    QTest::qWait(200); // an enter right after a leave is a flicker, and ignored
    enter();
    QVERIFY(tip->bubble());
    QCOMPARE(tip->bubble()->textLabel()->text(), text);
}

void TestOvTipBubble::aShowingBubbleStaysWhereItIsOnlyWhenAskedTo()
{
    // The bubble is moved by hand and the button entered again while it shows. Above puts the
    // bubble back where it was, AboveOnce leaves it where it was moved, and one comparison covers
    // both.
    for (const auto placement : {OvTipBubble::Placement::AboveOnce, OvTipBubble::Placement::Above}) {
        OvTipBubble *tip = watch(placement);
        enter();
        const QPoint placed = tip->bubble()->pos();
        tip->bubble()->move(placed + QPoint(30, 30));
        enter();
        QCOMPARE(tip->bubble()->pos() == placed, placement == OvTipBubble::Placement::Above);
        leave();
        QTRY_VERIFY(!tip->bubble());
        // The next round attaches another tip to the same button, so this one has to go first or
        // both would answer the events.
        delete tip;
        QTest::qWait(200);
    }
}

TAMARO_TEST_MAIN(TestOvTipBubble)
#include "tst_ovtipbubble.moc"
