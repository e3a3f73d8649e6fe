#pragma once

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

// The cloud configuration's values and their built-in defaults. Values are read from any thread (engine
// callbacks ask for the customer code); writes come from the GUI thread.
class OvCloudConfigModel : public QObject
{
    Q_OBJECT
public:
    OvCloudConfigModel();

    // Rebuilds the defaults and resets every value that has one; nobody is notified.
    void loadDefaultData();
    // The current value; empty for a key nobody set. Never adds the key.
    QString value(const QString &key) const;
    // Takes the incoming values; a key missing from them keeps its value, or returns to its default when
    // its value is empty. Answers the keys whose values changed, with their new values.
    QMap<QString, QString> merge(const QMap<QString, QString> &incoming);

private:
    static QMap<QString, QString> builtInDefaults();

    mutable QReadWriteLock m_lock;
    QMap<QString, QString> values;
    QMap<QString, QString> defaults;
};
