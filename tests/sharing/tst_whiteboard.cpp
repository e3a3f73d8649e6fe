/*
 * Drives a whiteboard window against a fake engine and checks both directions of the traffic.
 * Mouse events sent to the window come out as recorded engine calls, which sentLine turns back
 * into strokes. Strokes from others go in through the board's receive slot, or through engine
 * callbacks played on a worker thread, and are checked by reading pixels of the board's surface.
 * Each test gets a new adaptor, a logged-in account and a new board, in that order. Tests that
 * need incoming strokes painted must first wait until the board has asked for its history, because
 * strokes before that are dropped.
 */
#include "adaptorfixture.h"
#include "sendmouse.h"
#include "testenvironment.h"

#include <filechooser.h>
#include <ovtoast.h>
#include <painttoolbar.h>
#include <uidelay.h>
#include <whiteboard.h>
#include <whiteboardpresenter.h>
#include <whiteboardtool.h>

#include <QElapsedTimer>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace RookSDK;

namespace {

// The colour of an empty board, compared exactly by allBoard, so the faintest tint counts as ink
// there. The eraser's pen has the same colour, which is why an erased place reads as empty again.
const QColor kBoard(235, 235, 235);
// An upper limit in real milliseconds, not shortened by the delay scale. The waits end as soon as
// their condition holds, normally long before this.
constexpr int kHistoryWaitMs = 3000;

// Whether some pixel within two pixels of the point is far from the board's grey, and close to the colour.
bool inkedNear(const QImage &image, QPoint point, const QColor &colour)
{
    // The 5 x 5 search absorbs coordinates truncated to whole pixels and soft line edges. A point
    // near the border still works, since neighbours outside the image are skipped.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = point + QPoint(dx, dy);
            if (!image.rect().contains(at))
                continue;
            const QColor seen = image.pixelColor(at);
            // Each channel may be off by up to 39. Erased red shows why all three are needed:
            // board grey 235 is within 40 of red's 255, but its green of 235 is far from 102, so
            // the pixel does not pass as red.
            if (qAbs(seen.red() - colour.red()) < 40 && qAbs(seen.green() - colour.green()) < 40 &&
                qAbs(seen.blue() - colour.blue()) < 40 && seen != kBoard)
                return true;
        }
    }
    return false;
}

bool allBoard(const QImage &image)
{
    // Looks at one pixel in nine, which keeps the scan of a whole window short. An image without
    // pixels counts as empty board, since neither loop runs.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixelColor(x, y) != kBoard)
                return false;
        }
    }
    return true;
}

// Builds a stroke as it would arrive from the channel, with the pencil's width and points in the
// 1000 x 1000 space. With finished set to false it is one piece of a longer stroke, and the next
// piece of the same owner goes on from its end.
OvUI::UILine remoteLine(const QString &owner, const QString &colour, QVector<QPoint> points,
                        bool finished = true)
{
    OvUI::UILine line;
    line.owner = owner;
    line.color = colour;
    line.width = 2;
    line.tool = 2;
    line.finished = finished;
    line.points = std::move(points);
    return line;
}

} // namespace

// The whiteboard window: what the user draws goes out in the wire's 1000 x 1000 space and what others draw
// is painted on the board once it has asked for the board's strokes.
class TestWhiteboard : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test and each data row, so
    // no board or recorded call passes from one row to the next. A slot ending in _data supplies
    // the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void aDrawnStrokeGoesOutInTheWireSpace();
    void theEraserSendsTheClearColour();
    void colourNumbersChooseThePen_data();
    void colourNumbersChooseThePen();
    void strokesBeforeTheBoardAskedForItsStrokesAreNotDrawn();
    void ownStrokesAreDrawnOnlyRightAfterTheRequest();
    void aStrokeInPiecesGoesOnFromWhereItStopped();
    void aCleanEmptiesTheBoard();
    void theChannelsStrokesAndCleansReachTheBoard();
    void clearingAsksFirst();
    void closingForEverybodyNeedsTheRight();
    void aCloseRequestLeavesTheBoardOpen();
    void theToolbarReportsOnlyAChangedTool();
    void theSaveFolderMustExist();
    void eachToolSendsItsWidthAndColour_data();
    void eachToolSendsItsWidthAndColour();
    void ownStrokesAreDrawnWhileTheHistoryKeepsComing();
    void badStrokesAreRefused_data();
    void badStrokesAreRefused();
    void unknownToolsAreIgnored();
    void aWindowWithoutSizeSendsNothing();
    void pieceJoinsAcrossOtherDrawersButNotAfterAResize();
    void aResizeKeepsStrokesInPlace();
    void aRedrawKeepsWhatCoversWhat();
    void theBoardEmptiesOnlyWhenTheEngineCleans();
    void savingWritesTheBoard();
    void aCancelledSaveWritesNothing();
    void aFailedSaveIsToldToTheUser();
    void aBoardDiscardedWhileSavingWritesNothing();
    void aSecondClickKeepsTheToolbarsLook();
    void theChosenColourOutlivesAToolChange();
    void thePickerShowsUnderTheColourButtonAndHidesAfterThreeTicks();

private:
    // Needed to go between window positions, which mouse events use, and board positions, from
    // which the sent points are worked out.
    QPoint boardOffset() const;
    // Where a point of the wire's space lands on the surface.
    QPoint onSurface(QPoint wire) const;
    // Shows the board and returns once its history request is out; from then on incoming strokes
    // are painted.
    void showAndAskHistory();
    // Takes window positions, so board points need boardOffset added first. The path must hold at
    // least one point.
    void drawHere(const QVector<QPoint> &path);
    // Reads back the stroke of the given index from the recorded sendWhiteboardLine calls. The
    // history request is such a call too and takes index 0 in tests that wait for it before
    // drawing.
    OvUI::UILine sentLine(int index) const;

    // Rebuilt by init for each test. A test may reset it early, as cleanup's reset does nothing on
    // an empty pointer.
    std::unique_ptr<whiteboard> m_board;
};

void TestWhiteboard::initTestCase()
{
    // Comes first so that whatever looks up the home folder later, such as the save dialog's
    // fallback path, finds the temporary one.
    useTemporaryHome();
    // The history request's second, its windows and the delayed repaint run four times faster; at a quarter
    // the strokes sent below still come well within the history's gap on a loaded machine.
    setUiDelayScale(0.25);
    // The toolbar's and buttons' pictures are looked up in this resource file. When registering it
    // fails, Qt Test runs none of the tests, instead of letting each fail on a missing picture.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
}

void TestWhiteboard::init()
{
    startAdaptor();
    // Logs in as me@pc before the board exists. The tests on own strokes rely on this address: a
    // stroke whose owner equals it is an echo of the user's drawing, any other owner is somebody
    // else.
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.callUri = "me@pc";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
    }});
    // The login was reported on another thread, so it has to be delivered here before the calls
    // are cleared and the board is built.
    deliver();
    // Forgets the calls made while logging in, so that the counts and indexes in the tests start
    // with the board's own calls.
    m_engine->clearCalls();
    m_board = std::make_unique<whiteboard>(nullptr, new WhiteboardPresenter(m_adaptor.get()));
}

void TestWhiteboard::cleanup()
{
    // The board goes before the adaptor, because its presenter was given the adaptor as a bare
    // pointer and must not outlive it.
    m_board.reset();
    stopAdaptor();
}

// Where a window position lies on the board: below the title, inside the margins.
QPoint TestWhiteboard::boardOffset() const
{
    // Adds the left margin across, and the top margin plus the title's height down. With margins
    // of 5 and a title 40 high, the board's corner would lie at (5, 45) in the window.
    const QMargins margins = m_board->contentsMargins();
    return QPoint(margins.left(),
                  margins.top() + m_board->findChild<QWidget *>(QStringLiteral("title"))->height());
}

QPoint TestWhiteboard::onSurface(QPoint wire) const
{
    // Scales by the window's size, not the surface's, as the board does with the points it sends,
    // and truncates. In a window of 1000 x 700 the wire point (650, 300) lands on (650, 210). It
    // uses the current size, so positions must be worked out before a resize.
    return QPoint(int(float(wire.x()) * float(m_board->width()) / 1000.0f),
                  int(float(wire.y()) * float(m_board->height()) / 1000.0f));
}

void TestWhiteboard::showAndAskHistory()
{
    m_board->show();
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
}

void TestWhiteboard::drawHere(const QVector<QPoint> &path)
{
    // Press, moves and release are sent straight to the window. The release comes at the last
    // move's position, so a stroke of two positions goes out with three points, the last one
    // twice.
    sendMouse(m_board.get(), QEvent::MouseButtonPress, path.first());
    for (int i = 1; i < path.size(); ++i)
        sendMouse(m_board.get(), QEvent::MouseMove, path[i]);
    sendMouse(m_board.get(), QEvent::MouseButtonRelease, path.last());
}

OvUI::UILine TestWhiteboard::sentLine(int index) const
{
    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("sendWhiteboardLine"));
    OvUI::UILine line;
    // A missing call gives an empty stroke, so the caller's comparisons fail with readable values
    // instead of reading past the end of the list.
    if (index >= sent.size())
        return line;
    const QVariantMap map = sent[index].args.value(0).toMap();
    line.width = map.value(QStringLiteral("width")).toInt();
    line.color = QString::fromUtf8(map.value(QStringLiteral("color")).toByteArray());
    // The line's id travels in target here; owner stays empty because it is not read from the
    // call.
    line.target = QString::fromUtf8(map.value(QStringLiteral("lineId")).toByteArray());
    line.finished = map.value(QStringLiteral("finished")).toBool();
    // In a stroke read back, tool holds the whiteboard flag and not a tool number: 1 marks a
    // history request, 0 a drawn stroke.
    line.tool = map.value(QStringLiteral("whiteboardFlag")).toBool() ? 1 : 0;
    for (const QVariant &point : map.value(QStringLiteral("points")).toList())
        line.points.append(QPoint(point.toList().value(0).toInt(), point.toList().value(1).toInt()));
    return line;
}

void TestWhiteboard::aDrawnStrokeGoesOutInTheWireSpace()
{
    m_board->show();
    // The third position is only 5 pixels across and 5 down from the second, too near to become a
    // point of its own. The fourth is far enough away.
    const QVector<QPoint> path{QPoint(100, 200), QPoint(300, 250), QPoint(305, 255), QPoint(500, 400)};
    sendMouse(m_board.get(), QEvent::MouseButtonPress, path[0]);
    for (int i = 1; i < path.size(); ++i)
        sendMouse(m_board.get(), QEvent::MouseMove, path[i]);
    sendMouse(m_board.get(), QEvent::MouseButtonRelease, path.last());

    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("sendWhiteboardLine"));
    // Three moves and a release make one call: the stroke goes out whole at its end, not piece by
    // piece.
    QCOMPARE(sent.size(), 1);
    const OvUI::UILine line = sentLine(0);
    QCOMPARE(line.width, 2);
    // On the wire the alpha comes last, so this is 2081bf, fully opaque. QColor reads an
    // eight-digit name with the alpha first, which is why the pixel checks build their colours
    // from three numbers.
    QCOMPARE(line.color, QStringLiteral("#2081bfff"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(line.target).hasMatch());
    QVERIFY(line.finished);
    QVERIFY(!line.tool);
    // The move by less than ten pixels is no point of the stroke; the release repeats the last one.
    const float fx = 1000.0f / float(m_board->width());
    const float fy = 1000.0f / float(m_board->height());
    QVector<QPoint> expected;
    for (const QPoint &at : {path[0], path[1], path[3], path[3]}) {
        // The same steps as the board's, in the same order: the offset is taken off, the rest is
        // multiplied by 1000 over the window's size, then truncated. Rounding instead would miss
        // by one on some window sizes.
        const QPoint onBoard = at - boardOffset();
        expected.append(QPoint(int(float(onBoard.x()) * fx), int(float(onBoard.y()) * fy)));
    }
    QCOMPARE(line.points, expected);
    QCOMPARE(m_board->ownLineCount(), 1);

    // The stroke is on the board where it was drawn.
    const QPoint surfaceCorner = m_board->surfaceRect().topLeft();
    // Checks the middle of the first segment, (200, 225) in the window, moved to the surface by
    // taking off the surface's corner. A point between two mouse positions shows that a line was
    // drawn, not just dots.
    QVERIFY(inkedNear(m_board->surface(), (path[0] + path[1]) / 2 - surfaceCorner, QColor(0x20, 0x81, 0xbf)));
}

void TestWhiteboard::theEraserSendsTheClearColour()
{
    m_board->show();
    m_board->onSendAction(whiteboard::Eraser);
    // On the user's own board erasing is painting in the board's grey, while the others are sent
    // the clear colour #00000000. The two must not be mixed up.
    QCOMPARE(m_board->pen().color(), kBoard);
    sendMouse(m_board.get(), QEvent::MouseButtonPress, QPoint(200, 200));
    sendMouse(m_board.get(), QEvent::MouseMove, QPoint(260, 200));
    sendMouse(m_board.get(), QEvent::MouseButtonRelease, QPoint(260, 200));
    const OvUI::UILine line = sentLine(0);
    QCOMPARE(line.width, 25);
    QCOMPARE(line.color, QStringLiteral("#00000000"));
}

void TestWhiteboard::colourNumbersChooseThePen_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("colour");
    QTest::newRow("black") << 1 << "#181818";
    QTest::newRow("blue") << 2 << "#2081bf";
    QTest::newRow("red") << 3 << "#ff6666";
    QTest::newRow("yellow") << 4 << "#ffc766";
    // 7 is no colour number. The test picks red beforehand, so the expected colour differs from
    // the blue the board starts with and shows that the last choice was kept, not the default
    // restored.
    QTest::newRow("unknown keeps the last") << 7 << "#ff6666";
}

void TestWhiteboard::colourNumbersChooseThePen()
{
    QFETCH(int, number);
    QFETCH(QString, colour);
    if (number > 4)
        m_board->onSendColor(3);
    m_board->onSendColor(number);
    QCOMPARE(m_board->currentColor(), colour);
    QCOMPARE(m_board->pen().color(), QColor(colour));
}

void TestWhiteboard::strokesBeforeTheBoardAskedForItsStrokesAreNotDrawn()
{
    m_board->show();
    const OvUI::UILine early = remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#ff6666ff"),
                                          {QPoint(100, 100), QPoint(900, 100)});
    // The board is shown but has not asked yet, so this stroke is dropped, not stored for later.
    // The same stroke is sent again below and then counts.
    m_board->onWhiteboardRecvLine(early);
    QCOMPARE(m_board->remoteLineCount(), 0);
    QVERIFY(allBoard(m_board->surface()));

    // A second after it is shown the board asks for every stroke it holds.
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    // The request is itself a whiteboard line call, told from a stroke by its flag and by having
    // no points. It is the first line call of this test, hence index 0.
    const OvUI::UILine request = sentLine(0);
    QVERIFY(request.tool);
    QVERIFY(request.points.isEmpty());

    m_board->onWhiteboardRecvLine(early);
    QCOMPARE(m_board->remoteLineCount(), 1);
    // The middle of the stroke from (100, 100) to (900, 100), in board pixels. Adding the board's
    // offset and taking off the surface's corner leads through window coordinates to the surface.
    const QPoint middle(int(500 * float(m_board->width()) / 1000.0f),
                        int(100 * float(m_board->height()) / 1000.0f));
    QVERIFY(inkedNear(m_board->surface(), middle + boardOffset() - m_board->surfaceRect().topLeft(),
                      QColor(0xff, 0x66, 0x66)));
}

void TestWhiteboard::ownStrokesAreDrawnOnlyRightAfterTheRequest()
{
    m_board->show();
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    // Right after the request the user's own strokes are part of the history coming back, for
    // instance after rejoining, so they have to be painted.
    QVERIFY(m_board->acceptsOwnLines());
    const OvUI::UILine own = remoteLine(QStringLiteral("me@pc"), QStringLiteral("#2081bfff"),
                                        {QPoint(100, 500), QPoint(400, 500)});
    m_board->onWhiteboardRecvLine(own);
    QCOMPARE(m_board->remoteLineCount(), 1);

    // Later the board's echo of the user's own strokes is not drawn twice.
    QVERIFY(QTest::qWaitFor([this] { return !m_board->acceptsOwnLines(); }, 4000));
    // Exactly the stroke that was accepted above. The count stays at 1 because its owner is the
    // user and the window for own strokes is over; Bob's stroke afterwards shows that others are
    // still painted.
    m_board->onWhiteboardRecvLine(own);
    QCOMPARE(m_board->remoteLineCount(), 1);
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#2081bfff"),
                                             {QPoint(100, 600), QPoint(400, 600)}));
    QCOMPARE(m_board->remoteLineCount(), 2);
}

void TestWhiteboard::aStrokeInPiecesGoesOnFromWhereItStopped()
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(kBoard);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    const OvUI::UILine first = remoteLine(QString(), QString(), {QPoint(20, 20), QPoint(100, 20)}, false);
    const OvUI::UILine second = remoteLine(QString(), QString(), {QPoint(100, 180), QPoint(180, 180)}, true);
    // An unfinished piece returns its last point, here (100, 20), for the caller to hand in with
    // the next piece. A finished one returns NoLinePoint, so the stroke after it starts afresh.
    const QPoint next = OvUI::drawLinePath(painter, first, OvUI::NoLinePoint);
    QCOMPARE(next, QPoint(100, 20));
    QCOMPARE(OvUI::drawLinePath(painter, second, next), OvUI::NoLinePoint);
    painter.end();
    // The second piece goes on from the first one's end towards its own second point.
    QVERIFY(inkedNear(image, QPoint(60, 20), Qt::black));
    // Coming from (100, 20), the second piece runs straight to its second point (180, 180), and
    // (140, 100) is halfway. Its own first point (100, 180) is skipped, so nothing is painted at
    // (120, 180).
    QVERIFY(inkedNear(image, QPoint(140, 100), Qt::black));
    QVERIFY(!inkedNear(image, QPoint(120, 180), Qt::black));
}

void TestWhiteboard::aCleanEmptiesTheBoard()
{
    m_board->show();
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 300), QPoint(900, 300)}));
    // Makes sure there is something to clean, as the checks after the clean would also pass on a
    // board that never painted the stroke.
    QVERIFY(!allBoard(m_board->surface()));
    m_board->onWhiteboardClean();
    m_board->repaint();
    QVERIFY(allBoard(m_board->surface()));
    QCOMPARE(m_board->remoteLineCount(), 0);
}

void TestWhiteboard::theChannelsStrokesAndCleansReachTheBoard()
{
    m_board->show();
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    const OvPoint points[] = {{100, 700}, {900, 700}};
    // Goes the whole way from the engine's callback through adaptor and presenter to the board,
    // where the other tests call the board's slot directly. The lambda refers to the points array,
    // which lives until the test ends.
    m_engine->playOnWorkerThread({[&points](IRookSDKCallbacks &c) {
        IOvPaintLineParam line;
        line.width = 2;
        line.colour = "#ff6666ff";
        line.owner = "bob@pc";
        line.points = OvArray<OvPoint>(points, 2);
        line.finished = true;
        c.onWhiteboardReceiveLine(line);
    }});
    // The stroke comes from another thread and reaches the board through the event loop, so the
    // count has to be waited for. The pixels are read only after that.
    QTRY_COMPARE(m_board->remoteLineCount(), 1);
    const QPoint middle(int(500 * float(m_board->width()) / 1000.0f),
                        int(700 * float(m_board->height()) / 1000.0f));
    QVERIFY(inkedNear(m_board->surface(), middle + boardOffset() - m_board->surfaceRect().topLeft(),
                      QColor(0xff, 0x66, 0x66)));
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onWhiteboardClean(); }});
    QTRY_COMPARE(m_board->remoteLineCount(), 0);
    QVERIFY(allBoard(m_board->surface()));
}

void TestWhiteboard::clearingAsksFirst()
{
    whiteboard_tool *tools = m_board->toolBar();
    tools->button("bt_clear")->click();
    paint_toolbar_notice *notice = tools->clearNotice();
    QVERIFY(notice);
    // The board itself is not shown in this test. A plain child of a hidden window is never
    // visible to Qt, so the notice has to be a window of its own.
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->kind(), int(paint_toolbar_notice::ClearWhiteboard));
    QVERIFY(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).isEmpty());
    notice->cancelButton()->click();
    // Cancelling leaves the engine alone. The later count of 1 therefore belongs to the second
    // click and its confirmation.
    QVERIFY(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).isEmpty());

    tools->button("bt_clear")->click();
    tools->clearNotice()->confirmButton()->click();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).size(), 1);
}

void TestWhiteboard::closingForEverybodyNeedsTheRight()
{
    QSignalSpy closed(m_board.get(), &whiteboard::closewhiteboard);
    m_board->setCloseAllowed(false);
    m_board->onCloseWhiteboard();
    QVERIFY(m_board->closeNotice());
    QCOMPARE(m_board->closeNotice()->messageLabel()->text(), QStringLiteral("您没有权限关闭白板"));
    // Without the right the same button merely dismisses the message: no signal is emitted and
    // nothing is sent to the engine.
    m_board->closeNotice()->confirmButton()->click();
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_engine->callsNamed(QStringLiteral("stopWhiteboard")).isEmpty());

    m_board->setCloseAllowed(true);
    m_board->onCloseWhiteboard();
    QCOMPARE(m_board->closeNotice()->messageLabel()->text(),
             QStringLiteral("关闭白板将会使通话中的所有人退出白板功能"));
    m_board->closeNotice()->confirmButton()->click();
    // The count runs from the start of the test, so 1 means that the refused attempt added nothing
    // and the allowed one exactly one signal.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("stopWhiteboard")).size(), 1);
}

void TestWhiteboard::aCloseRequestLeavesTheBoardOpen()
{
    m_board->show();
    // close() returns false when the window ignores the close event. The board ends through
    // onCloseWhiteboard and its notice, not through the window system.
    QVERIFY(!m_board->close());
    QVERIFY(m_board->isVisible());
    m_board->setTitleText(QStringLiteral("Bob Li"));
    QCOMPARE(m_board->titleText(), QStringLiteral("Bob Li 正在分享白板"));
    for (const char *name : {"min", "max", "cancel"}) {
        auto *button = m_board->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        // Here the icon property is expected to hold a picture's path as text. QFile::exists also
        // answers for resource paths, which need the resource file registered in initTestCase.
        const QString picture = button->property("icon").toString();
        QVERIFY2(!picture.isEmpty() && QFile::exists(picture), qPrintable(QLatin1String(name) + picture));
        QVERIFY2(!button->accessibleName().isEmpty(), name);
    }
}

void TestWhiteboard::theToolbarReportsOnlyAChangedTool()
{
    whiteboard_tool *tools = m_board->toolBar();
    QSignalSpy actions(tools, &whiteboard_tool::sendActionNum);
    tools->button("bt_pencil")->click();
    // The pencil is already chosen on a new toolbar, so clicking it changes nothing and reports
    // nothing.
    QCOMPARE(actions.count(), 0);
    tools->button("bt_markpen")->click();
    tools->button("bt_markpen")->click();
    tools->button("bt_eraser")->click();
    tools->button("bt_pencil")->click();
    // Five clicks, three reports: highlighter 15, eraser 25 and pencil 2. The first pencil click
    // and the second highlighter click repeat the current tool.
    QCOMPARE(actions.count(), 3);
    QCOMPARE(actions[0].value(0).toInt(), 15);
    QCOMPARE(actions[1].value(0).toInt(), 25);
    QCOMPARE(actions[2].value(0).toInt(), 2);
    QCOMPARE(m_board->currentTool(), 2);
    for (const char *name : {"bt_pencil", "bt_markpen", "bt_eraser", "bt_clear", "bt_color", "bt_save"})
        QVERIFY2(!tools->button(name)->accessibleName().isEmpty(), name);
}

void TestWhiteboard::theSaveFolderMustExist()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = m_board->savePicturePath();
    // Existing is not enough: "." is always a folder, yet it is refused like the other relative
    // name and the empty one. After each refusal the earlier folder must still be set.
    for (const QString &refused : {dir.filePath(QStringLiteral("missing")), QString(), QStringLiteral("."),
                                   QStringLiteral("Downloads")}) {
        QVERIFY2(!m_board->setSavePicturePath(refused), qPrintable(refused));
        QCOMPARE(m_board->savePicturePath(), before);
    }
    QVERIFY(m_board->setSavePicturePath(dir.path()));
    QCOMPARE(m_board->savePicturePath(), dir.path() + QLatin1Char('/'));
    // The stored path ends in a slash, while dir.path() does not. Setting the stored form again
    // must work too, so a path read from the board can be handed back.
    QVERIFY(m_board->setSavePicturePath(m_board->savePicturePath()));
}

void TestWhiteboard::eachToolSendsItsWidthAndColour_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("sent");
    QTest::newRow("pencil, blue") << 2 << 2 << 2 << "#2081bfff";
    QTest::newRow("pencil, black") << 2 << 1 << 2 << "#181818ff";
    QTest::newRow("highlighter, red") << 15 << 3 << 15 << "#ff6666ff";
    QTest::newRow("highlighter, yellow") << 15 << 4 << 15 << "#ffc766ff";
    // Picking red after the eraser does not change what is sent: the eraser's clear colour wins
    // over the chosen one.
    QTest::newRow("eraser, whatever the colour") << 25 << 3 << 25 << "#00000000";
}

void TestWhiteboard::eachToolSendsItsWidthAndColour()
{
    QFETCH(int, tool);
    QFETCH(int, colour);
    QFETCH(int, width);
    QFETCH(QString, sent);
    m_board->resize(1000, 700);
    m_board->show();
    // The expected points below are worked out for exactly this size, so a layout that forced
    // another one should show up here and not as odd coordinates.
    QCOMPARE(m_board->size(), QSize(1000, 700));
    m_board->onSendAction(tool);
    // The colour is picked after the tool, so the rows also show that choosing a colour leaves the
    // tool's width alone.
    m_board->onSendColor(colour);
    const QPoint offset = boardOffset();
    drawHere({QPoint(101, 201) + offset, QPoint(333, 433) + offset});
    const OvUI::UILine line = sentLine(0);
    QCOMPARE(line.width, width);
    QCOMPARE(line.color, sent);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(line.target).hasMatch());
    QVERIFY(line.finished);
    QVERIFY(!line.tool);
    // 1000/1000 across, 1000/700 down, truncated.
    QCOMPARE(line.points, QVector<QPoint>({QPoint(101, 287), QPoint(333, 618), QPoint(333, 618)}));
}

void TestWhiteboard::ownStrokesAreDrawnWhileTheHistoryKeepsComing()
{
    showAndAskHistory();
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    // Others' history strokes, each well within a second of the last, beyond the first three seconds.
    int y = 100;
    // At a quarter of the delays, 3600 stands for 900 milliseconds and the wait between strokes
    // for 75. Each of Bob's strokes has to prolong the time in which own strokes are taken.
    while (sinceRequest.elapsed() < uiDelayMs(3600)) {
        m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                                 {QPoint(100, y), QPoint(200, y)}));
        y += 10;
        QTest::qWait(uiDelayMs(300));
    }
    const int before = m_board->remoteLineCount();
    const OvUI::UILine own = remoteLine(QStringLiteral("me@pc"), QStringLiteral("#2081bfff"),
                                        {QPoint(500, 500), QPoint(800, 500)});
    m_board->onWhiteboardRecvLine(own);
    // The own stroke still counts although the first three seconds are over, because the history
    // has not paused yet. A fixed time limit would drop the end of a long history.
    QCOMPARE(m_board->remoteLineCount(), before + 1);

    // Once the history pauses, the user's strokes coming back are echoes again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_board->acceptsOwnLines(), 3000);
    m_board->onWhiteboardRecvLine(own);
    QCOMPARE(m_board->remoteLineCount(), before + 1);
}

void TestWhiteboard::badStrokesAreRefused_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<QPoint>>("points");
    // The width is valid in this row, so the missing points alone are the reason for refusing. In
    // the others the points are good and the width is wrong; 7 is positive but belongs to none of
    // the tools 2, 15 and 25.
    QTest::newRow("no points") << 2 << QVector<QPoint>();
    QTest::newRow("no width") << 0 << QVector<QPoint>({QPoint(100, 100), QPoint(900, 900)});
    QTest::newRow("negative width") << -15 << QVector<QPoint>({QPoint(100, 100), QPoint(900, 900)});
    QTest::newRow("no tool's width") << 7 << QVector<QPoint>({QPoint(100, 100), QPoint(900, 900)});
}

void TestWhiteboard::badStrokesAreRefused()
{
    QFETCH(int, width);
    QFETCH(QVector<QPoint>, points);
    showAndAskHistory();
    OvUI::UILine line = remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"), points);
    // Replaces the valid width that remoteLine fills in.
    line.width = width;
    m_board->onWhiteboardRecvLine(line);
    m_board->repaint();
    QCOMPARE(m_board->remoteLineCount(), 0);
    QVERIFY(allBoard(m_board->surface()));
}

void TestWhiteboard::unknownToolsAreIgnored()
{
    m_board->onSendAction(whiteboard::Highlighter);
    // Numbers next to valid ones, such as 1 and 3 around the pencil's 2 and 26 after the eraser's
    // 25, catch a range check used in place of an exact match.
    for (int number : {-1, 1, 3, 26, 1000}) {
        m_board->onSendAction(number);
        QCOMPARE(m_board->currentTool(), int(whiteboard::Highlighter));
    }
    // The pen is 15 device pixels wide. On a surface with a ratio of 2 that is 7.5 in the
    // painter's units, hence the division.
    QCOMPARE(m_board->pen().widthF(), 15.0 / m_board->surface().devicePixelRatio());
    QVERIFY(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).isEmpty());
}

void TestWhiteboard::aWindowWithoutSizeSendsNothing()
{
    // The layout would otherwise hold the window at its minimum size, and resize(0, 0) would not
    // reach zero. At zero the factor 1000 / width has no finite value, so the stroke cannot be
    // expressed in the wire's space.
    m_board->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    m_board->setMinimumSize(0, 0);
    m_board->resize(0, 0);
    QCOMPARE(m_board->size(), QSize(0, 0));
    drawHere({QPoint(0, 0), QPoint(40, 40)});
    QVERIFY(m_engine->callsNamed(QStringLiteral("sendWhiteboardLine")).isEmpty());
}

void TestWhiteboard::pieceJoinsAcrossOtherDrawersButNotAfterAResize()
{
    showAndAskHistory();
    const QColor black(0x18, 0x18, 0x18);
    // Left unfinished at (400, 200). Alice's unfinished stroke follows, so the board has to
    // remember a stopping point for each owner and not just the last one.
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 200), QPoint(400, 200)}, false));
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("alice@pc"), QStringLiteral("#ff6666ff"),
                                             {QPoint(100, 800), QPoint(900, 800)}, false));
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(600, 400), QPoint(900, 400)}));
    // Bob's second piece goes on from where his first stopped, Alice's stroke in between notwithstanding.
    QVERIFY(inkedNear(m_board->surface(), onSurface(QPoint(650, 300)), black));
    QVERIFY(!inkedNear(m_board->surface(), onSurface(QPoint(750, 400)), black));

    const QSize before = m_board->surface().size();
    const QSize window = m_board->size();
    m_board->resize(1000, 700);
    m_board->repaint();
    const QSize after = m_board->surface().size();
    // Without a changed surface there would be no redraw, and the checks below would prove
    // nothing.
    QVERIFY(after != before);
    // Works out the place in two steps: first on the old surface, using the old window size, then
    // scaled by the ratio of the two surfaces. onSurface would use the new window size, and window
    // and surface need not shrink by the same ratio.
    const auto scaled = [&](QPoint wire) {
        const QPoint at(int(float(wire.x()) * float(window.width()) / 1000.0f),
                        int(float(wire.y()) * float(window.height()) / 1000.0f));
        return QPoint(int(float(at.x()) * float(after.width()) / float(before.width())),
                      int(float(at.y()) * float(after.height()) / float(before.height())));
    };
    // Redrawn, each piece stands for itself.
    QVERIFY(!inkedNear(m_board->surface(), scaled(QPoint(650, 300)), black));
    QVERIFY(inkedNear(m_board->surface(), scaled(QPoint(750, 400)), black));
    QVERIFY(inkedNear(m_board->surface(), scaled(QPoint(250, 200)), black));
    QVERIFY(inkedNear(m_board->surface(), scaled(QPoint(500, 800)), QColor(0xff, 0x66, 0x66)));
}

void TestWhiteboard::aResizeKeepsStrokesInPlace()
{
    showAndAskHistory();
    const QSize window = m_board->size();
    const QSize surface = m_board->surface().size();
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 300), QPoint(900, 300)}));
    // Taken before the resize, while the window still has the size the stroke was received at. The
    // later positions are derived from this one.
    const QPoint end = onSurface(QPoint(900, 300));
    QVERIFY(inkedNear(m_board->surface(), end, QColor(0x18, 0x18, 0x18)));

    // Halved, the stroke goes with the surface.
    m_board->resize(window.width() / 2 + 100, window.height() / 2 + 100);
    m_board->repaint();
    const QSize half = m_board->surface().size();
    // Guards against a minimum size that would keep the window from shrinking.
    QVERIFY(half.width() < surface.width());
    const QPoint halfEnd(int(float(end.x()) * float(half.width()) / float(surface.width())),
                         int(float(end.y()) * float(half.height()) / float(surface.height())));
    QVERIFY(inkedNear(m_board->surface(), halfEnd, QColor(0x18, 0x18, 0x18)));

    // Back and forth many times, it ends where it began instead of wearing down.
    for (int i = 0; i < 10; ++i) {
        m_board->resize(window.width() / 2 + 100 + i, window.height() / 2 + 100 + i);
        m_board->repaint();
        m_board->resize(window);
        m_board->repaint();
    }
    QCOMPARE(m_board->surface().size(), surface);
    QVERIFY(inkedNear(m_board->surface(), end, QColor(0x18, 0x18, 0x18)));
    QCOMPARE(m_board->remoteLineCount(), 1);
}

void TestWhiteboard::aRedrawKeepsWhatCoversWhat()
{
    showAndAskHistory();
    const QColor red(0xff, 0x66, 0x66);
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#ff6666ff"),
                                             {QPoint(100, 500), QPoint(900, 500)}));
    const QPoint crossing = onSurface(QPoint(500, 500));
    QVERIFY(inkedNear(m_board->surface(), crossing, red));
    // The user erases part of Bob's stroke.
    m_board->onSendAction(whiteboard::Eraser);
    // Erases 150 pixels to either side of the crossing. The crossing is a surface position, so the
    // board's offset turns it into the window position mouse events need.
    drawHere({crossing + boardOffset() - QPoint(150, 0), crossing + boardOffset() + QPoint(150, 0)});
    QVERIFY(!inkedNear(m_board->surface(), crossing, red));

    const QSize before = m_board->surface().size();
    m_board->resize(m_board->width() - 120, m_board->height() - 62);
    m_board->repaint();
    const QSize after = m_board->surface().size();
    const QPoint moved(int(float(crossing.x()) * float(after.width()) / float(before.width())),
                       int(float(crossing.y()) * float(after.height()) / float(before.height())));
    // The redraw has to paint the user's and the others' strokes in the order they were made.
    // Painting Bob's after the user's would bring the erased part back.
    QVERIFY(!inkedNear(m_board->surface(), moved, red));
    // The left part of Bob's stroke must still be red, or an empty board would pass the check
    // above. In a window 1000 wide the eraser covers about 350 to 650, and wire 150 lies well
    // outside.
    QVERIFY(inkedNear(
        m_board->surface(),
        QPoint(int(float(onSurface(QPoint(150, 500)).x()) * float(after.width()) / float(before.width())),
               moved.y()),
        red));
}

void TestWhiteboard::theBoardEmptiesOnlyWhenTheEngineCleans()
{
    showAndAskHistory();
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 300), QPoint(900, 300)}));
    m_board->toolBar()->button("bt_clear")->click();
    m_board->toolBar()->clearNotice()->confirmButton()->click();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).size(), 1);
    m_board->repaint();
    // Confirming only sends the request. The stroke stays until the engine reports the clean, so
    // the board does not empty ahead of the other participants.
    QVERIFY(!allBoard(m_board->surface()));
    QCOMPARE(m_board->remoteLineCount(), 1);
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) { c.onWhiteboardClean(); }});
    QTRY_COMPARE(m_board->remoteLineCount(), 0);
    QVERIFY(allBoard(m_board->surface()));
}

void TestWhiteboard::savingWritesTheBoard()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(m_board->setSavePicturePath(dir.path()));
    showAndAskHistory();
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 300), QPoint(900, 300)}));
    // Being alive is enough: the chooser is not handed to the board, yet it answers the save click
    // below and records what it was asked.
    FakeFileChooser chooser;
    chooser.saveFile = dir.filePath(QStringLiteral("board.png"));
    m_board->toolBar()->button("bt_save")->click();
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests[0].kind, QStringLiteral("save"));
    QCOMPARE(chooser.requests[0].title, QStringLiteral("另存为"));
    QCOMPARE(chooser.requests[0].path, m_board->savePicturePath());
    QCOMPARE(chooser.requests[0].filter, QStringLiteral("*.png"));
    QImage written(chooser.saveFile, "PNG");
    QVERIFY(!written.isNull());
    // The picture has the surface's size in pixels, without title or toolbar around it, so
    // onSurface positions can be used in it unchanged.
    QCOMPARE(written.size(), m_board->surface().size());
    QVERIFY(inkedNear(written, onSurface(QPoint(500, 300)), QColor(0x18, 0x18, 0x18)));
    // A place no stroke touches must be exactly the board's grey. PNG loses nothing, so an exact
    // comparison is fair.
    QCOMPARE(written.pixelColor(5, written.height() - 5), kBoard);
    QVERIFY(m_board->toolBar()->isVisible());
}

void TestWhiteboard::aCancelledSaveWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(m_board->setSavePicturePath(dir.path()));
    m_board->show();
    // With no saveFile set the chooser hands back no file, as when the user cancels.
    FakeFileChooser chooser;
    m_board->onSavePicture();
    QCOMPARE(chooser.requests.size(), 1);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(m_board->toolBar()->isVisible());

    // A save folder gone since it was set is not offered.
    QVERIFY(QDir(dir.path()).removeRecursively());
    m_board->onSavePicture();
    QCOMPARE(chooser.requests.size(), 2);
    // The folder was valid when it was set and is checked again at each save, so the dialog falls
    // back to the home folder, which is the temporary one here.
    QCOMPARE(chooser.requests[1].path, QDir::homePath());
}

void TestWhiteboard::aFailedSaveIsToldToTheUser()
{
    m_board->show();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeFileChooser chooser;
    // The folder "missing" does not exist, so the file cannot be written although the user did
    // pick a name. This is a failure and not a cancel, and so needs a message.
    chooser.saveFile = dir.filePath(QStringLiteral("missing/board.png"));
    m_board->onSavePicture();
    QVERIFY(!QFile::exists(chooser.saveFile));
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("图片保存失败"));
    QVERIFY(m_board->toolBar()->isVisible());
}

void TestWhiteboard::aBoardDiscardedWhileSavingWritesNothing()
{
    // The meeting ends the whiteboard while the user picks a file.
    class DiscardingChooser : public FakeFileChooser
    {
    public:
        // Run while the dialog counts as open, before the chosen name is returned.
        std::function<void()> whileOpen;
        // The parent the dialog was given. The test expects none, because a child dialog would be
        // destroyed together with the board while still in use.
        QWidget *parent = nullptr;
        QString chooseSaveFile(QWidget *dialogParent, const QString &title, const QString &proposed,
                               const QString &filter) override
        {
            parent = dialogParent;
            // The base class is called afterwards, so a good file name comes back to a board that
            // no longer exists.
            whileOpen();
            return FakeFileChooser::chooseSaveFile(dialogParent, title, proposed, filter);
        }
    };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_board->show();
    DiscardingChooser chooser;
    chooser.saveFile = dir.filePath(QStringLiteral("board.png"));
    chooser.whileOpen = [this] { m_board.reset(); };
    // The board is destroyed inside its own member function. After the chooser returns,
    // onSavePicture must notice this before touching a member or writing the file.
    m_board->onSavePicture();
    QVERIFY(!m_board);
    // Shows that the dialog was really asked; otherwise the null parent and the missing file would
    // prove nothing.
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.parent, nullptr);
    QVERIFY(!QFile::exists(chooser.saveFile));
}

void TestWhiteboard::aSecondClickKeepsTheToolbarsLook()
{
    whiteboard_tool *tools = m_board->toolBar();
    // The look is compared as style sheet text, so a repeated click may not even reorder or append
    // rules.
    const QString initial = tools->styleSheet();
    QSignalSpy actions(tools, &whiteboard_tool::sendActionNum);
    tools->button("bt_pencil")->click();
    QCOMPARE(tools->styleSheet(), initial);
    tools->button("bt_eraser")->click();
    const QString eraser = tools->styleSheet();
    // The chosen tool gets its selected picture and a white label, the one left behind a grey
    // label.
    QVERIFY(eraser.contains(QStringLiteral("QToolButton#bt_eraser{border: 0px; image: "
                                           "url(:/res/AnnotationBoard/eraser_selected.png);}")));
    QVERIFY(eraser.contains(QStringLiteral("QLabel#label_eraser{color: white;")));
    QVERIFY(eraser.contains(QStringLiteral("QLabel#label_pencil{color: grey;")));
    tools->button("bt_eraser")->click();
    QCOMPARE(tools->styleSheet(), eraser);
    // Four clicks would be too many reports: of the three made here, only the first eraser click
    // changed the tool.
    QCOMPARE(actions.count(), 1);
}

void TestWhiteboard::theChosenColourOutlivesAToolChange()
{
    whiteboard_tool *tools = m_board->toolBar();
    QSignalSpy colours(tools, &whiteboard_tool::sendColorNum);
    tools->onRecvColorNum(3);
    // 9 is no colour number, so it is not passed on and red stays chosen. The count below has to
    // remain 1.
    tools->onRecvColorNum(9);
    QCOMPARE(colours.count(), 1);
    QCOMPARE(colours[0].value(0).toInt(), 3);
    tools->button("bt_markpen")->click();
    // The colour button carries its picture in a style sheet of its own, so the new style sheet
    // the toolbar gets on a tool change must not bring back the initial blue.
    const QString own = tools->button("bt_color")->styleSheet();
    QVERIFY(own.contains(QStringLiteral("image: url(:/res/AnnotationBoard/red.png)")));
    QVERIFY(!own.contains(QStringLiteral("blue")));
    QCOMPARE(m_board->currentColor(), QStringLiteral("#ff6666"));
}

void TestWhiteboard::thePickerShowsUnderTheColourButtonAndHidesAfterThreeTicks()
{
    whiteboard_tool *tools = m_board->toolBar();
    QToolButton *colour = tools->button("bt_color");
    // Sent by hand, since the tests have no real pointer. Showing the picker hangs on this event
    // and not on a click.
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(colour, &hover);
    paint_toolbar_color *picker = tools->colorPanel();
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    const QPoint corner = colour->mapToGlobal(QPoint(0, 0));
    // One button width to the left of the button and 5 pixels below its lower edge, in screen
    // coordinates, because the picker is placed as a window.
    QCOMPARE(picker->pos(), QPoint(corner.x() - colour->width(), corner.y() + colour->height() + 5));
    // The ticks are called directly, so the test does not depend on the timer's pace: two leave
    // the picker open, the third hides it, and a further one changes nothing.
    tools->onTimerEvent();
    tools->onTimerEvent();
    QVERIFY(picker->isVisible());
    tools->onTimerEvent();
    QVERIFY(!picker->isVisible());
    tools->onTimerEvent();
    QVERIFY(!picker->isVisible());

    // A new hover starts the count again; a stroke begun on the board hides it at once.
    QCoreApplication::sendEvent(colour, &hover);
    QVERIFY(picker->isVisible());
    m_board->show();
    // No tick has passed since the second hover, so it is the press that hides the picker.
    sendMouse(m_board.get(), QEvent::MouseButtonPress, QPoint(300, 300));
    QVERIFY(!picker->isVisible());
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the slots to be found.
TAMARO_TEST_MAIN(TestWhiteboard)
#include "tst_whiteboard.moc"
