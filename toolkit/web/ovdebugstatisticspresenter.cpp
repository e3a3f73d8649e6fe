/*
 * Translates between the debug window and the engine adaptor, so that the window deals in plain
 * integers and QStrings and not in SDK types. Nothing is cached: each read asks the adaptor again,
 * and the dump switches live there, which lets a later window find them.
 */
#include "ovdebugstatisticspresenter.h"

#include <guithread.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

OvDebugStatisticsPresenter::OvDebugStatisticsPresenter(RookSdkAdaptor *adaptor)
    : adaptor(adaptor)
{}

OvDebugStatisticsPresenter *OvDebugStatisticsPresenter::instance()
{
    static OvDebugStatisticsPresenter presenter(RookSdkAdaptor::getInstance());
    return &presenter;
}

QStringList OvDebugStatisticsPresenter::sections() const
{
    mustBeOnGuiThread("OvDebugStatisticsPresenter::sections");
    const RookSDK::OvDetailStatistics &record = adaptor->getDetailStatistics();
    using RookSdkConvert::fromLatin1;
    // The position in this list is the contract with the debug window, which looks sections up by
    // number; a new or moved entry needs its index table changed too.
    return {fromLatin1(record.DBA),
            fromLatin1(record.ETC),
            fromLatin1(record.ARX),
            fromLatin1(record.ATX),
            fromLatin1(record.VTX),
            fromLatin1(record.VRX),
            RookSdkConvert::fromUtf8(record.ROSTER),
            fromLatin1(record.CARX),
            fromLatin1(record.CATX),
            fromLatin1(record.CVTX),
            fromLatin1(record.CVRX)};
}

QMap<int, bool> OvDebugStatisticsPresenter::dumpStates() const
{
    QMap<int, bool> states;
    const QMap<RookSDK::OvDumpType, bool> stored = adaptor->getDumpStateMap();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        states.insert(int(it.key()), it.value());
    return states;
}

unsigned int OvDebugStatisticsPresenter::dumpFlagValue(int dumpType) const
{
    // The integer is cast without a check, so callers must pass values of the SDK's dump type.
    return adaptor->getDumpFlagValue(RookSDK::OvDumpType(dumpType));
}

void OvDebugStatisticsPresenter::applyDumps(const QMap<int, bool> &states, unsigned int mask)
{
    mustBeOnGuiThread("OvDebugStatisticsPresenter::applyDumps");
    // Holds just the types handed in; the window reads a missing type as off.
    QMap<RookSDK::OvDumpType, bool> stored;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        stored.insert(RookSDK::OvDumpType(it.key()), it.value());
    adaptor->setDumpStateMap(stored);
    adaptor->setMediaDumpMask(mask);
}

void OvDebugStatisticsPresenter::saveAudioDump()
{
    adaptor->saveAudioDump();
}
