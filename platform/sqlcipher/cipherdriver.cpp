/*
 * Opens one SQLite connection through libsqlcipher and offers it to Qt's SQL classes. open() works
 * on a local handle: it applies the busy timeout and the key, then reads from the file, and only a
 * handle that passes all this becomes m_db. createResult() hands out results that reach m_db
 * through connection(), and m_results lists them so that close() can finalize their statements
 * before the handle is closed. tables() and record() run their own queries through such results.
 */
#include "cipherdriver.h"

#include "cipherresult.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlcipher/sqlite3.h>

namespace {

const QString kCipherOption = QStringLiteral("QSQLITE_USE_CIPHER");
const QString kCipherName = QStringLiteral("sqlcipher");
const QString kBusyTimeoutOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT");

struct ConnectOptions
{
    bool useCipher = false;
    // A negative value means the option was absent or invalid; open() then leaves SQLite's own
    // busy handling alone.
    int busyTimeoutMs = -1;
};

// Splits the text at semicolons and each option at its first equals sign, dropping spaces around
// the parts. "QSQLITE_USE_CIPHER=sqlcipher; QSQLITE_BUSY_TIMEOUT=5000" gives useCipher true and
// busyTimeoutMs 5000. A bad or unknown option is skipped with a warning, and parsing goes on.
ConnectOptions parseConnectOptions(const QString &text)
{
    ConnectOptions options;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString option = part.trimmed();
        if (option.isEmpty())
            continue;
        const int equals = option.indexOf(QLatin1Char('='));
        const QString name = option.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : option.mid(equals + 1).trimmed();
        if (name == kCipherOption) {
            if (value == kCipherName)
                options.useCipher = true;
            else
                qWarning("SQLITECIPHER: ignoring unsupported cipher \"%s\"", qUtf8Printable(value));
        } else if (name == kBusyTimeoutOption) {
            bool ok = false;
            const int ms = value.toInt(&ok);
            if (ok && ms >= 0)
                options.busyTimeoutMs = ms;
            else
                qWarning("SQLITECIPHER: ignoring invalid %s value", qUtf8Printable(name));
        } else {
            qWarning("SQLITECIPHER: ignoring unknown connect option %s", qUtf8Printable(name));
        }
    }
    return options;
}

} // namespace

SqlCipherDriver::SqlCipherDriver(QObject *parent)
    : QSqlDriver(parent)
{}

// Results may outlive the driver. close() finalizes their statements, and forgetDriver() clears
// their pointer, so their destructors do not call forgetResult() on a driver that is gone.
SqlCipherDriver::~SqlCipherDriver()
{
    close();
    for (SqlCipherResult *result : qAsConst(m_results))
        result->forgetDriver();
}

bool SqlCipherDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case FinishQuery:
        return true;
    default:
        // Named placeholders are rewritten to positional ones by QSqlResult.
        return false;
    }
}

bool SqlCipherDriver::open(const QString &db, const QString &, const QString &password, const QString &, int,
                           const QString &connOpts)
{
    if (isOpen())
        close();

    const ConnectOptions options = parseConnectOptions(connOpts);
    if (!options.useCipher && !password.isEmpty())
        qWarning("SQLITECIPHER: the password is not used without the option QSQLITE_USE_CIPHER=sqlcipher");

    sqlite3 *handle = nullptr;
    int rc = sqlite3_open_v2(db.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK)
        return failOpen(handle, QStringLiteral("Unable to open database"), rc);
    if (options.busyTimeoutMs >= 0)
        sqlite3_busy_timeout(handle, options.busyTimeoutMs);

    // The key has to be set before the first read, because SQLCipher needs it to decrypt the
    // pages.
    if (options.useCipher && !password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        rc = sqlite3_key(handle, key.constData(), key.size());
        if (rc != SQLITE_OK)
            return failOpen(handle, QStringLiteral("Unable to set the database key"), rc);
    }

    // sqlite3_key accepts any key; only the first read of the file tells whether it fits.
    rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // With a wrong key the decrypted first page does not look like a database, and SQLite returns
    // the same code as for a file of another format, so the text names both causes.
    if (rc == SQLITE_NOTADB)
        return failOpen(handle, QStringLiteral("Unable to open database: wrong password or not a database"),
                        rc);
    if (rc != SQLITE_OK)
        return failOpen(handle, QStringLiteral("Unable to open database"), rc);

    m_db = handle;
    setOpen(true);
    setOpenError(false);
    return true;
}

// sqlite3_open_v2 usually leaves a handle even when it fails, so the failures of open() end here
// to release it. The error is built first, since its message is read from that handle.
bool SqlCipherDriver::failOpen(sqlite3 *db, const QString &driverText, int code)
{
    setLastError(makeError(db, driverText, QSqlError::ConnectionError, code));
    sqlite3_close_v2(db);
    setOpenError(true);
    return false;
}

void SqlCipherDriver::close()
{
    if (!m_db)
        return;
    // releaseStatement() does not touch m_results, so the list can be walked here. The results
    // stay listed and can prepare again after a reopen. A statement left open would keep
    // sqlite3_close_v2 from really closing the connection.
    for (SqlCipherResult *result : qAsConst(m_results))
        result->releaseStatement();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    setOpen(false);
    setOpenError(false);
}

// The caller owns the result; the list holds plain pointers, and the result's destructor removes
// its own through forgetResult().
QSqlResult *SqlCipherDriver::createResult() const
{
    auto *result = new SqlCipherResult(this);
    m_results.append(result);
    return result;
}

void SqlCipherDriver::forgetResult(SqlCipherResult *result) const
{
    m_results.removeOne(result);
}

bool SqlCipherDriver::beginTransaction()
{
    return runTransactionStatement("BEGIN", QStringLiteral("Unable to begin transaction"));
}

bool SqlCipherDriver::commitTransaction()
{
    return runTransactionStatement("COMMIT", QStringLiteral("Unable to commit transaction"));
}

bool SqlCipherDriver::rollbackTransaction()
{
    return runTransactionStatement("ROLLBACK", QStringLiteral("Unable to roll back transaction"));
}

bool SqlCipherDriver::runTransactionStatement(const char *sql, const QString &failureText)
{
    if (!m_db) {
        setLastError(
            QSqlError(failureText, QStringLiteral("the database is not open"), QSqlError::TransactionError));
        return false;
    }
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setLastError(makeError(m_db, failureText, QSqlError::TransactionError, rc));
        return false;
    }
    return true;
}

QStringList SqlCipherDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!m_db)
        return names;
    QStringList kinds;
    if (type & QSql::Tables)
        kinds << QStringLiteral("'table'");
    if (type & QSql::Views)
        kinds << QStringLiteral("'view'");
    if (!kinds.isEmpty()) {
        QSqlQuery query(createResult());
        query.setForwardOnly(true);
        // The backslash makes the underscore literal. Unescaped it would match any character, and
        // a user table named "sqlitedata" would be left out along with SQLite's internal tables.
        const QString sql = QStringLiteral("SELECT name FROM sqlite_master WHERE type IN (%1)"
                                           " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")
                                .arg(kinds.join(QLatin1Char(',')));
        if (query.exec(sql)) {
            while (query.next())
                names << query.value(0).toString();
        }
    }
    if (type & QSql::SystemTables)
        names << QStringLiteral("sqlite_master");
    return names;
}

QSqlRecord SqlCipherDriver::record(const QString &tableName) const
{
    QSqlRecord result;
    if (!m_db)
        return result;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    // PRAGMA takes no bound values, so the table name goes in as a quoted identifier.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(tableName, TableName))))
        return result;
    while (query.next()) {
        QSqlField field(query.value(1).toString(), fieldType(query.value(2).toString()), tableName);
        field.setRequired(query.value(3).toInt() != 0);
        result.append(field);
    }
    return result;
}

// Doubles inner quotes and wraps the name: my"table becomes "my""table". A name that is already
// quoted comes back unchanged.
QString SqlCipherDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    if (isIdentifierEscaped(identifier, type))
        return identifier;
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// With a connection the text is that of its latest failure, so this must run before another call
// on that connection. Without one, only the general text for the code is available.
QSqlError SqlCipherDriver::makeError(sqlite3 *db, const QString &driverText, QSqlError::ErrorType type,
                                     int code)
{
    const char *message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return QSqlError(driverText, QString::fromUtf8(message), type, QString::number(code));
}

// The first match wins: "CHARINT" becomes LongLong although it also holds "char". A type that
// matches nothing, such as "DECIMAL(10,2)", ends as String.
QVariant::Type SqlCipherDriver::fieldType(const QString &declaredType)
{
    const QString type = declaredType.toLower();
    if (type.contains(QLatin1String("int")))
        return QVariant::LongLong;
    if (type.contains(QLatin1String("char")) || type.contains(QLatin1String("clob")) ||
        type.contains(QLatin1String("text")))
        return QVariant::String;
    if (type.isEmpty() || type.contains(QLatin1String("blob")))
        return QVariant::ByteArray;
    if (type.contains(QLatin1String("real")) || type.contains(QLatin1String("floa")) ||
        type.contains(QLatin1String("doub")))
        return QVariant::Double;
    return QVariant::String;
}
