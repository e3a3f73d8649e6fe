/*
 * Runs one prepared SQLite statement and hands its rows to QSqlQuery. prepare() compiles the text,
 * exec() binds the values and takes the first step, and the fetch methods draw further rows
 * through stepInto() until m_done is set. Fetched rows land in m_rows or, for a forward-only
 * query, in m_current, and data() and isNull() read them through currentRow(). The calls must come
 * in the order prepare, exec, fetch; exec() fails without a statement, and fetching fails without
 * an active query.
 */
#include "cipherresult.h"

#include "cipherdriver.h"

#include <QDateTime>
#include <QSqlField>
#include <QStringView>
#include <limits>
#include <sqlcipher/sqlite3.h>

namespace {

QSqlError statementError(const QString &driverText, const QString &detail)
{
    return QSqlError(driverText, detail, QSqlError::StatementError);
}

} // namespace

SqlCipherResult::SqlCipherResult(const SqlCipherDriver *driver)
    : QSqlResult(driver)
    , m_driver(driver)
{}

SqlCipherResult::~SqlCipherResult()
{
    releaseStatement();
    if (m_driver)
        m_driver->forgetResult(this);
}

// Ends the statement for good, unlike clearResultSet(), which leaves it in place for another
// exec(). Finalizing a null statement does nothing, so prepare(), the driver's close() and the
// destructor can call this repeatedly.
void SqlCipherResult::releaseStatement()
{
    clearResultSet();
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
}

void SqlCipherResult::forgetDriver()
{
    m_driver = nullptr;
}

sqlite3 *SqlCipherResult::connection() const
{
    return m_driver ? m_driver->connection() : nullptr;
}

void SqlCipherResult::clearResultSet()
{
    m_record.clear();
    m_rows.clear();
    m_current.clear();
    m_pending.clear();
    m_hasPending = false;
    // True means there is nothing to step, so stepInto() yields no row until exec() has found one.
    m_done = true;
    m_rowsAffected = -1;
    m_lastInsertId = QVariant();
}

bool SqlCipherResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

bool SqlCipherResult::prepare(const QString &query)
{
    releaseStatement();
    setSelect(false);
    sqlite3 *db = connection();
    if (!db) {
        setLastError(QSqlError(QStringLiteral("Unable to prepare statement"),
                               QStringLiteral("the database is not open"), QSqlError::ConnectionError));
        return false;
    }
    const void *tail = nullptr;
    const int rc =
        sqlite3_prepare16_v2(db, query.constData(), query.size() * int(sizeof(QChar)), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        setLastError(SqlCipherDriver::makeError(db, QStringLiteral("Unable to prepare statement"),
                                                QSqlError::StatementError, rc));
        releaseStatement();
        return false;
    }
    if (!m_stmt) {
        setLastError(statementError(QStringLiteral("Unable to prepare statement"),
                                    QStringLiteral("the query is empty")));
        return false;
    }
    // tail points just past the first statement. "SELECT 1; " leaves only a space and passes;
    // "SELECT 1; SELECT 2" is refused, since the second statement would otherwise be dropped
    // silently.
    const QChar *rest = static_cast<const QChar *>(tail);
    if (rest && !QStringView(rest, query.constData() + query.size()).trimmed().isEmpty()) {
        setLastError(statementError(QStringLiteral("Unable to prepare statement"),
                                    QStringLiteral("only one statement can be executed at a time")));
        releaseStatement();
        return false;
    }
    return true;
}

bool SqlCipherResult::exec()
{
    clearResultSet();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    sqlite3 *db = connection();
    if (!m_stmt || !db) {
        setLastError(statementError(QStringLiteral("Unable to execute statement"),
                                    QStringLiteral("the query is not prepared")));
        return false;
    }
    // SQLite refuses to bind values to a statement that is still running, so a second exec() in
    // the middle of a result needs this reset first.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (!bindValues())
        return false;

    // Fixed here for the whole run, so a later setForwardOnly() cannot mix the two ways of storing
    // rows.
    m_keepAllRows = !isForwardOnly();
    // Comparing this total after the step tells whether this statement changed any rows. After an
    // INSERT of 3 rows, a CREATE TABLE leaves the total as it was and so reports 0 instead of 3.
    const int changesBefore = sqlite3_total_changes(db);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_pending = readRow();
        m_hasPending = true;
        m_done = false;
    } else if (rc != SQLITE_DONE) {
        setLastError(SqlCipherDriver::makeError(db, QStringLiteral("Unable to execute statement"),
                                                QSqlError::StatementError, rc));
        sqlite3_reset(m_stmt);
        return false;
    }

    // Columns, not rows, mark a query: a SELECT that finds nothing is still one, with a record but
    // no row.
    const bool select = sqlite3_column_count(m_stmt) > 0;
    setSelect(select);
    if (select) {
        buildRecord();
    } else {
        // sqlite3_changes keeps the count of the last data change, which a statement like CREATE TABLE
        // leaves alone.
        m_rowsAffected = sqlite3_total_changes(db) != changesBefore ? sqlite3_changes(db) : 0;
        // The id belongs to the connection, not to this statement: after an INSERT that got id 7,
        // a following UPDATE also reports 7. Zero means nothing was inserted on this connection
        // yet, and the id stays invalid.
        const qint64 rowId = sqlite3_last_insert_rowid(db);
        if (rowId != 0)
            m_lastInsertId = rowId;
    }
    if (m_done)
        sqlite3_reset(m_stmt);
    setActive(true);
    return true;
}

// Fails unless the count fits exactly, because SQLite would read a parameter without a value as
// NULL. Values go in by position, and SQLite numbers parameters from 1.
bool SqlCipherResult::bindValues()
{
    const QVector<QVariant> &values = boundValues();
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (values.size() != expected) {
        setLastError(statementError(
            QStringLiteral("Unable to bind parameters"),
            QStringLiteral("the statement takes %1 values, %2 were bound").arg(expected).arg(values.size())));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (!bindValue(i + 1, values.at(i)))
            return false;
    }
    return true;
}

bool SqlCipherResult::bindValue(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    // SQLITE_TRANSIENT makes SQLite copy the data at once; the local strings and byte arrays bound
    // here are gone before the statement is stepped.
    const auto bindText = [&](const QString &text) {
        return sqlite3_bind_text16(m_stmt, index, text.utf16(), text.size() * int(sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    };
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            // SQLite integers are signed 64-bit; larger values keep their digits as text.
            const qulonglong number = value.toULongLong();
            // 9223372036854775807 is the last number bound as an integer; 9223372036854775808 is
            // bound as text.
            if (number <= qulonglong(std::numeric_limits<qint64>::max()))
                rc = sqlite3_bind_int64(m_stmt, index, qint64(number));
            else
                rc = bindText(QString::number(number));
            break;
        }
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QDateTime:
            rc = bindText(value.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QDate:
            rc = bindText(value.toDate().toString(Qt::ISODate));
            break;
        case QMetaType::QTime:
            rc = bindText(value.toTime().toString(Qt::ISODateWithMs));
            break;
        default:
            if (!value.canConvert<QString>()) {
                setLastError(statementError(QStringLiteral("Unable to bind parameters"),
                                            QStringLiteral("value %1 has the unsupported type %2")
                                                .arg(index)
                                                .arg(QString::fromLatin1(value.typeName()))));
                return false;
            }
            rc = bindText(value.toString());
            break;
        }
    }
    if (rc != SQLITE_OK) {
        setLastError(SqlCipherDriver::makeError(connection(), QStringLiteral("Unable to bind parameters"),
                                                QSqlError::StatementError, rc));
        return false;
    }
    return true;
}

// Gives the next row, beginning with the one exec() kept back. False means either the end or an
// error; only lastError() tells them apart, and fetchLast() relies on that.
bool SqlCipherResult::stepInto(Row &row)
{
    if (m_hasPending) {
        row = m_pending;
        m_pending.clear();
        m_hasPending = false;
        return true;
    }
    if (m_done || !m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        row = readRow();
        return true;
    }
    // Without this flag a later call would step the statement again after the reset below, which
    // starts the query over and delivers its rows a second time.
    m_done = true;
    if (rc != SQLITE_DONE)
        setLastError(SqlCipherDriver::makeError(connection(), QStringLiteral("Unable to fetch row"),
                                                QSqlError::StatementError, rc));
    // Resetting ends the statement's read transaction.
    sqlite3_reset(m_stmt);
    return false;
}

// Copies the values out, because SQLite's pointers last only until the next step or reset. A NULL
// column leaves its variant invalid, which is what isNull() looks for.
SqlCipherResult::Row SqlCipherResult::readRow() const
{
    const int count = sqlite3_column_count(m_stmt);
    Row row(count);
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            row[i] = qint64(sqlite3_column_int64(m_stmt, i));
            break;
        case SQLITE_FLOAT:
            row[i] = sqlite3_column_double(m_stmt, i);
            break;
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
            const int size = sqlite3_column_bytes(m_stmt, i);
            // An empty blob comes back as a null pointer but is not NULL.
            row[i] = bytes ? QByteArray(bytes, size) : QByteArray("");
            break;
        }
        case SQLITE_TEXT: {
            const auto *text = static_cast<const QChar *>(sqlite3_column_text16(m_stmt, i));
            // The size comes in bytes: the text "abc" takes 6, which gives 3 characters.
            const int size = sqlite3_column_bytes16(m_stmt, i) / int(sizeof(QChar));
            row[i] = text ? QString(text, size) : QString(QLatin1String(""));
            break;
        }
        default:
            break;
        }
    }
    return row;
}

void SqlCipherResult::buildRecord()
{
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const auto *name = static_cast<const QChar *>(sqlite3_column_name16(m_stmt, i));
        // An expression such as count(*) has no declared type. Its type is then taken from the
        // waiting first row, here LongLong, so exec() must read that row before building the
        // record; without a row the type stays Invalid.
        const char *declared = sqlite3_column_decltype(m_stmt, i);
        QVariant::Type type = QVariant::Invalid;
        if (declared)
            type = SqlCipherDriver::fieldType(QString::fromUtf8(declared));
        else if (m_hasPending)
            type = m_pending.at(i).type();
        m_record.append(QSqlField(name ? QString(name) : QString(), type));
    }
}

const SqlCipherResult::Row *SqlCipherResult::currentRow() const
{
    if (!isActive() || at() < 0)
        return nullptr;
    if (!m_keepAllRows)
        return &m_current;
    return at() < m_rows.size() ? &m_rows.at(at()) : nullptr;
}

QVariant SqlCipherResult::data(int column)
{
    const Row *row = currentRow();
    if (!row || column < 0 || column >= row->size()) {
        qWarning("SqlCipherResult::data: column %d out of range", column);
        return QVariant();
    }
    return row->at(column);
}

bool SqlCipherResult::isNull(int column)
{
    const Row *row = currentRow();
    return !row || column < 0 || column >= row->size() || !row->at(column).isValid();
}

bool SqlCipherResult::fetch(int row)
{
    if (row < 0 || !isActive() || !isSelect())
        return false;
    // Moves forward step by step and refuses to go back, since earlier rows are not kept. The
    // start position is -1, so reaching row 0 takes one step; going from row 1 to row 4 takes
    // three.
    if (!m_keepAllRows) {
        if (at() == QSql::AfterLastRow || row < at())
            return false;
        while (at() < row) {
            if (!stepInto(m_current))
                return false;
            setAt(at() + 1);
        }
        return true;
    }
    // Steps only as far as needed: with 2 rows stored, asking for row 4 fetches 3 more, and asking
    // for row 0 fetches none.
    while (m_rows.size() <= row) {
        Row next;
        if (!stepInto(next))
            return false;
        m_rows.append(next);
    }
    setAt(row);
    return true;
}

bool SqlCipherResult::fetchFirst()
{
    return fetch(0);
}

bool SqlCipherResult::fetchLast()
{
    if (!isActive() || !isSelect() || at() == QSql::AfterLastRow)
        return false;
    Row next;
    int last = at();
    while (stepInto(next)) {
        ++last;
        if (m_keepAllRows)
            m_rows.append(next);
        else
            m_current = next;
    }
    if (lastError().isValid())
        return false;
    // Stored rows can reach beyond the current one, so the position comes from their number: with
    // 3 rows it is 2, wherever at() stood.
    if (m_keepAllRows)
        last = m_rows.size() - 1;
    if (last < 0)
        return false;
    setAt(last);
    return true;
}

int SqlCipherResult::size()
{
    // SQLite only knows the row count after the last row.
    return -1;
}

int SqlCipherResult::numRowsAffected()
{
    return m_rowsAffected;
}

QSqlRecord SqlCipherResult::record() const
{
    return isActive() && isSelect() ? m_record : QSqlRecord();
}

QVariant SqlCipherResult::lastInsertId() const
{
    return isActive() ? m_lastInsertId : QVariant();
}

// Frees the rows and ends the read but keeps the compiled statement, so exec() can run it again
// without another prepare().
void SqlCipherResult::detachFromResultSet()
{
    clearResultSet();
    if (m_stmt)
        sqlite3_reset(m_stmt);
}
