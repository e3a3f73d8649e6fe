/*
 * Exercises the meeting window's tool bar, banner notices, recording messages, captions,
 * interpretation and pop-ups on a window built anew for each data row. A test feeds the window in
 * one of three ways: it calls a window slot directly, clicks a tool bar button through
 * onToolBarButtonClicked, or plays engine callbacks through the kit. Results are read back through
 * the access struct, the text of the current toast and the engine calls the kit has recorded.
 * Settings, toast, chat and language live in process-wide objects that outlast the window, so
 * cleanup, or the test itself, has to put them back before the next one runs.
 */
#include "meetingwindowfixture.h"

#include <applanguage.h>
#include <applyrequesetdetaildialog.h>
#include <cachekeys.h>
#include <historysubtitlewidget.h>
#include <immanager.h>
#include <infoshow.h>
#include <meetingcaptions.h>
#include <meetingcontrolmanager.h>
#include <meetinginfocard.h>
#include <meetinglive.h>
#include <meetingnotifywidget.h>
#include <meetingrecordnotices.h>
#include <meetingsettings.h>
#include <meetingwindowform.h>
#include <meetingwindowpresenter.h>
#include <ovaicaptionhandler.h>
#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovmeetingbubbleview.h>
#include <ovtoast.h>
#include <ovtoolbar.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <quickapplication.h>
#include <recordfinishnotice.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <subtitlebar.h>
#include <translateadapator.h>
#include <translatepassview.h>
#include <translationdialog.h>
#include <translatordialog.h>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>

using namespace RookSDK;

// The window's bar, banner and recording state the tests read and drive.
struct MeetingWindowBarsAccess
{
    // The tests reach the window's inner components through these static helpers, so a renamed
    // component is followed up here instead of in the test bodies. The pointers stay owned by the
    // window's side and must not be used after the kit is reset.
    static OvToolBarController *toolBar(MeetingWindow *w) { return w->m_ui->toolBarController; }
    static MeetingSettings *moreMenu(MeetingWindow *w) { return w->m_ui->moreMenu; }
    static QWidget *bottomHolder(MeetingWindow *w);
    // Null while no notice is open, which the tests use to prove that none was raised or that
    // leaving closed it.
    static recordFinishNotice *finishNotice(MeetingWindow *w) { return w->m_recordNotices->finishNotice(); }
    static void closeFinishNotice(MeetingWindow *w) { w->m_recordNotices->closeFinishNotice(); }
    static bool floating(MeetingWindow *w) { return w->m_toolbars->bottomBarFloating(); }
    static SubtitleBar *subtitleBar(MeetingWindow *w) { return w->m_captions->subtitleBar(); }
    static QPushButton *liveExit(MeetingWindow *w) { return w->m_live->exitButton(); }
    // Makes the given stream the tool bars' main stream, after conversion by meetingStream. The
    // window's getFeccOri then answers from this stream.
    static void setDtmfTarget(MeetingWindow *w, const OvVideoStreamInfo &s)
    {
        w->m_toolbars->setMainStream(meetingStream(s));
    }
    static void setToolBarVisible(MeetingWindow *w, bool visible) { w->m_toolbars->setToolBarShown(visible); }
    static bool toolBarVisible(MeetingWindow *w) { return w->m_toolbars->toolBarShown(); }
    static void setEnteringFullScreen(MeetingWindow *w, bool on) { w->m_toolbars->setEnteringFullScreen(on); }
    static OvAICaptionHandler *captions(MeetingWindow *w) { return w->m_ui->captionHandler; }
    static void listeningByHost(MeetingWindow *w, const QString &state)
    {
        w->m_hostControl->handleSpeakerMuteByHost(state);
    }
    static MeetingCaptions *captionsComponent(MeetingWindow *w) { return w->m_captions.get(); }
    // Null while the transcription page is closed, so a null result is how the tests recognise
    // closing. The confirmation, the interpretation dialogs and the information card are checked
    // in the same way.
    static HistorySubtitleWidget *transcription(MeetingWindow *w)
    {
        return w->m_captions->transcriptionPage();
    }
    static OvDialog *transcriptionConfirmation(MeetingWindow *w)
    {
        return w->m_captions->transcriptionConfirmation();
    }
    static TranslatorDialog *translatorDialog(MeetingWindow *w) { return w->m_captions->translatorDialog(); }
    static TranslatePassView *passView(MeetingWindow *w) { return w->m_captions->passView(); }
    static TranslationDialog *listenerDialog(MeetingWindow *w) { return w->m_captions->translationDialog(); }
    static OvMeetingBubbleView *meetingBubble(MeetingWindow *w) { return w->m_banner->bubble(); }
    static ApplyRequesetDetailDialog *requestList(MeetingWindow *w)
    {
        return w->m_hostControl->requestList();
    }
    static MeetingControlManager *tools(MeetingWindow *w) { return w->m_ui->meetingControlManager; }
    static void showMeetingInfo(MeetingWindow *w, bool show) { w->m_infoCard->setShown(show); }
    static QWidget *meetingInfo(MeetingWindow *w) { return w->m_infoCard->card(); }
    // Found by object name, so renaming the button in the window's form makes this return null
    // without any compile error.
    static QToolButton *infoButton(MeetingWindow *w)
    {
        return w->findChild<QToolButton *>(QStringLiteral("bt_info_show"));
    }
};

// Also a lookup by object name. The search is recursive, so it finds the holder wherever it sits
// below the window, but a test that floats the bar should fetch the pointer while the bar is still
// docked.
QWidget *MeetingWindowBarsAccess::bottomHolder(MeetingWindow *w)
{
    return w->findChild<QWidget *>(QStringLiteral("bottom_bar_holder"));
}

namespace {

// Joins the text of all labels inside the current toast, at any depth and without a separator.
// Without a toast the result is an empty string, so a check for some text fails cleanly instead of
// crashing. Line breaks inside a label are kept, and callers comparing the whole text strip them
// first.
QString barsToastText()
{
    QWidget *toast = reinterpret_cast<QWidget *>(OvToast::instance()->currentToast());
    if (!toast)
        return QString();
    QStringList texts;
    for (QLabel *label : toast->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QString());
}

// An interpretation message with Chinese (1) and English (2) channels.
struct InterpretationMessage
{
    OvLanguageChannel languages[2];
    OvTranlationSource message;

    // Fills in the two channels and leaves the other message fields at their defaults. Each test
    // then sets just the fields that make the message an assignment, an interpreter's job or a
    // plain listener's notice.
    InterpretationMessage()
    {
        languages[0].languageId = 1;
        languages[0].nameCn = "中文";
        languages[0].nameEn = "Chinese";
        languages[1].languageId = 2;
        languages[1].nameCn = "英语";
        languages[1].nameEn = "English";
        message.channels = OvArray<OvLanguageChannel>(languages, 2);
    }
};

// Takes the first argument of each recorded call, in call order, so a test can compare the whole
// sequence of languages at once. A call without arguments counts as 0.
QList<int> languageIdsOf(const QVector<FakeCall> &calls)
{
    QList<int> ids;
    for (const FakeCall &call : calls)
        ids << call.args.value(0).toInt();
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to get the rows for the test of the same name. With rows, init and cleanup run around each
// row, so no row sees the window of the one before.
class TestMeetingWindowBars : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the process is prepared before any window exists.
    void initTestCase() { MeetingWindowKit::prepareProcess(); }
    void init() { m_kit = std::make_unique<MeetingWindowKit>(); }
    // Runs after a failed test too, since a failing check returns early from the test function.
    // What must be restored even after a failure therefore belongs here and not at the end of a
    // test.
    void cleanup()
    {
        // Tests change the language, the co-chair flag, the room number and the always-show
        // setting. A value left over would change what the next window shows, for instance English
        // toasts where Chinese text is expected.
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
        m_kit->adaptor()->coChair.store(false);
        m_kit->adaptor()->meetingRoomNumber.set(QString());
        OvCache::instance()->remove(cacheKeyAlwaysShowToolbar());
        // The notice is closed through the window, so this has to come before the kit is reset.
        // The pointer is checked because the kit may have no window at this point.
        if (m_kit->window)
            MeetingWindowBarsAccess::closeFinishNotice(m_kit->window);
        OvToast::instance()->hideToast();
        m_kit.reset();
    }

    void toolbarSitsInTheBottomBar();
    void recordActionsDriveTheRecordButton_data();
    void recordActionsDriveTheRecordButton();
    void toolBarPolicyKeepsTheBarShown_data();
    void toolBarPolicyKeepsTheBarShown();
    void localRecordingShowsItsBannerNotice();
    void cloudIdleStatesName_data();
    void cloudIdleStatesName();
    void localRecordResultsNotifyOnlyOnSuccess();
    void recordErrorsToast_data();
    void recordErrorsToast();
    void leaveButtonDropsTheCall();
    void clicksCloseTheMoreMenuExceptSetting();
    void barFloatsWhenAlwaysShowIsOff();
    void fullScreenFollowsTheButtonAfterADelay();
    void autoHideChangesNothingWhileEnteringFullScreen();
    void farEndCameraOrigin_data();
    void farEndCameraOrigin();
    void hostSubtitleTakesItsColours();
    void bottomSubtitleLeavesTheVideoAboveIt_data();
    void bottomSubtitleLeavesTheVideoAboveIt();
    void chatBadgeNeverInContentOnlyMode_data();
    void chatBadgeNeverInContentOnlyMode();
    void liveExitButtonNamesWhoseLiveItIs();
    void chatPermissionResultCountsOnlyForAnotherMeeting_data();
    void chatPermissionResultCountsOnlyForAnotherMeeting();
    void withdrawnChatIsAnnouncedWithTheShowFlag();
    void viewConfigHidesTheRecordButton();
    void joinAndLeaveRemindersNameTheVisitor();
    void transcriptionAddressIsSafe_data();
    void transcriptionAddressIsSafe();
    void transcriptionPageAsksBeforeClosing();
    void transcriptionPageClosesAtOnceWhenNeverAsked();
    void captionLineSitsAboveTheBottomBar();
    void administratorAssignmentToastsByLanguage_data();
    void administratorAssignmentToastsByLanguage();
    void interpreterConfirmsThenSwitchesLanguage();
    void listenersGetTheMenuEntryUntilInterpretationEnds();
    void leaveButtonAsksTheGroupAdminFirst();
    void noticeButtonsOpenTheirWindows();
    void meetingInformationOpensOverTheVideo();
    void transcriptionButtonFollowsTheConferenceProperty_data();
    void transcriptionButtonFollowsTheConferenceProperty();
    void contentAwaitingBroadcastIsAnnouncedToTheHost_data();
    void contentAwaitingBroadcastIsAnnouncedToTheHost();

private:
    // Valid between init and cleanup only, as the window belongs to the kit.
    MeetingWindow *window() const { return m_kit->window; }
    // The chat's permission record for a meeting of the chat's parameters, as the engine reports it.
    static void permitChat(const char *chatSwitch)
    {
        // The chat is told its meeting first, then receives a record with the same meeting id, so
        // the record counts as its own. Both chat switches get the same value: "on" leads to
        // permission state 1 and "off" to state 0.
        IMManager *chat = IMManager::instance();
        chat->setMeetingInfo({{QStringLiteral("url"), QStringLiteral("about:blank")},
                              {QStringLiteral("meetingId"), QStringLiteral("MTG-BARS")}});
        RookSDK::OvIMPermission record;
        record.firstChatSwitch = chatSwitch;
        record.meetingId = "MTG-BARS";
        record.secondChatSwitch = chatSwitch;
        record.waiterChatToHost = "off";
        chat->onUpdatePermission(record);
    }
    OvToolBarController *toolBar() const { return MeetingWindowBarsAccess::toolBar(window()); }

    // Sole owner of the kit. Resetting it in cleanup ends the test's window, and init replaces it
    // with a new one.
    std::unique_ptr<MeetingWindowKit> m_kit;
};

void TestMeetingWindowBars::toolbarSitsInTheBottomBar()
{
    OvToolBar *bar = toolBar()->bar();
    QVERIFY(bar);
    // The parent's name shows that the bar was placed in the form's bottom bar. The colour and
    // rounded corner checked below belong to that parent and not to the bar.
    QCOMPARE(bar->parentWidget()->objectName(), QStringLiteral("bottom_bar"));
    // Mode 1 keeps the bar shown and mode 0 lets it hide, as the policy rows further down spell
    // out. A fresh window starts in mode 1.
    QCOMPARE(bar->displayMode(), 1);
    QVERIFY(bar->parentWidget()->styleSheet().contains(QStringLiteral("background:rgb(32,33,35)")));
    QVERIFY(bar->parentWidget()->styleSheet().contains(QStringLiteral("border-bottom-left-radius")));
}

// The action is a plain string, so a misspelt name is not caught by the compiler. The "unknown"
// row fixes what happens then: the button stays as in the normal state, titled for starting and
// enabled.
void TestMeetingWindowBars::recordActionsDriveTheRecordButton_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("normal disabled") << "resetRecordButtonStateToNormalDisabled"
                                     << "开始录制" << false;
    QTest::newRow("selected") << "resetRecordButtonStateToSelected"
                              << "停止录制" << true;
    QTest::newRow("normal") << "resetRecordButtonStateToNormal"
                            << "开始录制" << true;
    QTest::newRow("unknown") << "somethingElse"
                             << "开始录制" << true;
}

void TestMeetingWindowBars::recordActionsDriveTheRecordButton()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(bool, enabled);
    window()->on_sigSetMeetingwindowRecordAction(action, false);
    // Title and enabled state are compared separately because the disabled and the normal state
    // share one title and differ only in whether the button can be clicked.
    QCOMPARE(toolBar()->buttonTitle(0, 0, OvToolBarButtonTypeRecord), title);
    QCOMPARE(toolBar()->isButtonEnabled(0, 0, OvToolBarButtonTypeRecord), enabled);
}

// The bar stays shown when any of three things holds: the flag passed with the action, the stored
// setting, or a raised state bit. The second row has none of them and is the only one expecting
// mode 0. The last row differs from it just in state bit 2, and that alone brings mode 1.
void TestMeetingWindowBars::toolBarPolicyKeepsTheBarShown_data()
{
    QTest::addColumn<bool>("alwaysShow");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("stateBits");
    QTest::addColumn<int>("mode");
    QTest::newRow("flag keeps it whatever the setting") << false << true << 0 << 1;
    QTest::newRow("auto-hide setting") << false << false << 0 << 0;
    QTest::newRow("always-show setting") << true << false << 0 << 1;
    QTest::newRow("a menu is open") << false << false << 2 << 1;
}

void TestMeetingWindowBars::toolBarPolicyKeepsTheBarShown()
{
    QFETCH(bool, alwaysShow);
    QFETCH(bool, flag);
    QFETCH(int, stateBits);
    QFETCH(int, mode);
    // The window already exists when the setting is written, so the refresh action below is what
    // makes the bar take it up. Cleanup removes the key again.
    OvCache::instance()->set(alwaysShow, cacheKeyAlwaysShowToolbar());
    // A value of 0 means the row raises no state bit, so the call is skipped.
    if (stateBits)
        toolBar()->setStateFlag(stateBits, true);
    window()->on_sigSetMeetingwindowRecordAction(QStringLiteral("refreshToolBarPolicy"), flag);
    QCOMPARE(toolBar()->bar()->displayMode(), mode);
}

void TestMeetingWindowBars::localRecordingShowsItsBannerNotice()
{
    auto *banner = MeetingWindowTestAccess::banner(window());
    // The flag passed with this action says whether local recording runs: true puts the notice up
    // and false takes it down.
    window()->on_sigSetMeetingwindowRecordAction(QStringLiteral("LocalRecordStatusChanged"), true);
    QVERIFY(banner->isNotifyShown(MeetingNotifyWidget::Notify_LocalRecording));
    // The text is read straight after the start, before a second has passed, so the running time
    // still stands at zero.
    QCOMPARE(banner->noticeText(MeetingNotifyWidget::Notify_LocalRecording),
             QStringLiteral("本地录制 00:00:00"));
    window()->on_sigSetMeetingwindowRecordAction(QStringLiteral("LocalRecordStatusChanged"), false);
    QVERIFY(!banner->isNotifyShown(MeetingNotifyWidget::Notify_LocalRecording));
}

// An empty reason makes the window choose the text by code, and a code without its own text, such
// as 12, gets the general message. The last row uses code 0, which alone would report success,
// together with a reason, and expects the reason to be shown.
void TestMeetingWindowBars::cloudIdleStatesName_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << ""
                       << "录制完成，录制视频已保存到云会议室管理员的文件夹中";
    QTest::newRow("3901") << 3901 << ""
                          << "录制参数错误";
    QTest::newRow("3902") << 3902 << ""
                          << "没有录制权限";
    QTest::newRow("3903") << 3903 << ""
                          << "云会议室不属于任何企业，无法录制";
    QTest::newRow("3904") << 3904 << ""
                          << "录制的存储空间已满，您无法开始录制";
    QTest::newRow("3905") << 3905 << ""
                          << "云会议室存储空间已满，不能再发起录制";
    QTest::newRow("3906") << 3906 << ""
                          << "所属部门的云会议室存储空间已满，不能再发起录制";
    QTest::newRow("3907") << 3907 << ""
                          << "所属企业的云会议室存储空间已满，不能再发起录制";
    QTest::newRow("other") << 12 << ""
                           << "未知原因，无法发起录制";
    QTest::newRow("a given reason wins") << 0 << "服务器说明"
                                         << "服务器说明";
}

void TestMeetingWindowBars::cloudIdleStatesName()
{
    QFETCH(int, err);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    window()->on_sigHandleCloudRecordIdleState(err, reason);
    recordFinishNotice *notice = MeetingWindowBarsAccess::finishNotice(window());
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), text);
    // A second notice replaces the first, which is closed.
    QPointer<recordFinishNotice> first = notice;
    window()->on_sigHandleCloudRecordIdleState(0, QString());
    // No event loop runs inside a test function, so an object given to deleteLater stays alive
    // until its deferred delete is sent by hand. Here that clears the guarded pointer if the first
    // notice was deleted, while a notice merely hidden also passes the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first || !first->isVisible());
}

void TestMeetingWindowBars::localRecordResultsNotifyOnlyOnSuccess()
{
    // A failed recording must leave no finish notice behind. This runs before the success case
    // because a notice from that one would hide the difference.
    window()->onLocalRecordResult(false, OvLocalRecordErrorType(3), QString(), QString());
    QVERIFY(!MeetingWindowBarsAccess::finishNotice(window()));
    window()->onLocalRecordResult(true, OvLocalRecordErrorType(0), QStringLiteral("/tmp/a.wav"),
                                  QStringLiteral("b"));
    // The text is a fixed sentence: neither the path nor the name given above appears in it.
    QCOMPARE(MeetingWindowBarsAccess::finishNotice(window())->text(),
             QStringLiteral("本地录制视频已保存指定文件夹"));
}

// These texts are not interchangeable with those for the idle states. Codes 3903 and 3904 occur in
// both tables with different wording, so the two lists cannot share one lookup. Code 7 stands for
// any code without a text and expects no toast at all.
void TestMeetingWindowBars::recordErrorsToast_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("639") << 639 << "云会议室存储空间已满，不能再发起录制";
    QTest::newRow("640") << 640 << "所属部门的云会议室存储空间已满，不能再发起录制";
    QTest::newRow("641") << 641 << "所属企业的云会议室存储空间已满，不能再发起录制";
    QTest::newRow("3903") << 3903 << "云会议室不属于任何单位，无法录制";
    QTest::newRow("3904") << 3904 << "录制的存储空间已满，录制服务暂时不可用";
    QTest::newRow("other") << 7 << "";
}

void TestMeetingWindowBars::recordErrorsToast()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    window()->show();
    window()->onSRecordErrorRecvdata(code);
    // Checks two things in one. The toast must contain the row's text, and a toast must exist
    // exactly when that text is not empty. For code 7 the first half holds trivially, because
    // every string contains the empty one, so the second half does the work: no toast may be up.
    QCOMPARE(barsToastText().contains(text) && (text.isEmpty() == !OvToast::instance()->currentToast()),
             true);
}

void TestMeetingWindowBars::leaveButtonDropsTheCall()
{
    // Opens a finish notice first, so that the last check can see it disappear with the call.
    window()->on_sigHandleCloudRecordIdleState(0, QString());
    window()->onToolBarButtonClicked(OvToolBarButtonTypeQuitMeeting);
    // Alone in the meeting the leave completes at once: the call is dropped and the notice goes.
    QCOMPARE(m_kit->callCount("dropCall"), 1);
    QVERIFY(!MeetingWindowBarsAccess::finishNotice(window()));
}

void TestMeetingWindowBars::clicksCloseTheMoreMenuExceptSetting()
{
    window()->show();
    MeetingSettings *menu = MeetingWindowBarsAccess::moreMenu(window());
    window()->onToolBarButtonClicked(OvToolBarButtonTypeSetting);
    QVERIFY(menu->isVisible());
    // Over the video, where the window's own children would lie under the native cells.
    QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(OvContainerWidget::containerOf(window())));
    // Any other button stands for a click that should close the menu; inviting is the example
    // used.
    window()->onToolBarButtonClicked(OvToolBarButtonTypeInvited);
    QVERIFY(!menu->isVisible());
    // The settings button toggles: the first click opens the menu again and the second closes it.
    // Without this exception the menu would be closed by the general rule and opened again by the
    // button's own action.
    window()->onToolBarButtonClicked(OvToolBarButtonTypeSetting);
    window()->onToolBarButtonClicked(OvToolBarButtonTypeSetting);
    QVERIFY(!menu->isVisible());
}

void TestMeetingWindowBars::barFloatsWhenAlwaysShowIsOff()
{
    window()->resize(1000, 700);
    window()->show();
    QWidget *holder = MeetingWindowBarsAccess::bottomHolder(window());
    QCOMPARE(holder->parentWidget()->objectName(), QStringLiteral("wgt_call"));
    // This slot changes the bar's mode at once but moves the bar later. The mode is therefore
    // checked directly, the bar is confirmed to be docked still, and the move is awaited with
    // QTRY_VERIFY.
    window()->on_sigToolBarAlwaysShow(false);
    QCOMPARE(toolBar()->bar()->displayMode(), 0);
    QVERIFY(!MeetingWindowBarsAccess::floating(window()));
    QTRY_VERIFY(MeetingWindowBarsAccess::floating(window()));
    // A floating holder has been given another parent. That is the visible sign of the change,
    // since the holder widget itself stays the same and the pointer fetched earlier remains good.
    QVERIFY(holder->parentWidget()->objectName() != QLatin1String("wgt_call"));
    QCOMPARE(holder->height(), 56);
    // The gap below the holder must equal its gap on the left. With x at 10 in a parent 600 high,
    // the holder has to end at 590. QRect::bottom() is the last row inside the rectangle, one less
    // than the edge, hence the + 1.
    QTRY_COMPARE(holder->geometry().bottom() + 1, holder->parentWidget()->height() - holder->x());
    window()->on_sigToolBarAlwaysShow(true);
    // Docking takes effect immediately, unlike floating, so no waiting check is used here.
    QVERIFY(!MeetingWindowBarsAccess::floating(window()));
    QCOMPARE(holder->parentWidget()->objectName(), QStringLiteral("wgt_call"));
    // The slot also stores the setting. The fallback is false, so a true answer can only come from
    // a stored value.
    QVERIFY(OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), false));
}

void TestMeetingWindowBars::fullScreenFollowsTheButtonAfterADelay()
{
    window()->show();
    window()->onToolBarButtonClicked(OvToolBarButtonTypeFullScreen);
    // Going full screen is delayed, so directly after the click the window must still be in its
    // normal state.
    QVERIFY(!window()->isFullScreen());
    // The bar's own report while the window goes full screen changes nothing.
    window()->onToolBarVisibilityChanged(false);
    QVERIFY(MeetingWindowBarsAccess::toolBarVisible(window()));
    QTRY_VERIFY(window()->isFullScreen());
    // The same button leads back out, and that change is awaited as well.
    window()->onToolBarButtonClicked(OvToolBarButtonTypeFullScreen);
    QTRY_VERIFY(!window()->isFullScreen());
}

void TestMeetingWindowBars::autoHideChangesNothingWhileEnteringFullScreen()
{
    // Sets the flag directly instead of going through a real full-screen change, so the test
    // depends on neither timing nor the window system. The same report is sent twice, and only the
    // second, with the flag cleared, may hide the bar.
    MeetingWindowBarsAccess::setEnteringFullScreen(window(), true);
    window()->onToolBarVisibilityChanged(false);
    QVERIFY(MeetingWindowBarsAccess::toolBarVisible(window()));
    MeetingWindowBarsAccess::setEnteringFullScreen(window(), false);
    window()->onToolBarVisibilityChanged(false);
    QVERIFY(!MeetingWindowBarsAccess::toolBarVisible(window()));
}

// The rows fix the order of the rules. A negative id is returned unchanged even though its call
// URI is empty, so the sign is examined first. After that, flag 0x08 marks the local stream and
// gives 0 despite the id 7, and an empty call URI gives 0 too. Otherwise the id itself is the
// answer.
void TestMeetingWindowBars::farEndCameraOrigin_data()
{
    QTest::addColumn<int>("participant");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<int>("origin");
    QTest::newRow("negative id") << -3 << 0 << "" << -3;
    QTest::newRow("remote") << 7 << 0 << "sip:bob@x" << 7;
    QTest::newRow("local even with an id") << 7 << 0x08 << "sip:me@x" << 0;
    QTest::newRow("no call uri") << 7 << 0 << "" << 0;
}

void TestMeetingWindowBars::farEndCameraOrigin()
{
    QFETCH(int, participant);
    QFETCH(int, flags);
    QFETCH(QString, callUri);
    QFETCH(int, origin);
    OvVideoStreamInfo target;
    // The participant id travels in value68, and this is the number that comes back from
    // getFeccOri for a remote stream.
    target.value68 = participant;
    target.flags = flags;
    target.callUri = callUri.toUtf8().constData();
    MeetingWindowBarsAccess::setDtmfTarget(window(), target);
    QCOMPARE(window()->getFeccOri(), origin);
}

void TestMeetingWindowBars::hostSubtitleTakesItsColours()
{
    window()->show();
    OvConfCaption caption;
    caption.action = "show";
    caption.content = "欢迎参加会议";
    caption.location = "bottom";
    caption.scroll = true;
    caption.fontSize = "large";
    caption.transparency = "50";
    caption.backgroundColor = "#102030";
    caption.fontColor = "#FFFFFF";
    // The lambda holds a reference to the caption, so the same object can be changed and played
    // again below. The results are checked as soon as play returns, which means the window must
    // have handled the callback by then.
    m_kit->play({[&caption](IRookSDKCallbacks &c) { c.onConfCaptionChanged(caption); }});
    SubtitleBar *bar = MeetingWindowBarsAccess::subtitleBar(window());
    QVERIFY(bar && bar->isVisibleTo(window()));
    // The transparency of 50 becomes the alpha part of the colour: half of 255, cut to 127, is 7f
    // in hexadecimal. It is put in front of the six digits of #102030, because Qt reads
    // eight-digit colours as #AARRGGBB.
    QCOMPARE(bar->styleSheet(), QStringLiteral("background-color:#7f102030;"));
    QVERIFY(bar->isScrolling());
    QCOMPARE(bar->parentWidget(), static_cast<QWidget *>(MeetingWindowTestAccess::banner(window())));
    caption.action = "cancel";
    m_kit->play({[&caption](IRookSDKCallbacks &c) { c.onConfCaptionChanged(caption); }});
    // Cancelling hides the bar but keeps the object, so the pointer taken while it was shown is
    // still used here.
    QVERIFY(!bar->isVisibleTo(window()));
}

// "Reserved" means the grid gives up space for the band, and "clear" means band and video do not
// overlap. A bottom band has both, a top band is clear without reserving anything, and a middle
// band is allowed to lie across the video.
void TestMeetingWindowBars::bottomSubtitleLeavesTheVideoAboveIt_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<bool>("clear");
    // A band at the top lies in the notices' band, which the grid leaves free anyway.
    QTest::newRow("bottom") << QByteArray("bottom") << true << true;
    QTest::newRow("top") << QByteArray("top") << false << true;
    QTest::newRow("middle") << QByteArray("middle") << false << false;
}

void TestMeetingWindowBars::bottomSubtitleLeavesTheVideoAboveIt()
{
    QFETCH(QByteArray, location);
    QFETCH(bool, reserved);
    QFETCH(bool, clear);
    window()->show();
    QWidget *grid = window()->findChild<QWidget *>(QStringLiteral("OvVideoContainerWidget"));
    QVERIFY(grid);
    OvConfCaption caption;
    caption.action = "show";
    caption.content = "欢迎参加会议";
    caption.location = location.constData();
    caption.backgroundColor = "#102030";
    caption.fontColor = "#FFFFFF";
    caption.transparency = "50";
    m_kit->play({[&caption](IRookSDKCallbacks &c) { c.onConfCaptionChanged(caption); }});
    SubtitleBar *bar = MeetingWindowBarsAccess::subtitleBar(window());
    QVERIFY(bar && !bar->isHidden());
    // The band lies on the banner, which covers the video holder the grid fills.
    QWidget *holder = window()->findChild<QWidget *>(QStringLiteral("video_holder"));
    QVERIFY(holder);
    const QRect band = bar->geometry();
    // The two rectangles must share one coordinate system before they are compared, so the grid's
    // contents area is mapped into the video holder. The contents area is used instead of the full
    // grid because reserving space shrinks just that area.
    const QRect video(grid->mapTo(holder, grid->contentsRect().topLeft()), grid->contentsRect().size());
    QCOMPARE(video.intersects(band), !clear);
    // The video has to end exactly where the band begins, with neither a gap nor an overlap.
    if (reserved)
        QCOMPARE(video.bottom() + 1, band.top());

    caption.action = "cancel";
    m_kit->play({[&caption](IRookSDKCallbacks &c) { c.onConfCaptionChanged(caption); }});
    // Once the caption is cancelled, the contents area must reach the grid's lower edge again. For
    // top and middle bands it is expected to be there as well.
    QCOMPARE(grid->contentsRect().bottom(), grid->rect().bottom());
}

void TestMeetingWindowBars::chatBadgeNeverInContentOnlyMode_data()
{
    QTest::addColumn<bool>("contentOnly");
    QTest::addColumn<int>("badge");
    QTest::newRow("normal") << false << 1;
    QTest::newRow("content only") << true << 0;
}

void TestMeetingWindowBars::chatBadgeNeverInContentOnlyMode()
{
    QFETCH(bool, contentOnly);
    QFETCH(int, badge);
    // The mode is switched before any message arrives, so the badge is judged by the mode in force
    // when the unread count is reported.
    if (contentOnly)
        m_kit->kit->setWindowMode(true);
    permitChat("on");
    // An empty JSON object is enough to count as one message, so three of them give an unread
    // count of 3.
    for (int n = 0; n < 3; ++n)
        IMManager::instance()->onMessageFromH5(QStringLiteral("{}"));
    QCOMPARE(IMManager::instance()->unreadCount(), 3);
    QCoreApplication::sendPostedEvents();
    window()->on_sigIMUnreadCountDidChanged(3);
    // Only the presence of a badge is compared, not its number. The column's 1 therefore means
    // that a badge is shown and not that one message is waiting.
    QCOMPARE(toolBar()->badgeNumber(0, 0, OvToolBarButtonTypeIM) != 0, bool(badge));
    // Cleanup does not reset the chat manager, which outlives the window, so the tests that feed
    // it do this themselves.
    IMManager::instance()->reset();
}

void TestMeetingWindowBars::liveExitButtonNamesWhoseLiveItIs()
{
    // The button is created with the live page, so it must not exist before a live address has
    // been set.
    QVERIFY(!MeetingWindowBarsAccess::liveExit(window()));
    m_kit->kit->setLiveUrl(QStringLiteral("about:blank"));
    // Delivers events that were only posted so far, because no event loop is running to do it
    // between two statements of a test.
    QCoreApplication::sendPostedEvents();
    QPushButton *exit = MeetingWindowBarsAccess::liveExit(window());
    QVERIFY(exit);
    QCOMPARE(exit->size(), QSize(70, 26));
    QCOMPARE(exit->text(), QStringLiteral("退出直播"));
    // The width includes the 360 pixels of the side bar that holds the live page, which leaves 960
    // for the rest of the window.
    QCOMPARE(window()->size(), QSize(1320, 628));
    QCOMPARE(window()->findChild<QWidget *>(QStringLiteral("wgt_sidebar"))->width(), 360);
    QVERIFY(window()->findChild<QWidget *>(QStringLiteral("SideBarWindow")));
    const QString own = m_kit->adaptor()->getLocalCalluri();
    // The last argument is the call URI of whoever started the live. When it equals the local one
    // the button offers to end the live, and for anybody else it offers to leave it.
    window()->onLiveStateChanged(0, true, QString(), own);
    QCOMPARE(exit->text(), QStringLiteral("结束直播"));
    window()->onLiveStateChanged(0, true, QString(), QStringLiteral("sip:someone-else@x"));
    QCOMPARE(exit->text(), QStringLiteral("退出直播"));
}

// State 0 is chat off and state 1 chat on, both from a record for the chat's own meeting. State 2
// is what the chat reports while it has no record for that meeting. Only then may the negative
// result sent below disable the button.
void TestMeetingWindowBars::chatPermissionResultCountsOnlyForAnotherMeeting_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("enabledAfter");
    QTest::newRow("chat off") << 0 << true;
    QTest::newRow("chat on") << 1 << true;
    QTest::newRow("another meeting's permission") << 2 << false;
}

void TestMeetingWindowBars::chatPermissionResultCountsOnlyForAnotherMeeting()
{
    QFETCH(int, state);
    QFETCH(bool, enabledAfter);
    // State 2 is reached by naming the meeting and sending no permission record for it.
    if (state == 2)
        IMManager::instance()->setMeetingInfo({{QStringLiteral("meetingId"), QStringLiteral("MTG-BARS")}});
    else
        permitChat(state == 1 ? "on" : "off");
    QCOMPARE(IMManager::instance()->chatPermissionState(), state);
    QCoreApplication::sendPostedEvents();
    // The button is made active first, so that finding it disabled afterwards can be put down to
    // the result and not to an earlier state.
    toolBar()->setChatButtonActive(true);
    window()->on_sigIMPermissionResult(false);
    QCOMPARE(toolBar()->isButtonEnabled(0, 0, OvToolBarButtonTypeIM), enabledAfter);
    IMManager::instance()->reset();
}

void TestMeetingWindowBars::withdrawnChatIsAnnouncedWithTheShowFlag()
{
    window()->show();
    permitChat("off");
    QCoreApplication::sendPostedEvents();
    // The "show" flag asks for the toast as well as the change to the button.
    window()->on_sigIMPermissionDidChanged({{QStringLiteral("flag"), QStringLiteral("show")}});
    QVERIFY(barsToastText().contains(QStringLiteral("主持人已经关闭聊天权限")));
    QVERIFY(!toolBar()->isButtonEnabled(0, 0, OvToolBarButtonTypeIM));
    permitChat("on");
    // The map is empty here, so nothing in it says that chat is allowed again. The button can only
    // follow the permission held by the chat manager, which is why the new record is sent first.
    window()->on_sigIMPermissionDidChanged({});
    QVERIFY(toolBar()->isButtonEnabled(0, 0, OvToolBarButtonTypeIM));
    IMManager::instance()->reset();
}

void TestMeetingWindowBars::joinAndLeaveRemindersNameTheVisitor()
{
    OvInOutInfo entry;
    entry.displayName = "访客 王五";
    entry.kind = "in";
    const OvArray<OvInOutInfo> infos(&entry, 1);
    m_kit->play({[&infos](IRookSDKCallbacks &c) { c.onConfInOutNotification(infos); }});
    auto *reminder =
        MeetingWindowTestAccess::banner(window())->findChild<QWidget *>(QStringLiteral("InoutReminderView"));
    // The window is not shown in this test, so isVisible() would be false whatever happened.
    // isVisibleTo() asks whether the reminder would appear once the banner is shown.
    QVERIFY(reminder && reminder->isVisibleTo(MeetingWindowTestAccess::banner(window())));
    const QString line = reminder->findChild<QLabel *>()->text();
    QVERIFY(line.contains(QStringLiteral("访客 王五")));
}

void TestMeetingWindowBars::viewConfigHidesTheRecordButton()
{
    m_kit->kit->setRecordBtnVisible(false);
    QCoreApplication::sendPostedEvents();
    QVERIFY(toolBar()->isButtonHidden(0, 0, OvToolBarButtonTypeRecord));
    // The same event hands the "more" menu its keypad switch.
    MeetingSettings *menu = MeetingWindowBarsAccess::moreMenu(window());
    // Checks that the entry is offered beforehand, so that its disappearance below is due to the
    // keypad switch and not to the change to the record button.
    QVERIFY(!menu->entry(MeetingSettings::EntryKeyboard)->isHidden());
    m_kit->kit->setKeyBoardBtnVisible(false);
    QCoreApplication::sendPostedEvents();
    QVERIFY(menu->entry(MeetingSettings::EntryKeyboard)->isHidden());
}

// With an empty base the page comes from the meeting host, whose "zone." turns into "cloud.":
// zone.meet.example gives cloud.meet.example. A configured base gets the same change in its own
// host, moves from http to https and loses its own query. A "zone." in the path is left alone, and
// a file address is kept whole.
void TestMeetingWindowBars::transcriptionAddressIsSafe_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("page");
    QTest::newRow("rest server page")
        << ""
        << "zone.meet.example"
        << "https://cloud.meet.example/static_source/localcdn/front-vod/historySubtitle.html";
    QTest::newRow("configured http base") << "http://zone.pages.example/h.html?x=1"
                                          << "meet.example"
                                          << "https://cloud.pages.example/h.html";
    QTest::newRow("zone. outside the host stays") << "https://pages.example/zone.html"
                                                  << "meet.example"
                                                  << "https://pages.example/zone.html";
    QTest::newRow("a local page stays local") << "file:///opt/velmora/zone.pages/history.html"
                                              << "zone.meet.example"
                                              << "file:///opt/velmora/zone.pages/history.html";
}

void TestMeetingWindowBars::transcriptionAddressIsSafe()
{
    QFETCH(QString, base);
    QFETCH(QString, host);
    QFETCH(QString, page);
    // The meeting id contains & and =, and the enterprise id a space. Without encoding, "m&1=2"
    // would break up into a meeting id of "m" and a further parameter named 1.
    const QUrl url = historySubtitlePageUrl(base, host, QStringLiteral("443"), QStringLiteral("m&1=2"),
                                            QStringLiteral("ent 9"), QStringLiteral("zh_CN"));
    QCOMPARE(url.toString(QUrl::RemoveQuery), page);
    const QUrlQuery query(url);
    // The values are fully decoded before comparing, so the test asks whether they survive the
    // trip and not which escapes were used.
    QCOMPARE(query.queryItemValue(QStringLiteral("meetingId"), QUrl::FullyDecoded), QStringLiteral("m&1=2"));
    QCOMPARE(query.queryItemValue(QStringLiteral("enterpriseId"), QUrl::FullyDecoded),
             QStringLiteral("ent 9"));
    QCOMPARE(query.queryItemValue(QStringLiteral("locale")), QStringLiteral("zh_CN"));
    // QString::replace changes the string it is called on, so it works on a copy of the host. The
    // address passed in "h" gets the "cloud." name too, even when the page itself comes from a
    // configured base or a local file.
    QString rest = host;
    QCOMPARE(
        query.queryItemValue(QStringLiteral("h"), QUrl::FullyDecoded),
        QStringLiteral("https://%1:443").arg(rest.replace(QLatin1String("zone."), QLatin1String("cloud."))));
    // The page address must not carry a security key parameter; the test below checks the same on
    // the address of the opened page.
    QVERIFY(!query.hasQueryItem(QStringLiteral("securityKey")));
}

void TestMeetingWindowBars::transcriptionPageAsksBeforeClosing()
{
    window()->onToolBarButtonClicked(OvToolBarButtonTypeHistorySubtitle);
    HistorySubtitleWidget *page = MeetingWindowBarsAccess::transcription(window());
    QVERIFY(page && page->isVisible());
    QVERIFY(toolBar()->isTranscriptionOn());
    // Opening the page switches transcription on in the engine with one call. Closing it makes the
    // second call, counted further down.
    QCOMPARE(m_kit->callCount("setEnableHistorySubtitle"), 1);
    QVERIFY(!page->url().contains(QStringLiteral("securityKey")));
    // The page's own signal stands in for a subscription made from inside the page; the captions
    // component must then have noted a join time.
    emit page->sigSubscribeHistorySubtitle();
    QVERIFY(MeetingWindowBarsAccess::captionsComponent(window())->joinTime() > 0);

    // While the page is open, the same button asks for confirmation instead of closing it.
    window()->onToolBarButtonClicked(OvToolBarButtonTypeHistorySubtitle);
    OvDialog *confirmation = MeetingWindowBarsAccess::transcriptionConfirmation(window());
    QVERIFY(confirmation && confirmation->isVisible());
    // The tick comes before the button, because button 1 closes the page and the choice has to be
    // known by then. Together they close the page and store the wish not to be asked again.
    emit confirmation->sigCheckBoxChange(OvDialog::CameraCheckBox, true);
    emit confirmation->clickedButton(1);
    QVERIFY(!MeetingWindowBarsAccess::transcription(window()));
    QVERIFY(!toolBar()->isTranscriptionOn());
    QCOMPARE(m_kit->callCount("setEnableHistorySubtitle"), 2);
    QVERIFY(OvCache::instance()->getBool(cacheKeyNotShowSaveHistorySubtitle(), false));
    // Cleanup does not remove this key. Left behind, it would make a later test close the page
    // without the question it expects.
    OvCache::instance()->remove(cacheKeyNotShowSaveHistorySubtitle());
}

void TestMeetingWindowBars::transcriptionPageClosesAtOnceWhenNeverAsked()
{
    // Stored before the page opens, as if the user had ticked the box in an earlier meeting. The
    // second click then closes the page directly, with no confirmation created.
    OvCache::instance()->set(true, cacheKeyNotShowSaveHistorySubtitle());
    window()->onToolBarButtonClicked(OvToolBarButtonTypeHistorySubtitle);
    window()->onToolBarButtonClicked(OvToolBarButtonTypeHistorySubtitle);
    QVERIFY(!MeetingWindowBarsAccess::transcriptionConfirmation(window()));
    QVERIFY(!MeetingWindowBarsAccess::transcription(window()));
    QVERIFY(!toolBar()->isTranscriptionOn());
    // One call for opening and one for closing, the same as with the question in between.
    QCOMPARE(m_kit->callCount("setEnableHistorySubtitle"), 2);
    OvCache::instance()->remove(cacheKeyNotShowSaveHistorySubtitle());
}

void TestMeetingWindowBars::captionLineSitsAboveTheBottomBar()
{
    window()->resize(1000, 700);
    window()->show();
    // The host's listening state, reported as allowed when the meeting starts, does not keep captions away.
    MeetingWindowBarsAccess::listeningByHost(window(), QStringLiteral("off"));
    window()->onToolBarButtonClicked(OvToolBarButtonTypeAICaption);
    OvAICaptionHandler *captions = MeetingWindowBarsAccess::captions(window());
    QVERIFY(toolBar()->isAICaptionOn());
    // The captions button tells the engine the speaking language at once.
    QTRY_COMPARE(m_kit->callCount("setAICaptionLanguage"), 1);
    OvAICaptionInfo info;
    info.speakerName = "Alice Zhang";
    info.speakerId = "700001@SOFT";
    info.text = "正在发言：Alice Zhang";
    info.content = info.text;
    m_kit->play({[&info](IRookSDKCallbacks &c) { c.onAICaptionInfoChanged(info); }});
    OvAICaptionView *strip = captions->captionView();
    QVERIFY(strip && strip->isVisible());
    // A name the row has room for is shown whole.
    QCOMPARE(strip->row1()->nameLabel()->text(), QStringLiteral("Alice Zhang:"));
    QCOMPARE(strip->row1()->textLabel()->text(), QStringLiteral("正在发言：Alice Zhang"));
    // A single speaker's line fills the first row, and the second stays hidden.
    QVERIFY(!strip->row2()->isVisible());
    QWidget *holder = MeetingWindowBarsAccess::bottomHolder(window());
    // Strip and bottom bar have different parents, so both edges are compared in screen
    // coordinates. The lower edge of the strip may touch the top of the bar but not reach below
    // it.
    QVERIFY(strip->mapToGlobal(QPoint(0, strip->height())).y() <= holder->mapToGlobal(QPoint(0, 0)).y());
    QVERIFY(strip->width() > 0 && strip->width() <= window()->width());
    window()->onToolBarButtonClicked(OvToolBarButtonTypeAICaption);
    QVERIFY(!strip->isVisible());
    // Switching captions off is reported with the same engine call as switching them on, with
    // language 0. The last call is read because earlier ones carried the speaking language.
    QCOMPARE(m_kit->engine()->callsNamed(QStringLiteral("setAICaptionLanguage")).last().args.value(0).toInt(),
             0);
}

// Both -1 and 0 count as "no channel" and lead to the message about closing. Simplified Chinese
// alone gets the Chinese text here; the row for traditional Chinese expects the English sentence
// with the channel's English name.
void TestMeetingWindowBars::administratorAssignmentToastsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("text");
    QTest::newRow("channel, simplified Chinese") << "zh_CN" << 2 << "管理员已为您指定翻译通道为英语通道";
    QTest::newRow("closed, simplified Chinese") << "zh_CN" << -1 << "管理员已为您关闭翻译通道";
    QTest::newRow("channel, traditional Chinese")
        << "zh_TW" << 2 << "The administrator has set English translation channel for you";
    QTest::newRow("closed, English") << "en_US" << 0
                                     << "The administrator has turned off translation channel for you";
}

void TestMeetingWindowBars::administratorAssignmentToastsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, languageId);
    QFETCH(QString, text);
    window()->show();
    // Set before the message arrives, because the toast is worded when it is raised. Cleanup
    // returns to zh_CN.
    setCurrentAppLanguage(language);
    InterpretationMessage interpretation;
    OvTranlationSource &message = interpretation.message;
    // Message type 2 is the administrator's assignment; together with the language id it decides
    // which of the two texts appears.
    message.messageType = 2;
    message.languageId = languageId;
    message.nameCn = "英语";
    message.nameEn = "English";
    m_kit->play({[&message](IRookSDKCallbacks &c) { c.onTranslatioWSMessageRecieved(message); }});
    // The toast may break its text over several lines, so line breaks are removed before the
    // comparison.
    QCOMPARE(barsToastText().remove(QLatin1Char('\n')), text);
    // The assignment is confirmed to the server; the engine opens the channel itself.
    QCOMPARE(m_kit->callCount("sendTranslationLanguageConfig"), 1);
    QCOMPARE(m_kit->callCount("openLanguageChannel"), 0);
}

void TestMeetingWindowBars::interpreterConfirmsThenSwitchesLanguage()
{
    window()->show();
    window()->_onRefreshAISubtitleView(true);
    InterpretationMessage interpretation;
    OvTranlationSource &message = interpretation.message;
    const QByteArray own = m_kit->adaptor()->getLocalCalluri().toUtf8();
    // The interpreter's account equals the local call URI, which makes the message concern this
    // user. The listeners' test leaves the interpreter fields at their defaults and gets the menu
    // entry instead of this dialog.
    message.translatorAccount = own.constData();
    message.translatorFirstLanguageId = 1;
    message.translatorSecondLanguageId = 2;
    message.isTranslator = true;
    m_kit->play({[&message](IRookSDKCallbacks &c) { c.onTranslatioWSMessageRecieved(message); }});

    QPointer<TranslatorDialog> dialog = MeetingWindowBarsAccess::translatorDialog(window());
    QVERIFY(dialog && dialog->isVisibleTo(window()));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("original_label"))->text(), QStringLiteral("中文"));
    // The interpreter starts by speaking into the second language, 2 (English), while the dialog
    // names the first, 中文, as the original.
    QCOMPARE(languageIdsOf(m_kit->engine()->callsNamed(QStringLiteral("openLanguageTranslatorChanel"))),
             QList<int>{2});
    QToolButton *entry = MeetingWindowBarsAccess::moreMenu(window())->entry(MeetingSettings::EntryTranslate);
    // The entry is shown but cannot be used, since an interpreter works with the pass view and
    // does not choose a channel to listen to.
    QVERIFY(!entry->isHidden());
    QVERIFY(!entry->isEnabled());
    // Captions and transcription step aside while interpretation runs, and the user is told.
    QVERIFY(!toolBar()->isButtonEnabled(0, 0, OvToolBarButtonTypeAICaption));
    QCOMPARE(barsToastText().remove(QLatin1Char('\n')), QStringLiteral("同声传译期间字幕不可用"));

    dialog->findChild<QPushButton *>(QStringLiteral("sure_button"))->click();
    // Confirming the dialog schedules its deletion, which takes place once the deferred delete is
    // sent. The guarded pointer then turns null, and the pass view has taken the dialog's place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    TranslatePassView *bar = MeetingWindowBarsAccess::passView(window());
    QVERIFY(bar && bar->isVisibleTo(window()));
    auto *left = bar->findChild<QFrame *>(QStringLiteral("left_frame"));
    // The click is sent to the pass view itself, at the position of the left frame's centre
    // converted to the view's coordinates. It switches the output language from 2 to 1, so the
    // recorded sequence becomes 2, 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, left->mapTo(bar, left->rect().center()));
    QCOMPARE(languageIdsOf(m_kit->engine()->callsNamed(QStringLiteral("openLanguageTranslatorChanel"))),
             (QList<int>{2, 1}));
}

void TestMeetingWindowBars::listenersGetTheMenuEntryUntilInterpretationEnds()
{
    window()->show();
    InterpretationMessage interpretation;
    OvTranlationSource &message = interpretation.message;
    m_kit->play({[&message](IRookSDKCallbacks &c) { c.onTranslatioWSMessageRecieved(message); }});
    QToolButton *entry = MeetingWindowBarsAccess::moreMenu(window())->entry(MeetingSettings::EntryTranslate);
    QVERIFY(!entry->isHidden());
    QVERIFY(entry->isEnabled());
    // A listener speaks into no channel, which the engine is told with language -1.
    QCOMPARE(languageIdsOf(m_kit->engine()->callsNamed(QStringLiteral("openLanguageTranslatorChanel"))),
             QList<int>{-1});

    entry->click();
    TranslationDialog *listener = MeetingWindowBarsAccess::listenerDialog(window());
    QVERIFY(listener && listener->isVisibleTo(window()));
    const QList<TranslateItemView *> rows = listener->channelRows();
    // The list may hold further rows besides the message's channels, so the test looks for English
    // (2) anywhere in it and does not rely on a position.
    QVERIFY(
        std::any_of(rows.begin(), rows.end(), [](TranslateItemView *row) { return row->languageId() == 2; }));

    // Forgets the calls made while interpretation was starting, so that the count at the end
    // covers its end alone.
    m_kit->engine()->clearCalls();
    // A message left at its defaults has no channels, and that is what tells the window that
    // interpretation is over. The menu entry, the dialog and the stored translation must all go.
    const OvTranlationSource ended;
    m_kit->play({[&ended](IRookSDKCallbacks &c) { c.onTranslatioWSMessageRecieved(ended); }});
    QVERIFY(entry->isHidden());
    QVERIFY(!MeetingWindowBarsAccess::listenerDialog(window()));
    QVERIFY(!Translate::TransLateAdapator::instance()->currentTranslation().valid);
    QCOMPARE(m_kit->callCount("resetLanguageChannel"), 2);
}

void TestMeetingWindowBars::leaveButtonAsksTheGroupAdminFirst()
{
    OvBreakoutGroup group;
    group.type = 1;
    group.admin = true;
    // Group names travel in Base64, and the encoded name is what goes into the group id.
    group.groupId = QByteArray("第一组").toBase64().constData();
    OvConfMgmtInfo management;
    management.groups = OvArray<OvBreakoutGroup>(&group, 1);
    m_kit->play({[&management](IRookSDKCallbacks &c) { c.onConfMgmtChanged(management); }});
    window()->onToolBarButtonClicked(OvToolBarButtonTypeQuitMeeting);
    // A group's administrator is asked first, so the call must still be up after the click. The
    // plain case, where the call is dropped at once, is covered by the earlier test of the leave
    // button.
    QCOMPARE(m_kit->callCount("dropCall"), 0);
    // The reason is stored on the click already, before the question has been answered.
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()), QStringLiteral("user hangup"));
}

void TestMeetingWindowBars::noticeButtonsOpenTheirWindows()
{
    OvClientConfigResult config;
    // The request list has to be enabled by the client configuration, so that callback is played
    // ahead of the request itself.
    config.enterpriseConfig.requestListEnabled = true;
    OvApplySpeakInfo request;
    // The display name is sent in Base64, like the group name above.
    request.displayName = QByteArray("Bob Li").toBase64().constData();
    request.type = "requestSpeak";
    request.callUri = "bob@SOFT";
    request.time = "1700000000000";
    m_kit->play({[&config](IRookSDKCallbacks &c) { c.onClientConfigResult(config); },
                 [&request](IRookSDKCallbacks &c) { c.onApplySpeakingResult(0, request); }});
    ApplyRequesetDetailDialog *list = MeetingWindowBarsAccess::requestList(window());
    // The arriving request creates the list without opening it. Only the details button in the
    // banner's notice brings it up.
    QVERIFY(list && !list->isVisible());
    auto *details = MeetingWindowTestAccess::banner(window())->findChild<QToolButton *>(
        QStringLiteral("notifyTextButton"));
    QVERIFY(details);
    QCOMPARE(details->text(), QStringLiteral("详情"));
    details->click();
    QVERIFY(list->isVisible());
    // The list's button goes to the meeting-control page, which this meeting does not have.
    auto *openPage = list->findChild<QPushButton *>(QStringLiteral("bt_hostControl"));
    QVERIFY(openPage);
    openPage->click();
    OvToastDialog *toast = OvToast::instance()->currentToast();
    QVERIFY(toast);
    QCOMPARE(toast->label()->text(), QStringLiteral("会议控制页面暂不可用"));

    // A sign-in dismissed by its close button leaves the tools' notice; its button brings the sign-in back.
    OvCallStateInfo state;
    // The conference state and the sign-in below name the same meeting, so the sign-in belongs to
    // the meeting the window is in.
    state.meetingId = "MTG-BARS";
    QuickApplication::publishEvent(QByteArrayLiteral("sigConfStateChanged"), 0, state);
    // The published event reaches its receivers through the event queue, so it is delivered here
    // before the sign-in is announced.
    QCoreApplication::sendPostedEvents();
    OvInteractiveToolInfo signIn;
    signIn.isSupported = true;
    signIn.event.toolType = 1;
    signIn.event.businessType = 2;
    signIn.event.meetingId = "MTG-BARS";
    signIn.event.url = "https://tools.example/signin";
    // The window's tools hear the process's adaptor, as in the client.
    emit RookSdkAdaptor::getInstance()->sigInteractiveToolInfoResult(signIn);
    MeetingControlManager *tools = MeetingWindowBarsAccess::tools(window());
    // The dialog appears with some delay, so it is awaited. The pointer is tested first because it
    // is null until then.
    QTRY_VERIFY(tools->controlDialog() && tools->controlDialog()->isVisible());
    tools->controlDialog()->clostBtnAction();
    MeetingNotifyWidget *banner = MeetingWindowTestAccess::banner(window());
    QCOMPARE(banner->noticeText(MeetingNotifyWidget::Notify_Questionnaire), QStringLiteral("签到进行中"));
    QVERIFY(!tools->controlDialog()->isVisible());
    // Emits the banner's signal directly, in place of a click on the notice's button. The sign-in
    // returns and its notice goes, so the two are not on screen together.
    emit banner->sigNotifyBtnClicked(MeetingNotifyWidget::Notify_Questionnaire);
    QVERIFY(tools->controlDialog() && tools->controlDialog()->isVisible());
    QVERIFY(!banner->isNotifyShown(MeetingNotifyWidget::Notify_Questionnaire));
}

// Native video covers the window's own widgets: the pop-up under the title bar lives in the overlay.
void TestMeetingWindowBars::meetingInformationOpensOverTheVideo()
{
    window()->resize(1000, 700);
    window()->show();
    QToolButton *button = MeetingWindowBarsAccess::infoButton(window());
    QVERIFY(!button->accessibleName().isEmpty());
    QWidget *overlay = OvContainerWidget::containerOf(window());
    QTRY_VERIFY(overlay->isVisible());
    // The overlay has to cover the window exactly before positions are measured, or the comparison
    // of card and button below would use outdated places.
    QTRY_COMPARE(overlay->mapToGlobal(QPoint()), window()->mapToGlobal(QPoint()));
    button->show(); // a conference shows it
    // An x above 0 shows that the layout has given the button its place. Measured earlier, its
    // position would still be the initial one.
    QTRY_VERIFY(button->isVisible() && button->x() > 0);
    MeetingWindowBarsAccess::showMeetingInfo(window(), true);
    QWidget *info = MeetingWindowBarsAccess::meetingInfo(window());
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->parentWidget(), overlay);
    // Card and button live under different parents, so both are converted to screen coordinates.
    // The card must start at or below the button's lower edge and be centred under it.
    const QPoint buttonBottom = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    const QRect shown(info->mapToGlobal(QPoint()), info->size());
    QVERIFY(shown.top() >= buttonBottom.y());
    // One pixel of difference is allowed, because halving an odd width rounds.
    QVERIFY(qAbs(shown.center().x() - buttonBottom.x()) <= 1);
    MeetingWindowBarsAccess::showMeetingInfo(window(), false);
    // Hiding does away with the card, so the accessor returns null again.
    QVERIFY(!MeetingWindowBarsAccess::meetingInfo(window()));
}

// Transcription is offered only when the meeting supports captions and the conference property
// allows it. Each of the last two rows takes away one of the two conditions.
void TestMeetingWindowBars::transcriptionButtonFollowsTheConferenceProperty_data()
{
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("transcription");
    QTest::addColumn<bool>("offered");
    QTest::newRow("both") << true << true << true;
    QTest::newRow("transcription switched off") << true << false << false;
    QTest::newRow("no captions") << false << true << false;
}

void TestMeetingWindowBars::transcriptionButtonFollowsTheConferenceProperty()
{
    QFETCH(bool, captions);
    QFETCH(bool, transcription);
    QFETCH(bool, offered);
    OvConfProperty property;
    // flag5 of the conference property carries the permission for transcription.
    property.flag5 = transcription;
    // The two facts arrive in separate callbacks. The button is judged after both, so the result
    // has to combine the stored property with the caption support reported second.
    m_kit->play({[&property](IRookSDKCallbacks &c) { c.onConfPropertyChanged(property); },
                 [captions](IRookSDKCallbacks &c) { c.onAICaptionLanguageSupportResult(captions); }});
    QCOMPARE(!toolBar()->isButtonHidden(0, 0, OvToolBarButtonTypeHistorySubtitle), offered);
}

// The announcement needs both a host and content that waits for broadcasting. Either one alone
// must leave the bubble away.
void TestMeetingWindowBars::contentAwaitingBroadcastIsAnnouncedToTheHost_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("awaitingBroadcast");
    QTest::addColumn<bool>("announced");
    QTest::newRow("host, broadcast needed") << true << true << true;
    QTest::newRow("host, content flows freely") << true << false << false;
    QTest::newRow("participant") << false << true << false;
}

void TestMeetingWindowBars::contentAwaitingBroadcastIsAnnouncedToTheHost()
{
    QFETCH(bool, host);
    QFETCH(bool, awaitingBroadcast);
    QFETCH(bool, announced);
    window()->show();
    // The co-chair flag gives this user the host's role. It is set before the callbacks are
    // played, since the bubble is decided while they are handled.
    m_kit->adaptor()->coChair.store(host);
    m_kit->adaptor()->meetingRoomNumber.set(QStringLiteral("999"));
    OvConfProperty property;
    // flag2 of the conference property says that shared content waits for the host to broadcast
    // it.
    property.flag2 = awaitingBroadcast;
    OvConfInfo members;
    members.totalEpCount = 3;
    // Despite its name this field holds a number: the 2 set here is the number of people the
    // bubble's text says are sharing.
    members.hasContent = 2;
    m_kit->play({[&property](IRookSDKCallbacks &c) { c.onConfPropertyChanged(property); },
                 [&members](IRookSDKCallbacks &c) { c.onConfInfoChanged(members); }});
    OvMeetingBubbleView *bubble = MeetingWindowBarsAccess::meetingBubble(window());
    // A bubble that was not created counts the same as a hidden one, so both satisfy the rows that
    // expect no announcement.
    QCOMPARE(bubble && bubble->isVisibleTo(window()), announced);
    if (announced) {
        // The tips are rich text with the number inside a font tag. Removing the line breaks lets
        // the sentence be matched in one piece, and the ">" before the 2 makes sure the whole
        // number is 2 and not, say, 12.
        const QString tips = bubble->tipsText().remove(QStringLiteral("<br/>"));
        QVERIFY2(tips.contains(QStringLiteral(">2</font>人发起了内容共享")), qPrintable(tips));
        QCOMPARE(bubble->findChild<QPushButton *>(QStringLiteral("btn_view"))->text(),
                 QStringLiteral("查看"));
    }
}

// The test class is declared in this .cpp with Q_OBJECT, so its generated moc code has to be
// included here after the class; without it the test would not link.
TAMARO_TEST_MAIN(TestMeetingWindowBars)
#include "tst_meetingwindowbars.moc"
