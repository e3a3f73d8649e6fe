// The older join-by-number window on the fake pre-login engine: its form, wake-up events, the link-mode
// join by the event's fields, signed-in mode's meetingStart, sign-in results by state, error, capability 18
// and the wake-up flag, the registration window owning the results, back, the cloud keys with the mute
// box's alignment, the mute states put back, the sign-out question and the meeting's end reason.

#include "fakepreloginengine.h"
#include "legacyhomefixture.h"

#include <aboutdialog.h>
#include <dialogcontext.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <joinmeetingwithurl.h>
#include <loginmenu.h>
#include <modalrun.h>
#include <ovawakeevent.h>
#include <ovcapability.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <proxydialog.h>
#include <registerwithphone.h>
#include <serverconfigdialog.h>
#include <uiconfig.h>
#include <utils.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Goes through the real link parser, so the tests use the same text form as a real link. The event
// is owned here and freed on return. Callers poll for the effect, as the window need not have
// reacted by the time this returns.
void postWakeUp(const QString &link)
{
    std::unique_ptr<OvAwakeEvent> event(OvAwakeEvent::fromUrl(link));
    QVERIFY(event);
    OvEventBus::instance()->post(event.get());
}

// Answers the next modal dialog with the button of that caption.
void answerNextDialog(const QString &caption)
{
    // Has to be called before the code that opens the dialog, since that code does not return
    // until the dialog is answered. The zero timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [caption] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<OvDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == caption) {
                    button->click();
                    // Leaves the whole search after one click. The click ends the dialog, so
                    // neither its buttons nor the list of windows should be walked any further.
                    return;
                }
        }
        // Aborts the run on purpose: with no button pressed, a modal dialog would keep its event
        // loop going and the test would hang.
        qFatal("no dialog with %s", qPrintable(caption));
    });
}
} // namespace

using PreLoginFixture::part;

// Each test gets a window on a fresh fake engine, acts on its widgets, the event bus or the
// engine's signals, and then reads the fake's list of requests, the window's signals and its
// labels. The bus, hook manager, capabilities, UI configuration and build edition are shared by
// the tests. init() resets the first four, and a test that sets the edition puts it back itself.
class TestJoinMeetingWithUrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formSizesAndTexts();
    void wakeUpEventsFillTheWindow();
    void linkModeJoin_data();
    void linkModeJoin();
    void signedInModeStartsTheMeetingWithoutPassword();
    void loginResults_data();
    void loginResults();
    void registrationWindowOwnsTheResults();
    void backDropsTheStickyWakeUp();
    void cloudKeysAndMuteBoxAlignment();
    void muteStatesArePutBack();
    void signOutQuestion_data();
    void signOutQuestion();
    void meetingEndReason();
    void privateBuildHidesTheRegisterButtonUntilTheCloudShowsIt();
    void serverActionAsksForAuthorisationInAPrivateBuild_data();
    void serverActionAsksForAuthorisationInAPrivateBuild();
    void aboutActionRunsTheAboutDialog();
    void windowMenuIsRebuilt();

private:
    joinmeetingwithurl *makeWindow(bool signedInMode);

    FakePreLoginEngine *fake = nullptr;
    // Turns null when the window is deleted, so a test may delete it early and cleanup() can still
    // run its own delete, which does nothing on null.
    QPointer<joinmeetingwithurl> window;
};

void TestJoinMeetingWithUrl::initTestCase()
{
    LegacyHomeFixture::engine();
}

// A sticky event is handed to later subscribers too, so one left on the bus would fill the next
// window. The capability list is replaced by one without 18, and the server name is one for which
// a join asks for no server change, so a test that needs another state sets it itself.
void TestJoinMeetingWithUrl::init()
{
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    OvHookManager::instance()->setWakeLogin(false);
    OvCapability::instance()->onReportCapabilityResult(0, {1});
    UIConfig::instance()->serverName = QStringLiteral("standin.velmora.invalid");
}

void TestJoinMeetingWithUrl::cleanup()
{
    delete window;
}

// Overwrites both members, so an earlier window has to be deleted before a second call or nothing
// here would refer to it any more. The fake goes in through the constructor because the window
// already uses the engine while it is being built.
joinmeetingwithurl *TestJoinMeetingWithUrl::makeWindow(bool signedInMode)
{
    fake = new FakePreLoginEngine;
    window = new joinmeetingwithurl(nullptr, false, signedInMode, fake);
    window->show();
    return window;
}

void TestJoinMeetingWithUrl::formSizesAndTexts()
{
    makeWindow(false);
    QCOMPARE(window->size(), QSize(324, 424));
    QCOMPARE(part<QFrame>(*window, "frame")->size(), QSize(320, 420));
    QCOMPARE(part<QLabel>(*window, "label")->text(), QStringLiteral("加入会议"));
    QCOMPARE(part<QLineEdit>(*window, "meetingNumberlineEdit")->placeholderText(),
             QStringLiteral("输入终端号/会议号"));
    QCOMPARE(part<QLineEdit>(*window, "nameEdit")->placeholderText(), QStringLiteral("会议中显示的名字"));
    QCOMPARE(part<QLineEdit>(*window, "nameEdit")->text(), homeDirName());
    QCOMPARE(part<QLabel>(*window, "error_label")->text(), QStringLiteral("无效的号码，请重新输入"));
    // The form already gives the label its text, so a hidden label is what says that there is no
    // error. Comparing the text alone would not show it.
    QVERIFY(part<QLabel>(*window, "error_label")->isHidden());
    QCOMPARE(part<QCheckBox>(*window, "camera_checkBox")->text(), QStringLiteral("入会时关闭摄像头"));
    QCOMPARE(part<QCheckBox>(*window, "mute_checkBox")->text(), QStringLiteral("入会时静音"));
    QVERIFY(part<QPushButton>(*window, "logoutButton")->isHidden());
    QVERIFY(!part<QPushButton>(*window, "backButton")->isHidden());
    QCOMPARE(part<QPushButton>(*window, "more_button")->size(), QSize(24, 24));
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->styleSheet().contains(QStringLiteral("#joinMeetingButton")));
    QVERIFY(!window->styleSheet().contains(QStringLiteral("%B1%")));
    // Real key presses are needed here because setText passes by a line edit's validator. The
    // letter is dropped and the digits around it stay, so "12a3" becomes "123".
    QTest::keyClicks(part<QLineEdit>(*window, "meetingNumberlineEdit"), QStringLiteral("12a3"));
    QCOMPARE(part<QLineEdit>(*window, "meetingNumberlineEdit")->text(), QStringLiteral("123"));
}

void TestJoinMeetingWithUrl::wakeUpEventsFillTheWindow()
{
    makeWindow(false);
    auto *join = part<QPushButton>(*window, "joinMeetingButton");
    // An empty number disables the join button, while the mute option in the same link still ticks
    // its box and reaches the engine. The second link below names only the camera, so it also
    // shows that a missing option leaves the mute box as it was.
    postWakeUp(QStringLiteral("tamaro://joinmeeting?number=&autoAudioMute=true"));
    QTRY_VERIFY(!join->isEnabled());
    QVERIFY(part<QCheckBox>(*window, "mute_checkBox")->isChecked());
    QVERIFY(fake->micMuted);
    postWakeUp(QStringLiteral("tamaro://joinmeeting?number=100200300&autoVideoMute=true"));
    QTRY_VERIFY(join->isEnabled());
    QCOMPARE(part<QLineEdit>(*window, "meetingNumberlineEdit")->text(), QStringLiteral("100200300"));
    QVERIFY(part<QCheckBox>(*window, "camera_checkBox")->isChecked());
    // A box is never unchecked by an event.
    QVERIFY(part<QCheckBox>(*window, "mute_checkBox")->isChecked());
}

void TestJoinMeetingWithUrl::linkModeJoin_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("cloudServer");
    QTest::addColumn<bool>("hidden");
    const QString plain = QStringLiteral("standin.velmora.invalid");
    const QString zone = QStringLiteral("zone1.velmora.com");
    // The link's display name is the one sent, although the name field was filled with another
    // before the event came. The two rows after this one leave out the name or the number: then
    // nothing is requested, there is no fall back to an anonymous login, and the window stays
    // open.
    QTest::newRow("external ids")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=u1&displayName=Li&number=1" << plain
        << "loginWithExtId ENT u1 Li" << false << true;
    QTest::newRow("external ids without name")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=u1&number=1" << plain << "" << false << false;
    QTest::newRow("external ids without number")
        << "tamaro://joinmeeting?externalId=ENT&externalUserId=u1&displayName=Li" << plain << "" << false
        << false;
    // The request is compared as a whole string, so the double space before the last word is part
    // of the expectation.
    QTest::newRow("token")
        << "tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login&number=1" << plain
        << "loginWithToken 访客 /login demo-token  login" << false << true;
    QTest::newRow("anonymous") << "tamaro://joinmeeting?number=1" << plain << "anonymousLogin 访客 0" << false
                               << true;
    // Read with its neighbours: an anonymous join asks for the cloud server only when the
    // configured server is a zone and the link names no access server. The same link on the plain
    // server, or with an access server on the zone, leaves the server alone.
    QTest::newRow("anonymous on a zone server")
        << "tamaro://joinmeeting?number=1" << zone << "anonymousLogin 访客 0" << true << true;
    QTest::newRow("anonymous with its access server")
        << "tamaro://joinmeeting?number=1&accessServer=a.example.com" << zone << "anonymousLogin 访客 0"
        << false << true;
    // An empty link means that no event is posted, so the number field stays empty. The join still
    // goes out as an anonymous login.
    QTest::newRow("no wake-up event") << "" << zone << "anonymousLogin 访客 0" << true << true;
}

void TestJoinMeetingWithUrl::linkModeJoin()
{
    QFETCH(QString, link);
    QFETCH(QString, server);
    QFETCH(QString, request);
    QFETCH(bool, cloudServer);
    QFETCH(bool, hidden);
    UIConfig::instance()->serverName = server;
    makeWindow(false);
    part<QLineEdit>(*window, "nameEdit")->setText(QStringLiteral("访客"));
    if (!link.isEmpty()) {
        postWakeUp(link);
        // Waits until the number has arrived in the field. For a link without a number there is
        // nothing to wait for and the condition holds at once, so the processEvents() that follows
        // is what gives that event its chance.
        QTRY_VERIFY(!part<QLineEdit>(*window, "meetingNumberlineEdit")->text().isEmpty() ||
                    !link.contains(QLatin1String("number=")));
        QCoreApplication::processEvents();
    }
    // Created after the window is built and the link handled, so only server requests made by the
    // join itself are counted.
    QSignalSpy servers(UIConfig::instance(), &UIConfig::restServerUpdateRequested);
    QTest::mouseClick(part<QPushButton>(*window, "joinMeetingButton"), Qt::LeftButton);
    QCOMPARE(fake->requests, request.isEmpty() ? QStringList() : QStringList{request});
    QCOMPARE(servers.count(), cloudServer ? 1 : 0);
    QCOMPARE(window->isHidden(), hidden);
}

void TestJoinMeetingWithUrl::signedInModeStartsTheMeetingWithoutPassword()
{
    makeWindow(true);
    QSignalSpy starts(window.data(), &joinmeetingwithurl::meetingStart);
    part<QLineEdit>(*window, "meetingNumberlineEdit")->setText(QStringLiteral("100200300"));
    part<QLineEdit>(*window, "nameEdit")->setText(QStringLiteral("小李"));
    // The two boxes get different values so that a mix-up of the signal's third and fourth
    // arguments would show: the microphone's true has to come before the camera's false.
    part<QCheckBox>(*window, "mute_checkBox")->setChecked(true);
    part<QCheckBox>(*window, "camera_checkBox")->setChecked(false);
    QTest::mouseClick(part<QPushButton>(*window, "joinMeetingButton"), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    const QList<QVariant> start = starts.takeFirst();
    QCOMPARE(start.at(0).toString(), QStringLiteral("100200300"));
    QCOMPARE(start.at(1).toString(), QString());
    QCOMPARE(start.at(2).toBool(), true);
    QCOMPARE(start.at(3).toBool(), false);
    QCOMPARE(start.at(4).toBool(), true);
    // In this mode the join is handed on through the signal alone. Nothing may be asked of the
    // pre-login engine, and the password argument is empty.
    QVERIFY(fake->requests.isEmpty());
    QVERIFY(window->isHidden());
    QVERIFY(part<QLabel>(*window, "error_label")->text().isEmpty());
}

// The rows in short: state 0 ends the window whatever the code, state 3 brings it back, and
// another state changes nothing. With a code, the error text is the server's own only if
// capability 18 is present and the server sent a message; otherwise it is the client's text for
// that code. During a wake-up login the window returns without an error.
void TestJoinMeetingWithUrl::loginResults_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("capability18");
    QTest::addColumn<bool>("wakeLogin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("errorText"); // "-": label hidden; "code": the client's text of the code
    QTest::newRow("signed in") << 0 << 0 << false << false << "" << true << "-";
    QTest::newRow("signed in with a code") << 0 << 5 << false << false << "" << true << "-";
    QTest::newRow("signed out") << 3 << 0 << false << false << "" << false << "-";
    QTest::newRow("refused") << 3 << 2001 << false << false << "服务器的说明" << false << "code";
    QTest::newRow("refused, server words")
        << 3 << 2001 << true << false << "服务器的说明" << false << "服务器的说明";
    QTest::newRow("refused, server silent") << 3 << 2001 << true << false << "" << false << "code";
    QTest::newRow("refused during a wake-up login") << 3 << 2001 << true << true << "x" << false << "-";
    QTest::newRow("other state") << 1 << 0 << false << false << "" << false << "unchanged";
}

void TestJoinMeetingWithUrl::loginResults()
{
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(bool, capability18);
    QFETCH(bool, wakeLogin);
    QFETCH(QString, message);
    QFETCH(bool, ends);
    QFETCH(QString, errorText);
    OvCapability::instance()->onReportCapabilityResult(0, capability18 ? QVector<int>{18} : QVector<int>{1});
    OvHookManager::instance()->setWakeLogin(wakeLogin);
    makeWindow(false);
    // Hidden first, as it is after a join, so that a visible window afterwards can only be the
    // work of the result.
    window->hide();
    QSignalSpy ended(window.data(), &joinmeetingwithurl::joinWithUrlEnd);
    emit fake->loginResult(state, error, message);
    QCOMPARE(ended.count(), ends ? 1 : 0);
    if (ends) {
        // The second argument is true after a sign-in and false when the user goes back, which is
        // how a receiver can tell the two endings apart.
        QCOMPARE(ended.at(0).at(1).toBool(), true);
        return;
    }
    auto *label = part<QLabel>(*window, "error_label");
    if (errorText == QLatin1String("unchanged")) {
        // An unhandled state has to leave the window hidden. That is the whole check, since no
        // label is touched in this case.
        QVERIFY(window->isHidden());
        return;
    }
    QVERIFY(window->isVisible());
    if (errorText == QLatin1String("-")) {
        QVERIFY(label->isHidden());
        return;
    }
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), errorText == QLatin1String("code")
                                ? ErrorCodeHelper::instance()->loginErrorDescription(error)
                                : errorText);
}

void TestJoinMeetingWithUrl::registrationWindowOwnsTheResults()
{
    makeWindow(false);
    QSignalSpy ended(window.data(), &joinmeetingwithurl::joinWithUrlEnd);
    QTest::mouseClick(part<QPushButton>(*window, "registerPushButton"), Qt::LeftButton);
    QVERIFY(window->isHidden());
    QVERIFY(window->hasRegisterWindow());
    QPointer<RegisterWithPhone> registration = window->registerWindow();
    QVERIFY(registration->isVisible());
    // This result would end the join window if no registration window were open. While one exists
    // the result has to be left to it, so the count stays at 0.
    emit fake->loginResult(0, 0, QString());
    QCOMPARE(ended.count(), 0);
    window->setRegisterWindowHidden(true);
    QVERIFY(registration->isHidden());
    window->setRegisterWindowHidden(false);
    QVERIFY(registration->isVisible());

    // Back from the registration window: the join window returns where that window was.
    emit registration->gotoLogin(false, QPoint(40, 30), false);
    QVERIFY(!window->hasRegisterWindow());
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(40, 30));
    // The join window drops its reference at once, but the registration window is still sending
    // the signal at that moment. Its deletion is therefore waited for and not expected on the
    // spot.
    QTRY_VERIFY(registration.isNull());

    // "登录入会": the builder takes over at the point given.
    window->openRegisterWindow();
    registration = window->registerWindow();
    emit registration->gotoLogin(true, QPoint(10, 20), true);
    // The spy has been counting since the start of the test, so 1 also proves that the earlier
    // return with false did not end the join window.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toPoint(), QPoint(10, 20));
    QCOMPARE(ended.at(0).at(1).toBool(), true);
    QTRY_VERIFY(registration.isNull());
}

void TestJoinMeetingWithUrl::backDropsTheStickyWakeUp()
{
    std::unique_ptr<OvAwakeEvent> sticky(
        OvAwakeEvent::fromUrl(QStringLiteral("tamaro://joinmeeting?number=42")));
    // Posted before the window exists, so the number can reach the field only because the bus
    // hands a sticky event to a later subscriber.
    OvEventBus::instance()->postSticky(sticky.get());
    makeWindow(false);
    QTRY_COMPARE(part<QLineEdit>(*window, "meetingNumberlineEdit")->text(), QStringLiteral("42"));
    QSignalSpy ended(window.data(), &joinmeetingwithurl::joinWithUrlEnd);
    QSignalSpy servers(UIConfig::instance(), &UIConfig::restServerUpdateRequested);
    QTest::mouseClick(part<QPushButton>(*window, "backButton"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(1).toBool(), false);
    QCOMPARE(servers.count(), 1);
    // The old window has to go before makeWindow() overwrites the pointer. The second window then
    // stands for a later visit.
    delete window;
    makeWindow(false);
    // The field is empty from the start, so a polling check would pass at once and prove nothing.
    // Running the pending events first gives a sticky event that was still there the chance to
    // arrive.
    QCoreApplication::processEvents();
    QVERIFY(part<QLineEdit>(*window, "meetingNumberlineEdit")->text().isEmpty());
}

void TestJoinMeetingWithUrl::cloudKeysAndMuteBoxAlignment()
{
    makeWindow(false);
    auto *camera = part<QCheckBox>(*window, "camera_checkBox");
    auto *mute = part<QCheckBox>(*window, "mute_checkBox");
    auto *frame = part<QFrame>(*window, "frame");
    window->onCloudConfigChanged({{QStringLiteral("showVideoSettings"), QStringLiteral("false")}});
    // A change of visibility only marks the layout as out of date until the event loop gets to it.
    // Activating it by hand makes the positions compared next valid now.
    frame->layout()->activate();
    QVERIFY(camera->isHidden());
    // With the camera box gone the mute box moves to the left edge, at x = 33. With both shown it
    // sits at the right edge instead: right() is x + width - 1, which explains the extra 1, and in
    // a frame 320 wide gives 320 - 9 - 24 - 1 = 286.
    QCOMPARE(mute->x(), 9 + 24);
    window->onCloudConfigChanged({{QStringLiteral("showVideoSettings"), QStringLiteral("true")}});
    frame->layout()->activate();
    QVERIFY(!camera->isHidden());
    QCOMPARE(mute->geometry().right(), frame->width() - 9 - 24 - 1);
    QVERIFY(mute->x() > camera->geometry().right());

    window->onCloudConfigChanged({{QStringLiteral("showAudioSettings"), QStringLiteral("no")}});
    QVERIFY(mute->isHidden());
    window->onCloudConfigChanged({{QStringLiteral("allowRegisterAccount"), QStringLiteral("false")}});
    QVERIFY(part<QPushButton>(*window, "registerPushButton")->isHidden());
    window->onCloudConfigChanged({{QStringLiteral("allowRegisterAccount"), QStringLiteral("true")}});
    QVERIFY(!part<QPushButton>(*window, "registerPushButton")->isHidden());
    // Only the text "true" ticks a box. The camera's "1" is not taken as yes, so that box stays
    // clear, while the mute box is ticked and the engine is told.
    window->onCloudConfigChanged({{QStringLiteral("audioMuteDefault"), QStringLiteral("true")},
                                  {QStringLiteral("videoMuteDefault"), "1"}});
    QVERIFY(mute->isChecked());
    QVERIFY(!camera->isChecked());
    QVERIFY(fake->micMuted);
}

void TestJoinMeetingWithUrl::muteStatesArePutBack()
{
    QStringList log;
    fake = new FakePreLoginEngine;
    // The window is built by hand here and not by makeWindow(), because the fake's states and its
    // log have to be in place before the constructor touches the engine.
    fake->micMuted = false;
    fake->videoMuted = true;
    fake->muteLog = &log;
    window = new joinmeetingwithurl(nullptr, false, false, fake);
    // The states saved are those after the cloud defaults reached the engine.
    const bool savedMic = fake->micMuted;
    const bool savedVideo = fake->videoMuted;
    log.clear();
    // Each box is set to the opposite of the saved state, so that the restoring is a real change.
    // If the microphone was saved as 0, the log reads "mic 1" here and "mic 0" after the delete.
    part<QCheckBox>(*window, "mute_checkBox")->setChecked(!savedMic);
    part<QCheckBox>(*window, "camera_checkBox")->setChecked(!savedVideo);
    QCOMPARE(log, (QStringList{QStringLiteral("mic %1").arg(!savedMic),
                               QStringLiteral("video %1").arg(!savedVideo)}));
    // The destructor does the restoring, the microphone before the video. The first two log
    // entries are those of the clicks, so mid(2) leaves just what the deletion wrote.
    delete window;
    QCOMPARE(log.mid(2), (QStringList{QStringLiteral("mic %1").arg(savedMic),
                                      QStringLiteral("video %1").arg(savedVideo)}));
}

void TestJoinMeetingWithUrl::signOutQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("cancel") << "取消" << false;
    QTest::newRow("ok") << "确定" << true;
}

void TestJoinMeetingWithUrl::signOutQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, signsOut);
    makeWindow(false);
    QSignalSpy loggedOut(window.data(), &joinmeetingwithurl::logout);
    // The answer is arranged first because onLogout() returns only after the question is closed.
    // Cancelling must leave neither a signal nor a logout request behind.
    answerNextDialog(button);
    window->onLogout();
    QCOMPARE(loggedOut.count(), signsOut ? 1 : 0);
    QCOMPARE(fake->requests, signsOut ? QStringList{QStringLiteral("logout")} : QStringList());
}

void TestJoinMeetingWithUrl::meetingEndReason()
{
    makeWindow(false);
    auto *label = part<QLabel>(*window, "error_label");
    // The first reason leaves the label with the text from the form, the second replaces it with
    // the one about the password. Only the text is compared, not whether the label is shown.
    window->showMeetingEndReason(QStringLiteral("Hangup"));
    QCOMPARE(label->text(), QStringLiteral("无效的号码，请重新输入"));
    window->showMeetingEndReason(QStringLiteral("InvalidConfPasswd"));
    QCOMPARE(label->text(), QStringLiteral("会议密码错误，请重新输入"));
}

void TestJoinMeetingWithUrl::privateBuildHidesTheRegisterButtonUntilTheCloudShowsIt()
{
    // The edition has to be set before the window is built, as the button's first state depends on
    // it. The value is shared, so it is put back to 0 at the end for the tests that follow.
    setPrivateBuild(1);
    makeWindow(false);
    auto *registerButton = part<QPushButton>(*window, "registerPushButton");
    QVERIFY(registerButton->isHidden());
    window->onCloudConfigChanged({{QStringLiteral("allowRegisterAccount"), QStringLiteral("true")}});
    QVERIFY(!registerButton->isHidden());
    setPrivateBuild(0);
}

void TestJoinMeetingWithUrl::serverActionAsksForAuthorisationInAPrivateBuild_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("private") << 1 << QStringList{QStringLiteral("getAuthSync meet.example.com")};
    QTest::newRow("public") << 2 << QStringList();
}

void TestJoinMeetingWithUrl::serverActionAsksForAuthorisationInAPrivateBuild()
{
    QFETCH(int, edition);
    QFETCH(QStringList, requests);
    setPrivateBuild(edition);
    makeWindow(false);
    // The server dialog is modal, so the timer that fills it in and confirms it is started before
    // the action. The code inside runs from the dialog's event loop.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<ServerConfigDialog *>(top); dialog && dialog->isVisible()) {
                part<QLineEdit>(*dialog, "serverNameEntryLogin")->setText(QStringLiteral("meet.example.com"));
                part<QPushButton>(*dialog, "generalSetServerOKButton")->click();
                return;
            }
        qFatal("no server dialog");
    });
    window->onActionServerConfig();
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // would otherwise carry the edition into the next test.
    setPrivateBuild(0);
    QCOMPARE(fake->requests, requests);
}

void TestJoinMeetingWithUrl::aboutActionRunsTheAboutDialog()
{
    DialogContext::instance()->init();
    makeWindow(false);
    QList<QDialog *> run;
    // Takes the place of the modal run for as long as this object lives. The dialog is only noted
    // and 0 is returned at once, so nobody has to close it and the test can look at its type
    // afterwards.
    ScopedModalRunner runner([&run](QDialog *dialog) {
        run << dialog;
        return 0;
    });
    window->onActionAbout();
    QCOMPARE(run.size(), 1);
    QVERIFY(qobject_cast<AboutDialog *>(run.first()));
}

void TestJoinMeetingWithUrl::windowMenuIsRebuilt()
{
    makeWindow(false);
    auto *more = part<QPushButton>(*window, "more_button");
    QMenu *first = more->menu();
    QVERIFY(first);
    // Watched through a QPointer, since the old menu object may outlive the rebuild for a moment.
    // The waiting check below sees it go, and the count after it shows that one is left, so
    // rebuilding does not pile menus up.
    QPointer<LoginMenu> firstMenu = window->findChild<LoginMenu *>();
    window->initLoginMenu();
    QVERIFY(more->menu());
    // Only the address of the first menu is compared. After the rebuild it must not be
    // dereferenced.
    QVERIFY(more->menu() != first);
    QTRY_VERIFY(firstMenu.isNull());
    QCOMPARE(window->findChildren<LoginMenu *>().size(), 1);
    // The proxy entry is always there, last; each run replaces the dialog kept from the one before.
    QList<QDialog *> run;
    ScopedModalRunner runner([&run](QDialog *dialog) {
        run << dialog;
        return 0;
    });
    // Read after the rebuild, so the actions are those of the menu now on the button. Entries
    // taken from the first menu could already be gone.
    const QList<QAction *> entries = more->menu()->actions();
    QVERIFY(!entries.isEmpty());
    entries.last()->trigger();
    QCOMPARE(run.size(), 1);
    QVERIFY(qobject_cast<ProxyDialog *>(run.first()));
    QCOMPARE(window->proxyDialog(), run.first());
    // Shows when the first proxy dialog goes. It must be null right after the second trigger, with
    // no waiting: the old dialog is deleted as part of opening the new one, not later by the event
    // loop.
    QPointer<QDialog> firstProxy = run.first();
    entries.last()->trigger();
    QCOMPARE(run.size(), 2);
    QVERIFY(firstProxy.isNull());
    QCOMPARE(window->proxyDialog(), run.last());
    // The dialog has no parent, so deleting the window does not delete it through the parent link.
    // The reference kept in the window is what the next run uses to replace it.
    QVERIFY(!window->proxyDialog()->parentWidget());
}

TAMARO_TEST_MAIN(TestJoinMeetingWithUrl)
#include "tst_joinmeetingwithurl.moc"
