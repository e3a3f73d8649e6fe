/*
 * Keeps settings in two key-value stores, one for the application and one for the current user,
 * and chooses between them by the host part of the key. Reads, writes and removals all pass
 * through withStore(), which turns the key into bytes, finds the store and, for the user store,
 * holds a read lock while the operation runs. The application store is opened in the constructor;
 * the user store comes with setUser() and goes with closeUser(). Where there is no store, writes
 * do nothing and reads return the fallback.
 */
#include "ovcache_p.h"

#include "buildsettings.h"
#include "edition.h"
#include "logging.h"

#include <kvstore.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QReadLocker>
#include <QUrl>
#include <QWriteLocker>

namespace {
const QString kAppHost = QStringLiteral("qt.app.service");
const QString kUserHost = QStringLiteral("qt.user.service");
// The closing slash is part of the match, so a longer host such as qt.app.service.x does not pass
// as this one.
const std::string kAppPrefix = "tamaro://qt.app.service/";
const std::string kUserPrefix = "tamaro://qt.user.service/";

// A damaged store keeps every record that passes its own check; only the damaged ones are dropped, and the
// file as it was is kept beside the new one.
KvStore::ErrorStrategy recoverBrokenStore(const std::string &, KvStore::ErrorType)
{
    return KvStore::OnErrorRecover;
}

// The library's own chatter stays out of the client's log; its warnings and errors (a store that cannot be
// opened, read or written) go in, or a client left on defaults would not say why.
void logStoreProblem(KvStore::LogLevel level, const char *, int, const char *function,
                     const std::string &message)
{
    if (level >= KvStore::LevelWarning && level != KvStore::LevelNone)
        logMessage("UI", 1, "store: %s: %s", function ? function : "", message.c_str());
}

// Where a store file cannot be used (a folder in its place, a damaged file that cannot be set aside), its
// values live in a fresh file beside it, found again by the next start.
std::string fallbackStoreId(const std::string &storeId)
{
    return storeId + ".fresh";
}

// The text's UTF-8 bytes in buffer. ASCII text (every catalogue key, most values) is copied byte for byte,
// with no allocation once the buffer has grown: the store is read and written on every settings change.
const std::string &utf8Into(std::string &buffer, const QString &text)
{
    const auto size = size_t(text.size());
    const ushort *chars = text.utf16();
    // Two plain loops rather than one with an early exit, so that the compiler can vectorise both.
    ushort all = 0;
    for (size_t i = 0; i < size; ++i)
        all |= chars[i];
    // The combined value stays below 0x80 only if each unit does: a single "é" (0xE9) sends the
    // whole text through the converter. Below that limit one unit is exactly one byte.
    if (all >= 0x80) {
        const QByteArray utf8 = text.toUtf8();
        buffer.assign(utf8.constData(), size_t(utf8.size()));
        return buffer;
    }
    buffer.resize(size);
    char *bytes = &buffer[0];
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(chars[i]);
    return buffer;
}

// The key's bytes in a buffer of the thread's own, valid until the next call on the thread.
const std::string &storeKey(const QString &key)
{
    thread_local std::string bytes;
    return utf8Into(bytes, key);
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

OvCache *OvCache::instance()
{
    // Built once on first use, even if several threads call at the same time. It is not deleted
    // here, so it stays usable while static objects are destroyed at exit.
    static OvCache *cache = new OvCachePrivate(cacheDir());
    return cache;
}

OvCachePrivate::OvCachePrivate(const QString &cacheFolder)
    : m_cacheFolder(cacheFolder)
{
    QDir().mkpath(m_cacheFolder);
    KvStore::initializeRoot(QFile::encodeName(m_cacheFolder).toStdString(), KvStore::LevelInfo);
    m_appStoreId = appStoreIdFor();
    m_appStore = openStore(m_appStoreId, &m_cacheFolder);
    // If the fresh store fails too, m_appStore stays null: application keys are then ignored on
    // writing and read as defaults.
    if (!m_appStore) {
        logMessage("UI", 1, "store: the application store cannot be opened; using a fresh one beside it");
        m_appStore =
            openStore(QString::fromStdString(fallbackStoreId(m_appStoreId.toStdString())), &m_cacheFolder);
    }
}

OvCachePrivate::~OvCachePrivate()
{
    KvStore::unregisterErrorHandler();
    KvStore::unregisterLogHandler();
}

KvStore *OvCachePrivate::openStore(const QString &id, const QString *rootFolder)
{
    const std::string storeId = id.toStdString();
    const std::string cryptKey = storeId;
    const std::string root = rootFolder ? QFile::encodeName(*rootFolder).toStdString() : std::string();
    // Registered first, so that the open's own problems are reported.
    KvStore::registerErrorHandler(recoverBrokenStore);
    KvStore::registerLogHandler(logStoreProblem);
    return KvStore::open(storeId, KvStore::SingleProcess, &cryptKey, rootFolder ? &root : nullptr);
}

QString OvCachePrivate::hashText(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

QString OvCachePrivate::appStoreIdFor()
{
    return hashText(QStringLiteral(TAMARO_APP_STORE_SEED));
}

QString OvCachePrivate::userStoreIdFor(qint32 userId)
{
    // The number is part of the hashed text, so a user finds the same store again at the next
    // start: user 42 hashes the seed followed by "-42".
    return hashText(QStringLiteral(TAMARO_USER_STORE_SEED) + QLatin1Char('-') + QString::number(userId));
}

// Copies the tree recursively and stops at the first failure, leaving what was copied so far. A
// missing source lists no entries and counts as success.
bool OvCachePrivate::copyFolder(const QString &source, const QString &target, bool replace)
{
    QDir targetDir(target);
    if (!targetDir.exists() && !targetDir.mkpath(QStringLiteral(".")))
        return false;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString destination = targetDir.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyFolder(entry.filePath(), destination, replace))
                return false;
            continue;
        }
        // QFile::copy() does not overwrite, so with replace off an existing file of the same name
        // makes the whole copy fail.
        if (replace && QFileInfo::exists(destination))
            QFile::remove(destination);
        if (!QFile::copy(entry.filePath(), destination))
            return false;
    }
    return true;
}

OvCachePrivate::Store OvCachePrivate::storeKindForKey(const QString &key, const std::string &bytes)
{
    // Catalogue keys take the fast road; anything else goes through the URL parser.
    if (startsWith(bytes, kAppPrefix))
        return Store::App;
    if (startsWith(bytes, kUserPrefix))
        return Store::User;
    const QString host = QUrl(key, QUrl::TolerantMode).host(QUrl::FullyDecoded);
    if (host == kAppHost)
        return Store::App;
    if (host == kUserHost)
        return Store::User;
    return Store::None;
}

// Runs op at most once, and not at all for an unknown host or a store that is not open. The bytes
// given to op lie in storeKey()'s buffer, so op must not use them after calling storeKey() itself.
template <typename Op> void OvCachePrivate::withStore(const QString &key, Op op)
{
    const std::string &bytes = storeKey(key);
    switch (storeKindForKey(key, bytes)) {
    case Store::App:
        if (m_appStore)
            op(m_appStore, bytes);
        break;
    case Store::User: {
        // Held until op returns, so setUser() and closeUser() cannot close the store under it. For
        // the same reason op must call neither: they would wait for this lock.
        QReadLocker locker(&m_userLock);
        if (m_userStore)
            op(m_userStore, bytes);
        break;
    }
    case Store::None:
        break;
    }
}

template <typename T, typename Get> T OvCachePrivate::read(const QString &key, T fallback, Get get)
{
    T result = fallback;
    withStore(key, [&](KvStore *store, const std::string &k) { result = get(store, k); });
    return result;
}

QString OvCachePrivate::prepareUserFolder(qint32 userId)
{
    m_userStoreId = userStoreIdFor(userId);
    // The id is appended without a separator, so m_cacheFolder has to end in one for the user's
    // folder to lie inside it.
    const QString userFolder = m_cacheFolder + m_userStoreId;
    // Older data is brought over only when the folder is new, so values already kept there are not
    // touched.
    if (!QFileInfo::exists(userFolder)) {
        QDir().mkpath(userFolder);
        migrateUserFolder(userFolder);
    }
    return userFolder;
}

void OvCachePrivate::migrateUserFolder(const QString &userFolder)
{
    // The id follows "Cache" directly, so the older folder is named Cache plus the id and does not
    // lie inside a Cache folder.
    const QString olderFolder = appDataRoot() + QStringLiteral("/Cache") + m_userStoreId;
    if (!QFileInfo(olderFolder).isDir())
        return;
    // The older folder is removed only after a complete copy; a failed one leaves it in place. The
    // target was just made, so nothing needs replacing.
    if (copyFolder(olderFolder, userFolder, false))
        QDir(olderFolder).removeRecursively();
}

void OvCachePrivate::setUser(qint32 userId)
{
    QWriteLocker locker(&m_userLock);
    const QString userFolder = prepareUserFolder(userId);
    const std::string storeId = m_userStoreId.toStdString();
    if (m_userStore) {
        // The fallback id counts as the same user; otherwise a repeated call would close and
        // reopen the fresh store.
        if (m_userStore->storeId() == storeId || m_userStore->storeId() == fallbackStoreId(storeId))
            return;
        m_userStore->close();
        m_userStore = nullptr;
    }
    m_userStore = openStore(m_userStoreId, &userFolder);
    if (!m_userStore) {
        logMessage("UI", 1, "store: the user store cannot be opened; using a fresh one beside it");
        m_userStore = openStore(QString::fromStdString(fallbackStoreId(storeId)), &userFolder);
    }
}

void OvCachePrivate::closeUser()
{
    QWriteLocker locker(&m_userLock);
    if (m_userStore) {
        m_userStore->close();
        // Set to null so that later calls with user keys find no store rather than a closed one.
        // m_userStoreId is kept, and userStoreId() still returns it.
        m_userStore = nullptr;
    }
}

QString OvCachePrivate::userStoreId() const
{
    QReadLocker locker(&m_userLock);
    return m_userStoreId;
}

void OvCachePrivate::set(const QVector<QByteArray> &value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) {
        thread_local std::vector<std::string> strings;
        // The vector is reused by later calls on the thread, so this also drops items left from a
        // longer list.
        strings.resize(size_t(value.size()));
        for (int i = 0; i < value.size(); ++i)
            strings[size_t(i)].assign(value[i].constData(), size_t(value[i].size()));
        store->set(strings, k);
    });
}

// Without this overload a string literal would go to set(bool), because C++ prefers the built-in
// pointer-to-bool conversion to building a QString.
void OvCachePrivate::set(const char *value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(value, k); });
}

void OvCachePrivate::set(const QString &value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) {
        // Has to be a buffer other than storeKey()'s: k still lies in that one, and the value
        // would overwrite it.
        thread_local std::string bytes;
        store->set(utf8Into(bytes, value), k);
    });
}

void OvCachePrivate::set(double value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(value, k); });
}

void OvCachePrivate::set(float value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(value, k); });
}

void OvCachePrivate::set(quint64 value, const QString &key)
{
    // On some platforms quint64 and uint64_t are distinct types of the same size, and overload
    // resolution tells them apart; the cast names the type meant. The same goes for qint64 below.
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(uint64_t(value), k); });
}

void OvCachePrivate::set(qint64 value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(int64_t(value), k); });
}

void OvCachePrivate::set(quint32 value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(uint32_t(value), k); });
}

void OvCachePrivate::set(qint32 value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(int32_t(value), k); });
}

void OvCachePrivate::set(bool value, const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) { store->set(value, k); });
}

QString OvCachePrivate::getString(const QString &key)
{
    return read(key, QString(), [](KvStore *store, const std::string &k) {
        thread_local std::string bytes;
        if (!store->getString(k, bytes))
            return QString();
        return QString::fromUtf8(bytes.c_str()); // up to the first zero byte
    });
}

QVector<QByteArray> OvCachePrivate::getVector(const QString &key)
{
    return read(key, QVector<QByteArray>(), [](KvStore *store, const std::string &k) {
        thread_local std::vector<std::string> strings;
        QVector<QByteArray> result;
        // A missing key and a stored empty list both give an empty vector; contains() can tell
        // them apart.
        if (store->getVector(k, strings)) {
            result.reserve(int(strings.size()));
            for (const std::string &item : strings)
                result.append(QByteArray(item.data(), int(item.size())));
        }
        return result;
    });
}

// The default is passed on twice: read() returns it when there is no store, and the store's own
// getter receives it as well. The numeric getters below work the same way.
bool OvCachePrivate::getBool(const QString &key, bool defaultValue)
{
    return read(key, defaultValue,
                [=](KvStore *store, const std::string &k) { return store->getBool(k, defaultValue); });
}

qint32 OvCachePrivate::getInt32(const QString &key, qint32 defaultValue)
{
    return read(key, defaultValue, [=](KvStore *store, const std::string &k) {
        return qint32(store->getInt32(k, defaultValue));
    });
}

quint32 OvCachePrivate::getUInt32(const QString &key, quint32 defaultValue)
{
    return read(key, defaultValue, [=](KvStore *store, const std::string &k) {
        return quint32(store->getUInt32(k, defaultValue));
    });
}

qint64 OvCachePrivate::getInt64(const QString &key, qint64 defaultValue)
{
    return read(key, defaultValue, [=](KvStore *store, const std::string &k) {
        return qint64(store->getInt64(k, defaultValue));
    });
}

quint64 OvCachePrivate::getUInt64(const QString &key, quint64 defaultValue)
{
    return read(key, defaultValue, [=](KvStore *store, const std::string &k) {
        return quint64(store->getUInt64(k, defaultValue));
    });
}

float OvCachePrivate::getFloat(const QString &key, float defaultValue)
{
    return read(key, defaultValue,
                [=](KvStore *store, const std::string &k) { return store->getFloat(k, defaultValue); });
}

double OvCachePrivate::getDouble(const QString &key, double defaultValue)
{
    return read(key, defaultValue,
                [=](KvStore *store, const std::string &k) { return store->getDouble(k, defaultValue); });
}

void OvCachePrivate::removeKeys(const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    // The first key decides the store; keys of the other store are left alone.
    withStore(keys.first(), [&](KvStore *store, const std::string &) {
        std::vector<std::string> present;
        for (const QString &key : keys) {
            const std::string &k = storeKey(key);
            // A key of the other store is not found in this one and so drops out. The bytes are
            // copied into the list, because the next round reuses the key buffer.
            if (store->containsKey(k))
                present.push_back(k);
        }
        if (!present.empty())
            store->removeValuesForKeys(present);
    });
}

void OvCachePrivate::remove(const QString &key)
{
    withStore(key, [&](KvStore *store, const std::string &k) {
        if (store->containsKey(k))
            store->removeValueForKey(k);
    });
}

bool OvCachePrivate::contains(const QString &key)
{
    // Without an open store the answer is false, the same as for an absent key.
    return read(key, false, [](KvStore *store, const std::string &k) { return store->containsKey(k); });
}
