// The meeting's side of the chat without a meeting window: a plain widget stands for the window, a toolbar
// controller of the test's own takes the chat button, the kit's data stands alone and the recording engine
// answers; the chat is the process's chat manager.
#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <edition.h>
#include <immanager.h>
#include <meetingchat.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>

#include <QtTest>

namespace {

class WidgetChatHost : public MeetingChatHost
{
public:
    QWidget *chatWindow() override { return &window; }
    OvMeetingDataProvider *chatData() const override { return data.get(); }
    OvToolBarController *chatToolBar() const override { return toolBar; }
    QPoint chatBubbleAnchor(QWidget *) const override { return QPoint(200, 600); }
    void chatToast(const QString &text) override { toasts << text; }

    QWidget window;
    OvToolBarController *toolBar = new OvToolBarController(&window);
    std::unique_ptr<OvMeetingDataProvider> data;
    QStringList toasts;
};

} // namespace

class TestMeetingChat : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        startAdaptor();
        m_host = std::make_unique<WidgetChatHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_chat = std::make_unique<MeetingChat>(m_host.get(), &m_engine);
    }
    void cleanup()
    {
        // The chat manager outlives the test's window.
        IMManager::instance()->reset();
        m_chat.reset();
        m_host.reset();
        stopAdaptor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setupTellsTheChatThisMeeting_data();
    void setupTellsTheChatThisMeeting();
    void buttonFollowsTheMeetingsPermission();

private:
    std::unique_ptr<WidgetChatHost> m_host;
    std::unique_ptr<MeetingChat> m_chat;
    RecordingChatEngine m_engine;
};

void TestMeetingChat::setupTellsTheChatThisMeeting_data()
{
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<QString>("isHold");
    QTest::newRow("in the meeting") << false << QStringLiteral("false");
    QTest::newRow("in the waiting room") << true << QStringLiteral("true");
}

void TestMeetingChat::setupTellsTheChatThisMeeting()
{
    QFETCH(bool, onHold);
    QFETCH(QString, isHold);
    m_chat->setup(onHold);
    const QVariantMap info = IMManager::instance()->meetingInfo();
    QCOMPARE(info.value(QStringLiteral("isHold")).toString(), isHold);
    QCOMPARE(info.value(QStringLiteral("isHost")).toString(), QStringLiteral("false"));
    QCOMPARE(info.value(QStringLiteral("id")).toString(), QStringLiteral("windows:4242"));
    QCOMPARE(info.value(QStringLiteral("version")).toString(), buildNumber());
}

// Without the meeting's permission the host's closing is told and the button goes inactive; the chat's own
// result counts only before the meeting's permission record, so it changes nothing then.
void TestMeetingChat::buttonFollowsTheMeetingsPermission()
{
    IMManager::instance()->reset();
    QCOMPARE(IMManager::instance()->chatPermissionState(), 0);
    OvToolBarController *toolBar = m_host->toolBar;
    QVERIFY(toolBar->isButtonEnabled(0, 0, OvToolBarButtonTypeIM));
    m_chat->onPermissionChanged({{QStringLiteral("flag"), QStringLiteral("show")}});
    QCOMPARE(m_host->toasts, QStringList{QStringLiteral("主持人已经关闭聊天权限")});
    QVERIFY(!toolBar->isButtonEnabled(0, 0, OvToolBarButtonTypeIM));
    m_chat->onPermissionResult(true);
    QVERIFY(!toolBar->isButtonEnabled(0, 0, OvToolBarButtonTypeIM));
}

TAMARO_TEST_MAIN(TestMeetingChat)
#include "tst_meetingchat.moc"
