// The content tools without a meeting window: a plain widget hosts the title bar and the banner, the kit's
// data stands alone and the recording engine answers.
#include "meetingcomponentfixture.h"

#include <contenttoolwidget.h>
#include <meetingcontenttools.h>
#include <meetingnotifywidget.h>
#include <ovbubblewidget.h>

#include <QtTest>

namespace {

// Only the window, the data and the banner are really there. The other getters return null and the
// notifications do nothing, so the tools have to manage without a grid, a layout or state pages.
class WidgetToolsHost : public MeetingContentToolsHost
{
public:
    QWidget *toolsWindow() override { return &window; }
    OvMeetingDataProvider *toolsData() const override { return data.get(); }
    MeetingStateWidget *toolsStatePages() const override { return nullptr; }
    MeetingNotifyWidget *toolsBanner() const override { return banner; }
    OvVideoContainerWidget *toolsGrid() const override { return nullptr; }
    OvLayoutController *toolsLayout() const override { return nullptr; }
    ContentToolMenuDelegate *toolsContentMenuEntries() override { return nullptr; }
    void toolsNotifyWindows(int, int) override {}
    void toolsNotifyData(int, int) override {}
    bool toolsLeavePromptShown() const override { return false; }
    int toolsShareKind() const override { return 0; }
    void toolsKeepShareToolbarVisible(bool) override {}
    void toolsRaiseShareToolbar() override {}
    void toolsOwnAnnotationSwitched(bool) override {}
    void toolsOwnAnnotationEnded() override {}
    void toolsSaveOwnAnnotation(const QString &) override {}
    void toolsRaiseSharedWindow() override {}

    QWidget window;
    QWidget *titleBar = new QWidget(&window);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    std::unique_ptr<OvMeetingDataProvider> data;
};

} // namespace

class TestMeetingContentTools : public QObject, private MeetingComponentFixture<RecordingShareEngine>
{
    Q_OBJECT

private slots:
    void initTestCase() { startComponentTests(); }
    void init()
    {
        // The tools take plain pointers to the host, the recording engine and the title bar, so
        // they are built last, once the host already has its data.
        m_host = std::make_unique<WidgetToolsHost>();
        m_host->data = startComponent();
        m_tools = std::make_unique<MeetingContentTools>(m_host.get(), m_recording.get(), m_host->titleBar);
        m_host->window.resize(900, 600);
        m_host->titleBar->setGeometry(0, 0, 900, 40);
        m_host->window.show();
    }
    void cleanup()
    {
        // Taken down in the reverse order: the tools still point into the host, and the host's
        // data came from the fixture, which is therefore stopped last.
        m_tools.reset();
        m_host.reset();
        stopComponent();
    }

    void contentToolBarTipsOncePerMeeting();

private:
    std::unique_ptr<WidgetToolsHost> m_host;
    std::unique_ptr<MeetingContentTools> m_tools;
};

// Received content brings the zoom bar onto the title bar, centred, with its tip the first time in a
// meeting only; the content's end takes both away.
void TestMeetingContentTools::contentToolBarTipsOncePerMeeting()
{
    RookSDK::OvCallStateInfo state;
    state.meetingId = "m-7";
    // The tip is counted per meeting, so the data needs a meeting id before the first content
    // arrives. Both contents below fall under m-7.
    m_host->data->setConfState(state);
    m_tools->onContentZoomEnable(true, QStringLiteral("Alice"));
    ContentToolWidget *bar = m_tools->contentToolBar();
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), m_host->titleBar);
    // The bar's geometry is in the title bar's coordinates, so the two centres can be compared
    // directly. The title bar is 900 wide and its centre is (0 + 899) / 2 = 449; a bar 200 wide
    // would have to start at 350.
    QCOMPARE(bar->geometry().center().x(), m_host->titleBar->rect().center().x());
    QPointer<OvBubbleWidget> tip = m_tools->zoomTip();
    QVERIFY(tip && tip->isVisible());

    m_tools->onContentZoomEnable(false, QString());
    // The bar has to be gone from the accessor at once, while the tip may be destroyed later by
    // the event loop, which is why the next check waits.
    QVERIFY(!m_tools->contentToolBar());
    QTRY_VERIFY(!tip);

    // Another name in the same meeting: the bar comes back, but a new sharer does not bring the
    // tip again.
    m_tools->onContentZoomEnable(true, QStringLiteral("Bob"));
    QVERIFY(m_tools->contentToolBar());
    QVERIFY(!m_tools->zoomTip());
}

TAMARO_TEST_MAIN(TestMeetingContentTools)
#include "tst_meetingcontenttools.moc"
