#pragma once

#include <QObject>
#include <QVector>

// Client capabilities: the fixed list of ids the client declares to the engine.
class OvCapability : public QObject
{
    Q_OBJECT
public:
    static OvCapability *instance();

    // The ids the client supports, in the order they are declared (29 occurs twice on purpose).
    QVector<int> capabilityList() const;
    // Whether the server's last report named the id.
    bool hasCapability(int id) const;

private:
    OvCapability();
    QVector<int> m_clientCapabilities;
};
