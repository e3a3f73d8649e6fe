/*
 * Builds two web page addresses by setting the language in a base address and then appending one
 * query parameter for each option that departs from its default. Each addition starts with "&", so
 * the base must already carry a query.
 */
#include "legacywebaddress.h"

#include <ovhomewebpageaddress.h>

namespace {
// The base is written for "zh-CN" and each occurrence is replaced: "en_US" becomes "en-US" first,
// then takes its place. A base without "zh-CN" comes back unchanged.
QString withLanguage(const QString &base, QString language)
{
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    QString address = base;
    return address.replace(QLatin1String("zh-CN"), language);
}
} // namespace

QString liveListAddress(const LegacyLiveListInput &input)
{
    QString address = withLanguage(input.base, input.language);
    if (input.restricted)
        address += QLatin1String("&hideNewLive=true");
    if (!input.showLiveRecord)
        address += QLatin1String("&hideLiveRecord=true");
    // The live list knows the two own editions by these words, not by the scheduler's.
    if (input.customerCode != QLatin1String("tamaro") &&
        input.customerCode != QLatin1String("tamaro-private"))
        address += QLatin1String("&customizedkey=") + input.customerCode;
    if (!input.enableShareLive)
        address += QLatin1String("&hideLiveShare=true");
    if (!input.showContact)
        address += QLatin1String("&hideContact=true");
    return address;
}

QString legacyMyMeetingsAddress(const LegacyMyMeetingsInput &input)
{
    QString address = withLanguage(input.base, input.language);
    if (input.restricted)
        address += QLatin1String("&hideScheduleCreate=true");
    if (customerCodeInAddress(input.customerCode))
        address += QLatin1String("&customizedkey=") + input.customerCode;
    if (!input.showCreateMeeting)
        address += QLatin1String("&hideCreateMeeting=true");
    if (!input.enableMeetingShare)
        address += QLatin1String("&hideMeetingShare=true");
    if (!input.showContact)
        address += QLatin1String("&hideContact=true");
    // The abilities go in as they are, because encoding them again would turn each "%" into "%25".
    return address + QLatin1String("&abilities=") + input.abilities;
}
