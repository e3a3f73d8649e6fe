// The call road without a meeting window: a plain widget hosts the state pages and the title bar's
// labels, the kit's data stands alone and the recording engine answers.
#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <edition.h>
#include <meetingcallroad.h>
#include <meetingstatewidget.h>
#include <ovcache.h>
#include <ovmeetingdataprovider.h>

#include <QLabel>
#include <QtTest>

namespace {

// Host stub for the road under test. It backs only the window, the data provider, the state pages
// and the toast list with real objects; the other pointer getters return null and the remaining
// void hooks do nothing. A test that drives the road into dialogs, grid, captions or toolbar needs
// a real object behind that getter first.
class WidgetCallRoadHost : public MeetingCallRoadHost
{
public:
    QWidget *callWindow() override { return &window; }
    OvMeetingDataProvider *callData() const override { return data.get(); }
    IMeetingController *callController() const override { return nullptr; }
    OvToolBarController *callToolBar() const override { return nullptr; }
    MeetingStateWidget *callStatePages() const override { return pages; }
    MeetingNotifyWidget *callBanner() const override { return nullptr; }
    DialogFactory *callDialogs() const override { return nullptr; }
    OvVideoContainerWidget *callGrid() const override { return nullptr; }
    OvAICaptionHandler *callCaptions() const override { return nullptr; }
    MeetingSettings *callMoreMenu() const override { return nullptr; }
    RecordView *callRecordView() const override { return nullptr; }
    MeetingControlManager *callTools() const override { return nullptr; }
    OvLayoutController *callLayout() const override { return nullptr; }
    QWidget *callRecordingDialogParent() override { return &window; }
    bool callLiveMode() const override { return false; }
    void callToast(const QString &text) override { toasts << text; }
    void callNotifyWindows(int, int) override {}
    void callLayoutEvent(int) override {}
    void callSetBottomBarVisible(bool) override {}
    void callPutStatePagesIntoVideoArea() override {}
    void callSetupChat(bool) override {}
    void callReleaseTranslationWindows() override {}
    bool callWindowMinimized() const override { return false; }
    void callMarkRestored() override {}
    void callPlaceForDualShare() override {}
    void callEndLocalAnnotation() override {}
    void callShareToolbarParticipants(int) override {}
    void callAcceptBegins() override {}
    void callCloseRequestList() override {}
    void callMembersChanged() override {}
    void callWaitingCountForHosts(int) override {}
    void callWaitingRoomCount(int) override {}
    void callNameChangeRule(const QString &, bool) override {}
    void callOnHoldState(bool, const QString &) override {}
    void callJoined() override {}
    void callPointToPointConnected() override {}
    void callCameraMissing() override {}
    bool callGroupAllowsLeaving() override { return true; }

    // Declared before the widgets because their initialisers take its address. It is their Qt
    // parent and deletes them, so the raw pointers below must not be deleted by hand.
    QWidget window;
    MeetingStateWidget *pages = new MeetingStateWidget(&window);
    QLabel *title = new QLabel(&window);
    QLabel *clock = new QLabel(&window);
    QWidget *bottomBar = new QWidget(&window);
    // Null until init() fills it, since the provider needs the running adaptor. Being declared
    // after the window, it is destroyed before it.
    std::unique_ptr<OvMeetingDataProvider> data;
    QStringList toasts;
};

} // namespace

// The kit's data reads the engine's state through an adaptor of the test's own.
class TestMeetingCallRoadHost : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(). The home is switched before the cache is touched here,
    // so keep the two calls in this order.
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }
    // Qt Test calls this before each test function and again for each data row, so every
    // clockTicks row gets a fresh host, engine and road.
    void init()
    {
        // Must come first: the provider below is constructed with the adaptor's pointer.
        startAdaptor();
        m_host = std::make_unique<WidgetCallRoadHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_engine = std::make_unique<RecordingCallEngine>();
        // The road is handed raw pointers to the host, the engine and three of the host's widgets,
        // so all of them have to exist by now.
        m_road = std::make_unique<MeetingCallRoad>(
            m_host.get(), m_engine.get(),
            MeetingCallRoadWidgets{m_host->title, m_host->clock, m_host->bottomBar});
    }
    // Tears down in reverse of use: the road before the host it points to, and the host with its
    // provider before the adaptor. The engine stays until the next init() replaces it, when no
    // road refers to it any more.
    void cleanup()
    {
        m_road.reset();
        m_host.reset();
        stopAdaptor();
        // Carries out pending deleteLater() calls for all receivers, so that no object released in
        // one test lingers into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void clockTicks_data();
    void clockTicks();
    void incomingCallTakesOnlyTheCallersAnswer();
    void incomingPageNamesTheCaller();

private:
    std::unique_ptr<WidgetCallRoadHost> m_host;
    std::unique_ptr<MeetingCallRoad> m_road;
    std::unique_ptr<RecordingCallEngine> m_engine;
};

// Each row gives the seconds before a single tick and the label after it. The tick counts first
// and then writes, so 0 shows 00:01.
void TestMeetingCallRoadHost::clockTicks_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("shown");
    // The streamed types have to match the column types exactly, hence the explicit qint64.
    QTest::newRow("first second") << qint64(0) << QStringLiteral("00:01");
    QTest::newRow("last minute of the hour") << qint64(3598) << QStringLiteral("59:59");
    // 3599 + 1 = 3600 seconds, the point where the label gains an hours field.
    QTest::newRow("an hour") << qint64(3599) << QStringLiteral("01:00:00");
}

// Each tick of the call's clock writes the title bar's time label.
void TestMeetingCallRoadHost::clockTicks()
{
    QFETCH(qint64, elapsed);
    QFETCH(QString, shown);
    // Seeding the counter and calling the tick directly reaches the hour boundary without waiting
    // for a real timer.
    m_road->setElapsed(elapsed);
    m_road->onTimerEvent();
    QCOMPARE(m_host->clock->text(), shown);
}

// An invitation outside a meeting rings and shows the incoming page; of the participant answers only the
// caller's names the caller.
void TestMeetingCallRoadHost::incomingCallTakesOnlyTheCallersAnswer()
{
    OvInviteInfo invite;
    invite.displayName = QStringLiteral("Alice");
    invite.callInfo.callerUri = "alice@example";
    // handleCallInvited() takes no argument, so the invitation must already be in the provider.
    m_host->data->setInviteInfo(invite);
    m_road->handleCallInvited();
    QCOMPARE(m_host->pages->page(), int(MeetingStateWidget::Incoming));
    QVERIFY(m_host->window.isVisible());
    // Comparing the whole list also proves that the ring was started exactly once.
    QCOMPARE(m_engine->named(QStringLiteral("startPlayWavFile")), QStringList({ringSoundPath() + " loop"}));
    QCOMPARE(m_engine->named(QStringLiteral("queryParticipantInfo")), QStringList({"alice@example"}));
    auto *name = m_host->pages->findChild<QLabel *>(QStringLiteral("tv_invite_name"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Alice"));

    // Bob's URI differs from the invitation's callerUri, so his answer must leave the label alone.
    m_road->onParticipantInfo(QStringLiteral("bob@example"), QStringLiteral("Bob"), QString(), QString());
    QCOMPARE(name->text(), QStringLiteral("Alice"));
    m_road->onParticipantInfo(QStringLiteral("alice@example"), QStringLiteral("Alice Zhang"), QString(),
                              QStringLiteral("SOFT"));
    QCOMPARE(name->text(), QStringLiteral("Alice Zhang"));
}

// At home the invitation's display name is the user's own: the page names the caller from the call
// information until the caller's record answers.
void TestMeetingCallRoadHost::incomingPageNamesTheCaller()
{
    OvInviteInfo invite;
    // Deliberately different from the caller's name, so the check below fails if the page shows
    // this one.
    invite.displayName = QStringLiteral("演示用户");
    invite.callInfo.callerUri = "700001@SOFT";
    invite.callInfo.callerName = "QWxpY2UgWmhhbmc="; // Base64 of "Alice Zhang"
    m_host->data->setInviteInfo(invite);
    m_road->handleCallInvited();
    auto *name = m_host->pages->findChild<QLabel *>(QStringLiteral("tv_invite_name"));
    QVERIFY(name);
    // No participant has answered yet, so this text can only come from the decoded callerName.
    QCOMPARE(name->text(), QStringLiteral("Alice Zhang"));
    // The URI matches the caller but the name is empty: such an answer must not blank the name
    // already shown.
    m_road->onParticipantInfo(QStringLiteral("700001@SOFT"), QString(), QString(), QStringLiteral("SOFT"));
    QCOMPARE(name->text(), QStringLiteral("Alice Zhang"));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
TAMARO_TEST_MAIN(TestMeetingCallRoadHost)
#include "tst_meetingcallroadhost.moc"
