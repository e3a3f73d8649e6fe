/*
 * Holds the fixed rules by which tool events and sign-in codes are classified and page addresses
 * are put together. The functions are independent of each other, except that votePageAddress
 * extends the result of toolPageAddress. They keep no state beyond one constant table.
 */
#include "interactivetooltables.h"

#include <QHash>
#include <QUrl>

namespace InteractiveTools {

// An event without a meeting id is of no kind.
bool isToolOfKind(const InteractiveToolEvent &event, int kind)
{
    if (event.meetingId.isEmpty())
        return false;
    int toolType = 0;
    int businessType = 0;
    switch (kind) {
    case SignIn:
        toolType = 1;
        businessType = 2;
        break;
    case Quiz:
        toolType = 2;
        businessType = 3;
        break;
    case Evaluation:
        toolType = 4;
        businessType = 1;
        break;
    case Vote:
        toolType = 3;
        businessType = 0;
        break;
    default:
        // An unknown kind must leave here: with both locals still 0 it would match an event whose
        // two types are 0.
        return false;
    }
    // toolType decides when it is set, and businessType counts only when toolType is 0. An event
    // with toolType 3 and businessType 3 is thus a Vote, not a Quiz; with both 0 it is a Vote as
    // well.
    return event.toolType == toolType || (event.toolType == 0 && event.businessType == businessType);
}

// Codes are matched exactly, including case. QT_TRANSLATE_NOOP only marks the texts for
// translation, so the caller has to translate them in the context "MeetingControlManager".
SignInAnswer signInAnswerFor(const QString &code)
{
    using B = SignInAnswer;
    // Built on the first call and kept. VOTE_INVALID has the same text as VOTE_NOT_FOUND but is
    // the one code that gives BannerInProgress, so the two entries cannot be merged.
    static const QHash<QString, SignInAnswer> answers{
        {QStringLiteral("SUCCESS"),
         {B::BannerSignedIn, QT_TRANSLATE_NOOP("MeetingControlManager", "签到成功")}},
        {QStringLiteral("VOTE_REPEAT"),
         {B::BannerSignedIn, QT_TRANSLATE_NOOP("MeetingControlManager", "您已重复签到")}},
        {QStringLiteral("UNKNOWN_ERROR"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "系统发生未知错误")}},
        {QStringLiteral("INVALID_INPUT"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "签到参数有误，请稍后重试")}},
        {QStringLiteral("INVALID_USER_ID"),
         {B::BannerUnchanged,
          QT_TRANSLATE_NOOP("MeetingControlManager", "无效的用户ID，请您重新登录青禾云会客户端进行签到")}},
        {QStringLiteral("INVALID_ENTERPRISE_ID"),
         {B::BannerUnchanged,
          QT_TRANSLATE_NOOP("MeetingControlManager", "无效的企业ID，请您重新登录青禾云会客户端进行签到")}},
        {QStringLiteral("INVALID_MEETING_ID"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "无效的云会议号码，请稍后重试")}},
        {QStringLiteral("SERVER_EXCEPTION"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "服务器内部错误，请稍后重试")}},
        {QStringLiteral("VOTE_NOT_FOUND"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "无效的签到，请稍后重试")}},
        {QStringLiteral("VOTE_EXPIRED"),
         {B::BannerUnchanged,
          QT_TRANSLATE_NOOP("MeetingControlManager", "签到已结束，请在主持人下次发起时再进行签到")}},
        {QStringLiteral("VOTE_DELETED"),
         {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "签到已删除，请稍后重试")}},
        {QStringLiteral("VOTE_INVALID"),
         {B::BannerInProgress, QT_TRANSLATE_NOOP("MeetingControlManager", "无效的签到，请稍后重试")}},
    };
    const auto found = answers.constFind(code);
    if (found != answers.constEnd())
        return *found;
    // A code not in the table is answered like UNKNOWN_ERROR.
    return {B::BannerUnchanged, QT_TRANSLATE_NOOP("MeetingControlManager", "系统发生未知错误")};
}

// Page "p.html?x=1" with id "a b&c" gives "p.html?x=1&questionnaireId=a%20b%26c"; a page without
// "?" gets one. The id is encoded here, but parameters is added as it stands, so it must come
// already encoded and without a leading "&".
QString toolPageAddress(const QString &page, const QString &questionnaireId, const QString &parameters)
{
    QString address = page;
    address += page.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    address +=
        QStringLiteral("questionnaireId=") + QString::fromLatin1(QUrl::toPercentEncoding(questionnaireId));
    if (!parameters.isEmpty())
        address += QLatin1Char('&') + parameters;
    return address;
}

QString votePageAddress(const QString &page, const QString &questionnaireId, const QString &parameters,
                        quint64 localEndtime)
{
    // The "&" always fits, since toolPageAddress leaves a "?" in the address. arg works on the
    // last piece alone; on the whole address it could take an escape such as "%20" for a
    // placeholder.
    return toolPageAddress(page, questionnaireId, parameters) +
           QStringLiteral("&localEndtime=%1").arg(localEndtime);
}

} // namespace InteractiveTools
