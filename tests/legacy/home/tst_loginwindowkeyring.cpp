// The older login window's remembered password in a real Secret Service: a keyring daemon of the test's own
// on a private session bus. "记住密码" keeps the password in the keyring and the name alone in login_info;
// the next window fills the password from the keyring and signs in by itself; a sign-in without "记住密码"
// forgets it.

#include "fakeloginwindow.h"
#include "privatekeyring.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <edition.h>
#include <login/loginwindow.h>
#include <ovcache.h>
#include <secretservicestore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Each row becomes "username|password", so a name stored without a password reads as "demo|".
QStringList keyringTestRows()
{
    QStringList found;
    QSqlDatabase db = openLocalDatabase();
    db.open();
    {
        // The query sits in a block of its own so that it is destroyed before the connection is
        // closed below.
        QSqlQuery query(db);
        query.exec(QStringLiteral("select username, password from login_info"));
        while (query.next())
            found << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }
    db.close();
    return found;
}
} // namespace

// Each open() stands for a restart of the client: the old window goes, and a new one must find its
// state in the keyring, the database and the cache.
class TestLoginWindowKeyring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rememberedPasswordLivesInTheKeyring();

private:
    LoginWindow *open();
    void signIn(const QString &password, bool remember, bool automatic);

    std::unique_ptr<PrivateKeyring> keyring;
    // Turns null when the window is destroyed, so deleting through it again does no harm.
    QPointer<LoginWindow> window;
    // Belongs to the latest window; open() replaces it, so calls recorded for an earlier window
    // are not seen through it.
    FakeLoginWindowEngine *engine = nullptr;
};

void TestLoginWindowKeyring::initTestCase()
{
    useTemporaryHome();
    setPrivateBuild(2);
    keyring = std::make_unique<PrivateKeyring>();
    QString error;
    QVERIFY2(keyring->start(&error), qPrintable(error));
}

void TestLoginWindowKeyring::cleanupTestCase()
{
    // The window goes before the keyring, so it does not outlive the daemon its store talks to.
    delete window.data();
    keyring.reset();
}

// A window on the desktop's store, as the client builds it.
LoginWindow *TestLoginWindowKeyring::open()
{
    delete window.data();
    engine = new FakeLoginWindowEngine;
    // release() hands over the bare pointer; nothing in this class deletes the store afterwards.
    window = new LoginWindow(engine, new RecordingLoginWindowPeers, SecretStore::system().release());
    return window;
}

// Needs open() first. The click starts the sign-in, and its successful result is then delivered by
// hand.
void TestLoginWindowKeyring::signIn(const QString &password, bool remember, bool automatic)
{
    window->form().accountCombo->setEditText(QStringLiteral("demo"));
    window->form().passwordEdit->setText(password);
    window->form().autoLogin->setChecked(automatic);
    window->form().rememberPassword->setChecked(remember);
    window->form().loginButton->click();
    window->onLoginResult(0, 0, RookSDK::OvAccountInfo());
}

void TestLoginWindowKeyring::rememberedPasswordLivesInTheKeyring()
{
    // A separate connection, so the checks read what the daemon holds and not what the window
    // remembers.
    const std::unique_ptr<SecretServiceStore> inspect = SecretServiceStore::open(2000);
    QVERIFY(inspect);

    open();
    signIn(QStringLiteral("Demo1234"), true, true);
    QCOMPARE(inspect->lookup(QStringLiteral("demo")), QStringLiteral("Demo1234"));
    QCOMPARE(keyringTestRows(), QStringList{QStringLiteral("demo|")});
    QCOMPARE(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()), QStringLiteral("TRUE"));

    open();
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("demo"));
    QCOMPARE(window->form().passwordEdit->text(), QStringLiteral("Demo1234"));
    QVERIFY(window->form().autoLogin->isChecked());
    // Nothing is clicked in this round; the wait lets the event loop run until the window signs in
    // by itself.
    QTRY_VERIFY(engine->called(QStringLiteral("autoLogin demo Demo1234")));
    window->onLoginResult(0, 0, RookSDK::OvAccountInfo());
    // A successful automatic sign-in must leave the stored password in place.
    QCOMPARE(inspect->lookup(QStringLiteral("demo")), QStringLiteral("Demo1234"));

    open();
    window->form().autoLogin->setChecked(false);
    signIn(QStringLiteral("Demo1234"), false, false);
    // The lookup comes back empty, while the row below shows that the name is kept.
    QCOMPARE(inspect->lookup(QStringLiteral("demo")), QString());
    QCOMPARE(keyringTestRows(), QStringList{QStringLiteral("demo|")});

    open();
    QCOMPARE(window->form().accountCombo->currentText(), QStringLiteral("demo"));
    QVERIFY(window->form().passwordEdit->text().isEmpty());
    QVERIFY(!window->form().autoLogin->isChecked());
    // An active timer below the window would mean an automatic sign-in still to come.
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    QVERIFY(std::none_of(timers.cbegin(), timers.cend(), [](QTimer *t) { return t->isActive(); }));
}

TAMARO_TEST_MAIN(TestLoginWindowKeyring)
#include "tst_loginwindowkeyring.moc"
