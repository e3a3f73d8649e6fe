// The demo user's own room: timed from the moment the call connects, a host subtitle, AI captions while the
// client asks for them, a visitor, Bob's request to speak and a weak network; later simultaneous
// interpretation, switched on with a Chinese and an English channel (Alice Zhang interprets), then the
// administrator assigns the English channel to the user, who then hears it: the client only confirms an
// assignment, the server moves the listener.
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

#include <chrono>
#include <iterator>
#include <string>

namespace StandIn {
namespace ownroom {
namespace {

// The values ending in After are delays in milliseconds counted from connected(). networkDropLasts
// counts from the drop itself, so the network recovers 25000 + 10000 = 35000 ms into the call.
constexpr int subtitleAfter = 5000;
constexpr int subtitleCancelledAfter = 40000;
constexpr int captionInterval = 3000;
// Compared with captionAtMs, which moves in steps of captionInterval, so 9000 is the first value
// at which Bob can take a turn.
constexpr int bobCaptionsFrom = 8000;
constexpr int longCaptionEvery = 5;
constexpr int meetingNoteAfter = 30000;
constexpr int meetingNoteClearedAfter = 40000;
constexpr int visitorJoinsAfter = 8000;
constexpr int visitorLeavesAfter = 20000;
constexpr int bobAsksToSpeakAfter = 10000;
constexpr int networkDropsAfter = 25000;
constexpr int networkDropLasts = 10000;
constexpr int interpretationOnAfter = 45000;
constexpr int channelAssignedAfter = 55000;

constexpr int WeakNetworkLevel = 2;
constexpr int GoodNetworkLevel = 4;

constexpr int ChineseChannel = 1;
constexpr int EnglishChannel = 2;
// This and InterpretationState are message types, not channels, although the numbers overlap:
// sendInterpretation takes the type first and the channel second.
constexpr int AdministratorAssignment = 2;
constexpr int InterpretationState = 1;

struct Sentence
{
    const char *spoken;
    const char *translated;
};

// Alice speaks Chinese, Bob English; the last of each list is the long one.
const Sentence aliceSentences[] = {
    {"大家好，我们开始今天的周会。", "Hello everyone, let's start today's weekly meeting."},
    {"先看一下上周的进度。", "Let's first look at last week's progress."},
    {"新版本已经完成了测试。", "The new version has finished testing."},
    {"下周我们准备发布。", "We plan to release it next week."},
    {"关于这个版本，我想再补充几点：第一，安装包比上个版本小了三成；第二，登录速度明显加快；第三，会议中的字"
     "幕和转写都已经可以使用了，请大家会后试用并反馈问题。",
     "About this version I would like to add a few points: first, the installer is thirty percent smaller "
     "than "
     "the last one; second, signing in is clearly faster; third, captions and transcription in meetings are "
     "now available, so please try them after the meeting and report any problems."},
};
// Must stay as long as aliceSentences: reportCaption takes the length from that list and uses it
// to index both.
const Sentence bobSentences[] = {
    {"Thanks Alice, the sales team is ready.", "谢谢 Alice，销售团队已经准备好了。"},
    {"Customers asked about the new captions.", "客户询问了新的字幕功能。"},
    {"We will prepare the training material.", "我们会准备培训材料。"},
    {"Can we get the release notes by Friday?", "周五之前能拿到发布说明吗？"},
    {"One more thing from the customer visits last week: most of them want the transcription to be "
     "exported after every meeting, and several asked whether captions can show both languages at once.",
     "再补充一点上周拜访客户的情况：大多数客户希望每次会议后都能导出转写内容，还有几位询问字幕能否同时显示两"
     "种语言。"},
};

// Quotes a text as a JSON string. Only quotes and backslashes are escaped, so a"b becomes "a\"b";
// the text must hold no control characters such as line breaks.
std::string jsonText(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The record is the same for arrival and departure; only kind, "in" or "out", tells them apart.
RookSDK::OvInOutInfo visitor(const char *kind)
{
    RookSDK::OvInOutInfo info;
    info.displayName = "访客 王五";
    info.kind = kind;
    return info;
}

class OwnRoom final : public Scenario
{
public:
    using Scenario::Scenario;

    // Queues the whole script at once, each step with its own delay. Two steps queue more work
    // when they run: reportCaption repeats itself and networkDrops queues the recovery.
    void connected() override
    {
        call.client().send(
            [](RookSDK::IRookSDKCallbacks &client) { client.onAICaptionLanguageSupportResult(true); });
        step(subtitleAfter, &OwnRoom::showHostSubtitle);
        step(subtitleCancelledAfter, &OwnRoom::cancelHostSubtitle);
        step(captionInterval, &OwnRoom::reportCaption);
        step(meetingNoteAfter, &OwnRoom::startMeetingNote);
        step(meetingNoteClearedAfter, &OwnRoom::clearMeetingNote);
        step(visitorJoinsAfter, &OwnRoom::visitorJoins);
        step(visitorLeavesAfter, &OwnRoom::visitorLeaves);
        step(bobAsksToSpeakAfter, &OwnRoom::bobAsksToSpeak);
        step(networkDropsAfter, &OwnRoom::networkDrops);
        step(interpretationOnAfter, &OwnRoom::switchInterpretationOn);
        step(channelAssignedAfter, &OwnRoom::assignEnglishChannel);
    }

private:
    // Turns a member function into a delayed step. The lambda holds this, so the scenario has to
    // outlive every step still pending.
    void step(int delayMs, void (OwnRoom::*next)())
    {
        call.after(delayMs, [this, next] { (this->*next)(); });
    }

    void showHostSubtitle()
    {
        RookSDK::OvConfCaption caption;
        caption.action = "show";
        caption.content = "欢迎参加演示用户的会议室，本次会议将录制，请保持安静";
        caption.location = "bottom";
        caption.scroll = true;
        caption.fontSize = "middle";
        caption.transparency = "50";
        caption.backgroundColor = "#102030";
        caption.fontColor = "#FFFFFF";
        call.engineLog().engine("host subtitle shown");
        // The lambda refers to the local record, so this relies on send running it before it
        // returns. The other steps that pass a local record do the same.
        call.client().send(
            [&caption](RookSDK::IRookSDKCallbacks &client) { client.onConfCaptionChanged(caption); });
    }

    // Cancelling uses the same callback as showing; only the action is set, and the remaining
    // fields keep their defaults.
    void cancelHostSubtitle()
    {
        RookSDK::OvConfCaption caption;
        caption.action = "cancel";
        call.engineLog().engine("host subtitle cancelled");
        call.client().send(
            [&caption](RookSDK::IRookSDKCallbacks &client) { client.onConfCaptionChanged(caption); });
    }

    // Every 3 s while the client asks for captions: Alice, and from 8 s Alice and Bob in turn.
    void reportCaption()
    {
        // Returning here also ends the repetition, because the next tick is queued at the bottom.
        // The loop starts again only through connected().
        if (!call.isConnected())
            return;
        // Advances on every tick of a connected call, even when no caption goes out, so Bob's
        // start does not depend on when captions were asked for.
        captionAtMs += captionInterval;
        const int language = call.captionLanguageAsked();
        const auto &members = call.roster();
        // By address: the host may have removed one of them.
        const std::size_t alice = call.memberIndex(Demo::aliceUri);
        // An index at or beyond the roster's size means the member is not there, which the
        // condition below checks for both speakers.
        const std::size_t bobAt = call.memberIndex(Demo::bobUri);
        // Language 1 or 2 switches captions on, and any other value gives none. The value does not
        // choose the text: each caption carries both the spoken and the translated sentence.
        if ((language == 1 || language == 2) && alice < members.size() && bobAt < members.size()) {
            // The counter moves only once the time condition holds, because && stops early. Bob
            // therefore takes the first turn after the threshold (counter 1, odd), Alice the next
            // (2, even), and so on.
            const bool bob = captionAtMs >= bobCaptionsFrom && ++turnsSinceBob % 2 == 1;
            const std::size_t speaker = bob ? bobAt : alice;
            const int index = captionCount++;
            // With 5 sentences, captions 0 to 3 use entries 0 to 3 and caption 4 the long entry 4.
            // Caption 5 then uses 5 % 4 = 1, and caption 9 is long again. The count is shared by
            // both speakers.
            const bool isLong = index % longCaptionEvery == longCaptionEvery - 1;
            const auto &sentences = bob ? bobSentences : aliceSentences;
            const std::size_t count = std::size(aliceSentences);
            const Sentence &sentence = sentences[isLong ? count - 1 : std::size_t(index) % (count - 1)];
            const std::string &name = members[speaker].displayName;
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            RookSDK::OvAICaptionInfo info;
            info.speakerName = name.c_str();
            info.speakerId = members[speaker].callUri.c_str();
            info.content = sentence.spoken;
            // Language 1 is Chinese and 2 English, so the pair swaps with the speaker: Alice sends
            // 1 translated to 2, Bob 2 translated to 1.
            info.contentLanguage = bob ? 2 : 1;
            info.translation = sentence.translated;
            info.translationLanguage = bob ? 1 : 2;
            info.text = sentence.spoken;
            // The history entry is a JSON object with speaker, time (milliseconds since the epoch)
            // and the untranslated text. The name and the sentence go through jsonText so that
            // quotes in them cannot break the object.
            info.historyMessage =
                ("{\"speaker\":" + jsonText(name) + ",\"time\":" + std::to_string(now.count()) +
                 ",\"text\":" + jsonText(sentence.spoken) + "}")
                    .c_str();
            call.client().send(
                [&info](RookSDK::IRookSDKCallbacks &client) { client.onAICaptionInfoChanged(info); });
        }
        // Queued outside the condition: the loop keeps ticking while captions are off or a speaker
        // is gone, so captions begin within one interval once both conditions hold.
        step(captionInterval, &OwnRoom::reportCaption);
    }

    void startMeetingNote()
    {
        RookSDK::OvAIMeetingNoteStatusInfo note;
        note.statusText = "AI 纪要进行中，实时字幕暂停";
        note.noticeText = "主持人已开启 AI 纪要";
        // The target is the dialled number with a fixed suffix, for example 100200300@CONFNO.
        note.targetUri = (call.request().number + "@CONFNO").c_str();
        call.engineLog().engine("AI meeting note started");
        call.client().send(
            [&note](RookSDK::IRookSDKCallbacks &client) { client.onAITransMeetingNoteChanged(note); });
    }

    void clearMeetingNote()
    {
        // A record left at its defaults, without status or notice text, is what tells the client
        // that the note has ended.
        RookSDK::OvAIMeetingNoteStatusInfo note;
        call.engineLog().engine("AI meeting note ended");
        call.client().send(
            [&note](RookSDK::IRookSDKCallbacks &client) { client.onAITransMeetingNoteChanged(note); });
    }

    void visitorJoins()
    {
        const RookSDK::OvInOutInfo entry = visitor("in");
        // The callback takes a list, so the single entry is wrapped as an array of length one.
        const RookSDK::OvArray<RookSDK::OvInOutInfo> infos(&entry, 1);
        call.engineLog().engine("访客 王五 joins");
        call.client().send(
            [&infos](RookSDK::IRookSDKCallbacks &client) { client.onConfInOutNotification(infos); });
    }

    void visitorLeaves()
    {
        const RookSDK::OvInOutInfo entry = visitor("out");
        const RookSDK::OvArray<RookSDK::OvInOutInfo> infos(&entry, 1);
        call.engineLog().engine("访客 王五 leaves");
        call.client().send(
            [&infos](RookSDK::IRookSDKCallbacks &client) { client.onConfInOutNotification(infos); });
    }

    void bobAsksToSpeak()
    {
        call.engineLog().engine("Bob Li asks to speak");
        call.asksToSpeak(call.memberIndex(Demo::bobUri));
    }

    void networkDrops()
    {
        // The log text spells out the level, so it has to change together with WeakNetworkLevel;
        // the same goes for GoodNetworkLevel in networkRecovers.
        call.engineLog().engine("network level 2");
        call.client().send([](RookSDK::IRookSDKCallbacks &client) {
            client.onNetworkIndicatorLevelChanged(WeakNetworkLevel);
        });
        step(networkDropLasts, &OwnRoom::networkRecovers);
    }

    void networkRecovers()
    {
        call.engineLog().engine("network level 4");
        call.client().send([](RookSDK::IRookSDKCallbacks &client) {
            client.onNetworkIndicatorLevelChanged(GoodNetworkLevel);
        });
    }

    void switchInterpretationOn()
    {
        call.engineLog().engine("interpretation switched on: 中文, English");
        // Reports the channel the user listens to at this moment. It may be neither of the two
        // offered, in which case the message carries no channel name.
        sendInterpretation(InterpretationState, call.listeningChannel());
    }

    void assignEnglishChannel()
    {
        // sendInterpretation checks the connection too, but only after listenTo would already have
        // changed the channel, so the check is needed here as well.
        if (!call.isConnected())
            return;
        call.engineLog().engine("the administrator assigns the English channel");
        // The listener is moved before the message goes out, so the channel already matches when
        // the client hears of the assignment.
        call.listenTo(EnglishChannel);
        sendInterpretation(AdministratorAssignment, EnglishChannel);
    }

    // Builds the complete message for both uses: the full channel list, the interpreter's address
    // and the selected channel, whatever the type. A change to the list therefore reaches the
    // switch-on and the assignment alike.
    void sendInterpretation(int messageType, int languageId) const
    {
        const auto &members = call.roster();
        const std::size_t interpreter = call.memberIndex(Demo::aliceUri);
        // Alice is the interpreter, so nothing is sent once she has left the roster.
        if (!call.isConnected() || interpreter >= members.size())
            return;
        RookSDK::OvLanguageChannel channels[2];
        channels[0].languageId = ChineseChannel;
        channels[0].nameCn = "中文";
        channels[0].nameEn = "Chinese";
        channels[1].languageId = EnglishChannel;
        channels[1].nameCn = "英语";
        channels[1].nameEn = "English";
        RookSDK::OvTranlationSource message;
        message.messageType = messageType;
        message.translatorAccount = members[interpreter].callUri.c_str();
        message.channels = RookSDK::OvArray<RookSDK::OvLanguageChannel>(channels, 2);
        message.languageId = languageId;
        message.originalEnable = true;
        // Picks the entry whose names go with languageId: 2 gives the English channel with 英语 and
        // English. Any other number than 1 or 2 gives null, and the names below stay unset.
        const RookSDK::OvLanguageChannel *named = languageId == ChineseChannel   ? &channels[0]
                                                  : languageId == EnglishChannel ? &channels[1]
                                                                                 : nullptr;
        if (named) {
            message.nameCn = named->nameCn;
            message.nameEn = named->nameEn;
        }
        call.client().send([&message](RookSDK::IRookSDKCallbacks &client) {
            client.onTranslatioWSMessageRecieved(message);
        });
    }

    // Sum of the caption intervals counted so far, in milliseconds; compared with bobCaptionsFrom.
    int captionAtMs = 0;
    // Captions sent so far by both speakers together; it selects the sentence and does not move on
    // ticks without a caption.
    int captionCount = 0;
    // Counts the turns taken since Bob may speak, both speakers included: odd is Bob's turn, even
    // Alice's.
    int turnsSinceBob = 0;
};

} // namespace
} // namespace ownroom

// The class is local to its source file, so this function is the way to create it; the caller owns
// the result.
std::unique_ptr<Scenario> ownRoomScenario(MeetingSimulation &call)
{
    return std::make_unique<ownroom::OwnRoom>(call);
}

} // namespace StandIn
