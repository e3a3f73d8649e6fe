// The home presenter's notices on the engine fake: unread answers and the badge, announcements held during a
// meeting, the scheduled-meeting notice and the recording-expiry reminder; the notices part on a recording
// host of its own; and the notice dialog itself.

#include "homefixture.h"
#include "recordingmeetingwindow.h"

#include <adaptorfixture.h>
#include <applanguage.h>
#include <cachekeys.h>
#include <h5manager.h>
#include <homeresources.h>
#include <imagebutton.h>
#include <noticecenterweb.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovhomenotices.h>
#include <ovhomepromptqueue.h>
#include <ovhomewidget.h>
#include <ovhomewidgetpresenter.h>
#include <ovthemeconfig.h>
#include <schedulemeetingdialog.h>
#include <uidelay.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrlQuery>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {
// The user whose cache init() selects before it writes to it.
constexpr int noticesUserId = 600100;
// Long enough for the presenter's two-second posts.
constexpr int noticeWait = 5000;

// A plain message only raises the badge, while an announcement asks for its own pop-up. The value
// of "extra" is itself JSON text inside a JSON string, hence the double escaping around showType.
const QString plainMessage = QStringLiteral("{\"msgType\":13,\"msgTitle\":\"t\"}");
const QString announcement = QStringLiteral("{\"msgType\":13,\"extra\":\"{\\\"showType\\\":1}\"}");

// Times are in milliseconds: the end is 3,600,000 above the start, a meeting of one hour. The
// number and the schedule id reappear in the tests that join from the notice.
RookSDK::OvScheduleMeetingInfo weeklyMeeting()
{
    RookSDK::OvScheduleMeetingInfo info;
    info.startTime = 1700000000000;
    info.endTime = 1700003600000;
    info.title = "演示周会";
    info.meetingNumber = "100200300";
    info.scheduleId = "SCH-DEMO-1";
    info.organizer = "演示用户";
    return info;
}

// The home screen as the notices part sees it, recording what the part asks of it and of the engine.
class RecordingNoticesHost : public OvHomeNoticesHost, public OvHomeNoticesEngine
{
public:
    OvHomeWidget *homeWindow() const override { return &home; }
    OvHomePromptQueue *promptQueue() const override { return &prompts; }
    bool isMeetingRunning() const override { return meeting; }
    void startScheduledMeeting(const QString &number, const QString &scheduleId) override
    {
        calls << QStringLiteral("start %1 %2").arg(number, scheduleId);
    }
    void openAllMeetings(const QString &scheduleId) override { calls << QStringLiteral("all ") + scheduleId; }
    void openExpiringRecordings() override { calls << QStringLiteral("recordings"); }
    void requestUnreadNoticeCount() override { calls << QStringLiteral("count"); }
    void answerExpiryReminder(bool acknowledged, bool notThisWeek, bool viewDetails) override
    {
        // The flags are written as 1 or 0 in the order acknowledged, not this week, view details.
        // Choosing the details therefore reads "answer 0 0 1".
        calls << QStringLiteral("answer %1 %2 %3").arg(acknowledged).arg(notThisWeek).arg(viewDetails);
    }

    // The accessors are const but hand out non-const pointers, so the window and the queue have to
    // be mutable.
    mutable OvHomeWidget home;
    mutable OvHomePromptQueue prompts;
    // Set by the tests to begin or end a meeting; the part learns of it only through
    // isMeetingRunning().
    bool meeting = false;
    // One log for both interfaces, so a test can also check the order of calls between home and
    // engine.
    QStringList calls;
};
} // namespace

// The presenter tests emit engine answers on the fixture's adaptor and read the resulting requests
// from its engine fake. The tests whose names begin with "part", and the last few, drive
// OvHomeNotices directly on a RecordingNoticesHost and make no presenter.
class TestOvHomeNotices : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstUnreadAnswerAloneMayPopUp_data();
    void firstUnreadAnswerAloneMayPopUp();
    void announcementWhileHiddenAsksForTheCount();
    void announcementsWhileOpenAreQueued();
    void messageWhileHomeHiddenKeepsTheBadge();
    void noticeButtonOpensTheMessageCentre();
    void announcementDuringAMeetingWaitsForItsEnd();
    void scheduledNoticeDuringAMeetingFollowsItsEnd();
    void expiryReminderDuringAMeetingWaitsForItsEnd();
    void scheduledNoticeWhileHomeHiddenDoesNotBlock();
    void scheduledNoticeJoinsItsMeeting();
    void scheduleEventThreeClosesTheNotice();
    void expiryText();
    void expiryAnswers_data();
    void expiryAnswers();
    void noticeDialogTexts();
    void noticeValuesLineUp();
    void noticeDialogDetailAddress();
    void badNoticesAreHarmless();
    void partHoldsNoticesDuringAMeeting();
    void partLeadsItsNoticesToTheHost();
    void sessionEndClosesTheOpenNotices();
    void detailsTakeTheAnnouncementsPlace();
    void popUpPageWaitsForItsTurn_data();
    void popUpPageWaitsForItsTurn();

private:
    OvHomeWidgetPresenter *makePresenter();
    QString noticeIcon() const;

    RecordingAppControl m_control;
    // Stays null in tests that never call makePresenter(), and turns null again when cleanup()
    // deletes the presenter.
    QPointer<OvHomeWidgetPresenter> m_presenter;
    // Owns the meeting windows made by the factory, so they live until cleanup() resets it, after
    // the presenter has gone.
    std::unique_ptr<QObject> m_windowOwner;
    // Windows in order of creation, not owned here; the pointers are valid until m_windowOwner is
    // reset.
    QVector<RecordingMeetingWindow *> m_windows;
};

void TestOvHomeNotices::initTestCase()
{
    // The dialog shows local times, and the expected texts are UTC. tzset() makes the C library
    // take up the changed variable before any time is formatted.
    qputenv("TZ", "UTC");
    tzset();
    setUiDelayScale(0.1); // the notices' post and show delays run ten times faster
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    // The badge tests read the bell button, so the configuration has to have it switched on.
    QCOMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("showNotificationBellIcon")),
             QStringLiteral("true"));
}

void TestOvHomeNotices::init()
{
    startAdaptor();
    m_windowOwner = std::make_unique<QObject>();
    // The last test's windows died with their owner in cleanup(), so the old pointers must not be
    // reached through first().
    m_windows.clear();
    // The user is selected before the value is written, and the value is written before any home
    // screen is made.
    OvCache::instance()->setUser(noticesUserId);
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
}

void TestOvHomeNotices::cleanup()
{
    // The order matters: the presenter goes first, while its adaptor and meeting windows still
    // exist, then whatever it left to deleteLater(), then the windows and last the adaptor.
    // Deleting a null pointer does nothing, so tests without a presenter pass through here as
    // well.
    delete m_presenter.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windowOwner.reset();
    stopAdaptor();
}

OvHomeWidgetPresenter *TestOvHomeNotices::makePresenter()
{
    // The presenter calls this factory when it needs a meeting window. The recording window is
    // parented to m_windowOwner and listed, so a test can end the meeting by emitting
    // sigMeetingFinished on m_windows.first().
    m_presenter = new OvHomeWidgetPresenter(m_adaptor.get(), [this](bool windowMode) {
        auto *window = new RecordingMeetingWindow(windowMode);
        window->setParent(m_windowOwner.get());
        m_windows.append(window);
        return window;
    });
    m_presenter->showHomeWindow();
    // Requests sent while the home screen was opening are dropped, so the tests count only those
    // they cause.
    m_engine->clearCalls();
    return m_presenter;
}

// Reads the badge as the user sees it, from the icon of the bell button. Needs makePresenter()
// first.
QString TestOvHomeNotices::noticeIcon() const
{
    return m_presenter->homeWindow()->findChild<ImageButton *>(QStringLiteral("ckbt_notice"))->icon();
}

void TestOvHomeNotices::firstUnreadAnswerAloneMayPopUp_data()
{
    QTest::addColumn<QString>("firstMessage");
    QTest::addColumn<int>("popUps");
    QTest::newRow("first answer without message") << "" << 0;
    QTest::newRow("first answer with message") << plainMessage << 1;
}

void TestOvHomeNotices::firstUnreadAnswerAloneMayPopUp()
{
    QFETCH(QString, firstMessage);
    QFETCH(int, popUps);
    makePresenter();
    // Three unread messages raise the badge in both rows; whether a pop-up follows depends on the
    // message that comes with this first answer.
    emit m_adaptor->sigGetUnreadNotificationMsgsCountResponse(3, firstMessage);
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
    // A later answer never opens the pop-up by itself.
    emit m_adaptor->sigGetUnreadNotificationMsgsCountResponse(0, plainMessage);
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeNoMessageIcon));
    // The pop-up is sized for its message when the message is handed to it.
    NoticeCenterWeb *popUp = m_presenter->announcementWindow();
    if (popUps) {
        // The height is set by a delayed post, so it is polled. 225 is the height with the "more
        // unread" line, as two of the three messages remain.
        QTRY_COMPARE(popUp->height(), 225);
        return;
    }
    // At the 0.1 scale this waits about 250 ms. A height still at 0 shows that the message of the
    // second answer was never handed to the pop-up.
    QTest::qWait(uiDelayMs(2500)); // longer than the notice's post delay
    QCOMPARE(popUp->height(), 0);
}

void TestOvHomeNotices::announcementWhileHiddenAsksForTheCount()
{
    makePresenter();
    emit m_adaptor->sigReceiveNotificationMsg(announcement);
    // The announcement is kept while the engine is asked for the count; the pop-up is sized only
    // after the answer.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).size(), 1);
    // The answer counts the announcement itself, so 1 unread leaves 0 more and gives the height
    // 195. Its message is empty: the text shown is the one that was kept.
    emit m_adaptor->sigGetUnreadNotificationMsgsCountResponse(1, QString());
    NoticeCenterWeb *popUp = m_presenter->announcementWindow();
    // Count 0: no "more unread" line.
    QTRY_COMPARE_WITH_TIMEOUT(popUp->height(), 195, noticeWait);
}

void TestOvHomeNotices::announcementsWhileOpenAreQueued()
{
    makePresenter();
    NoticeCenterWeb *popUp = m_presenter->announcementWindow();
    // An open pop-up is the condition for queueing; both announcements then raise the badge but
    // cause no request.
    popUp->show();
    emit m_adaptor->sigReceiveNotificationMsg(announcement);
    emit m_adaptor->sigReceiveNotificationMsg(announcement);
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
    QVERIFY(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).isEmpty());
    // Closing takes up the next announcement, which needs a fresh count. Two queued announcements
    // give one request, not two.
    emit popUp->sigCloseAction();
    QVERIFY(!popUp->isVisible());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).size(), 1);
    // Two were queued: the badge stays.
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
}

void TestOvHomeNotices::messageWhileHomeHiddenKeepsTheBadge()
{
    makePresenter();
    m_presenter->homeWindow()->hide();
    emit m_adaptor->sigReceiveNotificationMsg(plainMessage);
    // Clears the badge behind the presenter's back, so the icon can return only if the presenter
    // remembered the message and restores it on showing home.
    m_presenter->homeWindow()->setNoticeHasMessage(false);
    m_presenter->showHomeWindow();
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
}

void TestOvHomeNotices::noticeButtonOpensTheMessageCentre()
{
    makePresenter();
    emit m_adaptor->sigGetUnreadNotificationMsgsCountResponse(2, QString());
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
    emit m_presenter->homeWindow()->onclicktype(OvHomeWidget_ClickNotice);
    // Opening the centre counts as reading, so the badge is cleared at once, while the window
    // itself appears later and is polled for.
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeNoMessageIcon));
    NoticeCenterWeb *centre = m_presenter->noticeCenterWindow();
    QTRY_VERIFY(centre->isVisible());
    QCOMPARE(centre->windowTitle(), QStringLiteral("消息中心"));
    // A page asking for the centre hides the announcement.
    m_presenter->announcementWindow()->show();
    emit H5Manager::instance()->sigOpenNotificationCenter();
    QVERIFY(!m_presenter->announcementWindow()->isVisible());
    QVERIFY(centre->isVisible());
}

void TestOvHomeNotices::announcementDuringAMeetingWaitsForItsEnd()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    emit m_adaptor->sigReceiveNotificationMsg(announcement);
    // No request may go out during the meeting; the announcement is held instead.
    QVERIFY(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).isEmpty());
    // Ending the meeting replays it at once, within this emit, so the request can be checked
    // without waiting.
    emit m_windows.first()->sigMeetingFinished(QString());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).size(), 1);
    emit m_adaptor->sigGetUnreadNotificationMsgsCountResponse(2, QString());
    // One more waits: the pop-up has its "more unread" line.
    QTRY_COMPARE_WITH_TIMEOUT(m_presenter->announcementWindow()->height(), 225, noticeWait);
}

void TestOvHomeNotices::expiryReminderDuringAMeetingWaitsForItsEnd()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    emit m_adaptor->sigNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
    // The reminder is posted with a delay. The test waits until it is in the prompt queue,
    // otherwise the meeting could end before the reminder had been held at all.
    QVERIFY(QTest::qWaitFor([&] { return m_presenter->promptQueue()->waitingCount() == 1; }, noticeWait));
    // While it waits its turn there is no dialog yet, just the queue entry.
    QVERIFY(!m_presenter->vodExpiryDialog());
    // A finish that carries a reason must release the queue just like one with an empty text.
    emit m_windows.first()->sigMeetingFinished(QStringLiteral("SIG:499"));
    QVERIFY(m_presenter->vodExpiryDialog());
    QVERIFY(m_presenter->vodExpiryDialog()->isVisible());
    QCOMPARE(m_presenter->promptQueue()->waitingCount(), 0);
}

void TestOvHomeNotices::scheduledNoticeDuringAMeetingFollowsItsEnd()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    RookSDK::OvScheduleMeetingInfo first = weeklyMeeting();
    first.title = "第一个";
    emit m_adaptor->sigScheduleMeetingNotification(first);
    // Only the latest notice is held: this one replaces "第一个", which must not appear after the
    // meeting.
    emit m_adaptor->sigScheduleMeetingNotification(weeklyMeeting());
    QVERIFY(!m_presenter->scheduleMeetingDialog());
    QPointer<QDialog> shown;
    // Registered before the meeting ends because the notice opens modally and would block until
    // something closes it. Hiding the dialog ends its modal loop.
    answerNextModal([&shown](QDialog *dialog) {
        shown = dialog;
        dialog->hide();
    });
    emit m_windows.first()->sigMeetingFinished(QString());
    // The dialog exists as soon as the meeting has ended but is shown by a later post, which is
    // why its showing is polled separately.
    QPointer<ScheduleMeetingDialog> notice = m_presenter->scheduleMeetingDialog();
    QVERIFY(notice);
    QCOMPARE(notice->scheduleInfo().title, QStringLiteral("演示周会"));
    // Modal over home.
    QTRY_VERIFY_WITH_TIMEOUT(shown, noticeWait);
    QCOMPARE(shown.data(), notice.data());
    // A modal notice belongs to home's top-level window, unlike the one shown while home is
    // hidden.
    QCOMPARE(notice->parentWidget(), m_presenter->homeWindow()->window());
}

void TestOvHomeNotices::scheduledNoticeWhileHomeHiddenDoesNotBlock()
{
    makePresenter();
    m_presenter->homeWindow()->hide();
    emit m_adaptor->sigScheduleMeetingNotification(weeklyMeeting());
    ScheduleMeetingDialog *notice = m_presenter->scheduleMeetingDialog();
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->isModal());
    QVERIFY(!notice->parentWidget());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Bottom right corner of the free screen area, one pixel in from the right edge. With an area
    // of 1920 by 1040 at the origin and a dialog of 451 by 280, the position is (1468, 760).
    QCOMPARE(notice->pos(), QPoint(available.x() + available.width() - notice->width() - 1,
                                   available.y() + available.height() - notice->height()));
}

void TestOvHomeNotices::scheduledNoticeJoinsItsMeeting()
{
    makePresenter();
    // The answer has to be in place before the notice is emitted, as the button is pressed from
    // within the modal dialog.
    answerNextModal(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("join_button"))->click(); });
    emit m_adaptor->sigScheduleMeetingNotification(weeklyMeeting());
    QPointer<ScheduleMeetingDialog> notice = m_presenter->scheduleMeetingDialog();
    QTRY_COMPARE_WITH_TIMEOUT(m_windows.size(), 1, noticeWait);
    // value(0) gives an empty record when the window got no call, so a missing start fails the
    // comparison instead of reading past the end.
    QCOMPARE(m_windows.first()->calls.value(0).number, QStringLiteral("100200300"));
    QCOMPARE(m_windows.first()->calls.value(0).scheduleId, QStringLiteral("SCH-DEMO-1"));
    QVERIFY(!m_presenter->scheduleMeetingDialog());
    // The presenter lets go of the notice at once, but the dialog is destroyed by a deferred
    // delete that needs this push.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!notice);
}

void TestOvHomeNotices::scheduleEventThreeClosesTheNotice()
{
    makePresenter();
    // With home hidden the notice is not modal, so the events below can be sent while it is open.
    m_presenter->homeWindow()->hide();
    emit m_adaptor->sigScheduleMeetingNotification(weeklyMeeting());
    // Event 3 closes the notice only when its flag is false; with true the notice must stay.
    emit m_adaptor->sigScheduledEvent(RookSDK::OvScheduleEvent(3), true);
    QVERIFY(m_presenter->scheduleMeetingDialog());
    emit m_adaptor->sigScheduledEvent(RookSDK::OvScheduleEvent(3), false);
    QVERIFY(!m_presenter->scheduleMeetingDialog());
}

void TestOvHomeNotices::expiryText()
{
    // The arguments are the file name, the number of files and the days left, so 3 and 7 must land
    // in that order in the sentence.
    QCOMPARE(OvHomeNotices::vodExpiryMessage(QStringLiteral("a.mp4"), 3, 7),
             QStringLiteral("“a.mp4”等3个文件将于7天后到期，到期后文件将被删除，若需保留文件请前往下载"));
}

void TestOvHomeNotices::expiryAnswers_data()
{
    // A sign of 0 or 1 is the number of the pressed button; a negative one stands for closing the
    // window. The flags are the request's arguments: acknowledged, not this week, view details.
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("notThisWeek");
    QTest::addColumn<QVariantList>("flags");
    QTest::newRow("ignore") << 0 << false << QVariantList{true, false, false};
    QTest::newRow("ignore this week") << 0 << true << QVariantList{true, true, false};
    QTest::newRow("details") << 1 << false << QVariantList{false, false, true};
    // Closing is no acknowledgement, so the first flag stays false, but the ticked box is still
    // passed on.
    QTest::newRow("closed") << -1 << true << QVariantList{false, true, false};
}

void TestOvHomeNotices::expiryAnswers()
{
    QFETCH(int, sign);
    QFETCH(bool, notThisWeek);
    QFETCH(QVariantList, flags);
    makePresenter();
    // An earlier reminder's answers are not sent again.
    for (int round = 0; round < 2; ++round) {
        // Cleared in each round, so the request of the first reminder cannot be counted for the
        // second.
        m_engine->clearCalls();
        emit m_adaptor->sigNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
        QTRY_VERIFY_WITH_TIMEOUT(m_presenter->vodExpiryDialog(), noticeWait);
        OvDialog *dialog = m_presenter->vodExpiryDialog();
        QCOMPARE(dialog->height(), 210);
        if (round == 0) {
            // The box is reported before the button because the answer is sent as soon as the
            // button or the close arrives, with the box state known by then.
            if (notThisWeek)
                emit dialog->sigCheckBoxChange(OvDialog::CheckBox3, true);
            if (sign < 0)
                emit dialog->sigCloseAction();
            else
                emit dialog->clickedButton(sign);
            const auto requests = m_engine->callsNamed(QStringLiteral("nearExpireVodNoticeRequest"));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().args, flags);
        } else {
            // The second reminder is closed untouched. All three flags must be false, which fails
            // if the ticked box or the button of the first round were carried over.
            emit dialog->sigCloseAction();
            const auto requests = m_engine->callsNamed(QStringLiteral("nearExpireVodNoticeRequest"));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().args, (QVariantList{false, false, false}));
        }
        // The pointer is cleared within the answer itself; a later reminder then gets a new
        // dialog.
        QVERIFY(!m_presenter->vodExpiryDialog());
    }
}

void TestOvHomeNotices::noticeDialogTexts()
{
    ScheduleMeetingNotice info;
    // 09:05 to 10:30 UTC.
    info.startTime = qint64(1700000000 - 1700000000 % 86400 + 9 * 3600 + 5 * 60) * 1000;
    // 1700000000 % 86400 is 80000, so midnight is 1699920000. Adding 32700 seconds gives 09:05 and
    // adding 37800 gives 10:30; the factor 1000 turns seconds into milliseconds.
    info.endTime = qint64(1700000000 - 1700000000 % 86400 + 10 * 3600 + 30 * 60) * 1000;
    info.title = QStringLiteral("演示周会");
    info.organizer = QStringLiteral("演示用户");
    ScheduleMeetingDialog dialog(info, nullptr, true);
    // The blanks belong to the expected texts: five after a prefix of two characters and four
    // after the three of "发起人", so the values start in about the same column. noticeValuesLineUp
    // measures that.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("time_label"))->text(),
             QStringLiteral("时间     09:05-10:30"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("title_label"))->text(),
             QStringLiteral("主题     演示周会"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("host_label"))->text(),
             QStringLiteral("发起人    演示用户"));
    QCOMPARE(dialog.size(), QSize(451, 280));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("join_button"))->width(), 104);
    // With the all-meetings page the dialog opens no page of its own.
    QSignalSpy allMeetings(&dialog, &ScheduleMeetingDialog::sigOpenNewHomeAllMeeting);
    dialog.findChild<QPushButton *>(QStringLiteral("detail_button"))->click();
    QCOMPARE(allMeetings.size(), 1);
    QVERIFY(!dialog.detailWindow());
    QSignalSpy closing(&dialog, &ScheduleMeetingDialog::sigScheduleDialogClose);
    dialog.findChild<QPushButton *>(QStringLiteral("ikonw_button"))->click();
    QCOMPARE(closing.size(), 1);

    // English needs the narrower join button.
    const QString language = currentAppLanguage();
    // The button's width is settled in the constructor, so the language is switched just around it
    // and put back before the check, which could otherwise leave English set on failure.
    setCurrentAppLanguage(QStringLiteral("en_US"));
    ScheduleMeetingDialog english(info, nullptr, true);
    setCurrentAppLanguage(language);
    QCOMPARE(english.findChild<QPushButton *>(QStringLiteral("join_button"))->width(), 100);
}

void TestOvHomeNotices::noticeValuesLineUp()
{
    ScheduleMeetingNotice info;
    info.startTime = qint64(1700000000) * 1000;
    info.endTime = qint64(1700003600) * 1000;
    info.title = QStringLiteral("演示周会");
    info.organizer = QStringLiteral("演示用户");
    ScheduleMeetingDialog dialog(info, nullptr, true);
    dialog.show();
    // The labels get their final size and font once the window is on screen; rendering them
    // earlier could measure another layout.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Where each line's value starts: the first inked column after the prefix.
    const auto valueStart = [&dialog](const char *name, const QString &prefix) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        QImage image(label->size(), QImage::Format_ARGB32);
        // A known white background makes every pixel of another colour count as ink.
        image.fill(Qt::white);
        // DrawChildren without DrawWindowBackground leaves the fill untouched, so just the text is
        // painted over it.
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Starts two pixels behind the prefix, so the edge of its last glyph is not taken for the
        // value. Columns are the outer loop, which makes the first hit the leftmost one.
        for (int x = QFontMetrics(label->font()).horizontalAdvance(prefix) + 2; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return x;
        return -1;
    };
    // Glyphs start a pixel or two into their boxes; blanks that differ by a character are far more.
    const int time = valueStart("time_label", QStringLiteral("时间"));
    // Rules out -1, the result for a label without ink. If all three lines were empty, the
    // differences below would be 0 and pass.
    QVERIFY(time > 0);
    QVERIFY(qAbs(valueStart("title_label", QStringLiteral("主题")) - time) <= 3);
    QVERIFY(qAbs(valueStart("host_label", QStringLiteral("发起人")) - time) <= 3);
}

void TestOvHomeNotices::noticeDialogDetailAddress()
{
    ScheduleDetailPage page;
    page.address = QStringLiteral("https://meet.example/detail");
    page.userInEnterprise = true;
    // The key and the id contain characters that have a meaning in a query. Left unescaped,
    // "a&id=b" would be read as two items, id "a" and id "b".
    page.securityKey = QStringLiteral("k+&=y");
    const QUrl url(
        ScheduleMeetingDialog::detailUrl(page, 1234, QStringLiteral("zh_CN"), QStringLiteral("a&id=b")));
    QCOMPARE(url.path(), QStringLiteral("/detail"));
    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    // Compared as a list, so the order of the parameters counts as well as their decoded values.
    const QList<QPair<QString, QString>> expected = {{"userInEnterprise", "true"}, {"version", "3.3.0"},
                                                     {"securityKey", "k+&=y"},     {"random", "1234"},
                                                     {"locale", "zh_CN"},          {"id", "a&id=b"}};
    QCOMPARE(items, expected);

    ScheduleMeetingNotice info;
    info.scheduleId = QStringLiteral("SCH-1");
    // Without the all-meetings page the dialog opens a detail window of its own from the given
    // page data, and hides itself meanwhile.
    ScheduleMeetingDialog dialog(info, nullptr, false, page);
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("detail_button"))->click();
    QVERIFY(dialog.detailWindow());
    QVERIFY(dialog.isDetailOpen());
    QVERIFY(!dialog.isVisible());
    // Closing the dialog closes the open detail page too, but the window object is kept.
    dialog.close();
    QVERIFY(!dialog.isDetailOpen());
    QVERIFY(dialog.detailWindow());
}

void TestOvHomeNotices::badNoticesAreHarmless()
{
    makePresenter();
    // Text that is no JSON is an ordinary message: the badge, no pop-up.
    emit m_adaptor->sigReceiveNotificationMsg(QStringLiteral("not json"));
    QCOMPARE(noticeIcon(), QString::fromLatin1(HomeResources::noticeHasMessageIcon));
    QVERIFY(m_engine->callsNamed(QStringLiteral("getUnreadNotificationMsgsCount")).isEmpty());
    // A record with empty texts shows the prefixes only.
    ScheduleMeetingDialog dialog(ScheduleMeetingNotice(), nullptr, true);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("title_label"))->text(), QStringLiteral("主题     "));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("host_label"))->text(), QStringLiteral("发起人    "));
    QSignalSpy joins(&dialog, &ScheduleMeetingDialog::sigmeetingStart);
    // The slot is called directly. An empty record still emits one join with two empty strings;
    // value(0) would be an empty list if nothing had been emitted, and the comparison would fail.
    dialog.on_join_button_clicked();
    QCOMPARE(joins.value(0), (QVariantList{QString(), QString()}));
}

void TestOvHomeNotices::partHoldsNoticesDuringAMeeting()
{
    RecordingNoticesHost host;
    host.home.show();
    host.meeting = true;
    // The host plays both roles, home and engine, so its one log shows everything the part does.
    OvHomeNotices notices(&host, &host);
    notices.onReceiveNotificationMsg(announcement);
    notices.onReceiveNotificationMsg(plainMessage);
    notices.showScheduleNotice(OvHomeWidgetPresenter::scheduleNoticeFrom(weeklyMeeting()));
    QVERIFY(host.calls.isEmpty());
    QVERIFY(!notices.scheduleMeetingDialog());
    // Takes away any badge set so far, so the icon checked below must come from the replay.
    host.home.setNoticeHasMessage(false);

    host.meeting = false;
    // The part now treats home as hidden, so the held notice opens without a modal loop and the
    // test can go on.
    notices.homeHidden();
    notices.showHeldScheduleNotice();
    QVERIFY(notices.scheduleMeetingDialog());
    QCOMPARE(notices.scheduleMeetingDialog()->scheduleInfo().title, QStringLiteral("演示周会"));
    notices.replayHeldNotices();
    // Two messages were held, but the plain one needs just the badge; the announcement alone asks
    // for the count.
    QCOMPARE(host.calls, QStringList{"count"});
    const QString badge = host.home.findChild<ImageButton *>(QStringLiteral("ckbt_notice"))->icon();
    QCOMPARE(badge, QString::fromLatin1(HomeResources::noticeHasMessageIcon));
    // The count's answer sizes the held announcement's pop-up, with one more unread.
    notices.onUnreadNotificationMsgsCountResponse(2, QString());
    QTRY_COMPARE_WITH_TIMEOUT(notices.announcementWindow()->height(), 225, noticeWait);
}

void TestOvHomeNotices::partLeadsItsNoticesToTheHost()
{
    RecordingNoticesHost host;
    OvHomeNotices notices(&host, &host);
    // Without this the notice would be modal, and its join button could not be clicked from the
    // next lines.
    notices.homeHidden();
    notices.showScheduleNotice(OvHomeWidgetPresenter::scheduleNoticeFrom(weeklyMeeting()));
    notices.scheduleMeetingDialog()->findChild<QPushButton *>(QStringLiteral("join_button"))->click();
    QCOMPARE(host.calls, QStringList{"start 100200300 SCH-DEMO-1"});

    // Empties the log, so the answer and the opening of the recordings can be compared as a
    // complete list.
    host.calls.clear();
    notices.onNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
    QTRY_VERIFY_WITH_TIMEOUT(notices.vodExpiryDialog(), noticeWait);
    QCOMPARE(notices.vodExpiryDialog()->parentWidget(), &host.home);
    emit notices.vodExpiryDialog()->clickedButton(1);
    // The order is part of the check: the engine gets its answer before the list of recordings is
    // opened.
    QCOMPARE(host.calls, (QStringList{"answer 0 0 1", "recordings"}));
    QVERIFY(!notices.vodExpiryDialog());
}

void TestOvHomeNotices::sessionEndClosesTheOpenNotices()
{
    RecordingNoticesHost host;
    host.home.show();
    OvHomeNotices notices(&host, &host);
    notices.onNearExpiredVodNotice(QStringLiteral("a.mp4"), 3, 7);
    // Visible, not just created: the expiry reminder must really hold its turn in the queue before
    // the next notice arrives.
    QTRY_VERIFY_WITH_TIMEOUT(notices.vodExpiryDialog() && notices.vodExpiryDialog()->isVisible(), noticeWait);
    // The meeting reminder waits for the open expiry reminder instead of lying on it.
    notices.showScheduleNotice(OvHomeWidgetPresenter::scheduleNoticeFrom(weeklyMeeting()));
    QTRY_COMPARE(host.prompts.waitingCount(), 1);
    const QPointer<OvDialog> expiry = notices.vodExpiryDialog();
    const QPointer<ScheduleMeetingDialog> reminder = notices.scheduleMeetingDialog();
    // The reminder's dialog already exists while it waits, so closeAll() has to deal with a dialog
    // that was never shown.
    QVERIFY(reminder && !reminder->isVisible());
    // The queue is emptied first, so that closing the expiry reminder cannot give the waiting
    // meeting reminder its turn.
    host.prompts.clear();
    notices.closeAll();
    QVERIFY(!notices.vodExpiryDialog());
    QVERIFY(!notices.scheduleMeetingDialog());
    // Either outcome is fine, destroyed or hidden; the QPointer keeps the check valid in both
    // cases.
    QVERIFY(!expiry || !expiry->isVisible());
    QVERIFY(!reminder || !reminder->isVisible());
    QVERIFY(!notices.announcementWindow()->isVisible());
    QVERIFY(!notices.noticeCenterWindow()->isVisible());
}

void TestOvHomeNotices::detailsTakeTheAnnouncementsPlace()
{
    RecordingNoticesHost host;
    host.home.show();
    OvHomeNotices notices(&host, &host);
    NoticeCenterWeb *popUp = notices.announcementWindow();
    popUp->show();
    // Stands for the pop-up's page reporting that its message was chosen. The pop-up gives way to
    // a separate window showing that message.
    emit popUp->onReceiveH5Msg(announcement);
    QVERIFY(!popUp->isVisible());
    QList<NoticeCenterWeb *> shown;
    // The part's windows are children of home, so all of them are found here, and the visible ones
    // are picked out.
    for (NoticeCenterWeb *window : host.home.findChildren<NoticeCenterWeb *>()) {
        if (window->isVisible())
            shown << window;
    }
    QCOMPARE(shown.size(), 1);
    const QPointer<NoticeCenterWeb> message = shown.first();
    QVERIFY(message != popUp);
    // The session's end closes the message too.
    notices.closeAll();
    QVERIFY(!message || !message->isVisible());
}

void TestOvHomeNotices::popUpPageWaitsForItsTurn_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("built");
    QTest::newRow("announcement") << announcement << 195 << true;
    // For a kind that has no pop-up the height becomes 0 and no page is ever built, even once the
    // queue is free.
    QTest::newRow("a kind without pop-up") << QStringLiteral("{\"msgType\":7}") << 0 << false;
}

void TestOvHomeNotices::popUpPageWaitsForItsTurn()
{
    QFETCH(QString, message);
    QFETCH(int, height);
    QFETCH(bool, built);
    RecordingNoticesHost host;
    host.home.show();
    OvHomeNotices notices(&host, &host);
    NoticeCenterWeb *popUp = notices.announcementWindow();
    // Any other height, to see the pop-up sized for its message.
    popUp->resize(popUp->width(), 50);
    // Carried out of the lambda because a QVERIFY inside it would leave only the lambda and let
    // the test run on.
    bool sizedWithoutPage = false;
    // Occupies the prompt queue for as long as the lambda runs, so the notice arriving inside it
    // has to wait its turn.
    host.prompts.runModal([&] {
        // One unread message is the announcement itself, so none remain and the expected height is
        // 195.
        notices.onUnreadNotificationMsgsCountResponse(1, message);
        sizedWithoutPage =
            QTest::qWaitFor([&] { return popUp->height() == height; }, noticeWait) && !popUp->webView();
    });
    QVERIFY(sizedWithoutPage);
    // The modal prompt is answered: a pop-up that shows gets its page, and waits hidden for its height.
    QCOMPARE(popUp->webView() != nullptr, built);
    QVERIFY(!popUp->isVisible());
}

TAMARO_TEST_MAIN(TestOvHomeNotices)
#include "tst_ovhomenotices.moc"
