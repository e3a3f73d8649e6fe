#pragma once

#include <set>
#include <string>

namespace StandIn {

class StandInContext;

// The client's requests of the interactive tools: a sign-in to the interactive-tools meeting's
// questionnaire is accepted once, repeated ones are refused, unknown ones are not found.
class InteractiveToolsSimulation
{
public:
    explicit InteractiveToolsSimulation(StandInContext &context);

    void submitSignatureInfos(const char *url, const char *questionnaireId);

private:
    StandInContext &context;
    // The sign-ins already submitted (engine thread).
    std::set<std::string> signedInQuestionnaires;
};

} // namespace StandIn
