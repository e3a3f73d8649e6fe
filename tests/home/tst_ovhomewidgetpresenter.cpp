// The home presenter on the engine fake: prompts taking turns over the resume offer, wake-up links, the join
// window, the meetings page's entries and recent calls, the pages' navigation, the host-control windows and
// the settings window.

#include "homefixture.h"
#include "homesessionfixture.h"

#include <cachekeys.h>
#include <comperewindow.h>
#include <dialogcontext.h>
#include <h5manager.h>
#include <imagebutton.h>
#include <noticecenterweb.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovhomeclock.h>
#include <ovhomejoinroad.h>
#include <ovhomepages.h>
#include <ovhomepromptqueue.h>
#include <ovhomewidget.h>
#include <ovhomewidget_joinmeeting.h>
#include <ovhomewidget_meeting.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <ovhomewidgetpresenter.h>
#include <ovrejoinconfdialog.h>
#include <ovsettingspage.h>
#include <ovthemeconfig.h>
#include <ovuseraccountsettingspage.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>
#include <schedulemeetingdialog.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Tells, should a prompt go away unasked, whether the window system or the client closed or hid it.
class VanishWatch : public QObject
{
public:
    using QObject::QObject;
    // Logs closing and hiding without stopping them: returning false lets the event go on to the
    // watched window. Qt marks an event as spontaneous when it came from the window system.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            qWarning() << watched << "got" << event->type()
                       << (event->spontaneous() ? "from the X server" : "");
        return false;
    }
};
} // namespace

// The privately inherited fixture supplies the session, the engine fake and the adaptor, and tests
// look for started meetings in m_windows. init starts a session for each test and data row, but
// the presenter is left to the test, since some of them must fill the cache or the engine's
// answers before it exists.
class TestOvHomeWidgetPresenter : public QObject, private HomeSessionFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void promptsOverTheResumeOfferTakeTurns();
    void wakeUpKinds_data();
    void wakeUpKinds();
    void joinEntryOpensTheJoinWindow();
    void menuEntriesOpenTheirWindows();
    void historyFillsTheMeetingsPage();
    void noWindowLeftAfterDestruction();
    void navigationSelectsPages_data();
    void navigationSelectsPages();
    void navigationFollowsPagesAndWindows();
    void startsDropTheHostControlWindow_data();
    void startsDropTheHostControlWindow();
    void incomingCallWhileHostingIsRejected();
    void startsLendTheHostWindowsControl();
    void settingsWindowOpensOnItsPage_data();
    void settingsWindowOpensOnItsPage();

private:
    void makePresenter();

    RecordingAppControl m_control;
    // Built on the fixture's adaptor, so it has to be destroyed before the session stops.
    std::unique_ptr<OvHomeWidgetPresenter> m_presenter;
};

void TestOvHomeWidgetPresenter::initTestCase()
{
    // The time zone is fixed so that local times come out the same on each machine. tzset makes
    // the C library take up the changed variable.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomeWidgetPresenter::init()
{
    startSession();
    // The guide is shown once per user; these users have seen it.
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
}

void TestOvHomeWidgetPresenter::cleanup()
{
    // The order matters: the presenter goes first, then the objects it left to deleteLater, and
    // the session they worked with last. Without the explicit call, deferred deletions could stay
    // pending past the end of the session.
    m_presenter.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopSession();
}

// The new presenter is built before the assignment destroys an old one. A test that wants a second
// presenter therefore resets the first, or two would exist for a moment.
void TestOvHomeWidgetPresenter::makePresenter()
{
    m_presenter = std::make_unique<OvHomeWidgetPresenter>(m_adaptor.get(), recordingWindows());
}

// The offer is answered from a callback while meetingResume is still running. The callbacks store
// what they see in locals, and the checks follow after the call: a failing QVERIFY inside a lambda
// would return from the lambda alone and leave the offer unanswered.
void TestOvHomeWidgetPresenter::promptsOverTheResumeOfferTakeTurns()
{
    signIn(true);
    OvCache *cache = OvCache::instance();
    // These entries prepare the resume offer and are in place before the presenter is built. The
    // last time lies ten seconds before the session's present time.
    cache->set(QStringLiteral("demo"), cacheKeyMeetingResumeAccount());
    cache->set(quint32(sessionNow - 10), cacheKeyMeetingResumeLastTime());
    cache->set(QStringLiteral("100200300"), cacheKeyMeetingResumeNum());
    cache->set(QString(), cacheKeyMeetingResumeEndReason());
    makePresenter();
    // Prompts come over a shown home.
    m_presenter->homeWindow()->show();
    RookSDK::OvScheduleMeetingInfo meeting;
    meeting.title = "演示周会";
    meeting.meetingNumber = "100200300";
    QStringList answered;
    // The flags start with the value that fails their check, so a callback that does not run
    // cannot let the test pass.
    bool bothWaited = false;
    bool reminderOverOffer = true;
    bool offerOpen = false;
    QStringList openOverOffer;
    bool reminderWaitsForNotice = false;
    bool noticeOnTop = false;
    // The answer is arranged before meetingResume is called, because the offer has to be answered
    // for the test to get past that call.
    answerNextModal<OvRejoinConfDialog>([&](OvRejoinConfDialog *offer) {
        VanishWatch watch;
        offer->installEventFilter(&watch);
        // The reminder and a meeting notice come while the offer is open: both wait for its answer.
        emit m_adaptor->sigNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
        emit m_adaptor->sigScheduleMeetingNotification(meeting);
        // The two prompts arrive with different delays, so the wait keeps handling events until
        // both are queued, for five seconds at the longest.
        bothWaited = QTest::qWaitFor([&] { return m_presenter->promptQueue()->waitingCount() == 2; }, 5000);
        reminderOverOffer = m_presenter->vodExpiryDialog() != nullptr;
        offerOpen = offer->isVisible();
        // Gathers the class names of other visible modal windows, so that a failed comparison
        // tells which one opened over the offer.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != offer && window->isVisible() && window->isModal())
                openOverOffer << window->metaObject()->className();
        if (!offerOpen)
            qWarning() << "the offer was hidden; modal now:" << QApplication::activeModalWidget();
        // The answer to the notice is arranged before the offer is clicked away, as the notice may
        // open as soon as the offer is gone.
        answerNextModal<ScheduleMeetingDialog>([&](ScheduleMeetingDialog *notice) {
            // The notice came first (it waits half a second, the reminder two): it opens next, modal, and
            // the reminder still waits.
            reminderWaitsForNotice = !m_presenter->vodExpiryDialog();
            noticeOnTop = notice == m_presenter->scheduleMeetingDialog();
            answered << QStringLiteral("notice");
            QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("ikonw_button")),
                              Qt::LeftButton);
        });
        answered << QStringLiteral("offer");
        // The next click closes the offer on purpose, so the watch is taken off first and does not
        // report it.
        offer->removeEventFilter(&watch);
        QTest::mouseClick(offer->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    });
    m_presenter->meetingResume();
    QVERIFY(bothWaited);
    QVERIFY(!reminderOverOffer);
    QVERIFY(offerOpen);
    QCOMPARE(openOverOffer, QStringList());
    QVERIFY(reminderWaitsForNotice);
    QVERIFY(noticeOnTop);
    // Each callback adds its word just before its click, so the list gives the order in which the
    // prompts were answered.
    QCOMPARE(answered, (QStringList{QStringLiteral("offer"), QStringLiteral("notice")}));
    QVERIFY(!m_presenter->scheduleMeetingDialog());
    QVERIFY(!QApplication::activeModalWidget());
    // Last the reminder, free now, takes its answer.
    OvDialog *reminder = m_presenter->vodExpiryDialog();
    // No modal window was active a moment ago, so the reminder is open without blocking the home
    // window. That is why it is clicked here directly and not through answerNextModal.
    QVERIFY(reminder && reminder->isVisible());
    // Forgets the calls made so far, so that the count below belongs to the reminder's answer.
    m_engine->clearCalls();
    QPushButton *ignore = nullptr;
    // The button is picked by its text. If the label changes, ignore stays null and the check
    // below stops the test before the click.
    for (QPushButton *button : reminder->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("我知道了"))
            ignore = button;
    QVERIFY(ignore);
    QTest::mouseClick(ignore, Qt::LeftButton);
    const auto requests = m_engine->callsNamed(QStringLiteral("nearExpireVodNoticeRequest"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().args, (QVariantList{true, false, false}));
    // Turning down the offer must not have opened a meeting window.
    QVERIFY(m_windows.isEmpty());
}

void TestOvHomeWidgetPresenter::wakeUpKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("calls");
    // Kinds 2 and 3 start a call, while 1 and 4 do not even with a number in the link. The last
    // row shows that kind 2 needs the number as well.
    QTest::newRow("plain wake-up") << 1 << "100200300" << false;
    QTest::newRow("join link") << 2 << "100200300" << true;
    QTest::newRow("work app link") << 3 << "100200300" << true;
    QTest::newRow("third-party sign-in") << 4 << "100200300" << false;
    QTest::newRow("join link without number") << 2 << "" << false;
}

void TestOvHomeWidgetPresenter::wakeUpKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, number);
    QFETCH(bool, calls);
    makePresenter();
    // The bus hands on copies made from the link.
    OvAwakeEvent event(QStringLiteral("tamaro://joinmeeting?number=%1&pwd=7788").arg(number), kind);
    // Here the presenter is already listening when the link is posted. The second half of the test
    // covers the other order, with a presenter built after the posting.
    OvEventBus::instance()->postSticky(&event);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_windows.size(), calls ? 1 : 0);
    if (calls) {
        QCOMPARE(lastWindow()->calls.first().number, number);
        // The expected password is taken from the event itself, so this checks that it is handed
        // on, not how the link is read.
        QCOMPARE(lastWindow()->calls.first().password, event.pwd());
    }
    // The sticky link is gone: a later home window does not join again.
    m_presenter.reset();
    // Lets the first presenter's deferred deletions finish, so nothing of it can react in place of
    // the second.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = m_windows.size();
    makePresenter();
    QCoreApplication::sendPostedEvents();
    // The count is compared with the one taken before, since the call from the first half is still
    // recorded.
    QCOMPARE(m_windows.size(), before);
}

void TestOvHomeWidgetPresenter::joinEntryOpensTheJoinWindow()
{
    makePresenter();
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_JoinMeeting);
    QVERIFY(m_presenter->joinWindow()->isVisible());
    // The two flags differ, false and then true. That way the audioMute check below would notice
    // if they were swapped on their way to the call.
    emit m_presenter->joinWindow()->sigMeetingStart(QStringLiteral("100200300"), QStringLiteral("Bob"),
                                                    QString(), false, true);
    // Starting the meeting puts the join window away.
    QVERIFY(!m_presenter->joinWindow()->isVisible());
    QCOMPARE(lastWindow()->calls.first().audioMute, true);
}

void TestOvHomeWidgetPresenter::noWindowLeftAfterDestruction()
{
    makePresenter();
    m_presenter->homeWindow()->show();
    m_presenter.reset();
    // Windows released with deleteLater are still listed until this has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list of top-level widgets includes hidden ones, so a window that was merely hidden would
    // be found too. inherits() goes by class name and also matches subclasses.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->inherits("OvHomeWidget") && !widget->inherits("OvHomeWidget_JoinMeeting"),
                 widget->metaObject()->className());
}

void TestOvHomeWidgetPresenter::navigationSelectsPages_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("page");
    // The number is cast to OvHomeWidget_ClickType, so the rows depend on the order of that enum.
    // Pages are recognised by their object names.
    QTest::newRow("meetings") << 0 << "OvHomeWidget_Meeting";
    QTest::newRow("contacts") << 1 << "AddressBookPage";
    QTest::newRow("folder") << 2 << "FolderPage";
}

void TestOvHomeWidgetPresenter::navigationSelectsPages()
{
    QFETCH(int, button);
    QFETCH(QString, page);
    makePresenter();
    emit m_presenter->homeWindow()->onclicktype(OvHomeWidget_ClickType(button));
    auto *stack = m_presenter->homeWindow()->findChild<QStackedWidget *>(QStringLiteral("centerWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), page);
    // The page of my meetings is opened from the meetings page here, not from a navigation button.
    // It is expected at index 3 of the stack.
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_AllMeetings);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("OvMyMeetingsPage"));
    QCOMPARE(stack->indexOf(stack->currentWidget()), 3);
}

void TestOvHomeWidgetPresenter::navigationFollowsPagesAndWindows()
{
    makePresenter();
    OvHomeWidget *home = m_presenter->homeWindow();
    home->show();
    // The mouse clicks below are meant for a window that is really on the screen, so the test
    // waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(home));
    const auto button = [home](const char *name) {
        return home->findChild<ImageButton *>(QLatin1String(name));
    };
    const auto lit = [&button](const char *name) { return button(name)->isChecked(); };
    // The gear stays lit while the settings window is open, and only then.
    QTest::mouseClick(button("ckbt_set"), Qt::LeftButton);
    OvSettingsPage *settings = m_presenter->settingsWindow();
    QVERIFY(settings && settings->isVisible());
    QVERIFY(lit("ckbt_set"));
    QTest::keyClick(settings, Qt::Key_Escape);
    // Closing may take a few turns of the event loop, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(!settings->isVisible());
    QVERIFY(!lit("ckbt_set"));
    // The bell follows the message centre, also when it is clicked again while the centre is open.
    QTest::mouseClick(button("ckbt_notice"), Qt::LeftButton);
    NoticeCenterWeb *centre = m_presenter->noticeCenterWindow();
    QTRY_VERIFY(centre->isVisible());
    QVERIFY(lit("ckbt_notice"));
    // A checkable button switches itself off when it is clicked a second time. It has to be lit
    // again for as long as the centre is open.
    QTest::mouseClick(button("ckbt_notice"), Qt::LeftButton);
    QVERIFY(lit("ckbt_notice"));
    QTest::mouseClick(centre->findChild<ImageButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QVERIFY(!centre->isVisible());
    QVERIFY(!lit("ckbt_notice"));
    // The gear and the bell belong to windows, not pages, so the button of the current page has
    // kept its light through both.
    QVERIFY(lit("ckbt_conf"));
    // The reminder's details show the folder page: its button takes over from the meetings button.
    emit m_adaptor->sigNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
    // The reminder opens after its two-second delay, hence the longer limit.
    QTRY_VERIFY_WITH_TIMEOUT(m_presenter->vodExpiryDialog(), 5000);
    // Emits the dialog's signal in place of a click. Button 1 is the one that leads to the folder
    // page.
    emit m_presenter->vodExpiryDialog()->clickedButton(1);
    auto *stack = home->findChild<QStackedWidget *>(QStringLiteral("centerWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FolderPage"));
    QVERIFY(lit("ckbt_folder"));
    QVERIFY(!lit("ckbt_conf"));
    // My meetings belongs to the meetings button.
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_AllMeetings);
    // Two entries share one button: the page changes to my meetings, but the light goes back to
    // the meetings button.
    QVERIFY(lit("ckbt_conf"));
    QVERIFY(!lit("ckbt_folder"));
}

void TestOvHomeWidgetPresenter::startsDropTheHostControlWindow_data()
{
    QTest::addColumn<bool>("shareScreen");
    // Both ways of starting are covered: a meeting started on the presenter and a share start sent
    // by the share-screen window.
    QTest::newRow("meeting start") << false;
    QTest::newRow("share-screen start") << true;
}

void TestOvHomeWidgetPresenter::startsDropTheHostControlWindow()
{
    QFETCH(bool, shareScreen);
    makePresenter();
    // This makes the presenter ask for the host-control address. The answer below is accepted
    // because that request is waiting.
    emit H5Manager::instance()->sigCompereStart(QStringLiteral("SCH-1"), QStringLiteral("100200300"),
                                                QStringLiteral("x"));
    m_engine->callbacks()->onHostMeetingUrlResult("file:///nonexistent/ctl.html?conferenceNo=100200300&a=1",
                                                  "");
    deliver();
    // The QPointer turns null when the window is destroyed, which the presenter's own accessor
    // could not show.
    QPointer<CompereWindow> window = m_presenter->compereWindow();
    QVERIFY(window);
    // A start drops the host-control window.
    if (shareScreen)
        emit m_presenter->shareScreenWindow()->sigMeetingStart(QStringLiteral("100200300"),
                                                               ShareScreenParam::StartShare);
    else
        m_presenter->onStartMeeting(QStringLiteral("100200300"));
    // The presenter lets go of the window at once, but the object itself goes with the deferred
    // deletions. So the two checks stand on either side of that call.
    QVERIFY(!m_presenter->compereWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestOvHomeWidgetPresenter::incomingCallWhileHostingIsRejected()
{
    RookSDK::OvDeviceConfigResult config;
    config.noDisturbInHosting = true;
    // The setting arrives before the presenter is built, so it is already in force when the call
    // comes in.
    m_engine->callbacks()->onDeviceConfigResult(config);
    deliver();
    makePresenter();
    emit H5Manager::instance()->sigCompereStart(QStringLiteral("SCH-1"), QStringLiteral("100200300"),
                                                QString());
    m_engine->callbacks()->onHostMeetingUrlResult("file:///nonexistent/ctl.html?conferenceNo=1&a=1", "");
    deliver();
    QVERIFY(m_presenter->compereWindow());
    // The host-control window is on the screen when the call arrives, so the client counts as
    // hosting.
    m_presenter->compereWindow()->show();
    m_engine->clearCalls();
    m_engine->callbacks()->onCallInvited(true, RookSDK::OvCallInfo());
    deliver();
    // The call is turned down exactly once, and no meeting window opens for it.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("rejectCall")).size(), 1);
    QVERIFY(m_windows.isEmpty());
}

// Unlike the presenter's own host-control window, which a start destroys, the one belonging to the
// host window is handed to the meeting. It is hidden but kept, and the end of the meeting closes
// it.
void TestOvHomeWidgetPresenter::startsLendTheHostWindowsControl()
{
    makePresenter();
    OvHomeWidget_ShareScreenOrHostMeeting *host = m_presenter->hostMeetingWindow();
    QVERIFY(host);
    // Finds the field by its type, so this relies on the number field being the first line edit in
    // the window.
    host->findChild<QLineEdit *>()->setText(QStringLiteral("100200300"));
    host->on_pushButton_clicked();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getHostMeetingUrl")).size(), 1);
    m_engine->callbacks()->onHostMeetingUrlResult("file:///nonexistent/ctl.html?conferenceNo=100200300&a=1",
                                                  "演示用户的会议室");
    deliver();
    QPointer<CompereWindow> control = host->compereWindow();
    QVERIFY(control);
    // The presenter's own request is not answered by the host window's.
    QVERIFY(!m_presenter->compereWindow());
    control->show();
    m_presenter->onStartMeeting(QStringLiteral("100200301"));
    // The meeting window gets a pointer to the very window the host window opened, not a new one.
    QCOMPARE(lastWindow()->outsideCompere, control.data());
    QVERIFY(!control->isVisible());
    QVERIFY(control);
    // Embedded in the meeting, it ends with the meeting.
    control->setEmbedded(true);
    emit lastWindow()->sigMeetingFinished(QStringLiteral("STATE:200"));
    QVERIFY(!host->compereWindow());
}

void TestOvHomeWidgetPresenter::settingsWindowOpensOnItsPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    // Type 0 asks for no particular page. A freshly opened window is then on the general page,
    // while types 1 to 4 each pick their own.
    QTest::newRow("button keeps the page") << 0 << "set_general"
                                           << "OvCommonSettingsPage";
    QTest::newRow("meeting room") << 1 << "set_myRoom"
                                  << "OvConferenceSettingsPage";
    QTest::newRow("ai video") << 2 << "set_ai"
                              << "AIVideoSetting";
    QTest::newRow("account") << 3 << "set_userAccount"
                             << "OvUserAccountSettingsPage";
    QTest::newRow("video") << 4 << "set_vedio"
                           << "OvVideoSettingsPage";
}

void TestOvHomeWidgetPresenter::settingsWindowOpensOnItsPage()
{
    QFETCH(int, type);
    QFETCH(QString, entry);
    QFETCH(QString, page);
    makePresenter();
    // The result of the version check comes before the settings are opened, and the window must
    // still show it.
    emit DialogContext::instance()->sigUpgradeVersionCheckResult(true);
    m_presenter->onSetChange(type);
    OvSettingsPage *settings = m_presenter->settingsWindow();
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->mode(), 1);
    // Searches the whole window and returns the name of the first checked button. With none
    // checked the name is empty and matches no row.
    const auto checkedEntry = [settings] {
        for (auto *button : settings->findChildren<QPushButton *>(QString(), Qt::FindChildrenRecursively))
            if (button->isCheckable() && button->isChecked())
                return button->objectName();
        return QString();
    };
    const auto currentPage = [settings] {
        return settings->findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->currentWidget();
    };
    QCOMPARE(checkedEntry(), entry);
    QCOMPARE(currentPage()->objectName(), page);
    // Checked after the page, so the mark for a new version does not depend on which page was
    // asked for.
    QVERIFY(settings->isNewVersionShown());
    // One window for the session.
    m_presenter->onSetChange(3);
    // The same pointer shows that a second request reuses the open window and just changes its
    // page.
    QCOMPARE(m_presenter->settingsWindow(), settings);
    QCOMPARE(checkedEntry(), QStringLiteral("set_userAccount"));
    QCOMPARE(currentPage(), settings->accountPage());
}

void TestOvHomeWidgetPresenter::menuEntriesOpenTheirWindows()
{
    makePresenter();
    OvHomeWidget_ShareScreenOrHostMeeting *share = m_presenter->shareScreenWindow();
    OvHomeWidget_ShareScreenOrHostMeeting *host = m_presenter->hostMeetingWindow();
    // Both windows exist before their menu entries are used, and they are two objects of one class
    // told apart by their mode.
    QVERIFY(share && host);
    QVERIFY(!share->isHostMode() && host->isHostMode());
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_ShareScreen);
    QVERIFY(share->isVisible());
    // Each entry opens its own window: the share-screen entry must not bring up the host window.
    QVERIFY(!host->isVisible());
    emit m_presenter->meetingPage()->onClicktype(OvHomeWidgetMeeting_HostMeeting);
    QVERIFY(host->isVisible());
}

void TestOvHomeWidgetPresenter::historyFillsTheMeetingsPage()
{
    // The own room is one of the recent calls.
    m_adaptor->meetingRoomNumber.set(QStringLiteral("100200300"));
    m_adaptor->meetingRoomDisplayName.set(QStringLiteral("演示用户的会议室"));
    makePresenter();
    // The answer is played on a worker thread, away from the test's own. deliver() then lets it
    // reach the presenter before the model is read.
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
    // The rows may be filled in a later turn of the event loop, so the count is tried again until
    // it fits.
    QTRY_COMPARE(model->rowCount(), 3);
    // The own room came second in the answer, at index 1, and has moved to row 0 ahead of "Dana".
    QCOMPARE(model->item(0)->data(Qt::UserRole + 1).value<OvCallRecord>().number,
             QStringLiteral("100200300"));
}

TAMARO_TEST_MAIN(TestOvHomeWidgetPresenter)
#include "tst_ovhomewidgetpresenter.moc"
