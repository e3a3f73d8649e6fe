// Alice's meeting with interactive tools, timed from joining: at 5 s she starts a sign-in with a 60 s
// countdown; at 15 s a start event of another meeting comes through; at 20 s a vote without deadline,
// stopped at 40 s, its result published at 45 s; at 55 s a quiz with a 30 s countdown, stopped before its
// deadline at 70 s; at 80 s an evaluation, stopped 15 s later. Each tool stays open long enough for a user
// to answer it; the waits between tools are short. The tool pages are the stand-in's own
// (rooksdk-web/tools/).
#include "callbackgate.h"
#include "demodata.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

#include <cstring>

namespace StandIn {

namespace interactivetools {
namespace {

constexpr int signInAfter = 5000;
constexpr int foreignEventAfter = 15000;
constexpr int voteAfter = 20000;
constexpr int voteStoppedAfter = 40000;
constexpr int voteResultAfter = 45000;
constexpr int quizAfter = 55000;
constexpr int quizStoppedAfter = 70000;
constexpr int evaluationAfter = 80000;
constexpr int evaluationStoppedAfter = 95000;
constexpr int signInSeconds = 60;
constexpr int quizSeconds = 30;

// Event types and the business types that name a tool when the tool type is 0.
enum { Start = 0, Stop = 1, Publish = 2 };
enum { VoteTool = 0, EvaluationTool = 1, SignInTool = 2, QuizTool = 3 };

RookSDK::OvString text(const std::string &value)
{
    return RookSDK::OvString(value.c_str(), value.size());
}

class InteractiveTools final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override
    {
        step(signInAfter, &InteractiveTools::startSignIn);
        step(foreignEventAfter, &InteractiveTools::foreignEvent);
        step(voteAfter, &InteractiveTools::startVote);
        step(voteStoppedAfter, &InteractiveTools::stopVote);
        step(voteResultAfter, &InteractiveTools::publishVote);
        step(quizAfter, &InteractiveTools::startQuiz);
        step(quizStoppedAfter, &InteractiveTools::stopQuiz);
        step(evaluationAfter, &InteractiveTools::startEvaluation);
        step(evaluationStoppedAfter, &InteractiveTools::stopEvaluation);
    }

private:
    void step(int delayMs, void (InteractiveTools::*next)())
    {
        call.after(delayMs, [this, next] {
            if (call.isConnected())
                (this->*next)();
        });
    }

    // One event of this meeting's tool of that business type.
    RookSDK::OvInteractiveToolInfo tool(int type, int businessType, const char *questionnaireId) const
    {
        RookSDK::OvInteractiveToolInfo info;
        info.isSupported = true;
        info.event.type = type;
        info.event.toolType = 0;
        info.event.businessType = businessType;
        info.event.questionnaireId = questionnaireId;
        info.event.meetingId = call.scriptedMeeting()->meetingId;
        info.event.endUtcTime = Demo::nowMs();
        return info;
    }

    void send(const RookSDK::OvInteractiveToolInfo &info) const
    {
        call.client().send(
            [&info](RookSDK::IRookSDKCallbacks &target) { target.onInteractiveToolInfoResult(info); });
    }

    void withDeadline(RookSDK::OvInteractiveToolInfo &info, int seconds) const
    {
        info.event.hasCountdown = true;
        info.event.countdown = seconds;
        info.event.endUtcTime = Demo::nowMs() + std::int64_t(seconds) * 1000;
    }

    void startSignIn()
    {
        call.engineLog().engine("Alice Zhang starts the sign-in " + std::string(toolsSignInId) + " (60 s)");
        RookSDK::OvInteractiveToolInfo info = tool(Start, SignInTool, toolsSignInId);
        withDeadline(info, signInSeconds);
        info.event.url = "https://standin.velmora.invalid/tools/signin";
        RookSDK::OvInteractiveToolContent title;
        title.id = 1;
        title.text = "演示签到";
        info.contents = RookSDK::OvArray<RookSDK::OvInteractiveToolContent>(&title, 1);
        send(info);
    }

    void foreignEvent()
    {
        call.engineLog().engine("a quiz of another meeting (MTG-OTHER) starts");
        RookSDK::OvInteractiveToolInfo info = tool(Start, QuizTool, "QUIZ-OTHER");
        info.event.meetingId = "MTG-OTHER";
        info.event.url = text(Demo::webPageUrl("tools/quiz.html"));
        send(info);
    }

    void startVote()
    {
        call.engineLog().engine("Alice Zhang starts the vote VOTE-1 (no deadline)");
        RookSDK::OvInteractiveToolInfo info = tool(Start, VoteTool, "VOTE-1");
        info.event.url = text(Demo::webPageUrl("tools/vote.html"));
        info.event.resultUrl = text(Demo::webPageUrl("tools/result.html"));
        send(info);
    }

    void stopVote()
    {
        call.engineLog().engine("Alice Zhang stops the vote VOTE-1");
        send(tool(Stop, VoteTool, "VOTE-1"));
    }

    void publishVote()
    {
        call.engineLog().engine("Alice Zhang publishes the result of the vote VOTE-1");
        RookSDK::OvInteractiveToolInfo info = tool(Publish, VoteTool, "VOTE-1");
        // The publish names the vote by its own tool type.
        info.event.toolType = 3;
        info.event.url = text(Demo::webPageUrl("tools/vote.html"));
        info.event.resultUrl = text(Demo::webPageUrl("tools/result.html"));
        send(info);
    }

    void startQuiz()
    {
        call.engineLog().engine("Alice Zhang starts the quiz QUIZ-1 (30 s)");
        RookSDK::OvInteractiveToolInfo info = tool(Start, QuizTool, "QUIZ-1");
        withDeadline(info, quizSeconds);
        info.event.url = text(Demo::webPageUrl("tools/quiz.html"));
        info.event.resultUrl = text(Demo::webPageUrl("tools/result.html"));
        send(info);
    }

    void stopQuiz()
    {
        call.engineLog().engine("Alice Zhang stops the quiz QUIZ-1");
        send(tool(Stop, QuizTool, "QUIZ-1"));
    }

    void startEvaluation()
    {
        call.engineLog().engine("Alice Zhang starts the evaluation EVAL-1");
        RookSDK::OvInteractiveToolInfo info = tool(Start, EvaluationTool, "EVAL-1");
        info.event.url = text(Demo::webPageUrl("tools/evaluation.html"));
        send(info);
    }

    void stopEvaluation()
    {
        call.engineLog().engine("Alice Zhang stops the evaluation EVAL-1");
        send(tool(Stop, EvaluationTool, "EVAL-1"));
    }
};

} // namespace
} // namespace interactivetools

std::unique_ptr<Scenario> interactiveToolsScenario(MeetingSimulation &call)
{
    return std::make_unique<interactivetools::InteractiveTools>(call);
}

} // namespace StandIn
