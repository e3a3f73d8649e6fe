// The overlay scroll bar over a list: 16 px wide when attached, 12 px once shown, the list's range copied
// then, the two bars coupled both ways, the buttons stepping within the range and their pressed pictures.

#include <basescrollbar.h>
#include <ovthemeconfig.h>

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

// Attaches the bar to a small scroll area and follows values from the area's own scroll bar to the
// slider and back. Attaching makes the bar a child of the area, so tests create it with new and
// leave its deletion to the area. The range reaches the slider only after the area is shown, which
// is why the tests wait for it before they move anything. The remaining tests use a bar without a
// parent to check its form, its pictures and the null case.
class TestBaseScrollBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formAndStyle();
    void widthsAfterAttachAndShow();
    void barsCoupledBothWays();
    void buttonsStepWithinTheRange_data();
    void buttonsStepWithinTheRange();
    void pressedPictures();
    void nullAreaDoesNothing();

private:
    // A 200 x 100 scroll area whose own vertical bar is off and whose range is 0..maximum.
    std::unique_ptr<QAbstractScrollArea> makeList(int maximum);
};

// A failure here makes QtTest skip all the test functions, so a missing theme shows up as one
// clear error and not as many wrong colours or pictures.
void TestBaseScrollBar::initTestCase()
{
    // The theme registers the meeting-kit bundle beside the test.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// The caller owns the area and must keep it alive for as long as it uses a bar attached to it.
std::unique_ptr<QAbstractScrollArea> TestBaseScrollBar::makeList(int maximum)
{
    auto list = std::make_unique<QAbstractScrollArea>();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->resize(200, 100);
    // The hidden scroll bar still keeps its range and value, so it can act as the model behind the
    // overlay bar.
    list->verticalScrollBar()->setRange(0, maximum);
    return list;
}

void TestBaseScrollBar::formAndStyle()
{
    BaseScrollBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("BaseScrollBar"));
    // A vertical QSlider has its minimum at the bottom; the inversion puts it at the top, as in a
    // scroll bar.
    QVERIFY(bar.slider()->invertedAppearance());
    QCOMPARE(bar.slider()->orientation(), Qt::Vertical);
    QCOMPARE(bar.upButton()->objectName(), QStringLiteral("up_bt"));
    QCOMPARE(bar.downButton()->objectName(), QStringLiteral("down_bt"));
    QCOMPARE(bar.upButton()->maximumHeight(), 12);
    QCOMPARE(bar.upButton()->iconSize(), QSize(12, 12));
    QVERIFY(bar.styleSheet().contains(QStringLiteral("#E6E6E6")));
    QVERIFY(!bar.upButton()->icon().isNull());
}

void TestBaseScrollBar::widthsAfterAttachAndShow()
{
    auto list = makeList(5);
    BaseScrollBar *bar = new BaseScrollBar;
    bar->attachTo(list.get());
    QCOMPARE(bar->parentWidget(), list.get());
    // Attaching alone gives the first width: x = 200 - 16 = 184, over the full height of 100.
    QCOMPARE(bar->geometry(), QRect(200 - 16, 0, 16, 100));
    list->show();
    // The narrower width comes with the show and possibly some events later, so the check polls
    // until the bar sits at x = 188.
    QTRY_COMPARE(bar->geometry(), QRect(200 - 12, 0, 12, 100));
    QCOMPARE(bar->slider()->minimum(), list->verticalScrollBar()->minimum());
    QCOMPARE(bar->slider()->maximum(), list->verticalScrollBar()->maximum());
}

void TestBaseScrollBar::barsCoupledBothWays()
{
    auto list = makeList(5);
    BaseScrollBar *bar = new BaseScrollBar;
    bar->attachTo(list.get());
    list->show();
    // Values are set only after the area's range has arrived at the slider, so a late range change
    // can't interfere with them.
    QTRY_COMPARE(bar->slider()->maximum(), list->verticalScrollBar()->maximum());
    list->verticalScrollBar()->setValue(3);
    QCOMPARE(bar->slider()->value(), 3);
    // The coupling doesn't run in circles, because setting a Qt slider to the value it already has
    // emits no valueChanged.
    bar->slider()->setValue(1);
    QCOMPARE(list->verticalScrollBar()->value(), 1);
}

void TestBaseScrollBar::buttonsStepWithinTheRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("after");
    // With the range 0..5 a step down from 5 and a step up from 0 must leave the value alone;
    // elsewhere a click moves it by exactly one.
    QTest::newRow("down at the end stays") << 5 << true << 5;
    QTest::newRow("down in the middle") << 2 << true << 3;
    QTest::newRow("up at the top stays") << 0 << false << 0;
    QTest::newRow("up in the middle") << 2 << false << 1;
}

void TestBaseScrollBar::buttonsStepWithinTheRange()
{
    QFETCH(int, start);
    QFETCH(bool, down);
    QFETCH(int, after);
    auto list = makeList(5);
    BaseScrollBar *bar = new BaseScrollBar;
    bar->attachTo(list.get());
    list->show();
    QTRY_COMPARE(bar->slider()->maximum(), list->verticalScrollBar()->maximum());
    QCOMPARE(list->verticalScrollBar()->maximum(), 5);
    // The start value goes in through the slider and reaches the area by the coupling. For "down
    // in the middle" both hold 2 before the click and 3 after it.
    bar->slider()->setValue(start);
    (down ? bar->downButton() : bar->upButton())->click();
    QCOMPARE(bar->slider()->value(), after);
    QCOMPARE(list->verticalScrollBar()->value(), after);
}

void TestBaseScrollBar::pressedPictures()
{
    BaseScrollBar bar;
    // Emitting the button's signal directly triggers the picture change without a simulated mouse
    // press.
    emit bar.downButton()->pressed();
    const QImage pressed = bar.downButton()->icon().pixmap(12, 12).toImage();
    // QImage counts images of different pixel formats as unequal, so the file's picture is
    // converted to the format of the icon's before the comparison.
    QCOMPARE(pressed,
             QImage(QStringLiteral(":/res/login/down-clicked.png")).convertToFormat(pressed.format()));
    emit bar.downButton()->released();
    const QImage released = bar.downButton()->icon().pixmap(12, 12).toImage();
    QCOMPARE(released,
             QImage(QStringLiteral(":/res/login/scrolldown.png")).convertToFormat(released.format()));
    emit bar.upButton()->pressed();
    const QImage upPressed = bar.upButton()->icon().pixmap(12, 12).toImage();
    QCOMPARE(upPressed,
             QImage(QStringLiteral(":/res/login/up-clicked.png")).convertToFormat(upPressed.format()));
}

// Attaching to null must leave the bar without a parent and unconnected to any area. Showing it
// then keeps the form's own size, 93 x 300, and not one of the attached widths.
void TestBaseScrollBar::nullAreaDoesNothing()
{
    BaseScrollBar bar;
    bar.attachTo(nullptr);
    QVERIFY(!bar.parentWidget());
    bar.show();
    // Lets work queued by the show run first, so a late resize would be caught by the size check.
    QCoreApplication::processEvents();
    QCOMPARE(bar.size(), QSize(93, 300));
}

TAMARO_TEST_MAIN(TestBaseScrollBar)
#include "tst_basescrollbar.moc"
