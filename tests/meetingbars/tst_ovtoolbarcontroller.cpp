/*
 * Checks OvToolBarController as the source of what the bar shows: where each button stands, its
 * title, icon, enabled and hidden answers, and the display mode of the bar. A test changes the
 * controller through its setters, then reads either the controller's answers or the button
 * widgets, which shows whether a change was also pushed to the bar. Each test function and data
 * row gets a new window and controller, so controller state never carries over. The always-show
 * setting lives in the shared OvCache instead, and the test that changes it writes it back.
 */
#include "testenvironment.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <ovtoolbar.h>
#include <ovtoolbarbutton.h>
#include <ovtoolbarcontroller.h>
#include <ovtoolbarcontrollerdelegate.h>

#include <QLabel>
#include <QtTest>

namespace {

// A null button or one without a "textLabel" child gives an empty string, so a wrong lookup shows
// up as a title mismatch instead of a crash.
QString titleOf(QWidget *button)
{
    auto *label = button ? button->findChild<QLabel *>(QStringLiteral("textLabel")) : nullptr;
    return label ? label->text() : QString();
}

// Keeps the reported values in the order of arrival, so a test can compare the whole list and
// notice a missing or repeated report.
class RecordingDelegate : public OvToolBarControllerDelegate
{
public:
    void onToolBarButtonClicked(int type) override { clicks.append(type); }
    void onToolBarVisibilityChanged(bool visible) override { visibility.append(visible); }
    QList<int> clicks;
    QList<bool> visibility;
};

} // namespace

// QtTest calls init and cleanup around each data row as well as each plain test, so m_controller
// belongs to the current row only and must not be kept beyond it.
class TestOvToolBarController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_controller = new OvToolBarController(m_window.get(), m_window.get());
    }
    void cleanup() { m_window.reset(); }

    void placesFollowTheIndexTable_data();
    void placesFollowTheIndexTable();
    void answersFollowTheButtonTable_data();
    void answersFollowTheButtonTable();
    void hostTitleCountsParticipants_data();
    void hostTitleCountsParticipants();
    void microphoneRefreshesOnlyOnChange();
    void cameraMuteReportKeepsARestriction();
    void captionsWithdrawnHideTheirButtons();
    void displayModeFollowsSettingMenusAndMask_data();
    void displayModeFollowsSettingMenusAndMask();
    void clicksReachTheDelegateFirst();
    void buttonsAreNamedByType();

private:
    QWidget *bar() const { return m_controller->bar(); }
    bool hidden(OvToolBarButtonType type) { return m_controller->isButtonHidden(0, 0, type); }

    std::unique_ptr<QWidget> m_window;
    OvToolBarController *m_controller = nullptr;
};

// Together the three lists hold the types 1 to 14 once each, so a new or moved button needs its
// place changed here. Groups outside 0 to 2 count as empty.
void TestOvToolBarController::placesFollowTheIndexTable_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("left") << 0 << QList<int>{8, 7};
    QTest::newRow("centre") << 1 << QList<int>{4, 6, 12, 3, 14, 5, 10, 11, 13, 2, 1};
    QTest::newRow("right") << 2 << QList<int>{9};
    QTest::newRow("no such group") << 3 << QList<int>{};
    QTest::newRow("negative group") << -1 << QList<int>{};
}

void TestOvToolBarController::placesFollowTheIndexTable()
{
    QFETCH(int, group);
    QFETCH(QList<int>, types);
    QCOMPARE(m_controller->numberOfButtons(group), types.size());
    for (int index = 0; index < types.size(); ++index)
        QCOMPARE(int(m_controller->buttonType(index, group)), types.at(index));
    // The first index past the end and -1 must both answer type 0. For an empty group this asks
    // for index 0, so no place of such a group names a button.
    QCOMPARE(int(m_controller->buttonType(types.size(), group)), 0);
    QCOMPARE(int(m_controller->buttonType(-1, group)), 0);
}

// The setup word picks one branch of the test below, and an empty word leaves the controller as
// built. Titles name what a click would do, not the present state: a running recording reads
// "停止录制". Enabled and hidden are separate answers, so a hidden button may still count as enabled,
// as "more reduced" does.
void TestOvToolBarController::answersFollowTheButtonTable_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("isHidden");
    QTest::newRow("more") << "" << 1 << "更多"
                          << ":/res/bar/Common/ic_meeting_setting.svg" << true << false;
    QTest::newRow("more reduced") << "reduced" << 1 << "更多"
                                  << ":/res/bar/Common/ic_meeting_setting.svg" << true << true;
    QTest::newRow("full screen") << "" << 2 << "全屏"
                                 << ":/res/bar/BottomBar/ic_meeting_fullscreen.svg" << true << false;
    QTest::newRow("full screen call centre")
        << "callcentre" << 2 << "全屏"
        << ":/res/bar/BottomBar/ic_meeting_fullscreen.svg" << true << true;
    // Live mode and being the host each change the title of the same button; with neither it reads
    // "参会者", as the participant test further down expects.
    QTest::newRow("host live") << "live" << 3 << "主持直播(0)"
                               << ":/res/bar/Common/ic_meeting_host.svg" << true << false;
    QTest::newRow("host") << "host" << 3 << "主持会议(0)"
                          << ":/res/bar/Common/ic_meeting_host.svg" << true << false;
    // With both flags set the share button stays in place and is only disabled.
    QTest::newRow("share both disabled") << "noshare" << 4 << "共享"
                                         << ":/res/bar/BottomBar/ic_meeting_share.svg" << false << false;
    QTest::newRow("layout reduced") << "reduced" << 5 << "窗口布局"
                                    << ":/res/bar/BottomBar/ic_meeting_layout.svg" << true << true;
    QTest::newRow("record idle") << "" << 6 << "开始录制"
                                 << ":/res/bar/Common/ic_meeting_record.svg" << true << false;
    QTest::newRow("record running") << "recording" << 6 << "停止录制"
                                    << ":/res/bar/Common/ic_meeting_record_stop.svg" << true << false;
    QTest::newRow("camera muted") << "" << 7 << "打开摄像头"
                                  << ":/res/bar/Common/ic_meeting_video_mute.svg" << true << false;
    QTest::newRow("camera call centre") << "callcentre" << 7 << "打开摄像头"
                                        << ":/res/bar/Common/ic_meeting_video_mute.svg" << true << true;
    // The second flag brings back the camera button that the first one alone hides.
    QTest::newRow("camera call centre connected")
        << "connected" << 7 << "打开摄像头"
        << ":/res/bar/Common/ic_meeting_video_mute.svg" << true << false;
    // Before an audio state is set the microphone has neither title nor icon, yet it counts as
    // enabled and shown.
    QTest::newRow("microphone none") << "" << 8 << ""
                                     << "" << true << false;
    QTest::newRow("microphone open") << "mic" << 8 << "静音"
                                     << ":/res/bar/Common/ic_meeting_audio_0.svg" << true << false;
    QTest::newRow("hang up") << "" << 9 << "挂断"
                             << ":/res/bar/BottomBar/ic_hung_up.svg" << true << false;
    QTest::newRow("hang up live") << "live" << 9 << "挂断"
                                  << ":/res/bar/BottomBar/ic_hung_up.svg" << true << true;
    QTest::newRow("caption unavailable") << "" << 10 << "开启字幕"
                                         << ":/res/bar/BottomBar/ic_meeting_aicaption.svg" << true << true;
    QTest::newRow("caption on") << "caption" << 10 << "关闭字幕"
                                << ":/res/bar/BottomBar/ic_meeting_aicaption_opened.svg" << true << false;
    QTest::newRow("indicator") << "caption" << 11 << ""
                               << ":/res/bar/BottomBar/ic_meeting_aicaption_indicator.svg" << true << false;
    QTest::newRow("invite reduced") << "reduced" << 12 << "邀请"
                                    << ":/res/bar/BottomBar/ic_meeting_invite.svg" << true << true;
    QTest::newRow("invite hidden") << "invitehidden" << 12 << "邀请"
                                   << ":/res/bar/BottomBar/ic_meeting_invite.svg" << true << true;
    // Captions are on here but transcription was never made available, so its button is both
    // disabled and hidden.
    QTest::newRow("transcription disabled")
        << "caption" << 13 << "实时转写"
        << ":/res/bar/BottomBar/ic_meeting_history_subtitle_normal.svg" << false << true;
    QTest::newRow("transcription on")
        << "transcription" << 13 << "关闭转写"
        << ":/res/bar/BottomBar/ic_meeting_history_subtitle_opened.svg" << true << false;
    QTest::newRow("chat") << "" << 14 << "聊天"
                          << ":/res/bar/BottomBar/ic_meeting_im.svg" << true << false;
    QTest::newRow("chat hidden") << "chathidden" << 14 << "聊天"
                                 << ":/res/bar/BottomBar/ic_meeting_im.svg" << true << true;
    // Types without a button, 15 and 0, get the neutral answers: empty texts, enabled and not
    // hidden.
    QTest::newRow("outside the enumeration") << "" << 15 << ""
                                             << "" << true << false;
    QTest::newRow("none") << "" << 0 << ""
                          << "" << true << false;
}

void TestOvToolBarController::answersFollowTheButtonTable()
{
    QFETCH(QString, setup);
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(bool, enabled);
    QFETCH(bool, isHidden);
    if (setup == "reduced")
        m_controller->setReducedMode(true);
    else if (setup == "callcentre")
        m_controller->setButtonSetFlags(true, false);
    else if (setup == "connected")
        m_controller->setButtonSetFlags(true, true);
    else if (setup == "live")
        m_controller->setLiveMode(true);
    else if (setup == "host")
        m_controller->setMeetingHost(true);
    else if (setup == "noshare")
        m_controller->onConfMgmtChanged(true, true);
    else if (setup == "recording")
        m_controller->setRecordIdle(false);
    else if (setup == "mic")
        m_controller->setAudioState(1);
    else if (setup == "caption" || setup == "transcription") {
        // Captions are made available before they are switched on. The transcription setup goes on
        // from there, and its three extra calls make the difference between the "transcription
        // disabled" and "transcription on" rows.
        m_controller->setAICaptionAvailable(true);
        m_controller->toggleAICaption();
        if (setup == "transcription") {
            m_controller->setTranscriptionAvailable(true);
            m_controller->setTranscriptionEnabled(true);
            m_controller->toggleTranscription();
        }
    } else if (setup == "invitehidden")
        m_controller->setInviteHidden(true);
    else if (setup == "chathidden")
        m_controller->setChatHidden(true);
    const auto t = OvToolBarButtonType(type);
    // The first two arguments are 0 in each row, so the type alone must select the answer.
    QCOMPARE(m_controller->buttonTitle(0, 0, t), title);
    QCOMPARE(m_controller->buttonIcon(0, 0, t), icon);
    QCOMPARE(m_controller->isButtonEnabled(0, 0, t), enabled);
    QCOMPARE(m_controller->isButtonHidden(0, 0, t), isHidden);
}

// The two rows sit on either side of the limit: 999 is written out, and 1000 is the first count
// shown as "999+".
void TestOvToolBarController::hostTitleCountsParticipants_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::newRow("999") << 999 << "参会者(999)";
    QTest::newRow("1000") << 1000 << "参会者(999+)";
}

void TestOvToolBarController::hostTitleCountsParticipants()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    m_controller->setParticipantCount(count);
    auto *host = qobject_cast<ImageButton *>(m_controller->button(OvToolBarButtonTypeHost));
    QVERIFY(host);
    // The title is read from the label and not from buttonTitle, so setting the count must also
    // have refreshed the widget.
    QCOMPARE(titleOf(host), title);
}

// A refresh is seen by the bar re-applying the icon over one set behind its back.
void TestOvToolBarController::microphoneRefreshesOnlyOnChange()
{
    auto *mic = qobject_cast<OvToolBarButton *>(m_controller->button(OvToolBarButtonTypeMuteAudio));
    QVERIFY(mic);
    const QString tampered = QStringLiteral(":/none.svg");
    // The level icons belong to state 1, so the state has to be set before any level is tried.
    m_controller->setAudioState(1);
    // The icon number is the level in steps of ten: 91 gives 9.
    m_controller->setMicLevel(91);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_9.svg"));
    mic->setIcon(tampered, 0);
    // 99 is still step 9, so nothing is refreshed and the foreign icon stays; 100 reaches step 10
    // and replaces it.
    m_controller->setMicLevel(99);
    QCOMPARE(mic->icon(), tampered);
    m_controller->setMicLevel(100);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_10.svg"));
    // Levels outside 0 to 100 are held at the ends: 250 shows icon 10 and -40 shows icon 0.
    m_controller->setMicLevel(250);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_10.svg"));
    m_controller->setMicLevel(-40);
    QCOMPARE(mic->icon(), QStringLiteral(":/res/bar/Common/ic_meeting_audio_0.svg"));

    m_controller->setAudioState(2);
    QCOMPARE(titleOf(mic), QStringLiteral("取消静音"));
    mic->setIcon(tampered, 0);
    // Setting state 2 again is no change, so the foreign icon must survive.
    m_controller->setAudioState(2);
    QCOMPARE(mic->icon(), tampered);

    m_controller->setAudioState(0);
    mic->setIcon(tampered, 0);
    // State 0 differs from state 2 here: setting it again does refresh the button, and the foreign
    // icon gives way to an empty one.
    m_controller->setAudioState(0);
    QCOMPARE(mic->icon(), QString());
}

// The restriction and the mute report are kept apart: a report may change the title, but only
// setCameraButtonActive may enable the button again.
void TestOvToolBarController::cameraMuteReportKeepsARestriction()
{
    QWidget *camera = m_controller->button(OvToolBarButtonTypeMuteVideo);
    m_controller->setCameraButtonActive(false);
    // Both values are reported, so at least one is a real change whatever the controller started
    // with.
    m_controller->setCameraState(true);
    m_controller->setCameraState(false);
    QVERIFY(!camera->isEnabled());
    m_controller->setCameraButtonActive(true);
    QVERIFY(camera->isEnabled());
    // The title shows that the last report, false, was not lost while the button was restricted.
    QCOMPARE(titleOf(camera), QStringLiteral("关闭摄像头"));
}

void TestOvToolBarController::captionsWithdrawnHideTheirButtons()
{
    m_controller->setAICaptionAvailable(true);
    m_controller->setTranscriptionAvailable(true);
    m_controller->toggleAICaption();
    QVERIFY(!m_controller->button(OvToolBarButtonTypeHistorySubtitle)->isHidden());
    // Only captions are withdrawn. Transcription is still marked as available, yet its button has
    // to go too, because it depends on captions being on.
    m_controller->setAICaptionAvailable(false);
    QVERIFY(!m_controller->isAICaptionOn());
    for (auto type : {OvToolBarButtonTypeAICaption, OvToolBarButtonTypeAICaptionIndicator,
                      OvToolBarButtonTypeHistorySubtitle})
        QVERIFY(m_controller->button(type)->isHidden());
}

// Each row gives one single reason for mode 1, with the other reasons absent, so a reason that
// stops working cannot be covered by another.
void TestOvToolBarController::displayModeFollowsSettingMenusAndMask_data()
{
    QTest::addColumn<bool>("alwaysShow");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("extraBits");
    QTest::addColumn<int>("mode");
    QTest::newRow("setting on") << true << "" << 0 << 1;
    QTest::newRow("recording menu") << false << "recording" << 0 << 1;
    QTest::newRow("more menu") << false << "more" << 0 << 1;
    QTest::newRow("caption menu") << false << "caption" << 0 << 1;
    QTest::newRow("state bit 2") << false << "" << 2 << 1;
}

void TestOvToolBarController::displayModeFollowsSettingMenusAndMask()
{
    QFETCH(bool, alwaysShow);
    QFETCH(QString, menu);
    QFETCH(int, extraBits);
    QFETCH(int, mode);
    // The cache is shared by the whole process, so the row writes its own value before the menu
    // slot and the flag call make use of the controller. The value comes first and the key second.
    OvCache::instance()->set(alwaysShow, cacheKeyAlwaysShowToolbar());
    if (menu == "recording")
        m_controller->on_sigRecordingSelectionMenuIsShowed(true);
    else if (menu == "more")
        m_controller->on_sigMeetingSettingsIsHidden(false);
    else if (menu == "caption")
        m_controller->on_sigAICaptionMenuVisible(true);
    m_controller->setStateFlag(extraBits, true);
    QCOMPARE(m_controller->bar()->displayMode(), mode);
    // Bit 1 stands for the setting or an open menu. In the row with extra bit 2 neither holds, so
    // bit 1 must be clear and mode 1 comes from bit 2 alone; any set bit is enough.
    QCOMPARE(m_controller->testStateFlag(1), extraBits == 0);
    // Puts the setting on again, so later tests in this process do not start from the row's value.
    OvCache::instance()->set(true, cacheKeyAlwaysShowToolbar());
}

void TestOvToolBarController::clicksReachTheDelegateFirst()
{
    RecordingDelegate delegate;
    m_controller->setDelegate(&delegate);
    auto *more = qobject_cast<QAbstractButton *>(m_controller->button(OvToolBarButtonTypeSetting));
    more->click();
    QCOMPARE(delegate.clicks, QList<int>{OvToolBarButtonTypeSetting});
    // The delegate lives on this function's stack while the controller lasts until cleanup, so it
    // is detached before it goes. The second click then finds no delegate and the count stays at
    // 1.
    m_controller->setDelegate(nullptr);
    more->click();
    QCOMPARE(delegate.clicks.size(), 1);
}

void TestOvToolBarController::buttonsAreNamedByType()
{
    // Object names are what style sheets and findChild select by, so each of the 14 types needs a
    // widget with the name its type gives.
    for (int type = 1; type <= 14; ++type) {
        QWidget *found = m_controller->button(OvToolBarButtonType(type));
        QVERIFY(found);
        QCOMPARE(found->objectName(), toolBarButtonTypeName(type));
    }
    // One name is also written out literally. The loop alone would pass if the naming function and
    // the widgets changed together.
    QCOMPARE(m_controller->button(OvToolBarButtonTypeShare)->objectName(),
             QStringLiteral("OvToolBarButtonTypeShare"));
    QCOMPARE(m_controller->button(OvToolBarButtonTypeMuteVideo)->width(), 70);
    QCOMPARE(m_controller->button(OvToolBarButtonTypeAICaptionIndicator)->size(), QSize(12, 24));
}

TAMARO_TEST_MAIN(TestOvToolBarController)
#include "tst_ovtoolbarcontroller.moc"
