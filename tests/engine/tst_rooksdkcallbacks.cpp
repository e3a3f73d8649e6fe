// Every engine callback, played from an engine thread: which signals and named events reach a receiver on
// the GUI thread, and with which converted arguments.

#include "fakerooksdk.h"
#include "namedeventrecorder.h"
#include "rooksdkadaptortestaccess.h"
#include "rooksdkmetatypes.h"
#include "signalrecorder.h"
#include "testenvironment.h"

#include <QTextCodec>
#include <QtTest>

#include <functional>

using namespace RookSDK;

using Step = FakeRookSdk::Step;
using Check = std::function<void(const Deliveries &emitted, const Deliveries &published)>;
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Check)

namespace {

template <typename T> T arg(const Deliveries &deliveries, int delivery, int index)
{
    return qvariant_cast<T>(deliveries.value(delivery).args.value(index));
}

QString text(const OvString &value)
{
    return QString::fromUtf8(value.c_str());
}

OvBaseResult base(int code, const char *message = "")
{
    OvBaseResult result;
    result.code = code;
    result.message = message;
    return result;
}

template <typename T> OvArray<T> list(std::initializer_list<T> items)
{
    return OvArray<T>(items.begin(), int(items.size()));
}

OvArray<OvString> texts(std::initializer_list<const char *> items)
{
    OvArray<OvString> result(int(items.size()));
    int i = 0;
    for (const char *item : items)
        result[i++] = item;
    return result;
}

OvAccountInfo account(const char *name, int userId)
{
    OvAccountInfo info;
    info.displayName = name;
    info.userId = userId;
    info.callUri = "1001@SOFT";
    return info;
}

IOvPaintLineParam stroke(const char *colour)
{
    IOvPaintLineParam line;
    line.lineValue = 7;
    line.width = 3;
    line.colour = colour;
    line.owner = "owner@SOFT";
    line.target = "target@SOFT";
    line.points = list<OvPoint>({{10, 20}, {30, 40}});
    line.finished = true;
    return line;
}

void noCheck(const Deliveries &, const Deliveries &) {}

void addRow(const char *name, const Step &step, const QList<QByteArray> &signalNames,
            const Check &check = noCheck, const QList<QByteArray> &eventNames = {})
{
    QTest::newRow(name) << step << signalNames << eventNames << check;
}

} // namespace

class TestRookSdkCallbacks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void callbackReachesTheGuiThreadConverted_data();
    void callbackReachesTheGuiThreadConverted();
    void everySignalArgumentIsARegisteredMetatype();
    void callbacksAfterShutdownAreConvertedWithoutLogging();
    void oversizedListsAreDroppedWithALogLine_data();
    void oversizedListsAreDroppedWithALogLine();
    void callbacksLogWhatTheyReport();
    void packedListsKeepTheirPlaceAmongTheOtherSignals();
    void listsFromTheAdaptorsOwnThreadAreEmittedAtOnce();

private:
    void deliver();

    FakeRookSdk *m_engine = nullptr;
    std::unique_ptr<RookSdkAdaptor> m_adaptor;
    std::unique_ptr<SignalRecorder> m_signals;
    std::unique_ptr<NamedEventRecorder> m_events;
};

void TestRookSdkCallbacks::initTestCase()
{
    useTemporaryHome();
}

void TestRookSdkCallbacks::init()
{
    m_engine = new FakeRookSdk;
    m_adaptor = RookSdkAdaptorTestAccess::create();
    RookSdkAdaptorTestAccess::replaceCrashDumpActions(
        *m_adaptor, [] {}, [] {});
    m_adaptor->initWithEngine(m_engine, OvMeetingKitConfigs());
    m_signals = std::make_unique<SignalRecorder>(m_adaptor.get());
    m_events = std::make_unique<NamedEventRecorder>();
    deliver();
    m_signals->deliveries.clear();
    m_events->deliveries.clear();
    m_engine->clearCalls();
}

void TestRookSdkCallbacks::cleanup()
{
    m_events.reset();
    m_signals.reset();
    m_adaptor.reset();
    delete m_engine;
    m_engine = nullptr;
}

void TestRookSdkCallbacks::deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestRookSdkCallbacks::callbackReachesTheGuiThreadConverted_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QList<QByteArray>>("signalNames");
    QTest::addColumn<QList<QByteArray>>("eventNames");
    QTest::addColumn<Check>("check");

    // --- Connection, account and configuration ---
    addRow(
        "onError", [](IRookSDKCallbacks &c) { c.onError(7); }, {"initResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 7); });
    addRow(
        "onSocksProxyValidateResult", [](IRookSDKCallbacks &c) { c.onSocksProxyValidateResult("OK"); },
        {"sigSocksProxyValidateCompleted"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("OK"));
        });
    addRow(
        "onSocksProxyValidateResult with a null text",
        [](IRookSDKCallbacks &c) { c.onSocksProxyValidateResult(nullptr); },
        {"sigSocksProxyValidateCompleted"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<QString>(s, 0, 0), QString()); });
    addRow(
        "onNetworkStateChanged", [](IRookSDKCallbacks &c) { c.onNetworkStateChanged(true, "10.0.0.5"); },
        {"sigConnectionChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("10.0.0.5"));
        });
    addRow("onWsConnectStateChanged", [](IRookSDKCallbacks &c) { c.onWsConnectStateChanged(true, "up"); },
           {});
    addRow(
        "onNetTestResult",
        [](IRookSDKCallbacks &c) {
            OvNetTestResult result;
            result.receiveLevel = 2;
            result.sendJitter = 1.5;
            c.onNetTestResult(result);
        },
        {"sigNetTestJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvNetTestResult>(s, 0, 0).receiveLevel, 2);
            QCOMPARE(arg<OvNetTestResult>(s, 0, 0).sendJitter, 1.5);
        });
    addRow(
        "onGetRouteListResult with one route",
        [](IRookSDKCallbacks &c) {
            OvRouteListResult result;
            result.routes = OvArray<OvRoute>(1);
            result.routes[0].name = "north";
            c.onGetRouteListResult(result);
        },
        {"sigGetRouteListResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvRouteListResult>(s, 0, 0).routes[0].name), QStringLiteral("north"));
        });
    addRow("onGetRouteListResult without routes",
           [](IRookSDKCallbacks &c) { c.onGetRouteListResult(OvRouteListResult()); }, {});
    addRow(
        "onSaveRouteCodeResult", [](IRookSDKCallbacks &c) { c.onSaveRouteCodeResult(base(3)); },
        {"sigSaveRouteCodeResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 3); });
    addRow(
        "onDeleteRouteCodeResult", [](IRookSDKCallbacks &c) { c.onDeleteRouteCodeResult(base(4)); },
        {"sigDeleteRouteCodeResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 4); });
    addRow(
        "onLoginStateChanged",
        [](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account("Alice", 5)); },
        {"sigLoginResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvLoginState>(s, 0, 0), OvLoginState_LoggedIn);
            QCOMPARE(arg<int>(s, 0, 1), 0);
            QCOMPARE(text(arg<OvAccountInfo>(s, 0, 2).displayName), QStringLiteral("Alice"));
            QCOMPARE(arg<OvAccountInfo>(s, 0, 2).userId, 5);
        });
    addRow("onGetUserFullInfo",
           [](IRookSDKCallbacks &c) {
               OvAccountInfo info = account("Bob", 6);
               info.profilePicture = "https://pictures.example.invalid/bob.png";
               c.onGetUserFullInfo(info, 10002000);
           },
           {"sigUserNameChanged", "sigUserProfileChanged", "sigGetUserFullInfoError"});
    addRow(
        "onKickOut", [](IRookSDKCallbacks &c) { c.onKickOut(OvKickOutReason(4001)); }, {"sigKickOut"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(int(arg<OvKickOutReason>(s, 0, 0)), 4001); });
    addRow(
        "onRegisterNewUserError",
        [](IRookSDKCallbacks &c) {
            OvNewRegisterResult result;
            result.code = 9;
            result.message = "taken";
            result.messagePresent = true;
            c.onRegisterNewUserError(result);
        },
        {"sigRegisterNewUserError"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvNewRegisterResult>(s, 0, 0).code, 9);
            QCOMPARE(text(arg<OvNewRegisterResult>(s, 0, 0).message), QStringLiteral("taken"));
        });
    addRow(
        "onSendVerifyCodeShortMessageResult",
        [](IRookSDKCallbacks &c) {
            c.onSendVerifyCodeShortMessageResult(base(2032, "{\"phone\":\"已注册\"}"));
        },
        {"sigVerifyCodeResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 2032);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("{\"phone\":\"已注册\"}"));
        });
    addRow(
        "onCheckVerifyCodeResult", [](IRookSDKCallbacks &c) { c.onCheckVerifyCodeResult(base(11)); },
        {"sigCheckVerifyCodeResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 11); });
    addRow(
        "onChangePasswordResult success", [](IRookSDKCallbacks &c) { c.onChangePasswordResult(base(0)); },
        {"sigPasswordChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("0"));
        });
    addRow(
        "onChangePasswordResult failure", [](IRookSDKCallbacks &c) { c.onChangePasswordResult(base(77)); },
        {"sigPasswordChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), false);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("77"));
        });
    addRow(
        "onServerConfigChanged",
        [](IRookSDKCallbacks &c) {
            OvServerConfig config;
            config.serverHost = "meet.example.invalid";
            c.onServerConfigChanged(config);
        },
        {"sigServerConfig"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvServerConfig>(s, 0, 0).serverHost), QStringLiteral("meet.example.invalid"));
        });
    addRow(
        "onAuthCompositeResult", [](IRookSDKCallbacks &c) { c.onAuthCompositeResult(base(12)); },
        {"sigAuthCompositeCode"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 12); });
    addRow(
        "onUpdateProfileResult",
        [](IRookSDKCallbacks &c) {
            OvUpdateProfileResult result;
            result.kind = 1;
            result.value = "bob@example.invalid";
            c.onUpdateProfileResult(result);
        },
        {"sigUpdateProfileResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvUpdateProfileResult>(s, 0, 0).value), QStringLiteral("bob@example.invalid"));
        });
    addRow(
        "onClientConfigResult",
        [](IRookSDKCallbacks &c) {
            OvClientConfigResult result;
            result.message = "ok";
            result.uiCustomization.logoUrl = "logo.png";
            c.onClientConfigResult(result);
        },
        {"sigClientConfigResult"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(text(arg<OvClientConfigResult>(s, 0, 0).uiCustomization.logoUrl),
                     QStringLiteral("logo.png"));
            QCOMPARE(text(arg<OvClientConfigResult>(e, 1, 0).uiCustomization.logoUrl),
                     QStringLiteral("logo.png"));
        },
        {"sigLowPerfMode", "sigClientConfigResult"});
    addRow("onClientConfigResult failure",
           [](IRookSDKCallbacks &c) {
               OvClientConfigResult result;
               result.code = 401;
               c.onClientConfigResult(result);
           },
           {});
    addRow(
        "onGetEnterpriseConfigResult", [](IRookSDKCallbacks &c) { c.onGetEnterpriseConfigResult(true); },
        {"sigGetEnterpriseConfigResponse"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    addRow(
        "onGetUnreadNotificationMsgsCountResult",
        [](IRookSDKCallbacks &c) { c.onGetUnreadNotificationMsgsCountResult(3, "{\"n\":3}"); },
        {"sigGetUnreadNotificationMsgsCountResponse"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 3);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("{\"n\":3}"));
        });
    addRow(
        "onGetExclusiveNameCharactersResult",
        [](IRookSDKCallbacks &c) {
            OvExclusiveNameCharactersResult result;
            result.characters = "abc;\\u4e00";
            c.onGetExclusiveNameCharactersResult(result);
        },
        {"sigUserServerConfigResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("abc;\\u4e00"));
        });
    addRow(
        "onGetDefaultNameCharactersResult",
        [](IRookSDKCallbacks &c) {
            OvDefaultNameCharactersResult result;
            result.characters = "xyz";
            c.onGetDefaultNameCharactersResult(result);
        },
        {"sigUDefaultServerConfigResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("xyz"));
        });
    addRow(
        "onDeviceConfigResult",
        [](IRookSDKCallbacks &c) {
            OvDeviceConfigResult result;
            result.maxVideoCount = 9;
            result.callRecovery = true;
            c.onDeviceConfigResult(result);
        },
        {"sigDeviceConfig"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvDeviceConfigResult>(s, 0, 0).maxVideoCount, 9);
            QCOMPARE(arg<OvDeviceConfigResult>(s, 0, 0).callRecovery, true);
        });
    addRow(
        "onGetThirdPlatformsResult",
        [](IRookSDKCallbacks &c) {
            OvThirdPlatformsResult result;
            result.resultCode = "10200";
            result.platforms = OvArray<OvThirdPlatformInfo>(1);
            result.platforms[0].name = "Authority";
            c.onGetThirdPlatformsResult(result);
        },
        {"sigGetThirdCompanyInfo"},
        [](const Deliveries &s, const Deliveries &) {
            const auto platforms = arg<std::vector<OvThirdPlatformInfo>>(s, 0, 0);
            QCOMPARE(platforms.size(), std::size_t(1));
            QCOMPARE(text(platforms[0].name), QStringLiteral("Authority"));
        });
    addRow("onGetThirdPlatformsResult with another result code",
           [](IRookSDKCallbacks &c) {
               OvThirdPlatformsResult result;
               result.resultCode = "10500";
               c.onGetThirdPlatformsResult(result);
           },
           {});
    addRow(
        "onGetEnterpriseDomainNameResult",
        [](IRookSDKCallbacks &c) {
            OvEnterpriseDomainNameResult result;
            result.resultCode = "10200";
            result.ssoInfo.domain = "corp.example.invalid";
            result.ssoInfo.openMode = 1;
            c.onGetEnterpriseDomainNameResult(result);
        },
        {"sigGetSSOInfo"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvSSOInfo>(s, 0, 0).domain), QStringLiteral("corp.example.invalid"));
            QCOMPARE(arg<OvSSOInfo>(s, 0, 0).openMode, 1);
            QCOMPARE(arg<QString>(s, 0, 1), QString());
        });
    addRow(
        "onGetEnterpriseDomainNameResult with another result code",
        [](IRookSDKCallbacks &c) {
            OvEnterpriseDomainNameResult result;
            result.resultCode = "10404";
            result.errorInfo = "unknown domain";
            result.ssoInfo.domain = "ignored";
            c.onGetEnterpriseDomainNameResult(result);
        },
        {"sigGetSSOInfo"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvSSOInfo>(s, 0, 0).domain), QString());
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("unknown domain"));
        });
    addRow("onGetEnterpriseDomainNameResult failure",
           [](IRookSDKCallbacks &c) {
               OvEnterpriseDomainNameResult result;
               result.code = 1;
               c.onGetEnterpriseDomainNameResult(result);
           },
           {});
    addRow("onGetEnterpriseInfoResult",
           [](IRookSDKCallbacks &c) { c.onGetEnterpriseInfoResult(OvEnterpriseInfoResult()); }, {});
    addRow("onReservedA", [](IRookSDKCallbacks &c) { c.onReservedA(1); }, {});
    addRow(
        "onMeetingRoomConfigResult",
        [](IRookSDKCallbacks &c) {
            OvCloudMeetingRoomResult result;
            result.meetingNumber = "900100";
            c.onMeetingRoomConfigResult(result);
        },
        {"sigMeetingRoomConfig"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvCloudMeetingRoomResult>(s, 0, 0).meetingNumber), QStringLiteral("900100"));
        });
    addRow("onMeetingRoomConfigResult failure",
           [](IRookSDKCallbacks &c) {
               OvCloudMeetingRoomResult result;
               result.code = 2;
               c.onMeetingRoomConfigResult(result);
           },
           {});
    addRow(
        "onUpdateConfConfigResult", [](IRookSDKCallbacks &c) { c.onUpdateConfConfigResult(base(5)); },
        {"sigUpdateConfConfigJson"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 5); });
    addRow(
        "onGetConfConfigAboutScheduledCallResult",
        [](IRookSDKCallbacks &c) {
            OvOnlySchemeMeetingInfo info;
            info.onlyScheduledCall = "true";
            c.onGetConfConfigAboutScheduledCallResult(info);
        },
        {"sigGetChargeMeetingConfConfigJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvOnlySchemeMeetingInfo>(s, 0, 0).onlyScheduledCall), QStringLiteral("true"));
        });
    addRow(
        "onUpdateConfConfigAboutScheduledCallResult",
        [](IRookSDKCallbacks &c) { c.onUpdateConfConfigAboutScheduledCallResult(base(6, "busy")); },
        {"sigUpdateChargeMeetingConfConfigJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 6);
            QCOMPARE(text(arg<OvBaseResult>(s, 0, 0).message), QStringLiteral("busy"));
        });
    addRow(
        "onGetConfCapacityResult",
        [](IRookSDKCallbacks &c) {
            OvMeetingCapacityInfo info;
            info.upgradeUrl = "https://upgrade.example.invalid";
            c.onGetConfCapacityResult(info);
        },
        {"sigGetMeetingCapacityJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvMeetingCapacityInfo>(s, 0, 0).upgradeUrl),
                     QStringLiteral("https://upgrade.example.invalid"));
        });
    addRow("onSetNoDisturbInCallResult", [](IRookSDKCallbacks &c) { c.onSetNoDisturbInCallResult(base(0)); },
           {});
    addRow("onSetNoDisturbInHostingResult",
           [](IRookSDKCallbacks &c) { c.onSetNoDisturbInHostingResult(base(0)); }, {});
    addRow("onSetRecoveryConfAfterReconnectionResult",
           [](IRookSDKCallbacks &c) { c.onSetRecoveryConfAfterReconnectionResult(base(0)); }, {});
    addRow("onUserNameChanged", [](IRookSDKCallbacks &c) { c.onUserNameChanged(0, "Carl"); },
           {"sigUserNameChanged"});
    addRow("onUserNameChanged of another user", [](IRookSDKCallbacks &c) { c.onUserNameChanged(99, "Carl"); },
           {});
    addRow(
        "onUIDisplayChanged",
        [](IRookSDKCallbacks &c) {
            OvArray<OvUIDisplayChanged> changes(2);
            changes[0].key = "showRecording";
            changes[0].value = true;
            changes[1].key = "unknownSwitch";
            changes[1].value = true;
            c.onUIDisplayChanged(changes);
        },
        {"sigClientConfigResult"},
        [](const Deliveries &s, const Deliveries &e) {
            const OvClientConfigResult cached = arg<OvClientConfigResult>(s, 0, 0);
            QCOMPARE(cached.code, -1);
            QCOMPARE(cached.uiCustomization.showRecording, true);
            const OvClientConfigResult published = arg<OvClientConfigResult>(e, 0, 0);
            QCOMPARE(published.code, 0);
            QCOMPARE(published.uiCustomization.showRecording, true);
        },
        {"sigClientConfigResult"});
    addRow("onUserHasValidateEmail", [](IRookSDKCallbacks &c) { c.onUserHasValidateEmail(); },
           {"sigValidateMailSuccess"});
    addRow("onApiGatewayInfoChanged",
           [](IRookSDKCallbacks &c) { c.onApiGatewayInfoChanged(OvApiGatewayInfo()); }, {});
    addRow("onKeepAliveTimeOut", [](IRookSDKCallbacks &c) { c.onKeepAliveTimeOut(); },
           {"sigKeepAliveTimeOut"});
    addRow("onGetLiveDomainUrlResult",
           [](IRookSDKCallbacks &c) { c.onGetLiveDomainUrlResult(OvLiveDomainUrlResult()); }, {});
    addRow(
        "onGetCallHistoryResult",
        [](IRookSDKCallbacks &c) {
            OvCallHistoryResult result;
            result.entries = OvArray<OvCallHistoryEntry>(1);
            result.entries[0].displayName = "Dana";
            result.entries[0].number = "100200";
            result.entries[0].callType = 1;
            c.onGetCallHistoryResult(result);
        },
        {"sigCallHistory"},
        [](const Deliveries &s, const Deliveries &) {
            const auto rows = arg<QList<OvCallRecord>>(s, 0, 0);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].displayName, QStringLiteral("Dana"));
            QCOMPARE(rows[0].typeIcon, QStringLiteral(":/res/home/call_in.png"));
        });
    addRow("onGetCallHistoryResult failure",
           [](IRookSDKCallbacks &c) {
               OvCallHistoryResult result;
               result.code = 3;
               c.onGetCallHistoryResult(result);
           },
           {});
    addRow(
        "onUserInfoByNumberResult",
        [](IRookSDKCallbacks &c) {
            OvCallUserInfo info;
            info.numberType = "CONFERENCE";
            c.onUserInfoByNumberResult(info);
        },
        {"sigUserInfoByNumberResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvCallUserInfo>(s, 0, 0).numberType), QStringLiteral("CONFERENCE"));
        });
    addRow(
        "onReceiveNotificationMsg", [](IRookSDKCallbacks &c) { c.onReceiveNotificationMsg("{\"m\":1}"); },
        {"sigReceiveNotificationMsg"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("{\"m\":1}"));
        });
    addRow(
        "onRSAEncrypt", [](IRookSDKCallbacks &c) { c.onRSAEncrypt(OvString("keysegmentationpk")); },
        {"sigRSAEncryptResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("keysegmentationpk"));
        });

    // --- Calls, conference and meeting control ---
    addRow(
        "onCallStateChanged",
        [](IRookSDKCallbacks &c) {
            OvCallStateInfo info;
            info.callState = 2;
            info.number = "100200300";
            c.onCallStateChanged(info);
        },
        {"sigConfStateChanged"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(arg<OvCallStateInfo>(s, 0, 0).callState, 2);
            QCOMPARE(text(arg<OvCallStateInfo>(e, 0, 0).number), QStringLiteral("100200300"));
        },
        {"sigConfStateChanged"});
    addRow(
        "onCallInvited",
        [](IRookSDKCallbacks &c) {
            OvCallInfo info;
            info.callerUri = "2002@SOFT";
            c.onCallInvited(true, info);
        },
        {"sigCallInvited"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvCallInfo>(s, 0, 0).callerUri), QStringLiteral("2002@SOFT"));
        });
    addRow("onCallInvited withdrawn", [](IRookSDKCallbacks &c) { c.onCallInvited(false, OvCallInfo()); },
           {"sigInvitedCanceled"});
    addRow(
        "onMeetingInvited", [](IRookSDKCallbacks &c) { c.onMeetingInvited("100200301", "Eva"); },
        {"sigInvitedToMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("100200301"));
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("Eva"));
        });
    addRow(
        "onMeetingInvited with null texts",
        [](IRookSDKCallbacks &c) { c.onMeetingInvited(nullptr, nullptr); }, {"sigInvitedToMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QString());
            QCOMPARE(arg<QString>(s, 0, 1), QString());
        });
    addRow("onMeetingLocked", [](IRookSDKCallbacks &c) { c.onMeetingLocked("m-1", true); }, {});
    addRow(
        "onCallError", [](IRookSDKCallbacks &c) { c.onCallError(1008); }, {"sigCallError"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 1008); });
    addRow(
        "onLiveStatusNotification",
        [](IRookSDKCallbacks &c) { c.onLiveStatusNotification(2, true, "live://1", "3003@SOFT"); },
        {"sigRecvLiveNotification"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 2);
            QCOMPARE(arg<bool>(s, 0, 1), true);
            QCOMPARE(arg<QString>(s, 0, 2), QStringLiteral("live://1"));
            QCOMPARE(arg<QString>(s, 0, 3), QStringLiteral("3003@SOFT"));
        });
    addRow(
        "onGetParticipantInfoResult",
        [](IRookSDKCallbacks &c) {
            OvCallableInfo info;
            info.pictureUrl = "pic";
            c.onGetParticipantInfoResult(info);
        },
        {"sigGetParticipantInfo"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvCallableInfo>(s, 0, 0).pictureUrl), QStringLiteral("pic"));
        });
    addRow(
        "onGetScheduledMeetingInfoResult",
        [](IRookSDKCallbacks &c) {
            OvTheLatestMeetingResult result;
            result.startTime = 1700000000000;
            c.onGetScheduledMeetingInfoResult(result);
        },
        {"sigLatestMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvTheLatestMeetingResult>(s, 0, 0).startTime, std::int64_t(1700000000000));
        });
    addRow(
        "onGetAllScheduledMeetingInfoResult",
        [](IRookSDKCallbacks &c) {
            OvArray<OvTheLatestMeetingResult> results(2);
            results[0].entryKey = "100";
            results[1].entryKey = "200";
            c.onGetAllScheduledMeetingInfoResult(results);
        },
        {"sigAllMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            const auto results = arg<std::vector<OvTheLatestMeetingResult>>(s, 0, 0);
            QCOMPARE(results.size(), std::size_t(2));
            QCOMPARE(text(results[1].entryKey), QStringLiteral("200"));
        });
    addRow(
        "onGetMeetingConlictInfoResult",
        [](IRookSDKCallbacks &c) {
            OvMeetingConlictInfo info;
            info.title = "Weekly";
            c.onGetMeetingConlictInfoResult(info);
        },
        {"sigQueryMeetingConlictInfo"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvMeetingConlictInfo>(s, 0, 0).title), QStringLiteral("Weekly"));
        });
    addRow(
        "onEndMeetingConflictResult", [](IRookSDKCallbacks &c) { c.onEndMeetingConflictResult(base(8)); },
        {"sigEndConlictMeeting"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 8); });
    addRow(
        "onScheduleMeetingNotification",
        [](IRookSDKCallbacks &c) {
            OvScheduleMeetingInfo info;
            info.scheduleId = "s-1";
            c.onScheduleMeetingNotification(info);
        },
        {"sigScheduleMeetingNotification"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvScheduleMeetingInfo>(s, 0, 0).scheduleId), QStringLiteral("s-1"));
        });
    addRow(
        "onScheduleMeetingChanged",
        [](IRookSDKCallbacks &c) { c.onScheduleMeetingChanged(OvScheduleEvent(3), true); },
        {"sigScheduledEvent"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(int(arg<OvScheduleEvent>(s, 0, 0)), 3);
            QCOMPARE(arg<bool>(s, 0, 1), true);
        });
    addRow("onReservedC", [](IRookSDKCallbacks &c) { c.onReservedC(1, 2, 3, 4, 5, 6); }, {});

    // --- Media, devices, content, annotation and whiteboard ---
    addRow(
        "onVideoFrameReady",
        [](IRookSDKCallbacks &c) {
            const unsigned char pixels[] = {1, 2, 3, 4};
            OvVideoFrame frame;
            frame.data = pixels;
            frame.length = 4;
            frame.width = 2;
            frame.height = 1;
            frame.mirror = true;
            c.onVideoFrameReady("LocalPreviewID", frame);
        },
        {"sigVideoFrameReady"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("LocalPreviewID"));
            const auto frame = arg<SDKVideoFrameWrapper>(s, 0, 1);
            QCOMPARE(frame.length, 4);
            QCOMPARE(frame.width, 2);
            QCOMPARE(frame.mirror, true);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data.data()), 4),
                     QByteArray("\x01\x02\x03\x04"));
        });
    addRow(
        "onMicEnergyChanged", [](IRookSDKCallbacks &c) { c.onMicEnergyChanged(55); },
        {"sigMicEnergyReported"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 55); });
    addRow(
        "onAudioVolumeChanged",
        [](IRookSDKCallbacks &c) { c.onAudioVolumeChanged(OvAudioDataType_Microphone, true); },
        {"sigAudioVolumeChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvAudioDataType>(s, 0, 0), OvAudioDataType_Microphone);
            QCOMPARE(arg<bool>(s, 0, 1), true);
        });
    addRow("onAudioSpeakerMuteChanged", [](IRookSDKCallbacks &c) { c.onAudioSpeakerMuteChanged(true); }, {});
    addRow(
        "onHowlingDetected", [](IRookSDKCallbacks &c) { c.onHowlingDetected(true); }, {"sigHowlingDetected"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    addRow(
        "onVideoStatusChanged with a value the client does not name",
        [](IRookSDKCallbacks &c) { c.onVideoStatusChanged(OvVideoStatus(77)); }, {"sigVideoStateChanged"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(int(arg<OvVideoStatus>(s, 0, 0)), 77); });
    addRow(
        "onDeviceChanged", [](IRookSDKCallbacks &c) { c.onDeviceChanged(OvMediaDevType_Microphone); },
        {"sigDeviceChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvMediaDevType>(s, 0, 0), OvMediaDevType_Microphone);
        });
    addRow(
        "onMediaDeviceError",
        [](IRookSDKCallbacks &c) {
            OvMediaDevErrorParam param;
            param.devType = 1;
            param.error = 2;
            c.onMediaDeviceError(param);
        },
        {"sigDeviceError"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvMediaDevErrorParam>(s, 0, 0).devType, 1);
            QCOMPARE(arg<OvMediaDevErrorParam>(s, 0, 0).error, 2);
        });
    addRow(
        "onUpgradeCheckResult",
        [](IRookSDKCallbacks &c) {
            OvUpgradeCheckResult result;
            result.version = "7.0.1";
            c.onUpgradeCheckResult(result);
        },
        {"sigUpgradeCheckResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvUpgradeCheckResult>(s, 0, 0).version), QStringLiteral("7.0.1"));
        });
    addRow(
        "onUpgradeDownloadResult",
        [](IRookSDKCallbacks &c) { c.onUpgradeDownloadResult(base(42, "stopped")); },
        {"sigUpgradeDownloadResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 42);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("stopped"));
        });
    addRow(
        "onUpgradeDownloadProgressChanged",
        [](IRookSDKCallbacks &c) { c.onUpgradeDownloadProgressChanged(33.5); }, {"sigUpgradeDownloadPercent"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<double>(s, 0, 0), 33.5); });
    addRow(
        "onContentStateChanged",
        [](IRookSDKCallbacks &c) { c.onContentStateChanged(OvContentState_Started); },
        {"sigContentStateChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvContentState>(s, 0, 0), OvContentState_Started);
        });
    addRow(
        "onAppWindowCaptureStateChanged",
        [](IRookSDKCallbacks &c) { c.onAppWindowCaptureStateChanged(true, false, true); },
        {"sigOnAppWindowCaptureState"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({true, false, true}));
        });
    addRow(
        "onAppWindowCapture_noExternalScreenStateChanged",
        [](IRookSDKCallbacks &c) { c.onAppWindowCapture_noExternalScreenStateChanged(false, true, false); },
        {"sigOnAppWindowCaptureState_NoExternalScreen"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({false, true, false}));
        });
    addRow(
        "onShareMediaFileStatusChanged",
        [](IRookSDKCallbacks &c) {
            OvMediaFileEventArg eventArg;
            eventArg.position = 1200;
            eventArg.playing = true;
            c.onShareMediaFileStatusChanged(OvMediaFileEventType_PROGRESS, eventArg);
        },
        {"sigMediaFileEvent"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvMediaFileEventType>(s, 0, 0), OvMediaFileEventType_PROGRESS);
            QCOMPARE(arg<OvMediaFileEventArg>(s, 0, 1).position, 1200);
            QCOMPARE(arg<OvMediaFileEventArg>(s, 0, 1).playing, true);
        });
    addRow(
        "onMediaFileStart", [](IRookSDKCallbacks &c) { c.onMediaFileStart(true, false); },
        {"sigMediaFileStart"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({true, false}));
        });
    addRow(
        "onMediaFileStop", [](IRookSDKCallbacks &c) { c.onMediaFileStop(false, true); }, {"sigMediaFileStop"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({false, true}));
        });
    addRow(
        "onAppWindowVisibleArea", [](IRookSDKCallbacks &c) { c.onAppWindowVisibleArea(1, 2, 3, 4); },
        {"sigAppArea"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({1, 2, 3, 4}));
        });
    addRow(
        "onWhiteboardStart",
        [](IRookSDKCallbacks &c) {
            OvWhiteBoardInfo info;
            info.title = "Board";
            c.onWhiteboardStart(info);
        },
        {"sigWhiteboardStart"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvWhiteBoardInfo>(s, 0, 0).title), QStringLiteral("Board"));
        });
    addRow("onWhiteboardStop", [](IRookSDKCallbacks &c) { c.onWhiteboardStop(); }, {"sigWhiteboardStop"});
    addRow(
        "onWhiteboardReceiveLine",
        [](IRookSDKCallbacks &c) { c.onWhiteboardReceiveLine(stroke("#ff6666ff")); },
        {"sigWhiteboardReceiveLine"},
        [](const Deliveries &s, const Deliveries &) {
            const auto line = arg<OvUI::UILine>(s, 0, 0);
            QCOMPARE(line.groupId, 7);
            QCOMPARE(line.tool, 2);
            QCOMPARE(line.owner, QStringLiteral("owner@SOFT"));
            QCOMPARE(line.points, QVector<QPoint>({QPoint(10, 20), QPoint(30, 40)}));
        });
    addRow("onWhiteboardClean", [](IRookSDKCallbacks &c) { c.onWhiteboardClean(); }, {"sigWhiteboardClean"});
    addRow("onAnnotationStart", [](IRookSDKCallbacks &c) { c.onAnnotationStart(); }, {"sigAnnotationStart"});
    addRow("onAnnotationStop", [](IRookSDKCallbacks &c) { c.onAnnotationStop(); }, {"sigAnnotationStoped"});
    addRow(
        "onAnnotationReceiveLine",
        [](IRookSDKCallbacks &c) { c.onAnnotationReceiveLine(stroke("#00000000")); },
        {"sigAnnotationReceiveLine"},
        [](const Deliveries &s, const Deliveries &) {
            const auto line = arg<OvUI::UILine>(s, 0, 0);
            QCOMPARE(line.tool, 3);
            QCOMPARE(line.target, QStringLiteral("target@SOFT"));
            QCOMPARE(line.finished, true);
        });
    addRow("onAnnotationClean", [](IRookSDKCallbacks &c) { c.onAnnotationClean(); }, {"sigAnnotationClean"});
    addRow(
        "onAnnotationLineRecvFeedback",
        [](IRookSDKCallbacks &c) { c.onAnnotationLineRecvFeedback("uuid-1"); },
        {"sigAnnotationLineRecvFeedback"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<std::string>(s, 0, 0), std::string("uuid-1"));
        });
    addRow(
        "onMeetingRoomInfoForInstant",
        [](IRookSDKCallbacks &c) {
            OvMeetingRoomInfoForInstant info;
            info.number = "100200300";
            info.inMeeting = true;
            c.onMeetingRoomInfoForInstant(info);
        },
        {"sigMeetingRoomInfoForInstant"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvMeetingRoomInfoForInstant>(s, 0, 0).number), QStringLiteral("100200300"));
            QCOMPARE(arg<OvMeetingRoomInfoForInstant>(s, 0, 0).inMeeting, true);
        });
    addRow("onConfHandupCancelledResult", [](IRookSDKCallbacks &c) { c.onConfHandupCancelledResult(); },
           {"sigConfHandupCancelled"});
    addRow(
        "onConfInOutNotification",
        [](IRookSDKCallbacks &c) {
            OvArray<OvInOutInfo> infos(1);
            infos[0].displayName = "Finn";
            infos[0].kind = "out";
            c.onConfInOutNotification(infos);
        },
        {"sigInOutReminder"},
        [](const Deliveries &s, const Deliveries &) {
            const auto infos = arg<std::vector<OvInOutInfo>>(s, 0, 0);
            QCOMPARE(infos.size(), std::size_t(1));
            QCOMPARE(text(infos[0].kind), QStringLiteral("out"));
        });
    addRow(
        "onConfInOutNotification with a negative count",
        [](IRookSDKCallbacks &c) {
            OvArray<OvInOutInfo> infos(1);
            infos.count = -3;
            c.onConfInOutNotification(infos);
            infos.count = 1;
        },
        {"sigInOutReminder"},
        [](const Deliveries &s, const Deliveries &) {
            QVERIFY(arg<std::vector<OvInOutInfo>>(s, 0, 0).empty());
        });
    addRow(
        "onConfCaptionChanged",
        [](IRookSDKCallbacks &c) {
            OvConfCaption caption;
            caption.content = "字幕";
            c.onConfCaptionChanged(caption);
        },
        {"sigConfCaptionChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvConfCaption>(s, 0, 0).content), QStringLiteral("字幕"));
        });
    addRow(
        "onSignInResult",
        [](IRookSDKCallbacks &c) {
            OvSubmitSignResult result;
            result.code = "VOTE_REPEAT";
            c.onSignInResult(result);
        },
        {"sigSubmitSignatureInfosResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvSubmitSignResult>(s, 0, 0).code), QStringLiteral("VOTE_REPEAT"));
        });
    addRow(
        "onApplySpeakingResult",
        [](IRookSDKCallbacks &c) {
            OvApplySpeakInfo info;
            info.type = "requestSpeak";
            c.onApplySpeakingResult(1, info);
        },
        {"sigOnInformation"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 1);
            QCOMPARE(text(arg<OvApplySpeakInfo>(s, 0, 1).type), QStringLiteral("requestSpeak"));
        });
    addRow(
        "onSetUserNameInMeetingResult",
        [](IRookSDKCallbacks &c) { c.onSetUserNameInMeetingResult(base(13)); },
        {"sigModifyUserNameInMeetingResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 13); });
    addRow(
        "onConfCallModeChanged",
        [](IRookSDKCallbacks &c) { c.onConfCallModeChanged(0, OvCallMode_AudioOnlyForced, "host"); },
        {"sigNeedChangeCallMode"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 0);
            QCOMPARE(arg<OvCallMode>(s, 0, 1), OvCallMode_AudioOnlyForced);
            QCOMPARE(arg<std::string>(s, 0, 2), std::string("host"));
        });
    addRow(
        "onInteractiveToolInfoResult",
        [](IRookSDKCallbacks &c) {
            OvInteractiveToolInfo info;
            info.event.questionnaireId = "q-1";
            c.onInteractiveToolInfoResult(info);
        },
        {"sigInteractiveToolInfoResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvInteractiveToolInfo>(s, 0, 0).event.questionnaireId), QStringLiteral("q-1"));
        });
    addRow(
        "onGetSensitiveWordsResult",
        [](IRookSDKCallbacks &c) {
            OvSensitiveWordsInfo info;
            info.words = texts({"alpha", "beta"});
            c.onGetSensitiveWordsResult(info);
        },
        {"sigSensitiveWords"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QStringList>(s, 0, 0),
                     QStringList({QStringLiteral("alpha"), QStringLiteral("beta")}));
        });
    addRow("onGetSensitiveWordsResult without words",
           [](IRookSDKCallbacks &c) { c.onGetSensitiveWordsResult(OvSensitiveWordsInfo()); }, {});
    addRow(
        "onGetWatermarkResult",
        [](IRookSDKCallbacks &c) {
            OvWatermarkInfo info;
            info.watermarkText = "Velmora";
            info.clearFlag = 1;
            c.onGetWatermarkResult(info);
        },
        {"sigWatermarkInformationg"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvWatermarkInfo>(s, 0, 0).watermarkText), QStringLiteral("Velmora"));
            QCOMPARE(arg<OvWatermarkInfo>(s, 0, 0).clearFlag, 1);
        });
    addRow("onMicStatusChanged", [](IRookSDKCallbacks &c) { c.onMicStatusChanged(true); }, {});
    addRow(
        "onNetworkIndicatorLevelChanged", [](IRookSDKCallbacks &c) { c.onNetworkIndicatorLevelChanged(3); },
        {"sigNetworkIndicatorLevel"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 3); });
    addRow(
        "onConfPropertyChanged",
        [](IRookSDKCallbacks &c) {
            OvConfProperty property;
            property.enableContentLive = true;
            property.onlyOwnerInvite = true;
            c.onConfPropertyChanged(property);
        },
        {"sigConfPropertyChanged", "sigEnableContentLive"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvConfProperty>(s, 0, 0).onlyOwnerInvite, true);
            QCOMPARE(arg<bool>(s, 1, 0), true);
        });
    addRow(
        "onHostAuthorityChanged", [](IRookSDKCallbacks &c) { c.onHostAuthorityChanged(false); },
        {"sigHostByPWResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({true, false}));
        });
    addRow(
        "onCoChairAuthorityChanged", [](IRookSDKCallbacks &c) { c.onCoChairAuthorityChanged(true); },
        {"sigCochairResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({false, true}));
        });
    addRow(
        "onIMPermissionChanged",
        [](IRookSDKCallbacks &c) {
            OvIMPermission permission;
            permission.firstChatSwitch = "on";
            c.onIMPermissionChanged(permission);
        },
        {"sigIMPermissionDidChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvIMPermission>(s, 0, 0).firstChatSwitch), QStringLiteral("on"));
        });
    addRow(
        "onModifyNameAuthority", [](IRookSDKCallbacks &c) { c.onModifyNameAuthority("meeting-7", true); },
        {"sigMeetingControlNameModify"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("meeting-7"));
            QCOMPARE(arg<bool>(s, 0, 1), true);
        });
    addRow(
        "onMeetingControlEnableSort",
        [](IRookSDKCallbacks &c) { c.onMeetingControlEnableSort("{\"sort\":1}"); },
        {"sigMeetingControlEnableSort"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("{\"sort\":1}"));
        });
    addRow(
        "onMeetingControlMuteActionChange",
        [](IRookSDKCallbacks &c) { c.onMeetingControlMuteActionChange("{\"op\":\"mute\"}"); },
        {"sigMeetingControlMuteChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("{\"op\":\"mute\"}"));
        });
    addRow(
        "onMeetingControlVideoMuteActionChange",
        [](IRookSDKCallbacks &c) {
            OvMeetingControlMuteChangeParam param;
            param.messageEn = "Turn on your camera";
            param.forced = true;
            c.onMeetingControlVideoMuteActionChange(param);
        },
        {"sigMeetingControlVideoMuteActionChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvMeetingControlMuteChangeParam>(s, 0, 0).messageEn),
                     QStringLiteral("Turn on your camera"));
            QCOMPARE(arg<OvMeetingControlMuteChangeParam>(s, 0, 0).forced, true);
        });
    addRow(
        "onSpeakersChanged",
        [](IRookSDKCallbacks &c) {
            OvArray<OvSpeakersInfoPut> speakers(2);
            speakers[0].energy = 80;
            speakers[1].callUri = "4004@SOFT";
            c.onSpeakersChanged(speakers);
        },
        {"sigSpeakerChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto speakers = arg<QVector<OvSpeakersInfoPut>>(s, 0, 0);
            QCOMPARE(speakers.size(), 2);
            QCOMPARE(speakers[0].energy, 80);
            QCOMPARE(text(speakers[1].callUri), QStringLiteral("4004@SOFT"));
        });
    addRow(
        "onRosterChanged",
        [](IRookSDKCallbacks &c) {
            OvRosterInfo info;
            info.entries = OvArray<OvRosterEntry>(2);
            info.entries[1].displayName = "Gil";
            info.totalNum = 2;
            c.onRosterChanged(info);
        },
        {"sigRosterChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto info = arg<OvRosterInfo>(s, 0, 0);
            QCOMPARE(info.entries.size(), 2);
            QCOMPARE(text(info.entries[1].displayName), QStringLiteral("Gil"));
        });
    addRow(
        "onVideoStreamChanged",
        [](IRookSDKCallbacks &c) {
            OvArray<OvVideoStreamInfo> streams(2);
            streams[0].dataSourceId = "LocalPreviewID";
            streams[1].videoState = 5;
            c.onVideoStreamChanged(streams);
        },
        {"sigStreamChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto streams = arg<std::vector<OvVideoStreamInfo>>(s, 0, 0);
            QCOMPARE(streams.size(), std::size_t(2));
            QCOMPARE(text(streams[0].dataSourceId), QStringLiteral("LocalPreviewID"));
            QCOMPARE(streams[1].videoState, 5);
        });
    addRow(
        "onConfInfoChanged",
        [](IRookSDKCallbacks &c) {
            OvConfInfo info;
            info.totalEpCount = 4;
            c.onConfInfoChanged(info);
        },
        {"sigConfMemberChanged"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvConfInfo>(s, 0, 0).totalEpCount, 4); });
    addRow(
        "onEndDynamicGroupResult", [](IRookSDKCallbacks &c) { c.onEndDynamicGroupResult(base(14)); },
        {"sigEndGroupResponse"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 14); });
    addRow(
        "onLogUploadResult",
        [](IRookSDKCallbacks &c) {
            OvLogUploadResult result;
            result.id = "L-1";
            c.onLogUploadResult(result);
        },
        {"sigUplogResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("L-1"));
        });
    addRow(
        "onLogUploadProgressChanged", [](IRookSDKCallbacks &c) { c.onLogUploadProgressChanged(50); },
        {"sigLogUploadPercent"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<double>(s, 0, 0), 50.0); });
    addRow(
        "onCanUseVideoVirtualBackground",
        [](IRookSDKCallbacks &c) { c.onCanUseVideoVirtualBackground(true); },
        {"sigCanUseVideoVirtualBackground"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    addRow("onReservedB", [](IRookSDKCallbacks &c) { c.onReservedB(true); }, {});
    addRow(
        "onCanUseDigitalHuman", [](IRookSDKCallbacks &c) { c.onCanUseDigitalHuman(true); },
        {"sigCanUseDigitalHuman"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    addRow(
        "onCanUseFaceRecognition", [](IRookSDKCallbacks &c) { c.onCanUseFaceRecognition(true, "ENT-1"); },
        {"sigCanUseFaceRecognition"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("ENT-1"));
        });
    addRow(
        "onAIFaceInfoResult",
        [](IRookSDKCallbacks &c) {
            OvFace face;
            face.sourceId = "src-1";
            face.type = 2;
            face.details = OvArray<OvFaceDetailInfo>(1);
            face.details[0].text1 = "Hana";
            c.onAIFaceInfoResult(face);
        },
        {"sigAIFaceInfoResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto face = arg<OvFace>(s, 0, 0);
            QCOMPARE(face.type, 2);
            QCOMPARE(text(face.details[0].text1), QStringLiteral("Hana"));
        });

    // --- Recording, logs, upgrade, downloads, schedules and cloud configuration ---
    addRow(
        "onRecordResult",
        [](IRookSDKCallbacks &c) { c.onRecordResult(OvCloudRecordState(1), 0, "{\"id\":1}", "started"); },
        {"sigRecvCloudRecordResponse"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(int(arg<OvCloudRecordState>(s, 0, 0)), 1);
            QCOMPARE(arg<int>(s, 0, 1), 0);
            QCOMPARE(arg<QString>(s, 0, 2), QStringLiteral("started"));
            QCOMPARE(int(arg<OvCloudRecordState>(e, 0, 0)), 1);
            QCOMPARE(arg<QString>(e, 0, 2), QStringLiteral("started"));
            QCOMPARE(arg<QString>(e, 0, 3), QStringLiteral("{\"id\":1}"));
        },
        {"sigRecvCloudRecordResponse"});
    addRow(
        "onRecordErrorResult", [](IRookSDKCallbacks &c) { c.onRecordErrorResult(base(3, "no space")); },
        {"sigRecordErrorResponse"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 3);
            QCOMPARE(text(arg<OvBaseResult>(e, 0, 0).message), QStringLiteral("no space"));
        },
        {"sigRecordErrorResponse"});
    addRow(
        "onLocalRecordStatusChanged",
        [](IRookSDKCallbacks &c) { c.onLocalRecordStatusChanged(true, "biz-1"); },
        {"sigLocalRecordStatusChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("biz-1"));
        });
    addRow(
        "onNearExpiredVodNoticeInfo",
        [](IRookSDKCallbacks &c) {
            OvNearExpiredVodNoticeInfo info;
            info.name = "Recording";
            info.count = 2;
            info.cleanDays = 7;
            info.popupNotice = true;
            c.onNearExpiredVodNoticeInfo(info);
        },
        {"sigNearExpiredVodNotice"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({QStringLiteral("Recording"), 2, 7}));
        });
    addRow("onNearExpiredVodNoticeInfo without a pop-up",
           [](IRookSDKCallbacks &c) {
               OvNearExpiredVodNoticeInfo info;
               info.count = 2;
               c.onNearExpiredVodNoticeInfo(info);
           },
           {});
    addRow(
        "onLocalRecordResult",
        [](IRookSDKCallbacks &c) {
            c.onLocalRecordResult(false, OvLocalRecordErrorType(4), "/records/a.mp4", "biz-2");
        },
        {"sigLocalRecordResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), false);
            QCOMPARE(int(arg<OvLocalRecordErrorType>(s, 0, 1)), 4);
            QCOMPARE(arg<QString>(s, 0, 2), QStringLiteral("/records/a.mp4"));
            QCOMPARE(arg<QString>(s, 0, 3), QStringLiteral("biz-2"));
        });
    addRow(
        "onLocalRecordDbChanged",
        [](IRookSDKCallbacks &c) {
            std::vector<OvLocalRecording> records(1);
            records[0].title = "Standup";
            c.onLocalRecordDbChanged(records);
        },
        {"sigLocalRecordDbChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto records = arg<std::vector<OvLocalRecording>>(s, 0, 0);
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(text(records[0].title), QStringLiteral("Standup"));
        });
    addRow("onTranslationLanguageConfigResult",
           [](IRookSDKCallbacks &c) {
               c.onTranslationLanguageConfigResult(OvTranslationLanguageConfigResult());
           },
           {});
    addRow(
        "onTranslatioWSMessageRecieved",
        [](IRookSDKCallbacks &c) {
            OvTranlationSource source;
            source.messageType = 2;
            source.languageId = 3;
            c.onTranslatioWSMessageRecieved(source);
        },
        {"sigTranslatioWSMessageRecieved"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvTranlationSource>(s, 0, 0).messageType, 2);
            QCOMPARE(arg<OvTranlationSource>(s, 0, 0).languageId, 3);
        });
    addRow(
        "onHostMeetingUrlResult",
        [](IRookSDKCallbacks &c) { c.onHostMeetingUrlResult("https://host.example.invalid", "Room"); },
        {"sigHostMeetingUrl"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args,
                     QVariantList({QStringLiteral("https://host.example.invalid"), QStringLiteral("Room")}));
        });
    addRow(
        "onConfMgmtChanged",
        [](IRookSDKCallbacks &c) {
            OvConfMgmtInfo info;
            info.muteMic = "forcemute";
            info.disableRecord = true;
            c.onConfMgmtChanged(info);
        },
        {"sigConfMgmtChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvConfMgmtInfo>(s, 0, 0).muteMic), QStringLiteral("forcemute"));
            QCOMPARE(arg<OvConfMgmtInfo>(s, 0, 0).disableRecord, true);
        });
    addRow(
        "onMeetingControlMuteResult", [](IRookSDKCallbacks &c) { c.onMeetingControlMuteResult(base(15)); },
        {"sigMeetingControlMuteResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 15); });
    addRow(
        "onGetMeetingControlConfigResult",
        [](IRookSDKCallbacks &c) {
            OvMeetingControlConfigInfo info;
            info.code = 16;
            c.onGetMeetingControlConfigResult(info);
        },
        {"sigMeetingControlConfig"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 16); });
    addRow(
        "onDynUpsDidFinishDownloadModule",
        [](IRookSDKCallbacks &c) {
            OvDynUpsInfo info;
            info.type = OvDynUpsModuleType(0x100000000LL);
            info.entry = "index.html";
            c.onDynUpsDidFinishDownloadModule(OvDynUpsModuleType(0x100000000LL), info);
        },
        {},
        [](const Deliveries &, const Deliveries &e) {
            QCOMPARE(qint64(arg<OvDynUpsModuleType>(e, 0, 0)), 0x100000000LL);
            QCOMPARE(text(arg<OvDynUpsInfo>(e, 0, 1).entry), QStringLiteral("index.html"));
        },
        {"sigDynUpsDidFinishDownloadModule"});
    addRow(
        "onDownloadStatusChanged",
        [](IRookSDKCallbacks &c) {
            const QByteArray path =
                QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("/下载/头像.png"));
            OvDownloadStatusInfo info;
            info.status = 2;
            info.filePath = OvString(path.constData(), std::size_t(path.size()));
            info.fileName = "\"a.png\"";
            info.url = "https://files.example.invalid/a.png";
            c.onDownloadStatusChanged(info);
        },
        {"sigDownloadResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto info = arg<OvDownloadStatusInfo>(s, 0, 0);
            QCOMPARE(info.status, 2);
            QCOMPARE(text(info.filePath), QStringLiteral("/下载/头像.png"));
            QCOMPARE(text(info.fileName), QStringLiteral("\"a.png\""));
            QCOMPARE(text(info.url), QStringLiteral("https://files.example.invalid/a.png"));
        });
    addRow(
        "onDownloadProgressChanged",
        [](IRookSDKCallbacks &c) {
            OvDownloadProgress progress;
            progress.url = "u";
            progress.progress = 0.25;
            c.onDownloadProgressChanged(progress);
        },
        {"sigDownloadProgress"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvDownloadProgress>(s, 0, 0).progress, 0.25);
        });
    addRow(
        "onReportCapabilityResult",
        [](IRookSDKCallbacks &c) {
            OvCapabilityResult result;
            result.capabilities = list<int>({15, 31});
            c.onReportCapabilityResult(result);
        },
        {"sigReportCapabilityResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto result = arg<OvCapabilityResult>(s, 0, 0);
            QCOMPARE(result.capabilities.size(), 2);
            QCOMPARE(result.capabilities[1], 31);
        });
    addRow("onReservedD", [](IRookSDKCallbacks &c) { c.onReservedD(); }, {});
    addRow(
        "onAuthSyncResult",
        [](IRookSDKCallbacks &c) {
            OvAuthSyncResult result;
            result.serverName = "auth.example.invalid";
            c.onAuthSyncResult(result);
        },
        {"sigAuthSyncResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvAuthSyncResult>(s, 0, 0).serverName), QStringLiteral("auth.example.invalid"));
        });
    addRow(
        "onCloudRecordPermissionChanged",
        [](IRookSDKCallbacks &c) { c.onCloudRecordPermissionChanged(true); },
        {"sigCloudRecordPermissionChanged"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<bool>(e, 0, 0), true);
        },
        {"sigCloudRecordPermissionChanged"});
    addRow(
        "onResUsageReport", [](IRookSDKCallbacks &c) { c.onResUsageReport(1, 2, 3, 4); },
        {"sigResUsageReport"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({1, 2, 3, 4}));
        });
    addRow(
        "onGetIMPermissionsResult", [](IRookSDKCallbacks &c) { c.onGetIMPermissionsResult(true); }, {},
        [](const Deliveries &, const Deliveries &e) { QCOMPARE(arg<bool>(e, 0, 0), true); },
        {"sigIMPermissionResult"});
    addRow(
        "onAICaptionLanguageSupportResult",
        [](IRookSDKCallbacks &c) { c.onAICaptionLanguageSupportResult(true); },
        {"sigAICaptionLanguageSupportResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    addRow(
        "onAICaptionInfoChanged",
        [](IRookSDKCallbacks &c) {
            OvAICaptionInfo info;
            info.translation = "hello";
            info.contentLanguage = 2;
            c.onAICaptionInfoChanged(info);
        },
        {"sigAICaptionInfoChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvAICaptionInfo>(s, 0, 0).translation), QStringLiteral("hello"));
            QCOMPARE(arg<OvAICaptionInfo>(s, 0, 0).contentLanguage, 2);
        });
    addRow(
        "onAITransMeetingNoteChanged",
        [](IRookSDKCallbacks &c) {
            OvAIMeetingNoteStatusInfo info;
            info.statusText = "on";
            c.onAITransMeetingNoteChanged(info);
        },
        {"sigAITransMeetingNoteChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvAIMeetingNoteStatusInfo>(s, 0, 0).statusText), QStringLiteral("on"));
        });
    addRow(
        "onGetCloudConfig",
        [](IRookSDKCallbacks &c) {
            OvCloudConfigResult result;
            result.json = "{\"g\":{\"showChat\":\"false\"}}";
            c.onGetCloudConfig(result);
        },
        {"sigCloudConfigResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(text(arg<OvCloudConfigResult>(s, 0, 0).json),
                     QStringLiteral("{\"g\":{\"showChat\":\"false\"}}"));
        });
    addRow(
        "onSyncMuteStatus",
        [](IRookSDKCallbacks &c) {
            OvArray<OvSyncMuteStatus> statuses(1);
            statuses[0].mute = 1;
            c.onSyncMuteStatus(2, statuses);
        },
        {"sigSyncMuteStatus"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 2);
            QCOMPARE(arg<std::vector<OvSyncMuteStatus>>(s, 0, 1).at(0).mute, 1);
        });
    addRow(
        "onMeetingInvitedPermisssion", [](IRookSDKCallbacks &c) { c.onMeetingInvitedPermisssion(true); },
        {"sigMeetingInvitedPermission"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
}

void TestRookSdkCallbacks::callbackReachesTheGuiThreadConverted()
{
    QFETCH(Step, step);
    QFETCH(QList<QByteArray>, signalNames);
    QFETCH(QList<QByteArray>, eventNames);
    QFETCH(Check, check);

    m_engine->playOnWorkerThread({step});
    deliver();

    QCOMPARE(m_signals->names(), signalNames);
    QCOMPARE(m_events->names(), eventNames);
    for (const Delivery &delivery : m_signals->deliveries + m_events->deliveries)
        QVERIFY2(delivery.onReceiverThread, delivery.name.constData());
    check(m_signals->deliveries, m_events->deliveries);
}

void TestRookSdkCallbacks::everySignalArgumentIsARegisteredMetatype()
{
    const QMetaObject &meta = RookSdkAdaptor::staticMetaObject;
    int signalCount = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (!(method.attributes() & QMetaMethod::Cloned))
            ++signalCount;
        const QList<QByteArray> types = method.parameterTypes();
        for (int p = 0; p < types.size(); ++p) {
            // The device list of the device-changed request is the engine's own array, by reference.
            if (method.name() == "sigDeviceChangedForMeeting" && p == 2)
                continue;
            QVERIFY2(QMetaType::type(types.at(p).constData()) != QMetaType::UnknownType,
                     (method.methodSignature() + " " + types.at(p)).constData());
        }
    }
    QCOMPARE(signalCount, 141);
}

void TestRookSdkCallbacks::callbacksAfterShutdownAreConvertedWithoutLogging()
{
    m_adaptor->shutdown();
    m_engine->clearCalls();
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.entries = OvArray<OvRosterEntry>(1);
        info.entries[0].displayName = "Ivo";
        c.onRosterChanged(info);
        c.onMeetingLocked(nullptr, true);
        c.onError(3);
    }});
    deliver();

    QCOMPARE(m_signals->names(), QList<QByteArray>({"sigRosterChanged", "initResult"}));
    QCOMPARE(text(arg<OvRosterInfo>(m_signals->deliveries, 0, 0).entries[0].displayName),
             QStringLiteral("Ivo"));
    QCOMPARE(m_engine->logLines(), QStringList());
}

void TestRookSdkCallbacks::oversizedListsAreDroppedWithALogLine_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("logLine");
    // The counts claim more items than any engine delivers; nothing behind them is read.
    QTest::newRow("streams") << Step([](IRookSDKCallbacks &c) {
        OvArray<OvVideoStreamInfo> streams(1);
        streams.count = 2000000;
        c.onVideoStreamChanged(streams);
        streams.count = 1;
    }) << QStringLiteral("RookSdkAdaptor::onVideoStreamChanged dropped, the list holds 2000000 items");
    QTest::newRow("roster") << Step([](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.entries = OvArray<OvRosterEntry>(1);
        info.entries.count = 2000000;
        c.onRosterChanged(info);
        info.entries.count = 1;
    }) << QStringLiteral("RookSdkAdaptor::onRosterChanged dropped, the list holds 2000000 items");
    QTest::newRow("roster texts") << Step([](IRookSDKCallbacks &c) {
        OvRosterInfo info;
        info.texts = OvArray<OvString>(1);
        info.texts.count = 2000000;
        c.onRosterChanged(info);
        info.texts.count = 1;
    }) << QStringLiteral("RookSdkAdaptor::onRosterChanged dropped, the list holds 2000000 items");
    QTest::newRow("speakers") << Step([](IRookSDKCallbacks &c) {
        OvArray<OvSpeakersInfoPut> speakers(1);
        speakers.count = 2000000;
        c.onSpeakersChanged(speakers);
        speakers.count = 1;
    }) << QStringLiteral("RookSdkAdaptor::onSpeakersChanged dropped, the list holds 2000000 items");
    QTest::newRow("call history") << Step([](IRookSDKCallbacks &c) {
        OvCallHistoryResult result;
        result.entries = OvArray<OvCallHistoryEntry>(1);
        result.entries.count = 2000000;
        c.onGetCallHistoryResult(result);
        result.entries.count = 1;
    }) << QStringLiteral("RookSdkAdaptor::onGetCallHistoryResult dropped, the list holds 2000000 items");
}

void TestRookSdkCallbacks::oversizedListsAreDroppedWithALogLine()
{
    QFETCH(Step, step);
    QFETCH(QString, logLine);
    m_engine->playOnWorkerThread({step});
    deliver();
    QCOMPARE(m_signals->names(), QList<QByteArray>());
    QCOMPARE(m_engine->logLines(), QStringList({logLine}));
}

void TestRookSdkCallbacks::callbacksLogWhatTheyReport()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onError(9);
        c.onMeetingLocked("m-2", true);
        c.onChangePasswordResult(base(3));
        c.onAuthCompositeResult(base(4));
        c.onConfCallModeChanged(1, OvCallMode_WaitingRoom, "lobby");
        OvRosterInfo roster;
        roster.totalNum = 12;
        roster.rosterType = 1;
        c.onRosterChanged(roster);
        OvConfInfo conf;
        conf.totalPeopleNum = 5;
        conf.chairman = "5005@SOFT";
        c.onConfInfoChanged(conf);
        OvConfMgmtInfo mgmt;
        mgmt.chairmanUri = "5005@SOFT";
        c.onConfMgmtChanged(mgmt);
        c.onHowlingDetected(true);
        c.onAppWindowCaptureStateChanged(true, false, false);
        OvMediaFileEventArg eventArg;
        eventArg.error = 6;
        c.onShareMediaFileStatusChanged(OvMediaFileEventType_STOP, eventArg);
        c.onMediaFileStart(true, true);
        c.onLocalRecordStatusChanged(false, "biz");
        c.onLocalRecordResult(true, OvLocalRecordErrorType(0), "/r.mp4", "biz");
        OvNearExpiredVodNoticeInfo notice;
        notice.name = "Rec";
        notice.count = 1;
        notice.cleanDays = 3;
        c.onNearExpiredVodNoticeInfo(notice);
        c.onScheduleMeetingChanged(OvScheduleEvent(1), false);
        c.onKickOut(OvKickOutReason(4006));
    }});
    QCOMPARE(
        m_engine->logLines(),
        QStringList({
            QStringLiteral("onSDKError : 9"),
            QStringLiteral("meeting id:m-2, locked status:1"),
            QStringLiteral("changepassword error"),
            QStringLiteral("onAuthCompositeResult code = 4"),
            QStringLiteral("[Qt][needChangeCallMode] => callIndex=1, callMode=7, reason=lobby"),
            QStringLiteral("onRosterChanged, totalNum : 12, rosterType : 1"),
            QStringLiteral("onConfInfoChanged, pcount : 5, chairman : 5005@SOFT"),
            QStringLiteral("onConfMgmtChanged, chairman : 5005@SOFT"),
            QStringLiteral("RookSdkAdaptor::onHowlingDetected (ManualMedia) detected: 1"),
            QStringLiteral("RookSdkAdaptor::onAppWindowCaptureStateChanged isClosed = 1, isOccluded = 0, "
                           "isPaused = 0"),
            QStringLiteral(
                "RookSdkAdaptor::onShareMediaFileStatusChanged, share media file - type:4, error；6"),
            QStringLiteral("RookSdkAdaptor::onMediaFileStart, share media file - has audio:1, has video；1"),
            QStringLiteral("RookSdkAdaptor::onLocalRecordStatusChanged isInRecord=0, bizId=biz"),
            QStringLiteral(
                "RookSdkAdaptor::onLocalRecordResult isSuccess=1, code=0, filePath=/r.mp4, bizId=biz"),
            QStringLiteral("RookSdkAdaptor::onNearExpiredVodNoticeInfo popupNotice=0, count=1, name=Rec, "
                           "cleanDays=3"),
            QStringLiteral("ScheduleMeetingChanged"),
            QStringLiteral("onKickOut : 4006"),
        }));
}

void TestRookSdkCallbacks::packedListsKeepTheirPlaceAmongTheOtherSignals()
{
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        c.onConfInfoChanged(OvConfInfo());
        c.onRosterChanged(OvRosterInfo());
        c.onMicEnergyChanged(1);
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(1));
        c.onConfMgmtChanged(OvConfMgmtInfo());
    }});
    deliver();
    QCOMPARE(m_signals->names(),
             QList<QByteArray>({"sigConfMemberChanged", "sigRosterChanged", "sigMicEnergyReported",
                                "sigStreamChanged", "sigConfMgmtChanged"}));
}

void TestRookSdkCallbacks::listsFromTheAdaptorsOwnThreadAreEmittedAtOnce()
{
    QSignalSpy rosters(m_adaptor.get(), &RookSdkAdaptor::sigRosterChanged);
    QSignalSpy streams(m_adaptor.get(), &RookSdkAdaptor::sigStreamChanged);
    m_engine->play({[](IRookSDKCallbacks &c) {
        c.onRosterChanged(OvRosterInfo());
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(2));
    }});
    QCOMPARE(rosters.size(), 1);
    QCOMPARE(streams.size(), 1);
    QCOMPARE(qvariant_cast<std::vector<OvVideoStreamInfo>>(streams[0][0]).size(), std::size_t(2));
}

TAMARO_TEST_MAIN(TestRookSdkCallbacks)
#include "tst_rooksdkcallbacks.moc"
