// Sharing without a meeting window: a plain widget hosts the title bar and the banner, the kit's data
// stands alone and the recording engine answers.
#include "adaptorfixture.h"
#include "recordingmeetingengine.h"
#include "testenvironment.h"

#include <contenttoolwidget.h>
#include <meetingnotifywidget.h>
#include <meetingshare.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovmeetingdataprovider.h>
#include <windowsystem.h>

#include <QtTest>

namespace {

// Answers null for nearly all collaborators: only the window, the data and the banner are real, so
// the tests are limited to what sharing can do with these three.
class WidgetShareHost : public MeetingShareHost
{
public:
    QWidget *shareWindow() override { return &window; }
    OvMeetingDataProvider *shareData() const override { return data.get(); }
    IMeetingController *shareController() const override { return nullptr; }
    OvToolBarController *shareToolBar() const override { return nullptr; }
    MeetingStateWidget *shareStatePages() const override { return nullptr; }
    MeetingNotifyWidget *shareBanner() const override { return banner; }
    DialogFactory *shareDialogs() const override { return nullptr; }
    OvVideoContainerWidget *shareGrid() const override { return nullptr; }
    OvLayoutController *shareLayout() const override { return nullptr; }
    MeetingDevices *shareDevices() const override { return nullptr; }
    MeetingHostControl *shareHostControl() const override { return nullptr; }
    MeetingCallRoad *shareCallRoad() const override { return nullptr; }
    RecordView *shareRecordView() const override { return nullptr; }
    SystemWidgetHook *shareWindowHook() const override { return nullptr; }
    OvShareSelectionWidgetDataSource *sharePickerSource() override { return nullptr; }
    ShareToolbarMeetingInfoProvider *shareMeetingInfo() override { return nullptr; }
    ContentToolMenuDelegate *shareContentMenuEntries() override { return nullptr; }
    QString shareRecordButtonState() const override { return QString(); }
    void shareToast(const QString &) override {}
    void shareNotifyWindows(int, int) override {}
    void shareNotifyData(int, int) override {}
    void shareLayoutEvent(int) override {}
    void shareMinimizeWindow() override {}
    void shareMarkMinimized() override {}
    void sharePlaceForDualShare() override {}
    void shareShowAudioDialog() override {}
    void shareShowDtmfDialog() override {}
    void shareRefreshChatBadge() override {}
    void shareCloseWhiteboard(whiteboard *) override {}

    QWidget window;
    // These initialisers run in the order of declaration: the window must exist before the title
    // bar, and the title bar before its button. The window then owns them as children, so none of
    // them is deleted by hand.
    QWidget *titleBar = new QWidget(&window);
    QWidget *maxButton = new QWidget(titleBar);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    std::unique_ptr<OvMeetingDataProvider> data;
};

// Keeps the order of the sources, so comparing the result checks their sequence as well as their
// kinds.
QList<int> kindsOf(const QVector<ShareSource> &sources)
{
    QList<int> kinds;
    for (const ShareSource &source : sources)
        kinds << source.type;
    return kinds;
}

} // namespace

// The kit's data reads the engine's state through an adaptor of the test's own.
class TestMeetingShareHost : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }
    void init()
    {
        // Each step needs the ones before it: the data is built on the adaptor, and the share
        // takes plain pointers to the host and the engine.
        startAdaptor();
        m_host = std::make_unique<WidgetShareHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_engine = std::make_unique<RecordingMeetingEngine>();
        m_share = std::make_unique<MeetingShare>(m_host.get(), m_engine.get(),
                                                 MeetingShareWidgets{m_host->titleBar, m_host->maxButton});
        m_host->window.resize(900, 600);
        // The title bar has no layout to size it, so it gets its 900 by 40 by hand; the centring
        // check depends on that width.
        m_host->titleBar->setGeometry(0, 0, 900, 40);
        m_host->window.show();
    }
    void cleanup()
    {
        // The share is released and destroyed while its host still lives. The engine is left
        // alone: it outlives the share and is replaced by the next init().
        m_share->release();
        m_share.reset();
        m_host.reset();
        stopAdaptor();
        // Delivers pending deferred deletions now, so that no widget of this test lingers into the
        // next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pickerKindsFollowTheMeetingsRules_data();
    void pickerKindsFollowTheMeetingsRules();
    void contentToolBarTipsOncePerMeeting();

private:
    std::unique_ptr<WidgetShareHost> m_host;
    std::unique_ptr<RecordingMeetingEngine> m_engine;
    std::unique_ptr<MeetingShare> m_share;
};

void TestMeetingShareHost::pickerKindsFollowTheMeetingsRules_data()
{
    QTest::addColumn<bool>("contentDisabled");
    QTest::addColumn<bool>("whiteboardDisabled");
    QTest::addColumn<QList<int>>("kinds"); // beside the screen region, which needs composition
    // The rows show which switch governs which kind: 3 goes with the whiteboard, 4 and 6 go with
    // content.
    QTest::newRow("all allowed") << false << false << QList<int>({3, 4, 6});
    QTest::newRow("content disabled") << true << false << QList<int>({3});
    QTest::newRow("whiteboard disabled") << false << true << QList<int>({4, 6});
    QTest::newRow("nothing allowed") << true << true << QList<int>();
}

// The picker offers what the meeting's management leaves: no screens and no files without content.
void TestMeetingShareHost::pickerKindsFollowTheMeetingsRules()
{
    QFETCH(bool, contentDisabled);
    QFETCH(bool, whiteboardDisabled);
    QFETCH(QList<int>, kinds);
    m_host->data->shareState().disableContent = contentDisabled;
    m_host->data->shareState().disableWhiteboard = whiteboardDisabled;
    // Kind 2 depends on the machine running the test, so it is added here and not in the table. It
    // must come first: with everything allowed and composition on, 3, 4, 6 becomes 2, 3, 4, 6.
    if (!contentDisabled && WindowSystem::instance()->compositionEnabled())
        kinds.prepend(2);
    QCOMPARE(kindsOf(m_share->extraSources()), kinds);
    // Holds in both directions: with content allowed at least one screen must be offered, so the
    // test needs a screen to be present.
    QCOMPARE(m_share->screenSources().isEmpty(), contentDisabled);
}

// Received content brings the zoom bar onto the title bar, centred, with its tip the first time in a
// meeting only; the content's end takes both away.
void TestMeetingShareHost::contentToolBarTipsOncePerMeeting()
{
    RookSDK::OvCallStateInfo state;
    // The meeting's id is set before any content arrives, because the tip is shown once per
    // meeting.
    state.meetingId = "m-7";
    m_host->data->setConfState(state);
    m_share->onContentZoomEnable(true, QStringLiteral("Alice"));
    ContentToolWidget *bar = m_share->contentToolBar();
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), m_host->titleBar);
    // The bar is a child of the title bar, so both centres are in the same coordinates; for a
    // width of 900 that is x 449.
    QCOMPARE(bar->geometry().center().x(), m_host->titleBar->rect().center().x());
    // Held in a QPointer because the tip is deleted by the share and not by this test.
    QPointer<OvBubbleWidget> tip = m_share->zoomTip();
    QVERIFY(tip && tip->isVisible());

    m_share->onContentZoomEnable(false, QString());
    QVERIFY(!m_share->contentToolBar());
    // The toolbar accessor is null as soon as the content ends, while the tip may vanish only
    // after events have run, hence the polling.
    QTRY_VERIFY(!tip);

    // Another name but the same meeting id: the bar returns and the tip does not, so the tip goes
    // by the meeting and not by who shares.
    m_share->onContentZoomEnable(true, QStringLiteral("Bob"));
    QVERIFY(m_share->contentToolBar());
    QVERIFY(!m_share->zoomTip());
}

TAMARO_TEST_MAIN(TestMeetingShareHost)
#include "tst_meetingsharehost.moc"
