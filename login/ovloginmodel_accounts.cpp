/*
 * Keeps the remembered accounts in the login_info table of the local database, one row per account
 * name. The public methods each open the database, run their queries in an inner block and close
 * it again, so no query or connection is shared between calls. An update deletes the account's row
 * and inserts it anew at the end of the table, and the reading method prepends what it reads, so
 * the account used last comes first. Errors go to the log only: the caller gets no return value,
 * and after a failed read its list is simply left unfilled.
 */
#include "ovloginmodel.h"

#include <edition.h>
#include <logging.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace OvLoginDef;

namespace {
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The data root may not exist yet on the first sign-in.
QSqlDatabase openAccountsDatabase()
{
    // The folder is made before opening, because SQLite creates a missing file but not a missing
    // folder.
    QDir().mkpath(QFileInfo(localDatabasePath()).absolutePath());
    QSqlDatabase db = openLocalDatabase();
    // The handle is returned even when opening fails, so callers test isOpen() and can still read
    // lastError() from it.
    db.open();
    return db;
}

// Looks the table up first and creates it only when absent. Callers may ignore the result: without
// the table their own query fails and logs its own error.
bool ensureTable(QSqlDatabase &db, const char *operation)
{
    QSqlQuery presence(db);
    if (presence.exec(QStringLiteral("select * from sqlite_master where name='login_info'")) &&
        presence.next())
        return true;
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral("create table login_info(username text primary key,password text)"))) {
        logMessage("UI", 2, "%s create table error: %s", operation,
                   utf8(create.lastError().text()).constData());
        return false;
    }
    return true;
}

bool deleteAccount(QSqlDatabase &db, const QString &account, QSqlQuery &query)
{
    query.prepare(QStringLiteral("delete from login_info where username = ?"));
    query.addBindValue(account);
    return query.exec();
}
} // namespace

void OvLoginModel::historyAccountInfoByCache(QList<OvLoginInfo> &accounts)
{
    const char *operation = "OvLoginModel::historyAccountInfoByCache";
    QSqlDatabase db = openAccountsDatabase();
    if (!db.isOpen()) {
        logMessage("UI", 2, "%s open db error: %s", operation, utf8(db.lastError().text()).constData());
        return;
    }
    ensureTable(db, operation);
    {
        // The block ends the query's life before db.close(), as a live query would keep its
        // statement on the connection.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("select * from login_info"))) {
            logMessage("UI", 2, "%s select error: %s", operation, utf8(query.lastError().text()).constData());
        } else {
            if (query.size() < 1)
                logMessage("UI", 2,
                           "%s select * from login_info error: %s. No Unchecked data in the database",
                           operation, utf8(query.lastError().text()).constData());
            while (query.next()) {
                const QString account = query.value(0).toString().trimmed();
                if (account.isEmpty()) {
                    logMessage("UI", 2, "%s account is empty", operation);
                    continue;
                }
                OvLoginInfo info;
                info.account = account;
                // Rows written by updateHistoryAccountInfo carry a null password, which reads back
                // as an empty string.
                info.password = query.value(1).toString();
                logMessage("UI", 2, "%s select from login_info account: %s", operation,
                           utf8(account).constData());
                // Rows read as A, B, C end up as C, B, A, ahead of whatever the caller's list
                // already held.
                accounts.prepend(info);
            }
        }
    }
    db.close();
}

void OvLoginModel::removeHistoryAccountInfo(const QString &account)
{
    const char *operation = "OvLoginModel::removeHistoryAccountInfo";
    QSqlDatabase db = openAccountsDatabase();
    if (!db.isOpen()) {
        logMessage("UI", 2, "%s open db error: %s", operation, utf8(db.lastError().text()).constData());
        return;
    }
    {
        QSqlQuery query(db);
        // Deleting a name that is not in the table succeeds and changes nothing.
        if (!deleteAccount(db, account, query))
            logMessage("UI", 2, "%s delete account error: %s", operation,
                       utf8(db.lastError().text()).constData());
    }
    db.close();
}

void OvLoginModel::updateHistoryAccountInfo(const OvLoginInfo &info)
{
    const char *operation = "OvLoginModel::updateHistoryAccountInfo";
    if (info.account.isEmpty()) {
        logMessage("UI", 2, "%s name is empty", operation);
        return;
    }
    QSqlDatabase db = openAccountsDatabase();
    if (!db.isOpen()) {
        logMessage("UI", 2, "%s open db error: %s", operation, utf8(db.lastError().text()).constData());
        return;
    }
    ensureTable(db, operation);
    // The error text is collected while the query that holds it still exists and is logged after
    // the database is closed.
    QString failure;
    {
        QSqlQuery query(db);
        // The old row has to go first: username is the primary key, so a second insert of the same
        // name would be refused.
        if (!deleteAccount(db, info.account, query)) {
            failure = QStringLiteral("%1 sql: %2 .error: %3")
                          .arg(QLatin1String(operation), query.lastQuery(), query.lastError().text());
        } else {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("insert into login_info(username, password)values(?, ?)"));
            insert.addBindValue(info.account);
            // The database key is built in, so a password stored here would be as good as clear text.
            insert.addBindValue(QString());
            if (!insert.exec())
                failure = QStringLiteral("%1 sql: insert into login_info .error: %2")
                              .arg(QLatin1String(operation), insert.lastError().text());
        }
    }
    db.close();
    if (failure.isEmpty())
        logMessage("UI", 2, "%s insert into login_info (username: %s), success.", operation,
                   utf8(info.account).constData());
    else
        logMessage("UI", 2, "%s", utf8(failure).constData());
}
