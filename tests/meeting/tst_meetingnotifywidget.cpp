/*
 * Drives the notice banner of a meeting directly, with no meeting behind it. Most tests build a
 * parentless banner, call the methods and slots a controller would call, and read the result back
 * through accessors, child widgets found by object name, or signal spies. Table-driven tests come
 * in pairs: the function ending in _data fills the rows, and its partner runs once per row. The
 * clock tests call the timer slots by hand, so they need no waiting. The geometry tests show a
 * banner of fixed size and let the event loop run until its layout has settled.
 */
#include "testenvironment.h"

#include <meetingnotifywidget.h>
#include <ovcloudconfigpresenter.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestMeetingNotifyWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once ahead of the test functions, so the temporary home is in place
    // before the first banner is built.
    void initTestCase() { useTemporaryHome(); }

    void pagingButtonsFollowTheController_data();
    void pagingButtonsFollowTheController();
    void pageButtonStyles_data();
    void pageButtonStyles();
    void lockedNoticeOffersUnlock();
    void speakRequestGetsTheWindowsButton();
    void pageButtonsReportClicks();
    void noticesTakeTheirDefaultTexts_data();
    void noticesTakeTheirDefaultTexts();
    void aTenthNoticeIsRefused();
    void localClockTicksAndBlinks();
    void cloudStatesChooseTheirText_data();
    void cloudStatesChooseTheirText();
    void cloudNoticeTwiceStartsOneTimer();
    void shareFormFollowsTheShareState();
    void pressesNearTheNoticeButtonCount_data();
    void pressesNearTheNoticeButtonCount();
    void mainVenueNeedsTheCloudSwitch();
    void reminderShowsNamesAndText();
    void noticesStandInBandsTheGridLeavesFree();
    void toastsKeepClearOfTheNotices_data();
    void toastsKeepClearOfTheNotices();
};

void TestMeetingNotifyWidget::pagingButtonsFollowTheController_data()
{
    // Column names and types must match the QFETCH lines of the partner function exactly,
    // otherwise the row aborts at run time instead of failing to compile.
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal") << false << true;
    QTest::newRow("paging suppressed") << true << false;
}

void TestMeetingNotifyWidget::pagingButtonsFollowTheController()
{
    QFETCH(bool, suppressed);
    QFETCH(bool, shown);
    QWidget window;
    // The window owns the banner through the Qt parent link, so the raw pointer needs no delete.
    // The second argument is the one that suppresses paging.
    auto *banner = new MeetingNotifyWidget(&window, suppressed);
    banner->onNextButton(true);
    banner->onPreButton(true);
    // isVisibleTo() asks whether the button would show if the banner did. The window is never
    // shown here, so isVisible() would be false in both rows.
    QCOMPARE(banner->nextPageButton()->isVisibleTo(banner), shown);
    QCOMPARE(banner->prePageButton()->isVisibleTo(banner), shown);
    banner->onNextButton(false);
    QVERIFY(!banner->nextPageButton()->isVisibleTo(banner));
    // Suppression covers the two paging buttons only: the home button has to appear in both rows.
    banner->setHomeButtonVisible(true);
    QVERIFY(banner->homeButton()->isVisibleTo(banner));
}

void TestMeetingNotifyWidget::pageButtonStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("buttonStyle");
    // Style 3 makes room for the page text under the icon, so the button is 68 high instead of 48;
    // the width of 52 is the same in both styles.
    QTest::newRow("page indicator") << 3 << QSize(52, 68) << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("icon only") << 0 << QSize(52, 48) << int(Qt::ToolButtonIconOnly);
}

void TestMeetingNotifyWidget::pageButtonStyles()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(int, buttonStyle);
    MeetingNotifyWidget banner(nullptr, false);
    banner.setPageButtonStyle(style);
    banner.setPageText(QStringLiteral("2/4"));
    QCOMPARE(banner.nextPageButton()->size(), size);
    QCOMPARE(int(banner.nextPageButton()->toolButtonStyle()), buttonStyle);
    // The text is stored in the icon-only style too, although Qt does not draw it there, so a
    // later change of style needs no new call to setPageText().
    QCOMPARE(banner.nextPageButton()->text(), QStringLiteral("2/4"));
}

void TestMeetingNotifyWidget::lockedNoticeOffersUnlock()
{
    MeetingNotifyWidget banner(nullptr, false);
    QSignalSpy clicked(&banner, &OvLayoutBanner::sigNotifyBtnClicked);
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    // Showing a notice that is already up must change nothing; a second button with the same name
    // would make the count below 2.
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    QCOMPARE(banner.findChildren<QToolButton *>(QStringLiteral("notifyTextButton")).size(), 1);
    QToolButton *unlock = banner.findChild<QToolButton *>(QStringLiteral("notifyTextButton"));
    // The spaces at both ends belong to the button's text and are compared too.
    QCOMPARE(unlock->text(), QStringLiteral(" 解锁 "));
    unlock->click();
    // value(0) on an empty spy yields an empty list and then an invalid QVariant, so a missing
    // signal reads as 0 and fails the comparison instead of indexing out of range.
    QCOMPARE(clicked.value(0).value(0).toInt(), int(OvLayoutBanner::Notify_ScreenLocked));

    banner.hideNotify(OvLayoutBanner::Notify_ScreenLocked);
    QVERIFY(!banner.isNotifyShown(OvLayoutBanner::Notify_ScreenLocked));
}

void TestMeetingNotifyWidget::speakRequestGetsTheWindowsButton()
{
    MeetingNotifyWidget banner(nullptr, false);
    QSignalSpy clicked(&banner, &OvLayoutBanner::sigNotifyBtnClicked);
    banner.showNotify(OvLayoutBanner::Notify_SpeakRequest);
    // showNotify() alone gives this kind no button, unlike the locked notice; the button arrives
    // with the text passed to updateNotice().
    QVERIFY(!banner.findChild<QToolButton *>(QStringLiteral("notifyTextButton")));
    // Updated twice on purpose: the second round must reuse the button made by the first, so that
    // one click is reported from one button.
    for (int round = 0; round < 2; ++round)
        banner.updateNotice(OvLayoutBanner::Notify_SpeakRequest, QStringLiteral("Bob Li申请发言"),
                            QStringLiteral("详情"), QString());
    const QList<QToolButton *> buttons =
        banner.findChildren<QToolButton *>(QStringLiteral("notifyTextButton"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("详情"));
    buttons.first()->click();
    QCOMPARE(clicked.value(0).value(0).toInt(), int(OvLayoutBanner::Notify_SpeakRequest));
}

void TestMeetingNotifyWidget::pageButtonsReportClicks()
{
    MeetingNotifyWidget banner(nullptr, false);
    QSignalSpy next(&banner, &OvLayoutBanner::sigNextPageClicked);
    QSignalSpy previous(&banner, &OvLayoutBanner::sigPrePageClicked);
    QSignalSpy home(&banner, &OvLayoutBanner::sigPreHomeClicked);
    banner.resize(960, 540);
    banner.show();
    // childAt() passes over hidden children and needs settled positions, so the window has to be
    // up before the buttons are probed.
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    // Pressed where they stand, so nothing laid over them takes the press.
    for (QToolButton *button : {banner.nextPageButton(), banner.prePageButton(), banner.homeButton()}) {
        // No controller has asked for these buttons, so each is shown by hand before it is probed.
        button->show();
        // geometry() is in the coordinates of the button's parent while childAt() expects the
        // banner's, so the probe holds only as long as both share the same origin.
        const QPoint centre = button->geometry().center();
        QWidget *under = banner.childAt(centre);
        QVERIFY2(under == button, qPrintable(button->objectName() + QLatin1String(" under ") +
                                             (under ? under->objectName() : QString())));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // With three signals in all, one from next and one from home, exactly one is left for the
    // previous button, which therefore needs no line of its own.
    QCOMPARE(next.count() + previous.count() + home.count(), 3);
    QCOMPARE(next.count(), 1);
    QCOMPARE(home.count(), 1);
}

void TestMeetingNotifyWidget::noticesTakeTheirDefaultTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("container");
    // Qt Test turns a plain literal streamed into a row into a QString, which is why these fit the
    // QString columns. The last column names the container and so tells which of the three notice
    // layouts the type gets.
    QTest::newRow("local recording") << 1 << "本地录制 00:00:00"
                                     << "notifyIconItemContainer";
    // The text ends in a space because showNotify() adds neither clock nor state;
    // onRecordStateChanged() supplies what follows it.
    QTest::newRow("cloud recording") << 2 << "云端录制 "
                                     << "notifyIconItemContainer";
    QTest::newRow("main venue") << 32 << "主会场模式"
                                << "notifyTextItemContainer";
    QTest::newRow("listening ban") << 64 << "您已被主持人禁止收听"
                                   << "notifyIconItemContainer";
    QTest::newRow("screen locked") << 128 << "主屏已锁定"
                                   << "notifyButtonItemContainer";
}

void TestMeetingNotifyWidget::noticesTakeTheirDefaultTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, container);
    MeetingNotifyWidget banner(nullptr, false);
    banner.showNotify(type);
    QVERIFY(banner.isNotifyShown(type));
    QCOMPARE(banner.noticeText(type), text);
    // Searching by the container's name checks the layout as well as the count: a notice built in
    // another layout would give 0.
    QCOMPARE(banner.findChildren<QWidget *>(container).size(), 1);
    banner.hideNotify(type);
    QVERIFY(!banner.isNotifyShown(type));
    // The text goes with the notice, so noticeText() answers empty for a type that is not shown.
    QVERIFY(banner.noticeText(type).isEmpty());
}

void TestMeetingNotifyWidget::aTenthNoticeIsRefused()
{
    MeetingNotifyWidget banner(nullptr, false);
    // Nine notices through the rebuild road, which takes any kind.
    for (int type = 1000; type < 1009; ++type)
        banner.rebuildNotice(type, MeetingNotifyWidget::TextStyle);
    // The types 1000 to 1008 fill all nine places, so this request is the tenth and must be
    // dropped without pushing out an older notice.
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    QVERIFY(!banner.isNotifyShown(OvLayoutBanner::Notify_ScreenLocked));
    // Hiding and updating a refused notice must both do nothing. In particular updateNotice() must
    // not build the notice it fails to find, so the count stays at 9.
    banner.hideNotify(OvLayoutBanner::Notify_ScreenLocked);
    banner.updateNotice(OvLayoutBanner::Notify_ScreenLocked, QStringLiteral("x"), QString(), QString());
    QCOMPARE(banner.findChildren<QWidget *>(QStringLiteral("notifyTextItemContainer")).size(), 9);
    // Taking one away leaves eight, and the same request that was refused above now gets the ninth
    // place.
    banner.hideNotify(1000);
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    QVERIFY(banner.isNotifyShown(OvLayoutBanner::Notify_ScreenLocked));
}

void TestMeetingNotifyWidget::localClockTicksAndBlinks()
{
    MeetingNotifyWidget banner(nullptr, false);
    banner.showNotify(OvLayoutBanner::Notify_LocalRecording);
    QVERIFY(banner.isLocalTimerActive());
    // Only one notice is up, so the single icon button found is the recording dot.
    auto *dot = banner.findChild<QToolButton *>(QStringLiteral("notifyIconButton"));
    QCOMPARE(dot->size(), QSize(8, 8));
    // The event loop does not run in this test, so the real timer cannot add a tick of its own;
    // each direct call stands for one second.
    banner.onLocalRecordTimerEvent();
    QCOMPARE(banner.noticeText(1), QStringLiteral("本地录制 00:00:01"));
    // The dot blinks by losing and regaining its icon: gone after the first tick, back after the
    // second. The button itself stays, so the text beside it does not jump.
    QVERIFY(dot->icon().isNull());
    banner.onLocalRecordTimerEvent();
    QCOMPARE(banner.noticeText(1), QStringLiteral("本地录制 00:00:02"));
    QVERIFY(!dot->icon().isNull());
    // Hiding stops the timer and drops the count. Shown again, one tick gives 00:00:01; a kept
    // count would give 00:00:03.
    banner.hideNotify(1);
    QVERIFY(!banner.isLocalTimerActive());
    banner.showNotify(1);
    banner.onLocalRecordTimerEvent();
    QCOMPARE(banner.noticeText(1), QStringLiteral("本地录制 00:00:01"));
}

void TestMeetingNotifyWidget::cloudStatesChooseTheirText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    // Only state 1 counts time, so the single tick in the test turns 00:00:00 into 00:00:01.
    // States 2 and 4 carry a fixed text that the same tick must leave alone.
    QTest::newRow("recording") << 1 << true << "云端录制 00:00:01";
    QTest::newRow("paused") << 2 << true << "云端录制 暂停中";
    QTest::newRow("recording elsewhere") << 4 << true << "云端录制 录制中";
    QTest::newRow("idle") << 0 << false << "";
    QTest::newRow("other") << 3 << false << "";
}

void TestMeetingNotifyWidget::cloudStatesChooseTheirText()
{
    QFETCH(int, state);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    MeetingNotifyWidget banner(nullptr, false);
    banner.onRecordStateChanged(state);
    QCOMPARE(banner.isNotifyShown(2), shown);
    // The timer runs as long as the notice is up, even in states 2 and 4, where the text does not
    // count.
    QCOMPARE(banner.isCloudTimerActive(), shown);
    // Called in the hidden rows as well: a late tick must not bring text back for a notice that is
    // gone.
    banner.onCloudRecordTimerEvent();
    QCOMPARE(banner.noticeText(2), text);
}

void TestMeetingNotifyWidget::cloudNoticeTwiceStartsOneTimer()
{
    MeetingNotifyWidget banner(nullptr, false);
    banner.onRecordStateChanged(1);
    banner.onCloudRecordTimerEvent();
    // The same state is reported again while the notice is up. It must add no second container and
    // keep the second already counted.
    banner.onRecordStateChanged(1);
    QCOMPARE(banner.findChildren<QWidget *>(QStringLiteral("notifyIconItemContainer")).size(), 1);
    // The clock goes on; a second state report does not restart it.
    QCOMPARE(banner.noticeText(2), QStringLiteral("云端录制 00:00:01"));
    // State 0 takes the notice down and ends the recording's count, so the next state 1 starts
    // from zero.
    banner.onRecordStateChanged(0);
    banner.onRecordStateChanged(1);
    QCOMPARE(banner.noticeText(2), QStringLiteral("云端录制 00:00:00"));
}

void TestMeetingNotifyWidget::shareFormFollowsTheShareState()
{
    MeetingNotifyWidget banner(nullptr, true);
    // Until setShareForm() runs for the first time, the button keeps its placeholder text and
    // stays hidden.
    QCOMPARE(banner.shareButton()->text(), QStringLiteral("PushButton"));
    QVERIFY(!banner.shareButton()->isVisibleTo(&banner));
    // The argument tells whether sharing is under way: false offers to start and shows the
    // connection status, true offers to end in red and hides the status.
    banner.setShareForm(false);
    QCOMPARE(banner.shareButton()->text(), QStringLiteral("开始共享"));
    QVERIFY(banner.statusLabel()->isVisibleTo(&banner));
    QCOMPARE(banner.statusLabel()->text(), QStringLiteral("已连接成功"));
    banner.setShareForm(true);
    QCOMPARE(banner.shareButton()->text(), QStringLiteral("结束共享"));
    QVERIFY(banner.shareButton()->styleSheet().contains(QStringLiteral("#FF5252")));
    QVERIFY(!banner.statusLabel()->isVisibleTo(&banner));
    // With the first argument true, the second decides: true disables the button, false enables it
    // and also puts the start text back, even though the form was last set to sharing.
    banner.setShareButtonBlocked(true, true);
    QVERIFY(!banner.shareButton()->isEnabled());
    banner.setShareButtonBlocked(true, false);
    QVERIFY(banner.shareButton()->isEnabled());
    QCOMPARE(banner.shareButton()->text(), QStringLiteral("开始共享"));
    // From here setShareForm() is ignored: the call with true leaves the start text where it was.
    // The click is still reported, so suppression freezes the look and not the button.
    banner.setShareFormSuppressed(true);
    banner.setShareForm(true);
    QCOMPARE(banner.shareButton()->text(), QStringLiteral("开始共享"));
    QSignalSpy share(&banner, &MeetingNotifyWidget::sigContentShareClicked);
    banner.shareButton()->click();
    QCOMPARE(share.count(), 1);
}

void TestMeetingNotifyWidget::pressesNearTheNoticeButtonCount_data()
{
    // Distance in pixels from the button's right edge; 0 stands for a press at its centre.
    QTest::addColumn<int>("outside");
    QTest::addColumn<int>("clicks");
    QTest::newRow("on the button") << 0 << 1;
    // The two outside rows bracket the tolerance: a press 3 px away still counts, one 5 px away
    // does not.
    QTest::newRow("3 px outside") << 3 << 1;
    QTest::newRow("5 px outside") << 5 << 0;
}

void TestMeetingNotifyWidget::pressesNearTheNoticeButtonCount()
{
    QFETCH(int, outside);
    QFETCH(int, clicks);
    MeetingNotifyWidget banner(nullptr, false);
    banner.resize(960, 540);
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    QSignalSpy clicked(&banner, &OvLayoutBanner::sigNotifyBtnClicked);
    auto *button = banner.findChild<QToolButton *>(QStringLiteral("notifyTextButton"));
    // The button sits deeper in the widget tree, so its corner is mapped into the banner's
    // coordinates, in which the press is given. QRect::right() is the last column inside: a button
    // at x 100 and 50 wide ends at 149, and 3 px outside is 152.
    const QRect area(button->mapTo(&banner, QPoint(0, 0)), button->size());
    // Right of the button, inside its notice's container.
    const QPoint press(outside == 0 ? area.center().x() : area.right() + outside, area.center().y());
    // The event goes to the banner and not to the button, so the banner has to find the button by
    // position. No release follows: the press alone must raise the signal.
    QTest::mousePress(&banner, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(clicked.count(), clicks);
}

void TestMeetingNotifyWidget::mainVenueNeedsTheCloudSwitch()
{
    MeetingNotifyWidget banner(nullptr, false);
    // The expected value is read from the configuration at run time, so the test holds whether the
    // switch is on or off.
    const bool switchOn = OvCloudConfigPresenter::instance()->value(QStringLiteral("showChairmanMode")) ==
                          QLatin1String("true");
    banner.setElementVisible(5, true, QString());
    QCOMPARE(banner.isNotifyShown(OvLayoutBanner::Notify_MainVenue), switchOn);
    // Shown directly, so that the configuration change below finds a notice to take away whatever
    // the switch said before.
    banner.showNotify(OvLayoutBanner::Notify_MainVenue);
    banner.onCloudConfigChanged({{QStringLiteral("showChairmanMode"), QStringLiteral("false")}});
    QVERIFY(!banner.isNotifyShown(OvLayoutBanner::Notify_MainVenue));
    banner.showNotify(OvLayoutBanner::Notify_MainVenue);
    // Switching element 5 off hides the notice without asking the cloud switch, which matters only
    // for switching it on.
    banner.setElementVisible(5, false, QString());
    QVERIFY(!banner.isNotifyShown(OvLayoutBanner::Notify_MainVenue));
}

void TestMeetingNotifyWidget::reminderShowsNamesAndText()
{
    MeetingNotifyWidget banner(nullptr, false);
    banner.showInOutReminder({QStringLiteral("访客 王五")}, QStringLiteral("in"));
    auto *reminder = banner.findChild<QWidget *>(QStringLiteral("InoutReminderView"));
    QVERIFY(reminder && reminder->isVisibleTo(&banner));
    const QString line = reminder->findChild<QLabel *>()->text();
    QVERIFY(line.contains(QStringLiteral("访客 王五")) && line.contains(QStringLiteral(" 加入了会议")));
    // Element 4 only hides the reminder: the widget still exists, which is why the pointer can be
    // used on the next line.
    banner.setElementVisible(4, false, QString());
    QVERIFY(!reminder->isVisibleTo(&banner));
    banner.clearNotices();
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
    // hand. After this the reminder pointer dangles, and the last check searches by name again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!banner.findChild<QWidget *>(QStringLiteral("InoutReminderView")));
}

// Each notice's band follows it: the page buttons' columns, the notices' stack at the top (never less than
// the speaker bar's band), the reminder's rows above the subtitle's band.
void TestMeetingNotifyWidget::noticesStandInBandsTheGridLeavesFree()
{
    MeetingNotifyWidget banner(nullptr, false);
    banner.resize(956, 540);
    banner.show();
    QSignalSpy changed(&banner, &MeetingNotifyWidget::sigNoticeBandsChanged);
    // The bands are worked out after the event loop has run, not inside the calls that change
    // them, so each expectation is polled for up to two seconds.
    const auto settled = [&banner](const QMargins &wanted) {
        return QTest::qWaitFor([&] { return banner.noticeBands() == wanted; }, 2000);
    };
    // QMargins takes left, top, right, bottom. With no notice up, the top still keeps the 56 of
    // the speaker bar.
    QVERIFY(settled(QMargins(0, 56, 0, 0)));
    banner.onPreButton(true);
    banner.onNextButton(true);
    // Each paging button takes a column of its own width, 52, on its side; hiding one frees that
    // side alone.
    QVERIFY(settled(QMargins(52, 56, 52, 0)));
    QVERIFY(!changed.isEmpty());
    banner.onPreButton(false);
    QVERIFY(settled(QMargins(0, 56, 52, 0)));

    // Three notices are needed so that their stack grows past the minimum of 56 and starts to set
    // the band itself.
    for (int type : {OvLayoutBanner::Notify_LocalRecording, OvLayoutBanner::Notify_CloudRecording,
                     OvLayoutBanner::Notify_SpeakRequest})
        banner.showNotify(type);
    QVERIFY(QTest::qWaitFor([&banner] { return banner.noticeBands().top() > 56; }, 2000));
    const QRect stack = banner.noticeArea()->childrenRect();
    // QRect::bottom() is the last row inside the rectangle, so 1 leads to the first row below the
    // stack and 6 is the gap. A stack whose bottom is 89 gives a band of 96.
    QCOMPARE(banner.noticeBands().top(), stack.bottom() + 1 + 6);

    banner.setSubtitleBand(50);
    banner.showInOutReminder({QStringLiteral("访客 王五")}, QStringLiteral("in"));
    auto *reminder = banner.findChild<QWidget *>(QStringLiteral("InoutReminderView"));
    QVERIFY(QTest::qWaitFor([&banner] { return banner.noticeBands().bottom() > 50; }, 2000));
    // The reminder is taller than the parent that clips it, so the visible part is its mapped
    // corner with the parent's size. Its own size would reach into the subtitle's band.
    const QRect shown(reminder->mapTo(&banner, QPoint()), reminder->parentWidget()->size());
    // With the banner 540 high and a subtitle band of 50, the last visible row must lie above 490.
    QVERIFY2(shown.bottom() < banner.height() - 50, "the reminder stands above the subtitle's band");
    QVERIFY2(shown.top() >= banner.height() - banner.noticeBands().bottom(),
             "the reminder stands in its band");
    QVERIFY(shown.height() < reminder->height());
    // Without the reminder the bottom band falls back to the subtitle's 50, not to 0.
    banner.setElementVisible(4, false, QString());
    QVERIFY(QTest::qWaitFor([&banner] { return banner.noticeBands().bottom() == 50; }, 2000));
}

void TestMeetingNotifyWidget::toastsKeepClearOfTheNotices_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("placed");
    // The banner is 956 wide; the speaker bar's place starts at 956 - 273 = 683, the speak request's
    // notice ends near 200.
    QTest::newRow("clear in the top band") << QRect(300, 4, 200, 40) << QRect(300, 4, 200, 40);
    // The wanted toast spans 243 to 713 and would cover the bar's start at 683. Moved, it begins
    // at 683 - 6 - 470 = 207, which still clears the notice ending near 200.
    QTest::newRow("into the speaker bar: moved left")
        << QRect(243, 4, 470, 32) << QRect(683 - 6 - 470, 4, 470, 32);
    // About 480 px are free between the notice and the speaker bar, too few for 650. The toast
    // keeps its x and drops to 62, which is the band of 56 plus the gap of 6.
    QTest::newRow("wider than the free row: below the band")
        << QRect(153, 4, 650, 32) << QRect(153, 62, 650, 32);
    // At y 230 the toast is far below the top band, so no rule applies and it comes back
    // unchanged.
    QTest::newRow("over the tiles: left where it was")
        << QRect(378, 230, 200, 40) << QRect(378, 230, 200, 40);
}

void TestMeetingNotifyWidget::toastsKeepClearOfTheNotices()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, placed);
    MeetingNotifyWidget banner(nullptr, false);
    banner.resize(956, 540);
    banner.show();
    banner.showNotify(OvLayoutBanner::Notify_SpeakRequest);
    // The text and button give the notice the width that the rows above reckon with.
    banner.updateNotice(OvLayoutBanner::Notify_SpeakRequest, QStringLiteral("Bob Li申请发言"),
                        QStringLiteral("详情"), QString());
    // Until the layout has run, the notice has no area, and toastPlace() would answer as if the
    // row were free.
    QVERIFY(QTest::qWaitFor([&banner] { return !banner.noticeArea()->childrenRect().isEmpty(); }, 2000));
    const QRect place = banner.toastPlace(wanted);
    QCOMPARE(place, placed);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below;
// without it the meta-object code would be missing at link time.
TAMARO_TEST_MAIN(TestMeetingNotifyWidget)
#include "tst_meetingnotifywidget.moc"
