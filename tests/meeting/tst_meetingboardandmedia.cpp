// The board and media without a meeting window: a plain widget stands for the window, the kit's data
// stands alone, the recording engine answers and the host records what reaches the local share.
#include "meetingcomponentfixture.h"

#include <meetingboardandmedia.h>
#include <meetingnotifywidget.h>
#include <whiteboard.h>

#include <QtTest>

namespace {

class RecordingBoardHost : public MeetingBoardAndMediaHost
{
public:
    QWidget *boardWindow() override { return &window; }
    OvMeetingDataProvider *boardData() const override { return data.get(); }
    MeetingNotifyWidget *boardBanner() const override { return banner; }
    void boardNotifyWindows(int, int) override { calls << "notifyWindows"; }
    void boardCloseWhiteboard(whiteboard *) override {}
    QWidget *boardPicker() const override { return nullptr; }
    void boardChoosingMedia(bool) override {}
    void boardStartShare() override {}
    void boardShareOtherSource(int, const QString &) override {}
    void boardClosePicker() override {}
    void boardStopShare() override {}
    void boardRestartShare() override {}
    void boardStopForNextFile() override {}
    void boardShowSharePaused(bool) override {}
    void boardShowShareToolbar() override { calls << "showShareToolbar"; }
    void boardWhiteboardClosed() override { calls << "whiteboardClosed"; }

    QWidget window;
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    std::unique_ptr<OvMeetingDataProvider> data;
    QStringList calls;
};

} // namespace

class TestMeetingBoardAndMedia : public QObject, private MeetingComponentFixture<RecordingBoardEngine>
{
    Q_OBJECT

private slots:
    void initTestCase() { startComponentTests(); }
    void init()
    {
        m_host = std::make_unique<RecordingBoardHost>();
        m_host->data = startComponent();
        m_board = std::make_unique<MeetingBoardAndMedia>(m_host.get(), m_recording.get());
    }
    void cleanup()
    {
        m_board->release();
        m_board.reset();
        m_host.reset();
        stopComponent();
    }

    void whiteboardOpensAndClosesWithTheShareToolbar_data();
    void whiteboardOpensAndClosesWithTheShareToolbar();

private:
    std::unique_ptr<RecordingBoardHost> m_host;
    std::unique_ptr<MeetingBoardAndMedia> m_board;
};

void TestMeetingBoardAndMedia::whiteboardOpensAndClosesWithTheShareToolbar_data()
{
    QTest::addColumn<bool>("startedHere");
    QTest::newRow("started here") << true;
    QTest::newRow("started by another") << false;
}

// A whiteboard, ours or another's, ends a content share, opens the board with the share toolbar and tells
// the windows; only ours is started at the engine and counts as further sharing. Its stop closes the
// board and tells the local share and the windows.
void TestMeetingBoardAndMedia::whiteboardOpensAndClosesWithTheShareToolbar()
{
    QFETCH(bool, startedHere);
    OvShareState &share = m_host->data->shareState();
    share.shareKind = 2;
    if (startedHere)
        m_board->startOwnWhiteboard(QStringLiteral("Alice"), m_recording->callUri);
    else
        m_board->onWhiteboardStart(QStringLiteral("Bob"), QStringLiteral("sip:1002@demo"));
    QVERIFY(m_board->whiteboardShown());
    QCOMPARE(share.shareKind, 1);
    QCOMPARE(share.further, startedHere);
    QCOMPARE(m_recording->named("stopContentSharing").size(), 1);
    QCOMPARE(m_recording->named("startWhiteboard").size(), startedHere ? 1 : 0);
    QCOMPARE(m_host->calls, QStringList({"showShareToolbar", "notifyWindows"}));

    m_host->calls.clear();
    m_board->onWhiteboardStop();
    QVERIFY(!m_board->whiteboardShown());
    QCOMPARE(share.shareKind, 0);
    QVERIFY(!share.further);
    QCOMPARE(m_host->calls, QStringList({"whiteboardClosed", "notifyWindows"}));
}

TAMARO_TEST_MAIN(TestMeetingBoardAndMedia)
#include "tst_meetingboardandmedia.moc"
