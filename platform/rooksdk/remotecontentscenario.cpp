// The sharing demonstration: Alice shares her screen 5 s after the user joins and stops 15 s later; 5 s
// after that Bob opens a whiteboard for 30 s and draws on it.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

namespace StandIn {

namespace remotecontent {
namespace {

constexpr int shareStartsAfter = 5000;
constexpr int shareStopsAfter = 15000;
constexpr int whiteboardOpensAfter = 5000;
constexpr int whiteboardClosesAfter = 30000;
// Bob draws on his whiteboard while it is open: one stroke (or piece) after the other.
constexpr int bobStartsDrawingAfter = 2000;
constexpr int bobDrawsEvery = 1200;

constexpr std::size_t aliceIndex = 1;
constexpr std::size_t bobIndex = 2;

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

class RemoteContent final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override { step(shareStartsAfter, &RemoteContent::aliceStartsSharing); }

private:
    void step(int delayMs, void (RemoteContent::*next)())
    {
        call.after(delayMs, [this, next] { (this->*next)(); });
    }

    void aliceStartsSharing()
    {
        if (call.roster().size() <= aliceIndex)
            return;
        call.startRemoteShare(aliceIndex);
        step(shareStopsAfter, &RemoteContent::aliceStopsSharing);
    }

    void aliceStopsSharing()
    {
        if (!call.isContentShared())
            return;
        call.stopRemoteShare();
        step(whiteboardOpensAfter, &RemoteContent::bobOpensWhiteboard);
    }

    void bobOpensWhiteboard()
    {
        if (call.roster().size() <= bobIndex)
            return;
        const MeetingSimulation::Member &bob = call.roster()[bobIndex];
        call.engineLog().engine(bob.displayName + " opens a whiteboard");
        RookSDK::OvWhiteBoardInfo info;
        info.title = bob.displayName.c_str();
        info.ownerUri = bob.callUri.c_str();
        call.client().send([&info](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardStart(info); });
        call.openOwnWhiteboard();
        bobStroke = 0;
        step(bobStartsDrawingAfter, &RemoteContent::bobDraws);
        step(whiteboardClosesAfter, &RemoteContent::bobClosesWhiteboard);
    }

    void bobClosesWhiteboard()
    {
        call.engineLog().engine("the whiteboard is closed");
        call.closeWhiteboard();
        call.client().send([](RookSDK::IRookSDKCallbacks &target) { target.onWhiteboardStop(); });
    }

    void bobDraws()
    {
        if (call.roster().size() <= bobIndex)
            return;
        const std::string bob = call.roster()[bobIndex].displayName;
        const std::vector<BoardStroke> drawing = bobsDrawing(call.roster()[bobIndex].callUri);
        if (bobStroke >= drawing.size() || !call.drawOnWhiteboard(drawing[bobStroke]))
            return;
        if (++bobStroke < drawing.size())
            step(bobDrawsEvery, &RemoteContent::bobDraws);
        else
            call.engineLog().engine(bob + " has drawn on the whiteboard");
    }

    std::size_t bobStroke = 0;
};

} // namespace
} // namespace remotecontent

std::unique_ptr<Scenario> remoteContentScenario(MeetingSimulation &call)
{
    return std::make_unique<remotecontent::RemoteContent>(call);
}

} // namespace StandIn
