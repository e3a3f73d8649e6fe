#include "imstatusmanager.h"
#include "tamarotest.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const int toward[] = {IMCommand::imcl, IMCommand::imhi, IMCommand::imsh, IMCommand::immi};

// The machine in a state, with five unread messages counted; a machine that is not loaded gets there
// without a load.
void bringTo(IMStatusManager &machine, int status, bool loaded)
{
    if (loaded)
        machine.applyStatus(IMCommand(IMCommand::imlo, QVariant()));
    machine.applyStatus(IMCommand(toward[status], QVariant()));
    machine.applyStatus(IMCommand(IMCommand::imco, QStringLiteral("5")));
}

// Each signal as it comes: "count" or "status".
struct SignalOrder
{
    explicit SignalOrder(IMStatusManager &machine)
    {
        QObject::connect(&machine, &IMStatusManager::sigIMUnreadCountDidChanged, &machine,
                         [this] { heard.append(QStringLiteral("count")); });
        QObject::connect(&machine, &IMStatusManager::sigIMStatusDidChanged, &machine,
                         [this] { heard.append(QStringLiteral("status")); });
    }
    QStringList heard;
};

} // namespace

class TestIMStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void codesArePackedFourLetters_data();
    void codesArePackedFourLetters();
    void everyCodeFromEveryState_data();
    void everyCodeFromEveryState();
    void countCommandReadsAnUnsignedNumber_data();
    void countCommandReadsAnUnsignedNumber();
    void unreadFollowsOnlyALoadedChatOffScreen_data();
    void unreadFollowsOnlyALoadedChatOffScreen();
    void withdrawalNeverTakesTheCountBelowZero();
};

void TestIMStatusManager::codesArePackedFourLetters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::newRow("imlo") << int(IMCommand::imlo) << 1768778863;
    QTest::newRow("imsh") << int(IMCommand::imsh) << 1768780648;
    QTest::newRow("imhi") << int(IMCommand::imhi) << 1768777833;
    QTest::newRow("immi") << int(IMCommand::immi) << 1768779113;
    QTest::newRow("imcl") << int(IMCommand::imcl) << 1768776556;
    QTest::newRow("imco") << int(IMCommand::imco) << 1768776559;
    QTest::newRow("imre") << int(IMCommand::imre) << 1768780389;
}

void TestIMStatusManager::codesArePackedFourLetters()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QCOMPARE(code, value);
}

void TestIMStatusManager::everyCodeFromEveryState_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<bool>("expectedLoaded");
    QTest::addColumn<QStringList>("expectedSignals");

    struct From
    {
        const char *name;
        int status;
        bool loaded;
    };
    // A loaded machine is never closed: imcl unloads it.
    const From froms[] = {{"closed", 0, false},
                          {"hidden", 1, true},
                          {"shown", 2, true},
                          {"minimised", 3, true},
                          {"shown, not loaded", 2, false}};
    for (const From &from : froms) {
        const auto moved = [&from](int to) {
            return to == from.status ? QStringList() : QStringList{QStringLiteral("status")};
        };
        const auto row = [&from](const char *code) -> QTestData & {
            return QTest::addRow("%s from %s", code, from.name) << from.status << from.loaded;
        };
        row("imlo") << int(IMCommand::imlo) << 1 << 0 << true << moved(1);
        row("imsh") << int(IMCommand::imsh) << 2 << (from.loaded ? 0 : 5) << from.loaded
                    << (from.loaded ? QStringList{QStringLiteral("count")} : QStringList()) + moved(2);
        row("imhi") << int(IMCommand::imhi) << 1 << 5 << from.loaded << moved(1);
        row("immi") << int(IMCommand::immi) << 3 << 5 << from.loaded << moved(3);
        row("imcl") << int(IMCommand::imcl) << 0 << 0 << false << moved(0);
        row("imco") << int(IMCommand::imco) << from.status << 7 << from.loaded
                    << QStringList{QStringLiteral("count")};
        row("imre") << int(IMCommand::imre) << from.status << (from.loaded ? 0 : 5) << from.loaded
                    << (from.loaded ? QStringList{QStringLiteral("count")} : QStringList());
        row("unknown") << imFourCC('i', 'm', 'x', 'x') << from.status << 5 << from.loaded << QStringList();
    }
}

void TestIMStatusManager::everyCodeFromEveryState()
{
    QFETCH(int, status);
    QFETCH(bool, loaded);
    QFETCH(int, code);
    QFETCH(int, expectedStatus);
    QFETCH(int, expectedCount);
    QFETCH(bool, expectedLoaded);
    QFETCH(QStringList, expectedSignals);

    IMStatusManager machine;
    bringTo(machine, status, loaded);
    QCOMPARE(machine.status(), status);
    QCOMPARE(machine.unreadCount(), 5);
    SignalOrder order(machine);

    IMCommand command(code, QVariant());
    command.param = QStringLiteral("7");
    machine.applyStatus(command);

    QCOMPARE(machine.status(), expectedStatus);
    QCOMPARE(machine.unreadCount(), expectedCount);
    QCOMPARE(machine.loaded(), expectedLoaded);
    QCOMPARE(order.heard, expectedSignals);
}

void TestIMStatusManager::countCommandReadsAnUnsignedNumber_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("count");
    QTest::newRow("a number") << QStringLiteral("7") << 7;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0;
    QTest::newRow("negative") << QStringLiteral("-3") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestIMStatusManager::countCommandReadsAnUnsignedNumber()
{
    QFETCH(QString, param);
    QFETCH(int, count);
    IMStatusManager machine;
    machine.applyStatus(IMCommand(IMCommand::imlo, QVariant()));
    machine.addUnread();
    QSignalSpy counted(&machine, &IMStatusManager::sigIMUnreadCountDidChanged);
    machine.applyStatus(IMCommand(IMCommand::imco, param));
    QCOMPARE(machine.unreadCount(), count);
    QCOMPARE(counted.size(), 1);
}

void TestIMStatusManager::unreadFollowsOnlyALoadedChatOffScreen_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("afterAdd");
    QTest::newRow("hidden") << 1 << true << 1;
    QTest::newRow("minimised") << 3 << true << 1;
    QTest::newRow("shown") << 2 << true << 0;
    QTest::newRow("not loaded") << 0 << false << 0;
}

void TestIMStatusManager::unreadFollowsOnlyALoadedChatOffScreen()
{
    QFETCH(int, status);
    QFETCH(bool, loaded);
    QFETCH(int, afterAdd);
    IMStatusManager machine;
    if (loaded)
        machine.applyStatus(IMCommand(IMCommand::imlo, QVariant()));
    machine.applyStatus(IMCommand(toward[status], QVariant()));
    QSignalSpy counted(&machine, &IMStatusManager::sigIMUnreadCountDidChanged);
    machine.addUnread();
    QCOMPARE(machine.unreadCount(), afterAdd);
    QCOMPARE(counted.size(), afterAdd);
    machine.removeUnread();
    QCOMPARE(machine.unreadCount(), 0);
    QCOMPARE(counted.size(), 2 * afterAdd);
}

void TestIMStatusManager::withdrawalNeverTakesTheCountBelowZero()
{
    IMStatusManager machine;
    machine.applyStatus(IMCommand(IMCommand::imlo, QVariant()));
    QSignalSpy counted(&machine, &IMStatusManager::sigIMUnreadCountDidChanged);
    machine.removeUnread();
    QCOMPARE(machine.unreadCount(), 0);
    QCOMPARE(counted.size(), 0);
    machine.addUnread();
    QCOMPARE(machine.unreadCount(), 1);
}

TAMARO_TEST_MAIN(TestIMStatusManager)
#include "tst_imstatusmanager.moc"
