/*
 * Adds SqlCipherDriver to Qt's SQL drivers; the function-local static makes the registration run
 * once, on the first call.
 */
#include "sqlcipherdriver.h"

#include "cipherdriver.h"

#include <QSqlDatabase>

void registerSqlCipherDriver()
{
    static const bool registered = [] {
        QSqlDatabase::registerSqlDriver(QStringLiteral("SQLITECIPHER"),
                                        new QSqlDriverCreator<SqlCipherDriver>);
        return true;
    }();
    Q_UNUSED(registered);
}
