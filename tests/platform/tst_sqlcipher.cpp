#include "sqlcipherdriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {

const QString kDriver = QStringLiteral("SQLITECIPHER");
const QString kCipherOption = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher");
const QString kPassword = QStringLiteral("pass-Wort 42");
const QString kCreateLoginInfo =
    QStringLiteral("create table if not exists login_info(username text primary key, password text)");
const QString kInsertLoginInfo = QStringLiteral("insert into login_info(username, password)values(?, ?)");

// One named connection, removed again when the scope ends so every test starts from nothing.
class Connection
{
public:
    explicit Connection(const QString &path, const QString &password = kPassword,
                        const QString &options = kCipherOption)
        : m_name(QStringLiteral("connection-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_name);
        db.setDatabaseName(path);
        db.setPassword(password);
        db.setConnectOptions(options);
    }
    ~Connection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    static int s_count;
    QString m_name;
};

int Connection::s_count = 0;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool execOrWarn(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

bool insertAccount(QSqlQuery &query, const QString &user, const QString &password)
{
    if (!query.prepare(kInsertLoginInfo))
        return false;
    query.addBindValue(user);
    query.addBindValue(password);
    if (query.exec())
        return true;
    qWarning() << query.lastError().text();
    return false;
}

bool createAccounts(const QString &path, const QList<QPair<QString, QString>> &accounts,
                    const QString &password = kPassword, const QString &options = kCipherOption)
{
    Connection connection(path, password, options);
    if (!connection.db().open()) {
        qWarning() << connection.db().lastError().text();
        return false;
    }
    QSqlQuery query(connection.db());
    if (!execOrWarn(query, kCreateLoginInfo))
        return false;
    for (const auto &account : accounts) {
        if (!insertAccount(query, account.first, account.second))
            return false;
    }
    return true;
}

QStringList column(QSqlQuery &query, int index = 0)
{
    QStringList values;
    while (query.next())
        values << query.value(index).toString();
    return values;
}

} // namespace

class TestSqlCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newFileIsEncryptedOnlyWithCipherOption_data();
    void newFileIsEncryptedOnlyWithCipherOption();
    void reopenWithRightPasswordReadsRowsBack();
    void wrongPasswordIsRefusedAndLeavesFileUnchanged_data();
    void wrongPasswordIsRefusedAndLeavesFileUnchanged();
    void foreignFileIsRefusedAndLeftUnchanged_data();
    void foreignFileIsRefusedAndLeftUnchanged();
    void unusablePathIsRefused_data();
    void unusablePathIsRefused();
    void connectOptionsAreReadOrIgnoredWithWarning_data();
    void connectOptionsAreReadOrIgnoredWithWarning();
    void boundValuesAreStoredAsData_data();
    void boundValuesAreStoredAsData();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void namedPlaceholderUsedTwiceTakesOneValue();
    void transactionsCommitAndRollBack();
    void malformedSqlIsReportedAsError_data();
    void malformedSqlIsReportedAsError();
    void executingWithoutMatchingValuesFails();
    void changesReportInsertIdAndAffectedRows();
    void scrollableQueryMovesBothWays();
    void forwardOnlyQueryReadsEveryRowOnce();
    void closingWithUnfinishedQueryReleasesIt();
    void tablesAndRecordDescribeSchema();
};

void TestSqlCipher::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    registerSqlCipherDriver();
    registerSqlCipherDriver();
}

void TestSqlCipher::newFileIsEncryptedOnlyWithCipherOption_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("cipher option and password") << kPassword << kCipherOption << true;
    // The plain file shows that the byte checks below can see the text at all.
    QTest::newRow("no cipher option, no password") << QString() << QString() << false;
}

void TestSqlCipher::newFileIsEncryptedOnlyWithCipherOption()
{
    QFETCH(QString, password);
    QFETCH(QString, options);
    QFETCH(bool, encrypted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    const QString marker = QStringLiteral("marker-secret-0123456789");

    QVERIFY(createAccounts(path, {{QStringLiteral("alice@example.org"), marker}}, password, options));

    const QByteArray bytes = fileBytes(path);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes.startsWith("SQLite format 3"), !encrypted);
    QCOMPARE(bytes.contains(marker.toUtf8()), !encrypted);
    QCOMPARE(bytes.contains("alice@example.org"), !encrypted);
    QCOMPARE(bytes.contains("login_info"), !encrypted);
}

void TestSqlCipher::reopenWithRightPasswordReadsRowsBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("bob"), QStringLiteral("hunter2")},
                                  {QStringLiteral("张伟"), QString(QLatin1String(""))}}));

    Connection connection(path);
    QVERIFY2(connection.db().open(), qPrintable(connection.db().lastError().text()));
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("select username, password from login_info order by username")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("bob"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("hunter2"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("张伟"));
    QVERIFY(!query.isNull(1));
    QCOMPARE(query.value(1).toString(), QString());
    QVERIFY(!query.next());
}

void TestSqlCipher::wrongPasswordIsRefusedAndLeavesFileUnchanged_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << QStringLiteral("not the password");
    QTest::newRow("password with different case") << kPassword.toUpper();
    QTest::newRow("empty password") << QString();
}

void TestSqlCipher::wrongPasswordIsRefusedAndLeavesFileUnchanged()
{
    QFETCH(QString, password);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("carol"), QStringLiteral("pw")}}));
    const QByteArray before = fileBytes(path);

    {
        Connection connection(path, password);
        QSqlDatabase db = connection.db();
        QVERIFY(!db.open());
        QVERIFY(!db.isOpen());
        QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
        QVERIFY2(db.lastError().text().contains(QLatin1String("wrong password")),
                 qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
        QVERIFY(!query.exec(QStringLiteral("select * from login_info")));
        QVERIFY(!query.exec(QStringLiteral("drop table login_info")));
    }
    QCOMPARE(fileBytes(path), before);

    Connection right(path);
    QVERIFY(right.db().open());
    QSqlQuery query(right.db());
    QVERIFY(execOrWarn(query, QStringLiteral("select username from login_info")));
    QCOMPARE(column(query), QStringList{QStringLiteral("carol")});
}

void TestSqlCipher::foreignFileIsRefusedAndLeftUnchanged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("options");

    QByteArray noise(8192, '\0');
    QRandomGenerator generator(20240611);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    const QByteArray fakeHeader = QByteArray("SQLite format 3", 16) + noise;
    const QByteArray text = "username,password\nalice,secret\n";

    QTest::newRow("random bytes with key") << noise << kPassword << kCipherOption;
    QTest::newRow("random bytes without key") << noise << QString() << QString();
    QTest::newRow("text file with key") << text << kPassword << kCipherOption;
    QTest::newRow("text file without key") << text << QString() << QString();
    QTest::newRow("plain header then noise with key") << fakeHeader << kPassword << kCipherOption;
    QTest::newRow("plain header then noise without key") << fakeHeader << QString() << QString();
}

void TestSqlCipher::foreignFileIsRefusedAndLeftUnchanged()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, password);
    QFETCH(QString, options);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("foreign.db"));
    QVERIFY(writeFile(path, content));

    {
        Connection connection(path, password, options);
        QSqlDatabase db = connection.db();
        QVERIFY(!db.open());
        QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
        QVERIFY(!db.lastError().databaseText().isEmpty());
    }
    QCOMPARE(fileBytes(path), content);
}

void TestSqlCipher::unusablePathIsRefused_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing folder") << QStringLiteral("missing/deeper/local.db");
    QTest::newRow("folder instead of file") << QStringLiteral(".");
}

void TestSqlCipher::unusablePathIsRefused()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(relativePath);

    Connection connection(path);
    QSqlDatabase db = connection.db();
    QVERIFY(!db.open());
    QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
    QVERIFY(!db.lastError().text().isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

void TestSqlCipher::connectOptionsAreReadOrIgnoredWithWarning_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("warning");
    QTest::newRow("busy timeout") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000; QSQLITE_USE_CIPHER=sqlcipher")
                                  << QString();
    QTest::newRow("unknown option") << QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;NO_SUCH_OPTION=1")
                                    << QStringLiteral("unknown connect option NO_SUCH_OPTION");
    QTest::newRow("busy timeout not a number")
        << QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_BUSY_TIMEOUT=soon")
        << QStringLiteral("invalid QSQLITE_BUSY_TIMEOUT");
}

void TestSqlCipher::connectOptionsAreReadOrIgnoredWithWarning()
{
    QFETCH(QString, options);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QVERIFY(createAccounts(path, {{QStringLiteral("dave"), QStringLiteral("pw")}}, kPassword, options));
    QVERIFY(!fileBytes(path).startsWith("SQLite format 3"));
}

void TestSqlCipher::boundValuesAreStoredAsData_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("statement terminator") << QStringLiteral("x'); drop table login_info; --");
    QTest::newRow("always true condition") << QStringLiteral("' or '1'='1");
    QTest::newRow("double quotes") << QStringLiteral("\"; delete from login_info; \"");
    QTest::newRow("placeholder look-alikes") << QStringLiteral("? :username ?1 @a $b");
    QTest::newRow("comment start") << QStringLiteral("/* -- */");
}

void TestSqlCipher::boundValuesAreStoredAsData()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("erin"), QStringLiteral("pw")}, {text, text}}));

    Connection connection(path);
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(query.prepare(QStringLiteral("select password from login_info where username = :username")));
    query.bindValue(QStringLiteral(":username"), text);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QCOMPARE(column(query), QStringList{text});

    QVERIFY(query.prepare(QStringLiteral("delete from login_info where username = ?")));
    query.addBindValue(text);
    QVERIFY(query.exec());
    QCOMPARE(query.numRowsAffected(), 1);
    QVERIFY(execOrWarn(query, QStringLiteral("select username from login_info")));
    QCOMPARE(column(query), QStringList{QStringLiteral("erin")});
}

void TestSqlCipher::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    const qint64 smallest = std::numeric_limits<qint64>::min();
    const qint64 largest = std::numeric_limits<qint64>::max();
    const QString chinese = QStringLiteral("会议已开始，欢迎 🎉");
    const QByteArray blob("\0blob\0\xff\x01", 8);

    QTest::newRow("null") << QVariant() << QVariant();
    QTest::newRow("int64 min") << QVariant(smallest) << QVariant(smallest);
    QTest::newRow("int64 max") << QVariant(largest) << QVariant(largest);
    QTest::newRow("int widens to int64") << QVariant(-7) << QVariant(qint64(-7));
    QTest::newRow("double") << QVariant(3.141592653589793) << QVariant(3.141592653589793);
    QTest::newRow("tiny negative double") << QVariant(-1.5e-300) << QVariant(-1.5e-300);
    QTest::newRow("chinese text") << QVariant(chinese) << QVariant(chinese);
    QTest::newRow("empty text") << QVariant(QString(QLatin1String("")))
                                << QVariant(QString(QLatin1String("")));
    QTest::newRow("blob with nul") << QVariant(blob) << QVariant(blob);
    QTest::newRow("empty blob") << QVariant(QByteArray("")) << QVariant(QByteArray(""));
}

void TestSqlCipher::valuesRoundTrip()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));

    {
        Connection connection(path);
        QVERIFY(connection.db().open());
        QSqlQuery query(connection.db());
        // No declared type, so SQLite keeps every value in the storage class it was bound with.
        QVERIFY(execOrWarn(query, QStringLiteral("create table samples(value)")));
        QVERIFY(query.prepare(QStringLiteral("insert into samples(value) values(:value)")));
        query.bindValue(QStringLiteral(":value"), stored);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }

    Connection connection(path);
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("select value from samples")));
    QVERIFY(query.next());
    const QVariant read = query.value(0);
    QCOMPARE(query.isNull(0), expected.isNull());
    QCOMPARE(read.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(read.userType(), expected.userType());
        QCOMPARE(read, expected);
    }
}

void TestSqlCipher::namedPlaceholderUsedTwiceTakesOneValue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Connection connection(dir.filePath(QStringLiteral("local.db")));
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(query.prepare(QStringLiteral("select :name || '/' || :name")));
    query.bindValue(QStringLiteral(":name"), QStringLiteral("frank"));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QCOMPARE(column(query), QStringList{QStringLiteral("frank/frank")});
}

void TestSqlCipher::transactionsCommitAndRollBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {}));

    {
        Connection connection(path);
        QSqlDatabase db = connection.db();
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(db.transaction());
        QVERIFY(insertAccount(query, QStringLiteral("kept"), QStringLiteral("pw")));
        QVERIFY(db.commit());
        QVERIFY(db.transaction());
        QVERIFY(insertAccount(query, QStringLiteral("dropped"), QStringLiteral("pw")));
        QVERIFY(db.rollback());

        QVERIFY(!db.commit());
        QCOMPARE(db.lastError().type(), QSqlError::TransactionError);
    }

    Connection connection(path);
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("select username from login_info")));
    QCOMPARE(column(query), QStringList{QStringLiteral("kept")});
}

void TestSqlCipher::malformedSqlIsReportedAsError_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("misspelt keyword") << QStringLiteral("selec * from login_info");
    QTest::newRow("missing table") << QStringLiteral("select * from no_such_table");
    QTest::newRow("unterminated text") << QStringLiteral("select 'abc");
    QTest::newRow("two statements") << QStringLiteral("select 1; drop table login_info");
    QTest::newRow("only a comment") << QStringLiteral("-- nothing here");
}

void TestSqlCipher::malformedSqlIsReportedAsError()
{
    QFETCH(QString, sql);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("gina"), QStringLiteral("pw")}}));

    Connection connection(path);
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(!query.prepare(sql));
    QCOMPARE(query.lastError().type(), QSqlError::StatementError);
    QVERIFY(!query.lastError().text().isEmpty());
    QVERIFY(!query.exec());
    QVERIFY(!query.isActive());
    QVERIFY(!query.exec(sql));
    QCOMPARE(query.lastError().type(), QSqlError::StatementError);

    QVERIFY(execOrWarn(query, QStringLiteral("select username from login_info")));
    QCOMPARE(column(query), QStringList{QStringLiteral("gina")});
}

void TestSqlCipher::executingWithoutMatchingValuesFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {}));
    Connection connection(path);
    QVERIFY(connection.db().open());

    QSqlQuery unprepared(connection.db());
    QVERIFY(!unprepared.exec());
    QCOMPARE(unprepared.lastError().type(), QSqlError::StatementError);

    QSqlQuery tooFew(connection.db());
    QVERIFY(tooFew.prepare(kInsertLoginInfo));
    tooFew.addBindValue(QStringLiteral("only a name"));
    QVERIFY(!tooFew.exec());
    QCOMPARE(tooFew.lastError().type(), QSqlError::StatementError);
}

void TestSqlCipher::changesReportInsertIdAndAffectedRows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Connection connection(dir.filePath(QStringLiteral("local.db")));
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("create table items(id integer primary key, name text)")));
    QCOMPARE(query.numRowsAffected(), 0);

    QVERIFY(query.prepare(QStringLiteral("insert into items(name) values(?)")));
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        query.addBindValue(name);
        QVERIFY(query.exec());
        QCOMPARE(query.numRowsAffected(), 1);
    }
    QCOMPARE(query.lastInsertId(), QVariant(qint64(2)));

    QVERIFY(execOrWarn(query, QStringLiteral("update items set name = 'renamed'")));
    QCOMPARE(query.numRowsAffected(), 2);
    QVERIFY(execOrWarn(query, QStringLiteral("delete from items where id = 1")));
    QCOMPARE(query.numRowsAffected(), 1);
    QVERIFY(execOrWarn(query, QStringLiteral("delete from items where id = 1")));
    QCOMPARE(query.numRowsAffected(), 0);

    QVERIFY(execOrWarn(query, QStringLiteral("select name from items")));
    QCOMPARE(query.size(), -1);
    QCOMPARE(query.numRowsAffected(), -1);
}

void TestSqlCipher::scrollableQueryMovesBothWays()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Connection connection(dir.filePath(QStringLiteral("local.db")));
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("create table numbers(n integer)")));
    QVERIFY(query.prepare(QStringLiteral("insert into numbers(n) values(?)")));
    query.addBindValue(QVariantList{0, 1, 2, 3, 4});
    QVERIFY2(query.execBatch(), qPrintable(query.lastError().text()));

    QVERIFY(execOrWarn(query, QStringLiteral("select n from numbers order by n")));
    QVERIFY(query.last());
    QCOMPARE(query.at(), 4);
    QCOMPARE(query.value(0).toInt(), 4);
    QVERIFY(query.previous());
    QCOMPARE(query.value(0).toInt(), 3);
    QVERIFY(query.first());
    QCOMPARE(query.value(0).toInt(), 0);
    QVERIFY(query.seek(2));
    QCOMPARE(query.value(0).toInt(), 2);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 3);
    QVERIFY(!query.seek(5));
    QVERIFY(query.seek(1));
    QCOMPARE(query.value(0).toInt(), 1);
}

void TestSqlCipher::forwardOnlyQueryReadsEveryRowOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Connection connection(dir.filePath(QStringLiteral("local.db")));
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    QVERIFY(execOrWarn(query, QStringLiteral("create table numbers(n integer)")));
    QVERIFY(execOrWarn(query, QStringLiteral("insert into numbers(n) values(10), (11), (12)")));

    query.setForwardOnly(true);
    QVERIFY(execOrWarn(query, QStringLiteral("select n from numbers order by n")));
    QCOMPARE(column(query), (QStringList{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}));

    QVERIFY(execOrWarn(query, QStringLiteral("select n from numbers order by n")));
    QVERIFY(query.last());
    QCOMPARE(query.at(), 2);
    QCOMPARE(query.value(0).toInt(), 12);
    QVERIFY(!query.next());
}

void TestSqlCipher::closingWithUnfinishedQueryReleasesIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("hana"), QStringLiteral("1")},
                                  {QStringLiteral("ivan"), QStringLiteral("2")}}));

    Connection connection(path);
    QSqlDatabase db = connection.db();
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(execOrWarn(query, QStringLiteral("select username from login_info order by username")));
    QVERIFY(query.next());
    db.close();
    QVERIFY(!query.isActive());
    QVERIFY(!query.next());
    QVERIFY(!query.exec());

    QVERIFY(db.open());
    QSqlQuery again(db);
    QVERIFY(execOrWarn(again, QStringLiteral("delete from login_info where username = 'hana'")));
    QVERIFY(execOrWarn(again, QStringLiteral("select username from login_info")));
    QCOMPARE(column(again), QStringList{QStringLiteral("ivan")});
}

void TestSqlCipher::tablesAndRecordDescribeSchema()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("local.db"));
    QVERIFY(createAccounts(path, {{QStringLiteral("jo"), QStringLiteral("pw")}}));

    Connection connection(path);
    QSqlDatabase db = connection.db();
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(execOrWarn(query, QStringLiteral("create table \"odd \"\"name\"(n integer not null)")));

    QCOMPARE(db.tables(), (QStringList{QStringLiteral("login_info"), QStringLiteral("odd \"name")}));
    QVERIFY(db.tables(QSql::SystemTables).contains(QStringLiteral("sqlite_master")));

    const QSqlRecord loginInfo = db.record(QStringLiteral("login_info"));
    QCOMPARE(loginInfo.count(), 2);
    QCOMPARE(loginInfo.fieldName(0), QStringLiteral("username"));
    QCOMPARE(loginInfo.fieldName(1), QStringLiteral("password"));
    QCOMPARE(loginInfo.field(1).type(), QVariant::String);

    const QSqlRecord odd = db.record(QStringLiteral("odd \"name"));
    QCOMPARE(odd.count(), 1);
    QCOMPARE(odd.field(0).type(), QVariant::LongLong);
    QCOMPARE(odd.field(0).requiredStatus(), QSqlField::Required);
    QVERIFY(db.record(QStringLiteral("no_such_table")).isEmpty());

    QVERIFY(execOrWarn(query, QStringLiteral("select * from login_info")));
    const QSqlRecord selected = query.record();
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.fieldName(0), QStringLiteral("username"));
    QVERIFY(query.next());
    QCOMPARE(query.record().value(QStringLiteral("username")).toString(), QStringLiteral("jo"));
}

TAMARO_TEST_GUILESS_MAIN(TestSqlCipher)
#include "tst_sqlcipher.moc"
