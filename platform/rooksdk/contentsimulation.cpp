// The remote-content script of meeting 100200302: Alice shares her screen 5 s after you join and stops 15 s
// later; 5 s after that Bob opens a whiteboard for 10 s.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace {

constexpr std::size_t aliceIndex = 1;
constexpr std::size_t bobIndex = 2;
constexpr int streamFlagContent = 0x10;
constexpr int streamFlagOwn = 0x08;
constexpr int streamVideoReceived = 5;

} // namespace

void MeetingSimulation::startContentScript()
{
    contentSharer = static_cast<std::size_t>(-1);
    localContentShared = false;
    if (call.number == "100200302")
        later(shareStartsAfter, &MeetingSimulation::aliceStartsSharing);
}

RookSDK::OvVideoStreamInfo MeetingSimulation::contentStream(std::size_t window) const
{
    const Member &sharer = members[contentSharer];
    const std::string windowId = window < layout.size() ? layout[window].windowId : std::string();
    RookSDK::OvVideoStreamInfo stream;
    stream.videoState = streamVideoReceived;
    stream.dataSourceId = RookSDK::OvString(windowId.c_str(), windowId.size());
    stream.renderTargetId = stream.dataSourceId;
    stream.displayName = sharer.displayName.c_str();
    stream.callUri = sharer.callUri.c_str();
    stream.isContent = true;
    stream.flags = streamFlagContent;
    stream.videoWidth = stream.contentWidth = 1920;
    stream.videoHeight = stream.contentHeight = 1080;
    stream.streamType = window < layout.size() ? layout[window].mode : 0;
    return stream;
}

// The own share is listed in no layout window: the client shows it in its own window, if at all.
RookSDK::OvVideoStreamInfo MeetingSimulation::localContentStream() const
{
    RookSDK::OvVideoStreamInfo stream;
    stream.videoState = streamVideoReceived;
    if (!members.empty()) {
        stream.displayName = members.front().displayName.c_str();
        stream.callUri = members.front().callUri.c_str();
    }
    stream.isContent = true;
    stream.flags = streamFlagOwn | streamFlagContent;
    stream.videoWidth = stream.contentWidth = 1920;
    stream.videoHeight = stream.contentHeight = 1080;
    return stream;
}

void MeetingSimulation::setLocalContentShared(bool shared)
{
    if (localContentShared == shared)
        return;
    localContentShared = shared;
    if (isConnected())
        sendStreams();
}

void MeetingSimulation::aliceStartsSharing()
{
    if (members.size() <= aliceIndex)
        return;
    contentSharer = aliceIndex;
    log.engine(members[aliceIndex].displayName + " starts sharing her screen");
    sendConference();
    sendStreams();
    picturesChanged();
    later(shareStopsAfter, &MeetingSimulation::aliceStopsSharing);
}

void MeetingSimulation::aliceStopsSharing()
{
    if (!isContentShared())
        return;
    log.engine(members[contentSharer].displayName + " stops sharing");
    contentSharer = static_cast<std::size_t>(-1);
    sendConference();
    sendStreams();
    picturesChanged();
    later(whiteboardOpensAfter, &MeetingSimulation::bobOpensWhiteboard);
}

void MeetingSimulation::bobOpensWhiteboard()
{
    if (members.size() <= bobIndex)
        return;
    const Member &bob = members[bobIndex];
    log.engine(bob.displayName + " opens a whiteboard");
    RookSDK::OvWhiteBoardInfo info;
    info.title = bob.displayName.c_str();
    info.ownerUri = bob.callUri.c_str();
    callbacks.send([&info](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardStart(info); });
    later(whiteboardClosesAfter, &MeetingSimulation::bobClosesWhiteboard);
}

void MeetingSimulation::bobClosesWhiteboard()
{
    log.engine("the whiteboard is closed");
    callbacks.send([](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardStop(); });
}

} // namespace StandIn
