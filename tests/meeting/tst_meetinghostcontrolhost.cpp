// Host control without a meeting window: a plain widget hosts the prompts, the kit's data stands alone and
// the recording engine answers.
#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <dialogfactory.h>
#include <idialogcallback.h>
#include <meetinghostcontrol.h>
#include <meetingnotifywidget.h>
#include <meetingwindowreports.h>
#include <modalrun.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace {

// Stands in for the meeting window with just enough behind it for these tests: the parts they do
// not need are null or do nothing, while toasts and end reasons are collected in lists. Code under
// test that starts to use another part of the window will get a null pointer here until that
// accessor is given something to return.
class WidgetHostControlHost : public MeetingHostControlHost, public IDialogCallback
{
public:
    QWidget *hostWindow() override { return &window; }
    OvMeetingDataProvider *hostData() const override { return data.get(); }
    IMeetingController *hostController() const override { return nullptr; }
    OvToolBarController *hostToolBar() const override { return nullptr; }
    MeetingStateWidget *hostStatePages() const override { return nullptr; }
    MeetingNotifyWidget *hostBanner() const override { return banner; }
    DialogFactory *hostDialogs() const override { return dialogs.get(); }
    OvVideoContainerWidget *hostGrid() const override { return nullptr; }
    OvLayoutController *hostLayout() const override { return nullptr; }
    OvMeetingViewController *hostViews() const override { return nullptr; }
    OvAICaptionHandler *hostCaptions() const override { return nullptr; }
    MeetingSettings *hostMoreMenu() const override { return nullptr; }
    void hostRestartHowlingGuard() override {}
    QWidget *hostBubbleParent() override { return &window; }
    bool hostWindowMinimized() const override { return false; }
    void hostToast(const QString &text) override { toasts << text; }
    void hostStopRing() override {}
    void hostSetBottomBarVisible(bool) override {}
    void hostRefreshToolbarAutoHide() override {}
    void hostDisableContentZoom() override {}
    void hostRefreshTranscriptionOffer() override {}
    void hostDualTitleChanged() override {}
    void hostEndMeeting(const QString &reason) override { endReasons << reason; }
    void hostLeaveWithoutPrompt() override {}

    // The prompts' answers go to the component in the window; here they are only shown.
    void onDialogClose(DialogStyle) override {}
    void onDialogClicked(DialogStyle, int) override {}

    // Members are initialised in the order they are declared, so the window has to stay above the
    // banner, whose initialiser passes its address. Destruction runs the other way, which lets the
    // dialogs and the data go while the window still exists.
    QWidget window;
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    // Empty until init() fills it, because the provider needs the adaptor that only the test class
    // has.
    std::unique_ptr<OvMeetingDataProvider> data;
    std::unique_ptr<DialogFactory> dialogs = std::make_unique<DialogFactory>(this);
    QStringList toasts;
    // Each end request adds an entry, so ending the call twice would show as two reasons and not
    // pass for one.
    QStringList endReasons;
};

// Gives an empty string when no toast is up, so a test can compare with QString() to say that
// nothing was shown. Line breaks are taken out of the copy, and a text wrapped for display still
// equals the single-line text expected.
QString currentToastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text().remove(QLatin1Char('\n')) : QString();
}

// Finds a prompt by its object name, which ends in the number of its style, among the
// application's top-level widgets. A prompt that exists but is hidden does not count.
bool promptShown(DialogStyle kind)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("DialogFactory_%1").arg(kind) && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

// The kit's data reads the engine's state through an adaptor of the test's own.
class TestMeetingHostControlHost : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        // A normal modal run would block in its own event loop until someone answered. This runner
        // shows the dialog and returns at once, so the test goes on and can look for the visible
        // prompt.
        ModalRun::setRunner([](QDialog *dialog) {
            dialog->show();
            return -1;
        });
    }
    void init()
    {
        // The adaptor comes first because the data provider is built from it, and the host and
        // engine come before the control, which is handed plain pointers to both.
        startAdaptor();
        m_host = std::make_unique<WidgetHostControlHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_engine = std::make_unique<RecordingHostEngine>();
        m_control =
            std::make_unique<MeetingHostControl>(m_host.get(), m_engine.get(), MeetingHostControlWidgets());
        m_host->window.resize(800, 600);
        m_host->window.show();
        // The toast is one instance shared by the whole process, so one left by an earlier row
        // could be taken for this row's.
        OvToast::instance()->hideToast();
    }
    void cleanup()
    {
        // The control goes before the host it points to. The engine is left alone here and is
        // replaced in the next init(), when no control refers to it any more.
        m_control.reset();
        m_host.reset();
        stopAdaptor();
        // Objects given to deleteLater() are destroyed now, so that none of them lives on into the
        // next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void conflictingMeeting_data();
    void conflictingMeeting();
    void renameNeedsTheMeetingsPermission();

private:
    std::unique_ptr<WidgetHostControlHost> m_host;
    std::unique_ptr<RecordingHostEngine> m_engine;
    std::unique_ptr<MeetingHostControl> m_control;
};

void TestMeetingHostControlHost::conflictingMeeting_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QString>("toast");
    QTest::newRow("the other meeting named") << 0 << true << QString();
    QTest::newRow("the query failed") << 1 << false << QStringLiteral("无法连接服务器，请稍后重试");
}

// The account's other meeting is offered for ending, by its own id; a failed query ends this call.
void TestMeetingHostControlHost::conflictingMeeting()
{
    QFETCH(int, code);
    QFETCH(bool, prompted);
    QFETCH(QString, toast);
    MeetingConflictInfo info;
    info.code = code;
    info.meetingId = QStringLiteral("m-other");
    info.number = QStringLiteral("100200399");
    info.title = QStringLiteral("Other meeting");
    m_control->onQueryMeetingConlictInfo(info);
    // Polls, since the prompt may need a turn of the event loop to appear.
    QTRY_COMPARE(promptShown(ConflictMeeting), prompted);
    // With code 0 the decision is still the user's and nothing has ended; with code 1 the call has
    // already ended, with one reason.
    QCOMPARE(m_host->endReasons, prompted ? QStringList() : QStringList({QStringLiteral("STATE:200")}));
    QCOMPARE(currentToastText(), toast);
    if (!prompted)
        return;
    m_control->endConflictingMeeting();
    // endConflictingMeeting() takes no argument, so the id must be the one kept from the query's
    // answer.
    QCOMPARE(m_engine->named(QStringLiteral("endConflictMeeting")), QStringList({"m-other"}));
    m_control->onEndConlictMeeting(2);
    // The list was empty up to here in this row, so the single entry comes from the answer just
    // given.
    QCOMPARE(m_host->endReasons, QStringList({QStringLiteral("STATE:200")}));
}

// Without the meeting's permission the name stays and the user is told; with it the engine is asked, and
// a refused answer changes nothing.
void TestMeetingHostControlHost::renameNeedsTheMeetingsPermission()
{
    // A newly built control has not been told that names may change, which makes refusal the
    // starting state.
    m_control->changeLocalUserName(QStringLiteral("Ada"));
    QTRY_COMPARE(currentToastText(), QStringLiteral("本地不支持修改名称"));
    QVERIFY(m_engine->named(QStringLiteral("renameInMeeting")).isEmpty());

    m_control->setNameChangeable(true);
    m_control->changeLocalUserName(QStringLiteral("Ada"));
    QCOMPARE(m_engine->named(QStringLiteral("renameInMeeting")), QStringList({" Ada"}));
    // Clears the refusal's toast from above; otherwise the last check would read that old text.
    OvToast::instance()->hideToast();
    m_control->onModifyUserNameInMeetingResult(1);
    QVERIFY(currentToastText().isEmpty());
}

TAMARO_TEST_MAIN(TestMeetingHostControlHost)
#include "tst_meetinghostcontrolhost.moc"
