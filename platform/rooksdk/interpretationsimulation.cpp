// Simultaneous interpretation (the own room's scenario switches it on): the channel the client opens is
// remembered, so the listener's dialog finds it again; the configurations it sends are logged.
#include "enginelog.h"
#include "meetingsimulation.h"
#include "standinengine.h"

#include <string>

namespace StandIn {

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
