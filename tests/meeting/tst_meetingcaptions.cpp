// The captions without a meeting window: plain widgets stand for the video holder and the bottom bar, the
// real banner carries the host's subtitle and the interpretation windows, a toolbar controller and caption
// handler of the test's own take the buttons, the kit's data stands alone and the recording engine answers.
#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <meetingcaptions.h>
#include <meetingnotifywidget.h>
#include <meetingwindowreports.h>
#include <ovaicaptionhandler.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbarcontroller.h>
#include <subtitlebar.h>
#include <tranlationsource.h>
#include <translatepassview.h>
#include <translatordialog.h>

#include <QPointer>
#include <QtTest>

namespace {

// The child widgets are raw pointers that live and die with the window; only the data sits in a
// smart pointer. The window is declared first because the initialisers below take its address, and
// as members are destroyed in reverse order it also goes last, after the data.
class WidgetCaptionsHost : public MeetingCaptionsHost
{
public:
    WidgetCaptionsHost()
    {
        window.resize(1280, 720);
        // Holder and bottom bar fill the window's height between them: 660 + 60 = 720.
        holder->setGeometry(0, 0, 1280, 660);
        bottomBar->setGeometry(0, 660, 1280, 60);
        // The banner is a child of the holder, so it takes rect(), which starts at 0,0 in the
        // holder's own coordinates, and not geometry().
        banner->setGeometry(holder->rect());
    }
    QWidget *captionsWindow() override { return &window; }
    MeetingNotifyWidget *captionsBanner() const override { return banner; }
    QWidget *captionsVideoHolder() const override { return holder; }
    QWidget *captionsBottomBarHolder() const override { return bottomBar; }
    OvToolBarController *captionsToolBar() const override { return toolBar; }
    OvAICaptionHandler *captionsHandler() const override { return handler; }
    QString captionsMeetingId() const override { return QStringLiteral("m1"); }
    void captionsSubtitleChanged() override { ++subtitleChanges; }
    // Video area and video holder are one widget here, so a view laid over either has the same
    // parent to compare with.
    QWidget *captionsVideoArea() override { return holder; }
    QWidget *captionsBottomBar() const override { return bottomBar; }
    MeetingSettings *captionsMoreMenu() const override { return nullptr; }
    OvMeetingDataProvider *captionsData() const override { return data.get(); }
    QMargins captionsViewMargins() const override { return {}; }
    bool captionsInGroup() const override { return false; }
    void captionsToast(const QString &text) override { toasts << text; }

    QWidget window;
    QWidget *holder = new QWidget(&window);
    QWidget *bottomBar = new QWidget(&window);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(holder, false);
    OvToolBarController *toolBar = new OvToolBarController(&window);
    OvAICaptionHandler *handler = new OvAICaptionHandler(&window, nullptr);
    // Null until a test fills it. That has to happen before MeetingCaptions is built, because
    // captionsData() hands out whatever is here.
    std::unique_ptr<OvMeetingDataProvider> data;
    int subtitleChanges = 0;
    QStringList toasts;
};

} // namespace

class TestMeetingCaptions : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init() { startAdaptor(); }
    void cleanup()
    {
        stopAdaptor();
        // Objects given to deleteLater() would otherwise stay until an event loop gets to them.
        // Deferred deletions have to be asked for by type, and the null receiver takes them for
        // all objects, so none is left for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void hostSubtitleLiesOnTheBannerUntilCancelled();
    void interpreterSetUpLeadsToThePassView();
};

void TestMeetingCaptions::hostSubtitleLiesOnTheBannerUntilCancelled()
{
    WidgetCaptionsHost host;
    host.data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
    // Host and engine are declared before the captions, which keep working with their addresses;
    // leaving the function destroys the captions first.
    RecordingCaptionsEngine engine;
    MeetingCaptions captions(&host, &engine);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    MeetingConfCaption caption;
    caption.action = QStringLiteral("show");
    caption.content = QStringLiteral("欢迎参加会议");
    caption.location = QStringLiteral("bottom");
    // With the background #102030 this gives #7f102030 in the style sheet below, alpha first: half
    // of 255 is 127.5, cut to 127, which is 7f in hexadecimal.
    caption.transparency = QStringLiteral("50");
    caption.backgroundColour = QStringLiteral("#102030");
    caption.fontColour = QStringLiteral("#FFFFFF");
    caption.scroll = true;
    captions.onConfCaptionChanged(caption);
    SubtitleBar *bar = captions.subtitleBar();
    QVERIFY(bar && bar->isVisibleTo(&host.window));
    QCOMPARE(bar->parentWidget(), static_cast<QWidget *>(host.banner));
    QCOMPARE(bar->styleSheet(), QStringLiteral("background-color:#7f102030;"));
    QVERIFY(captions.subtitleAtBottom());
    // Only that the host was told matters; how many times the bar reports a change while it is set
    // up is left open.
    QVERIFY(host.subtitleChanges > 0);

    // The same caption goes in again with only its action changed. The checks go on using the old
    // pointer, so cancelling has to hide the bar and must not delete it on the spot.
    caption.action = QStringLiteral("cancel");
    captions.onConfCaptionChanged(caption);
    QVERIFY(!bar->isVisibleTo(&host.window));
    QVERIFY(!captions.subtitleAtBottom());
}

// An interpreter's channels open the set-up dialog on the banner; confirming it opens the pass view over the
// video. An administrator's assignment afterwards is a toast in the interface's language, and the
// interpreter's windows go.
void TestMeetingCaptions::interpreterSetUpLeadsToThePassView()
{
    WidgetCaptionsHost host;
    host.data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
    RecordingCaptionsEngine engine;
    MeetingCaptions captions(&host, &engine);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    Translate::TranlationSource interpreter;
    interpreter.translatorFirstLanguageId = 1;
    interpreter.translatorSecondLanguageId = 2;
    Translate::TranslationChannel channel;
    channel.languageId = 2;
    channel.nameCn = "英语";
    interpreter.channels = {channel};
    captions.onTranslateStateChanged(interpreter, true);
    // A QPointer, because the dialog is destroyed later in the test and the pointer then has to
    // read as null.
    QPointer<TranslatorDialog> setUp = captions.translatorDialog();
    QVERIFY(setUp && setUp->isVisible());
    QCOMPARE(setUp->parentWidget(), static_cast<QWidget *>(host.banner));
    QVERIFY(!captions.passView());

    // Emitting the dialog's own signal stands for the press on its confirm button.
    emit setUp->sigSureTranslate(interpreter);
    // The dialog need not be gone when the signal returns, so this runs the event loop until the
    // QPointer turns null.
    QTRY_VERIFY(!setUp);
    TranslatePassView *pass = captions.passView();
    QVERIFY(pass && pass->isVisible());
    QCOMPARE(pass->parentWidget(), host.holder);

    Translate::TranlationSource assignment;
    assignment.messageType = 2;
    assignment.listenChannel.languageId = 2;
    assignment.listenChannel.nameCn = "英语";
    captions.onTranslateStateChanged(assignment, false);
    // The expected text comes from the same function in the current language, so the test holds in
    // any language. Comparing the whole list also proves that there was exactly one toast.
    QCOMPARE(host.toasts, QStringList{MeetingCaptions::assignmentText(assignment, currentAppLanguage())});
    QVERIFY(!captions.passView());
}

TAMARO_TEST_MAIN(TestMeetingCaptions)
#include "tst_meetingcaptions.moc"
