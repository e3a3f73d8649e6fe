// The video page's preview and cameras through its engine, under X (the preview's carrier is a window of
// its own): the preview's start and stop with the pool's cell borrowed and returned, the camera list and its
// choice, and the device errors' messages.

#include "testenvironment.h"
#include "videopagetesting.h"

#include <cachekeys.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcamerachoices.h>
#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovlineeditdropbox.h>
#include <ovtoast.h>
#include <ovvideosettingspage.h>
#include <svgcheckbox.h>
#include <systemsettingsopener.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QtTest>

#include <memory>

using namespace VideoPageTesting;

namespace {
constexpr qint32 videoUserId = 5504;

using Cameras = QList<OvVideoCamera>;

// The order counts: the preview is stopped and its render closed before the cell is recycled. The
// 7 is the render id that previewStart also carries.
const QStringList previewStop{"clearLocalPreview", "stopPreview 7", "clearOtherLocalPreview 7",
                              "closeOtherLocalPreview 7", "recycle"};

QStringList cameraEntryTexts(const OvLineEditDropBox *box)
{
    QStringList texts;
    for (const OvLineDropBoxData &entry : box->dropListData())
        texts.append(entry.text);
    return texts;
}

// The first camera is the selected one, so choosing index 1 is a real change.
const Cameras twoCameras{{QStringLiteral("cam-1"), QStringLiteral("Integrated Camera"), true},
                         {QStringLiteral("cam-2"), QStringLiteral("HD Webcam"), false}};
} // namespace

// Each test drives a page over a fake engine that logs its requests as strings. takeRequests
// returns the log and empties it, so a comparison covers only what happened since the last call;
// many tests call it just to drop the requests of the set-up.
class TestOvVideoSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showStartsThePreviewAndLaysTheCellIn();
    void hideStopsThePreviewBeforeReturningTheCell();
    void emptyListStopsThePreviewAndShowsThePlaceholder();
    void noCellFromThePoolSendsNothing();
    void listShowsTheSelectedCamera_data();
    void listShowsTheSelectedCamera();
    void choosingACameraSelectsAndStoresIt_data();
    void choosingACameraSelectsAndStoresIt();
    void cloudKeysSteerTheJoinDefault_data();
    void cloudKeysSteerTheJoinDefault();
    void deviceErrorsStopThePreviewAndTell_data();
    void deviceErrorsStopThePreviewAndTell();
    void destructionStopsARunningCamera_data();
    void destructionStopsARunningCamera();
    void mirrorIsStoredAndSent();

private:
    void makePage(const Cameras &cameras = twoCameras);
    void showAndSettle();
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    QWidget *carrier() const { return previewCarrier(m_page.get()); }
    // The qualified name is needed: inside the class the member hides the namespace's function of
    // the same name.
    bool cellLaidIn() const { return VideoPageTesting::cellLaidIn(m_engine, m_page.get()); }

    // Handed to the page in makePage and not deleted here, so it may be used only while m_page
    // lives.
    FakeVideoSettingsEngine *m_engine = nullptr;
    std::unique_ptr<OvVideoSettingsPage> m_page;
    // Registered once for the whole run through a static setter, so it has to outlive each page;
    // as a member of the test object it does.
    FakeSystemSettingsOpener opener;
};

void TestOvVideoSettingsPage::initTestCase()
{
    useTemporaryHome();
    OvVideoSettingsPage::setSystemSettingsOpener(&opener);
}

void TestOvVideoSettingsPage::init()
{
    OvCache *cache = OvCache::instance();
    cache->setUser(videoUserId);
    cache->removeKeys({cacheKeyVideoMirror(), cacheKeyCameraMuteDefault()});
    // The rows that choose an index outside the list expect to find these two values unchanged.
    cache->set(QString(), cacheKeyCaptureVideo());
    cache->set(QString(), cacheKeyDeviceConfigVideoDeviceName());
    opener.requests.clear();
}

void TestOvVideoSettingsPage::cleanup()
{
    // The page goes first, as it still calls the engine while being destroyed; after that the
    // plain pointer must not be used.
    m_page.reset();
    m_engine = nullptr;
    // The toast belongs to a singleton and would otherwise still be visible to the next test's
    // shownToast.
    OvToast::instance()->hideToast();
}

void TestOvVideoSettingsPage::makePage(const Cameras &cameras)
{
    m_engine = new FakeVideoSettingsEngine;
    // The list is filled before the page is built, so the page finds the cameras whenever it first
    // asks.
    m_engine->cameraList = cameras;
    m_page = std::make_unique<OvVideoSettingsPage>(1, nullptr, m_engine);
    // Drops what the constructor requested, so a test's log begins with its own actions.
    m_engine->takeRequests();
}

void TestOvVideoSettingsPage::showAndSettle()
{
    m_page->show();
    // A failure here returns only from this helper; the calling test is marked as failed but runs
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestOvVideoSettingsPage::showStartsThePreviewAndLaysTheCellIn()
{
    makePage();
    showAndSettle();
    QCOMPARE(m_engine->takeRequests(), previewStart);
    // Laying the cell in may take a turn of the event loop, while the requests above must be
    // logged as soon as the window is exposed.
    QTRY_VERIFY(cellLaidIn());
    QTRY_VERIFY(m_engine->cell->isVisible());
    QVERIFY(child<QLabel>("cameraPlaceholder")->isHidden());
    // Shown again after a hide, the page borrows the cell and starts anew.
    m_page->hide();
    QCOMPARE(m_engine->takeRequests(), previewStop);
    m_page->show();
    QCOMPARE(m_engine->takeRequests(), previewStart);
    QTRY_VERIFY(cellLaidIn());
}

void TestOvVideoSettingsPage::hideStopsThePreviewBeforeReturningTheCell()
{
    makePage();
    showAndSettle();
    QTRY_VERIFY(cellLaidIn());
    m_engine->takeRequests();
    m_page->hide();
    QCOMPARE(m_engine->takeRequests(), previewStop);
    QVERIFY(!cellLaidIn());
    QVERIFY(m_engine->cell->isHidden());
    // Nothing runs, so a second hide stops nothing.
    m_page->show();
    // One more full run of start and stop, dropped from the log, so that the hide after it meets a
    // page with nothing running.
    m_page->hide();
    m_engine->takeRequests();
    m_page->hide();
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

void TestOvVideoSettingsPage::emptyListStopsThePreviewAndShowsThePlaceholder()
{
    makePage();
    showAndSettle();
    QTRY_VERIFY(cellLaidIn());
    m_engine->takeRequests();
    // The signal carries no list: the page has to ask the engine again, so the list must change
    // before the emit.
    m_engine->cameraList.clear();
    emit m_engine->camerasChanged();
    QCOMPARE(m_engine->takeRequests(), previewStop);
    QVERIFY(!cellLaidIn());
    QCOMPARE(cameraEntryTexts(child<OvLineEditDropBox>("ovcb_camera")), QStringList({"系统默认"}));
    QTRY_VERIFY(child<QLabel>("cameraPlaceholder")->isVisible());
    QVERIFY(!carrier()->isVisible());
    // The lone entry only tells that there is no camera.
    emit child<OvLineEditDropBox>("ovcb_camera")->sigItemClick(QStringLiteral("系统默认"), 0);
    // Index 0 is valid in the drop list but has no camera behind it, so no select may be sent.
    QCOMPARE(m_engine->takeRequests(), QStringList());
    QTRY_COMPARE(shownToast(), QStringLiteral("未检测到可用摄像头，请插入后重试"));
}

void TestOvVideoSettingsPage::noCellFromThePoolSendsNothing()
{
    makePage();
    // The cell is borrowed on showing, so it is early enough to empty the pool after the page is
    // built.
    m_engine->poolHasCell = false;
    showAndSettle();
    m_page->hide();
    // Without a cell there is nothing to stop: the hide, a camera error and a preview change must
    // all leave the log empty.
    emit m_engine->deviceError(0, 0, 1);
    emit m_engine->previewChanged(true);
    QCOMPARE(m_engine->takeRequests(), QStringList());
}

void TestOvVideoSettingsPage::listShowsTheSelectedCamera_data()
{
    QTest::addColumn<Cameras>("cameras");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << Cameras{} << QStringList{"系统默认"} << QStringLiteral("系统默认");
    QTest::newRow("one") << Cameras{{"a", "Cam A", false}} << QStringList{"Cam A"} << QStringLiteral("Cam A");
    // Cam A and Cam B are both marked, and the later one wins, so the box shows Cam B.
    QTest::newRow("several selected: the last")
        << Cameras{{"a", "Cam A", true}, {"b", "Cam B", true}, {"c", "Cam C", false}}
        << QStringList{"Cam A", "Cam B", "Cam C"} << QStringLiteral("Cam B");
    QTest::newRow("none selected: the first") << Cameras{{"a", "Cam A", false}, {"b", "Cam B", false}}
                                              << QStringList{"Cam A", "Cam B"} << QStringLiteral("Cam A");
}

void TestOvVideoSettingsPage::listShowsTheSelectedCamera()
{
    QFETCH(Cameras, cameras);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    makePage(cameras);
    showAndSettle();
    auto *box = child<OvLineEditDropBox>("ovcb_camera");
    QCOMPARE(cameraEntryTexts(box), entries);
    QCOMPARE(box->text(), shown);
}

void TestOvVideoSettingsPage::choosingACameraSelectsAndStoresIt_data()
{
    QTest::addColumn<Cameras>("cameras");
    // The index is the clicked entry's place in the drop list. With two cameras 0 and 1 are valid;
    // 2 and -1 lie just outside and must neither send nor store anything.
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("storedName");
    QTest::newRow("the second of two") << twoCameras << 1 << QStringList{"select cam-2"} << "cam-2"
                                       << "HD Webcam";
    QTest::newRow("the only one") << Cameras{{"a", "Cam A", true}} << 0 << QStringList{"select a"} << "a"
                                  << "Cam A";
    QTest::newRow("beyond the list") << twoCameras << 2 << QStringList() << QString() << QString();
    QTest::newRow("before the list") << twoCameras << -1 << QStringList() << QString() << QString();
}

void TestOvVideoSettingsPage::choosingACameraSelectsAndStoresIt()
{
    QFETCH(Cameras, cameras);
    QFETCH(int, index);
    QFETCH(QStringList, requests);
    QFETCH(QString, storedId);
    QFETCH(QString, storedName);
    makePage(cameras);
    showAndSettle();
    m_engine->takeRequests();
    // Each row sends the same text, so only the index can tell the page which camera was meant.
    emit child<OvLineEditDropBox>("ovcb_camera")->sigItemClick(QString(), index);
    QCOMPARE(m_engine->takeRequests(), requests);
    QCOMPARE(OvCache::instance()->getString(cacheKeyCaptureVideo()), storedId);
    QCOMPARE(OvCache::instance()->getString(cacheKeyDeviceConfigVideoDeviceName()), storedName);
    // A bad index is ignored silently, unlike a click on the lone entry of an empty list, which
    // shows a toast.
    QCOMPARE(shownToast(), QString());
}

void TestOvVideoSettingsPage::cloudKeysSteerTheJoinDefault_data()
{
    // When stored is true, a false is put in the cache as the user's own choice before the cloud
    // values are applied.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("muteDefault");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    QTest::newRow("shown, cloud mutes") << false << "true"
                                        << "true" << true << true;
    QTest::newRow("hidden, cloud leaves on") << false << "false"
                                             << "false" << false << false;
    // Hiding the box does not cancel the cloud's default: it is still checked.
    QTest::newRow("hidden, cloud mutes") << false << "false"
                                         << "true" << false << true;
    // The stored false beats the cloud's "true", so the box stays unchecked.
    QTest::newRow("the user's choice holds") << true << "true"
                                             << "true" << true << false;
}

void TestOvVideoSettingsPage::cloudKeysSteerTheJoinDefault()
{
    QFETCH(bool, stored);
    QFETCH(QString, show);
    QFETCH(QString, muteDefault);
    if (stored)
        OvCache::instance()->set(false, cacheKeyCameraMuteDefault());
    // A bare widget is enough, since both functions work on the check box alone; as the parent it
    // also deletes the box.
    QWidget page;
    auto *box = new QCheckBox(&page);
    storeCameraDefaultOnClick(box);
    applyCameraDefaultCloudConfig(box, {{"showVideoSettings", show}, {"videoMuteDefault", muteDefault}});
    // The parent is never shown, so isVisible would be false in each row; isHidden tells only
    // whether the box itself was hidden.
    QTEST(!box->isHidden(), "visible");
    QTEST(box->isChecked(), "checked");
    box->click();
    // The fallback is the opposite of the expected value, so a missing key fails. For example, a
    // checked box becomes unchecked by the click, and without a stored value getBool would return
    // true instead of false.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyCameraMuteDefault(), !box->isChecked()), box->isChecked());
}

void TestOvVideoSettingsPage::deviceErrorsStopThePreviewAndTell_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    // The sign of the prompt button to click: 1 goes on to the system settings, 0 cancels. Rows
    // without a prompt do not use it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QStringList>("opened");
    const QString noCamera = QStringLiteral("未检测到可用摄像头，请插入后重试");
    const QString occupied = QStringLiteral("摄像头已被其他应用占用，请先关闭其他应用的摄像头");
    const QStringList privacy{QStringLiteral("ms-settings:privacy-webcam")};
    QTest::newRow("no camera") << true << 0 << 1 << 1 << true << noCamera << false << QStringList();
    QTest::newRow("refused, to the settings") << true << 0 << 2 << 1 << true << QString() << true << privacy;
    QTest::newRow("refused, cancelled") << true << 0 << 2 << 0 << true << QString() << true << QStringList();
    QTest::newRow("occupied") << true << 0 << 3 << 1 << true << occupied << false << QStringList();
    QTest::newRow("other error: logged")
        << true << 0 << 9 << 1 << true << QString() << false << QStringList();
    // The same error 2 that prompts on a visible page: here the placeholder still comes up, but no
    // toast or prompt is expected.
    QTest::newRow("hidden page: silent")
        << false << 0 << 2 << 1 << true << QString() << false << QStringList();
    // Type 1 is not the camera, so the preview has to keep running with its cell in place.
    QTest::newRow("microphone: not ours")
        << true << 1 << 2 << 1 << false << QString() << false << QStringList();
}

void TestOvVideoSettingsPage::deviceErrorsStopThePreviewAndTell()
{
    QFETCH(bool, visible);
    QFETCH(int, type);
    QFETCH(int, error);
    QFETCH(int, answer);
    QFETCH(bool, stopped);
    QFETCH(QString, toast);
    QFETCH(bool, prompted);
    QFETCH(QStringList, opened);
    makePage();
    showAndSettle();
    QTRY_VERIFY(cellLaidIn());
    if (!visible) {
        // Hidden with a preview the engine still reports on: the page has returned the cell already.
        m_page->hide();
        // The log still holds the three start requests, borrow to openOtherLocalPreview; mid(3)
        // skips them and leaves the stop.
        QCOMPARE(m_engine->takeRequests().mid(3), previewStop);
    }
    m_engine->takeRequests();
    QString shown;
    // Has to be in place before the error is emitted, as it answers the prompt instead of a user.
    // It writes to shown by reference, so shown is declared first and outlives it.
    ScopedModalRunner runner([&shown, answer](QDialog *dialog) {
        shown = dialog->objectName();
        dialog->show();
        QTest::mouseClick(promptButton(dialog, answer), Qt::LeftButton);
        return dialog->result();
    });
    emit m_engine->deviceError(type, 0, error);
    // A hidden page has already returned its cell, so it sends no second stop even though the row
    // counts as stopped.
    QCOMPARE(m_engine->takeRequests(), stopped && visible ? previewStop : QStringList());
    // isVisibleTo asks whether the label would show if the page did, so the check also holds in
    // the row with the hidden page.
    if (stopped)
        QTRY_VERIFY(child<QLabel>("cameraPlaceholder")->isVisibleTo(m_page.get()));
    if (!toast.isEmpty())
        QTRY_COMPARE(shownToast(), toast);
    // The prompt may open only after the emit has returned, hence the waiting comparison.
    if (prompted)
        QTRY_COMPARE(shown, QStringLiteral("DialogFactory_6"));
    else
        QCOMPARE(shown, QString());
    QCOMPARE(opener.requests, opened);
    if (!stopped)
        QVERIFY(cellLaidIn());
}

void TestOvVideoSettingsPage::destructionStopsARunningCamera_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("requests");
    // Destroying a shown page takes a shorter way than hiding it: stopCamera if the camera still
    // runs, then the cell's return.
    QTest::newRow("camera running") << false << QStringList{"stopCamera 1", "recycle"};
    QTest::newRow("camera closed") << true << QStringList{"recycle"};
}

void TestOvVideoSettingsPage::destructionStopsARunningCamera()
{
    QFETCH(bool, closed);
    QFETCH(QStringList, requests);
    makePage();
    showAndSettle();
    // Set after the page is shown, so the start runs alike in both rows.
    m_engine->cameraClosed = closed;
    m_engine->takeRequests();
    QStringList seen;
    // The engine cannot be asked for its log once the page is gone, so it writes into a local list
    // that outlives both.
    m_engine->journal = &seen;
    m_page.reset();
    QCOMPARE(seen, requests);
}

void TestOvVideoSettingsPage::mirrorIsStoredAndSent()
{
    makePage();
    showAndSettle();
    auto *mirror = child<SvgCheckBox>("check_camera_mirror");
    QVERIFY(!mirror->isChecked());
    m_engine->takeRequests();
    // The point is given because QTest would otherwise click the middle of the widget; this one
    // lies 6 pixels from the left edge at half height.
    QTest::mouseClick(mirror, Qt::LeftButton, {}, QPoint(6, mirror->height() / 2));
    QCOMPARE(m_engine->takeRequests(), QStringList({"flip 1"}));
    QVERIFY(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
    // Kept on reopening.
    m_page->hide();
    // Changes only the widget while the page is hidden. The box can be checked again after show()
    // only if the page reads the stored value anew.
    mirror->setChecked(false);
    m_page->show();
    QVERIFY(mirror->isChecked());
}

TAMARO_TEST_MAIN(TestOvVideoSettingsPage)
#include "tst_ovvideosettingspage.moc"
