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
    openOwnWhiteboard();
    later(bobDrawsEvery / 4, &MeetingSimulation::bobDraws);
    later(whiteboardClosesAfter, &MeetingSimulation::bobClosesWhiteboard);
}

void MeetingSimulation::bobClosesWhiteboard()
{
    log.engine("the whiteboard is closed");
    closeWhiteboard();
    callbacks.send([](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardStop(); });
}

namespace {
// Bob's drawing, in the order he draws it: a house (its roof in two pieces of one stroke), the sun with the
// highlighter and a line under it all.
std::vector<BoardStroke> bobsDrawing(const std::string &owner)
{
    using P = RookSDK::OvPoint;
    std::vector<BoardStroke> strokes;
    strokes.push_back(
        {owner, "#2081bfff", 2, {P{300, 450}, P{300, 800}, P{550, 800}, P{550, 450}, P{300, 450}}, true});
    strokes.push_back({owner, "#2081bfff", 2, {P{300, 450}, P{425, 300}}, false});
    strokes.push_back({owner, "#2081bfff", 2, {P{425, 300}, P{550, 450}}, true});
    BoardStroke sun{owner, "#ffc766ff", 15, {}, true};
    static const int circle[][2] = {{60, 0},   {52, 30},  {30, 52},   {0, 60},    {-30, 52},
                                    {-52, 30}, {-60, 0},  {-52, -30}, {-30, -52}, {0, -60},
                                    {30, -52}, {52, -30}, {60, 0}};
    for (const auto &offset : circle)
        sun.points.push_back(P{750 + offset[0], 300 + offset[1]});
    strokes.push_back(sun);
    strokes.push_back({owner, "#ff6666ff", 2, {P{250, 850}, P{700, 850}}, true});
    return strokes;
}
} // namespace

void MeetingSimulation::bobDraws()
{
    if (!whiteboardOpen || members.size() <= bobIndex)
        return;
    const std::vector<BoardStroke> drawing = bobsDrawing(members[bobIndex].callUri);
    if (bobStroke >= drawing.size())
        return;
    const BoardStroke &stroke = drawing[bobStroke++];
    boardStrokes.push_back(stroke);
    sendBoardStroke(stroke);
    if (bobStroke < drawing.size())
        later(bobDrawsEvery, &MeetingSimulation::bobDraws);
    else
        log.engine(members[bobIndex].displayName + " has drawn on the whiteboard");
}

void MeetingSimulation::sendBoardStroke(const BoardStroke &stroke) const
{
    RookSDK::IOvPaintLineParam line;
    line.width = stroke.width;
    line.colour = stroke.colour.c_str();
    line.owner = stroke.owner.c_str();
    line.points = RookSDK::OvArray<RookSDK::OvPoint>(stroke.points.data(), int(stroke.points.size()));
    line.finished = stroke.finished;
    callbacks.send([&line](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardReceiveLine(line); });
}

void MeetingSimulation::openOwnWhiteboard()
{
    whiteboardOpen = true;
    boardStrokes.clear();
    bobStroke = 0;
}

void MeetingSimulation::closeWhiteboard()
{
    whiteboardOpen = false;
    boardStrokes.clear();
}

void MeetingSimulation::whiteboardLine(BoardStroke stroke, bool history)
{
    if (!whiteboardOpen)
        return;
    if (history) {
        log.engine("the whiteboard's strokes are sent again: " + std::to_string(boardStrokes.size()));
        for (const BoardStroke &kept : boardStrokes)
            sendBoardStroke(kept);
        return;
    }
    stroke.owner = call.localCallUri;
    boardStrokes.push_back(stroke);
    // Everybody on the board gets the stroke, its drawer too.
    sendBoardStroke(boardStrokes.back());
}

void MeetingSimulation::cleanWhiteboard()
{
    if (!whiteboardOpen)
        return;
    log.engine("the whiteboard is cleaned");
    boardStrokes.clear();
    callbacks.send([](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardClean(); });
}

} // namespace StandIn
