#pragma once

namespace StandIn {

class MeetingSimulation;
class StandInContext;

// The client's interpretation requests: the channel a listener opens, which the meeting simulation
// remembers so the listener's dialog finds it again, and the configurations, interpreter channels,
// original-audio volumes and refreshes, which are only written down.
class InterpretationSimulation
{
public:
    InterpretationSimulation(StandInContext &context, MeetingSimulation &meeting);

    void openLanguageChannel(int languageId);
    void openLanguageTranslatorChanel(int languageId);
    void resetLanguageChannel();
    int getLastLanguageId();
    void refeshTranslateConfig(bool micMuted, bool closeOriginal);
    void refreshTranslatorConfig(bool micMuted);
    void sendTranslationLanguageConfig(const char *config);
    void setAudioCompressLimit(int kind, float volume);

private:
    StandInContext &context;
    MeetingSimulation &meeting;
};

} // namespace StandIn
