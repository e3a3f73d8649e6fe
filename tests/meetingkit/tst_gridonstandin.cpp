#include "../rooksdk/enginefixture.h"
#include "meetingkitfixture.h"

#include "colourbars.h"

#include <ovcontainerwidget.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingcontroller.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <ovvideocontainerwidget.h>
#include <ovvideorenderwidget.h>
#include <rooksdkconvert.h>

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// The meeting window's share of the layout road.
class StandInMeetingWindow : public ILayoutWindow
{
public:
    void onWindowEvent(int) override {}
    void onDataChanged(int event) override
    {
        if (event == DataEvent_ConfMember && layout)
            layout->handleLayoutEvent(OvLayoutController::LayoutEvent_Initial);
    }
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override
    {
        if (layout)
            layout->appendLayoutRequest(requests, windowId);
    }
    void onLayoutResponse(const OvLayoutResponse &response) override
    {
        if (layout)
            layout->applyStreamList(response);
    }
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &id) const override { return id == QString::fromLatin1(windowId); }
    void release() override {}
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override { return WindowKind_Meeting; }

    OvLayoutController *layout = nullptr;
    QByteArray windowId;
};

} // namespace

class TestGridOnStandIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridCellsShowTheEnginesPictures();

private:
    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
};

void TestGridOnStandIn::initTestCase()
{
    MeetingKitEngine::prepareProcess();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QString error;
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestGridOnStandIn::gridCellsShowTheEnginesPictures()
{
    std::unique_ptr<RookSdkAdaptor> adaptor(RookSdkAdaptorTestAccess::create());
    // Gone before the adaptor, whatever way the test ends: a callback still queued on the engine's thread
    // must not reach a destroyed adaptor.
    const auto stopEngine = qScopeGuard([this] { engine->shutdown(); });
    QCOMPARE(int(adaptor->initWithEngine(engine, OvMeetingKitConfigs())), 0);
    RookSDK::OvTokenLoginParam login;
    login.loginPath = "/login";
    login.token = "demo-token";
    login.loginType = "login";
    engine->login("demo", login);
    QTRY_VERIFY(adaptor->getDeviceConfig().maxVideoCount > 0);

    QWidget host;
    host.resize(1280, 720);
    OvRenderManager pool(adaptor.get());
    auto *container = new OvVideoContainerWidget(&host, &pool);
    container->setGeometry(0, 0, 1280, 720);
    // The overlays above the video live in the window's overlay container, as in the meeting window.
    OvContainerWidget::create(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    StandInMeetingWindow window;
    window.windowId = QByteArray::number(quint64(host.winId()));
    OvLayoutWindowMakers makers;
    makers.meetingWindow = [&window](IMeetingController *) { return &window; };
    OvWindowController::setLayoutWindowMakers(makers);
    OvMeetingController controller(adaptor.get());
    controller.setWindowMode(OvMK::OvMeetingMode_Normal);
    OvLayoutController layout(container);
    layout.setController(&controller);
    window.layout = &layout;

    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    // The member summary asks for the first layout; the answer puts Alice Zhang and Bob Li into pool cells.
    auto cellOf = [container](const char *callUri) -> VideoCell * {
        for (VideoCell *cell : container->videoCells()) {
            if (RookSdkConvert::fromUtf8(cell->videoInfo().callUri) == QLatin1String(callUri))
                return cell;
        }
        return nullptr;
    };
    // The stand-in's thread and the X server are slow when the whole suite runs at once.
    constexpr int kEngineTimeoutMs = 20000;
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("700001@SOFT") && cellOf("700002@SOFT"), kEngineTimeoutMs);
    QCOMPARE(container->layoutMode(), 0);
    for (const char *callUri : {"700001@SOFT", "700002@SOFT"}) {
        VideoCell *cell = cellOf(callUri);
        QVERIFY(cell->isVisibleTo(&host));
        QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(cell->renderWidget()->nativeWindow()), kEngineTimeoutMs);
    }

    // The next page is the gallery of everyone (the own preview's cell lives in the process's pool, which
    // this grid does not use).
    layout._updateNextPage();
    QCOMPARE(container->layoutMode(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(cellOf("700003@SOFT"), kEngineTimeoutMs);
    QCOMPARE(container->cellCount(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(showsColourBars(cellOf("700001@SOFT")->renderWidget()->nativeWindow()),
                             kEngineTimeoutMs);

    window.layout = nullptr;
    engine->dropCall();
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
}

TAMARO_TEST_MAIN(TestGridOnStandIn)
#include "tst_gridonstandin.moc"
