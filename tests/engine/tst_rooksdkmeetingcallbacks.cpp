// Engine callbacks of calls, conference and meeting control, played from an engine thread: which signals and
// named events reach a receiver on the GUI thread, and with which converted arguments.

#include "callbacktable.h"
#include "testenvironment.h"

using namespace RookSDK;

// Qt Test finds a slot's rows by name, so the _data suffix must follow if the slot is renamed.
// Each row runs between its own startRecording() and stopRecording(), so a delivery from one row
// can't count for the next.
class TestRookSdkMeetingCallbacks : public QObject, private CallbackFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init() { startRecording(); }
    void cleanup() { stopRecording(); }

    void callbackReachesTheGuiThreadConverted_data();
    void callbackReachesTheGuiThreadConverted() { playCallbackRow(); }
};

void TestRookSdkMeetingCallbacks::callbackReachesTheGuiThreadConverted_data()
{
    addCallbackColumns();

    // A row takes its name, the callback to play, the expected signals, a check of their arguments
    // and the expected named events; the last two can be left out. In the check, s holds the
    // signal deliveries and e the named events, and arg<T>(s, 0, 1) reads argument 1 of delivery 0
    // as a T. This row expects the same name on both routes, so the check reads both.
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
            // The text inside the delivered struct is still the engine's string type, so it is
            // converted from UTF-8 before it can be compared with a QString.
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCallStateInfo>(e, 0, 0).number),
                     QStringLiteral("100200300"));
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCallInfo>(s, 0, 0).callerUri),
                     QStringLiteral("2002@SOFT"));
        });
    // The first argument alone picks the signal: true gives sigCallInvited, false gives
    // sigInvitedCanceled. With no check passed, this row covers the arrival and not the arguments.
    addRow("onCallInvited withdrawn", [](IRookSDKCallbacks &c) { c.onCallInvited(false, OvCallInfo()); },
           {"sigInvitedCanceled"});
    addRow(
        "onMeetingInvited", [](IRookSDKCallbacks &c) { c.onMeetingInvited("100200301", "Eva"); },
        {"sigInvitedToMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("100200301"));
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("Eva"));
        });
    // Null pointers must still lead to a delivery. QString compares null and empty as equal, so
    // the check accepts either form.
    addRow(
        "onMeetingInvited with null texts",
        [](IRookSDKCallbacks &c) { c.onMeetingInvited(nullptr, nullptr); }, {"sigInvitedToMeeting"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QString>(s, 0, 0), QString());
            QCOMPARE(arg<QString>(s, 0, 1), QString());
        });
    // An empty signal list is an expectation too: the callback is played and must cause no signal.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCallableInfo>(s, 0, 0).pictureUrl),
                     QStringLiteral("pic"));
        });
    addRow(
        "onGetScheduledMeetingInfoResult",
        [](IRookSDKCallbacks &c) {
            OvTheLatestMeetingResult result;
            // This start time is far above 2147483647, the largest 32-bit int, so a conversion
            // that narrowed it on the way would fail the comparison.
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
            // The engine's array arrives as a std::vector. QCOMPARE leaves the lambda on a
            // mismatch, so the size check also guards the access to results[1]. Reading the second
            // element shows that more than the first one was copied, and in order.
            QCOMPARE(results.size(), std::size_t(2));
            QCOMPARE(RookSdkConvert::fromUtf8(results[1].entryKey), QStringLiteral("200"));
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvMeetingConlictInfo>(s, 0, 0).title),
                     QStringLiteral("Weekly"));
        });
    // The result object built by base(8) is reduced to its plain number: receivers get the int 8.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvScheduleMeetingInfo>(s, 0, 0).scheduleId),
                     QStringLiteral("s-1"));
        });
    // The value 3 is cast to the enum on the way in and back to int in the check, so the row
    // depends on the number and not on an enumerator's name.
    addRow(
        "onScheduleMeetingChanged",
        [](IRookSDKCallbacks &c) { c.onScheduleMeetingChanged(OvScheduleEvent(3), true); },
        {"sigScheduledEvent"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(int(arg<OvScheduleEvent>(s, 0, 0)), 3);
            QCOMPARE(arg<bool>(s, 0, 1), true);
        });
    // Six different numbers go in and no signal may come out.
    addRow("onReservedC", [](IRookSDKCallbacks &c) { c.onReservedC(1, 2, 3, 4, 5, 6); }, {});
}

// The test class is declared in a .cpp file, so the moc output has to be included here; without it
// the meta-object of the Q_OBJECT class would be missing at link time.
TAMARO_TEST_MAIN(TestRookSdkMeetingCallbacks)
#include "tst_rooksdkmeetingcallbacks.moc"
