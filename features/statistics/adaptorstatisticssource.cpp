/*
 * Turns the engine's statistics record into a CallStatistics that owns its data. The call first
 * checks that the adaptor still exists, then reads its record by reference and copies it field by
 * field, with helpers converting the channel lists and texts. The result holds no reference into
 * the record, so a caller may keep it across later calls.
 */
#include "adaptorstatisticssource.h"

#include <rooksdkadaptor.h>

namespace {

// The explicit length keeps zero bytes inside the text, and the bytes are copied undecoded.
QByteArray bytesOf(const RookSDK::OvString &text)
{
    return QByteArray(text.c_str(), int(text.size()));
}

ChannelFigures copyOf(const RookSDK::OvStatisticsBlock &block)
{
    ChannelFigures figures;
    // The braces fill the struct in declaration order. Codec and name share a type, so swapping
    // those fields in the header would swap their values here without a compile error.
    const auto audio = [](const RookSDK::OvAudioStatistics &entry) {
        return AudioChannelFigures{bytesOf(entry.codec), bytesOf(entry.name), entry.bitRate};
    };
    const auto video = [](const RookSDK::OvVideoStatistics &entry) {
        return VideoChannelFigures{bytesOf(entry.codec), bytesOf(entry.name), entry.bitRate, entry.frameRate,
                                   bytesOf(entry.resolution)};
    };
    for (const RookSDK::OvAudioStatistics &entry : block.audioReceive)
        figures.audioReceive.append(audio(entry));
    for (const RookSDK::OvAudioStatistics &entry : block.audioSend)
        figures.audioSend.append(audio(entry));
    for (const RookSDK::OvVideoStatistics &entry : block.videoReceive)
        figures.videoReceive.append(video(entry));
    for (const RookSDK::OvVideoStatistics &entry : block.videoSend)
        figures.videoSend.append(video(entry));
    return figures;
}

} // namespace

AdaptorStatisticsSource::AdaptorStatisticsSource(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{}

CallStatistics AdaptorStatisticsSource::statistics()
{
    CallStatistics copy;
    if (!m_adaptor)
        return copy;
    // The downcast holds because only the constructor sets m_adaptor, from a RookSdkAdaptor.
    const RookSDK::OvStatistics &record = static_cast<RookSdkAdaptor *>(m_adaptor.data())->getStatistics();
    copy.participants = copyOf(record.participants);
    copy.content = copyOf(record.content);
    copy.roundTripDelay = record.roundTripDelay;
    copy.receiveBandwidth = record.receiveBandwidth;
    copy.receiveJitter = record.receiveJitter;
    copy.receivePacketLoss = record.receivePacketLoss;
    copy.sendBandwidth = record.sendBandwidth;
    copy.sendJitter = record.sendJitter;
    copy.sendPacketLoss = record.sendPacketLoss;
    copy.encryption = bytesOf(record.encryption);
    return copy;
}
