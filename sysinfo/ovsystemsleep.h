#pragma once

#include <QObject>

// Tells when the machine is about to sleep and when it woke, from logind's PrepareForSleep on the system
// bus, watched from the moment the first window is shown (no start-up window waits for the bus). Without a
// system bus it says so once in the log and never reports. GUI thread only.
class OvSystemSleep : public QObject
{
    Q_OBJECT
public:
    static OvSystemSleep *instance();

signals:
    // True before the machine sleeps, false once it is awake again.
    void sleepChanged(bool sleeping);

private:
    OvSystemSleep();
    void watchSystemBus();
private slots:
    void onPrepareForSleep(bool sleeping);
};
