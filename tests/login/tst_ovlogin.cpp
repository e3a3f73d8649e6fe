/*
 * Follows the login entry object from a launch link on the event bus to the hand-over after a
 * successful sign-in. Without a kick-out reason show() opens the start-up window, which signs in
 * with the link's token; with one it opens the sign-in window, where the user types an account.
 * The bus, the fake engine and the recording hand-over are shared by all tests, so recorded calls
 * are cleared before each test, and the sticky link and leftover windows are removed after it.
 */
#include "loginfixture.h"
#include "ovavcodeloginwidget.h"
#include "ovlogin.h"
#include "ovloginimpl.h"
#include "ovloginpresenter.h"
#include "ovloginwindow.h"
#include "ovtarnloginwindow.h"
#include "testenvironment.h"

#include <ovawakeevent.h>
#include <oveventbus.h>

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// The token parameter stands last so that postLink can simply append its value.
const QString kEntryTokenLink =
    QStringLiteral("tamaro://joinmeeting?loginPath=/login&loginType=login&loginToken=");

void postLink(const QString &token)
{
    const std::unique_ptr<OvAwakeEvent> event(OvAwakeEvent::fromUrl(kEntryTokenLink + token));
    // A sticky event stays on the bus for subscribers that come later, until it is removed. The
    // flush that follows lets those already subscribed receive it before the helper returns.
    OvEventBus::instance()->postSticky(event.get());
    QCoreApplication::sendPostedEvents();
}

// Reads the first login call recorded since the list was cleared, so it suits tests that expect a
// single login. The value() calls fall back to defaults, so with no login the result is an empty
// array and the comparison fails without a crash.
QByteArray tokenOfTheLastLogin()
{
    return processFakeEngine()
        .callsNamed("login")
        .value(0)
        .args.value(1)
        .toMap()
        .value("token")
        .toByteArray();
}
} // namespace

class TestOvLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linkBeforeShowWaitsForTheWindow();
    void newerLinkReplacesTheWaitingOne();
    void secondShowMakesNoSecondWindow();
    void handOverReleasesTheEntryObject_data();
    void handOverReleasesTheEntryObject();
    void kickOutReasonsMapOntoTheLoginRecords();
    void aSignOutOpensTheSignInWindow_data();
    void aSignOutOpensTheSignInWindow();
    void signingInAgainReleasesTheSignOutsEntryObject();

private:
    RecordingHandOver m_handOver;
};

void TestOvLogin::initTestCase()
{
    useTemporaryHome();
    processFakeEngine();
    // Being a member, the recorder outlives the tests that use it. Its counts add up over the
    // whole run, so tests compare them with each other or with an earlier reading.
    OvLoginHandOver::install(&m_handOver);
}

void TestOvLogin::init()
{
    processFakeEngine().clearCalls();
}

void TestOvLogin::cleanup()
{
    // A link left on the bus would be delivered to the next test's entry object.
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<OvTarnLoginWindow *>(widget) || qobject_cast<OvLoginWindow *>(widget))
            widget->deleteLater();
    }
    // The windows are only marked by deleteLater(), so they are destroyed here, before the next
    // test looks for its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestOvLogin::linkBeforeShowWaitsForTheWindow()
{
    OvLogin login;
    // The object lives on the stack, so a hand-over must not delete it.
    login.setAutoDelete(false);
    postLink(QStringLiteral("T1"));
    // With no window yet the link is only held, and no login may reach the engine.
    QVERIFY(login.impl()->hasPendingEvent());
    QVERIFY(processFakeEngine().callsNamed("login").isEmpty());

    login.show();
    QVERIFY(login.impl()->window());
    QVERIFY(!login.impl()->hasPendingEvent());
    QCOMPARE(tokenOfTheLastLogin(), QByteArray("T1"));
    // The bus no longer holds the link: a later subscriber gets nothing.
    OvLogin late;
    // A link still on the bus would reach the new object through the event queue, so the queue is
    // emptied before checking that nothing came.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!late.impl()->hasPendingEvent());
}

void TestOvLogin::newerLinkReplacesTheWaitingOne()
{
    OvLogin login;
    login.setAutoDelete(false);
    postLink(QStringLiteral("T1"));
    postLink(QStringLiteral("T2"));
    login.show();
    // One login in total: T1 was replaced while waiting and is not sent ahead of T2.
    QCOMPARE(processFakeEngine().callsNamed("login").size(), 1);
    QCOMPARE(tokenOfTheLastLogin(), QByteArray("T2"));
}

void TestOvLogin::secondShowMakesNoSecondWindow()
{
    OvLogin login;
    login.setAutoDelete(false);
    login.show();
    OvTarnLoginWindow *window = login.impl()->window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    login.show();
    QCOMPARE(login.impl()->window(), window);
    postLink(QStringLiteral("T3"));
    // A single link after two shows must give a single login, which would fail if the second show
    // had added another receiver.
    QCOMPARE(processFakeEngine().callsNamed("login").size(), 1);
}

void TestOvLogin::handOverReleasesTheEntryObject_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("made after a logout") << true;
    QTest::newRow("the entry function's") << false;
}

void TestOvLogin::handOverReleasesTheEntryObject()
{
    QFETCH(bool, autoDelete);
    // A QPointer turns null when its object is destroyed, which is how the test sees who was
    // released.
    QPointer<OvLogin> login = new OvLogin;
    login->setAutoDelete(autoDelete);
    login->show();
    QPointer<OvLoginImpl> impl = login->impl();
    postLink(QStringLiteral("demo-token"));
    LoginSteps::play(processFakeEngine(), {"in", "config"});
    // Both totals span the whole run, so this holds when every home made so far was also shown.
    QCOMPARE(m_handOver.homeShown, int(m_handOver.homes.size()));
    // The entry object releases its impl once it is itself released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(impl.isNull());
    // The impl goes in both cases, the entry object only when autoDelete is set.
    QCOMPARE(login.isNull(), autoDelete);
    // Frees the object in the row without autoDelete; in the other row the pointer is null and
    // delete does nothing.
    delete login;
}

void TestOvLogin::kickOutReasonsMapOntoTheLoginRecords()
{
    OvLogin login;
    // 5 is not a known reason and leaves the initial KickOut_None. The -1 further down likewise
    // leaves the network error set before it, so unknown numbers do not reset the value.
    login.setKickOutReason(5);
    QCOMPARE(login.impl()->kickOutReason(), OvLoginDef::KickOut_None);
    login.setKickOutReason(OvLogin::KickOut_Common);
    QCOMPARE(login.impl()->kickOutReason(), OvLoginDef::KickOut_Common);
    login.setKickOutReason(OvLogin::KickOut_NetWorkError);
    QCOMPARE(login.impl()->kickOutReason(), OvLoginDef::KickOut_NetWorkError);
    login.setKickOutReason(-1);
    QCOMPARE(login.impl()->kickOutReason(), OvLoginDef::KickOut_NetWorkError);
}

void TestOvLogin::aSignOutOpensTheSignInWindow_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("sign-out") << int(OvLogin::KickOut_Common);
    QTest::newRow("authentication failed") << int(OvLogin::KickOut_AuthFail);
    QTest::newRow("network error") << int(OvLogin::KickOut_NetWorkError);
}

void TestOvLogin::aSignOutOpensTheSignInWindow()
{
    QFETCH(int, reason);
    OvLogin login;
    login.setAutoDelete(false);
    // The reason has to be set before show(), which picks the window by it.
    login.setKickOutReason(reason);
    login.show();
    QVERIFY(!login.impl()->window());
    OvLoginWindow *signIn = login.impl()->signInWindow();
    QVERIFY(signIn);
    QVERIFY(QTest::qWaitForWindowExposed(signIn));
    QCOMPARE(signIn->currentNavigator(), OvLoginDef::Navigator_AVCode_Account);
    // After a sign-out nothing logs in by itself; the engine stays untouched until the user acts.
    QVERIFY(processFakeEngine().callsNamed("login").isEmpty());
}

void TestOvLogin::signingInAgainReleasesTheSignOutsEntryObject()
{
    QPointer<OvLogin> login = new OvLogin;
    login->setAutoDelete(true);
    login->setKickOutReason(OvLogin::KickOut_Common);
    login->show();
    QPointer<OvLoginWindow> signIn = login->impl()->signInWindow();
    QVERIFY(QTest::qWaitForWindowExposed(signIn));
    // No launch link is awaited, so none can be missed: the window stays past the start-up window's limit.
    QTest::qWait(OvTarnLoginWindow::kLoginStartDeadlineMs + 500);
    // The wait went 500 ms beyond the start-up window's deadline, so a deadline applied to this
    // window too would have closed it.
    QVERIFY(signIn && signIn->isVisible());
    // Earlier tests may already have shown homes, so only the increase by one is checked.
    const int homesBefore = m_handOver.homeShown;
    signIn->presenter()->setPrivacyChecked(true);
    auto *account = qobject_cast<OvAVCodeLoginWidget *>(signIn->pageOf(OvLoginDef::Navigator_AVCode_Account));
    QVERIFY(account);
    account->setPrivacyChecked(true);
    typeIntoLoginInput(account->findChild<QWidget *>(QStringLiteral("inputAccount")), QStringLiteral("demo"));
    typeIntoLoginInput(account->findChild<QWidget *>(QStringLiteral("inputPassword")),
                       QStringLiteral("Demo1234"));
    QTest::mouseClick(account->findChild<QPushButton *>(QStringLiteral("apBtnLogin")), Qt::LeftButton);
    LoginSteps::play(processFakeEngine(), {"in", "config"});
    // Polls, because the hand-over may need further turns of the event loop after the last step.
    QTRY_COMPARE(m_handOver.homeShown, homesBefore + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second round catches objects whose deletion was only requested while the first one ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!signIn);
    QVERIFY(!login);
}

TAMARO_TEST_MAIN(TestOvLogin)
#include "tst_ovlogin.moc"
