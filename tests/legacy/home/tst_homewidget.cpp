// The older home window under a real display with the meeting-kit bundle: its tree and stacks, the
// navigation table, visibility by cloud and client configuration, the red dots, the warning strips by
// network, the bell and the account prompt; a screenshot of each module and settings entry.

#include "legacyhomefixture.h"
#include "recordingmeetingwindow.h"
#include "testenvironment.h"

#include <avdefaultguidedialog.h>
#include <cachekeys.h>
#include <cloudvalues.h>
#include <edition.h>
#include <homeleftmenuitembutton.h>
#include <homewidget.h>
#include <homewidgetform.h>
#include <imagebutton.h>
#include <joinmeetingpage.h>
#include <mediamanualsettingpage.h>
#include <modalrun.h>
#include <noticecenterweb.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
// Drives a real HomeWidget by clicking entries, calling slots and emitting signals, then reads the
// form's stacks, texts and hidden flags. init builds a new window for each test and data row and
// gives it two callbacks, one that makes recording meeting windows and one that notes a reason
// code; cleanup takes it all down again. Cache, cloud values and engine are shared by the whole
// process and outlive a window, so a test that depends on a stored key sets it first. The constant
// below runs as a static initialiser because Qt wants context sharing chosen before the
// application object exists.
const bool homeShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Does nothing unless TAMARO_SCREENSHOT_DIR is set. The result of save is dropped, so an
// unwritable folder costs the picture and not the test.
void homeShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class TestHomeWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeAndStacks();
    void navigation_data();
    void navigation();
    void settingsEntries_data();
    void settingsEntries();
    void mediaManualBack_data();
    void mediaManualBack();
    void cloudVisibility_data();
    void cloudVisibility();
    void clientConfigUnderPriority_data();
    void clientConfigUnderPriority();
    void redDots();
    void stripsFollowTheNetwork();
    void bellFollowsTheUnreadCount();
    void expiryPromptNotAgain();
    void joinPageStartsAndTheEndReturns();
    void courseLinkOnlyOverHttps_data();
    void courseLinkOnlyOverHttps();
    void debugGestureWithoutPause();
    void noticeMarksTheBellUnread();
    void expiryReminderIsOneDialog();
    void firstVideoGuideOnce();
    void avGuideAfterTheEndOnce();
    void goSettingWithoutSettingsOnlyCloses();

private:
    std::unique_ptr<HomeWidget> m_home;
    // Raw pointers owned by the test: cleanup deletes them, so a meeting window must not be
    // deleted by anybody else before that.
    QVector<RecordingMeetingWindow *> m_windows;
    QList<int> m_logins;
};

void TestHomeWidget::initTestCase()
{
    useTemporaryHome();
    LegacyHomeFixture::engine();
    LegacyHomeFixture::signIn();
    OvCache::instance()->setUser(4242);
}

void TestHomeWidget::init()
{
    m_windows.clear();
    m_logins.clear();
    // Switches cloud priority off before the window is constructed; rows that need it on set it
    // again and wait for it.
    setCloudValues({{QStringLiteral("priorityCloudControlConfig"), QStringLiteral("false")}});
    m_home = std::make_unique<HomeWidget>(
        [this](bool windowMode) {
            auto *window = new RecordingMeetingWindow(windowMode);
            m_windows.append(window);
            return window;
        },
        [this](int reason) { m_logins << reason; });
    m_home->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_home.get()));
}

void TestHomeWidget::cleanup()
{
    // The home window goes first, while the meeting windows it may still refer to are alive. The
    // flush at the end runs pending deleteLater calls here instead of in the middle of the next
    // test.
    m_home.reset();
    qDeleteAll(m_windows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHomeWidget::treeAndStacks()
{
    HomeWidgetForm *ui = m_home->form();
    // Without a compositor the frameless layer draws a one-pixel border around the 1006 wide content.
    const QMargins frame = m_home->contentsMargins();
    // With the one-pixel border the widget is 1008 wide and 1006 remains after both margins are
    // taken off.
    QCOMPARE(m_home->width() - frame.left() - frame.right(), 1006);
    QCOMPARE(m_home->height(), 572);
    QCOMPARE(m_home->minimumHeight(), 572);
    QCOMPARE(m_home->maximumHeight(), 572);
    QCOMPARE(ui->moduleBar->width(), 64);
    QCOMPARE(ui->confList->width(), 260);
    QCOMPARE(ui->outStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->confStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->setStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->confStackedWidget->count(), 6);
    QCOMPARE(ui->setStackedWidget->count(), 9);
    QCOMPARE(ui->confStackedWidget->widget(0), m_home->joinPage());
    QVERIFY(ui->ckbt_conf->isChecked());
    QVERIFY(ui->ckbt_conf_join->isChecked());
    QVERIFY(ui->live_L->isHidden());
    QVERIFY(ui->schedule_L->isHidden());
    QVERIFY(ui->ckbt_conf_edu->isHidden());
    for (QWidget *strip : ui->warningWidget)
        QVERIFY(strip->isHidden());
    QVERIFY(m_home->cover()->isHidden());
    QCOMPARE(ui->ckbt_set_ai->textLabel()->text(), QStringLiteral("虚拟背景与美颜"));
    homeShot(m_home.get(), QStringLiteral("home-join"));
}

// outIndex and confIndex are where the stacks stand after the click, starting from 0 and 0. The
// emitted columns are the signal's arguments, with -1 for the stack that the button does not
// address: "share screen" leaves the stacks at 0 and 1 but emits -1 and 1.
void TestHomeWidget::navigation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("outIndex");
    QTest::addColumn<int>("confIndex");
    QTest::addColumn<int>("emittedOut");
    QTest::addColumn<int>("emittedConf");
    QTest::newRow("contacts") << "ckbt_adress" << 1 << 0 << 1 << -1;
    QTest::newRow("folder") << "ckbt_folder" << 2 << 0 << 2 << -1;
    QTest::newRow("settings") << "ckbt_set" << 3 << 0 << 3 << -1;
    // This page is already current in a new window, yet the click must still be reported once.
    QTest::newRow("meetings") << "ckbt_conf" << 0 << 0 << 0 << -1;
    QTest::newRow("share screen") << "ckbt_conf_sharescreen" << 0 << 1 << -1 << 1;
    QTest::newRow("start") << "ckbt_conf_sponsor" << 0 << 2 << -1 << 2;
    QTest::newRow("host") << "ckbt_conf_host" << 0 << 3 << -1 << 3;
    QTest::newRow("live") << "ckbt_conf_live" << 0 << 4 << -1 << 4;
    QTest::newRow("my meetings") << "ckbt_conf_me" << 0 << 5 << -1 << 5;
    QTest::newRow("join") << "ckbt_conf_join" << 0 << 0 << -1 << 0;
}

void TestHomeWidget::navigation()
{
    QFETCH(QString, button);
    QFETCH(int, outIndex);
    QFETCH(int, confIndex);
    HomeWidgetForm *ui = m_home->form();
    // The lookup goes by object name, so a renamed button in the form fails here and not with a
    // wrong index.
    auto *clicked = m_home->findChild<QPushButton *>(button);
    QVERIFY(clicked);
    QSignalSpy changes(m_home.get(), &HomeWidget::sigStackCurrentIndexChanged);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(ui->outStackedWidget->currentIndex(), outIndex);
    QCOMPARE(ui->confStackedWidget->currentIndex(), confIndex);
    // One click gives one signal that carries both indexes; the two stacks do not report
    // separately.
    QCOMPARE(changes.size(), 1);
    QTEST(changes.first().at(0).toInt(), "emittedOut");
    QTEST(changes.first().at(1).toInt(), "emittedConf");
    // The prefix ends in an underscore, which leaves out ckbt_conf itself: it belongs to the outer
    // bar and not to the group whose checked state is compared here.
    if (confIndex >= 0 && outIndex == 0 && button.startsWith(QLatin1String("ckbt_conf_"))) {
        for (QPushButton *entry : ui->confEntries())
            QCOMPARE(entry->isChecked(), entry == clicked);
    }
    homeShot(m_home.get(), QStringLiteral("home-") + button);
}

// The stack has nine pages, and 2 and 8 have no row here; 8 is the page that mediaManualBack
// starts from.
void TestHomeWidget::settingsEntries_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::newRow("general") << "ckbt_set_general" << 0;
    QTest::newRow("meeting room") << "ckbt_set_meeting" << 1;
    QTest::newRow("audio") << "ckbt_set_audio" << 3;
    QTest::newRow("video") << "ckbt_set_vedio" << 4;
    QTest::newRow("feedback") << "ckbt_set_feedback" << 5;
    QTest::newRow("about") << "ckbt_set_about" << 6;
    QTest::newRow("manager") << "ckbt_set_manager" << 7;
}

void TestHomeWidget::settingsEntries()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    HomeWidgetForm *ui = m_home->form();
    // The settings page must be current first: isVisible is false for a widget on a page that is
    // not shown, and then the mouse branch would not be taken.
    QTest::mouseClick(ui->ckbt_set, Qt::LeftButton);
    auto *entry = m_home->findChild<HomeLeftMenuItemButton *>(button);
    QVERIFY(entry);
    // Hidden entries are reached by their slot as the stack's roads reach them.
    if (entry->isVisible())
        QTest::mouseClick(entry, Qt::LeftButton);
    else
        entry->click();
    QCOMPARE(ui->setStackedWidget->currentIndex(), index);
    homeShot(m_home.get(), QStringLiteral("settings-") + button);
}

// Going back leads to the page of the device the type names, 3 for audio and 4 for video. Type 2
// is neither, so the stack is expected to stay on page 8.
void TestHomeWidget::mediaManualBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::newRow("audio") << 0 << 3;
    QTest::newRow("video") << 1 << 4;
    QTest::newRow("unknown") << 2 << 8;
}

void TestHomeWidget::mediaManualBack()
{
    QFETCH(int, type);
    HomeWidgetForm *ui = m_home->form();
    m_home->onSetMediaManualChange(OvMediaManualAudio);
    QCOMPARE(ui->setStackedWidget->currentIndex(), 8);
    // The signal is emitted on the page itself, so the window's connection to it is tested too;
    // the cast lets a row pass a value outside the two known types.
    emit m_home->mediaManualPage()->mediaManualBack(OvMediaManualType(type));
    QTEST(ui->setStackedWidget->currentIndex(), "index");
}

// hiddenByFalse says whether the value "false" hides the widget. The two enableLive rows differ in
// priority alone: without it the entry stays, with it the entry goes. showMineAbout, showFolder
// and showContact hide their widgets even with priority off.
void TestHomeWidget::cloudVisibility_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("hiddenByFalse");
    QTest::newRow("about") << false << "showMineAbout"
                           << "ckbt_set_about" << true;
    QTest::newRow("folder") << false << "showFolder"
                            << "ckbt_folder" << true;
    QTest::newRow("contacts") << false << "showContact"
                              << "ckbt_adress" << true;
    QTest::newRow("live, no priority") << false << "enableLive"
                                       << "widget_3" << false;
    QTest::newRow("live, priority") << true << "enableLive"
                                    << "widget_3" << true;
    QTest::newRow("calendar, priority") << true << "showCalendar"
                                        << "ckbt_conf_me" << true;
    QTest::newRow("host, no priority") << false << "showHostMeeting"
                                       << "ckbt_conf_host" << false;
}

void TestHomeWidget::cloudVisibility()
{
    QFETCH(bool, priority);
    QFETCH(QString, key);
    QFETCH(QString, widget);
    QFETCH(bool, hiddenByFalse);
    setCloudValues({{QStringLiteral("priorityCloudControlConfig"),
                     priority ? QStringLiteral("true") : QStringLiteral("false")}});
    // The slot is called by hand below, so the presenter must already report the row's priority or
    // the check would run under the previous one.
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig(), priority);
    // The pages have widgets of the same names: the window's own come first.
    auto *target = m_home->form()->confList->findChild<QWidget *>(widget, Qt::FindDirectChildrenOnly);
    if (!target)
        target = m_home->findChild<QWidget *>(widget);
    QVERIFY(target);
    // Shown by hand, since a widget that was hidden from the start would pass the first check
    // without the slot doing anything.
    target->show();
    m_home->onCloudConfigChanged({{key, QStringLiteral("false")}});
    // isHidden reads the widget's own flag, so the check also holds for an entry whose parent page
    // is not on screen.
    QCOMPARE(target->isHidden(), hiddenByFalse);
    m_home->onCloudConfigChanged({{key, QStringLiteral("true")}});
    QVERIFY(!target->isHidden());
}

void TestHomeWidget::clientConfigUnderPriority_data()
{
    QTest::addColumn<bool>("priority");
    QTest::newRow("priority off") << false;
    QTest::newRow("priority on") << true;
}

// Two slots take the same result. onSigClientConfigResult hides the two meeting entries only under
// cloud priority, while on_sigClientConfigResult hides host and start in both rows. The priority
// checks therefore have to come before the second call.
void TestHomeWidget::clientConfigUnderPriority()
{
    QFETCH(bool, priority);
    setCloudValues({{QStringLiteral("priorityCloudControlConfig"),
                     priority ? QStringLiteral("true") : QStringLiteral("false")},
                    {QStringLiteral("showMineCourse"), QStringLiteral("true")}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig(), priority);
    HomeWidgetForm *ui = m_home->form();
    RookSDK::OvClientConfigResult result;
    result.uiCustomization.showInviteMeeting = false;
    result.uiCustomization.showHostMeeting = false;
    result.uiCustomization.showJoinMeeting = true;
    result.uiCustomization.enableCreateMeeting = false;
    result.uiCustomization.enableCreateLive = true;
    result.uiCustomization.enableChangeName = false;
    result.entrances = RookSDK::OvArray<RookSDK::OvEntranceInfo>(1);
    result.entrances[0].flag = "course";
    result.entrances[0].display = false;
    m_home->onSigClientConfigResult(result);
    QCOMPARE(ui->ckbt_conf_me->isHidden(), !priority);
    QCOMPARE(ui->ckbt_conf_host->isHidden(), !priority);
    // A disabled course keeps the entry hidden even when the cloud shows it.
    QVERIFY(ui->ckbt_conf_edu->isHidden());
    // Has no row column: enableChangeName false disables the name field with priority on and off.
    QVERIFY(!m_home->findChild<QLineEdit *>(QStringLiteral("et_name"))->isEnabled());
    // The string-named bus applies the two switches whatever the priority.
    m_home->on_sigClientConfigResult(result);
    // In the row without priority the host entry was still shown a moment ago, so it is the second
    // slot that hid it.
    QVERIFY(ui->ckbt_conf_host->isHidden());
    QVERIFY(ui->ckbt_conf_sponsor->isHidden());
}

// The bool of onScheduleEvent chooses the dot: true lights live_L, false lights schedule_L. A
// click on the matching entry puts it out.
void TestHomeWidget::redDots()
{
    HomeWidgetForm *ui = m_home->form();
    // The cloud's enableLive can hide widget_3, so both containers are shown before their entries
    // are clicked.
    ui->widget_3->show();
    ui->widget_2->show();
    m_home->onScheduleEvent(RookSDK::OvScheduleEvent(1), true);
    QVERIFY(!ui->live_L->isHidden());
    // The dot hangs 36 pixels from the entry's right edge and so moves with its width. Vertically
    // 47 / 2 is 23 in integer arithmetic.
    QCOMPARE(ui->live_L->pos(), QPoint(ui->ckbt_conf_live->width() - 36, (54 - 7) / 2));
    // A refresh must neither lose nor invent a dot: here the event is still unseen and the dot
    // stays, while after the click the same call must not bring it back.
    m_home->refreshLiveRedPoint();
    QVERIFY(!ui->live_L->isHidden());
    QTest::mouseClick(ui->ckbt_conf_live, Qt::LeftButton);
    QVERIFY(ui->live_L->isHidden());
    m_home->refreshLiveRedPoint();
    QVERIFY(ui->live_L->isHidden());
    m_home->onScheduleEvent(RookSDK::OvScheduleEvent(1), false);
    QVERIFY(!ui->schedule_L->isHidden());
    homeShot(m_home.get(), QStringLiteral("home-red-dot"));
    QTest::mouseClick(ui->ckbt_conf_me, Qt::LeftButton);
    QVERIFY(ui->schedule_L->isHidden());
}

// The same strips carry two messages, no server and new version, so the test walks from one to the
// other and checks text, enabled state and visibility separately.
void TestHomeWidget::stripsFollowTheNetwork()
{
    HomeWidgetForm *ui = m_home->form();
    m_home->onNetworkStateChanged(false);
    QVERIFY(m_home->isWarningShown());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!ui->warningWidget[i]->isHidden());
        QCOMPARE(ui->warningButton[i]->text(), QStringLiteral("无法连接服务器，请检查网络设置"));
        // The button can be clicked only while it offers the update; with the no-server text it is
        // disabled.
        QVERIFY(!ui->warningButton[i]->isEnabled());
    }
    homeShot(m_home.get(), QStringLiteral("home-no-server"));
    // A returning network puts back the update text and enables the button. Visibility is checked
    // only after onShowUpgradTipsView has had its say.
    m_home->onNetworkStateChanged(true);
    QCOMPARE(ui->warningButton[0]->text(), QStringLiteral("发现新版本，立即更新！"));
    QVERIFY(ui->warningButton[0]->isEnabled());
    m_home->onShowUpgradTipsView(true);
    QVERIFY(!ui->warningWidget[0]->isHidden());
    homeShot(m_home.get(), QStringLiteral("home-new-version"));
    m_home->onShowUpgradTipsView(false);
    QVERIFY(ui->warningWidget[0]->isHidden());
}

void TestHomeWidget::bellFollowsTheUnreadCount()
{
    // Zero comes first, so the flag is known to be clear and it is the count of 3 that sets it.
    m_home->onUnreadNotificationMsgsCountResponse(0, QString());
    QVERIFY(!m_home->isNoticeUnread());
    m_home->onUnreadNotificationMsgsCountResponse(3, QString());
    QVERIFY(m_home->isNoticeUnread());
    QCOMPARE(m_home->form()->ckbt_notice->icon(),
             QStringLiteral(":/res/SettingsPage/menu_notice_unread.png"));
    homeShot(m_home.get(), QStringLiteral("home-bell-unread"));
}

void TestHomeWidget::expiryPromptNotAgain()
{
    // The key outlives the window, and a true left in the cache would suppress the prompt this
    // test waits for.
    OvCache::instance()->set(false, cacheKeyNotShowPwdWillExpired());
    RookSDK::OvClientConfigResult result;
    result.accountStatus.accountStatus = 203;
    // Sent through the adaptor singleton instead of a direct slot call, so the path from the
    // signal to the dialog is covered as well.
    emit RookSdkAdaptor::getInstance()->sigClientConfigResult(result);
    // The dialog is not there when emit returns. The pointer is awaited first and its visibility
    // second, because the second check dereferences it.
    QTRY_VERIFY(m_home->passwordDialog());
    OvDialog *dialog = m_home->passwordDialog();
    QTRY_VERIFY(dialog->isVisible());
    homeShot(dialog, QStringLiteral("home-expiry-prompt"));
    // The tick has to arrive before the button, as the button ends the dialog. Afterwards
    // passwordDialog() is null, so the local pointer must not be used again.
    emit dialog->sigCheckBoxChange(OvDialog::CheckBox2, true);
    emit dialog->clickedButton(1);
    QVERIFY(!m_home->passwordDialog());
    QVERIFY(OvCache::instance()->getBool(cacheKeyNotShowPwdWillExpired(), false));
    // Put back so that later tests start with the prompt allowed.
    OvCache::instance()->set(false, cacheKeyNotShowPwdWillExpired());
}

// Runs one meeting from the join page's signal to its end: the meeting window gets the number, the
// end is announced once, and the home window returns with no meeting window left.
void TestHomeWidget::joinPageStartsAndTheEndReturns()
{
    emit m_home->joinPage()->sigMeetingStart(QStringLiteral("100200300"), QString(), QString());
    QCOMPARE(m_windows.size(), 1);
    QCOMPARE(m_windows.first()->calls.first().number, QStringLiteral("100200300"));
    QSignalSpy ended(m_home.get(), &HomeWidget::sigMeetingEnd);
    // Hidden by hand, so the later visibility check can pass only if the meeting's end brought the
    // window back.
    m_home->hide();
    QString prompt;
    // Takes the place of the modal loop: it receives the dialog and returns its result, so nobody
    // has to click. It must live until the delayed prompt has come, and it is declared after the
    // string it writes to so that it is destroyed first.
    ScopedModalRunner runner([&prompt](QDialog *dialog) {
        dialog->show();
        homeShot(dialog, QStringLiteral("home-removed-prompt"));
        prompt = dialog->findChildren<QLabel *>().isEmpty() ? QString() : QStringLiteral("shown");
        return 0;
    });
    emit m_windows.first()->sigMeetingFinished(QStringLiteral("SIG:422"));
    QCOMPARE(ended.size(), 1);
    QVERIFY(m_home->isVisible());
    QVERIFY(!m_home->presenter()->meetingWindow());
    // The removed-from-meeting prompt comes a second later, through the modal seam.
    QTRY_COMPARE(prompt, QStringLiteral("shown"));
}

void TestHomeWidget::courseLinkOnlyOverHttps_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("link");
    // The ticket k+1 must come out as k%2B1, because a bare plus in a query is commonly read as a
    // space.
    QTest::newRow("https") << "https://edu.example/course"
                           << "https://edu.example/course?platformCode=900001&ticket=k%2B1";
    QTest::newRow("http") << "http://edu.example/course"
                          << "";
    // An address with a scheme other than https gives an empty link, so the ticket is not attached
    // to it.
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHomeWidget::courseLinkOnlyOverHttps()
{
    QFETCH(QString, url);
    QTEST(HomeWidget::courseLink(url, QStringLiteral("k+1")), "link");
}

// Right presses that follow each other without a pause are counted, and the state is compared
// after each one: off, off, on.
void TestHomeWidget::debugGestureWithoutPause()
{
    QWidget *list = m_home->form()->confList;
    // The flag is asked from a free function and not from the window, so it has to be off at the
    // start for the first two rounds to mean anything.
    QVERIFY(!isWebViewDebuggingEnabled());
    for (int press = 1; press <= 3; ++press) {
        QTest::mousePress(list, Qt::RightButton, Qt::NoModifier, QPoint(100, 500));
        QTest::mouseRelease(list, Qt::RightButton, Qt::NoModifier, QPoint(100, 500));
        QCOMPARE(isWebViewDebuggingEnabled(), press == 3);
    }
}

void TestHomeWidget::noticeMarksTheBellUnread()
{
    // The bell's cloud switch is turned on and awaited before the message comes, so a bell hidden
    // by configuration cannot blur the result.
    setCloudValues({{QStringLiteral("showNotificationBellIcon"), QStringLiteral("true")}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("showNotificationBellIcon")),
                 QStringLiteral("true"));
    m_home->onUnreadNotificationMsgsCountResponse(0, QString());
    QVERIFY(!m_home->isNoticeUnread());
    // The message alone marks the bell; no new unread count is sent after the zero above.
    m_home->onReceiveNotificationMsg(QStringLiteral("{\"msgType\":1,\"title\":\"通知\"}"));
    QVERIFY(m_home->isNoticeUnread());
    // Opening the centre reads the bell.
    m_home->onNoticeChange();
    QVERIFY(!m_home->isNoticeUnread());
    QTRY_VERIFY(m_home->noticeCenter()->isVisible());
    homeShot(m_home->noticeCenter(), QStringLiteral("home-notice-center"));
    m_home->noticeCenter()->hide();
}

void TestHomeWidget::expiryReminderIsOneDialog()
{
    m_home->onNearExpiredVodNotice(QStringLiteral("周会.mp4"), 3, 7);
    QTRY_VERIFY_WITH_TIMEOUT(m_home->vodDialog(), 5000);
    OvDialog *dialog = m_home->vodDialog();
    QTRY_VERIFY(dialog->isVisible());
    homeShot(dialog, QStringLiteral("home-expiry-reminder"));
    m_home->onNearExpiredVodNotice(QStringLiteral("另一个.mp4"), 1, 1);
    // Lets queued work run once. Without it the next comparison would succeed at once on the first
    // dialog, before a second one had the chance to replace it.
    QTest::qWait(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_home->vodDialog(), dialog, 5000);
    // Forgets the calls made so far, so the single request counted below comes from the tick and
    // the button.
    LegacyHomeFixture::engine().clearCalls();
    emit dialog->sigCheckBoxChange(OvDialog::CheckBox3, true);
    emit dialog->clickedButton(0);
    QVERIFY(!m_home->vodDialog());
    const auto calls = LegacyHomeFixture::engine().callsNamed(QStringLiteral("nearExpireVodNoticeRequest"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args, (QVariantList{true, true, false}));
}

// Shows the guide, answers it and asks for it again: the stored flag has to keep the cover away
// the second time.
void TestHomeWidget::firstVideoGuideOnce()
{
    OvCache::instance()->set(false, cacheKeyUsedFristVideo());
    OvCapability::instance()->onReportCapabilityResult(0, {15});
    m_home->presentFirstVideoDialog();
    QVERIFY(m_home->cover()->isVisible());
    // The flag is already set while the guide is still open, so it does not depend on how, or
    // whether, the user answers.
    QVERIFY(OvCache::instance()->getBool(cacheKeyUsedFristVideo(), false));
    homeShot(m_home.get(), QStringLiteral("home-first-video-cover"));
    // True is the value the card's close button signals. It only takes the cover away, which the
    // empty m_windows confirms at the end.
    m_home->goCall188(true);
    QVERIFY(m_home->cover()->isHidden());
    m_home->presentFirstVideoDialog();
    QVERIFY(m_home->cover()->isHidden());
    QVERIFY(m_windows.isEmpty());
}

void TestHomeWidget::avGuideAfterTheEndOnce()
{
    // All three keys are set to false, so the outcome does not depend on what an earlier test
    // stored.
    OvCache::instance()->set(false, cacheKeyCameraMicGuideDisplayed());
    OvCache::instance()->set(false, cacheKeyCameraMuteDefault());
    OvCache::instance()->set(false, cacheKeyMicMuteDefault());
    // Two complete meetings: both ends could bring up the guide, and the key stored by the first
    // keeps it to one dialog.
    for (int meeting = 0; meeting < 2; ++meeting) {
        emit m_home->joinPage()->sigMeetingStart(QStringLiteral("100200300"), QString(), QString());
        // Answers a modal prompt at the meeting's end with 0, so the loop cannot block on it.
        ScopedModalRunner runner([](QDialog *) { return 0; });
        emit m_windows.last()->sigMeetingFinished(QString());
    }
    QCOMPARE(m_home->findChildren<AVDefaultGuideDialog *>().size(), 1);
    QVERIFY(OvCache::instance()->getBool(cacheKeyCameraMicGuideDisplayed(), false));
    homeShot(m_home->findChild<AVDefaultGuideDialog *>(), QStringLiteral("home-av-guide"));
    // True leads into the settings, outer page 3, and there to page 4, the one the video entry
    // opens.
    m_home->onGoSetting(true);
    QCOMPARE(m_home->form()->outStackedWidget->currentIndex(), 3);
    QCOMPARE(m_home->form()->setStackedWidget->currentIndex(), 4);
}

void TestHomeWidget::goSettingWithoutSettingsOnlyCloses()
{
    m_home->onGoSetting(false);
    QCOMPARE(m_home->form()->outStackedWidget->currentIndex(), 0);
}

TAMARO_TEST_MAIN(TestHomeWidget)
#include "tst_homewidget.moc"
