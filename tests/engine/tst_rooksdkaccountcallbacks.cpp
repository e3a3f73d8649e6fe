// Engine callbacks of connection, account and configuration, played from an engine thread: which signals and
// named events reach a receiver on the GUI thread, and with which converted arguments.

#include "callbacktable.h"
#include "testenvironment.h"

#include <limits>

using namespace RookSDK;

// Each row of the data function holds one callback to play, the signal names expected from it, an
// optional check of the arguments and, last, the named events expected. The check receives the
// signal deliveries as its first parameter and the named events as its second. arg<T>(s, 0, 1)
// reads the first delivery's second argument as a T. QObject has to stay the first base class,
// because moc requires it.
class TestRookSdkAccountCallbacks : public QObject, private CallbackFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    // Qt Test runs init() and cleanup() around every data row, not once for the table, so
    // recording starts afresh for each callback and deliveries of one row do not count in the
    // next.
    void init() { startRecording(); }
    void cleanup() { stopRecording(); }

    // Qt Test finds the table by its name: the test function's name plus _data. Renaming one
    // without the other would leave the test without rows.
    void callbackReachesTheGuiThreadConverted_data();
    void callbackReachesTheGuiThreadConverted() { playCallbackRow(); }
};

void TestRookSdkAccountCallbacks::callbackReachesTheGuiThreadConverted_data()
{
    // Qt Test needs the columns of a table before its first row, so this call has to stay ahead of
    // every addRow.
    addCallbackColumns();

    addRow(
        "onError", [](IRookSDKCallbacks &c) { c.onError(7); }, {"initResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 7); });
    addRow(
        "onSocksProxyValidateResult", [](IRookSDKCallbacks &c) { c.onSocksProxyValidateResult("OK"); },
        {"sigSocksProxyValidateCompleted"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("OK"));
        });
    // A null text still has to produce the signal. QString() compares equal to an empty string, so
    // the check accepts either a null or an empty QString.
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
    // An empty list of names means that the callback must raise no signal. These rows guard
    // against a callback that starts to reach the client unnoticed.
    addRow("onWsConnectStateChanged", [](IRookSDKCallbacks &c) { c.onWsConnectStateChanged(true, "up"); },
           {});
    // The whole result struct travels as one signal argument, so it must survive the queued copy
    // between threads. The fraction in 1.5 would expose a conversion to an integer on the way.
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
            // OvString is turned into a QString first, so the comparison is by text and a failure
            // prints both values.
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvRouteListResult>(s, 0, 0).routes[0].name),
                     QStringLiteral("north"));
        });
    // The counterpart of the row above: a result without routes raises no signal at all, so a
    // receiver is not told about an empty list.
    addRow("onGetRouteListResult without routes",
           [](IRookSDKCallbacks &c) { c.onGetRouteListResult(OvRouteListResult()); }, {});
    // base(3) builds a result with code 3. The receiver gets that code as a plain int and not the
    // result struct; several rows below follow the same pattern.
    addRow(
        "onSaveRouteCodeResult", [](IRookSDKCallbacks &c) { c.onSaveRouteCodeResult(base(3)); },
        {"sigSaveRouteCodeResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 3); });
    addRow(
        "onDeleteRouteCodeResult", [](IRookSDKCallbacks &c) { c.onDeleteRouteCodeResult(base(4)); },
        {"sigDeleteRouteCodeResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 4); });
    // State, error and account arrive as three separate arguments, in the order of the callback's
    // parameters.
    addRow(
        "onLoginStateChanged",
        [](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account("Alice", 5)); },
        {"sigLoginResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvLoginState>(s, 0, 0), OvLoginState_LoggedIn);
            QCOMPARE(arg<int>(s, 0, 1), 0);
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvAccountInfo>(s, 0, 2).displayName),
                     QStringLiteral("Alice"));
            QCOMPARE(arg<OvAccountInfo>(s, 0, 2).userId, 5);
        });
    // One callback fans out into three signals, and the error signal is among them although a name
    // and a picture were delivered as well. The row has no argument check, so what it fixes is
    // which signals appear.
    addRow("onGetUserFullInfo",
           [](IRookSDKCallbacks &c) {
               OvAccountInfo info = account("Bob", 6);
               info.profilePicture = "https://pictures.example.invalid/bob.png";
               c.onGetUserFullInfo(info, 10002000);
           },
           {"sigUserNameChanged", "sigUserProfileChanged", "sigGetUserFullInfoError"});
    // The reason is made from a number by a cast and compared as an int, so the number itself must
    // come through unchanged.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvNewRegisterResult>(s, 0, 0).message),
                     QStringLiteral("taken"));
        });
    addRow(
        "onSendVerifyCodeShortMessageResult",
        [](IRookSDKCallbacks &c) {
            // The text holds characters outside ASCII on purpose. It reaches the callback as UTF-8
            // bytes, and decoding them as Latin-1 would turn each Chinese character into several
            // wrong ones and fail the comparison below.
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
    // Code 0 becomes true. The second argument is the code written as text, here "0", and not a
    // message from the engine.
    addRow(
        "onChangePasswordResult success", [](IRookSDKCallbacks &c) { c.onChangePasswordResult(base(0)); },
        {"sigPasswordChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("0"));
        });
    // A code other than 0 becomes false, and the receiver can still learn which one it was from
    // the text "77".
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvServerConfig>(s, 0, 0).serverHost),
                     QStringLiteral("meet.example.invalid"));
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvUpdateProfileResult>(s, 0, 0).value),
                     QStringLiteral("bob@example.invalid"));
        });
    // The code keeps its default here, and the result is published in two ways: as a signal and as
    // a named event. A low performance event comes along with it.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvClientConfigResult>(s, 0, 0).uiCustomization.logoUrl),
                     QStringLiteral("logo.png"));
            // Index 1, because sigLowPerfMode is the first named event of this row and the
            // configuration the second. Swapping the two in the adaptor would make this read the
            // wrong delivery.
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvClientConfigResult>(e, 1, 0).uiCustomization.logoUrl),
                     QStringLiteral("logo.png"));
        },
        {"sigLowPerfMode", "sigClientConfigResult"});
    // With a code such as 401 the configuration is not passed on, so receivers keep what they had
    // and get no signal about the failure.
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
    // The count comes as an int and the JSON text next to it exactly as the engine sent it;
    // parsing is left to the receiver.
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
            // A count of 9 lies under the cap tested further down and must arrive unchanged.
            result.maxVideoCount = 9;
            result.callRecovery = true;
            c.onDeviceConfigResult(result);
        },
        {"sigDeviceConfig"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvDeviceConfigResult>(s, 0, 0).maxVideoCount, 9);
            QCOMPARE(arg<OvDeviceConfigResult>(s, 0, 0).callRecovery, true);
        });
    // Each video the engine may show is a native window made ahead: a count no screen shows is capped.
    for (const int count : {100000, std::numeric_limits<int>::max()}) {
        // Both counts must come out as 100, and the largest int also shows that the limit holds at
        // the end of the type's range. The count is part of the row name to keep the two rows
        // apart. The lambda captures it by value, because it is played after this function and its
        // loop variable are gone.
        addRow(
            QStringLiteral("onDeviceConfigResult with %1 videos").arg(count).toUtf8().constData(),
            [count](IRookSDKCallbacks &c) {
                OvDeviceConfigResult result;
                result.maxVideoCount = count;
                c.onDeviceConfigResult(result);
            },
            {"sigDeviceConfig"},
            [](const Deliveries &s, const Deliveries &) {
                QCOMPARE(arg<OvDeviceConfigResult>(s, 0, 0).maxVideoCount, 100);
            });
    }
    addRow(
        "onGetThirdPlatformsResult",
        [](IRookSDKCallbacks &c) {
            OvThirdPlatformsResult result;
            // The result code is a text and is separate from the numeric code that other results
            // carry. With "10200" the platforms are passed on; the next row shows another text
            // stopping them.
            result.resultCode = "10200";
            result.platforms = OvArray<OvThirdPlatformInfo>(1);
            result.platforms[0].name = "Authority";
            c.onGetThirdPlatformsResult(result);
        },
        {"sigGetThirdCompanyInfo"},
        [](const Deliveries &s, const Deliveries &) {
            // The engine's own array type ends at the adaptor: the receiver gets a std::vector of
            // the same entries.
            const auto platforms = arg<std::vector<OvThirdPlatformInfo>>(s, 0, 0);
            // QCOMPARE wants both sides of one type, hence the std::size_t. On failure it returns
            // from the lambda, so the access below does not run on an empty vector.
            QCOMPARE(platforms.size(), std::size_t(1));
            QCOMPARE(RookSdkConvert::fromUtf8(platforms[0].name), QStringLiteral("Authority"));
        });
    // The code keeps its default here, so it is the differing result code alone that suppresses
    // the signal.
    addRow("onGetThirdPlatformsResult with another result code",
           [](IRookSDKCallbacks &c) {
               OvThirdPlatformsResult result;
               result.resultCode = "10500";
               c.onGetThirdPlatformsResult(result);
           },
           {});
    // The first of three outcomes for this callback. On success the sign-on data fills the first
    // argument and the second, the error text, stays empty.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvSSOInfo>(s, 0, 0).domain),
                     QStringLiteral("corp.example.invalid"));
            QCOMPARE(arg<OvSSOInfo>(s, 0, 0).openMode, 1);
            QCOMPARE(arg<QString>(s, 0, 1), QString());
        });
    // Unlike for the platforms above, another result code still raises the signal, now with the
    // error text filled in.
    addRow(
        "onGetEnterpriseDomainNameResult with another result code",
        [](IRookSDKCallbacks &c) {
            OvEnterpriseDomainNameResult result;
            result.resultCode = "10404";
            result.errorInfo = "unknown domain";
            // Set so that the check can prove it is dropped: the receiver must see an empty domain
            // next to the error text, not a half-valid answer.
            result.ssoInfo.domain = "ignored";
            c.onGetEnterpriseDomainNameResult(result);
        },
        {"sigGetSSOInfo"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvSSOInfo>(s, 0, 0).domain), QString());
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("unknown domain"));
        });
    // A numeric code other than the default silences the callback completely, so a receiver
    // waiting for sigGetSSOInfo gets no answer in this case.
    addRow("onGetEnterpriseDomainNameResult failure",
           [](IRookSDKCallbacks &c) {
               OvEnterpriseDomainNameResult result;
               result.code = 1;
               c.onGetEnterpriseDomainNameResult(result);
           },
           {});
    addRow("onGetEnterpriseInfoResult",
           [](IRookSDKCallbacks &c) { c.onGetEnterpriseInfoResult(OvEnterpriseInfoResult()); }, {});
    // Played with a plain value just to show that the callback is accepted and leads to no signal.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCloudMeetingRoomResult>(s, 0, 0).meetingNumber),
                     QStringLiteral("900100"));
        });
    // The same callback as above with code 2: the room data is withheld and no signal tells of the
    // failure.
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
            // The switch is a text, "true", and not a bool; the receiver gets the struct with the
            // text as it is.
            info.onlyScheduledCall = "true";
            c.onGetConfConfigAboutScheduledCallResult(info);
        },
        {"sigGetChargeMeetingConfConfigJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvOnlySchemeMeetingInfo>(s, 0, 0).onlyScheduledCall),
                     QStringLiteral("true"));
        });
    // Here the receiver gets the whole OvBaseResult, so the message "busy" stays available beside
    // the code. The similar sigUpdateConfConfigJson above hands over the code as an int.
    addRow(
        "onUpdateConfConfigAboutScheduledCallResult",
        [](IRookSDKCallbacks &c) { c.onUpdateConfConfigAboutScheduledCallResult(base(6, "busy")); },
        {"sigUpdateChargeMeetingConfConfigJson"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 6);
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvBaseResult>(s, 0, 0).message), QStringLiteral("busy"));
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvMeetingCapacityInfo>(s, 0, 0).upgradeUrl),
                     QStringLiteral("https://upgrade.example.invalid"));
        });
    // This and the next two rows play successful answers to settings requests; success is not
    // reported to the client by any signal.
    addRow("onSetNoDisturbInCallResult", [](IRookSDKCallbacks &c) { c.onSetNoDisturbInCallResult(base(0)); },
           {});
    addRow("onSetNoDisturbInHostingResult",
           [](IRookSDKCallbacks &c) { c.onSetNoDisturbInHostingResult(base(0)); }, {});
    addRow("onSetRecoveryConfAfterReconnectionResult",
           [](IRookSDKCallbacks &c) { c.onSetRecoveryConfAfterReconnectionResult(base(0)); }, {});
    // Id 0 lets the name change through, while id 99 in the next row stops it. The name is the
    // same in both rows, so the id alone decides.
    addRow("onUserNameChanged", [](IRookSDKCallbacks &c) { c.onUserNameChanged(0, "Carl"); },
           {"sigUserNameChanged"});
    addRow("onUserNameChanged of another user", [](IRookSDKCallbacks &c) { c.onUserNameChanged(99, "Carl"); },
           {});
    addRow(
        "onUIDisplayChanged",
        [](IRookSDKCallbacks &c) {
            // Two switches are sent, one whose key matches a field of the configuration and one
            // that matches none. The unknown one must neither fail the callback nor keep the known
            // one from being applied.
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
            // The signal and the named event carry the same switches but different codes: -1 in
            // the signal, 0 in the event. A receiver that tests the code for success would
            // therefore treat the two differently.
            QCOMPARE(cached.code, -1);
            QCOMPARE(cached.uiCustomization.showRecording, true);
            const OvClientConfigResult published = arg<OvClientConfigResult>(e, 0, 0);
            QCOMPARE(published.code, 0);
            QCOMPARE(published.uiCustomization.showRecording, true);
        },
        {"sigClientConfigResult"});
    // The signal's name differs from the callback's, so the row also records which of the client's
    // signals belongs to it.
    addRow("onUserHasValidateEmail", [](IRookSDKCallbacks &c) { c.onUserHasValidateEmail(); },
           {"sigValidateMailSuccess"});
    addRow("onApiGatewayInfoChanged",
           [](IRookSDKCallbacks &c) { c.onApiGatewayInfoChanged(OvApiGatewayInfo()); }, {});
    addRow("onKeepAliveTimeOut", [](IRookSDKCallbacks &c) { c.onKeepAliveTimeOut(); },
           {"sigKeepAliveTimeOut"});
    addRow("onGetLiveDomainUrlResult",
           [](IRookSDKCallbacks &c) { c.onGetLiveDomainUrlResult(OvLiveDomainUrlResult()); }, {});
    // Entries are not passed on in the engine's type but turned into a list of OvCallRecord, whose
    // fields are ready for display as QString.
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
            // The icon is derived from the call type: type 1 becomes the path of the incoming call
            // picture, so the view needs no mapping of its own.
            QCOMPARE(rows[0].typeIcon, QStringLiteral(":/res/home/call_in.png"));
        });
    // With code 3 no signal is raised, so a failed request does not reach receivers as an empty
    // history.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCallUserInfo>(s, 0, 0).numberType),
                     QStringLiteral("CONFERENCE"));
        });
    // The JSON text is handed on as a string without being parsed or reformatted, so the
    // comparison is exact.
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
}

// These rows need an application object with an event loop: what the engine thread emits is queued
// for the GUI thread and arrives there only while events are processed.
TAMARO_TEST_MAIN(TestRookSdkAccountCallbacks)
#include "tst_rooksdkaccountcallbacks.moc"
