#pragma once

#include "interactivetoolrecords.h"

#include <QString>

// The interactive tools' decisions that depend on nothing but their input: which tool an event names, what
// a sign-in answer does and the tool pages' addresses.
namespace InteractiveTools {

// The tool kinds the manager times and names its current tool by.
enum ToolKind { NoTool = 0, SignIn = 1, Quiz = 4, Evaluation = 7, Vote = 10 };

// Whether the event names that tool (by its tool type, or by its business type when the tool type is 0).
bool isToolOfKind(const InteractiveToolEvent &event, int kind);

struct SignInAnswer
{
    enum Banner { BannerUnchanged, BannerSignedIn, BannerInProgress };
    Banner banner = BannerUnchanged;
    // Untranslated, in the manager's translation context.
    const char *toast = nullptr;
};
// What the server's answer code of a sign-in does; an unknown code is an unknown error.
SignInAnswer signInAnswerFor(const QString &code);

// "page?questionnaireId=<id>&<parameters>", the id percent-encoded (the parameters come encoded); a page
// address that has a query already keeps it first.
QString toolPageAddress(const QString &page, const QString &questionnaireId, const QString &parameters);
// The vote page: the tool page with "&localEndtime=<ms since 1970>".
QString votePageAddress(const QString &page, const QString &questionnaireId, const QString &parameters,
                        quint64 localEndtime);
// The vote page's end time without a deadline. The page reads the number in JavaScript, where the largest
// 64-bit value is no valid time: 0 is its "none".
constexpr quint64 noEndTime = 0;

} // namespace InteractiveTools
