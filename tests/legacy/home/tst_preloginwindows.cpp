// On a real display with the meeting-kit bundle: the three older pre-login windows at their sizes, a
// launch link's meeting joined anonymously on the fake engine, the demo phone registered on the stand-in
// engine library through its "already registered" answer, and a server stored through the dialog opened
// from the join window's menu action. TAMARO_SCREENSHOT_DIR keeps a picture of each window.

#include "fakepreloginengine.h"
#include "legacyhomefixture.h"
#include "standinadaptor.h"

#include <basescrollbar.h>
#include <joinmeetingwithurl.h>
#include <ovawakeevent.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <phoneareaselect.h>
#include <preloginadaptor.h>
#include <registerwithphone.h>
#include <serverconfigdialog.h>
#include <uiconfig.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace LegacyHomeFixture;
using PreLoginFixture::part;

namespace {
constexpr int standInAnswerMs = 10000;

// White is the windows' panel colour; a window that did not paint shows none of it in its middle.
bool panelIsWhite(const QImage &image)
{
    // The sampled pixel is centred across the width and lies 12 image pixels above the bottom
    // edge: for a 324 x 424 picture that is (162, 412).
    return image.pixelColor(image.width() / 2, image.height() - 12) == QColor(Qt::white);
}
} // namespace

class TestPreLoginWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void joinWindowJoinsALinkAnonymously();
    void registrationSignsTheDemoPhoneInOnTheStandIn();
    void serverDialogHandsTheServerToTheEngine();
    void areaCodeListOnScreen();
    void signOutQuestionOnScreen();
    void englishWindows();

private:
    QString standInLog() const;

    StandInAdaptor standIn;
};

void TestPreLoginWindows::initTestCase()
{
    // The fake engine is set up first, so both engines are there before any test builds a window.
    engine();
    QVERIFY(standIn.start());
}

void TestPreLoginWindows::cleanupTestCase()
{
    standIn.stop();
}

// The file is opened and read anew on each call, so a polling check sees lines added in the
// meantime. While there is no file the result is an empty text and the polling simply goes on.
QString TestPreLoginWindows::standInLog() const
{
    QFile file(standIn.logDir() + QStringLiteral("/rooksdk-standin.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestPreLoginWindows::joinWindowJoinsALinkAnonymously()
{
    engine().clearCalls();
    UIConfig::instance()->serverName = QStringLiteral("standin.velmora.invalid");
    joinmeetingwithurl window(nullptr, false, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The test keeps ownership of the event and lends the bus a plain pointer. The event stays
    // alive to the end of the test, well past the moment the window has taken the number from it.
    std::unique_ptr<OvAwakeEvent> link(
        OvAwakeEvent::fromUrl(QStringLiteral("tamaro://joinmeeting?number=100200300&autoAudioMute=true")));
    OvEventBus::instance()->post(link.get());
    // Polled, because the number may reach the field only after the event loop has run.
    QTRY_COMPARE(part<QLineEdit>(window, "meetingNumberlineEdit")->text(), QStringLiteral("100200300"));
    part<QLineEdit>(window, "nameEdit")->setText(QStringLiteral("访客小王"));
    QCOMPARE(window.size(), QSize(324, 424));
    const QImage image = screenShot(window, QStringLiteral("joinmeetingwithurl.png"));
    // The window size counts logical pixels and the picture device pixels: at a ratio of 2 the
    // picture has to be 648 x 848.
    QCOMPARE(image.size(), QSize(324, 424) * window.devicePixelRatioF());
    QVERIFY(colourCount(image) > 20);
    QVERIFY(panelIsWhite(image));
    // Ticked by autoAudioMute=true in the link; the test itself never touches the box.
    QVERIFY(part<QCheckBox>(window, "mute_checkBox")->isChecked());

    QSignalSpy ended(&window, &joinmeetingwithurl::joinWithUrlEnd);
    QTest::mouseClick(part<QPushButton>(window, "joinMeetingButton"), Qt::LeftButton);
    // The window hides during the click itself, before the engine has answered anything.
    QVERIFY(window.isHidden());
    const QVector<FakeCall> joins = engine().callsNamed(QStringLiteral("anomousLogin"));
    QCOMPARE(joins.size(), 1);
    QCOMPARE(QString::fromUtf8(joins.first().args.value(0).toByteArray()), QStringLiteral("访客小王"));
    // The fake engine does not answer by itself, so the successful sign-in is played by hand. The
    // lambda holds the account by reference, which is fine because the local outlives the wait
    // below.
    RookSDK::OvAccountInfo account;
    account.displayName = "访客小王";
    engine().play({[&account](RookSDK::IRookSDKCallbacks &c) {
        c.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0), account);
    }});
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).toBool(), true);
}

void TestPreLoginWindows::registrationSignsTheDemoPhoneInOnTheStandIn()
{
    QPointer<RegisterWithPhone> window =
        new RegisterWithPhone(nullptr, QPoint(0, 0), QString(), new PreLoginAdaptor(standIn.get()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(328, 428));
    QTest::keyClicks(part<QLineEdit>(*window, "phone_lineedit"), QStringLiteral("13800138000"));
    QTest::mouseClick(part<QPushButton>(*window, "sendcode_button"), Qt::LeftButton);
    // The stand-in knows the demo phone: the window asks for a sign-in code instead.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRegistering(), standInAnswerMs);
    QTest::keyClicks(part<QLineEdit>(*window, "verification_lineedit"), QStringLiteral("123456"));
    const QImage image = screenShot(*window, QStringLiteral("registerwithphone.png"));
    QCOMPARE(image.size(), QSize(328, 428) * window->devicePixelRatioF());
    QVERIFY(colourCount(image) > 20);
    QVERIFY(panelIsWhite(image));
    // The caption says that a new code can be sent in 60 seconds, the start of the countdown. Slow
    // steps added above this check could let the count move on first.
    QCOMPARE(part<QPushButton>(*window, "sendcode_button")->text(), QStringLiteral("60s后重新发送"));

    QTest::mouseClick(part<QPushButton>(*window, "verification_button"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), standInAnswerMs);
    QCOMPARE(standIn->loginState(), RookSDK::OvLoginState_LoggedIn);
    QCOMPARE(standIn->displayName.get(), QStringLiteral("演示用户"));
    // Only the eleven digits were typed. The account kept is the full form with the window's
    // preset area code, +86-13800138000.
    QCOMPARE(standIn->signInAccount.get(), QStringLiteral("+86-13800138000"));
}

void TestPreLoginWindows::serverDialogHandsTheServerToTheEngine()
{
    engine().clearCalls();
    joinmeetingwithurl join(nullptr, false, false);
    QImage image;
    QSize dialogSize;
    QSize panelSize;
    // onActionServerConfig() returns only after its dialog has closed, so the dialog has to be
    // worked from inside. The timer is started first and fires in the dialog's own event loop;
    // size, panel and picture are carried out through the captured locals.
    QTimer::singleShot(0, [&] {
        ServerConfigDialog *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ServerConfigDialog *>(top); found && found->isVisible())
                dialog = found;
        // A failing QVERIFY would merely leave the lambda and the dialog would stay open, blocking
        // the test for good. qFatal() ends the run at once.
        if (!dialog)
            qFatal("no server dialog");
        if (!QTest::qWaitForWindowExposed(dialog))
            qFatal("the server dialog was never shown");
        dialogSize = dialog->size();
        panelSize = part<QWidget>(*dialog, "trueWidget")->size();
        part<QLineEdit>(*dialog, "serverNameEntryLogin")->setText(QStringLiteral("meet.example.com"));
        part<QLineEdit>(*dialog, "httpPortEntryLogin")->setText(QStringLiteral("80"));
        part<QLineEdit>(*dialog, "httpsPortEntryLogin")->setText(QStringLiteral("8443"));
        image = screenShot(*dialog, QStringLiteral("serverconfigdialog.png"));
        // The OK click closes the dialog and so lets the blocked call below return.
        QTest::mouseClick(part<QPushButton>(*dialog, "generalSetServerOKButton"), Qt::LeftButton);
    });
    join.onActionServerConfig();
    // The frameless layer draws a one-pixel frame around the dialog's 460 x 280 panel.
    QCOMPARE(dialogSize.width(), 460);
    // The outer height has some room for the frame, while the panel inside has to be exactly 280.
    QVERIFY(dialogSize.height() <= 290);
    QCOMPARE(panelSize.height(), 280);
    QVERIFY(colourCount(image) > 20);
    QCOMPARE(UIConfig::instance()->serverName, QStringLiteral("meet.example.com"));
    const QVector<FakeCall> servers = engine().callsNamed(QStringLiteral("updateRestServer"));
    QCOMPARE(servers.size(), 1);
    // The engine is given the host with the HTTPS port, 8443. The HTTP port 80 does not appear in
    // this argument.
    QCOMPARE(servers.first().args.value(0).toByteArray(), QByteArray("meet.example.com:8443"));
    // Every adaptor follows the server setting: the stand-in notes it in its log.
    QTRY_VERIFY(standInLog().contains(QStringLiteral("updateRestServer meet.example.com:8443")));
}

void TestPreLoginWindows::areaCodeListOnScreen()
{
    RegisterWithPhone window(nullptr, QPoint(0, 0), QString(), new FakePreLoginEngine);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(part<QPushButton>(window, "areacode_number_button"), Qt::LeftButton);
    PhoneAreaSelect *popup = window.areaPopup();
    QVERIFY(popup && popup->isVisible());
    // The rows may arrive after the popup is visible, so their number is polled.
    QTRY_VERIFY(popup->listView()->model()->rowCount() > 10);
    // The list's narrow scroll bar lies over its right edge once the list is laid out.
    auto *bar = popup->listView()->findChild<BaseScrollBar *>();
    QVERIFY(bar);
    // QRect::right() is the last column inside the rectangle, one less than left plus width. For a
    // list 200 wide, a bar flush with the edge ends at 199.
    QTRY_COMPARE(bar->geometry().right(), popup->listView()->width() - 1);
    const QImage image = screenShot(window, QStringLiteral("registerwithphone-areacodes.png"));
    QVERIFY(colourCount(image) > 20);
    // A row clicked for real names the area code and closes the list.
    const QModelIndex second = popup->listView()->model()->index(1, 0);
    // The entry is copied out of the model before the click, so the check at the end does not
    // depend on the list that the click closes.
    const PhoneAreaItem item = second.data(Qt::UserRole + 1).value<PhoneAreaItem>();
    // The click goes to the viewport and not to the view, because visualRect() gives viewport
    // coordinates.
    QTest::mouseClick(popup->listView()->viewport(), Qt::LeftButton, {},
                      popup->listView()->visualRect(second).center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(part<QPushButton>(window, "areacode_number_button")->text(),
             QLatin1Char('+') + QString::number(item.code));
}

void TestPreLoginWindows::signOutQuestionOnScreen()
{
    // The window works on this engine, and the test keeps the pointer to read the recorded
    // requests afterwards.
    auto *fake = new FakePreLoginEngine;
    joinmeetingwithurl window(nullptr, false, true, fake);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage image;
    QStringList texts;
    // The question blocks onLogout() in the same way, so it too is answered from a timer. The
    // function returns after the first visible OvDialog; running through the loop without one is
    // fatal.
    QTimer::singleShot(0, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<OvDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            if (!QTest::qWaitForWindowExposed(dialog))
                qFatal("the sign-out question was never shown");
            image = screenShot(*dialog, QStringLiteral("joinmeetingwithurl-signout.png"));
            // Hidden labels are left out, so the text checked below is one the user could really
            // see.
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->isVisible())
                    texts << label->text();
            // The cancel button is found by its Chinese caption, which works only while no
            // translator is installed.
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("取消"))
                    button->click();
            return;
        }
        qFatal("no sign-out question");
    });
    window.onLogout();
    QVERIFY(colourCount(image) > 10);
    QVERIFY(texts.contains(QStringLiteral("您确定要退出登录吗？")));
    // After cancelling, no request at all may have reached the engine, a sign-out included.
    QVERIFY(fake->requests.isEmpty());
}

void TestPreLoginWindows::englishWindows()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(TAMARO_QM_DIR "/en_US.qm")));
    joinmeetingwithurl join(nullptr, false, false, new FakePreLoginEngine);
    RegisterWithPhone registration(nullptr, QPoint(0, 0), QString(), new FakePreLoginEngine);
    ServerConfigDialog dialog;
    // Installed after the three windows were built, so their captions have to follow the language
    // change. Qt delivers that change to the windows through the event loop, which is why the
    // first caption is polled; the others are then compared directly.
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(part<QPushButton>(join, "joinMeetingButton")->text(), QStringLiteral("Join Meeting"));
    QCOMPARE(part<QLabel>(registration, "title_label")->text(), QStringLiteral("Verify Phone Number"));
    QVERIFY(part<QLabel>(registration, "agreement_label")->text().contains(QStringLiteral("Privacy Policy")));
    QCOMPARE(part<QPushButton>(dialog, "generalSetServerDefaultButton")->text(), QStringLiteral("Defaults"));
    const QList<QPair<QWidget *, QString>> windows{
        {&join, QStringLiteral("joinmeetingwithurl-en.png")},
        {&registration, QStringLiteral("registerwithphone-en.png")},
        {&dialog, QStringLiteral("serverconfigdialog-en.png")}};
    for (const auto &window : windows) {
        window.first->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.first));
        QVERIFY(colourCount(screenShot(*window.first, window.second)) > 20);
        // Each window is hidden again so that it cannot cover the next one in its picture.
        window.first->hide();
    }
    // The longer English captions keep whole in their places.
    for (const char *name : {"camera_checkBox", "mute_checkBox"}) {
        auto *box = part<QCheckBox>(join, name);
        // The box needs 16 pixels beyond its text: a caption 100 wide asks for a box of at least
        // 116.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 16 <= box->width());
    }
    auto *signInLink = part<QLabel>(registration, "login_label");
    QVERIFY(signInLink->sizeHint().width() <= signInLink->width());
    auto *restore = part<QPushButton>(dialog, "generalSetServerDefaultButton");
    // The button has to be strictly wider than its caption; an equal width already fails.
    QVERIFY(restore->fontMetrics().horizontalAdvance(restore->text()) < restore->width());
    // The translator is a local object, so it is taken out of the application before it goes out
    // of scope.
    QCoreApplication::removeTranslator(&english);
}

TAMARO_TEST_MAIN(TestPreLoginWindows)
#include "tst_preloginwindows.moc"
