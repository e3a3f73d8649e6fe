// The video page's engine on the real adaptor, camera manager and render pool, under X (the pool's cells are
// native): the page's preview reaches the engine with the pool's settings cell, the cell goes back to the
// pool, the image requests carry their options and the engine's reports arrive in Qt values.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <ovcache.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <ovvideosettingsadaptor.h>
#include <ovvideosettingspage.h>
#include <videocapturemanager.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using CameraDevices = RookSDK::OvArray<RookSDK::OvMediaDevInfo>;

// The third argument becomes isSelected, the mark that requestsCarryTheirValues reads back from
// the first camera.
RookSDK::OvMediaDevInfo engineCamera(const char *id, const char *name, bool inUse)
{
    RookSDK::OvMediaDevInfo info;
    info.devId = id;
    info.devName = name;
    info.isSelected = inUse;
    return info;
}

// Lets a test set the camera list itself. Queries for other device types get the base fake's list.
class CamerasEngine : public FakeRookSdk
{
public:
    CameraDevices cameras;

    const CameraDevices &getDevList(RookSDK::OvMediaDevType type) override
    {
        // The base is asked for cameras too, so whatever it does on a query still happens. Both
        // branches are lvalues of one type, so the returned reference binds to a list that
        // outlives the call, not to a temporary.
        const CameraDevices &others = FakeRookSdk::getDevList(type);
        return type == RookSDK::OvMediaDevType_Camera ? cameras : others;
    }
};

} // namespace

// init builds a new pool, camera manager and engine on a new adaptor before each test or data row,
// and cleanup takes them down. Only the cache lives on between rows, which is why the stored
// choices are rewritten for each one.
class TestOvVideoSettingsAdaptor : public QObject, private EngineAdaptorFixture<CamerasEngine>
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();

    void pagePreviewUsesThePoolsSettingsCell();
    void requestsCarryTheirValues();
    void reportsArriveInQtValues();
    void storedImageChoicesReachTheEngine_data();
    void storedImageChoicesReachTheEngine();

private:
    // The tests read the result with value(0), which gives an empty FakeCall when nothing was
    // recorded. A request that was never sent thus fails the comparison instead of reading past
    // the end.
    QVector<FakeCall> calls(const char *name) const { return m_engine->callsNamed(QLatin1String(name)); }

    std::unique_ptr<OvRenderManager> m_pool;
    std::unique_ptr<VideoCaptureManager> m_cameras;
    std::unique_ptr<OvVideoSettingsAdaptor> m_video;
};

void TestOvVideoSettingsAdaptor::init()
{
    OvCache::instance()->setUser(5506);
    startAdaptor({}, [](RookSdkAdaptor &) {});
    // Set before the camera manager exists, so its first look at the engine can already find both
    // cameras. The vector is a temporary that lasts until the end of the statement, long enough
    // for the constructor to read data(); the count must be kept equal to the number of entries by
    // hand.
    m_engine->cameras =
        CameraDevices(std::vector<RookSDK::OvMediaDevInfo>{engineCamera("cam-1", "Integrated Camera", true),
                                                           engineCamera("cam-2", "HD Webcam", false)}
                          .data(),
                      2);
    m_pool = std::make_unique<OvRenderManager>(m_adaptor.get());
    m_cameras = std::make_unique<VideoCaptureManager>(m_adaptor.get());
    m_video = std::make_unique<OvVideoSettingsAdaptor>(m_adaptor.get(), m_cameras.get(), m_pool.get());
    // Delivers what the start-up left waiting, then empties the record, so value(0) in a test is
    // that test's own first request.
    deliver();
    m_engine->clearCalls();
}

void TestOvVideoSettingsAdaptor::cleanup()
{
    // Users go before what they use: the engine holds pointers to the manager and the pool, and
    // these in turn to the adaptor. After the page test m_video is already empty and its reset
    // does nothing.
    m_video.reset();
    m_cameras.reset();
    m_pool.reset();
    stopAdaptor();
}

void TestOvVideoSettingsAdaptor::pagePreviewUsesThePoolsSettingsCell()
{
    const quint32 id = m_pool->localRenderId(RenderOriginVideoSettings);
    // A zero id on both sides would let the comparisons below pass without a cell.
    QVERIFY(id != 0);
    // release() gives up the test's hold on the engine, so cleanup will not delete it a second
    // time.
    auto page = std::make_unique<OvVideoSettingsPage>(1, nullptr, m_video.release());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(calls("openOtherLocalPreview").value(0).args, QVariantList({id}));
    auto *cell = qobject_cast<VideoCell *>(m_pool->videoCell(id));
    QVERIFY(cell);
    QVERIFY(cell->isLocalPreview() || !cell->isRecycled());
    QTRY_VERIFY(cell->isVisible());
    page->hide();
    // Stopping must name the same render id as the start, and the cell pointer stays usable
    // afterwards because the pool keeps the cell.
    QCOMPARE(calls("clearOtherLocalPreview").value(0).args, QVariantList({id}));
    QCOMPARE(calls("closeOtherLocalPreview").value(0).args, QVariantList({id}));
    QCOMPARE(calls("clearLocalPreview").size(), 1);
    QVERIFY(cell->isRecycled());
    QVERIFY(!cell->isVisible());
    // The page goes while the pool, the cameras and the adaptor still stand.
    page.reset();
}

void TestOvVideoSettingsAdaptor::requestsCarryTheirValues()
{
    QCOMPARE(m_video->cameras().size(), 2);
    QCOMPARE(m_video->cameras().at(0).devName, QStringLiteral("Integrated Camera"));
    QVERIFY(m_video->cameras().at(0).isSelected);
    m_video->setLocalPreviewFlip(true);
    // Mode and level travel as a nested pair behind the switch: (true, 0, 50) is recorded as
    // {true, {0, 50}}.
    m_video->setVideoDenoiserOptions(true, 0, 50);
    m_video->setVideoLowLightEnhanceOptions(false, 1, 70);
    QCOMPARE(calls("setLocalPreviewFlip").value(0).args, QVariantList({true}));
    QCOMPARE(calls("setVideoDenoiserOptions").value(0).args, QVariantList({true, QVariantList({0, 50})}));
    // Mode 1 and level 70 are sent even though the switch is off.
    QCOMPARE(calls("setVideoLowLightEnhanceOptions").value(0).args,
             QVariantList({false, QVariantList({1, 70})}));
    QWidget *cell = m_video->borrowPreviewCell();
    QVERIFY(cell);
    QCOMPARE(m_video->renderId(cell), m_pool->localRenderId(RenderOriginVideoSettings));
    m_video->recyclePreviewCell(cell);
    QVERIFY(qobject_cast<OvVideoCell *>(cell)->isRecycled());
}

void TestOvVideoSettingsAdaptor::reportsArriveInQtValues()
{
    QSignalSpy errors(m_video.get(), &OvVideoSettingsEngine::deviceError);
    // Three different values, so two swapped arguments would show in the comparison.
    RookSDK::OvMediaDevErrorParam param;
    param.devType = 0;
    param.ordinal = 1;
    param.error = 3;
    m_engine->playOnWorkerThread(
        {[param](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onMediaDeviceError(param); }});
    // The report starts on a worker thread, so the signal may come only once the event loop has
    // run.
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0), QVariantList({0, 1, 3}));
}

// What the sign-in sends before any page is opened: the choices as the page stored them.
void TestOvVideoSettingsAdaptor::storedImageChoicesReachTheEngine_data()
{
    // An invalid QVariant means that the key is absent from the cache, which differs from a stored
    // false or 0.
    QTest::addColumn<QVariant>("denoise");
    QTest::addColumn<QVariant>("lightSwitch");
    QTest::addColumn<QVariant>("lightMode");
    QTest::addColumn<QVariant>("lightLevel");
    QTest::addColumn<QVariantList>("denoiseSent");
    QTest::addColumn<QVariantList>("lightSent");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << QVariant()
                                    << QVariantList({false, QVariantList({0, 50})})
                                    << QVariantList({false, QVariantList({0, 50})});
    QTest::newRow("denoise on, light by hand")
        << QVariant(true) << QVariant(true) << QVariant(qint32(1)) << QVariant(qint32(70))
        << QVariantList({true, QVariantList({0, 50})}) << QVariantList({true, QVariantList({1, 70})});
    // With mode 0 the stored level 30 is still sent, not replaced by the 50 used when nothing is
    // stored.
    QTest::newRow("light automatic") << QVariant(false) << QVariant(true) << QVariant(qint32(0))
                                     << QVariant(qint32(30)) << QVariantList({false, QVariantList({0, 50})})
                                     << QVariantList({true, QVariantList({0, 30})});
}

void TestOvVideoSettingsAdaptor::storedImageChoicesReachTheEngine()
{
    QFETCH(QVariant, denoise);
    QFETCH(QVariant, lightSwitch);
    QFETCH(QVariant, lightMode);
    QFETCH(QVariant, lightLevel);
    QFETCH(QVariantList, denoiseSent);
    QFETCH(QVariantList, lightSent);
    OvCache *cache = OvCache::instance();
    const auto store = [cache](const QVariant &value, const QString &key) {
        // Removing the key matters because an earlier row may have left a value under it. The
        // other branches pick the cache's bool or qint32 setter by the variant's type.
        if (!value.isValid())
            cache->remove(key);
        else if (value.type() == QVariant::Bool)
            cache->set(value.toBool(), key);
        else
            cache->set(qint32(value.toInt()), key);
    };
    store(denoise, cacheKeyVideoDenoising());
    store(lightSwitch, cacheKeyVideoLightAdjustSwitch());
    store(lightMode, cacheKeyVideoLightAdjust());
    store(lightLevel, cacheKeyVideoLightAdjustLevel());
    m_engine->clearCalls();
    // A static call that needs only the adaptor; m_video takes no part in it.
    OvVideoSettingsAdaptor::sendStoredImageChoices(m_adaptor.get());
    QCOMPARE(calls("setVideoDenoiserOptions").value(0).args, denoiseSent);
    QCOMPARE(calls("setVideoLowLightEnhanceOptions").value(0).args, lightSent);
}

TAMARO_TEST_MAIN(TestOvVideoSettingsAdaptor)
#include "tst_ovvideosettingsadaptor.moc"
