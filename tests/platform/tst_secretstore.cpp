// The desktop's secret store: the libsecret store against a keyring daemon of its own on a private session
// bus (unlocked with a test password, in a temporary home), and the null store in its place whenever no
// unlocked keyring answers.

#include "privatekeyring.h"
#include "secretservicestore.h"
#include "testenvironment.h"

#include <QDir>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <dlfcn.h>

namespace {
// Collects the messages of the whole run, so that the last test can search them for secrets of all
// the earlier ones.
QStringList secretStoreLog;
QtMessageHandler secretStoreEarlierHandler = nullptr;

// Records each message and hands it on, so the test's normal output stays complete.
void keepSecretStoreLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    secretStoreLog << message;
    secretStoreEarlierHandler(type, context, message);
}
} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void storeLookupOverwriteRemove_data();
    void storeLookupOverwriteRemove();
    void accountsAreKeptApart();
    void aLaterOpeningFindsWhatWasKept();
    void emptyAccountKeepsNothing();
    void systemStoreByBus_data();
    void systemStoreByBus();
    // Last: the keyring cannot be unlocked again without asking a user.
    void lockedKeyringKeepsAndAnswersNothing();

private:
    QString home;
    std::unique_ptr<PrivateKeyring> keyring;
    // Listens but is never served: a client can connect to it and then waits for an answer that
    // does not come.
    QLocalServer silent;
    QString bareAddress;
    // Shared by all tests, as is the keyring behind it, so each test removes the accounts it
    // stored. Declared after the keyring, so it would also be destroyed first.
    std::unique_ptr<SecretServiceStore> store;
};

void TestSecretStore::initTestCase()
{
    home = useTemporaryHome();
    // Installed before the first opening, so that nothing the store says is missed.
    secretStoreEarlierHandler = qInstallMessageHandler(keepSecretStoreLog);
    keyring = std::make_unique<PrivateKeyring>();
    QString error;
    QVERIFY2(keyring->start(&error), qPrintable(error));
    QVERIFY2(keyring->startBareBus(&bareAddress, &error), qPrintable(error));
    QVERIFY(silent.listen(QDir(keyring->runtimeDir()).filePath(QStringLiteral("silent"))));
    // libsecret comes with the store's first opening, not with the program.
    QVERIFY(!dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD));
    store = SecretServiceStore::open(2000);
    QVERIFY(store);
    // RTLD_NOLOAD loads nothing; it gives a handle just when the library is already in the
    // process. Null before the opening and non-null after it shows that the opening brought it in.
    QVERIFY(dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD));
}

void TestSecretStore::cleanupTestCase()
{
    // The store goes first, while the daemon it talks to is still running.
    store.reset();
    keyring.reset();
}

void TestSecretStore::storeLookupOverwriteRemove_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("plain") << QStringLiteral("demo") << QStringLiteral("Demo1234")
                           << QStringLiteral("Other5678");
    QTest::newRow("non-ASCII") << QStringLiteral("李雷") << QStringLiteral("密码 Pässwörd 🔑")
                               << QStringLiteral("新密码Ünï");
    // The second secret begins and ends with a space: it has to come back exactly, not trimmed.
    QTest::newRow("quotes and backslash") << QStringLiteral("+86-13800138000") << QStringLiteral("a\"b\\c'd")
                                          << QStringLiteral(" leading and trailing ");
}

void TestSecretStore::storeLookupOverwriteRemove()
{
    QFETCH(QString, account);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QCOMPARE(store->lookup(account), QString());
    QVERIFY(store->store(account, first));
    QCOMPARE(store->lookup(account), first);
    QVERIFY(store->store(account, second));
    QCOMPARE(store->lookup(account), second);
    // One removal must be enough after two stores. Had the second store added an entry instead of
    // replacing the first, a secret would still be found below.
    store->remove(account);
    QCOMPARE(store->lookup(account), QString());
    // Forgetting what is not kept is no error.
    store->remove(account);
}

void TestSecretStore::accountsAreKeptApart()
{
    QVERIFY(store->store(QStringLiteral("ann"), QStringLiteral("Ann12345")));
    QVERIFY(store->store(QStringLiteral("bob"), QStringLiteral("Bob12345")));
    // A name that only begins like another is another account.
    QCOMPARE(store->lookup(QStringLiteral("an")), QString());
    QCOMPARE(store->lookup(QStringLiteral("ann")), QStringLiteral("Ann12345"));
    // Removing one account must leave the other in place, which the two lookups after it check.
    store->remove(QStringLiteral("ann"));
    QCOMPARE(store->lookup(QStringLiteral("ann")), QString());
    QCOMPARE(store->lookup(QStringLiteral("bob")), QStringLiteral("Bob12345"));
    store->remove(QStringLiteral("bob"));
}

void TestSecretStore::aLaterOpeningFindsWhatWasKept()
{
    QVERIFY(store->store(QStringLiteral("kept"), QStringLiteral("Kept1234")));
    // A second store object on the same keyring: what it finds comes from the daemon, not from the
    // first object's memory. The removal through it must in turn be seen by the first.
    const std::unique_ptr<SecretServiceStore> later = SecretServiceStore::open(2000);
    QVERIFY(later);
    QCOMPARE(later->lookup(QStringLiteral("kept")), QStringLiteral("Kept1234"));
    later->remove(QStringLiteral("kept"));
    QCOMPARE(store->lookup(QStringLiteral("kept")), QString());
}

// An empty account and an empty secret are both refused. The last lookup relies on "demo" having
// been removed by the earlier test that used it.
void TestSecretStore::emptyAccountKeepsNothing()
{
    QVERIFY(!store->store(QString(), QStringLiteral("Orphan123")));
    QCOMPARE(store->lookup(QString()), QString());
    QVERIFY(!store->store(QStringLiteral("demo"), QString()));
    QCOMPARE(store->lookup(QStringLiteral("demo")), QString());
}

// Qt Test calls this after initTestCase(), so the addresses of the bare bus, the silent socket and
// the keyring are already known.
void TestSecretStore::systemStoreByBus_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("answer");
    QTest::newRow("no session bus") << QString() << QStringLiteral("null");
    QTest::newRow("a bus without a Secret Service") << bareAddress << QStringLiteral("null");
    QTest::newRow("a bus that never answers")
        << QStringLiteral("unix:path=") + silent.fullServerName() << QStringLiteral("null");
    QTest::newRow("an unlocked keyring") << keyring->address() << QStringLiteral("service");
}

// Runs the choice of store in a child process, because the bus address comes from the environment.
// The child prints which store it got.
void TestSecretStore::systemStoreByBus()
{
    QFETCH(QString, address);
    QFETCH(QString, answer);
    // An empty runtime directory of its own keeps the child from finding a session bus at the
    // default place there when no address is given.
    QTemporaryDir childRuntime;
    QVERIFY(childRuntime.isValid());
    // Built up from nothing rather than from the system's environment, so the bus address of the
    // desktop running the test cannot slip in.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), childRuntime.path());
    // Puts the category in front of each message; the filter on the error output below depends on
    // this form.
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    if (!address.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(SECRETSTORE_CHILD), QStringList());
    // Well inside the 25 s a D-Bus call waits by default: the window waiting on it is not held that long.
    QVERIFY(child.waitForFinished(15000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), answer);
    const QStringList lines = QString::fromUtf8(child.readAllStandardError()).split(QLatin1Char('\n'));
    const QStringList told = lines.filter(QStringLiteral("tamaro.secretstore:"));
    // Falling back to the null store is told exactly once, a working keyring is not mentioned at
    // all.
    QCOMPARE(told.size(), answer == QLatin1String("null") ? 1 : 0);
}

void TestSecretStore::lockedKeyringKeepsAndAnswersNothing()
{
    // Stored while the keyring is still open, so the empty lookup after locking is due to the lock
    // and not to a missing entry.
    QVERIFY(store->store(QStringLiteral("demo"), QStringLiteral("Demo1234")));
    QString error;
    QVERIFY2(keyring->lock(&error), qPrintable(error));

    QString reason;
    QVERIFY(!SecretServiceStore::open(2000, &reason));
    QVERIFY2(reason.contains(QLatin1String("locked")), qPrintable(reason));
    // An open store asks nobody to unlock it: it keeps nothing and finds nothing.
    QVERIFY(!store->store(QStringLiteral("ann"), QStringLiteral("Ann12345")));
    QCOMPARE(store->lookup(QStringLiteral("demo")), QString());
    store->remove(QStringLiteral("demo"));

    // The refusals were told, and no line of this run names a secret.
    QVERIFY(!secretStoreLog.filter(QStringLiteral("locked")).isEmpty());
    // The filter matches parts of a line, so one word of the non-ASCII password is enough to find
    // it. The list includes a secret whose storing was refused, as a refusal must not print it
    // either.
    for (const QString &secret : {QStringLiteral("Demo1234"), QStringLiteral("Ann12345"),
                                  QStringLiteral("Pässwörd"), QStringLiteral("Kept1234")})
        QVERIFY2(secretStoreLog.filter(secret).isEmpty(), qPrintable(secret));
}

TAMARO_TEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
