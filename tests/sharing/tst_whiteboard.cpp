#include "adaptorfixture.h"
#include "testenvironment.h"

#include <painttoolbar.h>
#include <whiteboard.h>
#include <whiteboardpresenter.h>
#include <whiteboardtool.h>

#include <QLabel>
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

const QColor kBoard(235, 235, 235);
constexpr int kHistoryWaitMs = 3000;

// Whether some pixel within two pixels of the point is far from the board's grey, and close to the colour.
bool inkedNear(const QImage &image, QPoint point, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = point + QPoint(dx, dy);
            if (!image.rect().contains(at))
                continue;
            const QColor seen = image.pixelColor(at);
            if (qAbs(seen.red() - colour.red()) < 40 && qAbs(seen.green() - colour.green()) < 40 &&
                qAbs(seen.blue() - colour.blue()) < 40 && seen != kBoard)
                return true;
        }
    }
    return false;
}

bool allBoard(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixelColor(x, y) != kBoard)
                return false;
        }
    }
    return true;
}

void mouse(QWidget *target, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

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

private:
    QPoint boardOffset() const;
    OvUI::UILine sentLine(int index) const;

    std::unique_ptr<whiteboard> m_board;
};

void TestWhiteboard::initTestCase()
{
    useTemporaryHome();
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
}

void TestWhiteboard::init()
{
    startAdaptor();
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.callUri = "me@pc";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
    }});
    deliver();
    m_engine->clearCalls();
    m_board = std::make_unique<whiteboard>(nullptr, new WhiteboardPresenter(m_adaptor.get()));
}

void TestWhiteboard::cleanup()
{
    m_board.reset();
    stopAdaptor();
}

// Where a window position lies on the board: below the title, inside the margins.
QPoint TestWhiteboard::boardOffset() const
{
    const QMargins margins = m_board->contentsMargins();
    return QPoint(margins.left(),
                  margins.top() + m_board->findChild<QWidget *>(QStringLiteral("title"))->height());
}

OvUI::UILine TestWhiteboard::sentLine(int index) const
{
    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("sendWhiteboardLine"));
    OvUI::UILine line;
    if (index >= sent.size())
        return line;
    const QVariantMap map = sent[index].args.value(0).toMap();
    line.width = map.value(QStringLiteral("width")).toInt();
    line.color = QString::fromUtf8(map.value(QStringLiteral("color")).toByteArray());
    line.target = QString::fromUtf8(map.value(QStringLiteral("lineId")).toByteArray());
    line.finished = map.value(QStringLiteral("finished")).toBool();
    line.tool = map.value(QStringLiteral("whiteboardFlag")).toBool() ? 1 : 0;
    for (const QVariant &point : map.value(QStringLiteral("points")).toList())
        line.points.append(QPoint(point.toList().value(0).toInt(), point.toList().value(1).toInt()));
    return line;
}

void TestWhiteboard::aDrawnStrokeGoesOutInTheWireSpace()
{
    m_board->show();
    const QVector<QPoint> path{QPoint(100, 200), QPoint(300, 250), QPoint(305, 255), QPoint(500, 400)};
    mouse(m_board.get(), QEvent::MouseButtonPress, path[0]);
    for (int i = 1; i < path.size(); ++i)
        mouse(m_board.get(), QEvent::MouseMove, path[i]);
    mouse(m_board.get(), QEvent::MouseButtonRelease, path.last());

    const QVector<FakeCall> sent = m_engine->callsNamed(QStringLiteral("sendWhiteboardLine"));
    QCOMPARE(sent.size(), 1);
    const OvUI::UILine line = sentLine(0);
    QCOMPARE(line.width, 2);
    QCOMPARE(line.color, QStringLiteral("#2081bfff"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(line.target).hasMatch());
    QVERIFY(line.finished);
    QVERIFY(!line.tool);
    // The move by less than ten pixels is no point of the stroke; the release repeats the last one.
    const float fx = 1000.0f / float(m_board->width());
    const float fy = 1000.0f / float(m_board->height());
    QVector<QPoint> expected;
    for (const QPoint &at : {path[0], path[1], path[3], path[3]}) {
        const QPoint onBoard = at - boardOffset();
        expected.append(QPoint(int(float(onBoard.x()) * fx), int(float(onBoard.y()) * fy)));
    }
    QCOMPARE(line.points, expected);
    QCOMPARE(m_board->ownLineCount(), 1);

    // The stroke is on the board where it was drawn.
    const QPoint surfaceCorner = m_board->surfaceRect().topLeft();
    QVERIFY(inkedNear(m_board->surface(), (path[0] + path[1]) / 2 - surfaceCorner, QColor(0x20, 0x81, 0xbf)));
}

void TestWhiteboard::theEraserSendsTheClearColour()
{
    m_board->show();
    m_board->onSendAction(whiteboard::Eraser);
    QCOMPARE(m_board->pen().color(), kBoard);
    mouse(m_board.get(), QEvent::MouseButtonPress, QPoint(200, 200));
    mouse(m_board.get(), QEvent::MouseMove, QPoint(260, 200));
    mouse(m_board.get(), QEvent::MouseButtonRelease, QPoint(260, 200));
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
    m_board->onWhiteboardRecvLine(early);
    QCOMPARE(m_board->remoteLineCount(), 0);
    QVERIFY(allBoard(m_board->surface()));

    // A second after it is shown the board asks for every stroke it holds.
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    const OvUI::UILine request = sentLine(0);
    QVERIFY(request.tool);
    QVERIFY(request.points.isEmpty());

    m_board->onWhiteboardRecvLine(early);
    QCOMPARE(m_board->remoteLineCount(), 1);
    const QPoint middle(int(500 * float(m_board->width()) / 1000.0f),
                        int(100 * float(m_board->height()) / 1000.0f));
    QVERIFY(inkedNear(m_board->surface(), middle + boardOffset() - m_board->surfaceRect().topLeft(),
                      QColor(0xff, 0x66, 0x66)));
}

void TestWhiteboard::ownStrokesAreDrawnOnlyRightAfterTheRequest()
{
    m_board->show();
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    QVERIFY(m_board->acceptsOwnLines());
    const OvUI::UILine own = remoteLine(QStringLiteral("me@pc"), QStringLiteral("#2081bfff"),
                                        {QPoint(100, 500), QPoint(400, 500)});
    m_board->onWhiteboardRecvLine(own);
    QCOMPARE(m_board->remoteLineCount(), 1);

    // Later the board's echo of the user's own strokes is not drawn twice.
    QVERIFY(QTest::qWaitFor([this] { return !m_board->acceptsOwnLines(); }, 4000));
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
    const QPoint next = OvUI::drawLinePath(painter, first, OvUI::NoLinePoint);
    QCOMPARE(next, QPoint(100, 20));
    QCOMPARE(OvUI::drawLinePath(painter, second, next), OvUI::NoLinePoint);
    painter.end();
    // The second piece goes on from the first one's end towards its own second point.
    QVERIFY(inkedNear(image, QPoint(60, 20), Qt::black));
    QVERIFY(inkedNear(image, QPoint(140, 100), Qt::black));
    QVERIFY(!inkedNear(image, QPoint(120, 180), Qt::black));
}

void TestWhiteboard::aCleanEmptiesTheBoard()
{
    m_board->show();
    QVERIFY(QTest::qWaitFor([this] { return !m_board->awaitingHistory(); }, kHistoryWaitMs));
    m_board->onWhiteboardRecvLine(remoteLine(QStringLiteral("bob@pc"), QStringLiteral("#181818ff"),
                                             {QPoint(100, 300), QPoint(900, 300)}));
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
    m_engine->playOnWorkerThread({[&points](IRookSDKCallbacks &c) {
        IOvPaintLineParam line;
        line.width = 2;
        line.colour = "#ff6666ff";
        line.owner = "bob@pc";
        line.points = OvArray<OvPoint>(points, 2);
        line.finished = true;
        c.onWhiteboardReceiveLine(line);
    }});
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
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->kind(), int(paint_toolbar_notice::ClearWhiteboard));
    QVERIFY(m_engine->callsNamed(QStringLiteral("cleanWhiteboard")).isEmpty());
    notice->cancelButton()->click();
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
    m_board->closeNotice()->confirmButton()->click();
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_engine->callsNamed(QStringLiteral("stopWhiteboard")).isEmpty());

    m_board->setCloseAllowed(true);
    m_board->onCloseWhiteboard();
    QCOMPARE(m_board->closeNotice()->messageLabel()->text(),
             QStringLiteral("关闭白板将会使通话中的所有人退出白板功能"));
    m_board->closeNotice()->confirmButton()->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("stopWhiteboard")).size(), 1);
}

void TestWhiteboard::aCloseRequestLeavesTheBoardOpen()
{
    m_board->show();
    QVERIFY(!m_board->close());
    QVERIFY(m_board->isVisible());
    m_board->setTitleText(QStringLiteral("Bob Li"));
    QCOMPARE(m_board->titleText(), QStringLiteral("Bob Li 正在分享白板"));
    for (const char *name : {"min", "max", "cancel"}) {
        auto *button = m_board->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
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
    QCOMPARE(actions.count(), 0);
    tools->button("bt_markpen")->click();
    tools->button("bt_markpen")->click();
    tools->button("bt_eraser")->click();
    tools->button("bt_pencil")->click();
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
    QVERIFY(!m_board->setSavePicturePath(dir.filePath(QStringLiteral("missing"))));
    QCOMPARE(m_board->savePicturePath(), before);
    QVERIFY(m_board->setSavePicturePath(dir.path()));
    QCOMPARE(m_board->savePicturePath(), dir.path() + QLatin1Char('/'));
    QVERIFY(m_board->setSavePicturePath(m_board->savePicturePath()));
}

TAMARO_TEST_MAIN(TestWhiteboard)
#include "tst_whiteboard.moc"
