// The page-stack login window on the X display, with its real presenter on the fake engine: navigation and
// the back step, the logging-in box, the privacy question, the requests the pages make and the answers that
// come back, and the two hand-overs.

#include "loginfixture.h"
#include "ovavcodeloginwidget.h"
#include "ovforgetpwdbyphonewidget.h"
#include "ovjoinmeetingwidget.h"
#include "ovloginloadingdialog.h"
#include "ovloginmodel.h"
#include "ovloginpresenter.h"
#include "ovloginregisterwidget.h"
#include "ovloginssowidget.h"
#include "ovloginwindow.h"
#include "ovrepassworddialog.h"
#include "pages/loginpagetesthelpers.h"
#include "testenvironment.h"

#include <ovawakeevent.h>
#include <ovdialog.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

using namespace OvLoginDef;

namespace {
void dropDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the next modal dialog, from inside its own loop, the way the user would.
void answerNextDialog(const std::function<void(OvDialog *)> &answer)
{
    // The timer has no parent and deletes itself once it has answered. Arm it before the click
    // that opens the dialog, because that click does not return until the dialog is closed.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<OvDialog *>(widget);
            // Dialogs that exist but are hidden are passed over; the timer keeps polling until one
            // is on screen.
            if (!dialog || !dialog->isVisible())
                continue;
            // Stopped before the answer is given, so a later tick cannot answer a second dialog.
            // The delete is deferred because this code runs inside the timer's own signal, and the
            // captured answer is still needed below.
            poll->stop();
            poll->deleteLater();
            saveLoginPageShot(*dialog, QStringLiteral("ovloginwindow_privacy.png"));
            // The whole screen: the dialog over the dimmed window.
            const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
            // Without the folder variable no screen picture is taken.
            if (!folder.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    folder + QStringLiteral("/ovloginwindow_privacy_screen.png"));
            answer(dialog);
            return;
        }
    });
    poll->start(10);
}
} // namespace

// Each case gets a new window and a new recording hand-over, on one fake engine shared by the
// process. The tests click, or emit a page's signal as the page would, and then look in three
// places: the window's own state, the calls the engine recorded, and what the hand-over was asked
// to create or show.
class TestOvLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheAccountPage();
    void navigationKeepsItsHistory_data();
    void navigationKeepsItsHistory();
    void backStep_data();
    void backStep();
    void registrationAndBackBuildsTheRegistrationPageAnew();
    void unknownNavigatorsAndEmptyHistoryChangeNothing();
    void loadingBoxKeepsItsMinimumTime();
    void privacyQuestion_data();
    void privacyQuestion();
    void pageRequestsReachTheEngine_data();
    void pageRequestsReachTheEngine();
    void refusedInputIsShownOnThePage();
    void failedLoginShowsItsTextAndEndsTheBox();
    void successfulLoginHandsOverHome();
    void meetingHandOver_data();
    void meetingHandOver();
    void moreButtonShowsOneSettingsWindow();
    void displayNameCheck_data();
    void displayNameCheck();
    void rePasswordAnswers();
    void ssoPageRequests();
    void schemeJoinStoresTheJoinAndStartsIt();
    void foundDomainOpensItsSignIn_data();
    void passwordResetAnswer_data();
    void passwordResetAnswer();
    void foundDomainOpensItsSignIn();

private:
    // Finds a widget of the window by object name and type, and gives null when there is none.
    template <typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    void openOnAccountPage();
    void typeDemoLogin();

    // Owned by the test. It has to outlive the window, which reaches it through the installed
    // pointer.
    RecordingHandOver *m_handOver = nullptr;
    // Guarded, because a successful login makes the window delete itself; the pointer then turns
    // null.
    QPointer<OvLoginWindow> m_window;
};

void TestOvLoginWindow::initTestCase()
{
    useTemporaryHome();
    processFakeEngine();
    qRegisterMetaType<OvNavigator>();
}

// The engine's call list is emptied, so that a count of one in a case means a call made by that
// case. The hand-over is installed before the window is built. No page is opened yet: the current
// navigator is still Navigator_None.
void TestOvLoginWindow::init()
{
    processFakeEngine().clearCalls();
    m_handOver = new RecordingHandOver;
    OvLoginHandOver::install(m_handOver);
    m_window = new OvLoginWindow(nullptr);
}

void TestOvLoginWindow::cleanup()
{
    // Does nothing if the window has already deleted itself. Window and deferred objects go before
    // the hand-over is removed, so that nothing being torn down can call a deleted one.
    delete m_window;
    dropDeferredDeletes();
    OvLoginHandOver::install(nullptr);
    delete m_handOver;
    m_handOver = nullptr;
}

void TestOvLoginWindow::openOnAccountPage()
{
    m_window->navigation(Navigator_AVCode_Account, QVariant());
    // A failed check returns from this helper only; the case is marked as failed but runs on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Needs the account page to exist, as it is after openOnAccountPage(). It fills in the fields but
// does not submit them.
void TestOvLoginWindow::typeDemoLogin()
{
    auto *page = qobject_cast<OvAVCodeLoginWidget *>(m_window->pageOf(Navigator_AVCode_Account));
    typeIntoLoginInput(page->findChild<QWidget *>(QStringLiteral("inputAccount")), QStringLiteral("demo"));
    typeIntoLoginInput(page->findChild<QWidget *>(QStringLiteral("inputPassword")),
                       QStringLiteral("Demo1234"));
}

void TestOvLoginWindow::opensOnTheAccountPage()
{
    openOnAccountPage();
    QCOMPARE(m_window->size(), QSize(440, 560));
    auto *stack = child<QStackedWidget>("stackedWidget");
    // The stack is 32 pixels lower than the window, 560 against 528, and equally wide.
    QCOMPARE(stack->size(), QSize(440, 528));
    QVERIFY(qobject_cast<OvAVCodeLoginWidget *>(stack->currentWidget()));
    QCOMPARE(m_window->currentNavigator(), Navigator_AVCode_Account);
    // Even the first page records where it came from, so the history starts with Navigator_None.
    QCOMPARE(m_window->navigationHistory(), QList<OvNavigator>{Navigator_None});
    for (const char *name : {"btnMore", "btnMin", "btnClose"}) {
        auto *button = child<QPushButton>(name);
        // The name is passed along so that a failure tells which of the buttons it was.
        QVERIFY2(button && button->isVisible(), name);
        QVERIFY(!button->accessibleName().isEmpty());
    }
    saveLoginPageShot(*m_window, QStringLiteral("ovloginwindow_account.png"));
}

// Steps and history are navigator numbers. The history lists the navigators left behind, oldest
// first, without the current one.
void TestOvLoginWindow::navigationKeepsItsHistory_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("history");

    QTest::newRow("first page pushes none") << QList<int>{1} << 1 << QList<int>{0};
    // Going from 0 to 1 stores 0, and going from 1 to 5 stores 1, which gives {0, 1}.
    QTest::newRow("forward pushes") << QList<int>{1, 5} << 5 << QList<int>{0, 1};
    // The second 7 is where the window already is, so only 0 and 1 are stored.
    QTest::newRow("same navigator pushes nothing") << QList<int>{1, 7, 7} << 7 << QList<int>{0, 1};
    // Leaving 7 for 10 stores 7, but leaving 10 for 1 stores nothing. A later back step thus skips
    // the verification page.
    QTest::newRow("verification to account not pushed") << QList<int>{7, 10, 1} << 1 << QList<int>{0, 7};
    // Entering 15 stores 1, but leaving 15 for 12 does not store 15, so going back cannot reopen
    // the re-password step.
    QTest::newRow("re-password never pushed") << QList<int>{1, 15, 12} << 12 << QList<int>{0, 1};
    // Navigators 1 and 2 are shown by the same page, yet the change between them is a step of its
    // own.
    QTest::newRow("shared page pushes its navigator") << QList<int>{1, 2} << 2 << QList<int>{0, 1};
}

void TestOvLoginWindow::navigationKeepsItsHistory()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, current);
    QFETCH(QList<int>, history);
    for (int step : steps)
        m_window->navigation(OvNavigator(step), QVariant());
    // The navigator, the history and the visible page are checked separately, since a shared page
    // can be right while the navigator is wrong.
    QCOMPARE(int(m_window->currentNavigator()), current);
    QList<int> shown;
    for (OvNavigator navigator : m_window->navigationHistory())
        shown << int(navigator);
    QCOMPARE(shown, history);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), m_window->pageOf(current));
}

void TestOvLoginWindow::backStep_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("current");
    // The key whose page has to be gone after the step back, or 0 when the page that was left must
    // survive.
    QTest::addColumn<int>("removedKey");

    QTest::newRow("registration back to account") << QList<int>{1, 5} << 1 << 5;
    QTest::newRow("join page back from verification") << QList<int>{7, 10} << 7 << 10;
    // The history holds 8, but the way back ends on 7: a join started by a link is not resumed as
    // such.
    QTest::newRow("scheme join comes back as the plain join") << QList<int>{8, 5} << 7 << 5;
    // The page for 9 also serves 7, so deleting it on the way back would remove the page being
    // returned to.
    QTest::newRow("shared page stays") << QList<int>{7, 9} << 7 << 0;
    // The page is shared, and here the step back leaves the navigator at 2, although 1 was the one
    // stored.
    QTest::newRow("phone form back keeps the account page") << QList<int>{1, 2} << 2 << 0;
    // Only Navigator_None is stored, which is no page to return to.
    QTest::newRow("first page back changes nothing") << QList<int>{1} << 1 << 0;
}

void TestOvLoginWindow::backStep()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, current);
    QFETCH(int, removedKey);
    for (int step : steps)
        m_window->navigation(OvNavigator(step), QVariant());
    // Taken before the step back, as pageOf() can no longer give the page afterwards. The guarded
    // pointer then shows whether it was really deleted.
    QPointer<OvLoginNavigatorWidget> left = m_window->pageOf(steps.last());
    m_window->navigationBack(true);
    // The test function runs outside an event loop, so pending deletes are carried out by hand
    // before the pointer is checked.
    dropDeferredDeletes();
    QCOMPARE(int(m_window->currentNavigator()), current);
    QVERIFY(m_window->pageOf(current));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), m_window->pageOf(current));
    // A removed page must be both deleted and forgotten by the window; a remembered but deleted
    // page would be a dangling entry.
    if (removedKey != 0) {
        QVERIFY(!left);
        QVERIFY(!m_window->pageOf(removedKey));
    } else {
        QVERIFY(left);
    }
}

void TestOvLoginWindow::registrationAndBackBuildsTheRegistrationPageAnew()
{
    openOnAccountPage();
    auto *account = qobject_cast<OvAVCodeLoginWidget *>(m_window->pageOf(Navigator_AVCode_Account));
    // The register button depends on this configuration value, which is given to the page directly
    // instead of through the engine.
    account->onCloudConfigChanged({{"allowRegisterAccount", "true"}});
    auto *registerButton = account->findChild<QPushButton *>(QStringLiteral("btnRegister"));
    QVERIFY(registerButton->isVisible());
    QTest::mouseClick(registerButton, Qt::LeftButton);
    QCOMPARE(m_window->currentNavigator(), Navigator_Register);
    QPointer<OvLoginNavigatorWidget> registration = m_window->pageOf(Navigator_Register);
    QVERIFY(qobject_cast<OvLoginRegisterWidget *>(registration));
    QTest::qWait(50);
    saveLoginPageShot(*m_window, QStringLiteral("ovloginwindow_register.png"));

    // The page's own signal takes the place of a click on its back button.
    emit registration->sigNavigationBack();
    dropDeferredDeletes();
    QCOMPARE(m_window->currentNavigator(), Navigator_AVCode_Account);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), account);
    // The account page is still the same object, while the registration page is gone, so what was
    // typed there is not kept.
    QVERIFY(!registration);
    saveLoginPageShot(*m_window, QStringLiteral("ovloginwindow_account_again.png"));

    // A second visit has to build a new page, which shows that the window did not hold on to the
    // deleted one.
    m_window->navigation(Navigator_Register, QVariant());
    QVERIFY(m_window->pageOf(Navigator_Register));
}

void TestOvLoginWindow::unknownNavigatorsAndEmptyHistoryChangeNothing()
{
    // Nothing has been opened yet, so there is no step to take back.
    m_window->navigationBack(true);
    QCOMPARE(m_window->currentNavigator(), Navigator_None);
    // One number above and one below the known navigators: neither may change the current page or
    // leave an entry in the history.
    m_window->navigation(OvNavigator(42), QVariant());
    m_window->navigation(OvNavigator(-3), QVariant());
    QCOMPARE(m_window->currentNavigator(), Navigator_None);
    QVERIFY(m_window->navigationHistory().isEmpty());
    // The profile page needs a page below it.
    m_window->navigation(Navigator_UpdateProfile, QVariant());
    QVERIFY(!m_window->pageOf(Navigator_UpdateProfile));
}

// Follows one timer through its two uses: it guards the minimum time while the box is shown, and
// then serves as the short delay before hiding.
void TestOvLoginWindow::loadingBoxKeepsItsMinimumTime()
{
    openOnAccountPage();
    m_window->showLoading(true);
    auto *box = m_window->findChild<OvLoginLoadingDialog *>();
    QVERIFY(box && box->isVisible());
    QTimer *timer = nullptr;
    // Only direct children are searched, so timers inside pages or dialogs are left out; the
    // active one belongs to the box just shown.
    for (QTimer *candidate : m_window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        timer = candidate->isActive() ? candidate : timer;
    QVERIFY(timer);
    // An answer within the minimum time hides the box a little later, not at once.
    m_window->showLoading(false);
    QVERIFY(box->isVisible());
    // The same timer has been switched over: it no longer measures the minimum time but counts 200
    // ms until the box is hidden.
    QCOMPARE(timer->property("loadingType").toString(), QStringLiteral("hideTimer"));
    QCOMPARE(timer->interval(), 200);
    QTRY_VERIFY(!box->isVisible());

    // After the minimum time the box goes at once.
    m_window->showLoading(true);
    QVERIFY(box->isVisible());
    // Showing the box again restores the 500 ms minimum, so the 200 ms left from the hiding above
    // must not carry over.
    QCOMPARE(timer->interval(), 500);
    // The minimum time runs out without a request to hide, and the box has to stay, since the
    // login may still be under way.
    QTRY_VERIFY(!timer->isActive());
    QVERIFY(box->isVisible());
    m_window->showLoading(false);
    // No event loop runs between the request and this check, so the box must be hidden inside the
    // call itself.
    QVERIFY(!box->isVisible());
}

void TestOvLoginWindow::privacyQuestion_data()
{
    QTest::addColumn<int>("answer"); // the button's sign, -1 the close button
    QTest::addColumn<bool>("agreed");
    QTest::newRow("agree") << 1 << true;
    QTest::newRow("cancel") << 0 << false;
    QTest::newRow("close") << -1 << false;
}

void TestOvLoginWindow::privacyQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, agreed);
    openOnAccountPage();
    typeDemoLogin();
    auto *account = qobject_cast<OvAVCodeLoginWidget *>(m_window->pageOf(Navigator_AVCode_Account));
    // Prepared before the click, because the question's own loop keeps the click from returning.
    answerNextDialog([answer](OvDialog *dialog) {
        // Closing takes the dialog's own close path, while the two buttons are played by emitting
        // their number.
        if (answer < 0)
            dialog->clostBtnAction();
        else
            emit dialog->clickedButton(answer);
    });
    QTest::mouseClick(account->findChild<QPushButton *>(QStringLiteral("apBtnLogin")), Qt::LeftButton);

    // The question is a dialog and not a page, so it leaves no trace in the history.
    QCOMPARE(m_window->currentNavigator(), Navigator_AVCode_Account);
    QCOMPARE(m_window->navigationHistory(), QList<OvNavigator>{Navigator_None});
    // Agreeing has to reach the page's box and the presenter alike; if one of them missed it, the
    // two would disagree about the next login.
    QCOMPARE(account->licenceCheckBox()->isChecked(), agreed);
    QCOMPARE(m_window->presenter()->isPrivacyChecked(), agreed);
    // Agreeing continues the login that was held back, without a second click. Refusing must not
    // send it.
    QCOMPARE(processFakeEngine().callsNamed(QStringLiteral("login")).size(), agreed ? 1 : 0);
    auto *box = m_window->findChild<OvLoginLoadingDialog *>();
    // The box may not exist at all after a refusal, so a missing one counts as not visible.
    QCOMPARE(box && box->isVisible(), agreed);
}

// A row names the page to open, the signal to emit from it and the engine function that has to be
// called. Both searches end in the same function, whether a domain or an address was entered.
void TestOvLoginWindow::pageRequestsReachTheEngine_data()
{
    QTest::addColumn<int>("navigator");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("call");

    QTest::newRow("code request") << 1 << "sendCode"
                                  << "sendVerifyCode";
    QTest::newRow("code check") << 5 << "checkCode"
                                << "checkVerifyCode";
    QTest::newRow("domain search") << 3 << "findDomain"
                                   << "getSSOInfoWithEmail";
    QTest::newRow("address search") << 3 << "findByAddress"
                                    << "getSSOInfoWithEmail";
    QTest::newRow("password reset") << 11 << "reset"
                                    << "forgetCodeChangeCode";
}

void TestOvLoginWindow::pageRequestsReachTheEngine()
{
    QFETCH(int, navigator);
    QFETCH(QString, request);
    QFETCH(QString, call);
    m_window->navigation(OvNavigator(navigator), QVariant());
    QWidget *page = m_window->pageOf(navigator);
    const QString phone = QStringLiteral("+86-13800138000");
    // The request word picks the signal. Each cast relies on the row's navigator having opened a
    // page of that class, for example 5 for the registration page.
    if (request == QLatin1String("sendCode"))
        emit qobject_cast<OvAVCodeLoginWidget *>(page)->sigStartSendVerifyCode(
            {Navigator_AVCode_Phone, phone, {}, 0});
    else if (request == QLatin1String("checkCode"))
        emit qobject_cast<OvLoginRegisterWidget *>(page)->sigCheckVerifyCode(
            {Navigator_Register, phone, "123456", 1});
    else if (request == QLatin1String("findDomain"))
        emit qobject_cast<OvLoginSSOWidget *>(page)->sigFindSSODomain(QStringLiteral("velmora.invalid"),
                                                                      false);
    else if (request == QLatin1String("findByAddress"))
        emit qobject_cast<OvLoginSSOWidget *>(page)->sigFindSSODomain(QStringLiteral("a.b@velmora.invalid"),
                                                                      true);
    else
        emit qobject_cast<OvForgetPwdByPhoneWidget *>(page)->sigStartChangePassword(
            {Navigator_ForgetPasswordByPhone, phone, "123456", "Demo1234x", false, false, QString(), true});
    // The call is recorded before emit returns. Exactly one is expected, so a signal connected
    // twice fails here as well.
    QCOMPARE(processFakeEngine().callsNamed(call).size(), 1);
}

// What the presenter refuses never reaches the engine; the page shows why.
void TestOvLoginWindow::refusedInputIsShownOnThePage()
{
    m_window->navigation(Navigator_OtherLogin_SSO, QVariant());
    auto *sso = qobject_cast<OvLoginSSOWidget *>(m_window->pageOf(Navigator_OtherLogin_SSO));
    // The flag marks the text as an address, and it has no @ sign.
    emit sso->sigFindSSODomain(QStringLiteral("not-an-address"), true);
    QVERIFY(processFakeEngine().callsNamed(QStringLiteral("getSSOInfoWithEmail")).isEmpty());

    m_window->navigation(Navigator_ForgetPasswordByPhone, QVariant());
    auto *reset = qobject_cast<OvForgetPwdByPhoneWidget *>(m_window->pageOf(Navigator_ForgetPasswordByPhone));
    // The password "weak" has only four characters, so the request stops before the engine
    // although its phone and code are filled in.
    emit reset->sigStartChangePassword({Navigator_ForgetPasswordByPhone, "+86-13800138000", "123456", "weak",
                                        false, false, QString(), true});
    QVERIFY(processFakeEngine().callsNamed(QStringLiteral("forgetCodeChangeCode")).isEmpty());
    // The page is searched label by label for the length rule, 8-16, so the test does not depend
    // on which label shows it.
    bool shown = false;
    for (const QLabel *label : reset->findChildren<QLabel *>())
        shown = shown || label->text().contains(QStringLiteral("8-16"));
    QVERIFY(shown);
}

void TestOvLoginWindow::failedLoginShowsItsTextAndEndsTheBox()
{
    openOnAccountPage();
    // Consent is set in the presenter and on the page below, so that no privacy question opens; it
    // would block the click with nobody to answer it.
    m_window->presenter()->setPrivacyChecked(true);
    auto *account = qobject_cast<OvAVCodeLoginWidget *>(m_window->pageOf(Navigator_AVCode_Account));
    account->setPrivacyChecked(true);
    typeDemoLogin();
    QTest::mouseClick(account->findChild<QPushButton *>(QStringLiteral("apBtnLogin")), Qt::LeftButton);
    auto *box = m_window->findChild<OvLoginLoadingDialog *>();
    QVERIFY(box && box->isVisible());
    // The engine answers only when told to, which is why the box could be checked while the login
    // was still open.
    LoginSteps::play(processFakeEngine(), {"out:2001"});
    // The answer comes within the box's minimum time, so hiding may be delayed and has to be
    // awaited.
    QTRY_VERIFY(!box->isVisible());
    auto *error = account->findChild<QLabel *>(QStringLiteral("apLoginError"));
    QTRY_VERIFY(!error->text().isEmpty());
    QCOMPARE(m_window->currentNavigator(), Navigator_AVCode_Account);
    // A failed login leaves the user on the page and must not create the home window.
    QCOMPARE(m_handOver->homesCreated, 0);
}

void TestOvLoginWindow::successfulLoginHandsOverHome()
{
    openOnAccountPage();
    m_window->presenter()->setPrivacyChecked(true);
    auto *account = qobject_cast<OvAVCodeLoginWidget *>(m_window->pageOf(Navigator_AVCode_Account));
    account->setPrivacyChecked(true);
    typeDemoLogin();
    QTest::mouseClick(account->findChild<QPushButton *>(QStringLiteral("apBtnLogin")), Qt::LeftButton);
    // Both steps are played, the sign-in and then the configuration, before the home window is
    // expected.
    LoginSteps::play(processFakeEngine(), {"in", "config"});
    QTRY_COMPARE(m_handOver->homeShown, 1);
    QCOMPARE(m_handOver->homesCreated, 1);
    // The window schedules its own deletion, which is carried out here; the guarded pointer proves
    // that it is gone.
    dropDeferredDeletes();
    QVERIFY(!m_window);
}

// The numbers are 17 for a join from the page and 18 for one from a link. Content only changes the
// call mode for a link, to 6; from the join page it stays 0.
void TestOvLoginWindow::meetingHandOver_data()
{
    QTest::addColumn<int>("navigator");
    QTest::addColumn<bool>("contentOnly");
    QTest::addColumn<int>("callMode");
    QTest::addColumn<bool>("ignoreAudioVideo");
    QTest::newRow("join page") << 17 << false << 0 << false;
    QTest::newRow("join page content only") << 17 << true << 0 << false;
    QTest::newRow("link") << 18 << false << 0 << true;
    QTest::newRow("link content only") << 18 << true << 6 << true;
}

void TestOvLoginWindow::meetingHandOver()
{
    QFETCH(int, navigator);
    QFETCH(bool, contentOnly);
    QFETCH(int, callMode);
    QFETCH(bool, ignoreAudioVideo);
    openOnAccountPage();
    OvJoinMeetingInfo join;
    join.number = QStringLiteral("90001");
    join.displayName = QStringLiteral("访客");
    join.contentOnly = contentOnly;
    QVariant params;
    // The two ways in carry their data differently: a link's join is read from the presenter,
    // while the join page passes it along as the navigation parameter.
    if (navigator == Navigator_MeetingByScheme)
        m_window->presenter()->setJoinMeetingInfo(join);
    else
        params = QVariant::fromValue(join);
    m_window->navigation(OvNavigator(navigator), params);
    QCOMPARE(m_handOver->meetings.size(), std::size_t(1));
    RecordingHandOver::Meeting &meeting = *m_handOver->meetings.front();
    QVERIFY(meeting.shown && meeting.activated);
    QCOMPARE(meeting.call.value(0).toString(), QStringLiteral("90001"));
    const QString accountName = m_window->presenter()->accountDisplayName();
    // A known account name takes precedence over the name entered for the join, so the guest name
    // is expected only without one.
    QCOMPARE(meeting.call.value(1).toString(), accountName.isEmpty() ? QStringLiteral("访客") : accountName);
    QCOMPARE(meeting.call.value(7).toInt(), callMode);
    QCOMPARE(meeting.call.value(8).toBool(), ignoreAudioVideo);
    QCOMPARE(m_handOver->contentOnlyAsked, QList<bool>{contentOnly});
    // The window is hidden and not deleted, because it still has to act when the meeting ends.
    QVERIFY(!m_window->isVisible());

    // The meeting's end closes it and goes home.
    meeting.finish(QStringLiteral("STATE:200"));
    QCOMPARE(meeting.closedWith, 1);
    QCOMPARE(m_handOver->homeShown, 1);
}

void TestOvLoginWindow::moreButtonShowsOneSettingsWindow()
{
    openOnAccountPage();
    QTest::mouseClick(child<QPushButton>("btnMore"), Qt::LeftButton);
    // The second click must find the settings window already there instead of creating another.
    QTest::mouseClick(child<QPushButton>("btnMore"), Qt::LeftButton);
    QCOMPARE(m_handOver->settingsWindowsCreated, 1);
}

void TestOvLoginWindow::displayNameCheck_data()
{
    QTest::addColumn<int>("navigator");
    QTest::addColumn<QString>("field");
    // The field was never typed into, so the text found in it must have been written by the
    // window: the emitted name without its last character.
    QTest::newRow("join page cleans the field") << 7 << "演示";
    // Here the field stays as empty as it was, and only the error text appears.
    QTest::newRow("scheme join shows only the error") << 8 << "";
}

void TestOvLoginWindow::displayNameCheck()
{
    QFETCH(int, navigator);
    QFETCH(QString, field);
    m_window->navigation(OvNavigator(navigator), QVariant());
    auto *join = qobject_cast<OvJoinMeetingWidget *>(m_window->pageOf(navigator));
    emit join->sigJoinMeetingDisplayNameChanged(QString::fromUtf8("演示\xF0\x9F\x98\x80"), ErrorType_Name);
    QCOMPARE(join->findChild<QLabel *>(QStringLiteral("errorTips"))->text(),
             QStringLiteral("不支持输入表情和特殊符号"));
    QCOMPARE(join->findChild<QWidget *>(QStringLiteral("inputName"))->findChild<QLineEdit *>()->text(),
             field);
    // An acceptable name shows nothing new.
    join->findChild<QLabel *>(QStringLiteral("errorTips"))->clear();
    // The label was cleared just before, so text found afterwards could only come from this name.
    emit join->sigJoinMeetingDisplayNameChanged(QStringLiteral("演示"), ErrorType_Name);
    QVERIFY(join->findChild<QLabel *>(QStringLiteral("errorTips"))->text().isEmpty());
}

void TestOvLoginWindow::rePasswordAnswers()
{
    openOnAccountPage();
    m_window->navigation(Navigator_ModifyUserPassword, QVariant());
    auto *dialog = m_window->findChild<OvRePasswordDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    // Asking for a new password is recorded as a step, although it is shown in a dialog above the
    // account page.
    QCOMPARE(m_window->navigationHistory(), (QList<OvNavigator>{Navigator_None, Navigator_AVCode_Account}));
    OvChangePassword request;
    request.navigator = Navigator_ModifyUserPassword;
    request.account = QStringLiteral("demo");
    request.oldPassword = QStringLiteral("Demo1234");
    request.newPassword = QStringLiteral("Demo12345");
    emit dialog->sigRePassword(request);
    QCOMPARE(processFakeEngine().callsNamed(QStringLiteral("changePassword")).size(), 1);

    // Cancelling signs out and leads back to the account page, which the dialog did not leave.
    emit dialog->sigCancelRePassword();
    QCOMPARE(m_window->currentNavigator(), Navigator_AVCode_Account);
    // Exactly one logout: the account was signed in far enough to be asked for a new password, and
    // cancelling must not leave it so.
    QCOMPARE(processFakeEngine().callsNamed(QStringLiteral("logout")).size(), 1);
}

void TestOvLoginWindow::ssoPageRequests()
{
    m_window->navigation(Navigator_OtherLogin_SSO, QVariant());
    auto *sso = qobject_cast<OvLoginSSOWidget *>(m_window->pageOf(Navigator_OtherLogin_SSO));
    emit sso->sigRememberSSODomain(true, QStringLiteral("velmora"));
    QVERIFY(m_window->presenter()->isSsoDomainRemembered());
    QCOMPARE(m_window->presenter()->rememberedSsoDomain(), QStringLiteral("velmora"));
    // The domain is passed along here too, but without the wish to remember it the stored one is
    // emptied.
    emit sso->sigRememberSSODomain(false, QStringLiteral("velmora"));
    QCOMPARE(m_window->presenter()->rememberedSsoDomain(), QString());

    // A link of another kind is refused on the page.
    emit sso->sigStartThirdLogin(LoginType_ThirdSSO, QStringLiteral("https://velmora.invalid/?code=1"));
    bool shown = false;
    for (const QLabel *label : sso->findChildren<QLabel *>())
        shown = shown || label->text().contains(QStringLiteral("无法识别的登录链接"));
    QVERIFY(shown);
    QVERIFY(processFakeEngine().callsNamed(QStringLiteral("SSOLogin")).isEmpty());
}

void TestOvLoginWindow::schemeJoinStoresTheJoinAndStartsIt()
{
    m_window->navigation(Navigator_JoinMeeting_Scheme, QVariant());
    auto *join = qobject_cast<OvJoinMeetingWidget *>(m_window->pageOf(Navigator_JoinMeeting_Scheme));
    OvJoinMeetingInfo info;
    info.number = QStringLiteral("90001");
    info.displayName = QStringLiteral("访客");
    emit join->sigStartJoinMeetingByScheme(info);
    // A join from a link is kept in the presenter, which is where meetingHandOver() shows the
    // link's way into a meeting reading it from.
    QCOMPARE(m_window->presenter()->joinMeetingInfo().number, QStringLiteral("90001"));
}

void TestOvLoginWindow::foundDomainOpensItsSignIn_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web") << "https://sso.velmora.invalid/login" << true;
    // The address is well formed, yet it must not be opened: only the web row expects a recorded
    // URL.
    QTest::newRow("file refused") << "file:///etc/passwd" << false;
}

void TestOvLoginWindow::foundDomainOpensItsSignIn()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    OpenedLoginUrls urls;
    // The file scheme is caught as well, so a file address passed on by mistake would be recorded
    // and fail the comparison instead of opening on the desktop.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &urls, "open");
    m_window->navigation(Navigator_OtherLogin_SSO, QVariant());
    m_window->showLoading(true);
    RookSDK::OvSSOInfo info;
    info.domain = "velmora";
    // Kept in a variable because constData() points into it, and the pointer has to stay valid
    // during the call.
    const QByteArray address = url.toUtf8();
    info.loginUrl = address.constData();
    m_window->onSSOInfo(info);
    // Removed before the comparison: a failed one returns at once and would leave the handlers
    // pointing at a local object that no longer exists.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QCOMPARE(urls.urls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    // The search is over in both rows, so the box must go even when the address is refused.
    QTRY_VERIFY(!m_window->findChild<OvLoginLoadingDialog *>()->isVisible());
}

void TestOvLoginWindow::passwordResetAnswer_data()
{
    QTest::addColumn<bool>("valid");
    QTest::newRow("reset back to the account page") << true;
    QTest::newRow("refusal stays on the reset page") << false;
}

void TestOvLoginWindow::passwordResetAnswer()
{
    QFETCH(bool, valid);
    openOnAccountPage();
    m_window->navigation(Navigator_ForgetPasswordByPhone, QVariant());
    // Used again only after a refusal, where the page stays; a successful reset leads away from
    // it.
    QWidget *reset = m_window->pageOf(Navigator_ForgetPasswordByPhone);
    OvChangePasswordResult result;
    result.valid = valid;
    result.navigator = Navigator_ForgetPasswordByPhone;
    result.message = valid ? QString() : QStringLiteral("验证码已过期");
    // The answer is handed to the window directly, so the engine takes no part in this case.
    m_window->onChangePasswordResult(result);
    dropDeferredDeletes();
    // Success goes back to the page opened first, while a refusal keeps the reset page with the
    // engine's text on it.
    QCOMPARE(m_window->currentNavigator(),
             valid ? Navigator_AVCode_Account : Navigator_ForgetPasswordByPhone);
    if (!valid) {
        bool shown = false;
        for (const QLabel *label : reset->findChildren<QLabel *>())
            shown = shown || label->text().contains(QStringLiteral("验证码已过期"));
        QVERIFY(shown);
    }
}

TAMARO_TEST_MAIN(TestOvLoginWindow)
#include "tst_ovloginwindow.moc"
