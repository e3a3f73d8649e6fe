// The older phone registration window on the fake pre-login engine: its form, the phone account and its
// rule, the code request and its countdown, the 2032 switch to code sign-in for good, verification in both
// states, the sign-in and registration results, the agreement line by language and switch, and leaving.

#include "fakepreloginengine.h"
#include "legacyhomefixture.h"

#include <applanguage.h>
#include <errorcodehelper.h>
#include <loginmenu.h>
#include <modalrun.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <phoneareaselect.h>
#include <proxydialog.h>
#include <registerwithphone.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Receives the links that would otherwise go to the desktop's browser.
// QDesktopServices::setUrlHandler() finds the method by its name through the meta-object, so it
// has to stay a slot that takes a QUrl, in a class with Q_OBJECT.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url.toString(); }

public:
    // Kept in the order of the calls, which leaving() compares as well.
    QStringList opened;
};

using PreLoginFixture::part;

// Qt Test runs init() and cleanup() around each test function and around each row of its data, so
// no row sees the widgets of another. The tests work from two sides: they click and type in
// widgets found by object name, and they emit the engine's result signals on the fake. What the
// window asked of the engine is read back as plain text lines from fake->requests.
class TestRegisterWithPhone : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formSizesAndTexts();
    void sendCode_data();
    void sendCode();
    void countdownRunsFromSixtyToReady();
    void resetVerificationInputStopsTheCountdown();
    void alreadyRegisteredSwitchesToCodeSignInForGood();
    void otherCodeResultsChangeNothing();
    void verifyRegistersWithTheHandedName();
    void signInCachesThePhoneAccountAndReleasesTheWindow();
    void signOutResults_data();
    void signOutResults();
    void registrationErrorShowsTheWindowAgain_data();
    void registrationErrorShowsTheWindowAgain();
    void agreementFollowsLanguageAndSwitch_data();
    void agreementFollowsLanguageAndSwitch();
    void leaving();
    void areaCodeListOpensUnderThePhoneRow();
    void windowMenuIsOnItsButton();

private:
    // Made anew by init() and handed to the window, so a test can compare the whole request list
    // without earlier entries in it.
    FakePreLoginEngine *fake = nullptr;
    // A QPointer because a successful sign-in destroys the window during the test. The pointer
    // then turns null by itself, which that test waits for and cleanup() relies on.
    QPointer<RegisterWithPhone> window;
};

void TestRegisterWithPhone::initTestCase()
{
    LegacyHomeFixture::engine();
}

void TestRegisterWithPhone::init()
{
    // Has to come before the window is built, since the expected texts are Chinese. It also undoes
    // the language left by agreementFollowsLanguageAndSwitch(), whose last row ends in en_US.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    fake = new FakePreLoginEngine;
    // The name given here comes back in the registration request that
    // verifyRegistersWithTheHandedName() expects.
    window = new RegisterWithPhone(nullptr, QPoint(0, 0), QStringLiteral("小李"), fake);
    window->show();
}

void TestRegisterWithPhone::cleanup()
{
    // Does nothing when the window has already gone, because the QPointer is null by then.
    delete window;
}

void TestRegisterWithPhone::formSizesAndTexts()
{
    // The window is 8 pixels larger than its content frame in both directions: 328 against 320 and
    // 428 against 420.
    QCOMPARE(window->size(), QSize(328, 428));
    QCOMPARE(part<QFrame>(*window, "content_frame")->size(), QSize(320, 420));
    QCOMPARE(part<QLabel>(*window, "title_label")->text(), QStringLiteral("验证手机号码"));
    QCOMPARE(part<QPushButton>(*window, "areacode_number_button")->text(), QStringLiteral("+86"));
    QCOMPARE(part<QLineEdit>(*window, "phone_lineedit")->placeholderText(), QStringLiteral("输入手机号"));
    QCOMPARE(part<QLineEdit>(*window, "verification_lineedit")->placeholderText(),
             QStringLiteral("输入验证码"));
    QCOMPARE(part<QPushButton>(*window, "sendcode_button")->text(), QStringLiteral("发送验证码"));
    QCOMPARE(part<QPushButton>(*window, "verification_button")->size(), QSize(272, 36));
    QCOMPARE(part<QPushButton>(*window, "back_button")->text(), QStringLiteral("返回"));
    QVERIFY(part<QLabel>(*window, "login_label")->text().startsWith(QStringLiteral("已有账号，")));
    QVERIFY(part<QLabel>(*window, "login_label")->text().contains(QStringLiteral("登录入会")));
    // With no error the label holds one space, not an empty text. Tests that expect a cleared
    // error have to compare with that space.
    QCOMPARE(part<QLabel>(*window, "error_label")->text(), QStringLiteral(" "));
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->styleSheet().contains(QStringLiteral("#verification_button")));
    // Digits only in both fields.
    QTest::keyClicks(part<QLineEdit>(*window, "phone_lineedit"), QStringLiteral("13a8"));
    QCOMPARE(part<QLineEdit>(*window, "phone_lineedit")->text(), QStringLiteral("138"));
}

// The rows sit on the edge of the rule for a phone number: eleven digits pass, ten are one too
// few, and an empty field is refused in the same way.
void TestRegisterWithPhone::sendCode_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("sent");
    QTest::newRow("eleven digits") << "13800138000" << true;
    QTest::newRow("ten digits") << "1380013800" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRegisterWithPhone::sendCode()
{
    QFETCH(QString, digits);
    QFETCH(bool, sent);
    part<QLineEdit>(*window, "phone_lineedit")->setText(digits);
    QTest::mouseClick(part<QPushButton>(*window, "sendcode_button"), Qt::LeftButton);
    auto *button = part<QPushButton>(*window, "sendcode_button");
    // Found by its object name. If the window names its timer differently, this is null and the
    // checks below crash instead of failing.
    auto *timer = window->findChild<QTimer *>(QStringLiteral("_countdownTimer"));
    // A refused number must leave no trace but the error text: no request, no running timer, and a
    // button that can be pressed again at once.
    if (!sent) {
        QCOMPARE(part<QLabel>(*window, "error_label")->text(), QStringLiteral("请输入正确的手机号码"));
        QVERIFY(fake->requests.isEmpty());
        QVERIFY(button->isEnabled());
        QVERIFY(!timer->isActive());
        return;
    }
    // The account is the area code and the digits joined by a hyphen. The last figure is 2 while
    // the window is registering; after the switch to code sign-in the same request ends in 0.
    QCOMPARE(fake->requests, QStringList{QStringLiteral("sendVerifyCode +86-13800138000 2")});
    QCOMPARE(part<QLabel>(*window, "error_label")->text(), QStringLiteral(" "));
    // The click itself shows 60, before the timer has fired once.
    QCOMPARE(button->text(), QStringLiteral("60s后重新发送"));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton{color: rgba(57, 57, 70, 0.5);}"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void TestRegisterWithPhone::countdownRunsFromSixtyToReady()
{
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("13800138000"));
    QTest::mouseClick(part<QPushButton>(*window, "sendcode_button"), Qt::LeftButton);
    auto *button = part<QPushButton>(*window, "sendcode_button");
    auto *timer = window->findChild<QTimer *>(QStringLiteral("_countdownTimer"));
    // Calls the timer's slot by hand, so the test need not wait a minute. The loop never returns
    // to the event loop, so the real timer cannot slip in a tick of its own. Its 59 rounds show 59
    // down to 1.
    for (int left = 59; left >= 1; --left) {
        window->timeout();
        QCOMPARE(button->text(), QStringLiteral("%1s后重新发送").arg(left));
        QVERIFY(!button->isEnabled());
    }
    // The sixtieth tick goes from 1 straight to the ready state; a text with 0 seconds is never
    // shown.
    window->timeout();
    QVERIFY(!timer->isActive());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("发送验证码"));
    QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton{color: #3876FF;}"));
}

void TestRegisterWithPhone::resetVerificationInputStopsTheCountdown()
{
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("13800138000"));
    part<QLineEdit>(*window, "verification_lineedit")->setText(QStringLiteral("1234"));
    QTest::mouseClick(part<QPushButton>(*window, "sendcode_button"), Qt::LeftButton);
    window->timeout();
    window->resetVerificationInput();
    QVERIFY(!window->findChild<QTimer *>(QStringLiteral("_countdownTimer"))->isActive());
    QVERIFY(part<QPushButton>(*window, "sendcode_button")->isEnabled());
    QCOMPARE(part<QPushButton>(*window, "sendcode_button")->text(), QStringLiteral("发送验证码"));
    QVERIFY(part<QLineEdit>(*window, "verification_lineedit")->text().isEmpty());
    // The reset stops the timer but does not rewind the count: 60 after the click, 59 after the
    // single tick, and still 59 here.
    QCOMPARE(window->countdown(), 59);
}

// Covers the one answer that changes the window's mode. Once the engine says that the phone is
// registered, the verify button signs in with the code instead of registering, and neither a
// failed sign-in nor a later success answer brings registration back.
void TestRegisterWithPhone::alreadyRegisteredSwitchesToCodeSignInForGood()
{
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("13800138000"));
    QTest::mouseClick(part<QPushButton>(*window, "sendcode_button"), Qt::LeftButton);
    emit fake->verifyCodeResult(RegisterWithPhone::phoneRegistered, QString());
    // The second request is sent by the window itself, with no new click, although the countdown
    // of the first one has already disabled the button.
    QCOMPARE(fake->requests.last(), QStringLiteral("sendVerifyCode +86-13800138000 0"));
    QVERIFY(!window->isRegistering());
    part<QLineEdit>(*window, "verification_lineedit")->setText(QStringLiteral("123456"));
    // Two rounds, because the first failure could have put the window back into registration. The
    // requests are cleared each time so that the list holds just the one from this click.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fake->requests.clear();
        QTest::mouseClick(part<QPushButton>(*window, "verification_button"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(fake->requests, QStringList{QStringLiteral("loginByVerifyCode +86-13800138000 123456")});
        // The failed sign-in has to show the window again, which also makes the button ready for
        // the click of the next round.
        emit fake->loginResult(PreLoginEngine::signedOut, 2034, QString());
        QVERIFY(window->isVisible());
    }
    // A later success answer does not switch back.
    emit fake->verifyCodeResult(0, QString());
    QVERIFY(!window->isRegistering());
}

// Result 0 and an error other than the registered one leave the mode alone, and neither makes the
// window send a further request.
void TestRegisterWithPhone::otherCodeResultsChangeNothing()
{
    emit fake->verifyCodeResult(0, QString());
    emit fake->verifyCodeResult(2034, QString());
    QVERIFY(window->isRegistering());
    QVERIFY(fake->requests.isEmpty());
}

void TestRegisterWithPhone::verifyRegistersWithTheHandedName()
{
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("13900001111"));
    part<QLineEdit>(*window, "verification_lineedit")->setText(QStringLiteral("654321"));
    QTest::mouseClick(part<QPushButton>(*window, "verification_button"), Qt::LeftButton);
    // The window hides on the click, before the engine has answered anything.
    QVERIFY(!window->isVisible());
    QCOMPARE(fake->requests, QStringList{QStringLiteral("registerPhone +86-13900001111 小李 654321")});
}

// After a sign-in without error the window has the phone account cached and then goes away for
// good, rather than just hiding.
void TestRegisterWithPhone::signInCachesThePhoneAccountAndReleasesTheWindow()
{
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("13800138000"));
    QSignalSpy gone(window.data(), &QObject::destroyed);
    QSignalSpy leaving(window.data(), &RegisterWithPhone::gotoLogin);
    emit fake->loginResult(PreLoginEngine::signedIn, 0, QString());
    QCOMPARE(fake->requests, QStringList{QStringLiteral("cacheSignedInAccount +86-13800138000")});
    // Waits with the event loop running, since the window may be deleted only after the signal has
    // returned.
    QTRY_VERIFY(window.isNull());
    // The spy is an object of its own and can still be read after the window has gone. Zero means
    // that success does not send the user back to the login window.
    QCOMPARE(leaving.count(), 0);
}

// The text column has three meanings: empty stands for the helper's description of the error, a
// single space for a cleared label, and "unchanged" for the text that the test puts there first.
void TestRegisterWithPhone::signOutResults_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("signed out with error") << PreLoginEngine::signedOut << 2034 << true << "";
    QTest::newRow("signed out") << PreLoginEngine::signedOut << 0 << true << " ";
    // A signed-in state that carries an error counts as neither success nor failure: the window
    // stays hidden but alive, and no account is cached.
    QTest::newRow("signed in with error") << PreLoginEngine::signedIn << 2001 << false << "unchanged";
    QTest::newRow("other state") << 1 << 0 << false << "unchanged";
}

void TestRegisterWithPhone::signOutResults()
{
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    auto *label = part<QLabel>(*window, "error_label");
    // A known text makes a label that was left alone differ from one that was cleared.
    label->setText(QStringLiteral("unchanged"));
    window->hide();
    // No row expects this message in the label; the text for an error comes from the helper.
    emit fake->loginResult(state, error, QStringLiteral("server says"));
    QCOMPARE(window->isVisible(), shown);
    QVERIFY(!window.isNull());
    if (text.isEmpty())
        QCOMPARE(label->text(), ErrorCodeHelper::instance()->loginErrorDescription(error));
    else
        QCOMPARE(label->text(), text);
    QVERIFY(fake->requests.isEmpty());
}

// The server's own words are shown only if capability 18 is reported and the message is not empty.
// Each of the other two rows breaks one of these conditions and falls back to the helper's text.
void TestRegisterWithPhone::registrationErrorShowsTheWindowAgain_data()
{
    QTest::addColumn<bool>("capability18");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("serverWords");
    QTest::newRow("server words its failure") << true << "手机号已被占用" << true;
    QTest::newRow("server silent") << true << "" << false;
    QTest::newRow("without capability 18") << false << "手机号已被占用" << false;
}

void TestRegisterWithPhone::registrationErrorShowsTheWindowAgain()
{
    QFETCH(bool, capability18);
    QFETCH(QString, message);
    QFETCH(bool, serverWords);
    // The capability object is shared and outlives the window, so each row reports its own list
    // and does not depend on the row before.
    OvCapability::instance()->onReportCapabilityResult(0, capability18 ? QVector<int>{18} : QVector<int>{1});
    part<QLineEdit>(*window, "verification_lineedit")->setText(QStringLiteral("654321"));
    window->hide();
    emit fake->registerNewUserError(10010, message, !message.isEmpty());
    QVERIFY(window->isVisible());
    // A child is visible only while its window is, so this check needs the window to be back
    // first.
    QVERIFY(part<QLabel>(*window, "error_label")->isVisible());
    QCOMPARE(part<QLabel>(*window, "error_label")->text(),
             serverWords ? message : ErrorCodeHelper::instance()->loginErrorDescription(10010));
    // What the user typed stays for another try.
    QCOMPARE(part<QLineEdit>(*window, "verification_lineedit")->text(), QStringLiteral("654321"));
}

// Both Chinese variants share one pair of links; English has its own pair of keys.
void TestRegisterWithPhone::agreementFollowsLanguageAndSwitch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("serviceKey");
    QTest::addColumn<QString>("privacyKey");
    QTest::newRow("Chinese") << "zh_CN"
                             << "serviceLicenseUrl"
                             << "privacyLicenseUrl";
    QTest::newRow("traditional Chinese") << "zh_TW"
                                         << "serviceLicenseUrl"
                                         << "privacyLicenseUrl";
    QTest::newRow("English") << "en_US"
                             << "serviceLicenseEnUrl"
                             << "privacyLicenseEnUrl";
}

void TestRegisterWithPhone::agreementFollowsLanguageAndSwitch()
{
    QFETCH(QString, language);
    QFETCH(QString, serviceKey);
    QFETCH(QString, privacyKey);
    // The window was built in Chinese by init(). The agreement line gets the links of the new
    // language through the configuration change that follows.
    setCurrentAppLanguage(language);
    OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    window->onCloudConfigChanged({{QStringLiteral("serviceLicenseUrl"), cloud->value(serviceKey)}});
    auto *label = part<QLabel>(*window, "agreement_label");
    const QString text = label->text();
    QVERIFY(text.startsWith(QStringLiteral("点击验证即表示同意")));
    // The link stands in rich text, so it is compared in escaped form: an & in the address appears
    // as &amp; in the label.
    QVERIFY2(text.contains(QStringLiteral("href=\"%1\"").arg(cloud->value(serviceKey).toHtmlEscaped())),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("href=\"%1\"").arg(cloud->value(privacyKey).toHtmlEscaped())));
    // The switch arrives as text, not as a bool. isHidden() asks for the label's own flag and does
    // not depend on whether the window is shown.
    window->onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}});
    QVERIFY(label->isHidden());
    window->onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("true")}});
    QVERIFY(!label->isHidden());
}

void TestRegisterWithPhone::leaving()
{
    QSignalSpy leaving(window.data(), &RegisterWithPhone::gotoLogin);
    // Moves away from the starting point so that the position in the signal has to be the current
    // one.
    window->move(100, 80);
    // Emitted directly, which saves finding the link's place inside the label's text.
    emit part<QLabel>(*window, "login_label")->linkActivated(QStringLiteral("login"));
    QTest::mouseClick(part<QPushButton>(*window, "back_button"), Qt::LeftButton);
    QCOMPARE(leaving.count(), 2);
    // The first and third arguments tell the two ways out apart: both are true for the login link
    // and false for the back button. The second is the window's place on the screen.
    QCOMPARE(leaving.at(0).at(0).toBool(), true);
    QCOMPARE(leaving.at(0).at(1).toPoint(), window->frameGeometry().topLeft());
    QCOMPARE(leaving.at(0).at(2).toBool(), true);
    QCOMPARE(leaving.at(1).at(0).toBool(), false);
    QCOMPARE(leaving.at(1).at(2).toBool(), false);
    // Only web addresses reach the browser.
    UrlRecorder recorder;
    // The refused schemes get the handler too. A file or smb link that slipped through would then
    // show up in the recorder instead of reaching the system.
    for (const char *scheme : {"file", "https", "http", "smb"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    for (const char *link :
         {"file:///etc/passwd", "https://s.example/terms", "http://s.example/privacy", "smb://share/x"})
        window->agreementOnClick(QLatin1String(link));
    // The handlers are global and point to a local object, so they have to be removed before it
    // goes out of scope. No check stands in between, since a failing one would return early and
    // skip this.
    for (const char *scheme : {"file", "https", "http", "smb"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QCOMPARE(recorder.opened, (QStringList{"https://s.example/terms", "http://s.example/privacy"}));
    QTest::mouseClick(part<QPushButton>(*window, "btn_close"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void TestRegisterWithPhone::areaCodeListOpensUnderThePhoneRow()
{
    auto *row = part<QFrame>(*window, "phonecontent_frame");
    QTest::mouseClick(part<QPushButton>(*window, "areacode_number_button"), Qt::LeftButton);
    QPointer<PhoneAreaSelect> popup = window->areaPopup();
    QVERIFY(popup);
    QCOMPARE(popup->parentWidget(), part<QFrame>(*window, "content_frame"));
    QVERIFY(popup->isVisible());
    // Child geometry is in the parent's coordinates. The list starts at the lower edge of the
    // phone row, has the row's width and is 230 high.
    QCOMPARE(popup->geometry(), QRect(row->x(), row->y() + row->height(), row->width(), 230));
    // What a click on a row does: report the country, then hide.
    popup->areaSelected(852, QStringLiteral("中国香港"));
    popup->hide();
    QCOMPARE(part<QPushButton>(*window, "areacode_number_button")->text(), QStringLiteral("+852"));
    part<QLineEdit>(*window, "phone_lineedit")->setText(QStringLiteral("91234567"));
    // The chosen area replaces 86 in the account as well as on the button. The eight digits are
    // joined as they are; the account itself applies no length rule.
    QCOMPARE(window->phoneAccount(), QStringLiteral("+852-91234567"));
    // The arrow opens a fresh list too; the one before goes.
    QTest::mouseClick(part<QPushButton>(*window, "arrow_button"), Qt::LeftButton);
    QVERIFY(window->areaPopup() && window->areaPopup() != popup);
    // The old list may be deleted only when the event loop runs, so its end is waited for, while
    // the new one is there at once.
    QTRY_VERIFY(popup.isNull());
}

void TestRegisterWithPhone::windowMenuIsOnItsButton()
{
    QMenu *menu = part<QPushButton>(*window, "btn_more")->menu();
    QVERIFY(menu);
    QCOMPARE(window->findChildren<LoginMenu *>().size(), 1);
    QCOMPARE(window->findChild<LoginMenu *>()->menu(), menu);
    // Its proxy entry (always there, last) runs the older proxy dialog, released afterwards.
    QList<bool> proxies;
    // Has to be in place before the entry is triggered, because the dialog runs modally and would
    // otherwise wait for a user. The value returned here ends that run.
    ScopedModalRunner runner([&proxies](QDialog *dialog) {
        // Records true only for a proxy dialog without a parent. Comparing with a list of one true
        // below also proves that it ran exactly once.
        proxies << (qobject_cast<ProxyDialog *>(dialog) != nullptr && !dialog->parentWidget());
        return 0;
    });
    menu->actions().last()->trigger();
    QCOMPARE(proxies, QList<bool>{true});
    // A dialog without a parent is a top-level widget, so one that was not released would still be
    // found here.
    const QWidgetList tops = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(tops.begin(), tops.end(),
                         [](QWidget *top) { return qobject_cast<ProxyDialog *>(top); }));
}

// The moc include that follows is needed because the classes with Q_OBJECT are defined in this
// .cpp; without it their meta-objects would be missing at link time.
TAMARO_TEST_MAIN(TestRegisterWithPhone)
#include "tst_registerwithphone.moc"
