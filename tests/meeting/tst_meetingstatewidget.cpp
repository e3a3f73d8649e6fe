/*
 * Drives a MeetingStateWidget through its public calls and checks what a user would see: which
 * stack entry is current, which labels and buttons show, what text they hold and which signals go
 * out. Each test function, or each row of its _data table, gets a newly built widget, while
 * OvCache and IMManager are process-wide singletons that carry state between them. Only IMManager
 * is reset after a test, so a test that depends on cached values writes them first. Inner controls
 * are found by object name, which ties these tests to the names set inside the widget.
 */
#include "testenvironment.h"

#include <applanguage.h>
#include <avatorrotataanimationwidget.h>
#include <cachekeys.h>
#include <errorcodehelper.h>
#include <immanager.h>
#include <meetingstatewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <rooksdkrecords.h>

#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

class TestMeetingStateWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A check that fails here makes Qt Test skip the test functions,
    // so a missing resource bundle shows up as one setup failure instead of many odd ones.
    void initTestCase()
    {
        // The home directory is switched before OvCache is first touched, because the cache lives
        // for the whole process and later tests write to it.
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
        // Fixes the interface language, since many expected texts below are Chinese literals
        // compared exactly.
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
        ErrorCodeHelper::instance()->loadErrorCodes(QString());
        // The pages' pictures come from the meeting kit's bundle, as in the client.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                            QStringLiteral("/OvMeetingkit.rcc")));
    }
    // Runs before every test function and before every data row, so no page, error text or badge
    // carries over from the previous one.
    void init()
    {
        m_pages = std::make_unique<MeetingStateWidget>();
        m_pages->resize(960, 560);
        // The window has to be shown because isVisible() on a child is true only when its
        // ancestors are visible too.
        m_pages->show();
    }
    // The widget is destroyed before the chat manager is reset, so nothing the reset emits can
    // reach it.
    void cleanup()
    {
        m_pages.reset();
        IMManager::instance()->reset();
    }

    void pagesChooseTheirStackEntry_data();
    void pagesChooseTheirStackEntry();
    void pageOutsideTheTableLeavesTheStack();
    void firstPasswordDisplayShowsNoErrorText();
    void laterPasswordDisplayShowsTheErrorBesideConfirm();
    void typingBringsTheConfirmButtonBack();
    void returnConfirmsOnlyOnThePasswordPage_data();
    void returnConfirmsOnlyOnThePasswordPage();
    void chatButtonFollowsTheWaitingRoomRule_data();
    void chatButtonFollowsTheWaitingRoomRule();
    void unreadBadgeFollowsTheCount_data();
    void unreadBadgeFollowsTheCount();
    void waitingRoomInformation_data();
    void waitingRoomInformation();
    void bridgeOffersOnlyItsSixOperations();
    void ringCirclesTheAvatarOnceItLoads_data();
    void ringCirclesTheAvatarOnceItLoads();
    void waitingRoomAsksForTimeAndSubject();
    void waitingRoomAnswersFillTheRows();
    void waitingMediaButtonsToggleAndRemember();
    void waitingRowsAreCentred();
    void waitingMediaButtonsShowTheirState();

private:
    // Searches the whole child tree and returns null when no child has both this type and this
    // object name. Callers use the result directly, so a control renamed in the widget has to be
    // renamed here as well.
    template <typename T> T *child(const char *name) const
    {
        return m_pages->findChild<T *>(QLatin1String(name));
    }
    // Looked up by type alone, so it relies on the page stack being the first QStackedWidget found
    // in the tree.
    QStackedWidget *stack() const { return m_pages->findChild<QStackedWidget *>(); }

    std::unique_ptr<MeetingStateWidget> m_pages;
};

// Page numbers are written out as plain integers, so a renumbered enum shows up as a failure.
// Pages 2 and 6 share one stack entry, which means the entry name alone can't tell them apart.
void TestMeetingStateWidget::pagesChooseTheirStackEntry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("visible");
    QTest::newRow("outgoing") << 0 << "page_outgoing" << true;
    QTest::newRow("incoming") << 1 << "page_incoming" << true;
    QTest::newRow("password") << 2 << "page_passwprod" << true;
    QTest::newRow("call centre") << 3 << "page_ccc" << true;
    QTest::newRow("waiting room") << 4 << "page_wait" << true;
    QTest::newRow("locked") << 6 << "page_passwprod" << true;
    QTest::newRow("ended") << 7 << "page_ended" << true;
}

void TestMeetingStateWidget::pagesChooseTheirStackEntry()
{
    QFETCH(int, page);
    QFETCH(QString, entry);
    QFETCH(bool, visible);
    m_pages->setPage(page);
    // Needed beside the entry check: for 2 and 6 the current entry is the same, and only page()
    // shows which was chosen.
    QCOMPARE(m_pages->page(), page);
    QCOMPARE(stack()->currentWidget()->objectName(), entry);
    QCOMPARE(m_pages->isVisible(), visible);
    if (page == MeetingStateWidget::Locked)
        QCOMPARE(child<QLabel>("tv_password_tips")->text(),
                 QStringLiteral("密码输入错误次数过多，请1分钟后再试"));
    // None hides the whole widget, not just the stack entry.
    m_pages->setPage(MeetingStateWidget::None);
    QVERIFY(!m_pages->isVisible());
}

void TestMeetingStateWidget::pageOutsideTheTableLeavesTheStack()
{
    m_pages->setPage(MeetingStateWidget::Incoming);
    // Covers one value below the range, the first one above the highest page tested (7), and one
    // far outside. Each must leave both the page number and the shown entry as they were.
    for (int page : {-1, 8, 99}) {
        m_pages->setPage(page);
        QCOMPARE(m_pages->page(), int(MeetingStateWidget::Incoming));
        QCOMPARE(stack()->currentWidget()->objectName(), QStringLiteral("page_incoming"));
    }
}

void TestMeetingStateWidget::firstPasswordDisplayShowsNoErrorText()
{
    m_pages->setPage(MeetingStateWidget::Password);
    // isHidden() reads the control's own flag and not that of its ancestors, so it tells whether
    // the page itself hid the label.
    QVERIFY(child<QLabel>("tv_password_tips")->isHidden());
    QVERIFY(!child<QPushButton>("bt_password_confirm")->isHidden());
    QVERIFY(child<QLineEdit>("et_password")->text().isEmpty());
}

void TestMeetingStateWidget::laterPasswordDisplayShowsTheErrorBesideConfirm()
{
    m_pages->setPage(MeetingStateWidget::Password);
    child<QLineEdit>("et_password")->setText(QStringLiteral("wrong"));
    // Showing the password page again while it is already current counts as a rejected attempt:
    // the error appears and the typed text is cleared, with the confirm button still usable.
    m_pages->setPage(MeetingStateWidget::Password);
    auto *tips = child<QLabel>("tv_password_tips");
    QVERIFY(!tips->isHidden());
    QCOMPARE(tips->text(), QStringLiteral("密码输入有误，请重新输入"));
    const QFontMetrics metrics(tips->font());
    // The label is sized to its text plus one line height of room. With an advance of 144 and a
    // line spacing of 16 the expected width is 160. Measuring with the label's own font keeps the
    // check independent of the fonts installed.
    QCOMPARE(tips->width(), metrics.horizontalAdvance(tips->text()) + metrics.lineSpacing());
    auto *confirm = child<QPushButton>("bt_password_confirm");
    QVERIFY(!confirm->isHidden());
    QVERIFY(confirm->isEnabled());
    QVERIFY(child<QLineEdit>("et_password")->text().isEmpty());
}

void TestMeetingStateWidget::typingBringsTheConfirmButtonBack()
{
    m_pages->setPage(MeetingStateWidget::Password);
    // The second call brings up the error state that typing then has to clear.
    m_pages->setPage(MeetingStateWidget::Password);
    QTest::keyClicks(child<QLineEdit>("et_password"), QStringLiteral("12"));
    QVERIFY(child<QLabel>("tv_password_tips")->isHidden());
    QVERIFY(!child<QPushButton>("bt_password_confirm")->isHidden());
}

void TestMeetingStateWidget::returnConfirmsOnlyOnThePasswordPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("confirmations");
    QTest::newRow("password page") << int(MeetingStateWidget::Password) << 1;
    QTest::newRow("locked page") << int(MeetingStateWidget::Locked) << 1;
    QTest::newRow("call-centre page") << int(MeetingStateWidget::CallCenter) << 0;
}

void TestMeetingStateWidget::returnConfirmsOnlyOnThePasswordPage()
{
    QFETCH(int, page);
    QFETCH(int, confirmations);
    QSignalSpy confirmed(m_pages.get(), &MeetingStateWidget::sigPasswordConfirm);
    m_pages->setPage(page);
    child<QLineEdit>("et_password")->setText(QStringLiteral("1234"));
    // The key goes straight to the field, even when another page is current. The call-centre row
    // therefore proves that the widget checks its page before it confirms.
    QTest::keyClick(child<QLineEdit>("et_password"), Qt::Key_Return);
    QCOMPARE(confirmed.size(), confirmations);
    if (confirmations) {
        QCOMPARE(confirmed.first().value(0).toString(), QStringLiteral("1234"));
        // After a confirmation the button is disabled, which guards against sending the same
        // password twice.
        QVERIFY(!child<QPushButton>("bt_password_confirm")->isEnabled());
    }
}

namespace {

// This meeting's chat record as the engine reports it, with the waiting room's switch.
void permitWaiterChat(const char *waiterSwitch)
{
    IMManager *chat = IMManager::instance();
    // The meeting is set before the permission record arrives, and both carry the same id, so the
    // record belongs to the current meeting.
    chat->setMeetingInfo({{QStringLiteral("meetingId"), QStringLiteral("MTG-WAIT")}});
    RookSDK::OvIMPermission record;
    record.firstChatSwitch = "on";
    record.meetingId = "MTG-WAIT";
    record.secondChatSwitch = "on";
    // The only field that varies; the other switches stay on, so a change in the button can come
    // only from this one.
    record.waiterChatToHost = waiterSwitch;
    chat->onUpdatePermission(record);
    // Delivers events already queued, so updates posted by the manager take effect before the
    // caller checks the widget.
    QCoreApplication::sendPostedEvents();
}

} // namespace

void TestMeetingStateWidget::chatButtonFollowsTheWaitingRoomRule_data()
{
    QTest::addColumn<QByteArray>("waiterSwitch");
    QTest::addColumn<bool>("shown");
    QTest::newRow("waiting participants may chat") << QByteArray("on") << true;
    QTest::newRow("they may not") << QByteArray("off") << false;
}

void TestMeetingStateWidget::chatButtonFollowsTheWaitingRoomRule()
{
    QFETCH(QByteArray, waiterSwitch);
    QFETCH(bool, shown);
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    m_pages->show();
    auto *button = child<QPushButton>("iMButton");
    // Until a permission record arrives the button stays hidden, in both rows.
    QVERIFY(!button->isVisible());
    permitWaiterChat(waiterSwitch.constData());
    QCOMPARE(button->isVisible(), shown);
    QCOMPARE(button->accessibleName(), QStringLiteral("聊天"));
    // The badge follows the button: three unread messages show nothing when waiting participants
    // may not chat.
    m_pages->setUnreadCount(3);
    QCOMPARE(child<QLabel>("lb_unread_badge")->isVisible(), shown);
}

// The rows sit on the edges of the display rule: 0 hides the badge, 99 is the last count written
// as text, and 100 is the first drawn as a picture, hence its empty text.
void TestMeetingStateWidget::unreadBadgeFollowsTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << false << QString();
    QTest::newRow("one") << 1 << true << QStringLiteral("1");
    QTest::newRow("ninety-nine") << 99 << true << QStringLiteral("99");
    QTest::newRow("a hundred") << 100 << true << QString();
}

void TestMeetingStateWidget::unreadBadgeFollowsTheCount()
{
    QFETCH(int, count);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    // States a precondition: with another showChat value, a failure below could come from the
    // configuration and not from the badge.
    QCOMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("showChat")), QStringLiteral("true"));
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    permitWaiterChat("on");
    // Starts from a visible badge, so the zero row proves that it is taken away and not merely
    // never shown.
    m_pages->setUnreadCount(5);
    m_pages->setUnreadCount(count);
    auto *badge = child<QLabel>("lb_unread_badge");
    QCOMPARE(badge->isVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(badge->text(), text);
    if (count >= 100) {
        QVERIFY(!badge->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(badge->size(), QSize(24, 16));
        return;
    }
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    // Text width plus 8 pixels of padding decides the shape. An advance of 8 gives 16 and keeps
    // the 16 by 16 badge; an advance of 9 gives 17 and selects the 23 by 16 one.
    const bool wide = QFontMetrics(font).horizontalAdvance(text) + 8 > 16;
    QCOMPARE(badge->size(), wide ? QSize(23, 16) : QSize(16, 16));
}

void TestMeetingStateWidget::waitingRoomInformation_data()
{
    QTest::addColumn<QVariantMap>("info");
    QTest::addColumn<bool>("timeShown");
    QTest::addColumn<QString>("tip");
    QTest::newRow("with time") << QVariantMap{{"Time", "2026-12-17 09:00"}, {"Tip", "稍候"}} << true
                               << QStringLiteral("稍候");
    QTest::newRow("without time") << QVariantMap{{"Title", "Weekly"}} << false
                                  << QStringLiteral("请稍等，主持人稍后邀请您入会");
    // An empty expected tip is a marker here: the exact wording is left open, but the label must
    // show something and must not expose the raw code.
    QTest::newRow("engine code tip") << QVariantMap{{"Tip", "SIG:491"}} << false << QString();
}

void TestMeetingStateWidget::waitingRoomInformation()
{
    QFETCH(QVariantMap, info);
    QFETCH(bool, timeShown);
    QFETCH(QString, tip);
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    m_pages->setWaitingRoomInfo(info, false);
    auto *timeRow = child<QWidget>("wgt_time");
    QCOMPARE(timeRow->isVisible(), timeShown);
    // The hidden time row keeps its space in the layout, so the rows around it don't jump when a
    // time appears.
    QVERIFY(timeRow->sizePolicy().retainSizeWhenHidden());
    const QString shownTip = child<QLabel>("lb_tips")->text();
    if (tip.isEmpty()) {
        QVERIFY(!shownTip.isEmpty());
        QVERIFY(!shownTip.contains(QLatin1String("SIG")));
    } else {
        QCOMPARE(shownTip, tip);
    }
    if (info.contains(QStringLiteral("Title")))
        QCOMPARE(child<QLabel>("lb_meeting_topic")->text(), info.value(QStringLiteral("Title")).toString());
}

void TestMeetingStateWidget::bridgeOffersOnlyItsSixOperations()
{
    const QMetaObject &meta = MeetingStateWidgetBridge::staticMetaObject;
    QStringList own;
    // Starting at methodOffset() skips what is inherited from QObject, leaving the signals, slots
    // and invokable methods the bridge declares itself. Adding one to the bridge makes this list
    // fail.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        own.append(QString::fromLatin1(meta.method(i).name()));
    own.sort();
    QCOMPARE(own,
             (QStringList{"destroy", "hideLoading", "hideWebview", "showLoading", "showWebview", "webLog"}));
    // Equal count and offset mean that the bridge declares no property of its own.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

void TestMeetingStateWidget::ringCirclesTheAvatarOnceItLoads_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("avatarName");
    QTest::newRow("outgoing") << int(MeetingStateWidget::Outgoing) << QStringLiteral("iv_outgoing_call");
    QTest::newRow("incoming") << int(MeetingStateWidget::Incoming) << QStringLiteral("incoming_avatar");
}

void TestMeetingStateWidget::ringCirclesTheAvatarOnceItLoads()
{
    QFETCH(int, page);
    QFETCH(QString, avatarName);
    m_pages->setPage(page);
    // Choosing the page is not enough to show the ring; it waits for the avatar picture.
    QVERIFY(!m_pages->isRingShown(page));
    auto *avatar = m_pages->findChild<OvImageView *>(avatarName);
    QSignalSpy loaded(avatar, &OvImageView::sigImageLoadFinished);
    const QString picture = QStringLiteral(":/res/meeting/CCC_background.png");
    if (page == MeetingStateWidget::Outgoing)
        m_pages->setCalleeAvatar(picture, QStringLiteral("Alice"));
    else
        m_pages->setCallerAvatar(picture, QStringLiteral("Alice"));
    // The picture may finish loading inside the setter call. The count is tested first because
    // wait() looks only for a further signal and would time out.
    QVERIFY(loaded.count() == 1 || loaded.wait());
    QVERIFY(m_pages->isRingShown(page));
    // A longer name moves the avatar; the ring goes with it.
    m_pages->setCalleeName(QStringLiteral("Alice Zhang, Product Department"));
    m_pages->setCallerName(QStringLiteral("Alice Zhang, Product Department"));
    // Lets the event loop run so that the layout moves the avatar and the ring follows.
    QTest::qWait(50);
    AvatorRotataAnimationWidget *ring = nullptr;
    for (auto *candidate : m_pages->findChildren<AvatorRotataAnimationWidget *>()) {
        // There can be more than one ring in the tree, so the one not hidden within the widget is
        // taken.
        if (candidate->isVisibleTo(m_pages.get()))
            ring = candidate;
    }
    QVERIFY(ring);
    const QRect around(avatar->mapTo(ring->parentWidget(), QPoint(0, 0)), avatar->size());
    // The ring reaches 7 pixels past the avatar on each side: an 80 by 80 avatar at (100, 50)
    // needs a ring of 94 by 94 at (93, 43).
    QCOMPARE(ring->geometry(), around.marginsAdded(QMargins(7, 7, 7, 7)));
    if (page == MeetingStateWidget::Outgoing) {
        m_pages->setPage(MeetingStateWidget::None);
        // Leaving the page must stop the animation as well as hide it.
        QVERIFY(!ring->isRunning());
        QVERIFY(!m_pages->isRingShown(page));
    }
}

void TestMeetingStateWidget::waitingRoomAsksForTimeAndSubject()
{
    QSignalSpy latest(m_pages.get(), &MeetingStateWidget::sigLatestMeetingRequested);
    QSignalSpy instant(m_pages.get(), &MeetingStateWidget::sigInstantRoomInfoRequested);
    // An empty Time together with a scheduled event id makes the widget ask for the meeting's
    // time, once.
    m_pages->setWaitingRoomInfo({{"Tip", "稍候"}, {"Time", ""}, {"scheduledEventId", "S-1"}}, false);
    QCOMPARE(latest.count(), 1);
    QCOMPARE(instant.count(), 0);
    // With the time already supplied there is nothing to ask, so the count stays at 1.
    m_pages->setWaitingRoomInfo({{"Time", "2026-12-17 09:00"}, {"scheduledEventId", "S-1"}}, false);
    QCOMPARE(latest.count(), 1);
    // Without an event id, the meeting number and id lead to the instant-room request instead,
    // carrying number, id and an empty third argument.
    m_pages->setWaitingRoomInfo({{"MeetingId", "M-7"}, {"MeetingNumber", "100200303"}}, false);
    QCOMPARE(latest.count(), 1);
    QCOMPARE(instant.count(), 1);
    QCOMPARE(instant.at(0), (QVariantList{"100200303", "M-7", QString()}));
}

void TestMeetingStateWidget::waitingRoomAnswersFillTheRows()
{
    auto *time = child<QLabel>("lb_meeting_time");
    auto *topic = child<QLabel>("lb_meeting_topic");
    // Built in local time, so the expected 09:30 doesn't depend on the machine's time zone.
    const qint64 start = QDateTime(QDate(2026, 12, 17), QTime(9, 30)).toMSecsSinceEpoch();
    // The first argument is a result code. Anything but 0 must leave the row empty, even though a
    // usable time comes with it.
    m_pages->onLatestMeeting(3, start);
    QVERIFY(time->text().isEmpty());
    m_pages->onLatestMeeting(0, start);
    QCOMPARE(time->text(), QStringLiteral("2026-12-17 09:30"));
    m_pages->onMeetingRoomInfoForInstant(5, QString::fromLatin1(QStringLiteral("x").toUtf8().toBase64()));
    QVERIFY(topic->text().isEmpty());
    // The subject travels as Base64 over UTF-8: 周会 arrives as "5ZGo5Lya" and must be decoded
    // before it is shown.
    m_pages->onMeetingRoomInfoForInstant(0, QString::fromLatin1(QStringLiteral("周会").toUtf8().toBase64()));
    QCOMPARE(topic->text(), QStringLiteral("周会"));
}

void TestMeetingStateWidget::waitingMediaButtonsToggleAndRemember()
{
    // The two buttons start from opposite values, so mixed-up cache keys would be noticed. Both
    // are written here because the cache outlives each test.
    OvCache::instance()->set(false, cacheKeyAudioMuteOfWaitingRoom());
    OvCache::instance()->set(true, cacheKeyVideoMuteOfWaitingRoom());
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    m_pages->refreshWaitingMediaButtons();
    auto *mic = child<QPushButton>("audioMuteButton");
    auto *camera = child<QPushButton>("videoMuteButton");
    QCOMPARE(camera->property("isMuteChecked").toBool(), true);
    QSignalSpy micAsked(m_pages.get(), &MeetingStateWidget::sigWaitingMicMuteRequested);
    QSignalSpy cameraAsked(m_pages.get(), &MeetingStateWidget::sigWaitingVideoMuteRequested);
    mic->click();
    camera->click();
    QCOMPARE(micAsked.value(0).value(0).toBool(), true);
    QCOMPARE(cameraAsked.value(0).value(0).toBool(), false);
    QCOMPARE(mic->property("isMuteChecked").toBool(), true);
    // Each default is the opposite of the expected value, so a missing cache entry fails the check
    // instead of passing by chance.
    QVERIFY(OvCache::instance()->getBool(cacheKeyAudioMuteOfWaitingRoom(), false));
    QVERIFY(!OvCache::instance()->getBool(cacheKeyVideoMuteOfWaitingRoom(), true));
    m_pages->setWaitingCameraMuted(true);
    m_pages->disableWaitingCamera(true);
    QVERIFY(!camera->isEnabled());
    // Disabling the camera clears the muted mark, even though it was set just before.
    QCOMPARE(camera->property("isMuteChecked").toBool(), false);
}

void TestMeetingStateWidget::waitingRowsAreCentred()
{
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    m_pages->setWaitingRoomInfo({{"Title", "演示用户的会议室"}, {"Time", "2026-12-17 09:00"}}, false);
    auto *background = child<QWidget>("wgt_bg");
    // Label sizes are known only after the layout has run, so this polls until the topic has a
    // width.
    QTRY_VERIFY(child<QLabel>("lb_meeting_topic")->width() > 0);
    // Joins the rectangles of the named labels in the background's coordinates, so that a caption
    // and its value are centred as one row. The first union works because a null QRect joined with
    // another gives that other.
    const auto centreOf = [background](std::initializer_list<const char *> names) {
        QRect box;
        for (const char *name : names) {
            auto *label = background->findChild<QLabel *>(QLatin1String(name));
            box |= QRect(label->mapTo(background, QPoint(0, 0)), label->size());
        }
        return box.center().x();
    };
    const int middle = background->width() / 2;
    // Two pixels of slack absorb integer rounding. A row covering 400 to 559 on a 960 wide
    // background has its centre at 479, against a middle of 480.
    QVERIFY(qAbs(centreOf({"lb_tips"}) - middle) <= 2);
    QVERIFY(qAbs(centreOf({"lb_meeting_topic_tips", "lb_meeting_topic"}) - middle) <= 2);
    QVERIFY(qAbs(centreOf({"lb_meeting_time_tips", "lb_meeting_time"}) - middle) <= 2);
}

void TestMeetingStateWidget::waitingMediaButtonsShowTheirState()
{
    m_pages->setPage(MeetingStateWidget::WaitingRoom);
    for (const char *name : {"audioMuteButton", "videoMuteButton"}) {
        auto *button = child<QPushButton>(name);
        // Both states are set on every pass, so the same steps serve whichever button the loop is
        // on.
        m_pages->setWaitingMicMuted(false);
        m_pages->setWaitingCameraMuted(false);
        const QImage on = button->icon().pixmap(button->iconSize()).toImage();
        m_pages->setWaitingMicMuted(true);
        m_pages->setWaitingCameraMuted(true);
        const QImage off = button->icon().pixmap(button->iconSize()).toImage();
        // Each state has a picture, and the two differ.
        QVERIFY2(!on.isNull() && !off.isNull(), name);
        QVERIFY2(on != off, name);
    }
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header.
TAMARO_TEST_MAIN(TestMeetingStateWidget)
#include "tst_meetingstatewidget.moc"
