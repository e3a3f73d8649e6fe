// The scripted notices of the demo room 100200300, timed from the moment the call connects.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"

#include <irooksdkcallbacks.h>

#include <chrono>
#include <string>

namespace StandIn {
namespace {

// The log lines in networkDrops and networkRecovers spell out 2 and 4 as text, so they must change
// along with these values.
constexpr int WeakNetworkLevel = 2;
constexpr int GoodNetworkLevel = 4;

// Turns three bytes at a time into four digits of six bits each, padding a short last group with
// =. The two bytes of "Hi" give the values 18, 6 and 36, so the result is "SGk=". Empty input
// gives an empty string.
std::string noticeBase64(const std::string &bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast keeps UTF-8 bytes of 0x80 and above from becoming negative and spilling sign
        // bits over the whole group.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2)
            v |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += left > 1 ? digits[v >> 6 & 63] : '=';
        out += left > 2 ? digits[v & 63] : '=';
    }
    return out;
}

// Joining and leaving share this record and differ just in kind, so the client sees the same name
// go in and out.
RookSDK::OvInOutInfo visitor(const char *kind)
{
    RookSDK::OvInOutInfo info;
    info.displayName = "访客 王五";
    info.kind = kind;
    return info;
}

} // namespace

// The language support answer goes out at once; the rest is queued. Two steps queue more work
// themselves: reportCaption repeats, and networkDrops schedules its own recovery.
void MeetingSimulation::startNoticeScript()
{
    callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onAICaptionLanguageSupportResult(true); });
    later(subtitleAfter, &MeetingSimulation::showHostSubtitle);
    later(subtitleCancelledAfter, &MeetingSimulation::cancelHostSubtitle);
    later(captionInterval, &MeetingSimulation::reportCaption);
    later(visitorJoinsAfter, &MeetingSimulation::visitorJoins);
    later(visitorLeavesAfter, &MeetingSimulation::visitorLeaves);
    later(bobAsksToSpeakAfter, &MeetingSimulation::bobAsksToSpeak);
    later(networkDropsAfter, &MeetingSimulation::networkDrops);
}

void MeetingSimulation::showHostSubtitle()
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
    log.engine("host subtitle shown");
    // The caption is captured by reference, so this relies on send being done with the callback
    // before the method returns.
    callbacks.send([&caption](RookSDK::IRookSDKCallbacks &client) { client.onConfCaptionChanged(caption); });
}

void MeetingSimulation::cancelHostSubtitle()
{
    RookSDK::OvConfCaption caption;
    caption.action = "cancel";
    log.engine("host subtitle cancelled");
    callbacks.send([&caption](RookSDK::IRookSDKCallbacks &client) { client.onConfCaptionChanged(caption); });
}

void MeetingSimulation::setCaptionLanguage(int language)
{
    if (language == captionLanguage)
        return;
    // reportCaption reads this on its next round. 0 turns captions off, 2 is logged as English,
    // and other values, such as 1, as Chinese.
    captionLanguage = language;
    log.engine(language == 0   ? "captions off"
               : language == 2 ? "captions on, you speak English"
                               : "captions on, you speak Chinese");
}

void MeetingSimulation::reportCaption()
{
    // Returning here without queueing the next round is what ends the caption chain once the call
    // is gone.
    if (!isConnected())
        return;
    const std::size_t speaker = activeSpeaker();
    // The bounds check protects the member lookups below when activeSpeaker gives an index outside
    // the list.
    if (speaker < members.size() && captionLanguage != 0) {
        RookSDK::OvAICaptionInfo info;
        info.speakerName = members[speaker].displayName.c_str();
        info.speakerId = members[speaker].callUri.c_str();
        info.text = ("正在发言：" + members[speaker].displayName).c_str();
        info.content = info.text;
        info.contentLanguage = 1;
        info.translation = ("Speaking: " + members[speaker].displayName).c_str();
        info.translationLanguage = 2;
        callbacks.send([&info](RookSDK::IRookSDKCallbacks &client) { client.onAICaptionInfoChanged(info); });
    }
    // Queued even when nothing was sent, so captions appear once somebody speaks or the client
    // turns them on later.
    later(captionInterval, &MeetingSimulation::reportCaption);
}

void MeetingSimulation::visitorJoins()
{
    const RookSDK::OvInOutInfo entry = visitor("in");
    const RookSDK::OvArray<RookSDK::OvInOutInfo> infos(&entry, 1);
    log.engine("访客 王五 joins");
    callbacks.send([&infos](RookSDK::IRookSDKCallbacks &client) { client.onConfInOutNotification(infos); });
}

void MeetingSimulation::visitorLeaves()
{
    const RookSDK::OvInOutInfo entry = visitor("out");
    const RookSDK::OvArray<RookSDK::OvInOutInfo> infos(&entry, 1);
    log.engine("访客 王五 leaves");
    callbacks.send([&infos](RookSDK::IRookSDKCallbacks &client) { client.onConfInOutNotification(infos); });
}

void MeetingSimulation::bobAsksToSpeak()
{
    // The request comes from the third member, index 2, so a shorter list skips it.
    if (members.size() < 3)
        return;
    RookSDK::OvApplySpeakInfo info;
    // The name goes out in Base64 here, unlike the plain names in captions and visitor notices, so
    // the client has to decode it.
    info.displayName = noticeBase64(members[2].displayName).c_str();
    info.type = "requestSpeak";
    info.callUri = members[2].callUri.c_str();
    // Milliseconds since the epoch as decimal text, in the form 1700000000000.
    info.time = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count())
                    .c_str();
    log.engine("Bob Li asks to speak");
    callbacks.send([&info](RookSDK::IRookSDKCallbacks &client) { client.onApplySpeakingResult(0, info); });
}

void MeetingSimulation::networkDrops()
{
    log.engine("network level 2");
    callbacks.send(
        [](RookSDK::IRookSDKCallbacks &client) { client.onNetworkIndicatorLevelChanged(WeakNetworkLevel); });
    // Queued from within the drop, so the weak spell lasts networkDropLasts from this moment,
    // whenever the drop itself came.
    later(networkDropLasts, &MeetingSimulation::networkRecovers);
}

void MeetingSimulation::networkRecovers()
{
    log.engine("network level 4");
    callbacks.send(
        [](RookSDK::IRookSDKCallbacks &client) { client.onNetworkIndicatorLevelChanged(GoodNetworkLevel); });
}

} // namespace StandIn
