/*
 * Checks a machine's facts against rule lists to decide whether translucence is allowed and
 * whether the machine counts as low in performance. Both decisions take the facts as an argument,
 * reduce them to keys, look these up with firstMatch and build a log line as they go.
 * decideTranslucence stops at the first rule that hits, while decideLowPerformance goes through
 * all four lists.
 */
#include "devicerules.h"

#include "ovsysteminfo.h"
#include "rooksdkconvert.h"

namespace {

// The processor name without its clock rate ("... CPU @ 2.80GHz").
QString cpuKey(const QString &cpu)
{
    return cpu.section(QLatin1Char('@'), 0, 0).trimmed();
}

// Product "-" version "-" build gives "product-build" and "product"; shorter texts only the product.
QStringList productKeys(const QString &product)
{
    const QStringList parts = product.split(QLatin1Char('-'));
    const QString productOnly = parts.value(0).trimmed();
    if (parts.size() < 3)
        return {productOnly};
    // "10-22H2-19045" gives "10-19045" and "10", so an entry can name one build or the whole
    // product.
    return {(parts.at(0) + QLatin1Char('-') + parts.at(2)).trimmed(), productOnly};
}

// The first entry of the list that, trimmed, equals one of the keys.
QString firstMatch(const RookSDK::OvArray<RookSDK::OvString> &entries, const QStringList &keys)
{
    // The order of the entries decides, not that of the keys, and the match is exact and
    // case-sensitive. An empty result means no match.
    for (const RookSDK::OvString &entry : entries) {
        const QString text = RookSdkConvert::fromUtf8(entry).trimmed();
        if (keys.contains(text))
            return text;
    }
    return QString();
}

QString factsText(const char *title, const DeviceFacts &facts)
{
    return QStringLiteral("%1, %2, %3, %4")
        .arg(QString::fromLatin1(title), facts.cpu, facts.product, facts.host);
}

} // namespace

DeviceFacts DeviceFacts::ofThisMachine()
{
    DeviceFacts facts;
    facts.cpu = OvSystemInfo::cpuInfo();
    facts.product = OvSystemInfo::systemProductInfo();
    facts.host = OvSystemInfo::hostName();
    facts.gpus = OvSystemInfo::gpuName();
    facts.transparentVideo = OvSystemInfo::enableRenderVideoByTransparent();
    return facts;
}

DeviceRuleDecision decideTranslucence(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules)
{
    DeviceRuleDecision decision;
    decision.logText = factsText("disableTrans", facts);
    // The lists can only take translucence away: a machine that starts with false stays so, and no
    // rule is looked up.
    bool allowed = facts.transparentVideo;
    if (allowed && !facts.cpu.isEmpty()) {
        const QString entry = firstMatch(rules.cpuNames, {cpuKey(facts.cpu)});
        if (!entry.isEmpty()) {
            allowed = false;
            decision.logText += QStringLiteral(", disable by cpu: ") + entry;
        }
    }
    // Skipped after a processor hit, so the log names one rule at most.
    if (allowed && !facts.product.isEmpty()) {
        const QString entry = firstMatch(rules.osVersions, productKeys(facts.product));
        if (!entry.isEmpty()) {
            allowed = false;
            decision.logText += QStringLiteral(", disable by windows version: ") + entry;
        }
    }
    decision.logText += allowed ? QStringLiteral(", enableTrans") : QStringLiteral(", disableTrans");
    decision.result = allowed;
    return decision;
}

DeviceRuleDecision decideLowPerformance(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules)
{
    DeviceRuleDecision decision;
    decision.logText = factsText("lowPerfList", facts);
    for (const QString &gpu : facts.gpus)
        decision.logText += QStringLiteral(", ") + gpu;
    // Sets the result and never clears it, so one hit is enough, and each further hit adds its
    // phrase to the log.
    const auto check = [&decision](const QString &entry, const char *phrase) {
        if (entry.isEmpty())
            return;
        decision.result = true;
        decision.logText += QString::fromLatin1(phrase) + entry;
    };
    if (!facts.cpu.isEmpty())
        check(firstMatch(rules.cpuNames, {cpuKey(facts.cpu)}), ", lowPerf by cpu: ");
    if (!facts.product.isEmpty())
        check(firstMatch(rules.osVersions, productKeys(facts.product)), ", lowPerf by windows version: ");
    // Unlike the processor and product, the host name is compared whole, without trimming.
    if (!facts.host.isEmpty())
        check(firstMatch(rules.deviceNames, {facts.host}), ", lowPerf by deviceName: ");
    if (!facts.gpus.isEmpty())
        check(firstMatch(rules.gpuNames, facts.gpus), ", lowPerf by GPU: ");
    return decision;
}
