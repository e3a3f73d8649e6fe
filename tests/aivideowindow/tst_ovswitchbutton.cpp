// The two-position switch offscreen: knob geometry per state and size, which half a press reaches, the
// animation's end and its one signal, the silent setChecked and painting without a knob colour.
#include <ovswitchbutton.h>

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

// The `_data()` slots fill the rows that the slot of the same name fetches. Clicks are sent to a
// button that is never shown, and every expected position is given in the button's own
// coordinates. On puts the knob in the left half, off in the right.
class TestOvSwitchButton : public QObject
{
    Q_OBJECT
private slots:
    void knobFollowsStateAndSize_data();
    void knobFollowsStateAndSize();
    void pressOnAHalf_data();
    void pressOnAHalf();
    void signalsOnceTheKnobArrives_data();
    void signalsOnceTheKnobArrives();
    void setCheckedIsSilent();
    void invalidSliderColourLeavesTheKnobUndrawn();
    void propertiesHaveTheirDefaults();
};

// The knob is half the width, rounded down, less one pixel, and two pixels lower than the button.
// For 144x32 that gives 144 / 2 - 1 = 71 by 30; for the odd width 101 it gives 50 - 1 = 49.
// setChecked places it at x = 1 for on and at x = 71 for off.
void TestOvSwitchButton::knobFollowsStateAndSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QRect>("knob");
    QTest::newRow("144x32 on") << QSize(144, 32) << true << QRect(1, 1, 71, 30);
    QTest::newRow("144x32 off") << QSize(144, 32) << false << QRect(71, 1, 71, 30);
    QTest::newRow("200x32 off") << QSize(200, 32) << false << QRect(99, 1, 99, 30);
    QTest::newRow("odd width on") << QSize(101, 20) << true << QRect(1, 1, 49, 18);
}

void TestOvSwitchButton::knobFollowsStateAndSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, checked);
    QFETCH(QRect, knob);
    OvSwitchButton button;
    button.setFixedSize(size);
    // A new button is on already, so in the "on" rows this call changes no state and the knob
    // still has to fit the size set just before.
    button.setChecked(checked);
    QCOMPARE(button.knobRect(), knob);
    QVERIFY(button.isChecked() == checked);
}

// At a width of 144 the halves meet at 72, so 20 lies in the left half and 120 in the right. A
// press on the half that already holds the knob changes nothing; the switch does not toggle on
// every press.
void TestOvSwitchButton::pressOnAHalf_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("changes");
    QTest::newRow("on, left half") << true << 20 << false;
    QTest::newRow("on, right half") << true << 120 << true;
    QTest::newRow("off, right half") << false << 120 << false;
    QTest::newRow("off, left half") << false << 20 << true;
}

void TestOvSwitchButton::pressOnAHalf()
{
    QFETCH(bool, checked);
    QFETCH(int, x);
    QFETCH(bool, changes);
    OvSwitchButton button;
    button.setFixedSize(144, 32);
    button.setChecked(checked);
    QSignalSpy spy(&button, &OvSwitchButton::sigCheckedChanged);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(x, 16));
    // The state has to change with the click itself, while the signal is waited for below because
    // it comes only when the animation ends.
    QCOMPARE(button.isChecked(), changes ? !checked : checked);
    if (changes) {
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), !checked);
    } else {
        // No animation was started: nothing can arrive later.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.knobRect().x(), checked ? 1 : 71);
    }
    // In the rows that changed nothing, this point lies on the half a left press would switch to,
    // so the unchanged state shows that the right button is ignored.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(checked ? 120 : 20, 16));
    QCOMPARE(button.isChecked(), changes ? !checked : checked);
}

void TestOvSwitchButton::signalsOnceTheKnobArrives_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("endX");
    // An animated move to off ends at half the width, 144 / 2 = 72, one pixel further right than
    // the 71 that setChecked(false) gives.
    QTest::newRow("the window's switch") << QSize(144, 32) << 72;
    // Narrower than ten pixels: the step must still move the knob.
    QTest::newRow("narrow") << QSize(8, 6) << 4;
}

void TestOvSwitchButton::signalsOnceTheKnobArrives()
{
    QFETCH(QSize, size);
    QFETCH(int, endX);
    OvSwitchButton button;
    button.setFixedSize(size);
    QSignalSpy spy(&button, &OvSwitchButton::sigCheckedChanged);
    // Relies on a new button being on: a press near the right edge, x = 142 or x = 6, then
    // switches it off.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(size.width() - 2, size.height() / 2));
    // Checked before any event loop runs, so a signal sent straight from the press would be caught
    // here.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(button.knobRect().x(), endX);

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, size.height() / 2));
    QVERIFY(button.isChecked());
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(button.knobRect().x(), 1);
}

void TestOvSwitchButton::setCheckedIsSilent()
{
    OvSwitchButton button;
    button.setFixedSize(144, 32);
    QSignalSpy spy(&button, &OvSwitchButton::sigCheckedChanged);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(120, 16));
    // An animation under way is cut short too.
    button.setChecked(true);
    QCOMPARE(button.knobRect().x(), 1);
    button.setChecked(false);
    QCOMPARE(button.knobRect().x(), 71);
    // Gives the event loop a turn, so that a step left over from the interrupted animation would
    // show up in the spy.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void TestOvSwitchButton::invalidSliderColourLeavesTheKnobUndrawn()
{
    OvSwitchButton button;
    button.setFixedSize(144, 32);
    button.setBackgroundColor(QColor(10, 20, 30));
    button.setTextColor(QColor(250, 0, 0));
    button.setTextOn(QStringLiteral("ON"));
    button.setSliderColor(QColor());
    QImage picture(button.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    button.render(&picture);
    // Where the knob would be and no text lies: the track.
    QCOMPARE(picture.pixelColor(5, 5), QColor(10, 20, 30));
    bool textSeen = false;
    // The track's red is 10, so a value above 150 in the left half can come only from the text.
    // The limit lies well below the text's 250 to allow for softened glyph edges.
    for (int x = 0; x < 71 && !textSeen; ++x)
        for (int y = 0; y < 32 && !textSeen; ++y)
            textSeen = picture.pixelColor(x, y).red() > 150;
    QVERIFY(textSeen);

    // The counterpart: with a valid, opaque colour the same pixel shows the knob instead of the
    // track.
    button.setSliderColor(QColor(0, 200, 0));
    picture.fill(Qt::transparent);
    button.render(&picture);
    QCOMPARE(picture.pixelColor(5, 5), QColor(0, 200, 0));
}

void TestOvSwitchButton::propertiesHaveTheirDefaults()
{
    OvSwitchButton button;
    QCOMPARE(button.property("borderRadius").toInt(), 3);
    QCOMPARE(button.property("backgroundColor").value<QColor>(), QColor(38, 39, 48, 229));
    QCOMPARE(button.property("sliderColor").value<QColor>(), QColor(255, 255, 255, 51));
    QCOMPARE(button.property("checkedTextColor").value<QColor>(), QColor(255, 255, 255, 153));
    QCOMPARE(button.property("fontSize").toInt(), 12);
    // setProperty returns true only for a property declared in the class, not for one added at run
    // time, and the getter then shows that the value arrived.
    QVERIFY(button.setProperty("textOff", QStringLiteral("他人看我")));
    QCOMPARE(button.textOff(), QStringLiteral("他人看我"));
}

TAMARO_TEST_MAIN(TestOvSwitchButton)
#include "tst_ovswitchbutton.moc"
