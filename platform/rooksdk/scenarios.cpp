/*
 * Maps a meeting number to its fixed data and to the function that creates its script. A caller
 * looks up the row by number and can call its script pointer with the running call to get a
 * scenario; a null script means there is none. The rows are constant and static, so returned
 * pointers and references stay valid throughout.
 */
#include "scenarios.h"

#include "demodata.h"

namespace StandIn {

namespace {

constexpr const char *alice = Demo::aliceUri;

// number, password, title, meeting id, chairman, host-control page, live transcription, encryption, script
const ScriptedMeeting table[] = {
    {"100200300", "", "演示用户的会议室", "MTG-100200300", "", true, true, "", ownRoomScenario},
    {"100200301", "1234", "Velmora 加密会议", "MTG-100200301", alice, true, false, "AES-256", nullptr},
    {"100200302", "", "共享演示", "MTG-100200302", alice, false, false, "", remoteContentScenario},
    {"100200306", "", "Alice 的短会", "MTG-100200306", alice, false, false, "", shortMeetingScenario},
    {"100200303", "", "Alice 的等候室会议", "MTG-100200303", alice, false, false, "", waitingRoomScenario},
    {"100200304", "", "冲突演示会议", "MTG-100200304", "", false, false, "", conflictScenario},
    {"100200307", "", "分组讨论演示", "MTG-100200307", alice, false, false, "", breakoutGroupScenario},
    {"100200305", "", "不稳定网络演示", "MTG-100200305", alice, false, false, "", unstableNetworkScenario},
    {"100200308", "", "互动工具演示", "MTG-100200308", alice, false, false, "", interactiveToolsScenario},
    {"100200309", "", "同传演示", "MTG-100200309", alice, false, false, "", interpretationDemoScenario},
};

} // namespace

const ScriptedMeeting *findScriptedMeeting(const std::string &number)
{
    for (const ScriptedMeeting &meeting : table) {
        // Compares the whole text, so a number with spaces or a prefix finds nothing.
        if (number == meeting.number)
            return &meeting;
    }
    return nullptr;
}

const ScriptedMeeting &ownRoom()
{
    // Chosen by position, as in passwordMeeting: the first two rows must keep their places.
    return table[0];
}

const ScriptedMeeting &passwordMeeting()
{
    return table[1];
}

} // namespace StandIn
