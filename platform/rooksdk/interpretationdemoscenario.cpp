// The interpretation demo, hosted by Alice: 5 s after the user joins, interpretation starts with Chinese,
// English, Japanese and Thai channels (Thai is a language the client has no flag for), and the
// administrator makes the user the interpreter between Chinese and English; 40 s later the role is
// removed while the channels stay.
#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <irooksdkcallbacks.h>

#include <iterator>

namespace StandIn {

namespace interpretationdemo {
namespace {

constexpr int interpretationStartsAfter = 5000;
constexpr int roleRemovedAfter = 40000;
constexpr int InterpretationState = 1;
constexpr int ChineseChannel = 1;
constexpr int EnglishChannel = 2;

struct Channel
{
    int languageId;
    const char *nameCn;
    const char *nameEn;
};

const Channel channels[] = {
    {ChineseChannel, "中文", "Chinese"},
    {EnglishChannel, "英语", "English"},
    {3, "日语", "Japanese"},
    {4, "泰语", "Thai"},
};

class InterpretationDemo final : public Scenario
{
public:
    using Scenario::Scenario;

    void connected() override
    {
        call.after(interpretationStartsAfter, [this] {
            call.engineLog().engine(
                "interpretation switched on: 中文, English, 日语, Thai; the administrator "
                "makes " +
                call.request().localCallUri + " the interpreter between 1 and 2");
            send(true);
            call.after(roleRemovedAfter, [this] {
                call.engineLog().engine("the administrator removes the interpreter role of " +
                                        call.request().localCallUri);
                send(false);
            });
        });
    }

private:
    void send(bool interpreter) const
    {
        RookSDK::OvLanguageChannel list[std::size(channels)];
        for (std::size_t i = 0; i < std::size(channels); ++i) {
            list[i].languageId = channels[i].languageId;
            list[i].nameCn = channels[i].nameCn;
            list[i].nameEn = channels[i].nameEn;
        }
        RookSDK::OvTranlationSource message;
        message.messageType = InterpretationState;
        message.channels =
            RookSDK::OvArray<RookSDK::OvLanguageChannel>(list, static_cast<int>(std::size(list)));
        message.originalEnable = true;
        if (interpreter) {
            message.translatorAccount = call.request().localCallUri.c_str();
            message.translatorFirstLanguageId = ChineseChannel;
            message.translatorSecondLanguageId = EnglishChannel;
            message.isTranslator = true;
        }
        call.client().send([&message](RookSDK::IRookSDKCallbacks &client) {
            client.onTranslatioWSMessageRecieved(message);
        });
    }
};

} // namespace
} // namespace interpretationdemo

std::unique_ptr<Scenario> interpretationDemoScenario(MeetingSimulation &call)
{
    return std::make_unique<interpretationdemo::InterpretationDemo>(call);
}

} // namespace StandIn
