#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <meetingwindow.h>
#include <ovmeetingwindowimpl.h>
#include <ovwindowcontroller.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace RookSDK;

namespace {

OvCallStateInfo meetingWindowState(int callState)
{
    OvCallStateInfo state;
    state.callState = callState;
    state.number = "100200300";
    state.displayName = "Demo room";
    state.meetingId = "m-1";
    state.disconnectReason = "STATE:200";
    return state;
}

MeetingWindow *findMeetingWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MeetingWindow *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

class TestMeetingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();

    void callStartShowsTheWindowWithTitleAndNumber();
    void publicShowAndHideReachTheWindow();
    void endedCallFinishesTheMeetingWithTheEnginesReason();
    void leaveButtonDropsTheCall();

private:
    void play(const OvCallStateInfo &state);

    FakeRookSdk *m_engine = nullptr;
    std::unique_ptr<RookSdkAdaptor> m_adaptor;
    std::unique_ptr<OvMeetingWindowImpl> m_kit;
    MeetingWindow *m_window = nullptr;
};

void TestMeetingWindow::init()
{
    m_engine = new FakeRookSdk;
    m_adaptor = RookSdkAdaptorTestAccess::create();
    m_adaptor->initWithEngine(m_engine, OvMeetingKitConfigs());
    registerMeetingLayoutWindows(m_adaptor.get());
    m_kit = std::make_unique<OvMeetingWindowImpl>(m_adaptor.get(), nullptr);
    m_kit->setWindowMode(false);
    m_window = findMeetingWindow();
    QVERIFY(m_window);
    m_engine->clearCalls();
}

void TestMeetingWindow::cleanup()
{
    m_kit.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
    m_adaptor.reset();
    delete m_engine;
}

void TestMeetingWindow::play(const OvCallStateInfo &state)
{
    m_engine->playOnWorkerThread({[&state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    QCoreApplication::sendPostedEvents();
}

void TestMeetingWindow::callStartShowsTheWindowWithTitleAndNumber()
{
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->size(), QSize(960, 628));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    m_kit->makeCall(QStringLiteral("100200300"), QString(), QString(), false, false, QString(), QString(), 0,
                    false);
    QVERIFY(m_window->isVisible());
    play(meetingWindowState(0));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("meetingNumber"))->text(),
             QStringLiteral("100200300"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("meetingTitle"))->text(),
             QStringLiteral("Demo room"));
    QVERIFY(!m_window->ownsRenderTarget(QStringLiteral("0")));
    QVERIFY(m_window->ownsRenderTarget(QString::number(m_window->winId())));
}

void TestMeetingWindow::publicShowAndHideReachTheWindow()
{
    m_kit->showWindow();
    QVERIFY(m_window->isVisible());
    m_kit->hideWindow();
    QVERIFY(!m_window->isVisible());
    m_kit->activateWindow();
    QVERIFY(m_window->isVisible());
}

void TestMeetingWindow::endedCallFinishesTheMeetingWithTheEnginesReason()
{
    QSignalSpy finished(m_kit.get(), &OvMeetingWindow::sigMeetingFinished);
    play(meetingWindowState(2));
    play(meetingWindowState(0));
    QVERIFY(finished.isEmpty());
    play(meetingWindowState(1));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("STATE:200"));
    QVERIFY(m_kit->isMeetingFinished());
    play(meetingWindowState(1));
    QCOMPARE(finished.size(), 1);
}

void TestMeetingWindow::leaveButtonDropsTheCall()
{
    m_kit->showWindow();
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("leaveButton")), Qt::LeftButton);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("dropCall")).size(), 1);
    m_kit->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("dropCall")).size(), 1);
}

QTEST_MAIN(TestMeetingWindow)
#include "tst_meetingwindow.moc"
