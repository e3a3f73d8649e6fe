#pragma once

#include "ovcache.h"

#include <QReadWriteLock>

#include <string>

class KvStore;

class OvCachePrivate : public OvCache
{
    Q_OBJECT
public:
    // The stores live under cacheFolder (the data root's "Cache" folder in the running client).
    explicit OvCachePrivate(const QString &cacheFolder);
    ~OvCachePrivate() override;

    static QString hashText(const QString &text);
    static QString appStoreIdFor();
    static QString userStoreIdFor(qint32 userId);
    // Copies the tree below source into target; false at the first copy that fails.
    static bool copyFolder(const QString &source, const QString &target, bool replace);

    void setUser(qint32 userId) override;
    void closeUser() override;

    void set(const QVector<QByteArray> &value, const QString &key) override;
    void set(const char *value, const QString &key) override;
    void set(const QString &value, const QString &key) override;
    void set(double value, const QString &key) override;
    void set(float value, const QString &key) override;
    void set(quint64 value, const QString &key) override;
    void set(qint64 value, const QString &key) override;
    void set(quint32 value, const QString &key) override;
    void set(qint32 value, const QString &key) override;
    void set(bool value, const QString &key) override;

    QString getString(const QString &key) override;
    QVector<QByteArray> getVector(const QString &key) override;
    bool getBool(const QString &key, bool defaultValue) override;
    qint32 getInt32(const QString &key, qint32 defaultValue) override;
    quint32 getUInt32(const QString &key, quint32 defaultValue) override;
    qint64 getInt64(const QString &key, qint64 defaultValue) override;
    quint64 getUInt64(const QString &key, quint64 defaultValue) override;
    float getFloat(const QString &key, float defaultValue) override;
    double getDouble(const QString &key, double defaultValue) override;

    void removeKeys(const QStringList &keys) override;
    void remove(const QString &key) override;
    bool contains(const QString &key) override;

    QString userStoreId() const;

private:
    enum class Store { None, App, User };
    // bytes: the key's UTF-8 bytes.
    static Store storeKindForKey(const QString &key, const std::string &bytes);

    // Runs op(store, the key's bytes) on the key's store, holding the user-store pointer steady while it
    // runs.
    template <typename Op> void withStore(const QString &key, Op op);
    template <typename T, typename Get> T read(const QString &key, T fallback, Get get);

    QString prepareUserFolder(qint32 userId);
    void migrateUserFolder(const QString &userFolder);
    static KvStore *openStore(const QString &id, const QString *rootFolder);

    const QString m_cacheFolder;
    QString m_appStoreId;
    QString m_userStoreId;
    KvStore *m_appStore = nullptr;
    KvStore *m_userStore = nullptr;
    // The engine switches users on its own threads while the GUI thread reads and writes.
    mutable QReadWriteLock m_userLock;
};
