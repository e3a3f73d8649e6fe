// The captions without a meeting window: plain widgets stand for the video holder and the bottom bar, the
// real banner carries the host's subtitle and the recording engine answers.
#include "recordingmeetingengine.h"
#include "testenvironment.h"

#include <meetingcaptions.h>
#include <meetingnotifywidget.h>
#include <meetingwindowreports.h>
#include <subtitlebar.h>

#include <QtTest>

namespace {

class WidgetCaptionsHost : public MeetingCaptionsHost
{
public:
    WidgetCaptionsHost()
    {
        window.resize(1280, 720);
        holder->setGeometry(0, 0, 1280, 660);
        bottomBar->setGeometry(0, 660, 1280, 60);
        banner->setGeometry(holder->rect());
    }
    QWidget *captionsWindow() override { return &window; }
    MeetingNotifyWidget *captionsBanner() const override { return banner; }
    QWidget *captionsVideoHolder() const override { return holder; }
    QWidget *captionsBottomBarHolder() const override { return bottomBar; }
    OvVideoContainerWidget *captionsGrid() const override { return nullptr; }
    OvToolBarController *captionsToolBar() const override { return nullptr; }
    OvAICaptionHandler *captionsHandler() const override { return nullptr; }
    QString captionsMeetingId() const override { return QStringLiteral("m1"); }
    void captionsSubtitleChanged() override { ++subtitleChanges; }

    QWidget window;
    QWidget *holder = new QWidget(&window);
    QWidget *bottomBar = new QWidget(&window);
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(holder, false);
    int subtitleChanges = 0;
};

} // namespace

class TestMeetingCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void hostSubtitleLiesOnTheBannerUntilCancelled();
};

void TestMeetingCaptions::hostSubtitleLiesOnTheBannerUntilCancelled()
{
    WidgetCaptionsHost host;
    RecordingMeetingEngine engine;
    MeetingCaptions captions(&host, &engine);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    MeetingConfCaption caption;
    caption.action = QStringLiteral("show");
    caption.content = QStringLiteral("欢迎参加会议");
    caption.location = QStringLiteral("bottom");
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
    QVERIFY(host.subtitleChanges > 0);

    caption.action = QStringLiteral("cancel");
    captions.onConfCaptionChanged(caption);
    QVERIFY(!bar->isVisibleTo(&host.window));
    QVERIFY(!captions.subtitleAtBottom());
}

TAMARO_TEST_MAIN(TestMeetingCaptions)
#include "tst_meetingcaptions.moc"
