// A database file as found on disk: any bytes, opened through the driver as the client opens its account
// database (encrypted) or as a plain file, every table listed and every row of every table read.
#include <sqlcipherdriver.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kConnection = QStringLiteral("fuzz");

const QString &databasePath()
{
    static QTemporaryDir *folder = new QTemporaryDir;
    static const QString path = folder->filePath(QStringLiteral("fuzz.db"));
    return path;
}

void readEverything(QSqlDatabase &db)
{
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("select name from sqlite_master where type = 'table' limit 8")))
        return;
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &name : qAsConst(names)) {
        QSqlQuery rows(db);
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (!rows.exec(QStringLiteral("select * from \"%1\" limit 64").arg(quoted)))
            continue;
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            for (int i = 0; i < record.count(); ++i)
                rows.value(i).toString();
        }
    }
    db.tables();
}

} // namespace

// The application object and the driver's registration live as long as the process.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    registerSqlCipherDriver();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    {
        QFile file(databasePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("SQLITECIPHER"), kConnection);
        db.setDatabaseName(databasePath());
        // The key derivation takes a good part of a second: one input in 256 is opened encrypted.
        if (data[0] == 0xff) {
            db.setPassword(QStringLiteral("fuzz-key"));
            db.setConnectOptions(QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher"));
        }
        if (db.open())
            readEverything(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    return 0;
}
