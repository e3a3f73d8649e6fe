// The older start page on the fake engine and the real adaptor, under a real display: loading until the
// room's number, the invitation switches of the settings store and of the cloud, the join link cut before
// "?mt=", the start, the room-options answer, and the three invitation dialogs made once each.

#include "cloudvalues.h"
#include "legacyhomefixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <confjoindialogs.h>
#include <confjoinwechatdialog.h>
#include <edition.h>
#include <ovcache.h>
#include <startmeetingpage.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace LegacyHomeFixture;

namespace {
// The link as it should look after the cut. Tests append a query to it to build the address they
// feed in.
const QString roomLink = QStringLiteral("https://j.example/r/100200300");

QPushButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *label(QWidget *parent, const char *name)
{
    return parent->findChild<QLabel *>(QLatin1String(name));
}

// Waits until the presenter reports the new values, because a page built sooner could still read
// those of the previous row. A failed wait returns only from this helper; the calling test is
// marked as failed but goes on.
void useCloud(bool priority, const QString &enableMeetingShare, const QString &meetingShareMode)
{
    const QMap<QString, QString> values{
        {QStringLiteral("priorityCloudControlConfig"),
         priority ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("enableMeetingShare"), enableMeetingShare},
        {QStringLiteral("meetingShareMode"), meetingShareMode},
        {QStringLiteral("joinMeetingSetting"),
         QStringLiteral("showMeetingCopyUrl,showMeetingRookInviteUrl,showMeetingPhoneInviteUrl")}};
    setCloudValues(values);
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig(), priority);
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("meetingShareMode")),
                 meetingShareMode);
}

void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The default address carries "?mt=1&x=2", so tests that expect the bare roomLink also exercise
// the cut. The password 1234 equals the one init() gives the adaptor; tests that need to tell the
// two apart change the adaptor's.
void fillRoom(StartMeetingPage &page, const QString &linkAddress = roomLink + QStringLiteral("?mt=1&x=2"))
{
    page.setMeetingInfo(QStringLiteral("演示用户"), QStringLiteral("unused"), linkAddress, ownNumber,
                        QStringLiteral("1234"), QStringLiteral("4001234567"), QStringLiteral("100200300#"),
                        QStringLiteral("02161234567"));
    page.setMeetingNumber(ownNumber);
}
} // namespace

// Most tests build their own page after setting the store, the cloud and the adaptor, because the
// page takes its first switches from them. The engine, the adaptor and the cache are shared, so
// init() resets what the tests change there.
class TestStartMeetingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadingUntilTheNumber();
    void switches_data();
    void switches();
    void hiddenRowLeavesTheWeChatButton();
    void joinLinkIsCutBeforeMt_data();
    void joinLinkIsCutBeforeMt();
    void startAndRoomOptionsAnswer();
    void passwordLabelAndLanguageChange();
    void threeDialogsMadeOnce();
    void english();
};

void TestStartMeetingPage::initTestCase()
{
    useTemporaryHome();
    engine();
    OvCache::instance()->setUser(7303);
    signIn();
}

// Runs before each test and each data row. Removing the two keys brings back the defaults of the
// store's switches, and the calls are cleared last so that those made during the setup are not
// counted.
void TestStartMeetingPage::init()
{
    OvCache::instance()->remove(cacheKeyUiConfigStartMeetingInvite());
    OvCache::instance()->remove(cacheKeyUiConfigStartMeetingWx());
    useCloud(false, QStringLiteral("true"), QStringLiteral("enableShareMeetingByCOPY"));
    adaptor().meetingRoomPassword.set(QStringLiteral("1234"));
    engine().clearCalls();
}

// switches() sets this to 1 or 2. It is set to 0 after each row, even a failed one, so that later
// tests do not inherit the value.
void TestStartMeetingPage::cleanup()
{
    setPrivateBuild(0);
}

void TestStartMeetingPage::loadingUntilTheNumber()
{
    StartMeetingPage page;
    QLabel *loading = label(&page, "loadingLabel");
    // The label is centred on a page of 704 by 485: (704 - 40) / 2 is 332, and (485 - 40) / 2 is
    // 222 in whole pixels.
    QCOMPARE(loading->geometry(), QRect(332, 222, 40, 40));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(loading->isVisible());
    QVERIFY(loading->movie() && loading->movie()->state() == QMovie::Running);
    for (const char *name : {"bt_start_meeting", "bt_copy_join", "bt_copy_text"})
        QVERIFY2(!button(&page, name)->isEnabled(), name);
    // The WeChat button is not held back by the loading, unlike the three above.
    QVERIFY(button(&page, "shareByWechatBtn")->isEnabled());
    QCOMPARE(button(&page, "bt_copy_join")->iconSize(), QSize(16, 16));
    saveShot(&page, QStringLiteral("startmeetingpage-loading"));
    fillRoom(page);
    // There is no wait here: filling in the room must end the loading before the call returns.
    QVERIFY(!loading->isVisible());
    for (const char *name : {"bt_start_meeting", "bt_copy_join", "bt_copy_text"})
        QVERIFY2(button(&page, name)->isEnabled(), name);
    QCOMPARE(label(&page, "tv_meeting_number")->text(), ownNumber);
    // The label follows the adaptor's cached password, which init() set, and not the password
    // passed to setMeetingInfo; passwordLabelAndLanguageChange shows the difference.
    QCOMPARE(label(&page, "lb_password")->text(), QStringLiteral("已设置入会密码"));
    QCOMPARE(page.titleBarWidgets(), (QSet<QWidget *>{label(&page, "tv_title")}));
    saveShot(&page, QStringLiteral("startmeetingpage-ready"));
}

// The first six columns are inputs and the last three are the expected states. Rows named "store"
// run without cloud priority, rows named "cloud" with it.
void TestStartMeetingPage::switches_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("invite");
    QTest::addColumn<bool>("weChat");
    QTest::addColumn<bool>("privateBuild");
    QTest::addColumn<QString>("enableMeetingShare");
    QTest::addColumn<QString>("shareMode");
    QTest::addColumn<bool>("rowShown");
    QTest::addColumn<bool>("weChatShown");
    QTest::addColumn<bool>("copyLinkShown");
    // The cloud's "false" and empty share mode would hide things if they counted. Without priority
    // they are ignored, and the store's two switches decide.
    QTest::newRow("store: all on") << false << true << true << false << "false"
                                   << "" << true << true << true;
    QTest::newRow("store: no WeChat") << false << true << false << false << "false"
                                      << "" << true << false << true;
    // Differs from the first row only in the private build, which alone hides the WeChat button
    // although the store allows it.
    QTest::newRow("store: private build") << false << true << true << true << "false"
                                          << "" << true << false << true;
    // The two buttons count as shown although their row is hidden, because the test reads each
    // widget's own hidden flag.
    QTest::newRow("store: no row") << false << false << true << false << "true"
                                   << "enableShareMeetingByCOPY" << false << true << true;
    // Both store switches are off, yet the row and the WeChat button show, so the cloud overrides
    // them. The copy button goes because the mode does not contain enableShareMeetingByCOPY.
    QTest::newRow("cloud: share without copy") << true << false << false << false << "true"
                                               << "enableShareMeetingByQRCode" << true << true << false;
    // The mode is searched for the word as a substring, so extra letters around it do not matter.
    QTest::newRow("cloud: copy inside another word") << true << true << true << false << "true"
                                                     << "xenableShareMeetingByCOPYx" << true << true << true;
    // Only the row is hidden by "false". The WeChat button keeps its shown state even in a private
    // build, which hides it only under the store's rule.
    QTest::newRow("cloud: no sharing") << true << true << true << true << "false"
                                       << "enableShareMeetingByCOPY" << false << true << true;
}

void TestStartMeetingPage::switches()
{
    QFETCH(bool, priority);
    QFETCH(bool, invite);
    QFETCH(bool, weChat);
    QFETCH(bool, privateBuild);
    QFETCH(QString, enableMeetingShare);
    QFETCH(QString, shareMode);
    QFETCH(bool, rowShown);
    QFETCH(bool, weChatShown);
    QFETCH(bool, copyLinkShown);
    OvCache::instance()->set(invite, cacheKeyUiConfigStartMeetingInvite());
    OvCache::instance()->set(weChat, cacheKeyUiConfigStartMeetingWx());
    setPrivateBuild(privateBuild ? 1 : 2);
    // The cloud has to be settled before the page is built, since the checks that follow read the
    // page straight after its construction.
    useCloud(priority, enableMeetingShare, shareMode);
    StartMeetingPage page;
    // The page is never shown in this test, so isVisible() would be false for all its children.
    // isHidden() tells whether the widget itself was hidden.
    QCOMPARE(!page.findChild<QWidget *>(QStringLiteral("inviteView"))->isHidden(), rowShown);
    QCOMPARE(!button(&page, "shareByWechatBtn")->isHidden(), weChatShown);
    QCOMPARE(!button(&page, "bt_copy_join")->isHidden(), copyLinkShown);
    // A client-configuration result applies the store's switches again, under the same priority rule.
    emit adaptor().sigClientConfigResult(RookSDK::OvClientConfigResult());
    QTRY_COMPARE(!page.findChild<QWidget *>(QStringLiteral("inviteView"))->isHidden(), rowShown);
    QCOMPARE(!button(&page, "shareByWechatBtn")->isHidden(), weChatShown);
}

// While the row is hidden, a client-configuration result leaves the WeChat button as it was. The
// button starts hidden, and a later result that hides the row and allows WeChat does not bring it
// back. A page newly built with the same store values has the button shown, as the "store: no row"
// case expects.
void TestStartMeetingPage::hiddenRowLeavesTheWeChatButton()
{
    OvCache::instance()->set(false, cacheKeyUiConfigStartMeetingWx());
    StartMeetingPage page;
    QVERIFY(button(&page, "shareByWechatBtn")->isHidden());
    OvCache::instance()->set(false, cacheKeyUiConfigStartMeetingInvite());
    OvCache::instance()->set(true, cacheKeyUiConfigStartMeetingWx());
    emit adaptor().sigClientConfigResult(RookSDK::OvClientConfigResult());
    // Waiting for the row shows that the result has been applied, so the check of the button after
    // it reads the new state.
    QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("inviteView"))->isHidden());
    QVERIFY(button(&page, "shareByWechatBtn")->isHidden());
}

void TestStartMeetingPage::joinLinkIsCutBeforeMt_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");
    QTest::newRow("with ?mt=") << roomLink + "?mt=1&t=2" << roomLink;
    // A query without "?mt=" stays on the link untouched.
    QTest::newRow("without") << roomLink + "?x=1" << roomLink + "?x=1";
    // The cut is made at the first mark: "?mt=1?mt=2" goes as a whole, where a cut at the last
    // mark would leave "?mt=1" behind.
    QTest::newRow("two marks") << roomLink + "?mt=1?mt=2" << roomLink;
    // The search is case-sensitive, so "?MT=1" stays.
    QTest::newRow("other case") << roomLink + "?MT=1" << roomLink + "?MT=1";
    QTest::newRow("empty") << ""
                           << "";
}

void TestStartMeetingPage::joinLinkIsCutBeforeMt()
{
    QFETCH(QString, address);
    QFETCH(QString, link);
    // The static function is checked by itself first, then the page that is fed the same address.
    // A failure here therefore points at the cut and not at the page.
    QCOMPARE(StartMeetingPage::joinLinkOf(address), link);
    StartMeetingPage page;
    fillRoom(page, address);
    QCOMPARE(page.joinLink(), link);
}

void TestStartMeetingPage::startAndRoomOptionsAnswer()
{
    StartMeetingPage page;
    // The start button is disabled until the room is filled in, and a click on a disabled button
    // would send nothing.
    fillRoom(page);
    // Stored as false first, so that the true read after the click can come only from the start.
    // The false default on that read keeps a missing key from passing.
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    QSignalSpy start(&page, &StartMeetingPage::sigMeetingStart);
    QTest::mouseClick(button(&page, "bt_start_meeting"), Qt::LeftButton);
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.at(0).at(0).toString(), ownNumber);
    QVERIFY(OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), false));

    // A result other than 0 must not make the page ask for the room's options. Events are
    // processed before the count, so a queued delivery would have had its chance to make the call.
    emit adaptor().sigUpdateConfConfigJson(7);
    QCoreApplication::processEvents();
    QCOMPARE(engine().callsNamed(QStringLiteral("getMeetingRoomConfig")).size(), 0);
    // Result 0 leads to exactly one request.
    emit adaptor().sigUpdateConfConfigJson(0);
    QTRY_COMPARE(engine().callsNamed(QStringLiteral("getMeetingRoomConfig")).size(), 1);
}

void TestStartMeetingPage::passwordLabelAndLanguageChange()
{
    // The adaptor's password is empty while fillRoom() still passes 1234. The label must say that
    // none is set, so it is the adaptor's value that counts.
    adaptor().meetingRoomPassword.set(QString());
    StartMeetingPage page;
    fillRoom(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(label(&page, "lb_password")->text(), QStringLiteral("未设置入会密码"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the labels can be read at once. The
    // change puts the texts back to their initial state: the number is emptied, and the password
    // label says a password is set although the adaptor has none. After a change of language the
    // room therefore has to be filled in again.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(label(&page, "tv_meeting_number")->text(), QString());
    QCOMPARE(label(&page, "lb_password")->text(), QStringLiteral("已设置入会密码"));
}

// Each button is used twice, and the search under the page's window must still find a single
// dialog in the second round. Hidden children are found too, so a second dialog would be counted
// even if it were not visible.
void TestStartMeetingPage::threeDialogsMadeOnce()
{
    StartMeetingPage page;
    page.resize(704, 485);
    fillRoom(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy joinLink(&page, &StartMeetingPage::sigJoinLink);
    QSignalSpy joinText(&page, &StartMeetingPage::sigJoinText);

    // The join link, twice through the same dialog.
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(button(&page, "bt_copy_join"), Qt::LeftButton);
        const auto links = page.window()->findChildren<ConfJoinLinkDialog *>();
        QCOMPARE(links.size(), 1);
        QTRY_VERIFY(links.first()->isVisible());
        // fillRoom() passed the address with "?mt=1&x=2", so the dialog must have received the cut
        // link.
        QCOMPARE(label(links.first(), "lb_link")->text(), roomLink);
        if (round == 1)
            saveShot(links.first(), QStringLiteral("startmeetingpage-link"));
        QTest::mouseClick(button(links.first(), "bt_copy"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), roomLink);
        // The spy counts over both rounds, so a count equal to the round means one signal for each
        // copy.
        QCOMPARE(joinLink.count(), round);
        QCOMPARE(joinLink.last().at(0).toString(), roomLink);
    }

    // The invitation text, with the password the adaptor caches now.
    adaptor().meetingRoomPassword.set(QStringLiteral("5678"));
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(button(&page, "bt_copy_text"), Qt::LeftButton);
        const auto texts = page.window()->findChildren<ConfJoinTextDialog *>();
        QCOMPARE(texts.size(), 1);
        QTRY_VERIFY(texts.first()->isVisible());
        if (round == 1)
            saveShot(texts.first(), QStringLiteral("startmeetingpage-text"));
        QTest::mouseClick(button(texts.first(), "bt_copy"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        // The room was filled in with 1234, so 5678 shows that the text takes the adaptor's
        // password at the time of the click.
        QVERIFY2(copied.contains(QStringLiteral("入会密码：5678")), qPrintable(copied));
        // The line break right after the link matters: an address still carrying "?mt=1&x=2" would
        // contain the link but not this pair.
        QVERIFY(copied.contains(roomLink + QLatin1Char('\n')));
        QVERIFY(copied.startsWith(QStringLiteral("演示用户 邀请您参加视频会议\n\n")));
        QCOMPARE(joinText.count(), round);
    }

    // The WeChat code of the join link.
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(button(&page, "shareByWechatBtn"), Qt::LeftButton);
        const auto codes = page.window()->findChildren<ConfJoinWechatDialog *>();
        QCOMPARE(codes.size(), 1);
        QTRY_VERIFY(codes.first()->isVisible());
        // Asks for a copy of the pixmap. A label without one returns a null pixmap, which the next
        // check catches.
        const QPixmap code = label(codes.first(), "label_2")->pixmap(Qt::ReturnByValue);
        QVERIFY(!code.isNull());
        QCOMPARE(code.size(), QSize(120, 120));
        if (round == 1)
            saveShot(codes.first(), QStringLiteral("startmeetingpage-wechat"));
        QTest::mouseClick(button(codes.first(), "bt_close"), Qt::LeftButton);
        // The dialog must be gone before the next round, or that round's visibility check would
        // pass on the old showing.
        QTRY_VERIFY(!codes.first()->isVisible());
    }
}

void TestStartMeetingPage::english()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(TAMARO_QM_DIR "/en_US.qm")));
    StartMeetingPage page;
    page.resize(704, 485);
    fillRoom(page);
    QCoreApplication::installTranslator(&english);
    // Installing a translator reaches the page through a posted event, so the English text is
    // waited for. Once it shows, the change of language has been handled.
    QTRY_COMPARE(button(&page, "bt_start_meeting")->text(), QStringLiteral("Start a meeting"));
    // The change of language emptied the number, so it is set again; setting it before the wait
    // would lose it.
    page.setMeetingNumber(ownNumber);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The invitation buttons keep their texts whole.
    for (const char *name : {"shareByWechatBtn", "bt_copy_join", "bt_copy_text"}) {
        QPushButton *invite = button(&page, name);
        // The text's width plus 20 pixels must fit the button: a text 80 pixels wide needs a
        // button of at least 100.
        QVERIFY2(invite->fontMetrics().horizontalAdvance(invite->text()) + 16 + 4 <= invite->width(), name);
    }
    saveShot(&page, QStringLiteral("startmeetingpage-en"));
    QTest::mouseClick(button(&page, "bt_copy_text"), Qt::LeftButton);
    auto *text = page.window()->findChild<ConfJoinTextDialog *>();
    QTRY_VERIFY(text->isVisible());
    // The inviter's name is data from fillRoom() and stays as it was given; only the sentence
    // around it is translated.
    QCOMPARE(label(text, "lb_title2")->text(), QStringLiteral("演示用户 is inviting you to a video meeting"));
    QCOMPARE(label(text, "lb_22")->text(), QStringLiteral("Call Password:1234"));
    saveShot(text, QStringLiteral("startmeetingpage-text-en"));
    text->close();
    QTest::mouseClick(button(&page, "bt_copy_join"), Qt::LeftButton);
    auto *link = page.window()->findChild<ConfJoinLinkDialog *>();
    QTRY_VERIFY(link->isVisible());
    QCOMPARE(label(link, "lb_title")->text(), QStringLiteral("Link invitation"));
    saveShot(link, QStringLiteral("startmeetingpage-link-en"));
    link->close();
    // The translator belongs to the whole application, so it is taken out before the local object
    // goes.
    QCoreApplication::removeTranslator(&english);
}

TAMARO_TEST_MAIN(TestStartMeetingPage)
#include "tst_startmeetingpage.moc"
