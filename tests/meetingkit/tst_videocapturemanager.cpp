/*
 * Checks how the camera manager picks the current camera and what it then asks of the engine. A
 * test puts a device list into the fake engine, builds a manager on the adaptor or reports a
 * device change to it, and compares the calls the fake recorded with the expected ones. The chosen
 * camera is kept in the process-wide OvCache, so it outlives a single manager and has to be
 * removed before each test. Setup makes engine calls too, which is why most tests clear the record
 * just before the step they examine.
 */
#include "meetingkitfixture.h"

#include <videocapturemanager.h>

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

using CameraLists = QList<QStringList>;

// OvCache key that holds the id of the chosen camera. init() removes it and
// startsOnTheCameraChosenLast() fills it in advance.
const char chosenCameraKey[] = "tamaro://qt.app.service/capture/video";

// Replaces the fake's device list without telling anyone. A manager takes the new list in when it
// is built or when deviceChanged() reports type 0, so the order of these calls matters.
void offerCameras(FakeRookSdk &engine, const QStringList &ids)
{
    std::vector<RookSDK::OvMediaDevInfo> entries(size_t(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        entries[size_t(i)].devId = ids[i].toUtf8().constData();
        entries[size_t(i)].devName = QStringLiteral("Camera %1").arg(ids[i]).toUtf8().constData();
    }
    engine.devices = RookSDK::OvArray<RookSDK::OvMediaDevInfo>(entries.data(), int(entries.size()));
}

// The camera requests in order, as "name" or "chooseDev:<id>".
QStringList cameraRequests(const FakeRookSdk &engine)
{
    // Other engine calls are left out, so a test compares just the order of choosing, starting and
    // stopping. The device id is the second argument of chooseDev.
    QStringList requests;
    for (const FakeCall &call : engine.calls()) {
        if (call.name == QLatin1String("chooseDev"))
            requests.append(QStringLiteral("chooseDev:") +
                            QString::fromUtf8(call.args.value(1).toByteArray()));
        else if (call.name == QLatin1String("startCamera") || call.name == QLatin1String("stopCamera"))
            requests.append(call.name);
    }
    return requests;
}

QList<bool> selectionOf(const VideoCaptureManager &manager)
{
    // The flags follow the list order: {false, true} means that the second of two cameras is
    // selected and the first is not.
    QList<bool> selected;
    for (const OvVideoCapture &capture : manager.cameraList())
        selected.append(capture.isSelected);
    return selected;
}

} // namespace

class TestVideoCaptureManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }
    // Without this, a test that selects B would leave "B" in the cache, and the next manager
    // offered A and B would start on B instead of A.
    void init() { OvCache::instance()->remove(QString::fromLatin1(chosenCameraKey)); }

    void refreshKeepsTheRightCameraCurrent_data();
    void refreshKeepsTheRightCameraCurrent();
    void runningPreviewIsRestartedThroughItsSignal();
    void selectingSwitchesTheEngine_data();
    void selectingSwitchesTheEngine();
    void selectingTheChosenCameraCallsNothing();
    void eachAdaptorHasOneManagerOfItsOwn();
    void startsOnTheCameraChosenLast_data();
    void startsOnTheCameraChosenLast();
};

void TestVideoCaptureManager::refreshKeepsTheRightCameraCurrent_data()
{
    // The manager is built on the first list of "before"; further lists are applied as refreshes
    // ahead of the one under test, which brings in "after".
    QTest::addColumn<CameraLists>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<bool>>("selected");

    QTest::newRow("first camera") << CameraLists{QStringList{}} << QStringList{"A"} << "A"
                                  << QStringList{"stopCamera", "chooseDev:A", "startCamera"}
                                  << QList<bool>{true};
    // Exactly one new id means that a camera was just plugged in, so B replaces A although A is
    // still there.
    QTest::newRow("one added takes over")
        << CameraLists{{"A"}} << QStringList{"A", "B"} << "B"
        << QStringList{"stopCamera", "chooseDev:B", "startCamera"} << QList<bool>{false, true};
    // With two new ids at once there is no single newcomer to prefer: A stays and the engine is
    // left alone.
    QTest::newRow("several added keep the current") << CameraLists{{"A"}} << QStringList{"A", "B", "C"} << "A"
                                                    << QStringList{} << QList<bool>{true, false, false};
    // Built on A and B, the manager starts on A. Adding C alone makes C current. When B then goes,
    // C is still present, yet the first camera, A, takes over.
    QTest::newRow("removed, not first: the first takes over")
        << CameraLists{{"A", "B"}, {"A", "B", "C"}} << QStringList{"A", "C"} << "A"
        << QStringList{"stopCamera", "chooseDev:A", "startCamera"} << QList<bool>{true, false};
    // A is chosen again even though it is current, but without a stop and start around it.
    QTest::newRow("removed, first already current") << CameraLists{{"A", "B"}} << QStringList{"A"} << "A"
                                                    << QStringList{"chooseDev:A"} << QList<bool>{true};
    // The list keeps its length of two, so this is an exchange. The current A is gone and the
    // first entry, C, replaces it, not the surviving B.
    QTest::newRow("exchange drops the vanished current")
        << CameraLists{{"A", "B"}} << QStringList{"C", "B"} << "C"
        << QStringList{"stopCamera", "chooseDev:C", "startCamera"} << QList<bool>{true, false};
    QTest::newRow("exchange keeps a present current") << CameraLists{{"A", "B"}} << QStringList{"A", "C"}
                                                      << "A" << QStringList{} << QList<bool>{true, false};
    // With no camera left the last id stays current and nothing is requested, although the list is
    // empty.
    QTest::newRow("all removed") << CameraLists{{"A"}} << QStringList{} << "A" << QStringList{}
                                 << QList<bool>{};
}

void TestVideoCaptureManager::refreshKeepsTheRightCameraCurrent()
{
    QFETCH(CameraLists, before);
    QFETCH(QStringList, after);
    QFETCH(QString, current);
    QFETCH(QStringList, requests);
    QFETCH(QList<bool>, selected);

    MeetingKitEngine kit;
    // Asks for the camera before the manager exists, since the takeover rows expect a stop and a
    // start around the new choice.
    kit.adaptor->startCamera(false, 1);
    offerCameras(*kit.engine, before.first());
    VideoCaptureManager manager(kit.adaptor.get());
    for (int i = 1; i < before.size(); ++i) {
        offerCameras(*kit.engine, before[i]);
        manager.deviceChanged(RookSDK::OvMediaDevType(0));
    }
    // Building the manager and the earlier refreshes choose cameras as well; from here on the
    // record and the spy see the last refresh alone.
    kit.engine->clearCalls();
    QSignalSpy published(&manager, &VideoCaptureManager::sigCameraListUpdated);

    offerCameras(*kit.engine, after);
    manager.deviceChanged(RookSDK::OvMediaDevType(0));

    QCOMPARE(manager.currentId(), current);
    QCOMPARE(cameraRequests(*kit.engine), requests);
    QCOMPARE(selectionOf(manager), selected);
    // The list is published once per refresh, with its new length, even in the rows where the
    // engine gets no request.
    QCOMPARE(published.size(), 1);
    QCOMPARE(published.first().first().toInt(), after.size());
    for (const QString &id : after)
        QVERIFY(manager.contains(id));
}

void TestVideoCaptureManager::runningPreviewIsRestartedThroughItsSignal()
{
    MeetingKitEngine kit;
    offerCameras(*kit.engine, {"A"});
    VideoCaptureManager manager(kit.adaptor.get());
    unsigned int previewId = 7;
    kit.adaptor->startPreview(previewId);
    kit.engine->clearCalls();
    QSignalSpy preview(&manager, &VideoCaptureManager::sigPreviewChanged);

    offerCameras(*kit.engine, {"A", "B"});
    manager.deviceChanged(RookSDK::OvMediaDevType(1));
    // The list already holds B, but a change of device type 1 does not concern cameras and must
    // not touch the preview.
    QVERIFY(preview.isEmpty());
    manager.deviceChanged(RookSDK::OvMediaDevType(0));

    // The preview is reported as off and then on again, so its owner can restart it around the
    // switch. The manager itself sends the engine just the choice of B.
    QCOMPARE(preview.size(), 2);
    QCOMPARE(preview.at(0).first().toBool(), false);
    QCOMPARE(preview.at(1).first().toBool(), true);
    QCOMPARE(cameraRequests(*kit.engine), QStringList{"chooseDev:B"});
    // The device name is stored as well as the id; offerCameras() built it as "Camera B".
    QCOMPARE(OvCache::instance()->getString("tamaro://qt.app.service/deviceConfig/videoDeviceName"),
             QStringLiteral("Camera B"));
}

void TestVideoCaptureManager::selectingSwitchesTheEngine_data()
{
    QTest::addColumn<int>("callState");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("idle call restarts the camera")
        << 0 << QStringList{"stopCamera", "chooseDev:B", "startCamera"};
    QTest::newRow("otherwise only chooses") << 1 << QStringList{"chooseDev:B"};
}

void TestVideoCaptureManager::selectingSwitchesTheEngine()
{
    QFETCH(int, callState);
    QFETCH(QStringList, requests);
    MeetingKitEngine kit;
    kit.adaptor->startCamera(false, 1);
    offerCameras(*kit.engine, {"A", "B"});
    VideoCaptureManager manager(kit.adaptor.get());
    RookSDK::OvCallStateInfo state;
    state.callState = callState;
    // The call state must reach the manager before the selection, because it decides between a
    // full restart (0) and a bare choice (1).
    manager.confStateChanged(state);
    kit.engine->clearCalls();
    QSignalSpy published(&manager, &VideoCaptureManager::sigCameraListUpdated);

    manager.selectCamera(QStringLiteral("B"));
    QCOMPARE(cameraRequests(*kit.engine), requests);
    QCOMPARE(manager.currentId(), QStringLiteral("B"));
    QCOMPARE(selectionOf(manager), (QList<bool>{false, true}));
    QCOMPARE(OvCache::instance()->getString("tamaro://qt.app.service/capture/video"), QStringLiteral("B"));
    // A selection changes the flags inside the list but not its members, so no list update is
    // announced.
    QVERIFY(published.isEmpty());
}

void TestVideoCaptureManager::selectingTheChosenCameraCallsNothing()
{
    MeetingKitEngine kit;
    offerCameras(*kit.engine, {"A", "B"});
    VideoCaptureManager manager(kit.adaptor.get());
    kit.engine->clearCalls();
    // A is current from the start as the first camera offered with nothing cached. Choosing it
    // again, or passing an empty id, must leave the whole call record empty, not just the camera
    // requests.
    manager.selectCamera(QStringLiteral("A"));
    manager.selectCamera(QString());
    QVERIFY(kit.engine->calls().isEmpty());
    QCOMPARE(selectionOf(manager), (QList<bool>{true, false}));
}

// Whoever asks for an adaptor's cameras shares one manager, which reads that adaptor's engine and goes with
// the adaptor.
void TestVideoCaptureManager::eachAdaptorHasOneManagerOfItsOwn()
{
    // Held by pointer so that the adaptor can be destroyed in the middle of the test while the
    // second one lives on.
    auto first = std::make_unique<MeetingKitEngine>();
    MeetingKitEngine second;
    offerCameras(*first->engine, {"A", "B"});
    offerCameras(*second.engine, {"C"});
    QPointer<VideoCaptureManager> own = VideoCaptureManager::of(first->adaptor.get());
    QCOMPARE(VideoCaptureManager::of(first->adaptor.get()), own.data());
    VideoCaptureManager *other = VideoCaptureManager::of(second.adaptor.get());
    QVERIFY(other != own);
    QCOMPARE(own->cameraList().size(), 2);
    QCOMPARE(other->currentId(), QStringLiteral("C"));
    // The QPointer turns null once its object is destroyed, which shows that the manager went with
    // its adaptor.
    first.reset();
    QVERIFY(!own);
}

void TestVideoCaptureManager::startsOnTheCameraChosenLast_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("current");
    QTest::newRow("kept and plugged in") << "B"
                                         << "B";
    // C is not among the offered A and B, so the manager falls back to the first camera.
    QTest::newRow("kept but unplugged") << "C"
                                        << "A";
}

// A new process finds the camera the user chose in an earlier one.
void TestVideoCaptureManager::startsOnTheCameraChosenLast()
{
    QFETCH(QString, kept);
    QFETCH(QString, current);
    // The value comes first and the key second. It must be stored before the manager is built,
    // which is when the kept choice is read.
    OvCache::instance()->set(kept, QString::fromLatin1(chosenCameraKey));
    MeetingKitEngine kit;
    offerCameras(*kit.engine, {"A", "B"});
    VideoCaptureManager manager(kit.adaptor.get());
    QCOMPARE(manager.currentId(), current);
    // Building the manager sends a single choice to the engine and neither starts nor stops the
    // camera.
    QCOMPARE(cameraRequests(*kit.engine), QStringList{"chooseDev:" + current});
    QCOMPARE(selectionOf(manager), (QList<bool>{current == "A", current == "B"}));
}

TAMARO_TEST_MAIN(TestVideoCaptureManager)
#include "tst_videocapturemanager.moc"
