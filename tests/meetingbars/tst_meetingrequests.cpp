/*
 * Exercises three dialogs: the list of people asking to speak, the host's request to unmute, and
 * the notice about voice-only mode. Requests pass through a helper that encodes names the way the
 * list expects them, and a second helper fetches the row widgets for checking. Countdown ticks are
 * driven by hand, so a full minute runs at once. Tests that measure positions first wait until the
 * window is exposed, because layout and style are not settled earlier.
 */
#include "testenvironment.h"

#include <applyrequesetdetaildialog.h>
#include <audiomodedialog.h>
#include <meetingmuterequestdialog.h>
#include <ovpushbutton.h>

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResource>
#include <QScrollBar>
#include <QtTest>

namespace {

// Builds a request from readable values. The name travels as Base64 of its UTF-8 bytes, so "Ann"
// becomes "QW5u" and Chinese names survive too. The time is a string of milliseconds since the
// epoch, and the type "cancel" withdraws a request instead of making one. The braces fill the
// fields by position, so a change in the order of ApplyRequestInfo must be followed here.
ApplyRequestInfo request(const QString &name, const QString &uri, const QString &time,
                         const QString &type = QStringLiteral("requestSpeak"))
{
    return {QString::fromLatin1(name.toUtf8().toBase64()), type, uri, time, {}};
}

// Looks the row up afresh on every call, because an update may rebuild the list and leave an old
// pointer dangling. The result is null for a missing row or another widget type, so callers check
// the count first.
ApplyRequestDetailItem *row(ApplyRequesetDetailDialog &dialog, int index)
{
    return qobject_cast<ApplyRequestDetailItem *>(
        dialog.listWidget()->itemWidget(dialog.listWidget()->item(index)));
}

} // namespace

class TestMeetingRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }

    void requestsAreListedOldestFirst();
    void aRepeatedRequestReplacesTheEarlierOne();
    void withdrawingTheLastRequestHidesTheList();
    void theShownListHasTitlePicturesAndRowsThatFit();
    void theListPointsToTheMeetingControlPage();
    void longNamesLeaveRoomForTheTime();
    void badNamesAndTimesDoNotBreakTheList();
    void unmuteCountdownShowsTheLastFiveSeconds();
    void unmuteConsentCarriesTheRequest();
    void audioOnlyNoticeTexts_data();
    void audioOnlyNoticeTexts();
};

void TestMeetingRequests::requestsAreListedOldestFirst()
{
    ApplyRequesetDetailDialog dialog;
    // The newest request is added first. Plain insertion order would therefore put 王五 on top and
    // fail the checks.
    dialog.updateRequests(request(QStringLiteral("王五"), "c@x", "1700000300000"));
    dialog.updateRequests(request(QStringLiteral("李四"), "b@x", "1700000200000"));
    dialog.updateRequests(request(QStringLiteral("张三"), "a@x", "1700000100000"));
    QCOMPARE(dialog.requestCount(), 3);
    QCOMPARE(dialog.listWidget()->count(), 3);
    QCOMPARE(row(dialog, 0)->nameText(), QStringLiteral("张三"));
    QCOMPARE(row(dialog, 2)->nameText(), QStringLiteral("王五"));
    QCOMPARE(dialog.firstRequesterName(), QStringLiteral("张三"));
    // The expected time is worked out with the local time zone as well, which keeps the test
    // independent of where it runs.
    QCOMPARE(row(dialog, 0)->timeText(),
             QDateTime::fromMSecsSinceEpoch(1700000100000).toLocalTime().toString(QStringLiteral("hh:mm")));
    QCOMPARE(dialog.listWidget()->item(0)->sizeHint(), QSize(380, 40));
}

void TestMeetingRequests::aRepeatedRequestReplacesTheEarlierOne()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateRequests(request(QStringLiteral("Ann"), "a@x", "1700000100000"));
    // Both requests carry the URI a@x, which identifies the requester. The second one replaces
    // name and time, so the count stays at 1.
    dialog.updateRequests(request(QStringLiteral("Ann B"), "a@x", "1700000900000"));
    QCOMPARE(dialog.requestCount(), 1);
    QCOMPARE(row(dialog, 0)->nameText(), QStringLiteral("Ann B"));
}

void TestMeetingRequests::withdrawingTheLastRequestHidesTheList()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateRequests(request(QStringLiteral("Ann"), "a@x", "1700000100000"));
    dialog.show();
    // A withdrawal of an unknown requester only rebuilds the list.
    dialog.updateRequests(request(QStringLiteral("Bob"), "b@x", "1", QStringLiteral("cancel")));
    QVERIFY(dialog.isVisible());
    // The withdrawal has the time "1", unlike the request it removes, so matching must go by URI
    // and not by time.
    dialog.updateRequests(request(QStringLiteral("Ann"), "a@x", "1", QStringLiteral("cancel")));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.requestCount(), 0);
    QVERIFY(dialog.firstRequesterName().isEmpty());
    // The list is filled again after having been emptied, to try the second way of emptying it,
    // clearRequests().
    dialog.updateRequests(request(QStringLiteral("Ann"), "a@x", "1700000100000"));
    dialog.clearRequests();
    QCOMPARE(dialog.listWidget()->count(), 0);
}

void TestMeetingRequests::theShownListHasTitlePicturesAndRowsThatFit()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateRequests(request(QStringLiteral("Bob Li"), "b@x", "1700000200000"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"bt_min", "bt_close"}) {
        auto *button = dialog.findChild<OvPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        // icon() gives a file path. A path missing from the resources would leave an empty button
        // without any error, so its existence is checked.
        QVERIFY2(QFile::exists(button->icon()), qPrintable(button->icon()));
        // These buttons show only a picture, so the accessible name is what a screen reader has to
        // go on.
        QVERIFY(!button->accessibleName().isEmpty());
    }
    QListWidget *list = dialog.listWidget();
    // The second request arrives while the dialog is already on screen, so its row has to fit
    // without the dialog being shown again.
    dialog.updateRequests(request(QStringLiteral("Ann"), "a@x", "1700000100000"));
    // A maximum of 0 means that no row is wider than the viewport. The check is repeated because
    // the list lays out its rows in the event loop.
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() == 0);
    for (int i = 0; i < list->count(); ++i)
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(i))));
    auto *close = dialog.findChild<OvPushButton *>(QStringLiteral("bt_close"));
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
}

// The list decides nothing itself: its line names the meeting-control page and its button asks for it.
void TestMeetingRequests::theListPointsToTheMeetingControlPage()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateRequests(request(QStringLiteral("Bob Li"), "b@x", "1700000200000"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *where = dialog.findChild<QLabel *>(QStringLiteral("lb_where"));
    QVERIFY(where && where->isVisible());
    QCOMPARE(where->text(), QStringLiteral("在会议控制页面中同意或拒绝发言申请"));
    auto *open = dialog.findChild<OvPushButton *>(QStringLiteral("bt_hostControl"));
    QVERIFY(open && open->isVisible());
    QCOMPARE(open->accessibleName(), QStringLiteral("打开会议控制页面"));
    // The button's corner is mapped into the dialog, since geometry() would be relative to its
    // direct parent only.
    QVERIFY(dialog.rect().contains(QRect(open->mapTo(&dialog, QPoint()), open->size())));
    // This comparison is meaningful only while both widgets have the same parent, as their
    // geometries are then in the same coordinates.
    QVERIFY(!where->geometry().intersects(open->geometry()));
    QSignalSpy asked(&dialog, &ApplyRequesetDetailDialog::sigOpenHostControl);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void TestMeetingRequests::longNamesLeaveRoomForTheTime()
{
    ApplyRequestDetailItem item(nullptr);
    const QString name = QString(80, QLatin1Char('W'));
    // Unlike the dialog, the row takes the time as a number that has already been parsed.
    item.setRequest(QString::fromLatin1(name.toUtf8().toBase64()), 1700000100000);
    auto *nameLabel = item.findChild<QLabel *>(QStringLiteral("lb_name"));
    auto *timeLabel = item.findChild<QLabel *>(QStringLiteral("lb_time"));
    QVERIFY(item.nameText().endsWith(QChar(0x2026)));
    // The name gets what is left of 400 px after the time and 50 px of spacing. If the time takes
    // 40 px, the name may take 310.
    QVERIFY(QFontMetrics(nameLabel->font()).horizontalAdvance(item.nameText()) <=
            400 - QFontMetrics(timeLabel->font()).horizontalAdvance(item.timeText()) - 50);
    // Plain text keeps markup typed into a name from being interpreted.
    QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
}

void TestMeetingRequests::badNamesAndTimesDoNotBreakTheList()
{
    ApplyRequesetDetailDialog dialog;
    // Neither the name nor the time can be decoded. The request must still be listed, with its
    // time falling back to 0, which shows as 08:00 in a UTC+8 zone.
    dialog.updateRequests(
        {QStringLiteral("%%not base64%%"), QStringLiteral("requestSpeak"), "a@x", "soon", {}});
    QCOMPARE(dialog.requestCount(), 1);
    QCOMPARE(row(dialog, 0)->timeText(),
             QDateTime::fromMSecsSinceEpoch(0).toLocalTime().toString(QStringLiteral("hh:mm")));
}

void TestMeetingRequests::unmuteCountdownShowsTheLastFiveSeconds()
{
    MeetingMuteRequestDialog dialog;
    dialog.showRequest({{"id", 1}});
    dialog.show();
    QCOMPARE(dialog.remainingSeconds(), 60);
    // After 54 of the 60 ticks there are 6 seconds left, the last moment at which the text has no
    // countdown.
    for (int tick = 0; tick < 54; ++tick)
        dialog.onCountdownTick();
    QCOMPARE(dialog.requestText(), QStringLiteral("主持人希望您解除静音"));
    // Each tick lowers the count first and then updates the text, so the 55th tick shows 5 and the
    // 59th shows 1.
    for (int left = 5; left >= 1; --left) {
        dialog.onCountdownTick();
        QVERIFY(dialog.requestText().contains(QStringLiteral("（%1s）").arg(left)));
    }
    QVERIFY(dialog.isVisible());
    // The 60th tick closes the dialog and puts count and text back, so the next request does not
    // start with an old countdown.
    dialog.onCountdownTick();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.remainingSeconds(), 60);
    QCOMPARE(dialog.requestText(), QStringLiteral("主持人希望您解除静音"));
    // A new request starts from 60 again.
    dialog.showRequest({});
    // One tick brings the count to 59, so the 60 found after the next showRequest() must come from
    // a restart.
    dialog.onCountdownTick();
    dialog.showRequest({});
    QCOMPARE(dialog.remainingSeconds(), 60);
}

void TestMeetingRequests::unmuteConsentCarriesTheRequest()
{
    MeetingMuteRequestDialog dialog;
    const QVariantMap info{{"callUri", "host@x"}, {"kind", 3}};
    dialog.showRequest(info);
    dialog.show();
    QSignalSpy unmute(&dialog, &MeetingMuteRequestDialog::sgUnmute);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
    QCOMPARE(unmute.size(), 1);
    // The whole map comes back with the signal, keys and value types unchanged, so the receiver
    // can tell which request was accepted.
    QCOMPARE(unmute.first().value(0).toMap(), info);
    // Consent alone does not close the dialog; the cancel button does.
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_cancel")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestMeetingRequests::audioOnlyNoticeTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("limit reached") << 1 << "提示"
                                   << "会议室已超出通话时长上限，转为语音模式，可联系管理员处理";
    QTest::newRow("lifted") << 0 << "退出语音模式"
                            << "语音模式限制已解除，你可以开启摄像头";
    // Only kind 1 gets the text about the limit. Any other value, here 2, falls back to the text
    // for the lifted limit, though mode() still returns the 2.
    QTest::newRow("other kind") << 2 << "退出语音模式"
                                << "语音模式限制已解除，你可以开启摄像头";
}

void TestMeetingRequests::audioOnlyNoticeTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    AudioModeDialog dialog;
    dialog.setMode(kind);
    QCOMPARE(dialog.mode(), kind);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_title"))->text(), title);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_des"))->text(), text);
    QCOMPARE(dialog.size(), QSize(420, 146));

    // The text keeps its margins in the styled dialog: 20 on the left, 50 on the right.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *description = dialog.findChild<QLabel *>(QStringLiteral("lb_des"));
    // contentsRect() is in the label's own coordinates and leaves out its margins. Mapping the
    // corner gives the text area within the dialog.
    const QRect textArea(description->mapTo(&dialog, description->contentsRect().topLeft()),
                         description->contentsRect().size());
    QVERIFY2(textArea.left() >= 20, qPrintable(QStringLiteral("text starts at %1").arg(textArea.left())));
    // QRect::right() is the last pixel inside the rectangle, hence the 1 taken from the width. At
    // 420 px the text may reach pixel 369: 419 - 369 = 50.
    QVERIFY2(dialog.width() - 1 - textArea.right() >= 50,
             qPrintable(QStringLiteral("text ends at %1").arg(textArea.right())));
}

TAMARO_TEST_MAIN(TestMeetingRequests)
#include "tst_meetingrequests.moc"
