/*
 * Pins the texts of the cache keys, so that a changed letter, case or path segment fails a test
 * instead of silently making a different key. A table pairs what each listed key function returns
 * with a text written out by hand; the test then runs once per row, compares the two and checks
 * the host. The key that takes an argument has a row and also a test of its own with an ordinary
 * name. The class needs no window and is registered for the folder's shared main.
 */
#include <cachekeys.h>

#include <QUrl>
#include <QtTest>

// Stored values are found again only under exactly these texts.
class TestCacheKeys : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with everyKeyHasItsExactText by the _data suffix and calls it once before
    // the rows run, so the key functions are called here and not in the test itself. The table is
    // filled by hand: a new key function needs a row of its own to be covered. Rows are sorted by
    // the expected text, ignoring case, which puts the qt.app.service keys before the
    // qt.user.service ones.
    void everyKeyHasItsExactText_data()
    {
        // QFETCH looks the columns up by name and type, so both must match the test below. Each
        // row streams its values in this order, first the function's answer and then the literal.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The row's tag is the function's name, which Qt Test prints with a failure and accepts on
        // the command line to run one row alone.
        QTest::newRow("cacheKeyCaptureVideo")
            << cacheKeyCaptureVideo() << QStringLiteral("tamaro://qt.app.service/capture/video");
        QTest::newRow("cacheKeyDeviceConfigAudioCaptureName")
            << cacheKeyDeviceConfigAudioCaptureName()
            << QStringLiteral("tamaro://qt.app.service/deviceConfig/audioCaptureName");
        QTest::newRow("cacheKeyDeviceConfigAudioPlayName")
            << cacheKeyDeviceConfigAudioPlayName()
            << QStringLiteral("tamaro://qt.app.service/deviceConfig/audioPlayName");
        QTest::newRow("cacheKeyDeviceConfigVideoDeviceName")
            << cacheKeyDeviceConfigVideoDeviceName()
            << QStringLiteral("tamaro://qt.app.service/deviceConfig/videoDeviceName");
        QTest::newRow("cacheKeyErrorCodeCachePath")
            << cacheKeyErrorCodeCachePath() << QStringLiteral("tamaro://qt.app.service/errorCode/cachePath");
        // This text has no group segment: the name follows the host directly, as it does for
        // hardwareAcceleration, logoUrl and privacyDisplayed.
        QTest::newRow("cacheKeyFirstVideoUserIds")
            << cacheKeyFirstVideoUserIds() << QStringLiteral("tamaro://qt.app.service/firstVideoUserIds");
        QTest::newRow("cacheKeyHardwareAcceleration")
            << cacheKeyHardwareAcceleration()
            << QStringLiteral("tamaro://qt.app.service/hardwareAcceleration");
        QTest::newRow("cacheKeyLoginAutoLoginStatus")
            << cacheKeyLoginAutoLoginStatus()
            << QStringLiteral("tamaro://qt.app.service/login/autoLoginStatus");
        // The underscore and the capital after it belong to the text, though the function's name
        // shows no underscore. The path therefore cannot be worked out from the function's name,
        // which is why the expected texts are literals.
        QTest::newRow("cacheKeyLoginSsoDomain")
            << cacheKeyLoginSsoDomain() << QStringLiteral("tamaro://qt.app.service/login/sso_Domain");
        QTest::newRow("cacheKeyLoginSsoRememberDomain")
            << cacheKeyLoginSsoRememberDomain()
            << QStringLiteral("tamaro://qt.app.service/login/sso_RememberDomain");
        // Despite the shared start of the function names, this key is not under login/ like the
        // rows above it. Its path is the single segment loginPrivacyChecked.
        QTest::newRow("cacheKeyLoginPrivacyChecked")
            << cacheKeyLoginPrivacyChecked() << QStringLiteral("tamaro://qt.app.service/loginPrivacyChecked");
        QTest::newRow("cacheKeyLogoUrl")
            << cacheKeyLogoUrl() << QStringLiteral("tamaro://qt.app.service/logoUrl");
        // The meetingResume values have a key each; the table has no key for the group itself.
        QTest::newRow("cacheKeyMeetingResumeAccount")
            << cacheKeyMeetingResumeAccount()
            << QStringLiteral("tamaro://qt.app.service/meetingResume/account");
        QTest::newRow("cacheKeyMeetingResumeEndReason")
            << cacheKeyMeetingResumeEndReason()
            << QStringLiteral("tamaro://qt.app.service/meetingResume/endReason");
        QTest::newRow("cacheKeyMeetingResumeLastTime")
            << cacheKeyMeetingResumeLastTime()
            << QStringLiteral("tamaro://qt.app.service/meetingResume/lastTime");
        // The last segment has a small i, unlike the camel case of endReason and lastTime beside
        // it. The comparison is case-sensitive, so meetingId would fail.
        QTest::newRow("cacheKeyMeetingResumeMeetingid")
            << cacheKeyMeetingResumeMeetingid()
            << QStringLiteral("tamaro://qt.app.service/meetingResume/meetingid");
        QTest::newRow("cacheKeyMeetingResumeNum")
            << cacheKeyMeetingResumeNum() << QStringLiteral("tamaro://qt.app.service/meetingResume/num");
        // A different key from cacheKeyProxy further down: this one is under newsetting/, that one
        // under setting/. A value stored under one is not found under the other.
        QTest::newRow("cacheKeyNewsettingProxy")
            << cacheKeyNewsettingProxy() << QStringLiteral("tamaro://qt.app.service/newsetting/proxy");
        QTest::newRow("cacheKeyPrivacyDisplayed")
            << cacheKeyPrivacyDisplayed() << QStringLiteral("tamaro://qt.app.service/privacyDisplayed");
        // This text and the next differ by one letter, httpPort against httpsPort, so a row copied
        // from its neighbour has to be changed in the tag, the call and the literal.
        QTest::newRow("cacheKeyServerConfigHttpPort")
            << cacheKeyServerConfigHttpPort()
            << QStringLiteral("tamaro://qt.app.service/serverConfig/httpPort");
        QTest::newRow("cacheKeyServerConfigHttpsPort")
            << cacheKeyServerConfigHttpsPort()
            << QStringLiteral("tamaro://qt.app.service/serverConfig/httpsPort");
        QTest::newRow("cacheKeyServerConfigServerName")
            << cacheKeyServerConfigServerName()
            << QStringLiteral("tamaro://qt.app.service/serverConfig/serverName");
        // From here to the end of the qt.app.service rows the path has a setting/ segment that the
        // function names leave out. The last segment is spelled as in the function's name, letter
        // for letter.
        QTest::newRow("cacheKeyCpature")
            << cacheKeyCpature() << QStringLiteral("tamaro://qt.app.service/setting/cpature");
        // Data is joined to the name within the same segment: the text ends in
        // setting/cpatureData, not in setting/cpature/data. The decodeSpeed, encodeSpeed and
        // render pairs are built the same way.
        QTest::newRow("cacheKeyCpatureData")
            << cacheKeyCpatureData() << QStringLiteral("tamaro://qt.app.service/setting/cpatureData");
        QTest::newRow("cacheKeyDecodeSpeed")
            << cacheKeyDecodeSpeed() << QStringLiteral("tamaro://qt.app.service/setting/decodeSpeed");
        QTest::newRow("cacheKeyDecodeSpeedData")
            << cacheKeyDecodeSpeedData() << QStringLiteral("tamaro://qt.app.service/setting/decodeSpeedData");
        QTest::newRow("cacheKeyEncodeSpeed")
            << cacheKeyEncodeSpeed() << QStringLiteral("tamaro://qt.app.service/setting/encodeSpeed");
        QTest::newRow("cacheKeyEncodeSpeedData")
            << cacheKeyEncodeSpeedData() << QStringLiteral("tamaro://qt.app.service/setting/encodeSpeedData");
        QTest::newRow("cacheKeyEnterSound")
            << cacheKeyEnterSound() << QStringLiteral("tamaro://qt.app.service/setting/enterSound");
        QTest::newRow("cacheKeyProxy")
            << cacheKeyProxy() << QStringLiteral("tamaro://qt.app.service/setting/proxy");
        QTest::newRow("cacheKeyRender")
            << cacheKeyRender() << QStringLiteral("tamaro://qt.app.service/setting/render");
        QTest::newRow("cacheKeyRenderData")
            << cacheKeyRenderData() << QStringLiteral("tamaro://qt.app.service/setting/renderData");
        // The host changes to qt.user.service here and stays so for the rest of the table. The
        // host is part of the text, so the same path under the other host would be another key.
        QTest::newRow("cacheKeyCompatibilityConferenceNumber")
            << cacheKeyCompatibilityConferenceNumber()
            << QStringLiteral("tamaro://qt.user.service/compatibility/conference/number");
        // The last segment is timestamp in small letters, while the wsTimeStamp key below has a
        // capital S.
        QTest::newRow("cacheKeyCompatibilityConferenceTimestamp")
            << cacheKeyCompatibilityConferenceTimestamp()
            << QStringLiteral("tamaro://qt.user.service/compatibility/conference/timestamp");
        // This key is directly under the host, whereas cacheKeyH5CacheData is under setting/.
        QTest::newRow("cacheKeyH5ConfigInfo")
            << cacheKeyH5ConfigInfo() << QStringLiteral("tamaro://qt.user.service/h5ConfigInfo");
        // This key and the next differ by the word Default in the middle, so neither text is the
        // beginning of the other.
        QTest::newRow("cacheKeyNameDefaultSupportCharacters")
            << cacheKeyNameDefaultSupportCharacters()
            << QStringLiteral("tamaro://qt.user.service/nameDefaultSupportCharacters");
        QTest::newRow("cacheKeyNameSupportCharacters")
            << cacheKeyNameSupportCharacters()
            << QStringLiteral("tamaro://qt.user.service/nameSupportCharacters");
        QTest::newRow("cacheKeyNotShowSaveHistorySubtitle")
            << cacheKeyNotShowSaveHistorySubtitle()
            << QStringLiteral("tamaro://qt.user.service/notShowSaveHistorySubtitle");
        // Directly under the host, while the similarly named liveRedPoint is under setting/. The
        // same holds for notShowSaveHistorySubtitle above and notShowPwdWillExpired below.
        QTest::newRow("cacheKeyScheduleMeetingRedPoint")
            << cacheKeyScheduleMeetingRedPoint()
            << QStringLiteral("tamaro://qt.user.service/scheduleMeetingRedPoint");
        // From here to wsTimeStamp the texts are under setting/, again without a hint of it in the
        // function names.
        QTest::newRow("cacheKeyAlwaysShowToolbar")
            << cacheKeyAlwaysShowToolbar()
            << QStringLiteral("tamaro://qt.user.service/setting/alwaysShowToolbar");
        QTest::newRow("cacheKeyAudioMuteOfWaitingRoom")
            << cacheKeyAudioMuteOfWaitingRoom()
            << QStringLiteral("tamaro://qt.user.service/setting/audioMuteOfWaitingRoom");
        QTest::newRow("cacheKeyAutoAdjustMicEnergy")
            << cacheKeyAutoAdjustMicEnergy()
            << QStringLiteral("tamaro://qt.user.service/setting/autoAdjustMicEnergy");
        // One text may be the beginning of another: backNoise also starts backNoiseData, and
        // enhanceVoice starts enhanceVoicePermission. Whole strings are compared, so a function
        // that answered the shorter text for the longer key would fail.
        QTest::newRow("cacheKeyBackNoise")
            << cacheKeyBackNoise() << QStringLiteral("tamaro://qt.user.service/setting/backNoise");
        QTest::newRow("cacheKeyBackNoiseData")
            << cacheKeyBackNoiseData() << QStringLiteral("tamaro://qt.user.service/setting/backNoiseData");
        QTest::newRow("cacheKeyCameraMicGuideDisplayed")
            << cacheKeyCameraMicGuideDisplayed()
            << QStringLiteral("tamaro://qt.user.service/setting/cameraMicGuideDisplayed");
        QTest::newRow("cacheKeyCameraMicSettingDisplayed")
            << cacheKeyCameraMicSettingDisplayed()
            << QStringLiteral("tamaro://qt.user.service/setting/cameraMicSettingDisplayed");
        // Not the same key as useMicCameraMuteDefault below, whose name contains these words;
        // micMuteDefault is a third one.
        QTest::newRow("cacheKeyCameraMuteDefault")
            << cacheKeyCameraMuteDefault()
            << QStringLiteral("tamaro://qt.user.service/setting/cameraMuteDefault");
        QTest::newRow("cacheKeyCleanReplyVoice")
            << cacheKeyCleanReplyVoice()
            << QStringLiteral("tamaro://qt.user.service/setting/cleanReplyVoice");
        QTest::newRow("cacheKeyCleanReplyVoiceData")
            << cacheKeyCleanReplyVoiceData()
            << QStringLiteral("tamaro://qt.user.service/setting/cleanReplyVoiceData");
        QTest::newRow("cacheKeyDualWindow")
            << cacheKeyDualWindow() << QStringLiteral("tamaro://qt.user.service/setting/dualWindow");
        QTest::newRow("cacheKeyEchoAutoMute")
            << cacheKeyEchoAutoMute() << QStringLiteral("tamaro://qt.user.service/setting/echoAutoMute");
        QTest::newRow("cacheKeyEchoLocalShareWindow")
            << cacheKeyEchoLocalShareWindow()
            << QStringLiteral("tamaro://qt.user.service/setting/echoLocalShareWindow");
        QTest::newRow("cacheKeyEnhanceVoice")
            << cacheKeyEnhanceVoice() << QStringLiteral("tamaro://qt.user.service/setting/enhanceVoice");
        QTest::newRow("cacheKeyEnhanceVoicePermission")
            << cacheKeyEnhanceVoicePermission()
            << QStringLiteral("tamaro://qt.user.service/setting/enhanceVoicePermission");
        // The only row whose function takes an argument. The characters %1 are passed as the name
        // itself and are expected back unchanged as the last segment. That shows where the name
        // goes, but a function that ignored its argument and returned this pattern would also
        // pass, so dataKeyCarriesItsName tries an ordinary name.
        QTest::newRow("cacheKeyH5CacheData")
            << cacheKeyH5CacheData(QStringLiteral("%1"))
            << QStringLiteral("tamaro://qt.user.service/setting/h5CacheData/%1");
        QTest::newRow("cacheKeyIgnoreThisEdition")
            << cacheKeyIgnoreThisEdition()
            << QStringLiteral("tamaro://qt.user.service/setting/ignoreThisEdition");
        // The lastVideo keys capitalise each word, as in lastVideoBeauty and lastVideoVirtualBg,
        // while the later videobeauty, videofilter and videovirtualbg do not. Copying the ending
        // from one set to the other gives a wrong text.
        QTest::newRow("cacheKeyLastVideoBeauty")
            << cacheKeyLastVideoBeauty()
            << QStringLiteral("tamaro://qt.user.service/setting/lastVideoBeauty");
        QTest::newRow("cacheKeyLastVideoFilter")
            << cacheKeyLastVideoFilter()
            << QStringLiteral("tamaro://qt.user.service/setting/lastVideoFilter");
        QTest::newRow("cacheKeyLastVideoVirtualBg")
            << cacheKeyLastVideoVirtualBg()
            << QStringLiteral("tamaro://qt.user.service/setting/lastVideoVirtualBg");
        QTest::newRow("cacheKeyLiveRedPoint")
            << cacheKeyLiveRedPoint() << QStringLiteral("tamaro://qt.user.service/setting/liveRedPoint");
        QTest::newRow("cacheKeyLocalRecordingFilePath")
            << cacheKeyLocalRecordingFilePath()
            << QStringLiteral("tamaro://qt.user.service/setting/localRecordingFilePath");
        QTest::newRow("cacheKeyMicMuteDefault")
            << cacheKeyMicMuteDefault() << QStringLiteral("tamaro://qt.user.service/setting/micMuteDefault");
        QTest::newRow("cacheKeyMultiShareWindow")
            << cacheKeyMultiShareWindow()
            << QStringLiteral("tamaro://qt.user.service/setting/multiShareWindow");
        QTest::newRow("cacheKeyNotShowPwdWillExpired")
            << cacheKeyNotShowPwdWillExpired()
            << QStringLiteral("tamaro://qt.user.service/setting/notShowPwdWillExpired");
        QTest::newRow("cacheKeyPerModeState")
            << cacheKeyPerModeState() << QStringLiteral("tamaro://qt.user.service/setting/perModeState");
        QTest::newRow("cacheKeyPerModeUserHaveBeenChecked")
            << cacheKeyPerModeUserHaveBeenChecked()
            << QStringLiteral("tamaro://qt.user.service/setting/perModeUserHaveBeenChecked");
        // Plural Urls here, singular Url in selectedRemoteVirtualBgUrl below.
        QTest::newRow("cacheKeyRemoteVirtualBgUrls")
            << cacheKeyRemoteVirtualBgUrls()
            << QStringLiteral("tamaro://qt.user.service/setting/remoteVirtualBgUrls");
        QTest::newRow("cacheKeyRequestUnmute")
            << cacheKeyRequestUnmute() << QStringLiteral("tamaro://qt.user.service/setting/requestUnmute");
        QTest::newRow("cacheKeySelectedRemoteVirtualBgUrl")
            << cacheKeySelectedRemoteVirtualBgUrl()
            << QStringLiteral("tamaro://qt.user.service/setting/selectedRemoteVirtualBgUrl");
        QTest::newRow("cacheKeyShowSpeakerName")
            << cacheKeyShowSpeakerName()
            << QStringLiteral("tamaro://qt.user.service/setting/showSpeakerName");
        // The letters of the last segment are those of the function's name, and the stored text
        // has to keep them.
        QTest::newRow("cacheKeyUsedFristVideo")
            << cacheKeyUsedFristVideo() << QStringLiteral("tamaro://qt.user.service/setting/usedFristVideo");
        QTest::newRow("cacheKeyUseMicCameraMuteDefault")
            << cacheKeyUseMicCameraMuteDefault()
            << QStringLiteral("tamaro://qt.user.service/setting/useMicCameraMuteDefault");
        QTest::newRow("cacheKeyUseOsHandle")
            << cacheKeyUseOsHandle() << QStringLiteral("tamaro://qt.user.service/setting/useOsHandle");
        QTest::newRow("cacheKeyUseOsHandleData")
            << cacheKeyUseOsHandleData()
            << QStringLiteral("tamaro://qt.user.service/setting/useOsHandleData");
        // Small b after video, followed in the next row by a capital C in videoContentEnhance. The
        // video keys mix both forms, so the case has to be taken from the literal and not from a
        // rule.
        QTest::newRow("cacheKeyVideobeauty")
            << cacheKeyVideobeauty() << QStringLiteral("tamaro://qt.user.service/setting/videobeauty");
        QTest::newRow("cacheKeyVideoContentEnhance")
            << cacheKeyVideoContentEnhance()
            << QStringLiteral("tamaro://qt.user.service/setting/videoContentEnhance");
        QTest::newRow("cacheKeyVideoDenoising")
            << cacheKeyVideoDenoising() << QStringLiteral("tamaro://qt.user.service/setting/videoDenoising");
        QTest::newRow("cacheKeyVideoDigitalHuman")
            << cacheKeyVideoDigitalHuman()
            << QStringLiteral("tamaro://qt.user.service/setting/videoDigitalHuman");
        QTest::newRow("cacheKeyVideofilter")
            << cacheKeyVideofilter() << QStringLiteral("tamaro://qt.user.service/setting/videofilter");
        // Three sibling keys share this beginning. Level and Switch extend the segment itself, so
        // videoLightAdjust is a key of its own and not a folder for the other two.
        QTest::newRow("cacheKeyVideoLightAdjust")
            << cacheKeyVideoLightAdjust()
            << QStringLiteral("tamaro://qt.user.service/setting/videoLightAdjust");
        QTest::newRow("cacheKeyVideoLightAdjustLevel")
            << cacheKeyVideoLightAdjustLevel()
            << QStringLiteral("tamaro://qt.user.service/setting/videoLightAdjustLevel");
        QTest::newRow("cacheKeyVideoLightAdjustSwitch")
            << cacheKeyVideoLightAdjustSwitch()
            << QStringLiteral("tamaro://qt.user.service/setting/videoLightAdjustSwitch");
        QTest::newRow("cacheKeyVideoMirror")
            << cacheKeyVideoMirror() << QStringLiteral("tamaro://qt.user.service/setting/videoMirror");
        QTest::newRow("cacheKeyVideoMuteOfWaitingRoom")
            << cacheKeyVideoMuteOfWaitingRoom()
            << QStringLiteral("tamaro://qt.user.service/setting/videoMuteOfWaitingRoom");
        QTest::newRow("cacheKeyVideovirtualbg")
            << cacheKeyVideovirtualbg() << QStringLiteral("tamaro://qt.user.service/setting/videovirtualbg");
        // Differs from the row above by the ending list, in small letters and without a separator.
        QTest::newRow("cacheKeyVideovirtualbglist")
            << cacheKeyVideovirtualbglist()
            << QStringLiteral("tamaro://qt.user.service/setting/videovirtualbglist");
        QTest::newRow("cacheKeyWsTimeStamp")
            << cacheKeyWsTimeStamp() << QStringLiteral("tamaro://qt.user.service/setting/wsTimeStamp");
        // The segment is settings/ with an s, unlike the setting/ of the rows before it, and two
        // more segments follow it.
        QTest::newRow("cacheKeySettingsFaceDetectEnable")
            << cacheKeySettingsFaceDetectEnable()
            << QStringLiteral("tamaro://qt.user.service/settings/faceDetect/enable");
        QTest::newRow("cacheKeyShareContentOptions")
            << cacheKeyShareContentOptions()
            << QStringLiteral("tamaro://qt.user.service/shareContent/options");
        // The last segment consists of digits alone; it is still text, compared like the others.
        QTest::newRow("cacheKeyUiConfig188")
            << cacheKeyUiConfig188() << QStringLiteral("tamaro://qt.user.service/uiConfig/188");
        QTest::newRow("cacheKeyUiConfigFeedback288")
            << cacheKeyUiConfigFeedback288()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/feedback288");
        QTest::newRow("cacheKeyUiConfigFeedbackService")
            << cacheKeyUiConfigFeedbackService()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/feedbackService");
        // An underscore before Invite, as in startMeeting_Invite and startMeeting_Wx below, while
        // profileEnterprise and profileGuidance in the same group have none.
        QTest::newRow("cacheKeyUiConfigMeetingInvite")
            << cacheKeyUiConfigMeetingInvite()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/meeting_Invite");
        QTest::newRow("cacheKeyUiConfigProfileEnterprise")
            << cacheKeyUiConfigProfileEnterprise()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/profileEnterprise");
        QTest::newRow("cacheKeyUiConfigProfileGuidance")
            << cacheKeyUiConfigProfileGuidance()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/profileGuidance");
        QTest::newRow("cacheKeyUiConfigStartMeetingInvite")
            << cacheKeyUiConfigStartMeetingInvite()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/startMeeting_Invite");
        QTest::newRow("cacheKeyUiConfigStartMeetingWx")
            << cacheKeyUiConfigStartMeetingWx()
            << QStringLiteral("tamaro://qt.user.service/uiConfig/startMeeting_Wx");
    }

    // Runs once for each row of the table. A row that fails ends only its own run, so a single
    // pass reports all the differing keys.
    void everyKeyHasItsExactText()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // A failed QCOMPARE returns from the function, so the host is looked at only when both
        // texts agree.
        QCOMPARE(key, expected);
        const QString host = QUrl(key).host();
        QVERIFY(host == QLatin1String("qt.app.service") || host == QLatin1String("qt.user.service"));
    }

    // Complements the %1 row with a name that cannot be mistaken for a placeholder: meetingList
    // must come back as the last segment after h5CacheData/, with its capital L kept.
    void dataKeyCarriesItsName()
    {
        QCOMPARE(cacheKeyH5CacheData(QStringLiteral("meetingList")),
                 QStringLiteral("tamaro://qt.user.service/setting/h5CacheData/meetingList"));
    }
};

// Registers the class under the name TestCacheKeys, which is the first argument that selects it,
// and runs it with a QCoreApplication, since comparing texts needs no display. The moc include
// after it is needed because a class with Q_OBJECT is defined in this source and not in a header.
TAMARO_TEST_GUILESS_MAIN(TestCacheKeys)
#include "tst_cachekeys.moc"
