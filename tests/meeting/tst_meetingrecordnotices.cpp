// The recording notices without a meeting window: a plain widget stands for the window and its title bar.
#include "testenvironment.h"

#include <meetingrecordnotices.h>
#include <recordfinishnotice.h>

#include <QPointer>
#include <QtTest>

namespace {

// Stands in for the window with a fixed title bar height of 40, and keeps each toast in order
// instead of showing it.
class WidgetRecordNoticesHost : public MeetingRecordNoticesHost
{
public:
    QWidget *recordNoticesWindow() override { return &window; }
    int recordNoticesTitleBarHeight() const override { return 40; }
    void recordNoticesToast(const QString &text) override { toasts << text; }

    QWidget window;
    QStringList toasts;
};

} // namespace

class TestMeetingRecordNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void newerFinishNoticeReplacesTheShownOne();
    void refusedCloudRecordingToastsOnlyWorded_data();
    void refusedCloudRecordingToastsOnlyWorded();
};

void TestMeetingRecordNotices::newerFinishNoticeReplacesTheShownOne()
{
    // Declared before the notices, so it is destroyed after them; they hold a plain pointer to it.
    WidgetRecordNoticesHost host;
    host.window.resize(800, 600);
    host.window.show();
    MeetingRecordNotices notices(&host);
    notices.onLocalRecordResult(false, 3);
    QVERIFY(!notices.finishNotice()); // a failed local recording is only logged
    notices.onLocalRecordResult(true, 0);
    // The QPointer turns null when the widget is deleted, which makes the replacement below
    // observable without touching freed memory.
    QPointer<recordFinishNotice> first = notices.finishNotice();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->text(), QStringLiteral("本地录制视频已保存指定文件夹"));
    notices.onCloudRecordIdle(3902, QString());
    // The old notice is deleted only once events are processed, so this polls, while the accessor
    // already gives the new one.
    QTRY_VERIFY(!first);
    QCOMPARE(notices.finishNotice()->text(), QStringLiteral("没有录制权限"));
    notices.closeFinishNotice();
    QVERIFY(!notices.finishNotice());
}

void TestMeetingRecordNotices::refusedCloudRecordingToastsOnlyWorded_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("toasts");
    // Code 639 has a text of its own, so exactly one toast is expected.
    QTest::newRow("storage full") << 639
                                  << QStringList{QStringLiteral("云会议室存储空间已满，不能再发起录制")};
    // A code without a text must stay silent; comparing the whole list also catches a generic
    // toast.
    QTest::newRow("unknown") << 7 << QStringList();
}

void TestMeetingRecordNotices::refusedCloudRecordingToastsOnlyWorded()
{
    QFETCH(int, code);
    QFETCH(QStringList, toasts);
    WidgetRecordNoticesHost host;
    MeetingRecordNotices notices(&host);
    notices.onRecordError(code);
    QCOMPARE(host.toasts, toasts);
}

TAMARO_TEST_MAIN(TestMeetingRecordNotices)
#include "tst_meetingrecordnotices.moc"
