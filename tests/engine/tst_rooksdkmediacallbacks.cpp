// Engine callbacks of media, devices, content, annotation and whiteboard, played from an engine thread: which
// signals and named events reach a receiver on the GUI thread, and with which converted arguments.

#include "callbacktable.h"
#include "testenvironment.h"

using namespace RookSDK;

// Each row holds a name, a function that makes one engine callback, the names of the signals
// expected from it and, where arguments matter, a check of what arrived. The private base supplies
// the recording and the playing, so this class contributes the table.
class TestRookSdkMediaCallbacks : public QObject, private CallbackFixture
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the whole table, so the home directory is settled before the first
    // recording starts.
    void initTestCase() { useTemporaryHome(); }
    // Qt Test calls init and cleanup around every data row, so each row starts a recording of its
    // own and does not see signals from the row before.
    void init() { startRecording(); }
    void cleanup() { stopRecording(); }

    void callbackReachesTheGuiThreadConverted_data();
    void callbackReachesTheGuiThreadConverted() { playCallbackRow(); }
};

void TestRookSdkMediaCallbacks::callbackReachesTheGuiThreadConverted_data()
{
    // Qt Test needs the columns defined before the first row is added, so this call has to stay
    // first.
    addCallbackColumns();

    addRow(
        "onVideoFrameReady",
        [](IRookSDKCallbacks &c) {
            // The pixels live in this function and are gone once it returns. The check runs later
            // on the receiving side, so it can pass only if the bytes were copied during the
            // callback.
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
            // In arg<T>(s, i, j), i selects the delivered signal in order of arrival and j its
            // argument, both counted from zero. The type must be the one the signal carries, here
            // a QString made from the engine's text.
            QCOMPARE(arg<QString>(s, 0, 0), QStringLiteral("LocalPreviewID"));
            const auto frame = arg<SDKVideoFrameWrapper>(s, 0, 1);
            QCOMPARE(frame.length, 4);
            QCOMPARE(frame.width, 2);
            QCOMPARE(frame.mirror, true);
            // The fields arrive with their numbers unchanged, and the pixels are compared by
            // content, since the wrapper keeps them in its own buffer.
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
    // An empty list of signals means that the callback must cause none. With no deliveries there
    // are no arguments to look at, so the row has no check.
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
            // Two different numbers, 1 and 2, reveal an exchange of the two fields.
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
            // The record travels whole, with its texts still in the engine's type, so the check
            // converts the field itself before comparing it.
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvUpgradeCheckResult>(s, 0, 0).version),
                     QStringLiteral("7.0.1"));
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
            // Comparing the complete argument list also fixes the number of arguments, which
            // reading them one by one would not.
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
            // The event kind and its details are separate arguments, so the check reads the kind
            // at position 0 and the position 1200 from the record at position 1.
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
    // The start and stop rows use opposite flag pairs, true and false here, false and true there,
    // so exchanged arguments are noticed in either.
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
    // Four different numbers fix the order of the coordinates, because any exchange would change
    // the list.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvWhiteBoardInfo>(s, 0, 0).title), QStringLiteral("Board"));
        });
    // A callback without arguments needs no check function. The arrival of the named signal is all
    // there is to test.
    addRow("onWhiteboardStop", [](IRookSDKCallbacks &c) { c.onWhiteboardStop(); }, {"sigWhiteboardStop"});
    addRow(
        "onWhiteboardReceiveLine",
        [](IRookSDKCallbacks &c) { c.onWhiteboardReceiveLine(stroke("#ff6666ff")); },
        {"sigWhiteboardReceiveLine"},
        [](const Deliveries &s, const Deliveries &) {
            const auto line = arg<OvUI::UILine>(s, 0, 0);
            QCOMPARE(line.groupId, 7);
            // The colour "#ff6666ff" is not the transparent one, so the conversion chooses tool 2.
            // The annotation row passes "#00000000" and expects 3.
            QCOMPARE(line.tool, 2);
            QCOMPARE(line.owner, QStringLiteral("owner@SOFT"));
            QCOMPARE(line.points, QVector<QPoint>({QPoint(10, 20), QPoint(30, 40)}));
        });
    addRow("onWhiteboardClean", [](IRookSDKCallbacks &c) { c.onWhiteboardClean(); }, {"sigWhiteboardClean"});
    addRow("onAnnotationStart", [](IRookSDKCallbacks &c) { c.onAnnotationStart(); }, {"sigAnnotationStart"});
    // Signals are matched by name as text, so the expected name has to follow the signal's own
    // spelling letter for letter.
    addRow("onAnnotationStop", [](IRookSDKCallbacks &c) { c.onAnnotationStop(); }, {"sigAnnotationStoped"});
    addRow(
        "onAnnotationReceiveLine",
        [](IRookSDKCallbacks &c) { c.onAnnotationReceiveLine(stroke("#00000000")); },
        {"sigAnnotationReceiveLine"},
        [](const Deliveries &s, const Deliveries &) {
            const auto line = arg<OvUI::UILine>(s, 0, 0);
            // The transparent colour makes the stroke an eraser, tool 3. This row also reads
            // target and finished, which the whiteboard row leaves out, so together the two cover
            // more of the stroke.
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
            // This identifier arrives as a std::string, not a QString. Asking for the wrong type
            // would not find the value.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvMeetingRoomInfoForInstant>(s, 0, 0).number),
                     QStringLiteral("100200300"));
            QCOMPARE(arg<OvMeetingRoomInfoForInstant>(s, 0, 0).inMeeting, true);
        });
    addRow("onConfHandupCancelledResult", [](IRookSDKCallbacks &c) { c.onConfHandupCancelledResult(); },
           {"sigConfHandupCancelled"});
    addRow(
        "onConfInOutNotification",
        [](IRookSDKCallbacks &c) {
            OvArray<OvInOutInfo> infos(1);
            // The list is destroyed when this function ends, so the vector that the receiver gets
            // must hold its own copies of the texts.
            infos[0].displayName = "Finn";
            infos[0].kind = "out";
            c.onConfInOutNotification(infos);
        },
        {"sigInOutReminder"},
        [](const Deliveries &s, const Deliveries &) {
            const auto infos = arg<std::vector<OvInOutInfo>>(s, 0, 0);
            QCOMPARE(infos.size(), std::size_t(1));
            QCOMPARE(RookSdkConvert::fromUtf8(infos[0].kind), QStringLiteral("out"));
        });
    addRow(
        "onConfInOutNotification with a negative count",
        [](IRookSDKCallbacks &c) {
            OvArray<OvInOutInfo> infos(1);
            // One element exists while the count says -3. The signal must still be sent, with an
            // empty vector, so receivers learn that the notification came.
            infos.count = -3;
            c.onConfInOutNotification(infos);
            // The list gets its true count back before it goes out of scope at the end of this
            // function.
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
            // The caption is UTF-8 in the engine's text, and its characters must be intact after
            // the record has been copied to the receiver.
            caption.content = "字幕";
            c.onConfCaptionChanged(caption);
        },
        {"sigConfCaptionChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvConfCaption>(s, 0, 0).content), QStringLiteral("字幕"));
        });
    addRow(
        "onSignInResult",
        [](IRookSDKCallbacks &c) {
            OvSubmitSignResult result;
            // The code of this result is a text, unlike the numeric codes of the results built
            // with base().
            result.code = "VOTE_REPEAT";
            c.onSignInResult(result);
        },
        {"sigSubmitSignatureInfosResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvSubmitSignResult>(s, 0, 0).code),
                     QStringLiteral("VOTE_REPEAT"));
        });
    addRow(
        "onApplySpeakingResult",
        [](IRookSDKCallbacks &c) {
            OvApplySpeakInfo info;
            info.type = "requestSpeak";
            // The number and the record are passed on side by side, so the check finds 1 at
            // position 0 and the type text inside the record at position 1.
            c.onApplySpeakingResult(1, info);
        },
        {"sigOnInformation"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<int>(s, 0, 0), 1);
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvApplySpeakInfo>(s, 0, 1).type),
                     QStringLiteral("requestSpeak"));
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
            // The identifier sits one level down, in the event inside the record, so the copy has
            // to reach nested parts as well.
            info.event.questionnaireId = "q-1";
            c.onInteractiveToolInfoResult(info);
        },
        {"sigInteractiveToolInfoResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvInteractiveToolInfo>(s, 0, 0).event.questionnaireId),
                     QStringLiteral("q-1"));
        });
    addRow(
        "onGetSensitiveWordsResult",
        [](IRookSDKCallbacks &c) {
            OvSensitiveWordsInfo info;
            // The receiver gets the bare list of words and not the record around it, in the
            // engine's order and as Qt strings.
            info.words = texts({"alpha", "beta"});
            c.onGetSensitiveWordsResult(info);
        },
        {"sigSensitiveWords"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<QStringList>(s, 0, 0),
                     QStringList({QStringLiteral("alpha"), QStringLiteral("beta")}));
        });
    // A default record has no words, and then no signal may be sent. This differs from the in-out
    // notification, which is reported even when its list is empty.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvWatermarkInfo>(s, 0, 0).watermarkText),
                     QStringLiteral("Velmora"));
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
            // One callback leads to two signals. The first carries the whole record and the second
            // repeats this one flag by itself, which is why the check below reads it from delivery
            // 1.
            property.enableContentLive = true;
            property.onlyOwnerInvite = true;
            c.onConfPropertyChanged(property);
        },
        {"sigConfPropertyChanged", "sigEnableContentLive"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvConfProperty>(s, 0, 0).onlyOwnerInvite, true);
            QCOMPARE(arg<bool>(s, 1, 0), true);
        });
    // The callback has a single flag, but its signal carries two. With false passed in, the pair
    // must be true and false, in this order.
    addRow(
        "onHostAuthorityChanged", [](IRookSDKCallbacks &c) { c.onHostAuthorityChanged(false); },
        {"sigHostByPWResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(s[0].args, QVariantList({true, false}));
        });
    // The counterpart to the row above: true passed in must give false and true. The two rows
    // together keep the host signal and the co-chair signal apart.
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
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvIMPermission>(s, 0, 0).firstChatSwitch),
                     QStringLiteral("on"));
        });
    // The raw text from the callback becomes a QString, and the flag follows it as a second
    // argument.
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
            // Unlike the two JSON callbacks before it, this one delivers a typed record, so the
            // check reads its fields directly.
            param.messageEn = "Turn on your camera";
            param.forced = true;
            c.onMeetingControlVideoMuteActionChange(param);
        },
        {"sigMeetingControlVideoMuteActionChange"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(RookSdkConvert::fromUtf8(arg<OvMeetingControlMuteChangeParam>(s, 0, 0).messageEn),
                     QStringLiteral("Turn on your camera"));
            QCOMPARE(arg<OvMeetingControlMuteChangeParam>(s, 0, 0).forced, true);
        });
    addRow(
        "onSpeakersChanged",
        [](IRookSDKCallbacks &c) {
            OvArray<OvSpeakersInfoPut> speakers(2);
            // The first speaker gets an energy and the second an address, so the check tells
            // whether both elements arrived and whether their order was kept.
            speakers[0].energy = 80;
            speakers[1].callUri = "4004@SOFT";
            c.onSpeakersChanged(speakers);
        },
        {"sigSpeakerChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto speakers = arg<QVector<OvSpeakersInfoPut>>(s, 0, 0);
            QCOMPARE(speakers.size(), 2);
            QCOMPARE(speakers[0].energy, 80);
            QCOMPARE(RookSdkConvert::fromUtf8(speakers[1].callUri), QStringLiteral("4004@SOFT"));
        });
    addRow(
        "onRosterChanged",
        [](IRookSDKCallbacks &c) {
            OvRosterInfo info;
            // The second entry is the one that gets a name, while the first stays at its defaults.
            // Finding "Gil" at index 1 shows that the entry list inside the record was copied
            // complete and in order.
            info.entries = OvArray<OvRosterEntry>(2);
            info.entries[1].displayName = "Gil";
            info.totalNum = 2;
            c.onRosterChanged(info);
        },
        {"sigRosterChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto info = arg<OvRosterInfo>(s, 0, 0);
            QCOMPARE(info.entries.size(), 2);
            QCOMPARE(RookSdkConvert::fromUtf8(info.entries[1].displayName), QStringLiteral("Gil"));
        });
    addRow(
        "onVideoStreamChanged",
        [](IRookSDKCallbacks &c) {
            // Streams travel in a std::vector, whereas speakers travel in a QVector. The type
            // asked for in the check has to match the container of the signal.
            OvArray<OvVideoStreamInfo> streams(2);
            streams[0].dataSourceId = "LocalPreviewID";
            streams[1].videoState = 5;
            c.onVideoStreamChanged(streams);
        },
        {"sigStreamChanged"},
        [](const Deliveries &s, const Deliveries &) {
            const auto streams = arg<std::vector<OvVideoStreamInfo>>(s, 0, 0);
            QCOMPARE(streams.size(), std::size_t(2));
            QCOMPARE(RookSdkConvert::fromUtf8(streams[0].dataSourceId), QStringLiteral("LocalPreviewID"));
            QCOMPARE(streams[1].videoState, 5);
        });
    addRow(
        "onConfInfoChanged",
        [](IRookSDKCallbacks &c) {
            OvConfInfo info;
            info.totalEpCount = 4;
            info.chairman = "700001@SOFT";
            // Three member entries with a total of 4 keep the two numbers apart. The first signal
            // must deliver all three entries, while the summary must report 3 as joinedMemberCount
            // with an empty entry list, and a count taken from totalEpCount would give 4.
            info.joinedMembers.entries = OvArray<OvConfMemberEntry>(3);
            c.onConfInfoChanged(info);
        },
        {"sigConfMemberChanged", "sigConfSummaryChanged"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<OvConfInfo>(s, 0, 0).totalEpCount, 4);
            QCOMPARE(arg<OvConfInfo>(s, 0, 0).joinedMembers.entries.size(), 3);
            // The summary's figures come without the member entries, only their count.
            const OvConfSummary summary = arg<OvConfSummary>(s, 1, 0);
            QCOMPARE(summary.info.totalEpCount, 4);
            QCOMPARE(summary.info.chairman, OvString("700001@SOFT"));
            QCOMPARE(summary.info.joinedMembers.entries.size(), 0);
            QCOMPARE(summary.joinedMemberCount, 3);
        });
    addRow(
        "onEndDynamicGroupResult", [](IRookSDKCallbacks &c) { c.onEndDynamicGroupResult(base(14)); },
        {"sigEndGroupResponse"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<OvBaseResult>(s, 0, 0).code, 14); });
    addRow(
        "onLogUploadResult",
        [](IRookSDKCallbacks &c) {
            OvLogUploadResult result;
            // Apart from the identifier, the fields keep their defaults. The first signal must
            // then report true together with the identifier, and the second must name the kind of
            // upload as OvLogUploadType_Logs.
            result.id = "L-1";
            c.onLogUploadResult(result);
        },
        {"sigUplogResult", "sigLogUploadResult"},
        [](const Deliveries &s, const Deliveries &) {
            QCOMPARE(arg<bool>(s, 0, 0), true);
            QCOMPARE(arg<QString>(s, 0, 1), QStringLiteral("L-1"));
            // The enumeration is sent as an int in this signal, so both sides are compared as
            // numbers.
            QCOMPARE(arg<int>(s, 1, 0), int(OvLogUploadType_Logs));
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
    // The reserved callback must stay silent: the engine may call it, and no signal may follow.
    addRow("onReservedB", [](IRookSDKCallbacks &c) { c.onReservedB(true); }, {});
    addRow(
        "onCanUseDigitalHuman", [](IRookSDKCallbacks &c) { c.onCanUseDigitalHuman(true); },
        {"sigCanUseDigitalHuman"},
        [](const Deliveries &s, const Deliveries &) { QCOMPARE(arg<bool>(s, 0, 0), true); });
    // The flag and the text are separate arguments, and the text has become a QString by the time
    // it is read at position 1.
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
            // The face holds a list of details inside the record. Its array is released when this
            // function ends, so the text read from details[0] below must belong to the receiver's
            // own copy.
            face.details = OvArray<OvFaceDetailInfo>(1);
            face.details[0].text1 = "Hana";
            c.onAIFaceInfoResult(face);
        },
        {"sigAIFaceInfoResult"},
        [](const Deliveries &s, const Deliveries &) {
            const auto face = arg<OvFace>(s, 0, 0);
            QCOMPARE(face.type, 2);
            QCOMPARE(RookSdkConvert::fromUtf8(face.details[0].text1), QStringLiteral("Hana"));
        });
}

// These rows depend on deliveries to the GUI thread, whereas the tests started with the APPLESS
// macro compare their results directly.
TAMARO_TEST_MAIN(TestRookSdkMediaCallbacks)
#include "tst_rooksdkmediacallbacks.moc"
