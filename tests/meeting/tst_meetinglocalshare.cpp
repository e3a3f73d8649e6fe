// The local share without a meeting window: a plain widget hosts the title bar and the banner, the kit's data
// stands alone and the recording engine answers.
#include "meetingcomponentfixture.h"

#include <meetinglocalshare.h>
#include <meetingnotifywidget.h>
#include <windowsystem.h>

#include <QtTest>

namespace {

// Stands in for the meeting window: the parts these tests do not need are null, empty or do
// nothing, and the requests they check are written down by name. An override that starts to matter
// to a test has to add its own word to the list.
class WidgetShareHost : public MeetingLocalShareHost
{
public:
    QWidget *shareWindow() override { return &window; }
    OvMeetingDataProvider *shareData() const override { return data.get(); }
    IMeetingController *shareController() const override { return nullptr; }
    OvToolBarController *shareToolBar() const override { return nullptr; }
    MeetingNotifyWidget *shareBanner() const override { return banner; }
    DialogFactory *shareDialogs() const override { return nullptr; }
    OvVideoContainerWidget *shareGrid() const override { return nullptr; }
    RecordView *shareRecordView() const override { return nullptr; }
    SystemWidgetHook *shareWindowHook() const override { return nullptr; }
    OvShareSelectionWidgetDataSource *sharePickerSource() override { return nullptr; }
    ShareToolbarMeetingInfoProvider *shareMeetingInfo() override { return nullptr; }
    QString shareRecordButtonState() const override { return QString(); }
    void shareToast(const QString &) override {}
    void shareNotifyWindows(int, int) override {}
    void shareLayoutEvent(int) override {}
    void shareMinimizeWindow() override {}
    void shareMarkMinimized() override {}
    void sharePlaceForDualShare() override {}
    void shareShowAudioDialog() override { calls << "audioDialog"; }
    void shareShowDtmfDialog() override { calls << "keypad"; }
    void shareRefreshChatBadge() override {}
    QStringList shareSensitiveWords() const override { return QStringList(); }
    int shareNetworkLevel() const override { return 4; }
    void shareHostControlOpened(bool) override {}
    void shareLeaveCall() override {}
    void shareCallEnding() override {}
    void shareEndCall(const QString &) override {}
    bool shareCallIsEnding() const override { return false; }
    void shareOpenMediaFiles() override {}
    void shareOpenOtherSources() override {}
    void shareStartWhiteboard(const QString &, const QString &) override {}
    void shareCloseWhiteboard() override { calls << "closeWhiteboard"; }
    bool shareWhiteboardShown() const override { return false; }
    QRect shareWhiteboardRect() const override { return QRect(); }
    void shareCloseMediaPlayer() override {}
    // The flag becomes one of two words, so a row can tell pausing from resuming by the name
    // alone.
    void sharePauseMedia(bool pause) override { calls << (pause ? "pauseMedia" : "playMedia"); }
    void shareOtherSourceStarted() override {}
    void shareClosing() override {}
    void shareOpened() override {}
    void shareContentStarted() override {}
    void shareContentStopped() override {}
    void shareSponsorAnnotation(int) override {}
    void shareToggleAnnotation() override { calls << "toggleAnnotation"; }

    // The order of declaration matters: the title bar and the banner take the window's address and
    // the button takes the title bar, so each must come after what it is built on.
    QWidget window;
    QWidget *titleBar = new QWidget(&window);
    QWidget *maxButton = new QWidget(titleBar);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    std::unique_ptr<OvMeetingDataProvider> data;
    // Kept in the order of the calls and compared as a whole, so an additional recorded request or
    // a repeated one fails the row.
    QStringList calls;
};

// Keeps order and duplicates, so the comparison also fixes the sequence in which the picker lists
// its kinds.
QList<int> kindsOf(const QVector<ShareSource> &sources)
{
    QList<int> kinds;
    for (const ShareSource &source : sources)
        kinds << source.type;
    return kinds;
}

} // namespace

// QTest keeps column values by meta type, which this enum needs in order to be used in addColumn()
// and QFETCH. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(ShareToolbarCode)

class TestMeetingLocalShare : public QObject, private MeetingComponentFixture<RecordingShareEngine>
{
    Q_OBJECT

private slots:
    void initTestCase() { startComponentTests(); }
    void init()
    {
        m_host = std::make_unique<WidgetShareHost>();
        m_host->data = startComponent();
        m_share = std::make_unique<MeetingLocalShare>(
            m_host.get(), m_recording.get(), MeetingLocalShareWidgets{m_host->titleBar, m_host->maxButton});
        m_host->window.resize(900, 600);
        m_host->titleBar->setGeometry(0, 0, 900, 40);
        m_host->window.show();
    }
    void cleanup()
    {
        // The share is released while the host it points to is still complete, and is then
        // destroyed before it. The component stops last, because the data that the host owns came
        // from it.
        m_share->release();
        m_share.reset();
        m_host.reset();
        stopComponent();
    }

    void pickerKindsFollowTheMeetingsRules_data();
    void pickerKindsFollowTheMeetingsRules();
    void toolbarCodesReachTheirOwners_data();
    void toolbarCodesReachTheirOwners();

private:
    std::unique_ptr<WidgetShareHost> m_host;
    std::unique_ptr<MeetingLocalShare> m_share;
};

void TestMeetingLocalShare::pickerKindsFollowTheMeetingsRules_data()
{
    QTest::addColumn<bool>("contentDisabled");
    QTest::addColumn<bool>("whiteboardDisabled");
    QTest::addColumn<QList<int>>("kinds"); // beside the screen region, which needs composition
    // Each rule takes away its own kinds: disabling the whiteboard drops 3, disabling content
    // drops 4 and 6, and the two together leave nothing.
    QTest::newRow("all allowed") << false << false << QList<int>({3, 4, 6});
    QTest::newRow("content disabled") << true << false << QList<int>({3});
    QTest::newRow("whiteboard disabled") << false << true << QList<int>({4, 6});
    QTest::newRow("nothing allowed") << true << true << QList<int>();
}

// The picker offers what the meeting's management leaves: no screens and no files without content.
void TestMeetingLocalShare::pickerKindsFollowTheMeetingsRules()
{
    QFETCH(bool, contentDisabled);
    QFETCH(bool, whiteboardDisabled);
    QFETCH(QList<int>, kinds);
    // The rules are written straight into the shared state, before the picker is asked for its
    // sources.
    m_host->data->shareState().disableContent = contentDisabled;
    m_host->data->shareState().disableWhiteboard = whiteboardDisabled;
    // Whether kind 2 is offered depends on the desktop the test runs on, so it cannot be written
    // in the table. With composition on, "all allowed" becomes 2, 3, 4, 6 and "whiteboard
    // disabled" becomes 2, 4, 6, while the rows without content stay as they are. It goes in front
    // because the picker lists it first.
    if (!contentDisabled && WindowSystem::instance()->compositionEnabled())
        kinds.prepend(2);
    QCOMPARE(kindsOf(m_share->extraSources()), kinds);
    // Where content is allowed the list must not be empty, so the test needs a desktop with at
    // least one screen to offer.
    QCOMPARE(m_share->screenSources().isEmpty(), contentDisabled);
}

void TestMeetingLocalShare::toolbarCodesReachTheirOwners_data()
{
    // The code alone does not describe a case: the kind of share and the chosen source are set
    // along with it, and both expected lists belong to that combination.
    QTest::addColumn<ShareToolbarCode>("code");
    QTest::addColumn<int>("shareKind");  // the engine's: 1 the whiteboard, 2 content
    QTest::addColumn<int>("sourceKind"); // the chosen source's: 4 a media file
    QTest::addColumn<QStringList>("hostCalls");
    QTest::addColumn<QStringList>("engineCalls");
    QTest::newRow("annotate") << ShareToolbarCode::Annotate << 2 << 1 << QStringList{"toggleAnnotation"}
                              << QStringList();
    QTest::newRow("audio settings") << ShareToolbarCode::AudioSettings << 2 << 1 << QStringList{"audioDialog"}
                                    << QStringList();
    QTest::newRow("keypad") << ShareToolbarCode::Keypad << 2 << 1 << QStringList{"keypad"} << QStringList();
    // Pausing a media file has two sides: the host is asked to pause the player and the engine to
    // pause the capture. Resuming, in the next row, mirrors both.
    QTest::newRow("pause a media file") << ShareToolbarCode::Pause << 2 << 4 << QStringList{"pauseMedia"}
                                        << QStringList{"pauseContentCapture"};
    QTest::newRow("resume a media file") << ShareToolbarCode::Resume << 2 << 4 << QStringList{"playMedia"}
                                         << QStringList{"resumeContentCapture"};
    // With share kind 1 a stop goes to the host, which closes the whiteboard.
    QTest::newRow("stop the whiteboard")
        << ShareToolbarCode::Stop << 1 << 3 << QStringList{"closeWhiteboard"} << QStringList();
}

// The share toolbar's codes reach the window's other parts through the host, the capture through the engine.
void TestMeetingLocalShare::toolbarCodesReachTheirOwners()
{
    QFETCH(ShareToolbarCode, code);
    QFETCH(int, shareKind);
    QFETCH(int, sourceKind);
    QFETCH(QStringList, hostCalls);
    QFETCH(QStringList, engineCalls);
    // The share kind and the chosen source are set before the action, since they are the state in
    // which the code arrives.
    m_host->data->shareState().shareKind = shareKind;
    ShareSource source;
    source.type = sourceKind;
    m_share->setChosenSource(source);
    // The handler takes a plain int, and a scoped enum does not convert to one by itself.
    m_share->onShareToolbarAction(int(code));
    QCOMPARE(m_host->calls, hostCalls);
    // Each engine call named in the row must have been recorded exactly once; a row with an empty
    // list passes through here without a check.
    for (const QString &call : engineCalls)
        QCOMPARE(m_recording->named(call).size(), 1);
}

TAMARO_TEST_MAIN(TestMeetingLocalShare)
#include "tst_meetinglocalshare.moc"
