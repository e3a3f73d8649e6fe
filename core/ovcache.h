#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The settings store: typed values addressed by key URLs (see cachekeys.h). The key's host selects the
// installation store or the signed-in user's store; a user key while nobody is signed in reads as its
// default and is not written.
class OvCache : public QObject
{
    Q_OBJECT
public:
    static OvCache *instance();

    virtual void setUser(qint32 userId) = 0;
    virtual void closeUser() = 0;

    virtual void set(const QVector<QByteArray> &value, const QString &key) = 0;
    // A null string removes the key.
    virtual void set(const char *value, const QString &key) = 0;
    virtual void set(const QString &value, const QString &key) = 0;
    virtual void set(double value, const QString &key) = 0;
    virtual void set(float value, const QString &key) = 0;
    virtual void set(quint64 value, const QString &key) = 0;
    virtual void set(qint64 value, const QString &key) = 0;
    virtual void set(quint32 value, const QString &key) = 0;
    virtual void set(qint32 value, const QString &key) = 0;
    virtual void set(bool value, const QString &key) = 0;

    virtual QString getString(const QString &key) = 0;
    virtual QVector<QByteArray> getVector(const QString &key) = 0;
    virtual bool getBool(const QString &key, bool defaultValue) = 0;
    virtual qint32 getInt32(const QString &key, qint32 defaultValue) = 0;
    virtual quint32 getUInt32(const QString &key, quint32 defaultValue) = 0;
    virtual qint64 getInt64(const QString &key, qint64 defaultValue) = 0;
    virtual quint64 getUInt64(const QString &key, quint64 defaultValue) = 0;
    virtual float getFloat(const QString &key, float defaultValue) = 0;
    virtual double getDouble(const QString &key, double defaultValue) = 0;

    virtual void removeKeys(const QStringList &keys) = 0;
    virtual void remove(const QString &key) = 0;
    virtual bool contains(const QString &key) = 0;

protected:
    OvCache() = default;
};
