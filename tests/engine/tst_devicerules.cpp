/*
 * Checks how decideTranslucence and decideLowPerformance judge a machine against lists of rule
 * texts, both by the boolean result and by the log text. facts() describes the machine and
 * ruleTexts() turns Qt strings into the engine's arrays. The log text is mostly compared as a
 * whole, so a change in its wording, or in the order of its parts, fails these tests.
 */
#include "devicerules.h"

#include <QtTest>

using namespace RookSDK;

namespace {

OvArray<OvString> ruleTexts(const QStringList &items)
{
    // Sized first and then filled by index; an empty list gives an array without entries, meaning
    // no rule of that kind.
    OvArray<OvString> result(items.size());
    for (int i = 0; i < items.size(); ++i)
        result[i] = items[i].toUtf8().constData();
    return result;
}

// The defaults let a test name just the facts its rule looks at. transparentVideo is not set here
// and keeps the default of DeviceFacts.
DeviceFacts facts(const QString &cpu, const QString &product = QString(), const QString &host = QString(),
                  const QStringList &gpus = {})
{
    DeviceFacts result;
    result.cpu = cpu;
    result.product = product;
    result.host = host;
    result.gpus = gpus;
    return result;
}

} // namespace

class TestDeviceRules : public QObject
{
    Q_OBJECT

private slots:
    void machineRefusingTranslucenceNeedsNoRule();
    void translucenceRulesMatchTrimmedEntries_data();
    void translucenceRulesMatchTrimmedEntries();
    void lowPerformanceNamesEveryMatchingRule();
    void lowPerformanceWithoutMatchIsOff();
};

void TestDeviceRules::translucenceRulesMatchTrimmedEntries_data()
{
    QTest::addColumn<QStringList>("cpuNames");
    QTest::addColumn<QStringList>("osVersions");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("logTail");
    // Three parts joined by hyphens: product, release and build. The rows below match against the
    // first part, or the first and the last.
    const QString product = QStringLiteral("Windows 10 Pro-22H2-19045");
    QTest::newRow("no rules") << QStringList() << QStringList() << product << true
                              << QStringLiteral(", enableTrans");
    // The blanks around the rule are dropped, and it matches the CPU text up to " @ 3.8GHz".
    QTest::newRow("cpu before its clock rate")
        << QStringList({QStringLiteral("  AMD Ryzen 7 5800X ")}) << QStringList() << product << false
        << QStringLiteral(", disable by cpu: AMD Ryzen 7 5800X, disableTrans");
    // The rule skips the middle part: "Windows 10 Pro-22H2-19045" is met by "Windows 10
    // Pro-19045".
    QTest::newRow("product and build")
        << QStringList() << QStringList({QStringLiteral("Windows 10 Pro-19045")}) << product << false
        << QStringLiteral(", disable by windows version: Windows 10 Pro-19045, "
                          "disableTrans");
    QTest::newRow("product alone") << QStringList() << QStringList({QStringLiteral(" Windows 10 Pro")})
                                   << product << false
                                   << QStringLiteral(
                                          ", disable by windows version: Windows 10 Pro, disableTrans");
    // With two parts there is no build to take, so the machine counts as "Windows 10 Pro" and even
    // a rule with the identical full text does not match.
    QTest::newRow("short product text uses the product only")
        << QStringList() << QStringList({QStringLiteral("Windows 10 Pro-19045")})
        << QStringLiteral("Windows 10 Pro-19045") << true << QStringLiteral(", enableTrans");
}

void TestDeviceRules::translucenceRulesMatchTrimmedEntries()
{
    QFETCH(QStringList, cpuNames);
    QFETCH(QStringList, osVersions);
    QFETCH(QString, product);
    QFETCH(bool, allowed);
    QFETCH(QString, logTail);
    OvDeviceRuleLists rules;
    rules.cpuNames = ruleTexts(cpuNames);
    rules.osVersions = ruleTexts(osVersions);
    const DeviceRuleDecision decision = decideTranslucence(
        facts(QStringLiteral("AMD Ryzen 7 5800X @ 3.8GHz"), product, QStringLiteral("pc")), rules);
    QCOMPARE(decision.result, allowed);
    // The text starts with disableTrans in every row, allowed or not; the decision is the last
    // word of logTail.
    QCOMPARE(decision.logText,
             QStringLiteral("disableTrans, AMD Ryzen 7 5800X @ 3.8GHz, %1, pc").arg(product) + logTail);
}

void TestDeviceRules::machineRefusingTranslucenceNeedsNoRule()
{
    DeviceFacts machine = facts(QStringLiteral("Snapdragon (TM) 8cx"), QString(), QStringLiteral("pc"));
    // The rule lists are empty, so the refusal can come from this flag alone.
    machine.transparentVideo = false;
    const DeviceRuleDecision decision = decideTranslucence(machine, OvDeviceRuleLists());
    QCOMPARE(decision.result, false);
    QVERIFY(decision.logText.endsWith(QStringLiteral(", disableTrans")));
}

void TestDeviceRules::lowPerformanceNamesEveryMatchingRule()
{
    OvDeviceRuleLists rules;
    rules.cpuNames = ruleTexts({QStringLiteral("Old CPU")});
    rules.osVersions = ruleTexts({QStringLiteral("Windows 7")});
    rules.deviceNames = ruleTexts({QStringLiteral("kiosk-1 ")});
    // Neither entry fits the first GPU; the second, once trimmed, fits the second GPU.
    rules.gpuNames = ruleTexts({QStringLiteral("other"), QStringLiteral(" i915")});
    const DeviceRuleDecision decision = decideLowPerformance(
        facts(QStringLiteral("Old CPU @ 1GHz"), QStringLiteral("Windows 7-SP1-7601"),
              QStringLiteral("kiosk-1"), {QStringLiteral("vga"), QStringLiteral("i915")}),
        rules);
    QCOMPARE(decision.result, true);
    // All four lists match and all four are named, so the decision must not stop at the first hit.
    QCOMPARE(decision.logText,
             QStringLiteral("lowPerfList, Old CPU @ 1GHz, Windows 7-SP1-7601, kiosk-1, vga, i915"
                            ", lowPerf by cpu: Old CPU, lowPerf by windows version: Windows 7"
                            ", lowPerf by deviceName: kiosk-1, lowPerf by GPU: i915"));
}

void TestDeviceRules::lowPerformanceWithoutMatchIsOff()
{
    OvDeviceRuleLists rules;
    rules.cpuNames = ruleTexts({QStringLiteral("Old CPU")});
    const DeviceRuleDecision decision = decideLowPerformance(facts(QStringLiteral("New CPU")), rules);
    QCOMPARE(decision.result, false);
    // Product and host are empty but keep their separators, while an empty GPU list adds nothing.
    QCOMPARE(decision.logText, QStringLiteral("lowPerfList, New CPU, , "));
}

TAMARO_TEST_APPLESS_MAIN(TestDeviceRules)
#include "tst_devicerules.moc"
