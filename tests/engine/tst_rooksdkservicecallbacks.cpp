// Engine callbacks of recording, logs, upgrade, downloads, schedules and cloud configuration, played from an
// engine thread: which signals and named events reach a receiver on the GUI thread, and with which converted
// arguments.

#include "callbacktable.h"
#include "testenvironment.h"

#include <QTextCodec>

using namespace RookSDK;

// Builds a table in which each row pairs one call on the engine's callback interface with what
// must come of it. A row holds a name, a lambda that makes the call, the signals expected, an
// optional check of the arguments and an optional list of named events. The fixture starts a
// recording before a row, playCallbackRow plays it, and the check then receives the recorded
// signals as s and the events as e. In arg<T>(s, 0, 2) the first number picks the delivery and the
// second its argument. Rows share nothing but the columns, so one can be added or removed alone.
class TestRookSdkServiceCallbacks : public QObject, private CallbackFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first row is played, so the rows all run under the same
    // temporary home.
    void initTestCase() { useTemporaryHome(); }
    // Qt Test runs init and cleanup around every data row, not just around the test function, so a
    // row never sees the deliveries of the row before it.
    void init() { startRecording(); }
    void cleanup() { stopRecording(); }

    // Qt Test pairs this with the function of the same name without _data: it is called first to
    // fill the table, and the test function then runs once for each row.
    void callbackReachesTheGuiThreadConverted_data();
    void callbackReachesTheGuiThreadConverted() { playCallbackRow(); }
};

void TestRookSdkServiceCallbacks::callbackReachesTheGuiThreadConverted_data()
{
    // Qt Test needs the columns before the first row, so this call has to stay ahead of every
    // addRow.
    addCallbackColumns();

    // The engine passes the JSON before the message, while the event carries the message at index
    // 2 and the JSON at index 3. The signal is checked only up to the message at index 2, so a
    // receiver that wants the JSON finds it in the event.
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
    // Signal and event both carry the whole OvBaseResult. The code is read from one and the
    // message from the other, so both paths are covered without repeating each check.
    addRow(
        "onRecordErrorResult", [](IRookSDKCallbacks &c) { c.onRecordErrorResult(base(3, "no space")); },
        {"sigRecordErrorResponse"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 3);
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvBaseResult>(e, 0, 0).message),
                     QStringLiteral("no space"));
        },
        {"sigRecordErrorResponse"});
    // With no event list at the end the row names only a signal, and the check leaves its second
    // parameter unnamed.
    addRow(
        "onLocalRecordStatusChanged",
        [](IRookSDKCallbacks &c) { c.onLocalRecordStatusChanged(true, "biz-1"); },
        {"sigLocalRecordStatusChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("biz-1"));
        });
    // The structure is flattened into three plain arguments: name, count and cleanDays.
    // popupNotice is not passed on, it decides whether the signal is sent at all, as the next row
    // shows.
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
            // Comparing the whole list fixes the number and the order of the arguments as well as
            // their values.
            QCOMPARE(s[0].args, QVariantList({QStringLiteral("Recording"), 2, 7}));
        });
    // The count is 2 as before but popupNotice keeps its default, and the empty list says that no
    // signal may follow. The row therefore relies on a default constructed structure asking for no
    // pop-up.
    addRow("onNearExpiredVodNoticeInfo without a pop-up",
           [](IRookSDKCallbacks &c) {
               OvNearExpiredVodNoticeInfo info;
               info.count = 2;
               c.onNearExpiredVodNoticeInfo(info);
           },
           {});
    // A failed recording: the false result travels with the error type 4, the path and the
    // business id, in the order of the callback's parameters.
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
            // One default constructed record with only its title set is enough to show that the
            // vector arrives with its size and its strings.
            std::vector<OvLocalRecording> records(1);
            records[0].title = "Standup";
            c.onLocalRecordDbChanged(records);
        },
        {"sigLocalRecordDbChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto records = arg<std::vector<OvLocalRecording>>(s, 0, 0);
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(RookSdkConvert::fromUtf8(records[0].title), QStringLiteral("Standup"));
        });
    // This callback has no visible outcome: the signal list is empty and there is nothing to
    // check.
    addRow("onTranslationLanguageConfigResult",
           [](IRookSDKCallbacks &c) {
               c.onTranslationLanguageConfigResult(OvTranslationLanguageConfigResult());
           },
           {});
    addRow(
        "onTranslatioWSMessageRecieved",
        [](IRookSDKCallbacks &c) {
            // Two different numbers, 2 and 3, so that a mix-up of the two fields would show.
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
    // The structure goes through whole. A string and a flag are read back, which covers both a
    // converted and a plain member.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvConfMgmtInfo>(s, 0, 0).muteMic),
                     QStringLiteral("forcemute"));
            QCOMPARE(arg<OvConfMgmtInfo>(s, 0, 0).disableRecord, true);
        });
    addRow(
        "onMeetingControlMuteResult", [](IRookSDKCallbacks &c) { c.onMeetingControlMuteResult(base(15)); },
        {"sigMeetingControlMuteResult"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 15); });
    // The signal's first argument is the bare int code taken out of the structure, here 16, unlike
    // the row above, where the whole OvBaseResult arrives.
    addRow(
        "onGetMeetingControlConfigResult",
        [](IRookSDKCallbacks &c) {
            OvMeetingControlConfigInfo info;
            info.code = 16;
            c.onGetMeetingControlConfigResult(info);
        },
        {"sigMeetingControlConfig"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<int>(s, 0, 0), 16); });
    // Reported as a named event only, so the signal list is empty and the check reads e alone.
    addRow(
        "onDynUpsDidFinishDownloadModule",
        [](IRookSDKCallbacks &c) {
            OvDynUpsInfo info;
            // 0x100000000 is 2 to the power of 32, or 4294967296. Cut down to 32 bits it would
            // become 0, so the value proves that the module type stays 64 bits wide on its way;
            // the check compares as qint64 for the same reason.
            info.type = OvDynUpsModuleType(0x100000000LL);
            info.entry = "index.html";
            c.onDynUpsDidFinishDownloadModule(OvDynUpsModuleType(0x100000000LL), info);
        },
        {},
        [](const Deliveries &, const Deliveries &e) {
            QCOMPARE(qint64(arg<OvDynUpsModuleType>(e, 0, 0)), 0x100000000LL);
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvDynUpsInfo>(e, 0, 1).entry),
                     QStringLiteral("index.html"));
        },
        {"sigDynUpsDidFinishDownloadModule"});
    addRow(
        "onDownloadStatusChanged",
        [](IRookSDKCallbacks &c) {
            // The engine hands over the file path in GBK here, and the check reads it back as
            // UTF-8, so the text has to be recoded in between. The bytes sit in a named local
            // because info is built from a pointer into them and must be usable until the callback
            // returns.
            const QByteArray path =
                QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("/下载/头像.png"));
            OvDownloadStatusInfo info;
            info.status = 2;
            // The length is given explicitly, so the encoded bytes are taken by count and not by a
            // search for their end.
            info.filePath = OvString(path.constData(), std::size_t(path.size()));
            // The quotes belong to the name and must arrive unchanged; neither they nor the ASCII
            // address below differ between GBK and UTF-8.
            info.fileName = "\"a.png\"";
            info.url = "https://files.example.invalid/a.png";
            c.onDownloadStatusChanged(info);
        },
        {"sigDownloadResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto info = arg<OvDownloadStatusInfo>(s, 0, 0);
            QCOMPARE(info.status, 2);
            QCOMPARE(RookSdkConvert::fromUtf8(info.filePath), QStringLiteral("/下载/头像.png"));
            QCOMPARE(RookSdkConvert::fromUtf8(info.fileName), QStringLiteral("\"a.png\""));
            QCOMPARE(RookSdkConvert::fromUtf8(info.url),
                     QStringLiteral("https://files.example.invalid/a.png"));
        });
    addRow(
        "onDownloadProgressChanged",
        [](IRookSDKCallbacks &c) {
            OvDownloadProgress progress;
            progress.url = "u";
            // 0.25 has an exact binary form, so no rounding can disturb the comparison.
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
            // Two entries, of which the second is checked, show that both the size and the order
            // of the list survive.
            result.capabilities = list<int>({15, 31});
            c.onReportCapabilityResult(result);
        },
        {"sigReportCapabilityResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto result = arg<OvCapabilityResult>(s, 0, 0);
            QCOMPARE(result.capabilities.size(), 2);
            QCOMPARE(result.capabilities[1], 31);
        });
    // A reserved callback without arguments: calling it must work and must send no signal.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvAuthSyncResult>(s, 0, 0).serverName),
                     QStringLiteral("auth.example.invalid"));
        });
    // Reported both ways, so the same flag is checked in the signal and in the event.
    addRow(
        "onCloudRecordPermissionChanged",
        [](IRookSDKCallbacks &c) { c.onCloudRecordPermissionChanged(true); },
        {"sigCloudRecordPermissionChanged"},
        [](const Deliveries &s, const Deliveries &e) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<bool>(e, 0, 0), true);
        },
        {"sigCloudRecordPermissionChanged"});
    // Four different numbers make a swap of two arguments visible, and the list comparison rejects
    // a missing or an extra one.
    addRow(
        "onResUsageReport", [](IRookSDKCallbacks &c) { c.onResUsageReport(1, 2, 3, 4); },
        {"sigResUsageReport"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({1, 2, 3, 4}));
        });
    // Another callback that ends in an event alone; the event's name differs from the callback's.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvAICaptionInfo>(s, 0, 0).translation),
                     QStringLiteral("hello"));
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvAIMeetingNoteStatusInfo>(s, 0, 0).statusText),
                     QStringLiteral("on"));
        });
    addRow(
        "onGetCloudConfig",
        [](IRookSDKCallbacks &c) {
            OvCloudConfigResult result;
            // The JSON has to arrive as the same text, not parsed or reformatted: the inner
            // "false" is still a quoted string in the check.
            result.json = "{\"g\":{\"showChat\":\"false\"}}";
            c.onGetCloudConfig(result);
        },
        {"sigCloudConfigResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvCloudConfigResult>(s, 0, 0).json),
                     QStringLiteral("{\"g\":{\"showChat\":\"false\"}}"));
        });
    addRow(
        "onSyncMuteStatus",
        [](IRookSDKCallbacks &c) {
            // The engine's own OvArray goes in and a std::vector comes out, so the receiver reads
            // the list through a different type from the one sent. The leading 2 is passed on as
            // an int.
            OvArray<OvSyncMuteStatus> statuses(1);
            statuses[0].mute = 1;
            c.onSyncMuteStatus(2, statuses);
        },
        {"sigSyncMuteStatus"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 2);
            // at() checks the index, so an empty vector raises an exception here and is not read
            // past its end.
            QCOMPARE(arg<std::vector<OvSyncMuteStatus>>(s, 0, 1).at(0).mute, 1);
        });
    addRow(
        "onMeetingInvitedPermisssion", [](IRookSDKCallbacks &c) { c.onMeetingInvitedPermisssion(true); },
        {"sigMeetingInvitedPermission"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
}

// The class with Q_OBJECT lives in a source file, so its moc output is included after it, where
// the class is already defined.
TAMARO_TEST_MAIN(TestRookSdkServiceCallbacks)
#include "tst_rooksdkservicecallbacks.moc"
