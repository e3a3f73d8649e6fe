// The home presenter's number-entry windows on the engine fake: the left menu's share and host entries open
// their windows, a share start makes a content-only call and shows the meeting a second later unless the
// engine refused the number, host requests reach the engine, and the history fills the meetings page.

#include "homefixture.h"
#include "recordingmeetingwindow.h"

#include <adaptorfixture.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovhomeclock.h>
#include <ovhomejoinroad.h>
#include <ovhomewidget_meeting.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <ovhomewidgetpresenter.h>
#include <rooksdkqtrecords.h>
#include <uidelay.h>

#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {
constexpr int entryUserId = 12346;
}

class TestOvHomeEntryWindows : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntriesOpenTheirWindows();
    void shareStartIsAContentOnlyCall_data();
    void shareStartIsAContentOnlyCall();
    void hostRequestReachesTheEngine();
    void historyFillsTheMeetingsPage();

private:
    RecordingAppControl m_control;
    std::unique_ptr<OvHomeWidgetPresenter> m_presenter;
    std::unique_ptr<QObject> m_windowOwner;
    QVector<RecordingMeetingWindow *> m_windows;
};

void TestOvHomeEntryWindows::init()
{
    setUiDelayScale(0.1); // the share window's show delay runs ten times faster
    OvHomeClock::setNowSecondsForTest(1700000000);
    OvHomeJoinRoad::resetLastRecallTime();
    startAdaptor();
    m_adaptor->displayName.set(QStringLiteral("演示用户"));
    m_adaptor->meetingRoomNumber.set(QStringLiteral("100200300"));
    m_adaptor->meetingRoomDisplayName.set(QStringLiteral("演示用户的会议室"));
    m_adaptor->userId.store(entryUserId);
    OvCache::instance()->setUser(entryUserId);
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
    m_windowOwner = std::make_unique<QObject>();
    m_windows.clear();
    m_presenter = std::make_unique<OvHomeWidgetPresenter>(m_adaptor.get(), [this](bool windowMode) {
        auto *window = new RecordingMeetingWindow(windowMode);
        window->setParent(m_windowOwner.get());
        m_windows.append(window);
        return window;
    });
    m_engine->clearCalls();
}

void TestOvHomeEntryWindows::cleanup()
{
    m_presenter.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windowOwner.reset();
    stopAdaptor();
    OvHomeClock::setNowSecondsForTest(-1);
}

void TestOvHomeEntryWindows::menuEntriesOpenTheirWindows()
{
    OvHomeWidget_ShareScreenOrHostMeeting *share = m_presenter->shareScreenWindow();
    OvHomeWidget_ShareScreenOrHostMeeting *host = m_presenter->hostMeetingWindow();
    QVERIFY(share && host);
    QVERIFY(!share->isHostMode() && host->isHostMode());
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_ShareScreen);
    QVERIFY(share->isVisible());
    QVERIFY(!host->isVisible());
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_HostMeeting);
    QVERIFY(host->isVisible());
}

void TestOvHomeEntryWindows::shareStartIsAContentOnlyCall_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused") << true;
}

void TestOvHomeEntryWindows::shareStartIsAContentOnlyCall()
{
    QFETCH(bool, refused);
    OvHomeWidget_ShareScreenOrHostMeeting *share = m_presenter->shareScreenWindow();
    emit share->sigMeetingStart(QStringLiteral("100200301"), ShareScreenParam::StartShare);
    QCOMPARE(m_windows.size(), 1);
    RecordingMeetingWindow *window = m_windows.first();
    QVERIFY(window->windowMode);
    QCOMPARE(window->calls.size(), 1);
    QCOMPARE(window->calls.first().callMode, 6);
    QCOMPARE(window->calls.first().number, QStringLiteral("100200301"));
    QCOMPARE(window->calls.first().videoMute, false);
    QCOMPARE(window->calls.first().audioMute, true);
    if (refused)
        emit share->sigMeetingStart(QString(), ShareScreenParam::ShareRefused);
    if (!refused) {
        QTRY_COMPARE(window->shown, 1);
        return;
    }
    QTest::qWait(uiDelayMs(1100)); // longer than the show delay
    QCOMPARE(window->shown, 0);
}

void TestOvHomeEntryWindows::hostRequestReachesTheEngine()
{
    emit m_presenter->hostMeetingWindow()->sigRequestHostMeetingUrl(QStringLiteral("100200301"));
    const QVector<FakeCall> requests = m_engine->callsNamed(QStringLiteral("getHostMeetingUrl"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().args.value(0).toByteArray(), QByteArray("100200301"));
}

void TestOvHomeEntryWindows::historyFillsTheMeetingsPage()
{
    m_engine->playOnWorkerThread({[](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvCallHistoryResult result;
        result.entries = RookSDK::OvArray<RookSDK::OvCallHistoryEntry>(3);
        result.entries[0].displayName = "Dana";
        result.entries[0].number = "700001";
        result.entries[1].displayName = "演示用户的会议室";
        result.entries[1].number = "100200300";
        result.entries[2].displayName = "Eve";
        result.entries[2].number = "700002";
        callbacks.onGetCallHistoryResult(result);
    }});
    deliver();
    QStandardItemModel *model = m_presenter->meetingPage()->callRecordModel();
    QTRY_COMPARE(model->rowCount(), 3);
    QCOMPARE(model->item(0)->data(Qt::UserRole + 1).value<OvCallRecord>().number,
             QStringLiteral("100200300"));
}

TAMARO_TEST_MAIN(TestOvHomeEntryWindows)
#include "tst_ovhomeentrywindows.moc"
