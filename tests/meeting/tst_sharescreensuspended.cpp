#include "meetingsharefixture.h"

#include <audiomanager.h>
#include <captureaffinity.h>
#include <imagebutton.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovvideocell.h>
#include <sharescreen_suspendedwindow.h>

#include <QScreen>
#include <QtTest>

using namespace RookSDK;

namespace {

ShareScreen_SuspendedWindow *floatingWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ShareScreen_SuspendedWindow *>(widget))
            return found;
    }
    return nullptr;
}

OvCallStateInfo floatingConnected()
{
    OvCallStateInfo info;
    info.callState = 0;
    info.number = "100200300";
    info.meetingId = "m-1";
    return info;
}

} // namespace

class TestShareScreenSuspended : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingWindowKit::prepareProcess(); }
    void init();
    void cleanup()
    {
        OvCache::instance()->remove(QStringLiteral("tamaro://qt.user.service/shareContent/options"));
        m_kit.reset();
    }

    void showsOnlyWhenTheMeetingWindowWasMinimisedForAShare_data();
    void showsOnlyWhenTheMeetingWindowWasMinimisedForAShare();
    void laterEventsHideIt_data();
    void laterEventsHideIt();
    void asksForItsOwnStreamsWhileShown();
    void engineStreamKeepsTheLocalCell();
    void affinityFollowsTheShareOptions_data();
    void affinityFollowsTheShareOptions();
    void microphoneButton_data();
    void microphoneButton();
    void restoreAsksTheMeetingWindowBack();

private:
    MeetingWindow *window() const { return m_kit->window; }
    void minimiseForShare()
    {
        MeetingWindowShareTestAccess::notify(window(), WindowEvent_Minimized,
                                             WindowKind_Suspended | WindowKind_SpeakerBar);
    }

    std::unique_ptr<MeetingWindowKit> m_kit;
    ShareScreen_SuspendedWindow *m_floating = nullptr;
};

void TestShareScreenSuspended::init()
{
    m_kit = std::make_unique<MeetingWindowKit>();
    m_kit->kit->makeCall(QStringLiteral("100200300"), QString(), QString(), false, false, QString(),
                         QString(), 0, false);
    const OvCallStateInfo state = floatingConnected();
    m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    m_floating = floatingWindow();
    QVERIFY(m_floating);
    CaptureAffinity::clearRequests();
    m_kit->engine->clearCalls();
}

void TestShareScreenSuspended::showsOnlyWhenTheMeetingWindowWasMinimisedForAShare_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("shown");
    QTest::newRow("small video allowed") << 0 << true;
    QTest::newRow("small video hidden by the share options") << 8 << false;
}

void TestShareScreenSuspended::showsOnlyWhenTheMeetingWindowWasMinimisedForAShare()
{
    QFETCH(int, options);
    QFETCH(bool, shown);
    OvShareState &share = MeetingWindowShareTestAccess::data(window())->shareState();
    share.shareKind = 2;
    share.shareOptions = options;
    minimiseForShare();
    QTest::qWait(300);
    QCOMPARE(m_floating->isVisible(), shown);
    if (!shown)
        return;
    // The first show sits 20 px from the right and 100 px from the bottom of its screen.
    const QRect area = m_floating->screen()->availableGeometry();
    QCOMPARE(m_floating->geometry().topLeft(), QPoint(area.right() + 1 - m_floating->width() - 20,
                                                      area.bottom() + 1 - m_floating->height() - 100));
    QCOMPARE(m_floating->size(), QSize(240, 177));
    QVERIFY(MeetingWindowKit::logLines().filter(QStringLiteral("[SmallView]")).size() > 0);
}

void TestShareScreenSuspended::laterEventsHideIt_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("shown") << int(WindowEvent_Shown);
    QTest::newRow("activated") << int(WindowEvent_Activated);
    QTest::newRow("share closed") << int(WindowEvent_ShareClosed);
}

void TestShareScreenSuspended::laterEventsHideIt()
{
    QFETCH(int, event);
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY_WITH_TIMEOUT(m_floating->isVisible(), 2000);
    m_floating->onWindowEvent(event);
    QVERIFY(!m_floating->isVisible());
    // Its cell went back to the pool.
    QVERIFY(!m_floating->cell());
}

void TestShareScreenSuspended::asksForItsOwnStreamsWhileShown()
{
    QVector<OvUnityLayoutRequest> requests;
    m_floating->collectLayoutRequests(requests);
    QVERIFY(requests.isEmpty());
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY_WITH_TIMEOUT(m_floating->isVisible(), 2000);
    m_floating->collectLayoutRequests(requests);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests.first().layoutMode), 10);
    QCOMPARE(requests.first().pageIndex, -1);
    QCOMPARE(requests.first().cellsPerPage, -1);
    QCOMPARE(requests.first().lockedPosition, -1);
    QCOMPARE(QByteArray(requests.first().windowId), QByteArray::number(quint64(m_floating->winId())));
    QVERIFY(m_floating->ownsRenderTarget(QString::number(quint64(m_floating->winId()))));
}

void TestShareScreenSuspended::engineStreamKeepsTheLocalCell()
{
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY_WITH_TIMEOUT(m_floating->isVisible(), 2000);
    VideoCell *local = m_floating->cell();
    QVERIFY(local);
    QCOMPARE(m_kit->callCount("openOtherLocalPreview"), 1);
    OvVideoStreamInfo own;
    own.flags = 0x08;
    own.renderId = 987654;
    own.videoState = 5;
    own.dataSourceId = "LocalPreviewID";
    OvLayoutResponse response;
    response.streams = {own};
    m_floating->onLayoutResponse(response);
    QCOMPARE(m_floating->cell(), local);
    // A response without streams leaves the cell as it is.
    m_floating->onLayoutResponse(OvLayoutResponse());
    QCOMPARE(m_floating->cell(), local);
    m_floating->hide();
    QCOMPARE(m_kit->callCount("closeOtherLocalPreview"), 1);
    QCOMPARE(m_kit->callCount("clearOtherLocalPreview"), 1);
}

void TestShareScreenSuspended::affinityFollowsTheShareOptions_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<bool>>("requests");
    QTest::newRow("left out of the picture") << 0 << QList<bool>{false, true};
    QTest::newRow("shown in the picture") << 2 << QList<bool>{false};
}

void TestShareScreenSuspended::affinityFollowsTheShareOptions()
{
    QFETCH(int, options);
    QFETCH(QList<bool>, requests);
    OvCache::instance()->set(options, QStringLiteral("tamaro://qt.user.service/shareContent/options"));
    m_floating->show();
    QList<bool> asked;
    for (const auto &request : CaptureAffinity::requests()) {
        QCOMPARE(request.first, m_floating->winId());
        asked.append(request.second);
    }
    QCOMPARE(asked, requests);
    QCOMPARE(CaptureAffinity::isExcludedFromCapture(m_floating->winId()), !(options & 2));
}

void TestShareScreenSuspended::microphoneButton_data()
{
    QTest::addColumn<int>("muteFlag");
    QTest::addColumn<QString>("request");
    QTest::newRow("free to speak") << int(OvMK::CMF_None) << "setMicMute";
    QTest::newRow("hand raised, waiting") << int(OvMK::CMF_RequestUnMute) << "";
    QTest::newRow("speaking by permission") << int(OvMK::CMF_UnMute) << "sendSpeakingEnd";
}

void TestShareScreenSuspended::microphoneButton()
{
    QFETCH(int, muteFlag);
    QFETCH(QString, request);
    MeetingWindowShareTestAccess::data(window())->setHandupState(OvMK::OvConfMicMuteFlag(muteFlag));
    m_floating->button("btnVoice")->click();
    const bool microphones = !AudioManager::instance()->deviceList(1).isEmpty();
    if (request == QLatin1String("setMicMute") && !microphones)
        QCOMPARE(m_kit->callCount("setMicMute"), 0);
    else if (!request.isEmpty())
        QVERIFY(m_kit->callCount(request.toLatin1().constData()) >= 1);
    for (const char *other : {"setMicMute", "sendSpeakingEnd"}) {
        if (request != QLatin1String(other))
            QCOMPARE(m_kit->callCount(other), 0);
    }
}

void TestShareScreenSuspended::restoreAsksTheMeetingWindowBack()
{
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY_WITH_TIMEOUT(m_floating->isVisible(), 2000);
    m_floating->button("btnRestoreScreen")->click();
    QVERIFY(!m_floating->isVisible());
    QVERIFY(!m_floating->cell());
    QVERIFY(
        MeetingWindowKit::logLines().contains(QStringLiteral("[SmallView] Restore Screen Button clicked")));
}

TAMARO_TEST_MAIN(TestShareScreenSuspended)
#include "tst_sharescreensuspended.moc"
