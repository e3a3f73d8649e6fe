/*
 * Checks the remembered account names that OvLoginModel keeps in the login_info table of a local
 * SQLite database. Each test starts without a database file, stores accounts through the model and
 * reads the names back in order, or opens the same database directly to inspect it or plant a row.
 * Together they fix the rules of the list: latest first, one entry per name, no passwords and no
 * blank names.
 */
#include "ovloginmodel.h"
#include "testenvironment.h"

#include <edition.h>

#include <QSqlQuery>
#include <QtTest>

using namespace OvLoginDef;

namespace {
QStringList rememberedAccountNames()
{
    QList<OvLoginInfo> accounts;
    OvLoginModel::historyAccountInfoByCache(accounts);
    QStringList names;
    for (const OvLoginInfo &info : accounts)
        names << info.account;
    return names;
}

OvLoginInfo accountsTestInfo(const QString &account, const QString &password = QString())
{
    OvLoginInfo info;
    info.account = account;
    info.password = password;
    return info;
}
} // namespace

class TestOvLoginAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingTableReadsEmptyAndIsCreated();
    void rememberedAccountComesFirstAndIsReplaced();
    void passwordsAreNeverStored();
    void blankNamesAreSkipped();
    void quotedAccountIsStoredFoundAndRemoved();
    void removingAnUnknownAccountChangesNothing();
};

void TestOvLoginAccounts::initTestCase()
{
    useTemporaryHome();
}

void TestOvLoginAccounts::init()
{
    // The next access starts from a new file. This is also why the tests close the connections
    // they open themselves.
    QFile::remove(localDatabasePath());
}

void TestOvLoginAccounts::missingTableReadsEmptyAndIsCreated()
{
    // This read is what creates the table; the query below then finds it in the schema.
    QVERIFY(rememberedAccountNames().isEmpty());
    QSqlDatabase db = openLocalDatabase();
    QVERIFY(db.open());
    {
        // The query sits in its own block so that it is destroyed before the connection is closed.
        QSqlQuery query(db);
        QVERIFY(query.exec("select * from sqlite_master where name='login_info'"));
        QVERIFY(query.next());
    }
    db.close();
}

void TestOvLoginAccounts::rememberedAccountComesFirstAndIsReplaced()
{
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("alice"));
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("bob"));
    QCOMPARE(rememberedAccountNames(), (QStringList{"bob", "alice"}));
    // Storing alice again moves her from second place to first, and the list stays at two names.
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("alice"));
    QCOMPARE(rememberedAccountNames(), (QStringList{"alice", "bob"}));
    // An empty account name is ignored, so there are still two entries.
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo(QString()));
    QCOMPARE(rememberedAccountNames().size(), 2);
}

void TestOvLoginAccounts::passwordsAreNeverStored()
{
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("alice", "s3cret-Pass"));
    QList<OvLoginInfo> accounts;
    OvLoginModel::historyAccountInfoByCache(accounts);
    QCOMPARE(accounts.size(), 1);
    QVERIFY(accounts.first().password.isEmpty());
    // Searching the raw bytes of the file finds the password wherever it was written, not just in
    // the column the model reads.
    QFile file(localDatabasePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("s3cret-Pass"));
}

void TestOvLoginAccounts::blankNamesAreSkipped()
{
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("carol"));
    QSqlDatabase db = openLocalDatabase();
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        query.prepare("insert into login_info(username, password)values(?, ?)");
        // Inserted past the model, so that it is the reading side that has to skip a name made of
        // three spaces.
        query.addBindValue(QStringLiteral("   "));
        query.addBindValue(QString());
        QVERIFY(query.exec());
    }
    db.close();
    QCOMPARE(rememberedAccountNames(), QStringList{"carol"});
}

void TestOvLoginAccounts::quotedAccountIsStoredFoundAndRemoved()
{
    // The name holds both kinds of quote and a whole SQL statement. It comes back unchanged, with
    // dave still listed, only if it is handled as a value and not as part of the statement text.
    const QString quoted = QStringLiteral("o'brien\"; drop table login_info; --");
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("dave"));
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo(quoted));
    QCOMPARE(rememberedAccountNames(), (QStringList{quoted, "dave"}));
    OvLoginModel::removeHistoryAccountInfo(quoted);
    QCOMPARE(rememberedAccountNames(), QStringList{"dave"});
}

void TestOvLoginAccounts::removingAnUnknownAccountChangesNothing()
{
    OvLoginModel::updateHistoryAccountInfo(accountsTestInfo("erin"));
    // No row matches this name, so the call must leave the existing entry in place.
    OvLoginModel::removeHistoryAccountInfo(QStringLiteral("nobody"));
    QCOMPARE(rememberedAccountNames(), QStringList{"erin"});
}

TAMARO_TEST_MAIN(TestOvLoginAccounts)
#include "tst_ovloginaccounts.moc"
