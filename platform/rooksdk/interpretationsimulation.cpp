// Simultaneous interpretation (the own room's and the interpretation demo's scenarios switch it on): the
// channel the client opens is remembered, so the listener's dialog finds it again; the configurations,
// interpreter channels, original-audio volumes and refreshes the client sends are logged.
#include "enginelog.h"
#include "meetingsimulation.h"
#include "standinengine.h"

#include <cstdio>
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
    calls.note("openLanguageTranslatorChanel");
    logFile.engine("interpreter channel " + std::to_string(languageId));
}

void StandInEngine::setAudioCompressLimit(int kind, float volume)
{
    calls.note("setAudioCompressLimit");
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    logFile.engine("original audio volume " + std::string(text) + " (kind " + std::to_string(kind) + ")");
}

void StandInEngine::refeshTranslateConfig(bool micMuted, bool closeOriginal)
{
    calls.note("refeshTranslateConfig");
    logFile.engine(std::string("listener configuration refreshed: microphone ") +
                   (micMuted ? "muted" : "open") + ", original audio " + (closeOriginal ? "off" : "on"));
}

void StandInEngine::refreshTranslatorConfig(bool micMuted)
{
    calls.note("refreshTranslatorConfig");
    logFile.engine(std::string("interpreter configuration refreshed: microphone ") +
                   (micMuted ? "muted" : "open"));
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
