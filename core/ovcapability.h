#pragma once

#include <QObject>
#include <QVector>

// Capability ids ("abilities") agreed between client and server: the fixed list the client declares in the
// engine's start-up record, and the server's list from the engine's last capability report.
// Lives on the GUI thread.
class OvCapability : public QObject
{
    Q_OBJECT
public:
    static OvCapability *instance();

    // The ids the client supports, in the order they are declared (29 occurs twice on purpose).
    QVector<int> capabilityList() const;
    // Whether the server's last report with ids holds the id; false for every id before such a report.
    bool hasCapability(int id) const;
    // Whether the last report succeeded; true before any report.
    bool isReportSucceeded() const;
    // Appends two masks of the server's ids: ids 0 to 30 as bits of the first, ids 31 to 61 as the bits
    // (id - 31) of the second. Other ids have no bit and are left out.
    void capabilityMasks(QVector<qint64> &masks) const;

public slots:
    // The engine's capability report (result code and ids, copied out of the engine's record by the
    // adaptor). A report without ids keeps the server's earlier list.
    void onReportCapabilityResult(int code, const QVector<int> &capabilities);

signals:
    // After every report.
    void sigCapabilityUpdated();

private:
    OvCapability();

    const QVector<int> clientCapabilities;
    int lastResultCode = 0;
    QVector<int> serverCapabilities;
};
