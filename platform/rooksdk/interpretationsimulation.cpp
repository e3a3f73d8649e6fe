// Simultaneous interpretation (the own room's and the interpretation demo's scenarios switch it on): the
// channel the client opens is remembered, so the listener's dialog finds it again; the configurations,
// interpreter channels, original-audio volumes and refreshes the client sends are logged.
#include "interpretationsimulation.h"

#include "enginelog.h"
#include "meetingsimulation.h"
#include "standincontext.h"

#include <cstdio>
#include <string>

namespace StandIn {

// Opening and resetting a channel both end here. Zero and negative ids collapse to -1, the
// original audio: listenTo(2) stores 2 and logs "channel 2", while listenTo(0) stores -1 and logs
// "the original".
void MeetingSimulation::listenTo(int languageId)
{
    listening.store(languageId > 0 ? languageId : -1);
    log.engine("listening to " +
               (languageId > 0 ? "channel " + std::to_string(languageId) : std::string("the original")));
}

InterpretationSimulation::InterpretationSimulation(StandInContext &context, MeetingSimulation &meeting)
    : context(context)
    , meeting(meeting)
{}

void InterpretationSimulation::openLanguageChannel(int languageId)
{
    context.calls.note("openLanguageChannel");
    meeting.listenTo(languageId);
}

void InterpretationSimulation::sendTranslationLanguageConfig(const char *config)
{
    context.calls.note("sendTranslationLanguageConfig");
    // A null configuration is logged as empty text, since appending a null char pointer to a
    // string is undefined.
    context.log.engine(std::string("interpretation configuration ") + (config ? config : ""));
}

void InterpretationSimulation::openLanguageTranslatorChanel(int languageId)
{
    context.calls.note("openLanguageTranslatorChanel");
    context.log.engine("interpreter channel " + std::to_string(languageId));
}

void InterpretationSimulation::setAudioCompressLimit(int kind, float volume)
{
    context.calls.note("setAudioCompressLimit");
    // The volume is logged with two decimals, so 0.5 reads "0.50". snprintf is bounded by the
    // buffer, so a huge value is cut after 15 characters instead of overrunning it.
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    context.log.engine("original audio volume " + std::string(text) + " (kind " + std::to_string(kind) + ")");
}

void InterpretationSimulation::refeshTranslateConfig(bool micMuted, bool closeOriginal)
{
    context.calls.note("refeshTranslateConfig");
    context.log.engine(std::string("listener configuration refreshed: microphone ") +
                       (micMuted ? "muted" : "open") + ", original audio " + (closeOriginal ? "off" : "on"));
}

void InterpretationSimulation::refreshTranslatorConfig(bool micMuted)
{
    context.calls.note("refreshTranslatorConfig");
    context.log.engine(std::string("interpreter configuration refreshed: microphone ") +
                       (micMuted ? "muted" : "open"));
}

void InterpretationSimulation::resetLanguageChannel()
{
    context.calls.note("resetLanguageChannel");
    // The reset takes the same path as an opened channel, with the id that listenTo keeps for the
    // original, so the stored choice and the log line stay in step.
    meeting.listenTo(-1);
}

int InterpretationSimulation::getLastLanguageId()
{
    context.calls.note("getLastLanguageId");
    // The answer comes from the meeting simulation, because this class holds no channel of its
    // own.
    return meeting.listeningChannel();
}

} // namespace StandIn
