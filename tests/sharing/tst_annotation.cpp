/*
 * Drives one annotation overlay at a time with synthetic mouse events and commands, then checks
 * what the fake engine was asked to send, which lines the overlay keeps and what it paints.
 * Outgoing strokes are read back from the engine's recorded calls; incoming ones are built by a
 * helper and handed to the overlay, or played through the engine callback in the filter test.
 * Points on the wire run from 0 to 1000 on each axis whatever the overlay's size, so many expected
 * numbers are scalings from pixels. Each test gets its own window system, adaptor and login, so
 * call counts start at zero.
 */
#include "adaptorfixture.h"
#include "sendmouse.h"
#include "testenvironment.h"

#include <annotation.h>
#include <annotationpresenter.h>
#include <fakewindowsystem.h>
#include <uidelay.h>

#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace RookSDK;

namespace {

// A stroke through the points: pressed at the first, moved through all but the last, released there.
void stroke(QWidget *target, const QVector<QPoint> &path)
{
    // The path must hold at least one point, because first() and last() need an element. With
    // exactly one, the loop is skipped and only a press and a release are sent.
    sendMouse(target, QEvent::MouseButtonPress, path.first());
    // The first point gets a move as well as the press, and the last gets only the release. A
    // two-point path is therefore press at A, move at A, release at B.
    for (int i = 0; i + 1 < path.size(); ++i)
        sendMouse(target, QEvent::MouseMove, path.at(i));
    sendMouse(target, QEvent::MouseButtonRelease, path.last());
}

// Builds a line as it would arrive from another participant. The points are in the 0 to 1000 wire
// space, not in pixels, so (500, 500) is the middle of an overlay of any size.
OvUI::UILine received(const QString &owner, const QString &target, const QString &colour,
                      QVector<QPoint> points, int groupId = 1, bool finished = true)
{
    OvUI::UILine line;
    line.groupId = groupId;
    line.owner = owner;
    line.target = target;
    line.color = colour;
    // The fully transparent colour marks an eraser stroke and brings its width of 30; any other
    // colour gets the pencil's width of 3.
    line.width = colour == QLatin1String("#00000000") ? 30 : 3;
    line.tool = colour == QLatin1String("#00000000") ? 3 : 2;
    line.finished = finished;
    line.points = std::move(points);
    return line;
}

// Counts the paint passes of a widget.
class PaintCounter : public QObject
{
public:
    // The filter sees the widget's events before the widget does. Attach it only once the window
    // is exposed if the first paint must not be counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event travel on. Returning true would swallow it and the widget
        // would no longer paint.
        return false;
    }
};

} // namespace

class TestAnnotation : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aFinishedStrokeGoesOutInTheWireSpace_data();
    void aFinishedStrokeGoesOutInTheWireSpace();
    void everyStrokeGetsItsOwnIdentifier();
    void theRemoteEchoGoesAfterASecond();
    void pointsAreThinnedAtTenPixels_data();
    void pointsAreThinnedAtTenPixels();
    void nothingGoesOutWithoutASurface();
    void theLocalOverlayDrawsOnlyWhileSwitchedOn();
    void commandsReportWhatWasDone_data();
    void commandsReportWhatWasDone();
    void cleanIsReportedLaterOnlyOverTheOwnShare();
    void receivedStrokesFollowTheTargetFilter_data();
    void receivedStrokesFollowTheTargetFilter();
    void receivedPointsAreScaledToTheSurface();
    void receivedStrokesArePaintedAndErased();
    void aRemoteEraserIsSentButNotPainted();
    void cleansRepaintOnceASecondAndCatchUp();
    void withoutCompositionTheOwnOverlayShowsOnlyItsStrokes();
    void theFillTakesThePointer_data();
    void theFillTakesThePointer();
    void contentIsFittedInsideTheView_data();
    void contentIsFittedInsideTheView();
    void widthsFollowTheContentScale();

private:
    // Returns the first argument of the sendAnnotationLine call with this index, counted from the
    // last clearCalls(). Both lookups use value(), so a missing call yields an empty map and a
    // failed comparison instead of a crash.
    QVariantMap sent(int index) const;
    std::unique_ptr<Annotation> makeOverlay(bool localShare, QSize size = QSize(800, 600));

    // Replaced in init() for every test, so a test that switches compositing off cannot affect the
    // next one.
    std::unique_ptr<FakeWindowSystem> m_windows;
};

void TestAnnotation::initTestCase()
{
    useTemporaryHome();
    // The overlay's one-second echo, clean report and repaint run ten times faster.
    setUiDelayScale(0.1);
}

// Runs before every test and leaves a logged-in adaptor with no recorded calls.
void TestAnnotation::init()
{
    m_windows = std::make_unique<FakeWindowSystem>();
    startAdaptor();
    // The login arrives on a worker thread as a real engine callback would, and takes effect only
    // once deliver() has run. The address becomes the content owner that the target filter
    // compares with.
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.callUri = "me@pc";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
    }});
    deliver();
    // Drops whatever start-up and login recorded; otherwise the exact call counts in the tests
    // would include it.
    m_engine->clearCalls();
}

// The overlays are locals of the tests and so are destroyed before this runs. That order matters,
// as their presenters were given a plain pointer to the adaptor that is stopped here.
void TestAnnotation::cleanup()
{
    stopAdaptor();
    m_windows.reset();
}

std::unique_ptr<Annotation> TestAnnotation::makeOverlay(bool localShare, QSize size)
{
    auto overlay = std::make_unique<Annotation>(nullptr, localShare, nullptr, 0, 0,
                                                new AnnotationPresenter(m_adaptor.get()));
    // Keeps the alpha channel in grabbed pictures. Without it the window background would be
    // painted first and the checks for alpha 0 or 1 could not hold.
    overlay->setAttribute(Qt::WA_TranslucentBackground);
    // The size is the base for scaling between pixels and wire space, so it is fixed and no layout
    // or window manager can change it during a test.
    overlay->setFixedSize(size);
    return overlay;
}

QVariantMap TestAnnotation::sent(int index) const
{
    return m_engine->callsNamed(QStringLiteral("sendAnnotationLine")).value(index).args.value(0).toMap();
}

// Each row gives the tool and colour index to choose, the scroll offset, and the width, colour and
// points expected on the wire.
void TestAnnotation::aFinishedStrokeGoesOutInTheWireSpace_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("color");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("colour");
    QTest::addColumn<QVariantList>("points");
    // On the 800 x 600 overlay the stroke runs from (80, 60) to (400, 300). 80 * 1000 / 800 and 60
    // * 1000 / 600 both give 100; 400 * 1000 / 800 and 300 * 1000 / 600 both give 500.
    const QVariantList plain{QVariantList{100, 100}, QVariantList{500, 500}};
    // Wire colours are written as red, green, blue, alpha. Qt reads eight hex digits with alpha
    // first, so these strings cannot be handed to QColor unchanged.
    QTest::newRow("pencil in blue") << 1 << 2 << QPoint() << 3 << QByteArray("#2081bfff") << plain;
    QTest::newRow("pencil in red") << 1 << 0 << QPoint() << 3 << QByteArray("#ff6666ff") << plain;
    QTest::newRow("highlighter in yellow") << 2 << 3 << QPoint() << 18 << QByteArray("#ffc766ff") << plain;
    QTest::newRow("highlighter in black") << 2 << 1 << QPoint() << 18 << QByteArray("#181818ff") << plain;
    // Colour index 2 is chosen here as in the first row, yet the eraser sends the transparent
    // colour instead of blue.
    QTest::newRow("eraser whatever the colour")
        << 3 << 2 << QPoint() << 30 << QByteArray("#00000000") << plain;
    // The content is scrolled by 80 x 60 pixels: the stroke lies that much further into it.
    QTest::newRow("scrolled content") << 1 << 0 << QPoint(80, 60) << 3 << QByteArray("#ff6666ff")
                                      << QVariantList{QVariantList{200, 200}, QVariantList{600, 600}};
}

void TestAnnotation::aFinishedStrokeGoesOutInTheWireSpace()
{
    QFETCH(int, tool);
    QFETCH(int, color);
    QFETCH(QPoint, scroll);
    auto overlay = makeOverlay(false);
    // The name given here comes back as the target of the sent line, which tells the receiver
    // whose content the stroke is aimed at.
    overlay->setToolState(QStringLiteral("alice@pc"), false);
    overlay->setScrollOffset(scroll);
    overlay->recvColor(AnnotationColor(color));
    overlay->recvAction(AnnotationAction(tool));
    stroke(overlay.get(), {QPoint(80, 60), QPoint(400, 300)});
    // The whole stroke goes out as one call, already marked finished, and not as one call per
    // mouse event.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("sendAnnotationLine")).size(), 1);
    const QVariantMap line = sent(0);
    QTEST(line.value(QStringLiteral("width")).toInt(), "width");
    QTEST(line.value(QStringLiteral("color")).toByteArray(), "colour");
    QTEST(line.value(QStringLiteral("points")).toList(), "points");
    QCOMPARE(line.value(QStringLiteral("target")).toByteArray(), QByteArray("alice@pc"));
    QCOMPARE(line.value(QStringLiteral("finished")).toBool(), true);
    QCOMPARE(line.value(QStringLiteral("whiteboardFlag")).toBool(), false);
}

// Both strokes follow the same path, so nothing but the generation of the identifier can make them
// differ. The form is 32 lower-case hex digits without braces or dashes.
void TestAnnotation::everyStrokeGetsItsOwnIdentifier()
{
    auto overlay = makeOverlay(false);
    stroke(overlay.get(), {QPoint(10, 10), QPoint(100, 100)});
    stroke(overlay.get(), {QPoint(10, 10), QPoint(100, 100)});
    const QByteArray first = sent(0).value(QStringLiteral("lineId")).toByteArray();
    const QByteArray second = sent(1).value(QStringLiteral("lineId")).toByteArray();
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY2(form.match(QString::fromLatin1(first)).hasMatch(), first.constData());
    QVERIFY(form.match(QString::fromLatin1(second)).hasMatch());
    QVERIFY(first != second);
}

void TestAnnotation::theRemoteEchoGoesAfterASecond()
{
    auto overlay = makeOverlay(false);
    stroke(overlay.get(), {QPoint(10, 10), QPoint(100, 100)});
    QCOMPARE(overlay->lines().size(), 1);
    // Polls while the event loop runs, so the timer that removes the echo can fire. The size check
    // just before it proves that the echo was there at first.
    QTRY_COMPARE(overlay->lines().size(), 0);

    auto own = makeOverlay(true);
    own->setAnnotationOn(true);
    stroke(own.get(), {QPoint(10, 10), QPoint(100, 100)});
    // Waits a little longer than the one-second echo time, scaled like the overlay's own delays. A
    // shorter wait would pass even if the stroke were about to be removed.
    QTest::qWait(uiDelayMs(1200));
    QCOMPARE(own->lines().size(), 1);
    // Strokes over the own share stay on the overlay; the capture carries them.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("sendAnnotationLine")).size(), 1);
}

// The limit applies to each axis by itself: 10 right and 10 down is about 14 pixels in a straight
// line and is still thinned away, while 11 along a single axis is kept. The upward row shows that
// the sign of the step does not matter.
void TestAnnotation::pointsAreThinnedAtTenPixels_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("points");
    QTest::newRow("10 right and 10 down") << QPoint(10, 10) << 2;
    QTest::newRow("11 right") << QPoint(11, 0) << 3;
    QTest::newRow("11 up") << QPoint(0, -11) << 3;
}

void TestAnnotation::pointsAreThinnedAtTenPixels()
{
    QFETCH(QPoint, step);
    auto overlay = makeOverlay(false);
    const QPoint start(200, 200);
    sendMouse(overlay.get(), QEvent::MouseButtonPress, start);
    sendMouse(overlay.get(), QEvent::MouseMove, start);
    sendMouse(overlay.get(), QEvent::MouseMove, start + step);
    // The stroke must still be open here; the release below is what finishes it.
    QVERIFY(overlay->isDrawing());
    sendMouse(overlay.get(), QEvent::MouseButtonRelease, start + step);
    QTEST(int(overlay->lines().value(0).points.size()), "points");
}

// Scaling to the wire divides by the overlay's size, so a stroke on an overlay of zero width and
// height must not be sent.
void TestAnnotation::nothingGoesOutWithoutASurface()
{
    auto overlay = makeOverlay(false, QSize(0, 0));
    overlay->setFixedSize(0, 0);
    stroke(overlay.get(), {QPoint(0, 0), QPoint(0, 0)});
    QVERIFY(m_engine->callsNamed(QStringLiteral("sendAnnotationLine")).isEmpty());
    // A press and release without a move still is a one-point stroke.
    overlay->setFixedSize(100, 100);
    sendMouse(overlay.get(), QEvent::MouseButtonPress, QPoint(50, 50));
    sendMouse(overlay.get(), QEvent::MouseButtonRelease, QPoint(50, 50));
    // 50 * 1000 / 100 = 500 on both axes. Reading index 0 also confirms that the earlier stroke on
    // the empty surface left no call behind.
    QCOMPARE(sent(0).value(QStringLiteral("points")).toList(), (QVariantList{QVariantList{500, 500}}));
}

// An overlay over the own share starts switched off, and strokes on it are ignored until
// setAnnotationOn(true). The line count then stays at 1 when the mouse tool is chosen, so choosing
// it does not remove what was drawn.
void TestAnnotation::theLocalOverlayDrawsOnlyWhileSwitchedOn()
{
    auto own = makeOverlay(true);
    stroke(own.get(), {QPoint(10, 10), QPoint(100, 100)});
    QVERIFY(own->lines().isEmpty());
    own->setAnnotationOn(true);
    stroke(own.get(), {QPoint(10, 10), QPoint(100, 100)});
    QCOMPARE(own->lines().size(), 1);
    // With the mouse tool a press draws nothing.
    own->recvAction(Mouse);
    stroke(own.get(), {QPoint(10, 10), QPoint(100, 100)});
    QCOMPARE(own->lines().size(), 1);
    QVERIFY(!own->isDrawing());
}

// Actions 0 to 3 select the tool of the same number. The others leave the starting tool 1 and
// width 2 untouched, as the close, save and out-of-range rows show. Choosing the pencil keeps tool
// 1 but changes the width from 2 to 3. Clean is missing here because its report does not come at
// once.
void TestAnnotation::commandsReportWhatWasDone_data()
{
    QTest::addColumn<bool>("localShare");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("tool");
    QTest::addColumn<float>("width");
    QTest::addColumn<bool>("saving");
    for (const bool local : {true, false}) {
        const char *mode = local ? "own share" : "remote";
        QTest::addRow("%s mouse", mode) << local << 0 << 0 << 2.0f << false;
        QTest::addRow("%s pencil", mode) << local << 1 << 1 << 3.0f << false;
        QTest::addRow("%s highlighter", mode) << local << 2 << 2 << 18.0f << false;
        QTest::addRow("%s eraser", mode) << local << 3 << 3 << 30.0f << false;
        QTest::addRow("%s close", mode) << local << 5 << 1 << 2.0f << false;
        QTest::addRow("%s save", mode) << local << 6 << 1 << 2.0f << true;
        QTest::addRow("%s out of range", mode) << local << 9 << 1 << 2.0f << false;
    }
}

void TestAnnotation::commandsReportWhatWasDone()
{
    QFETCH(bool, localShare);
    QFETCH(int, action);
    auto overlay = makeOverlay(localShare);
    // The spy has to exist before the command, since the report is emitted inside recvAction() and
    // is checked without running the event loop.
    QSignalSpy reports(overlay.get(), &Annotation::sigAnnotationRecvContentAction);
    overlay->recvAction(AnnotationAction(action));
    QCOMPARE(reports.size(), 1);
    // The report carries the action exactly as it was received, even the out-of-range value 9.
    QCOMPARE(int(reports.at(0).at(0).value<AnnotationAction>()), action);
    QTEST(overlay->tool(), "tool");
    QTEST(overlay->toolWidth(), "width");
    QTEST(overlay->isSaving(), "saving");
}

// Cleaning tells the engine at once in both modes. Only over the own share does it also empty the
// line list immediately and report Clean after the delay; over remote content no report follows.
void TestAnnotation::cleanIsReportedLaterOnlyOverTheOwnShare()
{
    for (const bool local : {true, false}) {
        auto overlay = makeOverlay(local);
        overlay->setAnnotationOn(true);
        overlay->show();
        stroke(overlay.get(), {QPoint(10, 10), QPoint(100, 100)});
        QSignalSpy reports(overlay.get(), &Annotation::sigAnnotationRecvContentAction);
        // The loop runs twice on the same engine. Without this the second pass would count the
        // first pass's cleanAnnotation call too and find 2.
        m_engine->clearCalls();
        overlay->recvAction(Clean);
        QCOMPARE(m_engine->callsNamed(QStringLiteral("cleanAnnotation")).size(), 1);
        QVERIFY(reports.isEmpty());
        // Over remote content the own strokes stay until they time out by themselves.
        QCOMPARE(overlay->lines().size(), local ? 0 : 1);
        // Long enough for the delayed report to arrive, and for the remote case to show that none
        // does.
        QTest::qWait(uiDelayMs(1200));
        QCOMPARE(reports.size(), local ? 1 : 0);
        if (local)
            QCOMPARE(int(reports.at(0).at(0).value<AnnotationAction>()), int(Clean));
    }
}

// With the filter on, a line is kept only if its target is the content owner, here the logged-in
// me@pc. With it off the target is not looked at.
void TestAnnotation::receivedStrokesFollowTheTargetFilter_data()
{
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("kept");
    QTest::newRow("filter, aimed here") << true << "me@pc" << 1;
    QTest::newRow("filter, aimed elsewhere") << true << "bob@pc" << 0;
    QTest::newRow("no filter, aimed elsewhere") << false << "bob@pc" << 1;
}

void TestAnnotation::receivedStrokesFollowTheTargetFilter()
{
    QFETCH(bool, filter);
    QFETCH(QString, target);
    auto own = makeOverlay(true);
    own->setLocalToolState(filter, true);
    QCOMPARE(own->contentOwner(), QStringLiteral("me@pc"));
    const OvUI::UILine line =
        received(QStringLiteral("alice@pc"), target, QStringLiteral("#ff6666ff"), {QPoint(100, 100)});
    // The line is captured by value because the callback runs on another thread. It rebuilds the
    // line in the engine's own types, so the conversion back is covered as well.
    m_engine->playOnWorkerThread({[line](IRookSDKCallbacks &c) {
        std::vector<OvPoint> points;
        for (const QPoint &point : line.points)
            points.push_back(OvPoint{point.x(), point.y()});
        IOvPaintLineParam param;
        param.lineValue = line.groupId;
        param.width = line.width;
        param.colour = line.color.toUtf8().constData();
        param.owner = line.owner.toUtf8().constData();
        param.target = line.target.toUtf8().constData();
        param.finished = line.finished;
        param.points = OvArray<OvPoint>(points.data(), int(points.size()));
        c.onAnnotationReceiveLine(param);
    }});
    // The callback only queues its result for this thread; before this call the overlay has not
    // seen the line.
    deliver();
    QTEST(int(own->lines().size()), "kept");
    // Over remote content nothing is received.
    auto remote = makeOverlay(false);
    // This goes straight to the slot and past the engine, so it is the overlay itself that drops
    // the line.
    remote->onAnnotationRecvLine(line);
    QVERIFY(remote->lines().isEmpty());
}

void TestAnnotation::receivedPointsAreScaledToTheSurface()
{
    auto own = makeOverlay(true, QSize(500, 1000));
    own->onAnnotationRecvLine(
        received(QString(), QString(), QStringLiteral("#ff6666ff"), {QPoint(999, 999)}));
    // 999 * 500 / 1000 = 499.5 is cut to 499, and 999 * 1000 / 1000 = 999. The largest wire values
    // used here thus land on the last pixel of each axis, not one beyond it.
    QCOMPARE(own->lines().value(0).points.value(0), QPoint(499, 999));
}

// On 400 x 400 the red line runs from (40, 200) to (360, 200), and the eraser covers x from 40 to
// 160 at the same height. Pixel 100 is therefore wiped while pixel 300 stays red.
void TestAnnotation::receivedStrokesArePaintedAndErased()
{
    auto own = makeOverlay(true, QSize(400, 400));
    own->onAnnotationRecvLine(received(QStringLiteral("alice@pc"), QString(), QStringLiteral("#ff6666ff"),
                                       {QPoint(100, 500), QPoint(900, 500)}));
    QImage picture = own->grab().toImage();
    QCOMPARE(picture.pixelColor(200, 200), QColor(255, 102, 102));
    own->onAnnotationRecvLine(received(QStringLiteral("alice@pc"), QString(), QStringLiteral("#00000000"),
                                       {QPoint(100, 500), QPoint(400, 500)}));
    picture = own->grab().toImage();
    // One step of alpha is tolerated, because an overlay that takes the pointer is filled with a
    // colour of alpha 1.
    QVERIFY(picture.pixelColor(100, 200).alpha() <= 1);
    QCOMPARE(picture.pixelColor(300, 200), QColor(255, 102, 102));
}

// The eraser's stroke is sent for the sharing side to apply, while the local picture keeps the
// pencil's echo. The grab has to follow at once, as that echo disappears after its delay. No
// colour is set, so the red also shows the starting colour.
void TestAnnotation::aRemoteEraserIsSentButNotPainted()
{
    auto remote = makeOverlay(false, QSize(400, 400));
    remote->recvAction(Pencil);
    stroke(remote.get(), {QPoint(50, 200), QPoint(350, 200)});
    remote->recvAction(Eraser);
    stroke(remote.get(), {QPoint(50, 200), QPoint(350, 200)});
    QCOMPARE(sent(1).value(QStringLiteral("color")).toByteArray(), QByteArray("#00000000"));
    QCOMPARE(sent(1).value(QStringLiteral("width")).toInt(), 30);
    // The pencil's echo shows through: the eraser drew nothing over it.
    QCOMPARE(remote->grab().toImage().pixelColor(200, 200), QColor(255, 102, 102));
}

// The first clean paints at once and opens a one-second window. A second clean inside it empties
// the lines immediately but delays its repaint until the window ends, giving three paints in all.
void TestAnnotation::cleansRepaintOnceASecondAndCatchUp()
{
    auto own = makeOverlay(true);
    own->show();
    QVERIFY(QTest::qWaitForWindowExposed(own.get()));
    // Installed only after the window is exposed, so the paint from showing it is not counted.
    PaintCounter paints(own.get());
    own->onAnnotationClean();
    QTRY_COMPARE(paints.count, 1);
    // A stroke arrives, then a second clean within the second: held back, then painted when it ends.
    own->onAnnotationRecvLine(received(QString(), QString(), QStringLiteral("#ff6666ff"), {QPoint(10, 10)}));
    QTRY_COMPARE(paints.count, 2);
    own->onAnnotationClean();
    QVERIFY(own->lines().isEmpty());
    // 200 of the 1000 milliseconds, scaled alike, stays well inside the window, so the count must
    // still be 2.
    QTest::qWait(uiDelayMs(200));
    QCOMPARE(paints.count, 2);
    QTRY_COMPARE(paints.count, 3);
}

void TestAnnotation::withoutCompositionTheOwnOverlayShowsOnlyItsStrokes()
{
    m_windows->setCompositing(false);
    auto own = makeOverlay(true, QSize(400, 400));
    own->setAnnotationOn(true);
    own->recvAction(Pencil);
    own->show();
    QVERIFY(QTest::qWaitForWindowExposed(own.get()));
    // An empty mask means no mask in Qt, and the whole window would show. Hiding everything
    // therefore takes a non-empty mask that lies outside the widget, which is why isEmpty() is not
    // what is checked here.
    QVERIFY(!own->mask().intersects(own->rect()));
    // While the pencil draws the window system takes the pointer around the strokes.
    QCOMPARE(m_windows->pointerCatcher(own->winId()), QRegion(own->rect()));
    own->onAnnotationRecvLine(
        received(QString(), QString(), QStringLiteral("#ff6666ff"), {QPoint(100, 500), QPoint(900, 500)}));
    // On 400 x 400 the stroke runs from (40, 200) to (360, 200). The mask must include its middle
    // but neither a point 40 pixels below it nor one 20 pixels left of its start.
    QTRY_VERIFY(own->mask().contains(QPoint(200, 200)));
    QVERIFY(!own->mask().contains(QPoint(200, 240)));
    QVERIFY(!own->mask().contains(QPoint(20, 200)));
    own->recvAction(Mouse);
    QVERIFY(m_windows->pointerCatcher(own->winId()).isEmpty());
    own->onAnnotationClean();
    QTRY_VERIFY(!own->mask().intersects(own->rect()));
    // With a compositing manager the translucent window shows whole.
    m_windows->setCompositing(true);
    // The pencil is chosen again so that the empty pointer region below cannot be put down to the
    // mouse tool, which had already emptied it above.
    own->recvAction(Pencil);
    QTRY_VERIFY(own->mask().isEmpty());
    QVERIFY(m_windows->pointerCatcher(own->winId()).isEmpty());
}

// Over remote content the overlay fills even with the mouse tool and while saving. Over the own
// share it fills only when it is switched on, a drawing tool is chosen and no save is running.
void TestAnnotation::theFillTakesThePointer_data()
{
    QTest::addColumn<bool>("localShare");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("fills");
    QTest::newRow("remote, always") << false << false << 0 << true << true;
    QTest::newRow("own, drawing") << true << true << 1 << false << true;
    QTest::newRow("own, mouse") << true << true << 0 << false << false;
    QTest::newRow("own, saving") << true << true << 2 << true << false;
    QTest::newRow("own, switched off") << true << false << 3 << false << false;
}

void TestAnnotation::theFillTakesThePointer()
{
    QFETCH(bool, localShare);
    QFETCH(bool, on);
    QFETCH(int, tool);
    QFETCH(bool, saving);
    auto overlay = makeOverlay(localShare, QSize(50, 50));
    overlay->setAnnotationOn(on);
    overlay->recvAction(AnnotationAction(tool));
    // Set after the command, so each row decides the saving state by itself.
    overlay->setSaving(saving);
    QTEST(overlay->fillsForInput(), "fills");
    const QColor corner = overlay->grab().toImage().pixelColor(1, 1);
    // The fill has alpha 1 of 255: next to invisible, but not fully transparent. Nothing is drawn
    // in the corner, so the pixel shows the fill alone.
    QCOMPARE(corner.alpha(), overlay->fillsForInput() ? 1 : 0);
}

void TestAnnotation::contentIsFittedInsideTheView_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("fitted");
    // Full width gives a height of 1000 * 9 / 16 = 562.5, cut to 562, and (700 - 562) / 2 = 69
    // pixels above it.
    QTest::newRow("16:9 in 1000 x 700") << QSize(1000, 700) << QSize(1920, 1080) << QRect(0, 69, 1000, 562);
    // Here the height is the limit: 800 x 600 fits unscaled and (1600 - 800) / 2 = 400 centres it.
    QTest::newRow("4:3 in a wide view") << QSize(1600, 600) << QSize(800, 600) << QRect(400, 0, 800, 600);
    // This content takes the full width although its height then exceeds the view: 3000 * 500 /
    // 2000 = 750, and (500 - 750) / 2 = -125 puts an equal part above and below.
    QTest::newRow("wider than 16:9 in a wider view")
        << QSize(3000, 500) << QSize(2000, 500) << QRect(0, -125, 3000, 750);
}

void TestAnnotation::contentIsFittedInsideTheView()
{
    QFETCH(QSize, view);
    QFETCH(QSize, content);
    auto overlay = makeOverlay(false);
    overlay->fitToContent(view, content);
    QTEST(overlay->geometry(), "fitted");
    QCOMPARE(overlay->contentOffset(), overlay->geometry().topLeft());
    // Nothing to fit against an empty content: the overlay stays where it is.
    overlay->fitToContent(view, QSize(1920, 0));
    QTEST(overlay->geometry(), "fitted");
}

void TestAnnotation::widthsFollowTheContentScale()
{
    auto remote = makeOverlay(false);
    remote->setContentGeometry(QRect(0, 0, 960, 540), QRect(0, 0, 1920, 1080));
    // The scale is the content's width over the shown width, 1920 / 960 = 2. The empty rectangle
    // passed next would mean dividing by zero, so the last scale is kept.
    QCOMPARE(remote->widthScale(), 2.0f);
    remote->setContentGeometry(QRect(0, 0, 0, 0), QRect(0, 0, 1920, 1080));
    QCOMPARE(remote->widthScale(), 2.0f);
    // Drawn at half the content's size, a highlighter stroke shows 9 pixels wide.
    remote->recvAction(MarkPen);
    stroke(remote.get(), {QPoint(100, 100), QPoint(300, 100)});
    const QImage picture = remote->grab().toImage();
    // 18 / 2 = 9 pixels reach about 4.5 to either side of y = 100, so 103 is covered and 106 is
    // not. An unscaled stroke would reach 109 and fail the second check.
    QCOMPARE(picture.pixelColor(200, 103).alpha(), 255);
    QVERIFY(picture.pixelColor(200, 106).alpha() <= 1);
}

TAMARO_TEST_MAIN(TestAnnotation)
#include "tst_annotation.moc"
