#pragma once

// Registers the Qt SQL driver "SQLITECIPHER" for SQLCipher-encrypted SQLite files.
// The connection's password is the key; the connect option "QSQLITE_USE_CIPHER=sqlcipher"
// selects the SQLCipher format. Safe to call more than once.
void registerSqlCipherDriver();
