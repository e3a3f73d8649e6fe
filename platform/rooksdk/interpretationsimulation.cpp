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
    context.calls.note("openLanguageChannel");
    meeting.listenTo(languageId);
}

void StandInEngine::sendTranslationLanguageConfig(const char *, const char *, const char *,
                                                  const char *config)
{
    context.calls.note("sendTranslationLanguageConfig");
    context.log.engine(std::string("interpretation configuration ") + (config ? config : ""));
}

void StandInEngine::openLanguageTranslatorChanel(int languageId, const char *, bool)
{
    context.calls.note("openLanguageTranslatorChanel");
    context.log.engine("interpreter channel " + std::to_string(languageId));
}

void StandInEngine::setAudioCompressLimit(int kind, float volume)
{
    context.calls.note("setAudioCompressLimit");
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    context.log.engine("original audio volume " + std::string(text) + " (kind " + std::to_string(kind) + ")");
}

void StandInEngine::refeshTranslateConfig(bool micMuted, bool closeOriginal)
{
    context.calls.note("refeshTranslateConfig");
    context.log.engine(std::string("listener configuration refreshed: microphone ") +
                       (micMuted ? "muted" : "open") + ", original audio " + (closeOriginal ? "off" : "on"));
}

void StandInEngine::refreshTranslatorConfig(bool micMuted)
{
    context.calls.note("refreshTranslatorConfig");
    context.log.engine(std::string("interpreter configuration refreshed: microphone ") +
                       (micMuted ? "muted" : "open"));
}

void StandInEngine::resetLanguageChannel(bool)
{
    context.calls.note("resetLanguageChannel");
    meeting.listenTo(-1);
}

int StandInEngine::getLastLanguageId()
{
    context.calls.note("getLastLanguageId");
    return meeting.listeningChannel();
}

} // namespace StandIn
