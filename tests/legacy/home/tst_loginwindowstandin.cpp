// The older login window on a real display and the build's stand-in engine library: the demo account
// signs in and the window gives way to the home window; the newcomer passes the forced reset first and
// signs in with the new password. Every page is pictured. TAMARO_SCREENSHOT_DIR keeps the pictures.

#include "fakeloginwindow.h"
#include "standinadaptor.h"

#include <login/loginwindow.h>
#include <login/loginwindowengine.h>
#include <passwordresetadaptor.h>
#include <repassworddialog.h>

#include <ovthemeconfig.h>
#include <rooksdkadaptor.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// The home window is recorded into the test's list (the peers go with the window); the forced reset is
// the real dialog on the test's adaptor.
class StandInPeers : public RecordingLoginWindowPeers
{
public:
    // The peers own none of these three pointers and delete none of them. The adaptor, the list
    // and the dialog pointer belong to the test object and have to outlive every window built on
    // these peers.
    StandInPeers(RookSdkAdaptor *adaptor, QStringList *home, QPointer<RePasswordDialog> *dialog)
        : m_adaptor(adaptor)
        , m_home(home)
        , m_dialog(dialog)
    {}
    void showHomeWindow(const QString &account, const RookSDK::OvScheduleMeetingInfo *notice) override
    {
        *m_home << QStringLiteral("home %1").arg(account);
        RecordingLoginWindowPeers::showHomeWindow(account, notice);
    }
    void runPasswordReset(const PasswordReset &request, const PasswordChanged &done) override
    {
        // The request goes to the recording base first, and only then does the real dialog appear.
        RecordingLoginWindowPeers::runPasswordReset(request, done);
        *m_dialog = new RePasswordDialog(request.account, request.password, request.code, request.loginMode,
                                         request.sendCode, nullptr, new PasswordResetAdaptor(m_adaptor));
        // The dialog is both sender and context, so the connection ends with it. The connection
        // stores its own copy of the callable, so the reference passed in may expire as soon as
        // this method returns.
        QObject::connect(m_dialog->data(), &RePasswordDialog::sgPasswordChange, m_dialog->data(), done);
        (*m_dialog)->show();
    }

private:
    RookSdkAdaptor *m_adaptor;
    QStringList *m_home;
    QPointer<RePasswordDialog> *m_dialog;
};
} // namespace

// Drives real login windows against one running adaptor that all the tests share. make() builds a
// window whose peers write into the home list and the dialog pointer, signIn() types into its
// form, and the tests then poll until the window has deleted itself. Since the adaptor keeps its
// sign-in state from one test to the next, a test that signs in and is followed by another has to
// sign out.
class TestLoginWindowStandIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPage();
    void demoSignsInAndGoesHome();
    void newcomerPassesTheForcedReset();

private:
    // Pending events run first so the latest page is painted before the screen is read. The grab
    // happens on each call, but a file is written only when the folder variable is set.
    static void shot(QWidget &window, const QString &name)
    {
        QCoreApplication::processEvents();
        const QImage picture = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Emptying the list first lets a test compare it as a whole with what its own window recorded.
    // The window has no parent: it goes away after a successful sign-in, or the test deletes it.
    LoginWindow *make()
    {
        home.clear();
        auto *window = new LoginWindow(new LoginWindowAdaptorEngine(adaptor.get()),
                                       new StandInPeers(adaptor.get(), &home, &dialog), new FakeSecretStore);
        window->show();
        return window;
    }
    // Text is typed as key events into emptied fields, so the button has to become enabled from
    // the input itself before it is clicked.
    void signIn(LoginWindow &window, const QString &account, const QString &password)
    {
        window.form().accountCombo->lineEdit()->clear();
        window.form().passwordEdit->clear();
        QTest::keyClicks(window.form().accountCombo->lineEdit(), account);
        QTest::keyClicks(window.form().passwordEdit, password);
        QVERIFY(window.form().loginButton->isEnabled());
        QTest::mouseClick(window.form().loginButton, Qt::LeftButton);
    }

    StandInAdaptor adaptor;
    QStringList home;
    // Becomes null by itself when the dialog is deleted, which makes it fit for polling and for a
    // late delete.
    QPointer<RePasswordDialog> dialog;
};

void TestLoginWindowStandIn::initTestCase()
{
    OvThemeConfig::instance();
    QVERIFY(adaptor.start());
}

void TestLoginWindowStandIn::cleanupTestCase()
{
    adaptor.stop();
}

void TestLoginWindowStandIn::everyPage()
{
    QPointer<LoginWindow> window = make();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(380, 560));
    shot(*window, QStringLiteral("loginwindow_00_account"));
    window->form().codeTab->click();
    shot(*window, QStringLiteral("loginwindow_00_code"));
    window->form().accountTab->click();
    // Page 0 was pictured above with both of its tabs, so the loop starts at 1. The number is
    // padded to two digits: page 1 gives loginwindow_01.
    for (int page = 1; page < window->form().stackedWidget->count(); ++page) {
        window->form().stackedWidget->setCurrentIndex(page);
        shot(*window, QStringLiteral("loginwindow_%1").arg(page, 2, 10, QLatin1Char('0')));
    }
    // Nobody signs in here, so the window would not close by itself.
    delete window.data();
}

void TestLoginWindowStandIn::demoSignsInAndGoesHome()
{
    QPointer<LoginWindow> window = make();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    signIn(*window, QStringLiteral("demo"), QStringLiteral("Demo1234"));
    shot(*window, QStringLiteral("loginwindow_demo_waiting"));
    // The pointer turns null only when the window is destroyed; hiding it would not be enough.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 15000);
    QCOMPARE(home, QStringList{QStringLiteral("home demo")});

    // The next sign-in starts signed out, as after the home window's sign-out.
    QSignalSpy results(adaptor.get(), &RookSdkAdaptor::sigLoginResult);
    // The spy already listens, so even an answer given during this call is counted. Waiting for it
    // keeps the sign-out from running into the next test's sign-in.
    adaptor->logout();
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 15000);
}

void TestLoginWindowStandIn::newcomerPassesTheForcedReset()
{
    QPointer<LoginWindow> window = make();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    signIn(*window, QStringLiteral("newcomer"), QStringLiteral("Init1234"));
    // The pointer stays null until the peers are asked for the reset, hence the null test before
    // the visibility test.
    QTRY_VERIFY_WITH_TIMEOUT(dialog && dialog->isVisible(), 15000);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(window->form().stackedWidget->currentIndex(), 0);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("le_newPassword")),
                     QStringLiteral("Fresh5678!"));
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("le_checkPassword")),
                     QStringLiteral("Fresh5678!"));
    shot(*dialog, QStringLiteral("loginwindow_newcomer_reset"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
    // The OK click leads to sgPasswordChange, which calls the window's own callback; the window
    // then has to finish the sign-in and delete itself without another click.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 15000);
    QCOMPARE(home, QStringList{QStringLiteral("home newcomer")});
    // The dialog was built without a parent, so it does not go with the window. If it is already
    // gone the pointer is null and the delete does nothing.
    delete dialog.data();
}

TAMARO_TEST_MAIN(TestLoginWindowStandIn)
#include "tst_loginwindowstandin.moc"
