/*
 * Drives the face options dialog against a fake engine and checks its widgets, its size and the
 * engine calls its choices lead to. The adaptor is tied to the fake once and the face permission
 * is granted; after that each test gets a new dialog that starts with the stored broadcast switch
 * off. Tests work the widgets by object name, confirm or cancel, and read the outcome from the
 * dialog, the cache, the face manager's signal and the recorded calls. The adaptor, cache and face
 * manager are shared by all tests and outlive each dialog.
 */
#include "fakerooksdk.h"
#include "testenvironment.h"

#include <aifacemanager.h>
#include <cachekeys.h>
#include <faceoptionsdialog.h>
#include <ovcache.h>
#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestFaceOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsFromTheStoredBroadcastSwitch_data();
    void startsFromTheStoredBroadcastSwitch();
    void togglingFacesOpensThePanel();
    void confirmHandsOverTheChoices_data();
    void confirmHandsOverTheChoices();
    void cancelRestoresTheConfirmedChoices();
    void broadcastChangedElsewhereIsFollowed();
    void screenChangeLaysOutAgainAndKeepsTheChoice();

private:
    // The name must match the widget's object name and type: findChild returns null otherwise, and
    // the callers use the result directly.
    QCheckBox *check(const char *name) const { return dialog->findChild<QCheckBox *>(QLatin1String(name)); }
    QRadioButton *radio(const char *name) const
    {
        return dialog->findChild<QRadioButton *>(QLatin1String(name));
    }
    QWidget *options() const { return dialog->findChild<QWidget *>(QStringLiteral("optionsView")); }
    QStringList faceRequests() const;

    // Declared before the dialog, so it is destroyed after it.
    FakeRookSdk engine;
    std::unique_ptr<FaceOptionsDialog> dialog;
};

void TestFaceOptionsDialog::initTestCase()
{
    useTemporaryHome();
    RookSdkAdaptor::getInstance()->initWithEngine(&engine, OvMeetingKitConfigs());
    OvCache::instance()->setUser(42);
    AIFaceManager::instance(); // made before the permission arrives, as at login
    // The test emits the adaptor's signal itself, in place of an answer from the engine.
    emit RookSdkAdaptor::getInstance()->sigCanUseFaceRecognition(true, QStringLiteral("ENT-1"));
    // Polls with the event loop running, so the permission need not be taken up at once.
    QTRY_VERIFY(AIFaceManager::instance()->isFaceAuthorized());
}

void TestFaceOptionsDialog::init()
{
    // Must be stored before the dialog is built, because the dialog takes its starting broadcast
    // state from the cache.
    OvCache::instance()->set(false, cacheKeySettingsFaceDetectEnable());
    dialog = std::make_unique<FaceOptionsDialog>();
    // Drops whatever was recorded so far, so a test sees only the calls it causes itself.
    engine.clearCalls();
}

void TestFaceOptionsDialog::cleanup()
{
    dialog.reset();
}

// Turns the recorded startAIFace and enableEB calls into strings such as "startAIFace true 0" and
// skips all others. The order of the calls is kept, so comparing lists also checks the order.
QStringList TestFaceOptionsDialog::faceRequests() const
{
    QStringList requests;
    for (const FakeCall &call : engine.calls()) {
        if (call.name != QLatin1String("startAIFace") && call.name != QLatin1String("enableEB"))
            continue;
        QStringList args;
        for (const QVariant &arg : call.args)
            args << arg.toString();
        requests << call.name + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    }
    return requests;
}

void TestFaceOptionsDialog::startsFromTheStoredBroadcastSwitch_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("broadcast off") << false;
    QTest::newRow("broadcast on") << true;
}

void TestFaceOptionsDialog::startsFromTheStoredBroadcastSwitch()
{
    QFETCH(bool, stored);
    OvCache::instance()->set(stored, cacheKeySettingsFaceDetectEnable());
    // The dialog made in init has already started with the switch off, so a new one is needed to
    // pick up the stored value.
    FaceOptionsDialog fresh;
    QCOMPARE(fresh.broadcast(), stored);
    QCOMPARE(fresh.findChild<QCheckBox *>(QStringLiteral("eb_check"))->isChecked(), stored);
    QVERIFY(!fresh.findChild<QCheckBox *>(QStringLiteral("fd_check"))->isChecked());
    QVERIFY(fresh.findChild<QRadioButton *>(QStringLiteral("eb_radio"))->isChecked());
    // isHidden reads the panel's own state. The dialog was never shown, so isVisible would be
    // false whatever the panel's state.
    QVERIFY(fresh.findChild<QWidget *>(QStringLiteral("optionsView"))->isHidden());
    QCOMPARE(fresh.size(), QSize(440, 224));
    QCOMPARE(fresh.windowTitle(), QStringLiteral("人脸识别"));
    QVERIFY(fresh.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Tool is made of several bits that other window types share, so the type is masked out
    // and compared as a whole.
    QCOMPARE(fresh.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

void TestFaceOptionsDialog::togglingFacesOpensThePanel()
{
    dialog->show();
    check("fd_check")->click();
    QVERIFY(options()->isVisible());
    QCOMPARE(dialog->size(), QSize(440, 350));
    radio("scan_radio")->click();
    QVERIFY(!radio("eb_radio")->isChecked());
    // Off and on again: the mode choice starts again from name plates.
    check("fd_check")->click();
    QVERIFY(options()->isHidden());
    QCOMPARE(dialog->height(), 224);
    check("fd_check")->click();
    QVERIFY(radio("eb_radio")->isChecked());
    QCOMPARE(dialog->mode(), 0);
    // Clicking only changes the widgets; the engine hears nothing before the choices are
    // confirmed.
    QVERIFY(faceRequests().isEmpty());
}

void TestFaceOptionsDialog::confirmHandsOverTheChoices_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<bool>("faces");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("mode");
    QTest::newRow("nothing changed") << false << false << false << QStringList{} << 0;
    // Scan frames and name plates send the same request and differ only in the mode, 1 or 0.
    QTest::newRow("faces as scan frames") << false << true << true << QStringList{"startAIFace true 0"} << 1;
    QTest::newRow("faces as name plates") << false << true << false << QStringList{"startAIFace true 0"} << 0;
    // The broadcast is enabled first and the face engine started after it, with 2 as the second
    // argument where the face rows have 0.
    QTest::newRow("broadcast") << true << false << false << QStringList{"enableEB true", "startAIFace true 2"}
                               << 0;
}

void TestFaceOptionsDialog::confirmHandsOverTheChoices()
{
    QFETCH(bool, broadcast);
    QFETCH(bool, faces);
    QFETCH(bool, scan);
    QFETCH(QStringList, requests);
    QFETCH(int, mode);
    // A spy records only from its creation on, so it must exist before the dialog is confirmed.
    QSignalSpy modes(AIFaceManager::instance(), &AIFaceManager::sigFDMode);
    dialog->show();
    if (broadcast)
        check("eb_check")->click();
    // Faces are switched before the scan choice, because toggling them can set the mode back to
    // name plates.
    if (faces)
        check("fd_check")->click();
    if (scan)
        radio("scan_radio")->click();
    // The button is looked up as a plain QWidget, which has no click(), so a mouse click is
    // simulated.
    QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("ok_btn")), Qt::LeftButton);
    QVERIFY(dialog->isHidden());
    QCOMPARE(faceRequests(), requests);
    // The mode is announced even when nothing changed.
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.at(0).at(0).toInt(), mode);
    QCOMPARE(dialog->mode(), mode);
    QCOMPARE(dialog->showFaces(), faces);
    QCOMPARE(dialog->broadcast(), broadcast);
    // Confirming also writes the broadcast switch to the cache, where the next dialog reads it.
    QCOMPARE(OvCache::instance()->getBool(cacheKeySettingsFaceDetectEnable(), false), broadcast);
}

void TestFaceOptionsDialog::cancelRestoresTheConfirmedChoices()
{
    dialog->show();
    check("fd_check")->click();
    radio("scan_radio")->click();
    // Confirms faces on with scan frames; this is the state the later cancel has to return to.
    dialog->onOkButtonClicked(false);
    dialog->show();
    // Faces off and the broadcast on, then cancelled: everything is as confirmed, the height too.
    check("fd_check")->click();
    check("eb_check")->click();
    QCOMPARE(dialog->height(), 224);
    dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn"))->click();
    QVERIFY(dialog->isHidden());
    QVERIFY(check("fd_check")->isChecked());
    QVERIFY(!check("eb_check")->isChecked());
    QVERIFY(radio("scan_radio")->isChecked());
    QVERIFY(!options()->isHidden());
    QCOMPARE(dialog->height(), 350);
    // Forgets the request from the first confirm. Confirming again must then send nothing, which
    // shows that the restored choices count as unchanged.
    engine.clearCalls();
    dialog->onOkButtonClicked(false);
    QVERIFY(faceRequests().isEmpty());
    QCOMPARE(dialog->mode(), 1);
}

void TestFaceOptionsDialog::broadcastChangedElsewhereIsFollowed()
{
    // Switches the broadcast through the manager, not the dialog, which has to bring its check box
    // into line.
    AIFaceManager::instance()->switchEB(true);
    QVERIFY(dialog->broadcast());
    QVERIFY(check("eb_check")->isChecked());
    // Clears what the manager's own switch sent, so only calls made by the confirm remain.
    engine.clearCalls();
    dialog->onOkButtonClicked(false);
    // Already confirmed: nothing to switch.
    QVERIFY(faceRequests().isEmpty());
}

void TestFaceOptionsDialog::screenChangeLaysOutAgainAndKeepsTheChoice()
{
    dialog->show();
    check("fd_check")->click();
    radio("scan_radio")->click();
    // Counts the flips of the check box. One layout pass makes two: off during the call, and on
    // again later from the event loop, which is why the second is waited for.
    QSignalSpy toggles(check("fd_check"), &QCheckBox::stateChanged);
    dialog->onScreenChanged(nullptr);
    QCOMPARE(toggles.size(), 1);
    QTRY_COMPARE(toggles.size(), 2);
    QVERIFY(check("fd_check")->isChecked());
    QVERIFY(options()->isVisible());
    QCOMPARE(dialog->height(), 350);
    QVERIFY(radio("scan_radio")->isChecked());
    // Within a second of the change a second one is the same move: nothing happens.
    dialog->onScreenChanged(nullptr);
    QCOMPARE(toggles.size(), 2);
    // Repeats the call until the second has passed. Calls before that change nothing; the first
    // one after it flips the box, so the count goes from 2 to 3 and the polling stops.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            dialog->onScreenChanged(nullptr);
            return toggles.size() > 2;
        }(),
        3000);
    // Two flips from each of the two layout passes make four, and the box ends up checked again.
    QTRY_COMPARE(toggles.size(), 4);
    QVERIFY(check("fd_check")->isChecked());
    // The flips belong to the layout alone and must not reach the engine as requests.
    QVERIFY(faceRequests().isEmpty());
}

TAMARO_TEST_MAIN(TestFaceOptionsDialog)
#include "tst_faceoptionsdialog.moc"
