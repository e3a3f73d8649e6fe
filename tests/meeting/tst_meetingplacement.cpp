// The meeting window's placement without a meeting window: a frameless widget of the test's own is placed,
// the window system's screens are scripted.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <baseframelesswidget.h>
#include <fakewindowsystem.h>
#include <meetingnotifywidget.h>
#include <meetingplacement.h>
#include <ovmeetingdataprovider.h>
#include <ovvideocontainerwidget.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// Gives the placement a real window and real data, but null for banner and grid, so the tests
// reach only the paths that work without those two.
class WidgetPlacementHost : public MeetingPlacementHost
{
public:
    BaseFramelessWidget *placementWindow() override { return &window; }
    OvMeetingDataProvider *placementData() const override { return data.get(); }
    MeetingNotifyWidget *placementBanner() const override { return nullptr; }
    OvVideoContainerWidget *placementGrid() const override { return nullptr; }
    QString placementSharedScreenName() const override { return QString(); }
    bool placementWhiteboardShown() const override { return false; }
    bool placementLowerSharedWindowOverlay() override { return false; }
    void placementPlaceAnnotationToolbar() override {}

    BaseFramelessWidget window;
    // Filled in init() and not here, because it needs the running adaptor.
    std::unique_ptr<OvMeetingDataProvider> data;
};

} // namespace

class TestMeetingPlacement : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        // The adaptor comes first, since the data provider is built on it; cleanup() goes the
        // opposite way and drops the host before the adaptor stops.
        startAdaptor();
        m_host = std::make_unique<WidgetPlacementHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
    }
    void cleanup()
    {
        m_host.reset();
        stopAdaptor();
    }

    void largerThanItsScreenIsFittedUntilItFits();
    void outsideDualSharingTheTargetIsThePrimaryScreen();

private:
    std::unique_ptr<WidgetPlacementHost> m_host;
};

void TestMeetingPlacement::largerThanItsScreenIsFittedUntilItFits()
{
    MeetingPlacement placement(m_host.get());
    BaseFramelessWidget &window = m_host->window;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Larger than the free screen area in both directions, so width and height both have to
    // shrink.
    window.resize(available.width() + 400, available.height() + 200);
    placement.fitToScreen();
    // The call only starts the fitting: the window is pinned later from the event loop, which
    // QTRY_VERIFY keeps running while it polls.
    QVERIFY(!placement.fixedToScreen());
    QTRY_VERIFY(placement.fixedToScreen());
    QCOMPARE(window.size(), available.size());
    QCOMPARE(window.minimumSize(), available.size());

    // The window now fits, so a second call lifts the pin at once and restores Qt's default
    // limits; otherwise the user could no longer resize it.
    placement.fitToScreen();
    QVERIFY(!placement.fixedToScreen());
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window.minimumSize(), QSize(0, 0));
}

void TestMeetingPlacement::outsideDualSharingTheTargetIsThePrimaryScreen()
{
    // It is not handed to the placement, which nevertheless answers from its screens, so it has to
    // be set up first and outlive the placement.
    FakeWindowSystem windows;
    ScreenInfo left;
    left.name = QStringLiteral("left");
    left.geometry = left.availableGeometry = QRect(0, 0, 1920, 1080);
    ScreenInfo right;
    right.name = QStringLiteral("right");
    right.geometry = right.availableGeometry = QRect(1920, 0, 1280, 1024);
    // The primary screen is second in the list and away from the origin, so picking the first
    // screen or the one at 0,0 would fail.
    right.primary = true;
    windows.setScreens({left, right});
    MeetingPlacement placement(m_host.get());
    m_host->data->windowDisplayState().state = 0;
    QCOMPARE(placement.shareTargetScreen().name, QStringLiteral("right"));
}

TAMARO_TEST_MAIN(TestMeetingPlacement)
#include "tst_meetingplacement.moc"
