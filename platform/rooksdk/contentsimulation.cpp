// Shared content in every meeting: the streams of a remote share and of the user's own, and the whiteboard
// the user or another participant draws on.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace {

// Holds what is shared in a meeting and reports it to the client: the member who shares, the
// strokes on that share, the user's own share and the whiteboard. Changes update the members first
// and then send, since the senders and picture builders read that state. Work handed to after()
// may run when its share or board is already gone, so it compares a captured ownShareCount,
// remoteShareCount or whiteboardCount with the current one and does nothing if they differ.
constexpr int streamFlagContent = 0x10;
constexpr int streamFlagOwn = 0x08;
constexpr int streamVideoReceived = 5;
constexpr int contentWidth = 1920;
constexpr int contentHeight = 1080;

} // namespace

// Needs a running remote share, because contentSharer indexes members unchecked. A window beyond
// the layout is allowed and gives an empty window id and mode 0.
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
    stream.videoWidth = stream.contentWidth = contentWidth;
    stream.videoHeight = stream.contentHeight = contentHeight;
    stream.streamType = window < layout.size() ? layout[window].mode : 0;
    return stream;
}

TestPicture MeetingSimulation::contentPicture() const
{
    // Needs a running remote share, like contentStream(). The strokes are taken as they are now,
    // so code that changes remoteShareStrokes calls picturesChanged() afterwards.
    TestPicture picture{members[contentSharer].displayName, "shared screen", 0, true};
    picture.contentWidth = contentWidth;
    picture.contentHeight = contentHeight;
    picture.strokes = remoteShareStrokes;
    return picture;
}

// The own share is listed in no layout window: the client shows it in its own window, if at all.
RookSDK::OvVideoStreamInfo MeetingSimulation::localContentStream() const
{
    RookSDK::OvVideoStreamInfo stream;
    stream.videoState = streamVideoReceived;
    // The user is the first member; with no members yet the name and address stay empty.
    if (!members.empty()) {
        stream.displayName = members.front().displayName.c_str();
        stream.callUri = members.front().callUri.c_str();
    }
    stream.isContent = true;
    stream.flags = streamFlagOwn | streamFlagContent;
    stream.videoWidth = stream.contentWidth = contentWidth;
    stream.videoHeight = stream.contentHeight = contentHeight;
    return stream;
}

void MeetingSimulation::setLocalContentShared(bool shared, bool annotatable)
{
    // Repeating the current state must not advance the counter or schedule a second round of
    // annotations.
    if (localContentShared == shared)
        return;
    localContentShared = shared;
    // Stops count as well as starts. Share, stop and share again gives 1, 2, 3, so tasks scheduled
    // for share 1 stay silent during share 3.
    ++ownShareCount;
    // Before the call is connected the state is only recorded, and no annotations are scheduled
    // from here.
    if (isConnected())
        sendStreams();
    if (shared && annotatable && isConnected())
        annotateOwnShare(ownShareCount);
}

namespace {
constexpr int firstStrokeAfter = 3000;
constexpr int eraserAfter = 4000;
constexpr int cleanAfter = 10000;
constexpr int strokeAcknowledgedAfter = 50;
constexpr int strokeInPictureAfter = 300;
using Demo::aliceUri;
using Demo::bobUri;
} // namespace

bool MeetingSimulation::hasMember(const char *callUri) const
{
    for (const Member &member : members) {
        if (member.callUri == callUri)
            return true;
    }
    return false;
}

// What others do on the user's shared screen: the wire's 1000 x 1000 space covers it.
void MeetingSimulation::annotateOwnShare(unsigned share)
{
    // Both conditions are tested when a task runs, so a participant who has left by then draws
    // nothing. The lambdas are copied into the tasks and outlive this method.
    const auto present = [this](const char *uri) { return hasMember(uri); };
    const auto stillShared = [this, share] { return localContentShared && ownShareCount == share; };
    after(firstStrokeAfter, [this, present, stillShared] {
        if (!stillShared() || !present(aliceUri))
            return;
        log.engine("Alice Zhang annotates the shared screen");
        // Three unfinished pieces and the finished one, left to right across the middle.
        for (int piece = 0; piece < 4; ++piece) {
            BoardStroke stroke;
            stroke.width = 3;
            stroke.colour = "#ff6666ff";
            stroke.owner = aliceUri;
            stroke.finished = piece == 3;
            // Piece 0 runs from x 100 to 300 and piece 3 from 700 to 900. Neighbouring pieces
            // share an end point, which leaves no gap in the line.
            for (int x = 100 + piece * 200; x <= 300 + piece * 200; x += 50)
                stroke.points.push_back(RookSDK::OvPoint{x, 500});
            sendAnnotationStroke(stroke, call.localCallUri);
        }
    });
    // Due at 3000 + 4000 = 7000 after the share starts, so the eraser finds the line already
    // drawn.
    after(firstStrokeAfter + eraserAfter, [this, present, stillShared] {
        if (!stillShared() || !present(aliceUri))
            return;
        BoardStroke eraser;
        eraser.width = 30;
        eraser.colour = "#00000000";
        eraser.owner = aliceUri;
        eraser.finished = true;
        // The points run from 80 to 360 at the height of the line, so with its width of 30 the
        // eraser covers the line's left part only.
        for (int x = 80; x <= 366; x += 40)
            eraser.points.push_back(RookSDK::OvPoint{x, 500});
        sendAnnotationStroke(eraser, call.localCallUri);
    });
    after(firstStrokeAfter + cleanAfter, [this, present, stillShared] {
        if (!stillShared() || !present(bobUri))
            return;
        log.engine("Bob Li clears the annotation");
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onAnnotationClean(); });
    });
}

void MeetingSimulation::sendAnnotationStroke(const BoardStroke &stroke, const std::string &target) const
{
    // Unlike a whiteboard line, an annotation names a target, the participant whose screen is
    // drawn on. The line is a local lent to the callback, so send() must finish with it before
    // returning.
    RookSDK::IOvPaintLineParam line;
    line.lineValue = 1;
    line.width = stroke.width;
    line.colour = stroke.colour.c_str();
    line.owner = stroke.owner.c_str();
    line.target = target.c_str();
    line.points = RookSDK::OvArray<RookSDK::OvPoint>(stroke.points.data(), int(stroke.points.size()));
    line.finished = stroke.finished;
    callbacks.send([&line](RookSDK::IRookSDKCallbacks &client) { client.onAnnotationReceiveLine(line); });
}

void MeetingSimulation::acknowledgeAnnotationLine(const std::string &lineId)
{
    // The id is captured by value because the caller's string may be gone when the task runs.
    afterAnyCall(strokeAcknowledgedAfter, [this, lineId] {
        callbacks.send([&lineId](RookSDK::IRookSDKCallbacks &client) {
            client.onAnnotationLineRecvFeedback(lineId.c_str());
        });
    });
}

void MeetingSimulation::annotateRemoteShare(PictureStroke stroke, const std::string &target)
{
    // The share is tested first, since contentSharer is no valid index without one. Strokes aimed
    // at anyone but the current sharer are dropped.
    if (!isContentShared() || members[contentSharer].callUri != target)
        return;
    const unsigned share = remoteShareCount;
    // The share may end or pass to someone else during the delay; the captured number keeps the
    // stroke off the next share. The lambda is mutable so that the stroke can be moved out of it.
    after(strokeInPictureAfter, [this, share, stroke = std::move(stroke)]() mutable {
        if (!isContentShared() || remoteShareCount != share)
            return;
        log.engine("the stroke shows in " + members[contentSharer].displayName + "'s shared screen");
        remoteShareStrokes.push_back(std::move(stroke));
        picturesChanged();
    });
}

void MeetingSimulation::cleanAnnotation()
{
    if (!remoteShareStrokes.empty()) {
        remoteShareStrokes.clear();
        picturesChanged();
    }
    // Sent even when there was nothing to clear here, because strokes on the user's own share are
    // not stored in this class's remoteShareStrokes.
    callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onAnnotationClean(); });
}

void MeetingSimulation::startRemoteShare(std::size_t sharer)
{
    if (sharer >= members.size())
        return;
    // Starting while another member shares simply replaces the sharer; the raised counter discards
    // strokes still on their way to the earlier share.
    contentSharer = sharer;
    ++remoteShareCount;
    remoteShareStrokes.clear();
    log.engine(members[sharer].displayName + " starts sharing her screen");
    sendConference();
    sendStreams();
    picturesChanged();
}

void MeetingSimulation::stopRemoteShare()
{
    if (!isContentShared())
        return;
    // Logged before the reset, while contentSharer still leads to the name.
    log.engine(members[contentSharer].displayName + " stops sharing");
    contentSharer = static_cast<std::size_t>(-1);
    ++remoteShareCount;
    remoteShareStrokes.clear();
    sendConference();
    sendStreams();
    picturesChanged();
}

bool MeetingSimulation::drawOnWhiteboard(const BoardStroke &stroke)
{
    if (!whiteboardOpen)
        return false;
    // The stroke is kept before it is sent, so that a later history request in whiteboardLine()
    // can repeat it. False tells the caller that no board is open.
    boardStrokes.push_back(stroke);
    sendBoardStroke(stroke);
    return true;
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
    // A board always starts empty and under a new number. This only sets the state;
    // startOwnWhiteboard() adds the other participants' drawing.
    whiteboardOpen = true;
    ++whiteboardCount;
    boardStrokes.clear();
}

void MeetingSimulation::closeWhiteboard()
{
    whiteboardOpen = false;
    // Raising the number on closing as well retires the drawing tasks of this board for good, even
    // if another opens soon.
    ++whiteboardCount;
    boardStrokes.clear();
}

namespace {
constexpr int aliceDrawsAfter = 3000;
constexpr int bobDrawsAfterAlice = 6000;
} // namespace

void MeetingSimulation::startOwnWhiteboard()
{
    openOwnWhiteboard();
    // Read after openOwnWhiteboard() has raised it; the earlier number would never match and
    // nobody would draw.
    const unsigned board = whiteboardCount;
    const auto drawer = [this, board](const char *uri) {
        return whiteboardOpen && whiteboardCount == board && hasMember(uri);
    };
    after(aliceDrawsAfter, [this, drawer] {
        if (!drawer(aliceUri))
            return;
        log.engine("Alice Zhang draws on the whiteboard");
        // Two unfinished pieces and the finished one, left to right across the middle.
        for (int piece = 0; piece < 3; ++piece) {
            BoardStroke stroke{aliceUri, "#ff6666ff", 2, {}, piece == 2};
            // Piece 0 covers x 100 to 370 in seven points and piece 2 ends at 910; each piece
            // starts where the one before it ended.
            for (int x = 100 + piece * 270; x <= 370 + piece * 270; x += 45)
                stroke.points.push_back(RookSDK::OvPoint{x, 500});
            drawOnWhiteboard(stroke);
        }
    });
    // Due at 9000 after the opening. Bob's stroke does not depend on Alice having drawn.
    after(aliceDrawsAfter + bobDrawsAfterAlice, [this, drawer] {
        if (!drawer(bobUri))
            return;
        log.engine("Bob Li draws on the whiteboard");
        BoardStroke stroke{bobUri, "#181818ff", 2, {}, true};
        for (int x = 150; x <= 850; x += 50)
            stroke.points.push_back(RookSDK::OvPoint{x, 700});
        drawOnWhiteboard(stroke);
    });
}

void MeetingSimulation::whiteboardLine(BoardStroke stroke, bool history)
{
    if (!whiteboardOpen)
        return;
    // A history request resends every kept stroke in drawing order and ignores the stroke passed
    // with it.
    if (history) {
        log.engine("the whiteboard's strokes are sent again: " + std::to_string(boardStrokes.size()));
        for (const BoardStroke &kept : boardStrokes)
            sendBoardStroke(kept);
        return;
    }
    // The owner is set here whatever the caller filled in, so a line from the client counts as the
    // user's.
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
    // The board stays open under the same number, so participants' strokes still pending will
    // appear on the cleaned board.
    boardStrokes.clear();
    callbacks.send([](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardClean(); });
}

} // namespace StandIn
