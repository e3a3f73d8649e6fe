/*
 * Drives two windows, a chooser of a camera or network address and a playback window, and checks
 * what they show, emit and ask of a fake engine. Every test gets a fresh adaptor and render pool
 * from init(), and cleanup() takes them down again. Camera tests put a device list into the engine
 * and announce it, then read the chooser's combo box or confirm it and inspect the emitted message
 * and the logged engine calls. Playback window tests follow one cell from the pool into the window
 * and back. Calls made while a window is being built are cleared from the log before the step
 * under test, so that counts cover that step alone.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <ovrendermanager.h>
#include <ovtoast.h>
#include <ovvideocell.h>
#include <shareothersourcepresenter.h>
#include <shareothersourceselect.h>
#include <shareothersourcevideo.h>
#include <videocapturemanager.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Cameras = QList<QPair<QString, QString>>;
// The alias is needed here as well as handy: the comma inside QPair<QString, QString> would split
// the macro's single argument in two. The declaration lets a camera list travel through addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Cameras)

// The chooser of another video source and its window, on the fake engine's cameras and a render pool of
// the test's own.
class TestShareOtherSource : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theMainCameraIsListedOnlyWhenAsked_data();
    void theMainCameraIsListedOnlyWhenAsked();
    void aChangedListReopensAnOpenPopup();
    void confirmingChoosesTheSecondCamera();
    void theCloseButtonIsLightOnTheDarkTitleBar();
    void withoutACameraAnEmptyValueIsSent();
    void theRadioButtonsSwitchTheFields();
    void addressesTheEngineCanOpen_data();
    void addressesTheEngineCanOpen();
    void aBadAddressIsRefusedWithAToast();
    void aGoodAddressIsSentTrimmed();
    void losingTheFocusClosesThePopup();
    void theWindowBorrowsTheSpareTile();
    void stoppingThePreviewHandsTheTileBack();
    void maximisingTwiceRestoresTheWindow();
    void theCloseButtonOnlyAsksToEndTheShare();

private:
    void offerCameras(const Cameras &cameras);
    std::unique_ptr<ShareOtherSourceSelect> makeChooser(bool includeMain);
    std::unique_ptr<ShareOtherSourceVideo> makeVideoWindow();
    shareOtherSourceMsg confirm(ShareOtherSourceSelect &chooser, int *sent = nullptr);

    // Backing storage for the array given to the engine, which is built from this vector's data
    // pointer and size. As a member it outlives offerCameras(), and its contents stay put until
    // the next call refills it.
    std::vector<RookSDK::OvMediaDevInfo> m_entries;
    // Built on the adaptor's raw pointer, so it must be created after startAdaptor() and destroyed
    // before stopAdaptor(). The windows receive it as a raw pointer too; they are locals of each
    // test and so are gone before cleanup() resets it.
    std::unique_ptr<OvRenderManager> m_pool;
};

void TestShareOtherSource::initTestCase()
{
    useTemporaryHome();
    // The signal spy in confirm() stores the signal's argument as a QVariant, which needs the type
    // registered under the name used in the signal.
    qRegisterMetaType<shareOtherSourceMsg>("shareOtherSourceMsg");
}

void TestShareOtherSource::init()
{
    startAdaptor();
    m_pool = std::make_unique<OvRenderManager>(m_adaptor.get());
}

void TestShareOtherSource::cleanup()
{
    // The toast object is shared by the whole process, so a toast raised by a refused address
    // would otherwise still be there for the next test.
    OvToast::instance()->hideToast();
    m_pool.reset();
    stopAdaptor();
}

// The engine's cameras as (id, name); the first is the one the meeting uses.
void TestShareOtherSource::offerCameras(const Cameras &cameras)
{
    m_entries.assign(size_t(cameras.size()), RookSDK::OvMediaDevInfo());
    for (int i = 0; i < cameras.size(); ++i) {
        m_entries[size_t(i)].devId = cameras[i].first.toUtf8().constData();
        m_entries[size_t(i)].devName = cameras[i].second.toUtf8().constData();
    }
    // The new list must be in place before the change is announced, so that whoever reacts to the
    // notice finds the new cameras. The notice is a direct call, and an open chooser has already
    // been refilled when this function returns.
    m_engine->devices = RookSDK::OvArray<RookSDK::OvMediaDevInfo>(m_entries.data(), int(m_entries.size()));
    VideoCaptureManager::of(m_adaptor.get())->deviceChanged(RookSDK::OvMediaDevType_Camera);
}

std::unique_ptr<ShareOtherSourceSelect> TestShareOtherSource::makeChooser(bool includeMain)
{
    // The current camera list is what the chooser starts with, so tests that need cameras call
    // offerCameras() first. With includeMain false the first camera is left out of the box.
    auto chooser = std::make_unique<ShareOtherSourceSelect>(
        includeMain, nullptr, new ShareOtherSourcePresenter(m_adaptor.get(), m_pool.get()));
    chooser->show();
    return chooser;
}

std::unique_ptr<ShareOtherSourceVideo> TestShareOtherSource::makeVideoWindow()
{
    // No show() is needed here, unlike for the chooser: the window is already visible once
    // constructed.
    return std::make_unique<ShareOtherSourceVideo>(
        nullptr, new ShareOtherSourcePresenter(m_adaptor.get(), m_pool.get()));
}

// Presses OK and returns the message that was sent. A default message comes back when nothing was
// sent, so a test that must tell a refusal from an empty message passes sent and checks the count.
shareOtherSourceMsg TestShareOtherSource::confirm(ShareOtherSourceSelect &chooser, int *sent)
{
    // A spy records only what is emitted after its construction, so it has to exist before the
    // click.
    QSignalSpy messages(&chooser, &ShareOtherSourceSelect::sendSiginal);
    QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton_OK")), Qt::LeftButton);
    if (sent)
        *sent = messages.size();
    return messages.isEmpty() ? shareOtherSourceMsg() : messages.first().first().value<shareOtherSourceMsg>();
}

namespace {

// Joins each row's text and data, for example "USB=cam-b", so that one list comparison checks
// names, ids and order together.
QStringList listed(const QComboBox *box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names.append(box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString());
    return names;
}

} // namespace

void TestShareOtherSource::theMainCameraIsListedOnlyWhenAsked_data()
{
    QTest::addColumn<Cameras>("cameras");
    QTest::addColumn<bool>("includeMain");
    QTest::addColumn<QStringList>("names");
    const Cameras two = {{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                         {QStringLiteral("cam-b"), QStringLiteral("USB")}};
    QTest::newRow("content-only meeting: both, the main one first")
        << two << true << QStringList{QStringLiteral("Integrated=cam-a"), QStringLiteral("USB=cam-b")};
    QTest::newRow("ordinary meeting: the other only")
        << two << false << QStringList{QStringLiteral("USB=cam-b")};
    // The nameless cam-x sits in the middle on purpose: cam-c must move up to the second row, with
    // its own id still attached.
    QTest::newRow("a camera without a name is never listed")
        << Cameras{{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                   {QStringLiteral("cam-x"), QString()},
                   {QStringLiteral("cam-c"), QStringLiteral("Capture card")}}
        << true << QStringList{QStringLiteral("Integrated=cam-a"), QStringLiteral("Capture card=cam-c")};
    QTest::newRow("only the main camera")
        << Cameras{{QStringLiteral("cam-a"), QStringLiteral("Integrated")}} << false << QStringList();
}

void TestShareOtherSource::theMainCameraIsListedOnlyWhenAsked()
{
    QFETCH(Cameras, cameras);
    QFETCH(bool, includeMain);
    QFETCH(QStringList, names);
    offerCameras(cameras);
    auto chooser = makeChooser(includeMain);
    QCOMPARE(listed(chooser->deviceChooser()), names);
    // An empty combo box has the current index -1; otherwise the first row is preselected.
    QCOMPARE(chooser->deviceChooser()->currentIndex(), names.isEmpty() ? -1 : 0);
}

void TestShareOtherSource::aChangedListReopensAnOpenPopup()
{
    offerCameras({{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                  {QStringLiteral("cam-b"), QStringLiteral("USB")}});
    auto chooser = makeChooser(true);
    QComboBox *box = chooser->deviceChooser();
    // Starting from row 1 makes the final index meaningful. After the change, 1 would mean the old
    // row number was kept and 2 that USB stayed selected, while the expected 0 means the new first
    // camera is chosen.
    box->setCurrentIndex(1);
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    offerCameras({{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                  {QStringLiteral("cam-b"), QStringLiteral("USB")},
                  {QStringLiteral("cam-c"), QStringLiteral("Capture card")}});
    // A single new camera takes over as the meeting's camera, so it comes first.
    QCOMPARE(listed(box), (QStringList{QStringLiteral("Capture card=cam-c"),
                                       QStringLiteral("Integrated=cam-a"), QStringLiteral("USB=cam-b")}));
    // Checked without waiting: the popup has to be open as soon as the refill is done.
    QVERIFY(box->view()->isVisible());
    QCOMPARE(box->currentIndex(), 0);
}

void TestShareOtherSource::confirmingChoosesTheSecondCamera()
{
    offerCameras({{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                  {QStringLiteral("cam-b"), QStringLiteral("USB")}});
    auto chooser = makeChooser(false);
    // Drops whatever was logged while the chooser was built, so the single chooseDev call counted
    // below belongs to the confirmation.
    m_engine->clearCalls();
    const shareOtherSourceMsg message = confirm(*chooser);
    QCOMPARE(message.type, 0);
    QCOMPARE(message.value, QStringLiteral("cam-b"));
    const QVector<FakeCall> chosen = m_engine->callsNamed(QStringLiteral("chooseDev"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().args.value(0).toInt(), 0);
    QCOMPARE(chosen.first().args.value(1).toByteArray(), QByteArray("cam-b"));
    QCOMPARE(chosen.first().args.value(2).toByteArray(), QByteArray("second device"));
    QCOMPARE(chosen.first().args.value(3).toBool(), false);
    QVERIFY(!chooser->isVisible());
}

void TestShareOtherSource::theCloseButtonIsLightOnTheDarkTitleBar()
{
    // A missing or unreadable resource file stops the test here, before the icon is examined.
    QVERIFY(QResource::registerResource(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/../bin/OvMeetingkit.rcc")));
    auto chooser = makeChooser(false);
    auto *close = chooser->findChild<QPushButton *>(QStringLiteral("btn_close"));
    QCOMPARE(close->size(), QSize(46, 32));
    QCOMPARE(close->iconSize(), QSize(46, 32));
    const QImage icon = close->icon().pixmap(46, 32).toImage();
    // The point (23, 16) is the centre of the 46 by 32 icon. Comparing rgb() values leaves
    // transparency out of the check.
    QCOMPARE(icon.pixelColor(23, 16).rgb(), QColor(Qt::white).rgb());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
}

void TestShareOtherSource::withoutACameraAnEmptyValueIsSent()
{
    offerCameras({{QStringLiteral("cam-a"), QStringLiteral("Integrated")}});
    auto chooser = makeChooser(false);
    m_engine->clearCalls();
    int sent = 0;
    const shareOtherSourceMsg message = confirm(*chooser, &sent);
    // The count matters because confirm() also returns an empty value when no message is sent;
    // here one message must go out, though no device is chosen on the engine.
    QCOMPARE(sent, 1);
    QCOMPARE(message.type, 0);
    QVERIFY(message.value.isEmpty());
    QVERIFY(m_engine->callsNamed(QStringLiteral("chooseDev")).isEmpty());
}

void TestShareOtherSource::theRadioButtonsSwitchTheFields()
{
    auto chooser = makeChooser(false);
    QVERIFY(chooser->findChild<QRadioButton *>(QStringLiteral("rtButton_videoInput"))->isChecked());
    QVERIFY(chooser->deviceChooser()->isEnabled());
    QVERIFY(!chooser->addressEdit()->isEnabled());
    // Exactly one of the two fields is enabled at a time. The switch is tested in both directions,
    // since the start state alone would not show that the way back works.
    chooser->findChild<QRadioButton *>(QStringLiteral("rtButton_onlinteSource"))->click();
    QVERIFY(!chooser->deviceChooser()->isEnabled());
    QVERIFY(chooser->addressEdit()->isEnabled());
    chooser->findChild<QRadioButton *>(QStringLiteral("rtButton_videoInput"))->click();
    QVERIFY(chooser->deviceChooser()->isEnabled());
    QVERIFY(!chooser->addressEdit()->isEnabled());
}

// Accepted rows show that surrounding blanks, capitals in the scheme and a port do no harm.
// Refused rows each lack something: a host, a scheme or a scheme on the accepted list. The
// malformed one opens a bracketed IPv6 host and never closes it.
void TestShareOtherSource::addressesTheEngineCanOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shareable");
    QTest::newRow("rtsp") << "rtsp://10.0.0.9/stream" << true;
    QTest::newRow("rtmp with blanks") << "  rtmp://live.example.invalid/app/key " << true;
    QTest::newRow("http in capitals with a port") << "HTTP://Cam.local:8080/video" << true;
    QTest::newRow("https") << "https://cam.example.invalid/live.m3u8" << true;
    QTest::newRow("srt") << "srt://192.0.2.4:9000" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("no host") << "rtsp://" << false;
    QTest::newRow("no scheme") << "10.0.0.9/stream" << false;
    QTest::newRow("unknown scheme") << "ftp://10.0.0.9/stream" << false;
    QTest::newRow("a local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("malformed") << "rtsp://[10.0.0.9/stream" << false;
}

void TestShareOtherSource::addressesTheEngineCanOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, shareable);
    QCOMPARE(isShareableVideoAddress(address), shareable);
}

void TestShareOtherSource::aBadAddressIsRefusedWithAToast()
{
    auto chooser = makeChooser(false);
    // The address field counts only while this button is checked; otherwise OK would confirm the
    // camera box.
    chooser->findChild<QRadioButton *>(QStringLiteral("rtButton_onlinteSource"))->click();
    chooser->addressEdit()->setText(QStringLiteral("ftp://10.0.0.9/stream"));
    int sent = 0;
    confirm(*chooser, &sent);
    QCOMPARE(sent, 0);
    QVERIFY(chooser->isVisible());
    QVERIFY(OvToast::instance()->currentToast());
    // Line breaks are removed from a copy of the label's text, so the comparison does not depend
    // on where the toast wraps it.
    QCOMPARE(OvToast::instance()->currentToast()->label()->text().remove(QLatin1Char('\n')),
             QStringLiteral("请输入正确的网络视频设备地址"));
}

void TestShareOtherSource::aGoodAddressIsSentTrimmed()
{
    auto chooser = makeChooser(false);
    chooser->findChild<QRadioButton *>(QStringLiteral("rtButton_onlinteSource"))->click();
    chooser->addressEdit()->setText(QStringLiteral(" rtsp://10.0.0.9/stream "));
    m_engine->clearCalls();
    const shareOtherSourceMsg message = confirm(*chooser);
    // Type 1 marks an address and type 0 a camera. The value has lost the blank at each end, and
    // no device is chosen on the engine for it.
    QCOMPARE(message.type, 1);
    QCOMPARE(message.value, QStringLiteral("rtsp://10.0.0.9/stream"));
    QVERIFY(m_engine->callsNamed(QStringLiteral("chooseDev")).isEmpty());
    QVERIFY(!chooser->isVisible());
}

void TestShareOtherSource::losingTheFocusClosesThePopup()
{
    offerCameras({{QStringLiteral("cam-a"), QStringLiteral("Integrated")},
                  {QStringLiteral("cam-b"), QStringLiteral("USB")}});
    auto chooser = makeChooser(true);
    QComboBox *box = chooser->deviceChooser();
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent() delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and the popup can be checked without waiting.
    QCoreApplication::sendEvent(chooser.get(), &deactivate);
    QVERIFY(!box->view()->isVisible());
}

void TestShareOtherSource::theWindowBorrowsTheSpareTile()
{
    auto window = makeVideoWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), QSize(831, 507));
    QCOMPARE(window->windowTitle(), QStringLiteral("播放"));
    OvVideoCell *spare = m_pool->localContentCell();
    QTRY_COMPARE(window->tile(), spare);
    QVERIFY(window->isAncestorOf(spare));
    QVERIFY(!spare->isRecycled());
    // The borrowed cell is the sole one in the window, so none was created beside it.
    QCOMPARE(window->findChildren<OvVideoCell *>().size(), 1);
}

void TestShareOtherSource::stoppingThePreviewHandsTheTileBack()
{
    auto window = makeVideoWindow();
    OvVideoCell *spare = m_pool->localContentCell();
    QTRY_COMPARE(window->tile(), spare);
    m_engine->clearCalls();
    window->stopPreview();
    QVERIFY(!window->tile());
    QVERIFY(spare->isRecycled());
    // Without a parent the cell is out of the window's object tree, so deleting the window cannot
    // delete it along with the children.
    QVERIFY(!spare->parentWidget());
    const QVector<FakeCall> cleared = m_engine->callsNamed(QStringLiteral("clearOtherLocalPreview"));
    QCOMPARE(cleared.size(), 1);
    // The engine is told to clear the preview by the render id of the very cell that was lent.
    QCOMPARE(cleared.first().args.value(0).toUInt(), spare->renderId());
    // Destroying the window afterwards leaves the pool's cell alone.
    window.reset();
    QCOMPARE(m_pool->localContentCell(), spare);
    QVERIFY(spare->isRecycled());
}

void TestShareOtherSource::maximisingTwiceRestoresTheWindow()
{
    auto window = makeVideoWindow();
    auto *maximise = window->findChild<QPushButton *>(QStringLiteral("pushButton_max"));
    // An icon's cache key changes when another icon is set, which shows the swap without comparing
    // pixels.
    const qint64 normalIcon = maximise->icon().cacheKey();
    QTest::mouseClick(maximise, Qt::LeftButton);
    // The window system may apply the new state later, so the test polls for it here and again
    // after restoring, when the size must return to the initial 831 by 507.
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(maximise->icon().cacheKey() != normalIcon);
    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), QSize(831, 507));
}

void TestShareOtherSource::theCloseButtonOnlyAsksToEndTheShare()
{
    auto window = makeVideoWindow();
    QSignalSpy ending(window.get(), &ShareOtherSourceVideo::closeSiginal);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton_close")), Qt::LeftButton);
    QCOMPARE(ending.size(), 1);
    // The click emits the request and leaves the window open; closing is left to whoever receives
    // the signal. The later close() must not emit it again, so the count stays at 1.
    QVERIFY(window->isVisible());
    // The meeting window closing it asks nothing more.
    window->close();
    QCOMPARE(ending.size(), 1);
}

TAMARO_TEST_MAIN(TestShareOtherSource)
#include "tst_shareothersource.moc"
