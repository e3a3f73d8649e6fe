/*
 * Tests the prompts that DialogFactory builds, shows and disposes of, and the separate
 * CloseMeetingAlert. A ScopedModalRunner takes the place of the modal loop: it receives each
 * prompt, answers it by mouse click or leaves it shown, and returns the result, so no case blocks.
 * Outcomes are read from a recording callback, from whether the factory still holds the prompt,
 * and from calls recorded by the engine. The fixture's adaptor is started before and stopped after
 * each case.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <closemeetingalert.h>
#include <dialogfactory.h>
#include <modalrun.h>
#include <ovdialog.h>

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// Keeps reports as text so that a table row can list them: "click 3 1" is style 3 with the button
// of sign 1, "close 4" is style 4 closed from the title bar.
class RecordingCallback : public IDialogCallback
{
public:
    void onDialogClose(DialogStyle style) override { reports.append(QStringLiteral("close %1").arg(style)); }
    void onDialogClicked(DialogStyle style, int sign) override
    {
        reports.append(QStringLiteral("click %1 %2").arg(style).arg(sign));
    }
    QStringList reports;
};

// Finds a button by its sign, the number that is also reported to the callback, so the tests do
// not depend on captions or language. Gives nullptr if the prompt has no such button.
OvDialogButton *buttonOf(QDialog *dialog, int sign)
{
    for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

// How the runner answers a prompt: a button's sign, the title-bar close, or nothing (it stays shown).
constexpr int kCloseButton = -2;
constexpr int kNoAnswer = -3;

// Shows the prompt first, since the runner replaces the call that would have done so, then presses
// at most one button. With kNoAnswer the prompt is still visible on return and the result is
// whatever the dialog holds by default.
int answer(QDialog *dialog, int action)
{
    dialog->show();
    if (action == kCloseButton)
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    else if (action >= 0)
        QTest::mouseClick(buttonOf(dialog, action), Qt::LeftButton);
    return dialog->result();
}

} // namespace

class TestDialogFactory : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init() { startAdaptor(); }
    void cleanup()
    {
        stopAdaptor();
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
    }

    void answersFollowTheReportTable_data();
    void answersFollowTheReportTable();
    void aSecondRequestShowsTheSamePrompt();
    void hostRequestAnswersKeepOffAfterTenSeconds();
    void conflictPromptEndsTheOtherMeeting();
    void cameraPermissionRunsAfterTheRequestReturned();
    void broadcastFormIsFixedAtFirstBuild();
    void heightsFollowTheLanguage_data();
    void heightsFollowTheLanguage();
    void outOfRangeKindsAndAbsentPromptsAreIgnored();
    void leavePromptResultsByForm_data();
    void leavePromptResultsByForm();

private:
};

// Each row gives the reports a kind sends for an answer and whether the factory lets go of the
// prompt. The two are independent: a closed echo prompt is silent but disposed of, while a closed
// host request or microphone prompt is silent and kept. Kind 6 has no row because it is not shown
// within the request.
void TestDialogFactory::answersFollowTheReportTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("disposed");
    QTest::newRow("echo sign 1") << 0 << 1 << QStringList{"click 0 1"} << true;
    // A closed echo prompt is gone, so the next echo can be shown.
    QTest::newRow("echo closed") << 0 << kCloseButton << QStringList() << true;
    QTest::newRow("camera on join sign 0") << 1 << 0 << QStringList{"click 1 0"} << true;
    QTest::newRow("camera on join closed") << 1 << kCloseButton << QStringList{"close 1"} << true;
    QTest::newRow("broadcast participant") << 2 << 0 << QStringList() << false;
    // The broadcast prompt, built here without parameters, reports nothing and survives both
    // answers.
    QTest::newRow("broadcast closed") << 2 << kCloseButton << QStringList() << false;
    QTest::newRow("host request sign 1") << 3 << 1 << QStringList{"click 3 1"} << true;
    QTest::newRow("host request closed") << 3 << kCloseButton << QStringList() << false;
    QTest::newRow("not started") << 4 << 0 << QStringList{"click 4 0"} << true;
    QTest::newRow("not started closed") << 4 << kCloseButton << QStringList{"close 4"} << true;
    QTest::newRow("conflict cancel") << 5 << 0 << QStringList{"click 5 0"} << true;
    QTest::newRow("conflict closed") << 5 << kCloseButton << QStringList{"close 5"} << true;
    QTest::newRow("microphone sign 1") << 7 << 1 << QStringList{"click 7 1"} << true;
    QTest::newRow("microphone closed") << 7 << kCloseButton << QStringList() << false;
}

void TestDialogFactory::answersFollowTheReportTable()
{
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(QStringList, reports);
    QFETCH(bool, disposed);
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    ScopedModalRunner runner([action](QDialog *dialog) { return answer(dialog, action); });
    // For these kinds the runner has finished when this returns, so the results can be checked at
    // once.
    factory.showDialog(DialogStyle(kind), nullptr);
    QCOMPARE(callback.reports, reports);
    QCOMPARE(factory.dialog(DialogStyle(kind)) == nullptr, disposed);
    // Open means that the factory still holds the prompt, not that it can be seen: a kept prompt
    // is hidden and yet counts as open.
    QCOMPARE(factory.isDialogOpen(DialogStyle(kind)), !disposed);
    if (!disposed)
        QVERIFY(!factory.dialog(DialogStyle(kind))->isVisible());
}

void TestDialogFactory::aSecondRequestShowsTheSamePrompt()
{
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    QList<QDialog *> runs;
    ScopedModalRunner runner([&runs](QDialog *dialog) {
        runs.append(dialog);
        return answer(dialog, kNoAnswer);
    });
    factory.showDialogWithParams(HostBroadcastRequired, nullptr, {{"isHost", true}});
    // Hidden directly, not through the factory, so the next request has to bring the same object
    // back.
    factory.dialog(HostBroadcastRequired)->hide();
    factory.showDialog(HostBroadcastRequired, nullptr);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.at(0), runs.at(1));
    QVERIFY(runs.at(1)->isVisible());
    // Still the height of the prompt built with isHost, although the second request passed no
    // parameters.
    QCOMPARE(runs.at(1)->height(), 176);
}

void TestDialogFactory::hostRequestAnswersKeepOffAfterTenSeconds()
{
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    ScopedModalRunner runner([](QDialog *dialog) { return answer(dialog, kNoAnswer); });
    factory.showDialog(HostRequestsCamera, nullptr);
    // This pointer belongs to the prompt and may be used only until the final tick below, after
    // which the prompt is disposed of.
    OvDialogButton *keepOff = buttonOf(factory.dialog(HostRequestsCamera), 0);
    QCOMPARE(keepOff->text(), QStringLiteral("保持关闭(10s)"));
    // Hidden by the owner, the prompt still counts down and gives one final answer.
    factory.hideDialog(HostRequestsCamera);
    QPointer<OvDialog> prompt = factory.dialog(HostRequestsCamera);
    // Ticks are made by hand instead of waiting ten seconds. Nine of them take the caption from
    // 10s to 1s without a report, and the tenth acts as a press of the button with sign 0.
    for (int tick = 0; tick < 9; ++tick)
        keepOff->updateCountdownTitle();
    QCOMPARE(keepOff->text(), QStringLiteral("保持关闭(1s)"));
    QVERIFY(callback.reports.isEmpty());
    keepOff->updateCountdownTitle();
    QCOMPARE(callback.reports, QStringList{"click 3 0"});
    QVERIFY(!factory.dialog(HostRequestsCamera));
    // The factory forgets the prompt at once, but the object itself goes later, so the test lets
    // events run until the QPointer clears.
    QTRY_VERIFY(!prompt);
}

void TestDialogFactory::conflictPromptEndsTheOtherMeeting()
{
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    QString heading;
    QString topic;
    // The labels are read inside the runner because the prompt no longer exists once the request
    // has returned.
    ScopedModalRunner runner([&](QDialog *dialog) {
        heading = dialog->findChild<QLabel *>(QStringLiteral("lb_msg1_p3"))->text();
        topic = dialog->findChild<QLabel *>(QStringLiteral("lb_msg2_p3"))->text();
        return answer(dialog, 1);
    });
    QVariantMap params{{"number", "100200399"}, {"title", "Weekly"}, {"meetingid", "m-9"}};
    factory.showDialogWithParams(ConflictMeeting, nullptr, params);
    QCOMPARE(heading, QStringLiteral("会议号：100200399"));
    QCOMPARE(topic, QStringLiteral("会议主题：Weekly"));
    // Choosing to end the other meeting is not reported to the callback. It goes straight to the
    // engine with the meetingid from the parameters, while cancelling is reported as "click 5 0".
    QVERIFY(callback.reports.isEmpty());
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("endConlictMeeting"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().args.value(0).toByteArray(), QByteArray("m-9"));
    QVERIFY(!factory.dialog(ConflictMeeting));
}

void TestDialogFactory::cameraPermissionRunsAfterTheRequestReturned()
{
    RecordingCallback callback;
    int runs = 0;
    ScopedModalRunner runner([&runs](QDialog *dialog) {
        ++runs;
        return answer(dialog, 1);
    });
    {
        DialogFactory factory(&callback, m_adaptor.get());
        factory.showDialog(CameraPermission, nullptr);
        // Nothing has run yet: this prompt waits for the event loop, so a caller must not expect
        // an answer when showDialog returns.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QCOMPARE(callback.reports, QStringList{"click 6 1"});
    }
    // A factory gone before its shot shows nothing.
    {
        DialogFactory factory(&callback, m_adaptor.get());
        factory.showDialog(CameraPermission, nullptr);
    }
    // Gives the pending shot time to fire if it had outlived its factory. The count must remain at
    // 1 from the first block.
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

void TestDialogFactory::broadcastFormIsFixedAtFirstBuild()
{
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    int action = 1;
    // The action is captured by reference, so changing the variable further down changes the
    // answer to later prompts.
    ScopedModalRunner runner([&action](QDialog *dialog) { return answer(dialog, action); });
    factory.showDialogWithParams(HostBroadcastRequired, nullptr, {{"isHost", true}});
    QCOMPARE(callback.reports, QStringList{"click 2 1"});
    // Still the host form although the new request says otherwise.
    factory.showDialogWithParams(HostBroadcastRequired, nullptr, {{"isHost", false}});
    QCOMPARE(callback.reports, (QStringList{"click 2 1", "click 2 1"}));
    // Dropping the kept prompt is what allows the next request to build the other form.
    factory.closeDialog(HostBroadcastRequired);
    action = 0;
    factory.showDialogWithParams(HostBroadcastRequired, nullptr, {{"isHost", false}});
    // The participant form has one button, of sign 0, and pressing it adds no report, so the two
    // host answers remain the whole list.
    QCOMPARE(callback.reports.size(), 2);
    QCOMPARE(factory.dialog(HostBroadcastRequired)->findChildren<OvDialogButton *>().size(), 1);
}

// The zh_TW row expects the Chinese height, so the taller form is tied to English and not to
// everything other than zh_CN. The host request is 160 in English, and its row pins no other
// language.
void TestDialogFactory::heightsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("height");
    QTest::newRow("echo zh") << "zh_CN" << 0 << 189;
    QTest::newRow("echo en") << "en_US" << 0 << 220;
    QTest::newRow("microphone zh") << "zh_TW" << 7 << 216;
    QTest::newRow("microphone en") << "en_US" << 7 << 236;
    QTest::newRow("host request") << "en_US" << 3 << 160;
    QTest::newRow("camera permission") << "zh_CN" << 6 << 200;
}

void TestDialogFactory::heightsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(int, height);
    // Has to come before the prompt is built, as the height depends on the language at that time.
    setCurrentAppLanguage(language);
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    int shown = 0;
    ScopedModalRunner runner([&shown](QDialog *dialog) {
        shown = dialog->height();
        return answer(dialog, kNoAnswer);
    });
    factory.showDialog(DialogStyle(kind), nullptr);
    // Retries because the camera permission prompt appears only after showDialog has returned. The
    // other kinds match at the first comparison.
    QTRY_COMPARE(shown, height);
}

// The valid kinds run from 0 to 7, so 8 and -1 lie just outside. The close and hide calls on valid
// kinds cover the other case, a prompt that was never built.
void TestDialogFactory::outOfRangeKindsAndAbsentPromptsAreIgnored()
{
    RecordingCallback callback;
    DialogFactory factory(&callback, m_adaptor.get());
    int runs = 0;
    // Counts the runs and would show up in the checks if any of these requests reached the modal
    // stage.
    ScopedModalRunner runner([&runs](QDialog *) { return ++runs; });
    factory.showDialog(DialogStyle(8), nullptr);
    factory.showDialog(DialogStyle(-1), nullptr);
    factory.closeDialog(HowlingDetected);
    factory.closeDialog(DialogStyle(9));
    factory.hideDialog(HostRequestsCamera);
    QCOMPARE(runs, 0);
    QVERIFY(!factory.isDialogOpen(DialogStyle(12)));
    QVERIFY(callback.reports.isEmpty());
}

// The result is not simply the sign. In the host form sign 1 ends the meeting for all and gives 2,
// while sign 2 leaves and gives 1. The other forms give 1 for their confirming button, and
// cancelling gives 0.
void TestDialogFactory::leavePromptResultsByForm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("result");
    QTest::newRow("close window, cancel") << 0 << 0 << "退出会议" << 0;
    QTest::newRow("close window, leave") << 0 << 1 << "退出会议" << 1;
    QTest::newRow("host, cancel") << 1 << 0 << "离开会议" << 0;
    QTest::newRow("host, end for all") << 1 << 1 << "离开会议" << 2;
    QTest::newRow("host, leave") << 1 << 2 << "离开会议" << 1;
    QTest::newRow("leave") << 2 << 1 << "离开会议" << 1;
    QTest::newRow("join another, cancel") << 3 << 0 << "加入会议" << 0;
    QTest::newRow("join another") << 3 << 1 << "加入会议" << 1;
    // -100 is a marker of this table: closing from the title bar must not call the result handler
    // at all.
    QTest::newRow("closed") << 1 << kCloseButton << "离开会议" << -100;
}

void TestDialogFactory::leavePromptResultsByForm()
{
    QFETCH(int, type);
    QFETCH(int, sign);
    QFETCH(QString, heading);
    QFETCH(int, result);
    QList<int> results;
    QString shownHeading;
    ScopedModalRunner runner([&](QDialog *dialog) {
        shownHeading = dialog->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))->text();
        const int answered = answer(dialog, sign);
        // A second press after the answer reaches nobody.
        if (sign >= 0)
            buttonOf(dialog, sign)->click();
        return answered;
    });
    CloseMeetingAlert alert;
    alert.showWithType(type, [&results](int value) { results.append(value); });
    QCOMPARE(shownHeading, heading);
    QCOMPARE(alert.type(), type);
    QCOMPARE(results, result == -100 ? QList<int>() : QList<int>{result});
    QVERIFY(!alert.isVisible());
}

TAMARO_TEST_MAIN(TestDialogFactory)
#include "tst_dialogfactory.moc"
