#pragma once

#include <QMap>
#include <QStringList>

class RookSdkAdaptor;

// What the debug window reads from and hands to the engine: the detailed statistics as texts, the dump
// switches the adaptor keeps for the process, the engine's flag of each dump type, the dump mask and the
// audio-dump request. GUI thread.
class OvDebugStatisticsPresenter
{
public:
    explicit OvDebugStatisticsPresenter(RookSdkAdaptor *adaptor);

    static OvDebugStatisticsPresenter *instance();

    // The eleven sections in record order: DBA, ETC, ARX, ATX, VTX, VRX, ROSTER, CARX, CATX, CVTX, CVRX.
    // ROSTER is UTF-8 (display names), the others Latin-1, byte for byte.
    QStringList sections() const;
    QMap<int, bool> dumpStates() const;
    unsigned int dumpFlagValue(int dumpType) const;
    // Stores the switches for later windows and sets the engine's dump mask.
    void applyDumps(const QMap<int, bool> &states, unsigned int mask);
    void saveAudioDump();

private:
    RookSdkAdaptor *adaptor;
};
