#pragma once

#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;
class SqlCipherDriver;

// One prepared statement of a SqlCipherDriver connection and the rows it has fetched.
class SqlCipherResult : public QSqlResult
{
public:
    explicit SqlCipherResult(const SqlCipherDriver *driver);
    ~SqlCipherResult() override;

    // Called by the driver when its connection closes or the driver goes away.
    void releaseStatement();
    void forgetDriver();

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    using Row = QVector<QVariant>;

    sqlite3 *connection() const;
    void clearResultSet();
    bool bindValues();
    bool bindValue(int index, const QVariant &value);
    bool stepInto(Row &row);
    Row readRow() const;
    void buildRecord();
    const Row *currentRow() const;

    const SqlCipherDriver *m_driver;
    sqlite3_stmt *m_stmt = nullptr;
    QSqlRecord m_record;
    // A scrollable result keeps every fetched row; a forward-only one keeps only the current row.
    bool m_keepAllRows = true;
    QVector<Row> m_rows;
    Row m_current;
    // exec() steps once to report errors early; that first row waits here until it is fetched.
    Row m_pending;
    bool m_hasPending = false;
    bool m_done = true;
    int m_rowsAffected = -1;
    QVariant m_lastInsertId;
};
