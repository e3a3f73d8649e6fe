/*
 * Drives the adaptor against a recording fake engine and compares what the engine received with
 * what was asked. One table pairs requests with the exact engine calls they must cause, and a
 * second test runs the same table on an adaptor without an engine, where nothing may happen. The
 * other tests cover state kept between requests, such as outstanding answers, previews and cached
 * values, and the handling of files and log texts. Adaptor and engine are made anew around each
 * test, while the temporary folder is shared. Log lines reach the engine as calls too, so tests
 * filter them out or check them separately.
 */
#include "adaptorfixture.h"
#include "edition.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>

using namespace RookSDK;

using Request = std::function<void(RookSdkAdaptor &)>;
// The table stores both types in QVariant columns, and addColumn() and QFETCH compile only for
// types declared to the meta-type system.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(QVector<FakeCall>)

namespace {

// Builds the expected bytes for texts the engine takes in GBK. The Qt build has to provide that
// codec.
QByteArray gbk(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}

// The requests the engine received, without its log lines.
QVector<FakeCall> requests(const FakeRookSdk &engine)
{
    // The order of the remaining calls is kept, because sameCalls() compares them by position.
    QVector<FakeCall> result;
    for (const FakeCall &call : engine.calls()) {
        if (call.name != QLatin1String("log"))
            result.append(call);
    }
    return result;
}

// Used for the failure message only. JSON documents need an array or object at the top, so each
// argument is wrapped in a list of one: acceptCall(true, false) is printed as acceptCall([true],
// [false]).
QString describeCalls(const QVector<FakeCall> &calls)
{
    QStringList lines;
    for (const FakeCall &call : calls) {
        QStringList args;
        for (const QVariant &arg : call.args)
            args.append(QString::fromUtf8(
                QJsonDocument::fromVariant(QVariantList{arg}).toJson(QJsonDocument::Compact)));
        lines.append(call.name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    return lines.join(QStringLiteral("; "));
}

bool sameCalls(const QVector<FakeCall> &actual, const QVector<FakeCall> &expected)
{
    // Comparing the sizes first makes a surplus or lacking call a mismatch and keeps the index
    // below valid for both lists.
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (actual[i].name != expected[i].name || actual[i].args != expected[i].args)
            return false;
    }
    return true;
}

// Time as the adaptor sees it once testClock() is installed. The clock is handed over as a plain
// function pointer, which can't carry state, so the value has to be a global.
qint64 g_now = 0;
qint64 testClock()
{
    return g_now;
}

} // namespace

// The slots use the m_adaptor and m_engine that init() sets up for them, so each test, and each
// row of a table, starts without calls or cached state left by the one before.
class TestRookSdkRequests : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestIsForwardedWithItsConversions_data();
    void requestIsForwardedWithItsConversions();
    void requestsWithoutEngineDoNothing_data();
    void requestsWithoutEngineDoNothing();
    void queriesWithoutEngineAnswerNeutralValues();
    void requestsAreStillForwardedAfterShutdown();

    void signInRequestsTrackTheLoginKind();
    void getClientConfigAsksOnceWhileAnAnswerIsOutstanding();
    void getClientConfigAsksAgainWhenTheAnswerIsOverdue();
    void getClientConfigAsksAgainAfterLogout();
    void stopCameraDuringPreviewKeepsTheCameraUntilTheLastPreviewStops();
    void twoPreviewsOfOneWindowEndWithOneStop();
    void startCameraWhileOpenOnlyLogs();
    void microphoneMuteIsCachedAndAnnounced();
    void speakerVolumeIsAskedOnceAndThenCached();
    void callSwitchesAreCachedInTheDeviceConfiguration();
    void sameDigitalHumanOptionsAreSentOnce();
    void updateConfConfigFillsMissingValuesFromTheMeetingRoom();
    void profilePictureIsShrunkBeforeUpload();
    void smallProfilePictureIsSentUnchanged();
    void downloadNeedsAnExistingFolderAndAValidUrl();
    void clearDynUpsCacheRemovesTheModuleFolder();
    void localRecordLayoutIsLoggedAsText();
    void systemInformationIsReportedAsASettingEvent();
    void logLinesCarryNoSecretsOfUrls();

private:
    // Lives as long as the test object and deletes its folder at the end. The tests share it, so
    // their file names must differ, and nothing may create an entry called "missing" in it.
    QTemporaryDir m_dir;
};

void TestRookSdkRequests::initTestCase()
{
    // Redirects the standard paths to test locations, so that files written or deleted by the
    // tests stay apart from the user's own. It has to happen before init() creates the first
    // adaptor.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestRookSdkRequests::init()
{
    startAdaptor();
}

void TestRookSdkRequests::cleanup()
{
    stopAdaptor();
    // The clock is set through a static function and outlives the adaptor. Without this reset, the
    // frozen g_now would still be in force for the tests that follow, even after a failed one.
    RookSdkAdaptor::setMonotonicClock(nullptr);
}

// Each row holds a request and the complete list of engine calls it must cause, log lines
// excluded. An empty list means the adaptor has to drop the request.
// requestsWithoutEngineDoNothing() uses the same rows, so a new row is tested there as well.
void TestRookSdkRequests::requestIsForwardedWithItsConversions_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QVector<FakeCall>>("expected");
    // Lambdas in the rows run after this function has returned, so they capture this string, like
    // the stored password further down, by value; a reference would dangle.
    const QString folder = m_dir.path();

    // The third engine argument is the text "true" or "false" and not a bool. It is derived from
    // the password: "Secret_123!" gives "true" and "secret" in the next row gives "false".
    QTest::newRow("login with a complex password")
        << Request([](RookSdkAdaptor &a) { a.login("alice", "Secret_123!"); })
        << QVector<FakeCall>{{"login", {QByteArray("alice"), QByteArray("Secret_123!"), QByteArray("true")}}};
    QTest::newRow("login with a simple password")
        << Request([](RookSdkAdaptor &a) { a.login("alice", "secret"); })
        << QVector<FakeCall>{{"login", {QByteArray("alice"), QByteArray("secret"), QByteArray("false")}}};
    // A password of 128 characters stands for one that was stored earlier. It must pass through
    // unchanged and is reported with "false", like a simple one.
    const QByteArray stored(128, '!');
    QTest::newRow("login with a stored password")
        << Request([stored](RookSdkAdaptor &a) { a.login("alice", stored.constData()); })
        << QVector<FakeCall>{{"login", {QByteArray("alice"), stored, QByteArray("false")}}};
    // Unlike login(), this request hands the engine the password flag as a real bool.
    QTest::newRow("auto login") << Request([](RookSdkAdaptor &a) {
        a.autoLogin("bob", "Secret_123!");
    }) << QVector<FakeCall>{{"autoLogin", {QByteArray("bob"), QByteArray("Secret_123!"), true}}};
    // The struct is recorded as a map of its fields, so a field that is lost or swapped on the way
    // shows up by name.
    QTest::newRow("token login") << Request([](RookSdkAdaptor &a) {
        OvTokenLoginParam param;
        param.loginPath = "/p";
        param.token = "t";
        param.withMcuDetect = true;
        param.loginType = "k";
        a.login("Ann", param);
    })
                                 << QVector<FakeCall>{
                                        {"login",
                                         {QByteArray("Ann"), QVariantMap{{"loginPath", QByteArray("/p")},
                                                                         {"token", QByteArray("t")},
                                                                         {"withMcuDetect", true},
                                                                         {"loginType", QByteArray("k")}}}}};
    // Non-ASCII text tells the encodings apart: tokens go out in UTF-8, while room names and file
    // paths further down are expected in GBK.
    QTest::newRow("external token") << Request([](RookSdkAdaptor &a) {
        a.loginExtToken(QStringLiteral("令牌"));
    }) << QVector<FakeCall>{{"loginExtToken", {QStringLiteral("令牌").toUtf8()}}};
    QTest::newRow("external token and second text")
        << Request([](RookSdkAdaptor &a) { a.loginExtToken(QStringLiteral("t"), QStringLiteral("s")); })
        << QVector<FakeCall>{{"loginExtToken", {QByteArray("t"), QByteArray("s")}}};
    QTest::newRow("single sign-on") << Request([](RookSdkAdaptor &a) {
        a.SSOLogin(QStringLiteral("abc"), 5);
    }) << QVector<FakeCall>{{"SSOLogin", {QByteArray("abc"), 5}}};
    QTest::newRow("third party") << Request([](RookSdkAdaptor &a) {
        a.thirdPartyLogin(QStringLiteral("c"), 8, QStringLiteral("p"));
    }) << QVector<FakeCall>{{"thirdPartyLogin", {QByteArray("c"), 8, QByteArray("p")}}};
    // Empty texts are forwarded as empty texts and not left out. The password "1234" adds a final
    // "false", by the same derivation as for login().
    QTest::newRow("registration")
        << Request([](RookSdkAdaptor &a) { a.newUserRegistration("", "+86-1", "Ann", "", "1234"); })
        << QVector<FakeCall>{{"newUserRegistration",
                              {QByteArray(""), QByteArray("+86-1"), QByteArray("Ann"), QByteArray(""),
                               QByteArray("1234"), QByteArray("false")}}};
    // The adaptor takes number, type, extra text and device; the engine takes number, extra text,
    // type and device. The enumerators arrive as numbers, here 2 for Register and 1 for Email.
    QTest::newRow("verification code reorders its texts") << Request([](RookSdkAdaptor &a) {
        a.sendVerifyCode("+86-1", OvVerificationCodeType_Register, "extra", OvVerificationCodeDevice_Email);
    }) << QVector<FakeCall>{{"sendVerifyCode", {QByteArray("+86-1"), QByteArray("extra"), 2, 1}}};
    QTest::newRow("forgotten password") << Request([](RookSdkAdaptor &a) {
        a.forgetCodeChangeCode("a", "n", "c", OvVerificationCodeDevice_Phone);
    }) << QVector<FakeCall>{{"forgetCodeChangeCode", {QByteArray("a"), QByteArray("n"), QByteArray("c"), 0}}};
    QTest::newRow("logout") << Request([](RookSdkAdaptor &a) { a.logout(); })
                            << QVector<FakeCall>{{"logout", {}}};
    QTest::newRow("RSA") << Request([](RookSdkAdaptor &a) { a.RSA_encrypt(std::string("plain")); })
                         << QVector<FakeCall>{{"RSA_encrypt", {QByteArray("plain")}}};

    // The second argument stays in the adaptor: the engine gets the text "all" and nothing else.
    QTest::newRow("client configuration")
        << Request([](RookSdkAdaptor &a) { a.getClientConfig("all", false); })
        << QVector<FakeCall>{{"getClientConfig", {QByteArray("all")}}};
    QTest::newRow("cloud configuration")
        << Request([](RookSdkAdaptor &a) { a.getCloudConfig(QStringLiteral("ent"), true); })
        << QVector<FakeCall>{{"getCloudConfig", {QByteArray("ent"), true}}};
    QTest::newRow("capabilities") << Request([](RookSdkAdaptor &a) {
        a.reportCapability({15, 31});
    }) << QVector<FakeCall>{{"reportCapability", {QVariantList{15, 31}}}};
    QTest::newRow("locale") << Request([](RookSdkAdaptor &a) { a.updateLocale(QStringLiteral("en-US")); })
                            << QVector<FakeCall>{{"updateLocale", {QByteArray("en-US")}}};
    QTest::newRow("network address") << Request([](RookSdkAdaptor &a) {
        a.updateNetworkAddress(QStringLiteral("10.0.0.2"), QStringLiteral("m"));
    }) << QVector<FakeCall>{{"updateNetworkAddress", {QByteArray("10.0.0.2"), QByteArray("m")}}};
    // No connection has been reported to the adaptor in this row, and the request must still go
    // through.
    QTest::newRow("reconnect while not connected")
        << Request([](RookSdkAdaptor &a) { a.reConnectWsRightNow(); })
        << QVector<FakeCall>{{"reConnectWsRightNow", {}}};

    // One request causes two engine calls, and their order counts: the call is placed first and
    // the audio peak meter is switched on after it. The waiting room mode arrives as 7.
    QTest::newRow("make a call") << Request([](RookSdkAdaptor &a) {
        a.makeCall("9001", "pw", OvCallMode_WaitingRoom, "Ann", "", "s1", true, false);
    })
                                 << QVector<FakeCall>{
                                        {"makeCall",
                                         {QByteArray("9001"), QByteArray("pw"), 7, QByteArray("Ann"),
                                          QByteArray(""), QByteArray("s1"), true, false}},
                                        {"setAudioPeakMeterEnabled", {true}}};
    QTest::newRow("accept a call") << Request([](RookSdkAdaptor &a) { a.acceptCall(true, false); })
                                   << QVector<FakeCall>{{"acceptCall", {true, false}}};
    // The first two texts are expected in GBK. The third is plain ASCII, which has the same bytes
    // in GBK and UTF-8, so this row leaves its encoding open.
    QTest::newRow("instant room in GBK")
        << Request([](RookSdkAdaptor &a) {
               a.getMeetingRoomInfoForInstant(QStringLiteral("会议1"), QStringLiteral("编号"),
                                              QStringLiteral("s"), true);
           })
        << QVector<FakeCall>{
               {"getMeetingRoomInfoForInstant",
                {gbk(QStringLiteral("会议1")), gbk(QStringLiteral("编号")), QByteArray("s"), true}}};
    QTest::newRow("meeting capacity")
        << Request([](RookSdkAdaptor &a) { a.getMeetingCapacity(QStringLiteral("1")); })
        << QVector<FakeCall>{{"getMeetingCapacity", {QByteArray("1")}}};
    // An empty id is stopped in the adaptor and causes no engine call.
    QTest::newRow("meeting capacity without id")
        << Request([](RookSdkAdaptor &a) { a.getMeetingCapacity(QString()); }) << QVector<FakeCall>{};
    QTest::newRow("watermark") << Request([](RookSdkAdaptor &a) {
        a.getWatermarkInformation(std::string("9"));
    }) << QVector<FakeCall>{{"getWatermarkInformation", {QByteArray("9")}}};

    QTest::newRow("speaking request") << Request([](RookSdkAdaptor &a) { a.sendSpeakingRequest(); })
                                      << QVector<FakeCall>{{"sendSpeakingRequest", {true}}};
    // Requesting and cancelling share one engine function; the bool tells them apart.
    QTest::newRow("cancelled speaking request")
        << Request([](RookSdkAdaptor &a) { a.cancelSpeakingRequest(); })
        << QVector<FakeCall>{{"sendSpeakingRequest", {false}}};
    QTest::newRow("meeting control config") << Request([](RookSdkAdaptor &a) {
        QString number = QStringLiteral("9");
        QString schedule = QStringLiteral("s");
        a.getMeetingControlConfig(number, schedule);
    }) << QVector<FakeCall>{{"getMeetingControlConfig", {QByteArray("9"), QByteArray("s")}}};
    QTest::newRow("signature address loses every ov_cloud/")
        << Request([](RookSdkAdaptor &a) { a.submitSignatureInfos("https://h/ov_cloud/a/ov_cloud/b", "q1"); })
        << QVector<FakeCall>{{"submitSignatureInfos", {QByteArray("https://h/a/b"), QByteArray("q1")}}};
    QTest::newRow("event report") << Request([](RookSdkAdaptor &a) {
        a.eventReport(QStringLiteral("oper-click"), QStringLiteral("joinMeeting"), QStringLiteral("{}"));
    })
                                  << QVector<FakeCall>{{"eventReport",
                                                        {QByteArray("oper-click"), QByteArray("joinMeeting"),
                                                         QByteArray("{}")}}};
    QTest::newRow("far-end camera") << Request([](RookSdkAdaptor &a) {
        a.farEndHardwareControlForUri("u", static_cast<OvFECCCommand>(1), 10);
    }) << QVector<FakeCall>{{"farEndHardwareControlForUri", {QByteArray("u"), 1, 10}}};

    QTest::newRow("audio capture") << Request([](RookSdkAdaptor &a) { a.startAudioCapture(); })
                                   << QVector<FakeCall>{{"startAudioCapture", {}}};
    QTest::newRow("device choice") << Request([](RookSdkAdaptor &a) {
        a.chooseDev(OvMediaDevType_Microphone, "id", "Mic", false);
    }) << QVector<FakeCall>{{"chooseDev", {1, QByteArray("id"), QByteArray("Mic"), false}}};
    // A device kind the adaptor doesn't know must be passed on as its number, 77, and neither
    // dropped nor replaced.
    QTest::newRow("unknown device kind")
        << Request([](RookSdkAdaptor &a) { a.chooseDev(static_cast<OvMediaDevType>(77), "id", "", true); })
        << QVector<FakeCall>{{"chooseDev", {77, QByteArray("id"), QByteArray(""), true}}};
    QTest::newRow("sound file in GBK")
        << Request([](RookSdkAdaptor &a) { a.startPlayWavFile(QStringLiteral("/声音/ring.wav"), 0); })
        << QVector<FakeCall>{{"startPlayWavFile", {gbk(QStringLiteral("/声音/ring.wav")), 0}}};
    // The value 0.5 is exact in binary, so the float compares equal to the double in the expected
    // list. A limit such as 0.1f would not.
    QTest::newRow("compress limit") << Request([](RookSdkAdaptor &a) { a.setAudioCompressLimit(0, 0.5f); })
                                    << QVector<FakeCall>{{"setAudioCompressLimit", {0, 0.5}}};

    QTest::newRow("render resources") << Request([](RookSdkAdaptor &a) {
        a.setRenderResources({11u, 12u});
    }) << QVector<FakeCall>{{"setRenderResources", {QVariantList{11u, 12u}}}};
    QTest::newRow("render configuration")
        << Request([](RookSdkAdaptor &a) { a.setVideoRenderConfig(true, {3u}, 3u); })
        << QVector<FakeCall>{{"setVideoRenderConfig", {true, QVariantList{3u}, 3u}}};
    // Each pair is recorded as a list of two numbers, in the order given.
    QTest::newRow("manual media") << Request([](RookSdkAdaptor &a) {
        a.setManualMedia({{1, 0}, {5, 1}});
    }) << QVector<FakeCall>{{"setManualMedia", {QVariantList{QVariantList{1, 0}, QVariantList{5, 1}}}}};
    // Only three fields are set. The others show the defaults of OvUnityLayoutRequest that reach
    // the engine, among them -1 for cellsPerPage and lockedPosition.
    QTest::newRow("layout") << Request([](RookSdkAdaptor &a) {
        OvUnityLayoutRequest request;
        request.windowId = "42";
        request.layoutMode = static_cast<OvUnityLayoutMode>(4);
        request.pageIndex = 0;
        a.changeLayout({request});
    })
                            << QVector<FakeCall>{{"changeLayout",
                                                  {QVariantList{QVariantMap{{"windowId", QByteArray("42")},
                                                                            {"layoutMode", 4},
                                                                            {"pageIndex", 0},
                                                                            {"cellsPerPage", -1},
                                                                            {"lockedPosition", -1},
                                                                            {"flag1", false},
                                                                            {"windowModeFlag", false}}}}}};
    QTest::newRow("denoiser") << Request([](RookSdkAdaptor &a) {
        a.setVideoDenoiserOptions(true, {1, 60});
    }) << QVector<FakeCall>{{"setVideoDenoiserOptions", {true, QVariantList{1, 60}}}};
    QTest::newRow("other preview") << Request([](RookSdkAdaptor &a) { a.openOtherLocalPreview(7); })
                                   << QVector<FakeCall>{{"openOtherLocalPreview", {7u}}};
    // A window handle of 0 counts as no window, so the request ends in the adaptor. The next row
    // expects the same when a preview is cleared.
    QTest::newRow("other preview without handle")
        << Request([](RookSdkAdaptor &a) { a.openOtherLocalPreview(0); }) << QVector<FakeCall>{};
    QTest::newRow("clear other preview without handle") << Request([](RookSdkAdaptor &a) {
        unsigned int none = 0;
        a.clearOtherLocalPreview(none);
    }) << QVector<FakeCall>{};

    // This path is expected in the machine's local 8-bit encoding and not in fixed GBK. The
    // expected bytes come from the same toLocal8Bit() conversion, so the row doesn't depend on one
    // particular locale.
    QTest::newRow("virtual background in the local code page")
        << Request([](RookSdkAdaptor &a) { a.setVirtualBgImg(QStringLiteral("/bg/图.png")); })
        << QVector<FakeCall>{{"setVirtualBgImg", {QStringLiteral("/bg/图.png").toLocal8Bit()}}};
    QTest::newRow("digital human") << Request([](RookSdkAdaptor &a) {
        a.setDigitalHumanOptions({1, QStringLiteral("m.fbx"), QStringLiteral("x"), QStringLiteral("b.png")});
    })
                                   << QVector<FakeCall>{
                                          {"setDigitalHumanOptions",
                                           {1, QByteArray("m.fbx"), QByteArray("x"), QByteArray("b.png")}}};

    // Fields that were not set arrive with their defaults: no window, a zero rectangle and
    // smoothFirst off. The capture type AppWindow arrives as 1.
    QTest::newRow("content capture") << Request([](RookSdkAdaptor &a) {
        OvContentInfo info;
        info.sourceName = "screen1";
        info.withSound = true;
        a.startContentCapture(OvContentCaptureType_AppWindow, info, false);
    })
                                     << QVector<FakeCall>{{"startContentCapture",
                                                           {1,
                                                            QVariantMap{{"sourceName", QByteArray("screen1")},
                                                                        {"window", 0ull},
                                                                        {"withSound", true},
                                                                        {"x", 0},
                                                                        {"y", 0},
                                                                        {"width", 0},
                                                                        {"height", 0},
                                                                        {"smoothFirst", false}},
                                                            false}}};
    // 5000000000 does not fit in 32 bits, so a narrowed position would be noticed.
    QTest::newRow("seek") << Request([](RookSdkAdaptor &a) { a.seekContentCapture(5000000000LL); })
                          << QVector<FakeCall>{{"seekContentCapture", {5000000000LL}}};
    QTest::newRow("media file type") << Request([](RookSdkAdaptor &a) {
        a.getMediaFileType(L"/v/片.mp4");
    }) << QVector<FakeCall>{{"getMediaFileType", {QStringLiteral("/v/片.mp4")}}};
    // A null frame pointer of length 0 is forwarded as it is; the fake engine records the pointer
    // as the number 0.
    QTest::newRow("content frame") << Request([](RookSdkAdaptor &a) {
        a.putContentData(nullptr, 0, 1, 2, 3);
    }) << QVector<FakeCall>{{"putContentData", {0ull, 0, 1, 2, 3}}};
    // The line refers to the local array and learns its length from pointCount, so both must agree
    // and the array must stay alive until the call returns. Each point is recorded as a pair of x
    // and y.
    QTest::newRow("annotation stroke")
        << Request([](RookSdkAdaptor &a) {
               const OvPoint points[] = {{1, 2}, {3, 4}};
               OvLine line;
               line.width = 3;
               line.color = "#ff6666ff";
               line.target = "u";
               line.lineId = "id";
               line.points = points;
               line.pointCount = 2;
               line.finished = true;
               a.sendAnnotationLine(line);
           })
        << QVector<FakeCall>{{"sendAnnotationLine",
                              {QVariantMap{{"width", 3},
                                           {"color", QByteArray("#ff6666ff")},
                                           {"target", QByteArray("u")},
                                           {"lineId", QByteArray("id")},
                                           {"points", QVariantList{QVariantList{1, 2}, QVariantList{3, 4}}},
                                           {"finished", true},
                                           {"whiteboardFlag", false}}}}};
    QTest::newRow("annotation state") << Request([](RookSdkAdaptor &a) { a.notifyAnnotationState(false); })
                                      << QVector<FakeCall>{{"notifyAnnotationState", {false}}};

    // The folder is the real temporary one, since downloadFile() rejects a folder that doesn't
    // exist. The address goes out as plain bytes and the folder in GBK.
    QTest::newRow("download folder in GBK")
        << Request([folder](RookSdkAdaptor &a) { a.downloadFile(QStringLiteral("https://h/f.zip"), folder); })
        << QVector<FakeCall>{{"downloadFile", {QByteArray("https://h/f.zip"), gbk(folder)}}};
    QTest::newRow("web module") << Request([](RookSdkAdaptor &a) {
        a.requestDynUpsModuleWithType(static_cast<OvDynUpsModuleType>(3), "im");
    }) << QVector<FakeCall>{{"requestDynUpsModuleWithType", {3, QByteArray("im")}}};

    // Media and SOCKS proxies share the engine's setProxy() and differ in its first argument, 2
    // here and 3 for SOCKS. The port is given as text and arrives as the number 9000; user and
    // password, which this request doesn't have, arrive empty.
    QTest::newRow("media proxy") << Request([](RookSdkAdaptor &a) {
        a.setMediaProxy(QStringLiteral("relay.invalid"), QStringLiteral("9000"));
    })
                                 << QVector<FakeCall>{{"setProxy",
                                                       {2, QVariantMap{{"host", QByteArray("relay.invalid")},
                                                                       {"port", 9000},
                                                                       {"user", QByteArray("")},
                                                                       {"password", QByteArray("")}}}}};
    // A port text that can't be converted becomes 0, and the proxy is set all the same; the
    // request is not dropped.
    QTest::newRow("media proxy with a port that is no number")
        << Request([](RookSdkAdaptor &a) {
               a.setMediaProxy(QStringLiteral("relay.invalid"), QStringLiteral("port"));
           })
        << QVector<FakeCall>{{"setProxy",
                              {2, QVariantMap{{"host", QByteArray("relay.invalid")},
                                              {"port", 0},
                                              {"user", QByteArray("")},
                                              {"password", QByteArray("")}}}}};
    QTest::newRow("SOCKS proxy") << Request([](RookSdkAdaptor &a) {
        a.setSocksProxyParam(QStringLiteral("s.invalid"), QStringLiteral("1080"), QStringLiteral("u"),
                             QStringLiteral("p"));
    })
                                 << QVector<FakeCall>{{"setProxy",
                                                       {3, QVariantMap{{"host", QByteArray("s.invalid")},
                                                                       {"port", 1080},
                                                                       {"user", QByteArray("u")},
                                                                       {"password", QByteArray("p")}}}}};
    // The null password becomes an empty text, so the engine never sees a null here.
    QTest::newRow("SOCKS validation")
        << Request([](RookSdkAdaptor &a) { a.validateSocksProxy("s.invalid", 1080, "u", nullptr); })
        << QVector<FakeCall>{{"validateSocksProxy",
                              {QVariantMap{{"host", QByteArray("s.invalid")},
                                           {"port", 1080},
                                           {"user", QByteArray("u")},
                                           {"password", QByteArray("")}}}}};

    // Three adaptor methods end in the same engine call. Its first argument tells them apart: 0
    // for the log, 1 for a crash and 2 for the audio engine. The latter two carry an empty text.
    QTest::newRow("log upload") << Request([](RookSdkAdaptor &a) { a.logUpload("feedback"); })
                                << QVector<FakeCall>{{"logUpload", {0, QByteArray("feedback")}}};
    QTest::newRow("crash upload") << Request([](RookSdkAdaptor &a) { a.crashUpload(); })
                                  << QVector<FakeCall>{{"logUpload", {1, QByteArray("")}}};
    QTest::newRow("audio engine upload") << Request([](RookSdkAdaptor &a) { a.AElogUpload(); })
                                         << QVector<FakeCall>{{"logUpload", {2, QByteArray("")}}};
    QTest::newRow("audio engine dumps") << Request([](RookSdkAdaptor &a) { a.enableAEDumper("/d", 500); })
                                        << QVector<FakeCall>{{"enableAEDumper", {QByteArray("/d"), 500u}}};
    // The value is wider than 32 bits, so the row fails if the handle is cut to an int on its way.
    QTest::newRow("encryptor") << Request([](RookSdkAdaptor &a) { a.setEncryptor(0x1122334455ull); })
                               << QVector<FakeCall>{{"setEncryptor", {0x1122334455ull}}};
    // Only the title is set; the other two texts of the business info must arrive empty. The three
    // default enumerators arrive as 0.
    QTest::newRow("local recording") << Request([](RookSdkAdaptor &a) {
        OvLocalRecordBusinessInfo info;
        info.title = "T";
        a.startLocalRecord("biz", OvLocalRecordType_Default, OvLocalRecordMode_Default,
                           OvVideoResolution_Default, true, info);
    })
                                     << QVector<FakeCall>{{"startLocalRecord",
                                                           {QByteArray("biz"), 0, 0, 0, true,
                                                            QVariantMap{{"title", QByteArray("T")},
                                                                        {"displayName", QByteArray("")},
                                                                        {"meetingNumber", QByteArray("")}}}}};
    QTest::newRow("language channel")
        << Request([](RookSdkAdaptor &a) { a.openLanguageChannel(2, "en", true, false); })
        << QVector<FakeCall>{{"openLanguageChannel", {2, QByteArray("en"), true, false}}};
    QTest::newRow("upgrade check") << Request([](RookSdkAdaptor &a) {
        a.upgradeCheck("p", "c", "t");
    }) << QVector<FakeCall>{{"upgradeCheck", {QByteArray("p"), QByteArray("c"), QByteArray("t")}}};
}

void TestRookSdkRequests::requestIsForwardedWithItsConversions()
{
    QFETCH(Request, request);
    QFETCH(QVector<FakeCall>, expected);
    request(*m_adaptor);
    const QVector<FakeCall> actual = requests(*m_engine);
    // The message lists both sides, because sameCalls() itself tells only that they differ, not
    // where.
    QVERIFY2(sameCalls(actual, expected),
             qPrintable(QStringLiteral("got: ") + describeCalls(actual) + QStringLiteral("\nexpected: ") +
                        describeCalls(expected)));
}

// Reusing the rows means the expected column is filled here too, but the test below leaves it
// unread.
void TestRookSdkRequests::requestsWithoutEngineDoNothing_data()
{
    requestIsForwardedWithItsConversions_data();
}

void TestRookSdkRequests::requestsWithoutEngineDoNothing()
{
    QFETCH(Request, request);
    // This adaptor has no engine and lives beside the fixture's own pair. The final check that
    // m_engine received nothing shows that a request didn't reach the engine by way of shared
    // state.
    auto idle = RookSdkAdaptorTestAccess::create();
    // A request without an engine must not announce a result either. The spies have to be
    // connected before the request runs, since they see only later signals.
    QSignalSpy micStatus(idle.get(), &RookSdkAdaptor::sigMicStatusChangd);
    QSignalSpy clientConfig(idle.get(), &RookSdkAdaptor::sigClientConfigResult);
    request(*idle);
    QCOMPARE(micStatus.count(), 0);
    QCOMPARE(clientConfig.count(), 0);
    QVERIFY(!idle->isSdkClosed());
    QVERIFY(requests(*m_engine).isEmpty());
}

// Callers get a usable answer without having to test for an engine first: 0, false or an empty
// list in many cases. The exceptions are -1 for the language id and for the code of the client
// configuration, a camera reported as closed, and a URL handed back unchanged.
void TestRookSdkRequests::queriesWithoutEngineAnswerNeutralValues()
{
    auto idle = RookSdkAdaptorTestAccess::create();
    // The buffers are real and the lengths match them, so the calls that must answer false below
    // aren't given null or short input.
    unsigned char buffer[4] = {};
    int length = 4;
    OvVideoFrame frame;
    QCOMPARE(idle->getMicVolume(), 0);
    QCOMPARE(idle->getMicPeakMeter(), 0);
    QCOMPARE(idle->getSpeakerVolume(), 0);
    QCOMPARE(idle->getLocalSpeakerVolume(), 0);
    QCOMPARE(idle->getSpeakerPeakMeter(), 0);
    QCOMPARE(idle->getDumpFlagValue(OvDumpType_None), 0u);
    QCOMPARE(idle->getLastLanguageId(), -1);
    QVERIFY(!idle->isCurSelectHeadSet());
    QVERIFY(!idle->AESCTR_encrypt(buffer, 4, buffer, 4, buffer, length));
    QVERIFY(!idle->AESCTR_decrypt(buffer, 4, buffer, 4, buffer, length));
    QVERIFY(!idle->getVideoFrame(QStringLiteral("LocalPreviewID"), frame));
    QVERIFY(!idle->getMonitorThumbnail(QStringLiteral("m"), frame));
    QVERIFY(!idle->createGLRender(1));
    QVERIFY(!idle->convertYUV2ARGB(buffer, 1, 1, buffer));
    QVERIFY(idle->getDevList(OvMediaDevType_Camera).empty());
    QVERIFY(idle->getAudioPeakMeters().empty());
    QVERIFY(idle->getMonitorList().empty());
    QVERIFY(idle->getTopLevelAppList().empty());
    QCOMPARE(idle->getAudioPCMFormat().numChannels, 0);
    QVERIFY(idle->getStatistics().participants.audioReceive.empty());
    QCOMPARE(QByteArray(idle->getStatistics().encryption.c_str()), QByteArray());
    QCOMPARE(QByteArray(idle->getDetailStatistics().CVRX.c_str()), QByteArray());
    QCOMPARE(idle->getMediaFileType(L"/f.mp4").mediaType, 0);
    QCOMPARE(
        QByteArray(
            idle->getDynUpsModuleInfoWithType(OvDynUpsModuleType_None, QStringLiteral("m")).entry.c_str()),
        QByteArray());
    QCOMPARE(idle->convertUrlToCustomWithCK(QStringLiteral("https://h/x"), true),
             QStringLiteral("https://h/x"));
    QVERIFY(idle->isCameraClosed());
    QVERIFY(!idle->isSdkClosed());
    QCOMPARE(idle->clientConfigResult().code, -1);
}

void TestRookSdkRequests::requestsAreStillForwardedAfterShutdown()
{
    m_adaptor->shutdown();
    // Shutting down may itself reach the engine. Clearing the record leaves just the two requests
    // made afterwards, and callNames() would show log lines as well, so neither request may write
    // one.
    m_engine->clearCalls();
    m_adaptor->dropCall();
    m_adaptor->cleanWhiteboard();
    QCOMPARE(m_engine->callNames(),
             QStringList({QStringLiteral("dropCall"), QStringLiteral("cleanWhiteboard")}));
}

// Each step starts from the opposite state, so every check proves a change. The anonymous and
// external-id sign-ins set the flag, while login() clears it and sets kind 1, and the verification
// code clears it and sets kind 2. setLoginType() then overrides the kind with 5.
void TestRookSdkRequests::signInRequestsTrackTheLoginKind()
{
    m_adaptor->anomousLogin("Guest", false);
    QVERIFY(m_adaptor->isAnomousLogin());
    m_adaptor->login("alice", "secret");
    QVERIFY(!m_adaptor->isAnomousLogin());
    QCOMPARE(m_adaptor->getLoginType(), 1);
    m_adaptor->loginWithExtId("e", "u", "n", false);
    QVERIFY(m_adaptor->isAnomousLogin());
    m_adaptor->loginTamaroByVerifyCode("+86-1", "1234", "", false);
    QVERIFY(!m_adaptor->isAnomousLogin());
    QCOMPARE(m_adaptor->getLoginType(), 2);
    m_adaptor->setLoginType(5);
    QCOMPARE(m_adaptor->getLoginType(), 5);
}

// The fake engine's answer is not played here, so the first request stays outstanding. The second
// is absorbed although its flag differs.
void TestRookSdkRequests::getClientConfigAsksOnceWhileAnAnswerIsOutstanding()
{
    m_adaptor->getClientConfig("all", false);
    m_adaptor->getClientConfig("all", true);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 1);
}

// The first request goes out at 1000. At 10999 it is 9999 old and a repeat is still absorbed; at
// 11000 its age reaches 10000 and the engine is asked again. The absorbed repeat must not restart
// the wait, or the third request would be just 1 old.
void TestRookSdkRequests::getClientConfigAsksAgainWhenTheAnswerIsOverdue()
{
    g_now = 1000;
    RookSdkAdaptor::setMonotonicClock(&testClock);
    m_adaptor->getClientConfig("all", false);
    g_now += 9999;
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 1);
    g_now += 1;
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 2);
}

// Logging out and clearing the cached login both forget the outstanding request, so the count
// rises to 2 and then to 3 although no answer came and no time limit was reached.
void TestRookSdkRequests::getClientConfigAsksAgainAfterLogout()
{
    m_adaptor->getClientConfig("all", false);
    m_adaptor->logout();
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 2);
    m_adaptor->clearCacheLoginInfo();
    m_adaptor->getClientConfig("all", false);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getClientConfig")).size(), 3);
}

void TestRookSdkRequests::stopCameraDuringPreviewKeepsTheCameraUntilTheLastPreviewStops()
{
    unsigned int window = 5;
    m_adaptor->startPreview(window);
    m_adaptor->stopCamera(1);
    // The adaptor already reports the camera as closed, while the engine has received a log line
    // instead of a stop: the preview still needs the picture.
    QVERIFY(m_adaptor->isCameraClosed());
    QCOMPARE(m_engine->callNames(), QStringList({QStringLiteral("startCamera"), QStringLiteral("log")}));
    m_adaptor->stopPreview(window);
    QVERIFY(!m_adaptor->isInPreview());
    // Ending the last preview sends the stop that was held back, and it is sent once.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("stopCamera")).size(), 1);
}

// Starts are not counted per window. Both reach the engine as startCamera, but a single
// stopPreview() ends the preview of window 9 and sends the one stopCamera.
void TestRookSdkRequests::twoPreviewsOfOneWindowEndWithOneStop()
{
    unsigned int window = 9;
    m_adaptor->startPreview(window);
    m_adaptor->startPreview(window);
    QVERIFY(m_adaptor->isInPreview());
    m_adaptor->stopPreview(window);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("startCamera")).size(), 2);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("stopCamera")).size(), 1);
}

void TestRookSdkRequests::startCameraWhileOpenOnlyLogs()
{
    m_adaptor->startCamera(false, 1);
    QVERIFY(!m_adaptor->isCameraClosed());
    // Drops the record of the first start, so that what remains belongs to the second one alone.
    m_engine->clearCalls();
    m_adaptor->startCamera(false, 1);
    QVERIFY(requests(*m_engine).isEmpty());
    QCOMPARE(m_engine->logLines(), QStringList({QStringLiteral("startCamera")}));
}

// The second argument decides whether the engine is told. With false the mute is cached, announced
// once and logged, but no request goes out; with true the engine gets setMicMute as well. The
// cached state follows in both cases.
void TestRookSdkRequests::microphoneMuteIsCachedAndAnnounced()
{
    QSignalSpy announced(m_adaptor.get(), &RookSdkAdaptor::sigMicStatusChangd);
    m_adaptor->setMicMute(true, false);
    QVERIFY(m_adaptor->isMicMuted());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toBool(), true);
    QVERIFY(requests(*m_engine).isEmpty());
    QCOMPARE(m_engine->logLines(), QStringList({QStringLiteral("setMicMute : 1")}));
    m_adaptor->setMicMute(false, true);
    QVERIFY(!m_adaptor->isMicMuted());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setMicMute")).size(), 1);
}

void TestRookSdkRequests::speakerVolumeIsAskedOnceAndThenCached()
{
    m_engine->speakerVolume = 40;
    QCOMPARE(m_adaptor->getLocalSpeakerVolume(), 40);
    // Changing the engine's value behind the adaptor's back reveals the cache: the answer stays
    // 40, not 10, and the engine has been asked once. Setting the volume to 70 must then change
    // the answer as well.
    m_engine->speakerVolume = 10;
    QCOMPARE(m_adaptor->getLocalSpeakerVolume(), 40);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getSpeakerVolume")).size(), 1);
    m_adaptor->setSpeakerVolume(70);
    QCOMPARE(m_adaptor->getLocalSpeakerVolume(), 70);
}

void TestRookSdkRequests::callSwitchesAreCachedInTheDeviceConfiguration()
{
    m_adaptor->setNoDisturbInCall(true);
    m_adaptor->setEnableCallRecovery(true);
    const OvDeviceConfigResult config = m_adaptor->getDeviceConfig();
    QVERIFY(config.noDisturbInCall);
    QVERIFY(config.callRecovery);
    // The switch that wasn't touched stays off, and maxVideoCount shows its default of 16, so
    // setting two switches leaves the rest of the configuration alone.
    QVERIFY(!config.noDisturbInHosting);
    QCOMPARE(config.maxVideoCount, 16);
}

// The second call compares equal to the options sent before and ends in a log line. The empty
// third field doesn't prevent the match.
void TestRookSdkRequests::sameDigitalHumanOptionsAreSentOnce()
{
    const DigitalHumanOptions options{1, QStringLiteral("m.fbx"), QString(), QStringLiteral("bg.png")};
    m_adaptor->setDigitalHumanOptions(options);
    m_adaptor->setDigitalHumanOptions(options);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setDigitalHumanOptions")).size(), 1);
    QCOMPARE(m_engine->logLines(), QStringList({QStringLiteral("setDigitalHumanOptions twice")}));
}

void TestRookSdkRequests::updateConfConfigFillsMissingValuesFromTheMeetingRoom()
{
    RookSDK::OvCloudMeetingRoomResult room;
    room.meetingNumber = "9001";
    room.displayName = "Room";
    room.password = "1234";
    room.controlPassword = "5678";
    room.autoMute = 2;
    m_adaptor->meetingRoomConfig = room;

    // The request names a new title and a watermark. The title wins over the room's "Room", while
    // the number, both passwords and autoMute are filled in from the room. The watermark moves
    // into the nested "configs" object, and the second argument becomes "id".
    m_adaptor->updateConfConfig(QStringLiteral("{\"displayName\":\"New\",\"watermark\":1}"),
                                QStringLiteral("r1"));

    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateConfConfig"));
    QCOMPARE(updates.size(), 1);
    // QJsonObject keeps its keys sorted, so the output can be compared byte for byte. The room's
    // controlPassword is expected under the name meetingControlPassword.
    QCOMPARE(updates[0].args.at(0).toByteArray(),
             QByteArray("{\"autoMute\":2,\"configs\":{\"watermark\":1},\"displayName\":\"New\","
                        "\"id\":\"r1\",\"meetingControlPassword\":\"5678\",\"meetingNumber\":\"9001\","
                        "\"password\":\"1234\"}"));
    QCOMPARE(updates[0].args.at(1).toByteArray(), QByteArray("r1"));
}

void TestRookSdkRequests::profilePictureIsShrunkBeforeUpload()
{
    const QString picture = m_dir.filePath(QStringLiteral("large.bmp"));
    // At 3 bytes per pixel this makes 1400 * 1400 * 3 = 5880000 bytes, and BMP stores them
    // uncompressed. That is above the limit of 5242880, which the check below confirms before the
    // upload is tried; a compressed format would shrink the file below it.
    QImage image(1400, 1400, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture, "BMP"));
    QVERIFY(QFileInfo(picture).size() > 5242880);

    m_adaptor->updateProfile(OvUserProfileType_Picture, picture.toUtf8().constData());

    const QVector<FakeCall> updates = m_engine->callsNamed(QStringLiteral("updateProfile"));
    QCOMPARE(updates.size(), 1);
    QCOMPARE(updates[0].args.at(0).toInt(), 2);
    const QString sent = QString::fromUtf8(updates[0].args.at(1).toByteArray());
    // The adaptor sends the path of another file and leaves the original alone. The new picture
    // measures 270 by 270.
    QVERIFY(sent != picture);
    QVERIFY(QFileInfo(sent).size() <= 5242880);
    QCOMPARE(QImage(sent).size(), QSize(270, 270));
    // The shrunk copy is still on disk after the upload request, so the test removes it.
    QFile::remove(sent);
    QCOMPARE(m_engine->logLines(),
             QStringList({QStringLiteral("RookSdkAdaptor::updateProfile compress image start"),
                          QStringLiteral("RookSdkAdaptor::updateProfile compress image end")}));
}

// Below the size limit the path of the original goes out and no copy is made. The second update
// shows that a display name is passed on as text; its type arrives as 0 and the picture's as 2.
void TestRookSdkRequests::smallProfilePictureIsSentUnchanged()
{
    const QString picture = m_dir.filePath(QStringLiteral("small.png"));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    m_adaptor->updateProfile(OvUserProfileType_Picture, picture.toUtf8().constData());
    m_adaptor->updateProfile(OvUserProfileType_DisplayName, "Ann");

    QCOMPARE(requests(*m_engine)[0].args, QVariantList({2, picture.toUtf8()}));
    QCOMPARE(requests(*m_engine)[1].args, QVariantList({0, QByteArray("Ann")}));
}

// Each call breaks one condition and meets the other, so the log lines show which one stopped it.
// The folder is checked in the first; in the second, the unclosed bracket of an IPv6 host makes
// the address invalid.
void TestRookSdkRequests::downloadNeedsAnExistingFolderAndAValidUrl()
{
    m_adaptor->downloadFile(QStringLiteral("https://h/f.zip"), m_dir.filePath(QStringLiteral("missing")));
    m_adaptor->downloadFile(QStringLiteral("http://[bad"), m_dir.path());
    QVERIFY(requests(*m_engine).isEmpty());
    QCOMPARE(m_engine->logLines(),
             QStringList({QStringLiteral("RookSdkAdaptor::downloadFile is not dir, fileSaveDir = ") +
                              m_dir.filePath(QStringLiteral("missing")),
                          QStringLiteral("RookSdkAdaptor::downloadFile url is invalid, url = http://[bad")}));
}

void TestRookSdkRequests::clearDynUpsCacheRemovesTheModuleFolder()
{
    const QString folder = dynUpsDir();
    QFile module(folder + QStringLiteral("/module.json"));
    QVERIFY(module.open(QIODevice::WriteOnly));
    // The file must be closed before the folder is cleared, since Windows refuses to delete a file
    // that is still open.
    module.close();

    m_adaptor->clearDynUpsCache();

    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/module.json")));
    QCOMPARE(m_engine->logLines(), QStringList({QStringLiteral("RookSdkAdaptor::clearDynUpsCache enter"),
                                                QStringLiteral("RookSdkAdaptor::clearDynUpsCache success")}));
}

// The log text is built from the whole layout, including fields that were not set here:
// isAudioMute appears as true and both positions as 0. Sizes are written in their shortest form,
// 0.5 and 1. The layout still reaches the engine, as one request.
void TestRookSdkRequests::localRecordLayoutIsLoggedAsText()
{
    OvLocalRecordLayout layout;
    layout.canvasAspectWidth = 1920;
    layout.canvasAspectHeight = 1080;
    layout.elements = OvArray<OvLocalRecordLayoutElement>(1);
    layout.elements[0].displayName = "Ann";
    layout.elements[0].isVideoReceived = true;
    layout.elements[0].width = 0.5f;
    layout.elements[0].height = 1;
    layout.elements[0].sourceInfo.sourceId = "1001@DESK";
    layout.elements[0].sourceInfo.channelId = 2;

    m_adaptor->updateLocalRecordLayout(layout);

    QCOMPARE(
        m_engine->logLines(),
        QStringList({QStringLiteral(
            "RookSdkAdaptor::updateLocalRecordLayout layout = {\"canvasAspectWidth\": 1920, "
            "\"canvasAspectHeight\": 1080, \"elementsLength\": 1, \"elements\": [{\"displayName\": \"Ann\", "
            "\"isVideoReceived\": true, \"isAudioMute\": true, \"left\": 0, \"top\": 0, \"width\": 0.5, "
            "\"height\": 1, \"sourceInfo\": {\"sourceId\": \"1001@DESK\", \"channelId\": 2, "
            "\"bLocalVideoSource\": false, \"bContent\": false}}]}")}));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("updateLocalRecordLayout")).size(), 1);
}

void TestRookSdkRequests::systemInformationIsReportedAsASettingEvent()
{
    m_adaptor->reportSystemInfo();
    const QVector<FakeCall> reports = m_engine->callsNamed(QStringLiteral("eventReport"));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].args.at(0).toByteArray(), QByteArray("oper-setting"));
    QCOMPARE(reports[0].args.at(1).toByteArray(), QByteArray("systemInfo"));
    const QJsonObject payload = QJsonDocument::fromJson(reports[0].args.at(2).toByteArray()).object();
    // keys() returns the names sorted, with capitals before small letters, which puts osSubType
    // last. The values for processor, memory and system version depend on the machine, so only
    // their presence is checked.
    QCOMPARE(payload.keys(),
             QStringList({QStringLiteral("CPU"), QStringLiteral("GPU"), QStringLiteral("MemorySize"),
                          QStringLiteral("OSVersion"), QStringLiteral("osSubType")}));
    QCOMPARE(payload.value(QStringLiteral("osSubType")).toString(), QStringLiteral("win-qt"));
    QVERIFY(payload.value(QStringLiteral("GPU")).isArray());
}

// The token is replaced by *** in both log lines, before and after the address is rewritten, while
// the harmless id stays readable. The engine must get the real token, so masking may touch the
// logged copy only.
void TestRookSdkRequests::logLinesCarryNoSecretsOfUrls()
{
    m_adaptor->submitSignatureInfos("https://h/ov_cloud/sign?token=abc&id=1", "q");
    QCOMPARE(m_engine->logLines(),
             QStringList({QStringLiteral("RookSdkAdaptor::submitSignatureInfos before url: "
                                         "https://h/ov_cloud/sign?token=***&id=1"),
                          QStringLiteral("RookSdkAdaptor::submitSignatureInfos after url: "
                                         "https://h/sign?token=***&id=1")}));
    QCOMPARE(requests(*m_engine)[0].args.at(0).toByteArray(), QByteArray("https://h/sign?token=abc&id=1"));
}

TAMARO_TEST_MAIN(TestRookSdkRequests)
#include "tst_rooksdkrequests.moc"
