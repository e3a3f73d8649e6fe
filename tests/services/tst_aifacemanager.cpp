/*
 * Runs an AIFaceManager against a fake engine and checks what it asks of the engine, what it
 * announces and what it stores. Input arrives in two ways: as calls to the manager's own methods,
 * and as signals emitted on the shared adaptor, just as if the engine had reported something. The
 * engine, the adaptor and the cache live through the whole run, while init makes a new manager for
 * each test row. Tests therefore go in a fixed order: authorise, enter a conference if needed,
 * clear the recorded calls, act, compare. The results are compared right after the emit, with no
 * event loop in between.
 */
#include "aifacemanager.h"
#include "cachekeys.h"
#include "fakerooksdk.h"
#include "ovcache.h"
#include "rooksdkadaptor.h"
#include "servicestestaccess.h"
#include "testenvironment.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using Request = std::function<void(AIFaceManager &)>;
// QFETCH and addColumn keep the std::function in a QVariant, which needs this declaration. It has
// to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Request)

namespace {

// Input for one entry of a report. secondLine ends up in text5, not in text2.
struct Face
{
    int id;
    const char *name;
    const char *secondLine;
};

// Builds a report as the engine would send it for a remote source. The texts that the caller
// doesn't set differ from each other, so two mixed-up fields show in a comparison. An empty vector
// gives a report without details.
RookSDK::OvFace report(int kind, const std::vector<Face> &faces)
{
    RookSDK::OvFace face;
    face.isLocal = false;
    face.sourceId = "remote-1";
    face.type = kind;
    face.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(int(faces.size()));
    for (int i = 0; i < int(faces.size()); ++i) {
        RookSDK::OvFaceDetailInfo &detail = face.details[i];
        detail.id = faces[size_t(i)].id;
        detail.text1 = faces[size_t(i)].name;
        detail.text2 = "second";
        detail.text3 = "third";
        detail.text4 = "fourth";
        detail.text5 = faces[size_t(i)].secondLine;
        detail.text6 = "sixth";
        // Ties the number to the id, so that it can be checked per face: id 7 gives 107.
        detail.tail = 100 + faces[size_t(i)].id;
    }
    return face;
}

// In these tests state 0 connects a call and state 1 ends it. The number type decides whether the
// call counts as a conference.
RookSDK::OvCallStateInfo callState(int state, const char *numberType = "CONFERENCE")
{
    RookSDK::OvCallStateInfo info;
    info.callState = state;
    info.number = "100200300";
    info.numberType = numberType;
    return info;
}

// Gives "id:name" for each face, for example "3:Bob Li". The order of the list is kept, so a
// comparison checks the sorting too.
QStringList namesOf(const QList<FaceInfo> &faces)
{
    QStringList names;
    for (const FaceInfo &face : faces)
        names.append(QString::number(face.faceId) + QLatin1Char(':') + face.text1);
    return names;
}

} // namespace

class TestAIFaceManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void authorisation_data();
    void authorisation();
    void requestsWhileNotAuthorisedAreRefused_data();
    void requestsWhileNotAuthorisedAreRefused();
    void switchesBecomeEngineRequests();
    void switchEBIsStored();
    void connectedCallSwitchesEBOn_data();
    void connectedCallSwitchesEBOn();
    void endOfTheCallStopsFaceDetection();
    void reportsAreAnnounced_data();
    void reportsAreAnnounced();
    void sameFaceIdKeepsTheLaterTexts();
    void reportsOutsideAConferenceAreDropped();
    void newConferenceForgetsEarlierFaces();

private:
    void authorise(bool value);
    void enterConference();
    QVector<FakeCall> requests(const QString &name) const { return engine.callsNamed(name); }
    bool engineLogHas(const QString &line) const;

    // The adaptor gets a pointer to this object for the whole run. It is declared before the
    // manager and so is destroyed after it.
    FakeRookSdk engine;
    std::unique_ptr<AIFaceManager> manager;
    // Both signals write into one list, so their order can be compared as well as their values.
    QStringList events;
};

// The temporary home is set up before the tests first touch the cache.
void TestAIFaceManager::initTestCase()
{
    useTemporaryHome();
    useTestEngine(engine);
    OvCache::instance()->setUser(42);
}

void TestAIFaceManager::init()
{
    // The cache outlives the manager, so a value left by the row before would leak into this one.
    // The value is the first argument, the key the second.
    OvCache::instance()->set(false, cacheKeySettingsFaceDetectEnable());
    manager = AIFaceManagerTestAccess::create();
    events.clear();
    // The bool is formatted as a number, which gives "EB 1" or "EB 0".
    connect(manager.get(), &AIFaceManager::sigFaceEBChanged, this,
            [this](bool on) { events.append(QStringLiteral("EB %1").arg(on)); });
    connect(manager.get(), &AIFaceManager::sigFaceAuthChanged, this,
            [this](bool on) { events.append(QStringLiteral("auth %1").arg(on)); });
    // Comes last, so that calls made while the manager was being created aren't counted in the
    // test.
    engine.clearCalls();
}

// Destroys the manager before init creates the next one. With the assignment in init alone, the
// new manager would be made while the old one still existed, both on the same adaptor.
void TestAIFaceManager::cleanup()
{
    manager.reset();
}

void TestAIFaceManager::authorise(bool value)
{
    emit RookSdkAdaptor::getInstance()->sigCanUseFaceRecognition(value, QStringLiteral("ENT-1"));
}

void TestAIFaceManager::enterConference()
{
    emit RookSdkAdaptor::getInstance()->sigConfStateChanged(callState(0));
}

// Looks for the whole line; a part of a line doesn't match.
bool TestAIFaceManager::engineLogHas(const QString &line) const
{
    return engine.logLines().contains(line);
}

// A grant passes the stored EB value on to the engine even when it is off, and announces EB before
// auth. A withdrawal sends no enableEB and announces only "auth 0".
void TestAIFaceManager::authorisation_data()
{
    QTest::addColumn<bool>("storedEB");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<QVariantList>("enableEB"); // the engine's enableEB calls
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("granted, EB stored on")
        << true << true << QVariantList{true} << QStringList{"EB 1", "auth 1"};
    QTest::newRow("granted, EB stored off")
        << false << true << QVariantList{false} << QStringList{"EB 0", "auth 1"};
    QTest::newRow("withdrawn") << true << false << QVariantList{} << QStringList{"auth 0"};
}

void TestAIFaceManager::authorisation()
{
    QFETCH(bool, storedEB);
    QFETCH(bool, authorised);
    QFETCH(QVariantList, enableEB);
    QFETCH(QStringList, announced);
    OvCache::instance()->set(storedEB, cacheKeySettingsFaceDetectEnable());
    // A withdrawal needs a grant to take back. What the grant itself announced and sent is
    // dropped, so that only the withdrawal is compared.
    if (!authorised) {
        authorise(true);
        events.clear();
        engine.clearCalls();
    }

    authorise(authorised);
    // Appending a list to a list adds its elements, so one call enableEB(true) turns into {true}
    // and not into a nested list.
    QVariantList sent;
    for (const FakeCall &call : requests(QStringLiteral("enableEB")))
        sent.append(call.args);
    QCOMPARE(sent, enableEB);
    QCOMPARE(events, announced);
    QCOMPARE(manager->isFaceAuthorized(), authorised);
    // Both conditions are needed: the withdrawn row has EB stored on and still expects false.
    QCOMPARE(manager->isFaceDetectEnabled(), authorised && storedEB);
    QCOMPARE(engineLogHas(QStringLiteral("Face => not auth for switchEB")), !authorised);
}

// The two switches are expected to leave the startAIFace line, also the EB one; only a direct
// switchEB has a line of its own.
void TestAIFaceManager::requestsWhileNotAuthorisedAreRefused_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("startAIFace") << Request([](AIFaceManager &m) { m.startAIFace(true, 0); })
                                 << QStringLiteral("Face => not auth for startAIFace");
    QTest::newRow("switchEB") << Request([](AIFaceManager &m) { m.switchEB(true); })
                              << QStringLiteral("Face => not auth for switchEB");
    QTest::newRow("face detection switch") << Request([](AIFaceManager &m) { m.lfdChecked(true); })
                                           << QStringLiteral("Face => not auth for startAIFace");
    QTest::newRow("EB switch") << Request([](AIFaceManager &m) { m.lebChecked(true); })
                               << QStringLiteral("Face => not auth for startAIFace");
}

// init leaves the manager without a grant, so the request meets a refusal. It must leave no trace
// but the log line: no engine call, no signal, no active feature, and the stored value stays off.
void TestAIFaceManager::requestsWhileNotAuthorisedAreRefused()
{
    QFETCH(Request, request);
    QFETCH(QString, logLine);
    request(*manager);
    QVERIFY(requests(QStringLiteral("startAIFace")).isEmpty());
    QVERIFY(requests(QStringLiteral("enableEB")).isEmpty());
    QVERIFY(events.isEmpty());
    QVERIFY(!manager->isFaceFeatureActive());
    QVERIFY2(engineLogHas(logLine), qPrintable(engine.logLines().join(QLatin1Char('\n'))));
    QVERIFY(!OvCache::instance()->getBool(cacheKeySettingsFaceDetectEnable(), false));
}

// Follows three switch changes to the engine: detection on gives (true, 0), EB on gives (true, 2),
// detection off gives (false, 0). The last one makes the feature inactive although EB wasn't
// switched off.
void TestAIFaceManager::switchesBecomeEngineRequests()
{
    authorise(true);
    engine.clearCalls();
    QSignalSpy detection(manager.get(), &AIFaceManager::sigFDChanged);
    QSignalSpy nameplates(manager.get(), &AIFaceManager::sigEBChanged);

    manager->lfdChecked(true);
    QVERIFY(manager->isFaceFeatureActive());
    manager->lebChecked(true);
    QVERIFY(manager->isFaceFeatureActive());
    manager->lfdChecked(false);
    QVERIFY(!manager->isFaceFeatureActive());

    QVariantList sent;
    // Wrapping the arguments in a QVariant keeps each call as a list of its own; without it they
    // would run together into one flat list.
    for (const FakeCall &call : requests(QStringLiteral("startAIFace")))
        sent.append(QVariant(call.args));
    QCOMPARE(sent, (QVariantList{QVariantList{true, 0}, QVariantList{true, 2}, QVariantList{false, 0}}));
    QCOMPARE(detection.count(), 2);
    QCOMPARE(nameplates.count(), 1);
    QCOMPARE(nameplates.at(0).at(0).toBool(), true);
}

void TestAIFaceManager::switchEBIsStored()
{
    authorise(true);
    // The grant has announced the stored "EB 0" and "auth 1"; after clearing, only the switch
    // itself can add to the list.
    events.clear();
    manager->switchEB(true);
    QVERIFY(OvCache::instance()->getBool(cacheKeySettingsFaceDetectEnable(), false));
    QVERIFY(manager->isFaceDetectEnabled());
    QCOMPARE(events, QStringList{"EB 1"});
}

// EB goes on by itself only if the call is a conference, EB is stored on and the manager is
// authorised. Each of the other rows takes away one of these three.
void TestAIFaceManager::connectedCallSwitchesEBOn_data()
{
    QTest::addColumn<QByteArray>("numberType");
    QTest::addColumn<bool>("storedEB");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("conference, EB on") << QByteArray("CONFERENCE") << true << true << true;
    QTest::newRow("point-to-point call") << QByteArray("SOFT") << true << true << false;
    QTest::newRow("conference, EB off") << QByteArray("CONFERENCE") << false << true << false;
    QTest::newRow("conference, not authorised") << QByteArray("CONFERENCE") << true << false << false;
}

void TestAIFaceManager::connectedCallSwitchesEBOn()
{
    QFETCH(QByteArray, numberType);
    QFETCH(bool, storedEB);
    QFETCH(bool, authorised);
    QFETCH(bool, switchedOn);
    OvCache::instance()->set(storedEB, cacheKeySettingsFaceDetectEnable());
    if (authorised)
        authorise(true);
    engine.clearCalls();
    QSignalSpy nameplates(manager.get(), &AIFaceManager::sigEBChanged);

    emit RookSdkAdaptor::getInstance()->sigConfStateChanged(callState(0, numberType.constData()));
    const QVector<FakeCall> started = requests(QStringLiteral("startAIFace"));
    if (switchedOn) {
        QCOMPARE(started.size(), 1);
        // The same request that lebChecked(true) sends.
        QCOMPARE(started[0].args, (QVariantList{true, 2}));
        QCOMPARE(nameplates.count(), 1);
    } else {
        QVERIFY(started.isEmpty());
        QCOMPARE(nameplates.count(), 0);
    }
}

// State 2 lies between the two checks to show that only state 1 ends the detection, not just any
// change of state.
void TestAIFaceManager::endOfTheCallStopsFaceDetection()
{
    authorise(true);
    enterConference();
    manager->lfdChecked(true);
    QVERIFY(manager->isFaceFeatureActive());
    emit RookSdkAdaptor::getInstance()->sigConfStateChanged(callState(2)); // other states change nothing
    QVERIFY(manager->isFaceFeatureActive());
    emit RookSdkAdaptor::getInstance()->sigConfStateChanged(callState(1));
    QVERIFY(!manager->isFaceFeatureActive());
}

// Kinds 0 and 1 raise the face signal only while detection is on, whereas kind 2 raises it
// regardless of the switch and even without faces. The info signal depends on one thing: whether
// the report holds a face.
void TestAIFaceManager::reportsAreAnnounced_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("detectionOn");
    QTest::addColumn<bool>("withFaces");
    QTest::addColumn<bool>("faceChanged");
    QTest::addColumn<bool>("infoChanged");
    QTest::newRow("detection while switched off") << 0 << false << true << false << true;
    QTest::newRow("detection while switched on") << 0 << true << true << true << true;
    QTest::newRow("kind 1 while switched off") << 1 << false << true << false << true;
    QTest::newRow("name plates") << 2 << false << true << true << true;
    QTest::newRow("name plates without faces") << 2 << false << false << true << false;
    QTest::newRow("detection without faces") << 0 << false << false << false << false;
}

void TestAIFaceManager::reportsAreAnnounced()
{
    QFETCH(int, kind);
    QFETCH(bool, detectionOn);
    QFETCH(bool, withFaces);
    QFETCH(bool, faceChanged);
    QFETCH(bool, infoChanged);
    authorise(true);
    enterConference();
    manager->lfdChecked(detectionOn);
    // Drops the calls caused by the grant and the switch, so that the usage reports below come
    // from the face report alone.
    engine.clearCalls();
    QSignalSpy faceSpy(manager.get(), &AIFaceManager::sigFaceChanged);
    QSignalSpy infoSpy(manager.get(), &AIFaceManager::sigFaceInfoChanged);

    const std::vector<Face> faces =
        withFaces ? std::vector<Face>{{5, "Alice Zhang", "Product"}} : std::vector<Face>{};
    emit RookSdkAdaptor::getInstance()->sigAIFaceInfoResult(report(kind, faces));
    QCOMPARE(faceSpy.count(), faceChanged ? 1 : 0);
    QCOMPARE(infoSpy.count(), infoChanged ? 1 : 0);
    const QVector<FakeCall> usage = requests(QStringLiteral("eventReport"));
    if (withFaces) {
        QCOMPARE(usage.size(), 1);
        QCOMPARE(usage[0].args,
                 (QVariantList{QByteArray("sta-confStatus"), QByteArray("faceRecognition"), QByteArray("")}));
    } else {
        QVERIFY(usage.isEmpty());
    }
}

// Faces pile up over the reports of a conference, keyed by id. The second report holds only id 7,
// yet face 3 stays in the list, face 7 gets its new texts, and the result is sorted by id although
// 7 came first.
void TestAIFaceManager::sameFaceIdKeepsTheLaterTexts()
{
    authorise(true);
    enterConference();
    QSignalSpy infoSpy(manager.get(), &AIFaceManager::sigFaceInfoChanged);
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    emit adaptor->sigAIFaceInfoResult(report(0, {{7, "陈晨", ""}, {3, "Bob Li", "Sales"}}));
    emit adaptor->sigAIFaceInfoResult(report(0, {{7, "陈晨晨", "研发部"}}));

    QCOMPARE(infoSpy.count(), 2);
    const QList<FaceInfo> faces = infoSpy.at(1).at(0).value<QList<FaceInfo>>();
    QCOMPARE(namesOf(faces), (QStringList{"3:Bob Li", QStringLiteral("7:陈晨晨")}));
    // Index 1 is valid here, since the comparison above leaves the test unless there are exactly
    // two faces.
    const FaceInfo &later = faces.at(1);
    QCOMPARE(later.text2, QStringLiteral("second"));
    QCOMPARE(later.text3, QStringLiteral("third"));
    QCOMPARE(later.text4, QStringLiteral("fourth"));
    QCOMPARE(later.text5, QStringLiteral("研发部"));
    QCOMPARE(later.text6, QStringLiteral("sixth"));
    QCOMPARE(later.tail, 107);
}

// Authorisation and detection are both on, so the conference is the only condition not met. A kind
// 2 report with a face would raise both signals inside one.
void TestAIFaceManager::reportsOutsideAConferenceAreDropped()
{
    authorise(true);
    manager->lfdChecked(true);
    engine.clearCalls();
    QSignalSpy faceSpy(manager.get(), &AIFaceManager::sigFaceChanged);
    QSignalSpy infoSpy(manager.get(), &AIFaceManager::sigFaceInfoChanged);
    emit RookSdkAdaptor::getInstance()->sigAIFaceInfoResult(report(2, {{1, "Alice Zhang", ""}}));
    QCOMPARE(faceSpy.count(), 0);
    QCOMPARE(infoSpy.count(), 0);
    QVERIFY(requests(QStringLiteral("eventReport")).isEmpty());
}

// Ends the call with state 1 and connects again. The spy is created after that, so its first entry
// is the report of the second conference, which must hold face 2 without face 1.
void TestAIFaceManager::newConferenceForgetsEarlierFaces()
{
    authorise(true);
    enterConference();
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    emit adaptor->sigAIFaceInfoResult(report(0, {{1, "Alice Zhang", ""}}));
    emit adaptor->sigConfStateChanged(callState(1));
    enterConference();
    QSignalSpy infoSpy(manager.get(), &AIFaceManager::sigFaceInfoChanged);
    emit adaptor->sigAIFaceInfoResult(report(0, {{2, "Bob Li", ""}}));
    QCOMPARE(namesOf(infoSpy.at(0).at(0).value<QList<FaceInfo>>()), QStringList{"2:Bob Li"});
}

// The Q_OBJECT class is declared in a .cpp, so the moc output is included at the end, where the
// class is known.
TAMARO_TEST_GUILESS_MAIN(TestAIFaceManager)
#include "tst_aifacemanager.moc"
