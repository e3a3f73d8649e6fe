#pragma once

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <QVector>

struct sqlite3;
class SqlCipherResult;

// A Qt SQL driver on libsqlcipher. The connection's password becomes the SQLCipher key when the
// connect options hold "QSQLITE_USE_CIPHER=sqlcipher"; open() fails when the key does not fit the file.
class SqlCipherDriver : public QSqlDriver
{
    Q_OBJECT
public:
    explicit SqlCipherDriver(QObject *parent = nullptr);
    ~SqlCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    sqlite3 *connection() const { return m_db; }
    void forgetResult(SqlCipherResult *result) const;

    static QSqlError makeError(sqlite3 *db, const QString &driverText, QSqlError::ErrorType type, int code);
    // Qt type for a declared column type, after SQLite's column affinity rules.
    static QVariant::Type fieldType(const QString &declaredType);

private:
    bool failOpen(sqlite3 *db, const QString &driverText, int code);
    bool runTransactionStatement(const char *sql, const QString &failureText);

    sqlite3 *m_db = nullptr;
    // Results hold statements on m_db; they are finalized before the connection closes.
    mutable QVector<SqlCipherResult *> m_results;
};
