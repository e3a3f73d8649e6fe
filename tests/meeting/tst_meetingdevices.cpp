// The local devices without a meeting window: a plain widget hosts the title bar's indicators and the
// recording engine answers.
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <meetingdevices.h>
#include <ovbubblewidget.h>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Nearly all the meeting's parts are null here, so the devices code under test has to work from
// its engine and the three indicator buttons alone.
class WidgetDevicesHost : public MeetingDevicesHost
{
public:
    QWidget *devicesWindow() override { return &window; }
    OvMeetingDataProvider *devicesData() const override { return nullptr; }
    IMeetingController *devicesController() const override { return nullptr; }
    OvToolBarController *devicesToolBar() const override { return nullptr; }
    OvVideoContainerWidget *devicesGrid() const override { return nullptr; }
    MeetingStateWidget *devicesStatePages() const override { return nullptr; }
    DialogFactory *devicesDialogs() const override { return nullptr; }
    void devicesToast(const QString &text) override { toasts << text; }
    void devicesCameraTurnedOff() override {}
    bool devicesWindowMinimized() const override { return false; }
    bool devicesInvitationShown() const override { return false; }

    QWidget window;
    // The buttons are children of the window and are passed to MeetingDevices as plain pointers,
    // so they last exactly as long as the host.
    QPushButton *network = new QPushButton(&window);
    QPushButton *lock = new QPushButton(&window);
    QPushButton *enhanceVoice = new QPushButton(&window);
    QStringList toasts;
};

} // namespace

class TestMeetingDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        m_host = std::make_unique<WidgetDevicesHost>();
        m_engine = std::make_unique<RecordingDevicesEngine>();
        m_devices = std::make_unique<MeetingDevices>(
            m_host.get(), m_engine.get(),
            MeetingDeviceIndicators{m_host->network, m_host->lock, m_host->enhanceVoice});
        // The click test depends on this step, since it presses the real button; the hover test
        // calls the handler directly.
        m_devices->connectIndicators();
        m_host->window.show();
    }
    void cleanup()
    {
        // The devices hold plain pointers to the host and the engine and so go first. The engine
        // stays until the next init() replaces it, when nothing uses it any more.
        m_devices.reset();
        m_host.reset();
    }

    void enhanceVoiceClickTogglesTheEnginesEnhancement();
    void lockHoverNamesTheEnginesEncryption();

private:
    std::unique_ptr<WidgetDevicesHost> m_host;
    std::unique_ptr<RecordingDevicesEngine> m_engine;
    std::unique_ptr<MeetingDevices> m_devices;
};

// The button's text starts as "off", set by hand, so that the two clicks have a known direction:
// on, then off.
void TestMeetingDevices::enhanceVoiceClickTogglesTheEnginesEnhancement()
{
    m_host->enhanceVoice->setText(QStringLiteral("个性化音频已关闭"));
    m_host->enhanceVoice->click();
    QCOMPARE(m_host->enhanceVoice->text(), QStringLiteral("个性化音频已开启"));
    m_host->enhanceVoice->click();
    QCOMPARE(m_host->enhanceVoice->text(), QStringLiteral("个性化音频已关闭"));
    // The engine is told whether to pause, the opposite of what the button says: switching on
    // records 0 and switching off records 1. The whole list is compared, so an extra call fails
    // too.
    QCOMPARE(m_engine->named(QStringLiteral("pauseVoiceEnhancement")), QStringList({"0", "1"}));
}

void TestMeetingDevices::lockHoverNamesTheEnginesEncryption()
{
    m_devices->onLockHovered(true);
    QVERIFY(!m_devices->lockBubble()); // not encrypted: no tip
    // Nothing tells the devices about this change; the next hover has to ask the engine again
    // instead of keeping the earlier answer.
    m_engine->encryption = QStringLiteral("AES-256");
    m_devices->onLockHovered(true);
    OvBubbleWidget *bubble = m_devices->lockBubble();
    QVERIFY(bubble && bubble->isVisibleTo(bubble->parentWidget()));
    QCOMPARE(bubble->findChild<QLabel *>(QStringLiteral("text_label"))->text(),
             QStringLiteral("已经使用 AES-256 加密"));
    m_devices->onLockHovered(false);
    // Checked without running the event loop, so the accessor has to be empty as soon as the
    // pointer leaves.
    QVERIFY(!m_devices->lockBubble());
}

TAMARO_TEST_MAIN(TestMeetingDevices)
#include "tst_meetingdevices.moc"
