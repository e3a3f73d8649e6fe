// The older camera and recording pages and the network-test dialogs on the stand-in engine library of the
// build, signed in as the demo user, under X: the preview shows the stand-in's colour bars and a chosen
// camera is stored and taken, the demo room offers its recording resolutions, and a network test runs
// through its progress to the result and the details.
#include "standinadaptor.h"

#include <cachekeys.h>
#include <nettestdialog.h>
#include <nettestdtdialog.h>
#include <ovcache.h>
#include <ovmeetingroomadaptor.h>
#include <ovnettestdialog.h>
#include <ovrecordfolder.h>
#include <ovrendermanager.h>
#include <ovthemeconfig.h>
#include <ovvideocell.h>
#include <ovvideosettingsadaptor.h>
#include <recordsettingspage.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <videocapturemanager.h>
#include <videosettingspage.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
constexpr int standInAnswerMs = 10000;

void saveStandInShot(const QImage &image, const char *name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// What the X server shows of a window: native video children included.
QImage onScreen(QWidget *widget)
{
    QCoreApplication::sendPostedEvents();
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
        .toImage();
}

// Colour bars: along a line across the upper part of the picture, several strongly coloured bands of
// different hues.
int colourBands(const QImage &picture)
{
    QSet<int> hues;
    const int y = picture.height() / 4;
    for (int x = 0; x < picture.width(); x += 4) {
        const QColor colour = picture.pixelColor(x, y);
        if (colour.hsvSaturation() > 150 && colour.value() > 120)
            hues.insert(colour.hsvHue() / 30);
    }
    return hues.size();
}
} // namespace

class TestLegacySettingsStandIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void videoPageShowsTheStandInsPicture();
    void recordingPageOffersTheDemoRoomsResolutions();
    void networkTestRunsToItsResultAndDetails();

private:
    StandInAdaptor m_adaptor;
    // Kept for the whole run as the program keeps its own: the pool holds the bundle while it lives.
    std::unique_ptr<OvRenderManager> m_pool;
    std::unique_ptr<VideoCaptureManager> m_cameras;
};

void TestLegacySettingsStandIn::initTestCase()
{
    OvThemeConfig::instance();
    registerRookSdkMetaTypes();
    QVERIFY(m_adaptor.start());
    QVERIFY(m_adaptor.signInWithDemoToken(standInAnswerMs));
    OvCache::instance()->setUser(m_adaptor->userId.load());
    m_pool = std::make_unique<OvRenderManager>(m_adaptor.get());
    m_cameras = std::make_unique<VideoCaptureManager>(m_adaptor.get());
}

void TestLegacySettingsStandIn::cleanupTestCase()
{
    m_cameras.reset();
    m_pool.reset();
    m_adaptor.stop();
}

void TestLegacySettingsStandIn::videoPageShowsTheStandInsPicture()
{
    VideoCaptureManager &cameras = *m_cameras;
    QTRY_COMPARE_WITH_TIMEOUT(cameras.cameraList().size(), 2, standInAnswerMs);
    auto page = std::make_unique<VideoSettingsPage>(
        nullptr, new OvVideoSettingsAdaptor(m_adaptor.get(), &cameras, m_pool.get()));
    page->move(40, 40);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->size(), QSize(688, 518));
    auto *preview = page->findChild<QWidget *>(QStringLiteral("frame_gl"));
    auto *list = page->findChild<QComboBox *>(QStringLiteral("cb_camera"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Integrated Camera (Stand-in Camera)"));
    QImage picture;
    QVERIFY(TamaroTest::waitFor(
        [&] {
            picture = onScreen(preview);
            return colourBands(picture) >= 4;
        },
        standInAnswerMs));
    saveStandInShot(onScreen(page.get()), "legacy-videosettingspage");

    // The second camera is stored and becomes the one in use.
    list->setCurrentIndex(1);
    QCOMPARE(OvCache::instance()->getString(cacheKeyDeviceConfigVideoDeviceName()),
             QStringLiteral("HD Webcam (Stand-in USB Camera)"));
    const QString chosenId = OvCache::instance()->getString(cacheKeyCaptureVideo());
    QVERIFY(!chosenId.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(cameras.currentId(), chosenId, standInAnswerMs);

    // Hidden, the page stops the preview and hands the settings cell back to the pool.
    OvVideoCell *cell = m_pool->videoCell(m_pool->localRenderId(RenderOriginVideoSettings));
    QVERIFY(cell);
    QVERIFY(!cell->isRecycled());
    page->hide();
    QVERIFY(cell->isRecycled());
    QVERIFY(!cell->isVisible());
    page.reset();
}

void TestLegacySettingsStandIn::recordingPageOffersTheDemoRoomsResolutions()
{
    OvMeetingRoomAdaptor room(m_adaptor.get());
    RecordSettingsPage page(nullptr, &room);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.pageWillAppear();
    auto *resolutions = page.findChild<QComboBox *>(QStringLiteral("cbBox_recordresolutions"));
    QTRY_COMPARE_WITH_TIMEOUT(resolutions->count(), 2, standInAnswerMs);
    QCOMPARE(resolutions->itemText(0), QStringLiteral("1080P"));
    QCOMPARE(resolutions->itemText(1), QStringLiteral("720P"));
    QCOMPARE(resolutions->currentText(), QStringLiteral("720P"));
    auto *force = page.findChild<QCheckBox *>(QStringLiteral("box_forceRecord"));
    QVERIFY(force->isVisible());
    saveStandInShot(onScreen(&page), "legacy-recordsettingspage");

    // Left at once, the change reaches the server, which takes it: it becomes the room the adaptor keeps.
    const bool forced = force->isChecked();
    force->setChecked(!forced);
    page.pageWillDisappear();
    page.hide();
    QTRY_COMPARE_WITH_TIMEOUT(room.confirmedRoom().value(QStringLiteral("forceRecord")).toBool(), !forced,
                              standInAnswerMs);
    force->setChecked(forced);
    page.pageWillDisappear();
    QTRY_COMPARE_WITH_TIMEOUT(room.confirmedRoom().value(QStringLiteral("forceRecord")).toBool(), forced,
                              standInAnswerMs);
}

void TestLegacySettingsStandIn::networkTestRunsToItsResultAndDetails()
{
    QWidget window;
    window.resize(900, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    NetTestDialog dialog(&window);
    NetTestDTDialog details(&window);
    RookSDK::OvNetTestResult last;
    bool answered = false;
    connect(m_adaptor.get(), &RookSdkAdaptor::sigNetTestJson, &dialog,
            [&](const RookSDK::OvNetTestResult &result) {
                last = result;
                answered = true;
                if (result.code != 0)
                    dialog.showError();
                else
                    dialog.showResult(result.receiveLevel, result.sendLevel);
            });
    m_adaptor->netTest();
    dialog.startTest(NetTestDialog::tr("系统默认"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(460, 323));
    auto *pages = dialog.findChild<QStackedWidget *>();
    auto *spinner = dialog.findChild<QLabel *>(QStringLiteral("lb_net_test"));
    TamaroTest::waitFor([&] { return answered || !spinner->pixmap(Qt::ReturnByValue).isNull(); });
    if (!answered) {
        QCOMPARE(pages->currentIndex(), 0);
        saveStandInShot(onScreen(&window), "legacy-nettestdialog-progress");
    }
    QTRY_VERIFY_WITH_TIMEOUT(answered, standInAnswerMs);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelDownResult"))->text(),
             OvNetTestDialog::levelText(last.receiveLevel));
    saveStandInShot(onScreen(&window), "legacy-nettestdialog-result");
    dialog.hide();

    details.setValues(last.receiveJitter, last.sendJitter, last.receivePacketLoss, last.sendPacketLoss,
                      last.receiveOutOfOrder, last.sendOutOfOrder, last.receiveRoundTrip, last.sendRoundTrip);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    QCOMPARE(details.findChild<QLabel *>(QStringLiteral("lb_Time"))->text(),
             QString::number(int(last.receiveRoundTrip)) + QStringLiteral("ms"));
    QCOMPARE(details.findChild<QLabel *>(QStringLiteral("lb_bw"))->text(), QStringLiteral("2048K"));
    saveStandInShot(onScreen(&window), "legacy-nettestdtdialog");
}

TAMARO_TEST_MAIN(TestLegacySettingsStandIn)
#include "tst_legacysettingsstandin.moc"
