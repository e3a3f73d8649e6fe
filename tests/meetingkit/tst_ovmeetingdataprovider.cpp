/*
 * Exercises OvMeetingDataProvider alone, without windows: tests change its state through setters
 * and operations, then read the outcome from its records, from the calls the fake engine received
 * and from the shared OvCache. init() logs a fixed user in before it builds the provider, so the
 * account has to reach the provider through the adaptor. Time stands still unless a test moves it,
 * because initTestCase() replaces the provider's clock. Many cases are tables, where the _data
 * slot lists the rows and its partner applies them to a new provider.
 */
#include "meetingkitfixture.h"

#include <cachekeys.h>
#include <edition.h>
#include <ovmeetingdataprovider.h>
#include <rooksdkconvert.h>

#include <QtTest>

using namespace RookSDK;

namespace {

// Milliseconds. The CPU notice test moves this forward and does not set it back, so tests may rely
// on differences but not on the starting value.
qint64 g_dataProviderNowMs = 1700000000000;

qint64 dataProviderClock()
{
    return g_dataProviderNowMs;
}

// The address init() gives to the logged-in account; the provider is expected to know the local
// user by it. The rename rows spell it out again inside their JSON, so the two must change
// together.
const char kLocalUri[] = "600100@SOFT";

// The fallback 555 shows up in the title only when number is empty. Callers keep the text behind
// number alive until setConfState() has returned.
OvCallStateInfo connectedState(const char *number)
{
    OvCallStateInfo state;
    state.callState = 0;
    state.number = number;
    state.displayName = "Demo room";
    state.meetingId = "m-1";
    state.fallbackNumber = "555";
    return state;
}

// Room subjects and new names arrive as Base64 of their UTF-8 bytes, so the provider has to undo
// both steps before it shows them.
QByteArray base64(const QString &text)
{
    return text.toUtf8().toBase64();
}

OvVideoStreamInfo groupedStream(const char *sourceId, int flags, const char *callUri, int videoState = 5)
{
    OvVideoStreamInfo stream;
    stream.dataSourceId = sourceId;
    stream.flags = flags;
    stream.callUri = callUri;
    stream.videoState = videoState;
    // The two spaces matter: the participant summary is expected to contain AliceZhang, with both
    // of them removed.
    stream.displayName = "Alice  Zhang";
    return stream;
}

} // namespace

// Each row gets a new engine and provider through init() and cleanup(). The clock and the single
// OvCache instance are not among the things these rebuild, so tests have to allow for values left
// by earlier ones.
class TestOvMeetingDataProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titlesFollowTheConnectedState_data();
    void titlesFollowTheConnectedState();
    void instantRoomSubjectBecomesTheTitle();
    void pagesAreCappedUnlessParticipantsAreUnlimited_data();
    void pagesAreCappedUnlessParticipantsAreUnlimited();
    void microphoneFollowsTheHostsPolicy_data();
    void microphoneFollowsTheHostsPolicy();
    void renameAppliesOnlyToTheLocalUser_data();
    void renameAppliesOnlyToTheLocalUser();
    void watermarkText_data();
    void watermarkText();
    void startingCameraAndMicrophone_data();
    void startingCameraAndMicrophone();
    void acceptFlagsOverrideTheCallersChoice();
    void passwordAndSecurityKeyNeverReachTheLog();
    void managementAddressesAreBuiltAsUrls();
    void noAddressGivesNoHostControlPage_data();
    void noAddressGivesNoHostControlPage();
    void audioOperationFollowsTheMuteFlag_data();
    void audioOperationFollowsTheMuteFlag();
    void freeMicrophoneToggles();
    void videoOperationTouchesTheCameraByOperation_data();
    void videoOperationTouchesTheCameraByOperation();
    void onHoldNeverStartsTheCamera();
    void speakerWarningFiresOnTheSecondLoudReportOnly();
    void cpuNoticeNeedsAMinuteAndFiresOnce();
    void callModeChangesOnlyForTheExactReasons_data();
    void callModeChangesOnlyForTheExactReasons();
    void streamsAreGroupedByOriginAndTheLocalOnesCompleted();

private:
    // Counts the calls since the last clearCalls(). init() ends with one, so the login and the
    // provider's construction are not included.
    int engineCalls(const char *name) const
    {
        return m_kit->engine->callsNamed(QString::fromLatin1(name)).size();
    }

    std::unique_ptr<MeetingKitEngine> m_kit;
    std::unique_ptr<OvMeetingDataProvider> m_data;
};

void TestOvMeetingDataProvider::initTestCase()
{
    MeetingKitEngine::prepareProcess();
    // The clock is set on the class and not on an object, so it is in place before the first
    // provider is built.
    OvMeetingDataProvider::setClock(&dataProviderClock);
}

void TestOvMeetingDataProvider::init()
{
    m_kit = std::make_unique<MeetingKitEngine>();
    OvAccountInfo account;
    account.callUri = kLocalUri;
    account.displayName = "Demo";
    account.account = "demo";
    account.userId = 4242;
    account.securityKey = "KEY-SECRET";
    m_kit->play(
        {[&account](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account); }});
    // These keys decide how the camera and microphone start. Values stored by
    // startingCameraAndMicrophone() would otherwise leak into the tests after it.
    for (const QString &key :
         {cacheKeyUseMicCameraMuteDefault(), cacheKeyCameraMuteDefault(), cacheKeyMicMuteDefault()})
        OvCache::instance()->remove(key);
    m_data = std::make_unique<OvMeetingDataProvider>(m_kit->adaptor.get());
    m_kit->engine->clearCalls();
}

// The provider holds a pointer to the kit's adaptor, so it has to go first.
void TestOvMeetingDataProvider::cleanup()
{
    m_data.reset();
    m_kit.reset();
}

// The title is the name with the number in brackets, but the cases differ. Without a number the
// fallback is shown, no resume number is stored and no room information is requested. The service
// number appears without the name. A conference number is shown when the common text asks for it;
// if that text cannot be parsed the title stays empty, though the resume number and the request
// still follow.
void TestOvMeetingDataProvider::titlesFollowTheConnectedState_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("callNewType");
    QTest::addColumn<QByteArray>("commonStr");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("resumeNumber");
    QTest::addColumn<int>("instantRequests");
    QTest::newRow("no number: fallback number") << QString() << 0 << QByteArray() << "Demo room(555)"
                                                << "" << 0;
    QTest::newRow("call centre") << "800" << 1 << QByteArray() << "Demo room(800)"
                                 << "800" << 1;
    QTest::newRow("service number") << defaultServiceCallNumber() << 0 << QByteArray()
                                    << "(" + defaultServiceCallNumber() + ")" << defaultServiceCallNumber()
                                    << 1;
    // JSON inside JSON: confAuxProperties is itself a string that has to be parsed a second time
    // to reach displayConfNo.
    QTest::newRow("conference number shown")
        << "100200300" << 0 << QByteArray(R"({"confAuxProperties":"{\"displayConfNo\":true}"})")
        << "Demo room(100200300)"
        << "100200300" << 1;
    QTest::newRow("malformed common text") << "100200300" << 0 << QByteArray("{broken") << ""
                                           << "100200300" << 1;
}

void TestOvMeetingDataProvider::titlesFollowTheConnectedState()
{
    QFETCH(QString, number);
    QFETCH(int, callNewType);
    QFETCH(QByteArray, commonStr);
    QFETCH(QString, title);
    QFETCH(QString, resumeNumber);
    QFETCH(int, instantRequests);
    // A named variable keeps the bytes alive while the state is in use; a temporary would be gone
    // at the end of its own statement.
    const QByteArray numberBytes = number.toUtf8();
    OvCallStateInfo state = connectedState(numberBytes.constData());
    state.callNewType = callNewType;
    state.commonStr = commonStr.constData();
    m_data->setConfState(state);
    QCOMPARE(m_data->callInfo().title, title);
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeNum()), resumeNumber);
    QCOMPARE(engineCalls("getMeetingRoomInfoForInstant"), instantRequests);
    // The type must be CONFERENCE exactly when a number was given, so the fallback row checks the
    // opposite case.
    QCOMPARE(m_data->callInfo().callType == QLatin1String("CONFERENCE"), !number.isEmpty());
}

void TestOvMeetingDataProvider::instantRoomSubjectBecomesTheTitle()
{
    m_data->setConfState(connectedState("100200300"));
    OvMeetingRoomInfoForInstant info;
    info.inMeeting = true;
    const QByteArray subject = base64(QStringLiteral("演示用户的会议室"));
    info.subject = subject.constData();
    info.meetingLink = "https://example.test/j/1";
    m_data->setMeetingRoomInfoForInstant(info);
    QCOMPARE(m_data->callInfo().title, QStringLiteral("演示用户的会议室"));
    QVERIFY(m_data->hasInstantRoomInfo());
    // Despite its name, this returns the subject and not 100200300 once the room information is
    // known.
    QCOMPARE(m_data->compereHostNumber(), QStringLiteral("演示用户的会议室"));
}

// The numbers agree with one leading page plus pages of 16. Capped at 112 people: 112 / 16 = 7,
// plus 1 gives 8. Unlimited with 150: 150 / 16 rounds up to 10, plus 1 gives 11. Two people need 2
// pages, and a single person has just the first.
void TestOvMeetingDataProvider::pagesAreCappedUnlessParticipantsAreUnlimited_data()
{
    QTest::addColumn<int>("participants");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<int>("pages");
    QTest::newRow("one") << 1 << false << 1;
    QTest::newRow("two") << 2 << false << 2;
    QTest::newRow("150 capped at 112") << 150 << false << 8;
    QTest::newRow("150 unlimited") << 150 << true << 11;
}

void TestOvMeetingDataProvider::pagesAreCappedUnlessParticipantsAreUnlimited()
{
    QFETCH(int, participants);
    QFETCH(bool, unlimited);
    QFETCH(int, pages);
    OvConfInfo member;
    member.totalDisplayPeopleNum = participants;
    m_data->setConfMember(OvConfSummary::of(member));
    // The configuration arrives after the number of people, so a page count fixed at the earlier
    // moment would still show 8 in the unlimited row.
    OvClientConfigResult result;
    result.uiCustomization.unlimitedParticipants = unlimited;
    m_data->clientConfigChanged(result);
    QCOMPARE(m_data->callInfo().conf.pageCount, pages);
    QCOMPARE(m_data->callInfo().conf.info.totalEpCount, 1);
}

// The host's word decides the microphone, except that a refused accept-audio flag keeps it muted
// even on unmute. The mute flag leaves CMF_None only when the host has disabled muting, and those
// rows also expect a second setMicMute line in the engine's log.
void TestOvMeetingDataProvider::microphoneFollowsTheHostsPolicy_data()
{
    QTest::addColumn<QByteArray>("muteMic");
    QTest::addColumn<bool>("disableMute");
    QTest::addColumn<bool>("acceptAudio");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("micMuteCalls");
    QTest::newRow("mute") << QByteArray("mute") << false << true << true << int(OvMK::CMF_None) << 1;
    QTest::newRow("unmute") << QByteArray("unmute") << false << true << false << int(OvMK::CMF_None) << 1;
    QTest::newRow("no policy keeps the state")
        << QByteArray("") << false << true << false << int(OvMK::CMF_None) << 1;
    QTest::newRow("forced mute, mute disabled")
        << QByteArray("forcemute") << true << true << true << int(OvMK::CMF_Mute) << 2;
    QTest::newRow("unmute, mute disabled")
        << QByteArray("unmute") << true << true << false << int(OvMK::CMF_UnMute) << 2;
    QTest::newRow("unmute without accept-audio")
        << QByteArray("unmute") << false << false << true << int(OvMK::CMF_None) << 1;
}

void TestOvMeetingDataProvider::microphoneFollowsTheHostsPolicy()
{
    QFETCH(QByteArray, muteMic);
    QFETCH(bool, disableMute);
    QFETCH(bool, acceptAudio);
    QFETCH(bool, muted);
    QFETCH(int, flag);
    QFETCH(int, micMuteCalls);
    // Set before the management information, because the flag has to be known when the policy is
    // applied.
    m_data->setAcceptAudioFlag(acceptAudio);
    OvConfMgmtInfo mgmt;
    mgmt.muteMic = muteMic.constData();
    mgmt.disableMute = disableMute;
    m_kit->engine->clearCalls();
    m_data->setConfMgmtInfo(mgmt);
    // The same state is checked in the provider's record and at the adaptor, since the two must
    // not drift apart.
    QCOMPARE(bool(m_data->localVideoInfo().audioMuted), muted);
    QCOMPARE(int(m_data->confInfoToSdkRecord().muteFlag), flag);
    QCOMPARE(m_kit->adaptor->isMicMuted(), muted);
    QCOMPARE(m_kit->engine->logLines().filter(QStringLiteral("setMicMute")).size(), micMuteCalls);
}

// The rename value is a JSON string inside JSON, hence the escaped quotes, and tmpName in it is
// Base64. A rename counts only when its uri is the local user's; for another uri, or for broken
// text, renameText stays empty and the login name Demo remains.
void TestOvMeetingDataProvider::renameAppliesOnlyToTheLocalUser_data()
{
    QTest::addColumn<QByteArray>("commonJson");
    QTest::addColumn<QString>("name");
    const QByteArray name = base64(QStringLiteral("陈晨"));
    QTest::newRow("local user") << QByteArray(R"({"rename":"{\"uri\":\"600100@SOFT\",\"tmpName\":\")" + name +
                                              R"(\"}"})")
                                << QStringLiteral("陈晨");
    QTest::newRow("someone else") << QByteArray(R"({"rename":"{\"uri\":\"1@SOFT\",\"tmpName\":\")" + name +
                                                R"(\"}"})")
                                  << QString();
    QTest::newRow("malformed") << QByteArray(R"({"rename":"{oops")") << QString();
}

void TestOvMeetingDataProvider::renameAppliesOnlyToTheLocalUser()
{
    QFETCH(QByteArray, commonJson);
    QFETCH(QString, name);
    OvConfMgmtInfo mgmt;
    mgmt.commonJson = commonJson.constData();
    m_data->setConfMgmtInfo(mgmt);
    QCOMPARE(m_data->confInfoToSdkRecord().renameText, name);
    QCOMPARE(RookSdkConvert::fromUtf8(m_data->localVideoInfo().displayName),
             name.isEmpty() ? QStringLiteral("Demo") : name);
}

// The prefix up to the hyphen is cut, so +86-13800000000 becomes 13800000000. An empty text is
// replaced by the account's display name and account joined with a space, here Demo and demo.
// Other text passes unchanged.
void TestOvMeetingDataProvider::watermarkText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("country prefix removed") << QByteArray("+86-13800000000") << "13800000000";
    QTest::newRow("empty: name and account") << QByteArray() << "Demo demo";
    QTest::newRow("plain text kept") << QByteArray("Velmora") << "Velmora";
}

void TestOvMeetingDataProvider::watermarkText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    OvWatermarkInfo info;
    info.watermarkText = text.constData();
    m_data->setWatermarkInformation(info);
    QCOMPARE(RookSdkConvert::fromUtf8(m_data->watermarkInfo().watermarkText), shown);
}

// Both stored defaults are set to muted while the caller asks for neither, so true in a result
// shows where it came from. The defaults apply only if they are switched on and ignoreAV is not
// set. Call mode 6 starts with camera and microphone off, even with the defaults switched off and
// ignored.
void TestOvMeetingDataProvider::startingCameraAndMicrophone_data()
{
    QTest::addColumn<bool>("useDefaults");
    QTest::addColumn<bool>("ignoreAV");
    QTest::addColumn<int>("callMode");
    QTest::addColumn<bool>("vm");
    QTest::addColumn<bool>("am");
    QTest::newRow("caller's choice") << false << false << 0 << false << false;
    QTest::newRow("user's defaults") << true << false << 0 << true << true;
    QTest::newRow("defaults ignored") << true << true << 0 << false << false;
    QTest::newRow("content-only join") << false << true << 6 << true << true;
}

void TestOvMeetingDataProvider::startingCameraAndMicrophone()
{
    QFETCH(bool, useDefaults);
    QFETCH(bool, ignoreAV);
    QFETCH(int, callMode);
    QFETCH(bool, vm);
    QFETCH(bool, am);
    OvCache::instance()->set(useDefaults, cacheKeyUseMicCameraMuteDefault());
    OvCache::instance()->set(true, cacheKeyCameraMuteDefault());
    OvCache::instance()->set(true, cacheKeyMicMuteDefault());
    m_data->makeCall({QStringLiteral("100200300"), QString(), QString(), false, false, QString(), QString(),
                      callMode, ignoreAV});
    QCOMPARE(m_data->localVideoInfo().vm, vm);
    QCOMPARE(bool(m_data->localVideoInfo().audioMuted), am);
    // vm set to true means the camera is off, which goes with video state 1; state 5 goes with a
    // camera that is on.
    QCOMPARE(m_data->localVideoInfo().videoState, vm ? 1 : 5);
    // The fallback is the opposite of the expected value, so a key that was not written fails the
    // check and cannot pass by luck.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyVideoMuteOfWaitingRoom(), !vm), vm);
}

// Both calls to setAcceptCallInfo() ask for nothing to be muted. A false accept flag wins over
// that, separately for each medium: first the microphone is muted while the camera stays on, then
// the camera goes off too. The number is taken from the stored invitation.
void TestOvMeetingDataProvider::acceptFlagsOverrideTheCallersChoice()
{
    OvInviteInfo invite;
    invite.displayName = QStringLiteral("Bob");
    invite.callInfo.number = "100200301";
    m_data->setInviteInfo(invite);
    m_data->setAcceptAudioFlag(false);
    m_data->setAcceptCallInfo(false, false);
    QVERIFY(m_data->localVideoInfo().audioMuted);
    QVERIFY(!m_data->localVideoInfo().vm);
    QCOMPARE(m_data->callInfo().number, QStringLiteral("100200301"));
    m_data->setAcceptVideoFlag(false);
    m_data->setAcceptCallInfo(false, false);
    QVERIFY(m_data->localVideoInfo().vm);
}

void TestOvMeetingDataProvider::passwordAndSecurityKeyNeverReachTheLog()
{
    OvServerConfig server;
    // No management information is set in this test, so the address asked for below has to be
    // built from this members page.
    server.conferenceMembersUrl = "https://host.test/members";
    m_kit->play({[&server](IRookSDKCallbacks &c) { c.onServerConfigChanged(server); }});
    m_data->makeCall({QStringLiteral("100200301"), QStringLiteral("Li"), QStringLiteral("s3cret-pw"), false,
                      false, QString(), QString(), 0, false});
    // Dialling and building the address both handle the secrets, so they have to run before the
    // logs are collected.
    m_data->dial();
    const QString address = m_data->confMgmtUrl();
    // The key does belong in the address. Finding it there shows that it was in use when the logs
    // are searched for it.
    QVERIFY(address.contains(QLatin1String("securityKey=KEY-SECRET")));
    // The call details are logged, so a missing password means it was left out and not that
    // nothing was written.
    QVERIFY(
        !MeetingKitEngine::logLines().filter(QStringLiteral("makeCallInfo: {number:100200301")).isEmpty());
    // Two logs are searched together: the one of the program under test and the one the fake
    // engine holds.
    const QStringList everything = MeetingKitEngine::logLines() + m_kit->engine->logLines();
    for (const QString &line : everything) {
        QVERIFY2(!line.contains(QLatin1String("s3cret-pw")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("KEY-SECRET")), qPrintable(line));
    }
}

// Outside texts go in as encoded query items, whatever the address already holds.
void TestOvMeetingDataProvider::managementAddressesAreBuiltAsUrls()
{
    // The schedule id contains characters that separate query items. Pasted in raw, s&1=2 would
    // end after the s and create an item named 1, which the last check on this address rules out.
    m_data->makeCall({QStringLiteral("100200300"), QString(), QString(), false, false, QString(),
                      QStringLiteral("s&1=2"), 0, false});
    m_kit->adaptor->meetingControlConfig.flag1.store(true);
    OvConfMgmtInfo mgmt;
    // The address already has a locale and an item of its own. The provider's additions must not
    // double the first or lose the second.
    mgmt.confMgmtUrl = "https://host.test/ctrl?locale=zh-CN&a=1";
    m_data->setConfMgmtInfo(mgmt);
    const QUrlQuery query(QUrl(m_data->confMgmtUrl()));
    // FullyDecoded turns the percent codes back into characters, so the value can be compared with
    // the text that went in.
    QCOMPARE(query.queryItemValue(QStringLiteral("scheduledMeetingId"), QUrl::FullyDecoded),
             QStringLiteral("s&1=2"));
    QCOMPARE(query.queryItemValue(QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(query.allQueryItemValues(QStringLiteral("locale")).size(), 1);
    QVERIFY(!query.hasQueryItem(QStringLiteral("1")));

    // The ampersand in the number must not disturb the other items. Note that customer_number
    // carries the meeting id m-1 and not this number.
    m_data->setConfState(connectedState("x&y"));
    const QUrlQuery callCentre(QUrl(m_data->callCenterUrl()));
    QCOMPARE(callCentre.queryItemValue(QStringLiteral("customer_number")), QStringLiteral("m-1"));
    QCOMPARE(callCentre.queryItemValue(QStringLiteral("uri"), QUrl::FullyDecoded),
             QString::fromLatin1(kLocalUri));
    QCOMPARE(callCentre.queryItemValue(QStringLiteral("buttonType")), QStringLiteral("windows"));
}

// In the first two rows the call's number is the user's own room, so the address would come from
// the management information. In the third it is someone else's room, where the server's members
// page would serve. Neither source has an address here.
void TestOvMeetingDataProvider::noAddressGivesNoHostControlPage_data()
{
    QTest::addColumn<QString>("ownRoom");
    QTest::addColumn<QString>("scheduleId");
    QTest::newRow("own room") << "100200300" << QString();
    QTest::newRow("own room, scheduled") << "100200300"
                                         << "s-1";
    QTest::newRow("participant: no members page") << "999" << QString();
}

// An empty address from the engine (or the server) must not become a page address of added items alone.
void TestOvMeetingDataProvider::noAddressGivesNoHostControlPage()
{
    QFETCH(QString, ownRoom);
    QFETCH(QString, scheduleId);
    m_kit->adaptor->meetingRoomNumber.set(ownRoom);
    m_data->makeCall(
        {QStringLiteral("100200300"), QString(), QString(), false, false, QString(), scheduleId, 0, false});
    m_data->setConfMgmtInfo(OvConfMgmtInfo());
    // QString compares a null and an empty string as equal, so either form of no address passes.
    QCOMPARE(m_data->confMgmtUrl(), QString());
}

// One press moves the flag on. When muted by the host it asks to speak and becomes
// CMF_RequestUnMute; with a request pending it takes the request back, which is the same call with
// false; when allowed to speak it ends the turn. The last two return to CMF_Mute, and the flag
// before the press is kept as previousMuteFlag.
void TestOvMeetingDataProvider::audioOperationFollowsTheMuteFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<int>("after");
    QTest::newRow("muted by the host")
        << int(OvMK::CMF_Mute) << "sendSpeakingRequest" << QVariantList{true} << int(OvMK::CMF_RequestUnMute);
    QTest::newRow("request pending") << int(OvMK::CMF_RequestUnMute) << "sendSpeakingRequest"
                                     << QVariantList{false} << int(OvMK::CMF_Mute);
    QTest::newRow("allowed to speak")
        << int(OvMK::CMF_UnMute) << "sendSpeakingEnd" << QVariantList() << int(OvMK::CMF_Mute);
}

void TestOvMeetingDataProvider::audioOperationFollowsTheMuteFlag()
{
    QFETCH(int, flag);
    QFETCH(QString, request);
    QFETCH(QVariantList, arguments);
    QFETCH(int, after);
    // Puts the flag in place directly, so each row starts from its own state without playing the
    // host's messages.
    m_data->setHandupState(OvMK::OvConfMicMuteFlag(flag));
    m_data->audioOperation(false);
    const QVector<FakeCall> sent = m_kit->engine->callsNamed(request);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().args, arguments);
    QCOMPARE(int(m_data->confInfoToSdkRecord().muteFlag), after);
    QCOMPARE(int(m_data->confInfoToSdkRecord().previousMuteFlag), flag);
}

// Without a host flag the operation is a plain toggle. It starts from a muted microphone with its
// capture stopped, so the first press has to open the microphone and restart the capture, and the
// second only mutes again.
void TestOvMeetingDataProvider::freeMicrophoneToggles()
{
    m_kit->adaptor->setMicMute(true, true);
    m_data->stopAudioCapture();
    m_data->audioOperation(true);
    QVERIFY(!m_kit->adaptor->isMicMuted());
    QVERIFY(!m_data->localVideoInfo().audioMuted);
    QCOMPARE(engineCalls("startAudioCapture"), 1);
    QVERIFY(!m_data->audioCaptureStopped());
    m_data->audioOperation(true);
    QVERIFY(m_kit->adaptor->isMicMuted());
    QVERIFY(m_data->localVideoInfo().audioMuted);
    // Operation 1 is the one the camera table calls microphone only.
    QCOMPARE(m_data->lastVideoOperation(), 1);
}

// Operations 2, 5 and 6 start the camera, but only 2 also sends setVideoMute. Operation 3 stops it
// without that call. Operation 1 leaves the camera alone, even though the record passed in asks
// for it to be on.
void TestOvMeetingDataProvider::videoOperationTouchesTheCameraByOperation_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<int>("startCamera");
    QTest::addColumn<int>("stopCamera");
    QTest::addColumn<int>("setVideoMute");
    QTest::newRow("microphone only") << 1 << false << 0 << 0 << 0;
    QTest::newRow("camera on") << 2 << false << 1 << 0 << 1;
    QTest::newRow("camera off") << 3 << true << 0 << 1 << 0;
    QTest::newRow("connected: on, no sync") << 5 << false << 1 << 0 << 0;
    QTest::newRow("camera without sync") << 6 << false << 1 << 0 << 0;
}

void TestOvMeetingDataProvider::videoOperationTouchesTheCameraByOperation()
{
    QFETCH(int, operation);
    QFETCH(bool, cameraOff);
    QFETCH(int, startCamera);
    QFETCH(int, stopCamera);
    QFETCH(int, setVideoMute);
    OvLocalVideoInfo record = m_data->localVideoInfo(); // the camera starts off
    record.vm = cameraOff;
    m_data->videoOperation(record, operation);
    QCOMPARE(engineCalls("startCamera"), startCamera);
    QCOMPARE(engineCalls("stopCamera"), stopCamera);
    QCOMPARE(engineCalls("setVideoMute"), setVideoMute);
    // The stored video state follows the record in each row, including the one for operation 1,
    // where no camera call is made.
    QCOMPARE(m_data->localVideoInfo().videoState, cameraOff ? 1 : 5);
}

// Operation 2 with vm false would start the camera in an ordinary call. On hold it must not, but
// the choice is still written to the waiting-room keys.
void TestOvMeetingDataProvider::onHoldNeverStartsTheCamera()
{
    OvCallStateInfo state = connectedState("100200300");
    state.onHold = true;
    m_data->setConfState(state);
    QVERIFY(!m_data->windowDisplayState().notOnHold);
    m_kit->engine->clearCalls();
    OvLocalVideoInfo record = m_data->localVideoInfo();
    record.vm = false;
    record.audioMuted = true;
    m_data->videoOperation(record, 2);
    QCOMPARE(engineCalls("startCamera"), 0);
    // Both fallbacks are the opposite of what is expected, so the checks pass only if the keys
    // were written.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyVideoMuteOfWaitingRoom(), true), false);
    QCOMPARE(OvCache::instance()->getBool(cacheKeyAudioMuteOfWaitingRoom(), false), true);
}

void TestOvMeetingDataProvider::speakerWarningFiresOnTheSecondLoudReportOnly()
{
    OvSpeakersInfoPut remote;
    remote.energy = 60;
    remote.callUri = "alice@SOFT";
    OvSpeakersInfoPut local;
    local.energy = 99;
    local.callUri = kLocalUri;

    m_kit->engine->speakerVolume = 0;
    // Two loud reports from the local user come first. If they counted, the warning would already
    // fire on the second; as they do not, the two remote reports after them are numbers one and
    // two, and the warning comes at the latter. A third report stays quiet.
    QVERIFY(!m_data->needPoppedUpDetectSpeaker({local}));
    QVERIFY(!m_data->needPoppedUpDetectSpeaker({local}));
    QVERIFY(!m_data->needPoppedUpDetectSpeaker({remote}));
    QVERIFY(m_data->needPoppedUpDetectSpeaker({remote}));
    QVERIFY(!m_data->needPoppedUpDetectSpeaker({remote}));

    // A new engine and provider are needed, because the first provider has already given its
    // warning and its silence would say nothing about the volume.
    MeetingKitEngine audible;
    audible.engine->speakerVolume = 60;
    OvMeetingDataProvider data(audible.adaptor.get());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!data.needPoppedUpDetectSpeaker({remote}));
}

void TestOvMeetingDataProvider::cpuNoticeNeedsAMinuteAndFiresOnce()
{
    // makeCall() sets the start of the minute, so it has to come before the clock is moved.
    m_data->makeCall(
        {QStringLiteral("100200300"), QString(), QString(), false, false, QString(), QString(), 0, false});
    // After 59 seconds the values 10 and 99 lie within the limits tested below, so the time alone
    // holds the notice back.
    g_dataProviderNowMs += 59 * 1000;
    QVERIFY(!m_data->shouldShowCpuOverloadNotice(10, 99, 0, 0));
    // Exactly 60 seconds is enough. Now the limits decide: the first value may be 40 but not 41,
    // and the second must be above 95, so 95 is refused and 96 accepted. Repeating the accepted
    // values gives no second notice.
    g_dataProviderNowMs += 1000;
    QVERIFY(!m_data->shouldShowCpuOverloadNotice(41, 99, 0, 0));
    QVERIFY(!m_data->shouldShowCpuOverloadNotice(40, 95, 0, 0));
    QVERIFY(m_data->shouldShowCpuOverloadNotice(40, 96, 0, 0));
    QVERIFY(!m_data->shouldShowCpuOverloadNotice(40, 96, 0, 0));
}

// SIG::717 counts only in mode 1 and only as the whole text; SIG::7170 begins the same way and
// must not match. It clears the media flag, while SIG::718 leaves it set. Both send one
// changeCallMode request; the other rows send none and keep CR_None. The new mode is stored in any
// case.
void TestOvMeetingDataProvider::callModeChangesOnlyForTheExactReasons_data()
{
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("callReason");
    QTest::addColumn<bool>("mediaFlag");
    QTest::addColumn<int>("engineCalls");
    QTest::newRow("717 audio only") << QByteArray("SIG::717") << 1 << int(OvMK::CR_SIG_717) << false << 1;
    QTest::newRow("717 longer") << QByteArray("SIG::7170") << 1 << int(OvMK::CR_None) << true << 0;
    QTest::newRow("717 other mode") << QByteArray("SIG::717") << 2 << int(OvMK::CR_None) << true << 0;
    QTest::newRow("718") << QByteArray("SIG::718") << 0 << int(OvMK::CR_SIG_718) << true << 1;
    QTest::newRow("other") << QByteArray("SIG::200") << 0 << int(OvMK::CR_None) << true << 0;
}

void TestOvMeetingDataProvider::callModeChangesOnlyForTheExactReasons()
{
    QFETCH(QByteArray, reason);
    QFETCH(int, mode);
    QFETCH(int, callReason);
    QFETCH(bool, mediaFlag);
    QFETCH(int, engineCalls);
    m_data->changeCallModeIfNeeded(0, OvCallMode(mode), reason.toStdString());
    QCOMPARE(int(m_data->callReason()), callReason);
    QCOMPARE(m_data->callInfo().mediaFlag, mediaFlag);
    QCOMPARE(m_data->callInfo().callMode, mode);
    // this-> is needed because the fetched variable of the same name hides the method.
    QCOMPARE(this->engineCalls("changeCallMode"), engineCalls);
}

void TestOvMeetingDataProvider::streamsAreGroupedByOriginAndTheLocalOnesCompleted()
{
    QStringList asked;
    // Notes each id it is asked about, which shows below that the provider looks up a repeated id
    // only once: alice comes twice in the input and once in the list.
    const OvMeetingDataProvider::OriginOf originOf = [&asked](const QString &id) {
        asked.append(id);
        return id == QLatin1String("dual-cell") ? RenderOriginDualScreen : RenderOriginMeeting;
    };
    QMap<int, OvLayoutResponse> responses;
    // The flags tell the local streams apart: 0x08 is expected to become the local preview, and
    // 0x18, the same bit with 0x10 added, the local content. These two arrive with the engine's
    // own ids and no address.
    m_data->onVideoStreamChanged(
        {groupedStream("alice", 0, "alice@SOFT"), groupedStream("alice", 0, "alice@SOFT"),
         groupedStream("engine-local", 0x08, "", 1), groupedStream("engine-content", 0x18, "", 1),
         groupedStream("dual-cell", 0, "4000@IVR", 1)},
        originOf, responses);
    QCOMPARE(asked, (QStringList{"alice", "engine-local", "engine-content", "dual-cell"}));
    // The keys are the origins. Group 0 holds both alice streams and the two local ones, so
    // duplicates are kept and the order of arrival stays; group 3 is left with dual-cell.
    QCOMPARE(responses.keys(), (QList<int>{0, 3}));
    const QVector<OvVideoStreamInfo> meeting = responses.value(0).streams;
    QCOMPARE(meeting.size(), 4);
    // Indexes 2 and 3 are the local streams. Their ids are replaced by fixed ones, and the empty
    // address is filled with the logged-in user's.
    QCOMPARE(RookSdkConvert::fromUtf8(meeting.at(2).dataSourceId), QStringLiteral("LocalPreviewID"));
    QCOMPARE(RookSdkConvert::fromUtf8(meeting.at(2).callUri), QString::fromLatin1(kLocalUri));
    QCOMPARE(RookSdkConvert::fromUtf8(meeting.at(3).dataSourceId), QStringLiteral("LocalContentID"));
    // The content stream came in with video state 1 and has to leave with 5.
    QCOMPARE(meeting.at(3).videoState, 5);
    QVERIFY(meeting.at(3).isContent);
    // This address comes from the dual-cell stream, so a stream sorted into the other group still
    // counts for the conference record.
    QCOMPARE(m_data->callInfo().conf.callCenterCallUri, QStringLiteral("4000@IVR"));
    QVERIFY(m_data->callInfo().participantSummary.contains(QLatin1String("-AliceZhang")));
}

TAMARO_TEST_MAIN(TestOvMeetingDataProvider)
#include "tst_ovmeetingdataprovider.moc"
