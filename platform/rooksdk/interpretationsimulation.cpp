// Simultaneous interpretation in the demo room 100200300, after the caption demonstration: switched on with
// a Chinese and an English channel (Alice Zhang interprets), then the administrator assigns the English
// channel to the user, who then hears it: the client only confirms an assignment, the server moves the
// listener. The channel the client opens is remembered, so the listener's dialog finds it again.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "standinengine.h"

#include <irooksdkcallbacks.h>

#include <string>

namespace StandIn {
namespace {

constexpr int ChineseChannel = 1;
constexpr int EnglishChannel = 2;
constexpr int AdministratorAssignment = 2;
constexpr int InterpretationState = 1;

} // namespace

void MeetingSimulation::startInterpretationScript()
{
    listening.store(-1);
    if (call.number != "100200300")
        return;
    later(interpretationOnAfter, &MeetingSimulation::switchInterpretationOn);
    later(channelAssignedAfter, &MeetingSimulation::assignEnglishChannel);
}

void MeetingSimulation::switchInterpretationOn()
{
    log.engine("interpretation switched on: 中文, English");
    sendInterpretation(InterpretationState, listening.load());
}

void MeetingSimulation::assignEnglishChannel()
{
    if (!isConnected())
        return;
    log.engine("the administrator assigns the English channel");
    listenTo(EnglishChannel);
    sendInterpretation(AdministratorAssignment, EnglishChannel);
}

void MeetingSimulation::sendInterpretation(int messageType, int languageId) const
{
    if (!isConnected() || members.size() < 2)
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
    message.translatorAccount = members[1].callUri.c_str();
    message.channels = RookSDK::OvArray<RookSDK::OvLanguageChannel>(channels, 2);
    message.languageId = languageId;
    message.originalEnable = true;
    const RookSDK::OvLanguageChannel *named = languageId == ChineseChannel   ? &channels[0]
                                              : languageId == EnglishChannel ? &channels[1]
                                                                             : nullptr;
    if (named) {
        message.nameCn = named->nameCn;
        message.nameEn = named->nameEn;
    }
    callbacks.send(
        [&message](RookSDK::IRookSDKCallbacks &client) { client.onTranslatioWSMessageRecieved(message); });
}

void MeetingSimulation::listenTo(int languageId)
{
    listening.store(languageId > 0 ? languageId : -1);
    log.engine("listening to " +
               (languageId > 0 ? "channel " + std::to_string(languageId) : std::string("the original")));
}

void StandInEngine::openLanguageChannel(int languageId, const char *, bool, bool)
{
    calls.note("openLanguageChannel");
    meeting.listenTo(languageId);
}

void StandInEngine::sendTranslationLanguageConfig(const char *, const char *, const char *,
                                                  const char *config)
{
    calls.note("sendTranslationLanguageConfig");
    logFile.engine(std::string("interpretation configuration ") + (config ? config : ""));
}

void StandInEngine::openLanguageTranslatorChanel(int languageId, const char *, bool)
{
    if (calls.note("openLanguageTranslatorChanel"))
        logFile.engine("interpreter channel " + std::to_string(languageId));
}

void StandInEngine::resetLanguageChannel(bool)
{
    calls.note("resetLanguageChannel");
    meeting.listenTo(-1);
}

int StandInEngine::getLastLanguageId()
{
    calls.note("getLastLanguageId");
    return meeting.listeningChannel();
}

} // namespace StandIn
