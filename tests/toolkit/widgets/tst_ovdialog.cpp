// The standard message dialog: every way it is answered against exec(), its signals and the bus event;
// countdowns; routing of the texts over the five pages; deferred wrapping; the check-box types.

#include <imagebutton.h>
#include <ovdialog.h>
#include <ovthemeconfig.h>
#include <quickapplication.h>
#include <svgcheckbox.h>

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Acts as a receiver on the event bus. It subscribes to one event name, bus events then reach it
// through event(), and dispatchEvent() hands them to the slot named on_ plus that event name,
// which appends the answer to signs.
class DialogAnswerRecorder : public QObject
{
    Q_OBJECT
public:
    DialogAnswerRecorder() { QuickApplication::subscibeEvent(this, "sigOvDialogClickedButton", -1); }
    // Takes the recorder off the bus before it is destroyed, so that later answers aren't sent to
    // a dead object.
    ~DialogAnswerRecorder() override { QuickApplication::UnsubscribeEvent(this); }
    bool event(QEvent *event) override
    {
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }
    QList<int> signs;

public slots:
    void on_sigOvDialogClickedButton(int sign) { signs.append(sign); }
};

// The tests index this list by the order of their addButton() calls: 0 is the button added first.
QList<OvDialogButton *> dialogButtons(OvDialog &dialog)
{
    return dialog.findChildren<OvDialogButton *>();
}

QLabel *dialogLabel(OvDialog &dialog, const QString &name)
{
    return dialog.findChild<QLabel *>(name);
}

// Ticks the countdown by hand, so a test needn't wait for real seconds: a button started at 3
// shows 2, then 1, and answers on the third tick. The bound of 255 ends the loop if the countdown
// never stops.
void runCountdownOut(OvDialogButton *button)
{
    for (int i = 0; i < 255 && button->isCountingDown(); ++i)
        button->updateCountdownTitle();
}
} // namespace

class TestOvDialog : public QObject
{
    Q_OBJECT
private slots:
    void answersAreReportedThreeWays_data();
    void answersAreReportedThreeWays();
    void escapeDoesNotClose();
    void countdownShowsSecondsAndNeverZero();
    void answerStopsEveryCountdown_data();
    void answerStopsEveryCountdown();
    void buttonsStyledByKind();
    void progressPageTakesNoButtons();
    void textsRouteToTheCurrentPage_data();
    void textsRouteToTheCurrentPage();
    void longMessageWrapsWhenShown();
    void wrapOffWrapsAtOnce();
    void richMessageWrapsInTheLabel_data();
    void richMessageWrapsInTheLabel();
    void emptyMessageHidesTheLabel();
    void checkBoxesGoWhereTheirTypeSays_data();
    void checkBoxesGoWhereTheirTypeSays();
    void pageFourBoxesReportTheirType();
    void titleShowsTheLineUnlessHidden();
    void promptDrawsItsStyledButtons();
};

// A click reports the button's number through exec(), clickedButton and the bus. Both ways of
// closing give -1 from exec() and send no click. A countdown that runs out counts as a click on
// its button.
void TestOvDialog::answersAreReportedThreeWays_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("first button") << "button0" << 0 << true;
    QTest::newRow("second button") << "button1" << 1 << true;
    QTest::newRow("close button") << "close" << -1 << false;
    QTest::newRow("window closed") << "window" << -1 << false;
    QTest::newRow("countdown runs out") << "countdown" << 1 << true;
}

void TestOvDialog::answersAreReportedThreeWays()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, clicked);
    DialogAnswerRecorder bus;
    OvDialog dialog;
    dialog.addButton(QStringLiteral("取消"), 0);
    dialog.addButton(QStringLiteral("确定（%1）"), 1, how == QLatin1String("countdown") ? 3 : 0);
    QSignalSpy clicks(&dialog, &OvDialog::clickedButton);
    QSignalSpy closes(&dialog, &OvDialog::sigCloseAction);
    // Queued before exec(), so it runs inside the dialog's event loop. exec() blocks until the
    // dialog is answered, so the captured locals stay alive.
    QTimer::singleShot(0, &dialog, [&] {
        const QList<OvDialogButton *> buttons = dialogButtons(dialog);
        if (how == QLatin1String("button0"))
            buttons.at(0)->click();
        else if (how == QLatin1String("button1"))
            buttons.at(1)->click();
        else if (how == QLatin1String("close"))
            dialog.findChild<ImageButton *>(QStringLiteral("closeBtn"))->click();
        else if (how == QLatin1String("window"))
            dialog.close();
        else
            runCountdownOut(buttons.at(1));
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
    if (clicked)
        QCOMPARE(clicks.at(0).at(0).toInt(), result);
    // sigCloseAction belongs to the close button; closing the window from outside gives the same
    // -1 without it.
    QCOMPARE(closes.count(), how == QLatin1String("close") ? 1 : 0);
    // The bus may deliver after exec() has returned, so the list is polled. When no click is
    // expected the empty list matches at once.
    QTRY_COMPARE(bus.signs, clicked ? QList<int>{result} : QList<int>{});
}

void TestOvDialog::escapeDoesNotClose()
{
    OvDialog dialog;
    dialog.addButton(QStringLiteral("确定"), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A plain QDialog rejects itself on Escape; this one must stay open until it is answered.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

void TestOvDialog::countdownShowsSecondsAndNeverZero()
{
    OvDialog dialog;
    dialog.addButton(QStringLiteral("知道了（%1s）"), 1, 10);
    OvDialogButton *button = dialogButtons(dialog).at(0);
    QSignalSpy clicks(button, &OvDialogButton::sigClicked);
    QCOMPARE(button->text(), QStringLiteral("知道了（10s）"));
    QVERIFY(button->isCountingDown());
    for (int left = 9; left >= 1; --left) {
        button->updateCountdownTitle();
        QCOMPARE(button->text(), QStringLiteral("知道了（%1s）").arg(left));
    }
    QCOMPARE(clicks.count(), 0);
    // Nine ticks took the text from 10 to 1. The tenth clicks instead of showing 0, so the text
    // stays at 1.
    button->updateCountdownTitle();
    QCOMPARE(clicks.count(), 1);
    // The signal carries 0 though the button was added with 1, so the second argument of
    // addButton() isn't the number reported here; in answersAreReportedThreeWays() the two happen
    // to match.
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);
    QCOMPARE(button->text(), QStringLiteral("知道了（1s）"));
    QVERIFY(!button->isCountingDown());
}

void TestOvDialog::answerStopsEveryCountdown_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("other button") << false;
    QTest::newRow("close") << true;
}

void TestOvDialog::answerStopsEveryCountdown()
{
    QFETCH(bool, byClose);
    OvDialog dialog;
    dialog.addButton(QStringLiteral("取消"), 0);
    dialog.addButton(QStringLiteral("确定（%1）"), 1, 5);
    dialog.show();
    QSignalSpy clicks(&dialog, &OvDialog::clickedButton);
    const QList<OvDialogButton *> buttons = dialogButtons(dialog);
    if (byClose)
        dialog.clostBtnAction();
    else
        buttons.at(0)->click();
    QVERIFY(!buttons.at(1)->isCountingDown());
    // Clicking the other button counts once and closing not at all; the stopped countdown must not
    // add an answer of its own.
    QCOMPARE(clicks.count(), byClose ? 0 : 1);
}

void TestOvDialog::buttonsStyledByKind()
{
    for (int kind : {0, 1, 2}) {
        OvDialogButton button(kind);
        QVERIFY(!button.styleSheet().isEmpty());
        QCOMPARE(button.minimumSize(), QSize(104, 36));
        // Colour tags are resolved before the sheet is applied.
        QVERIFY(!button.styleSheet().contains(QLatin1String("%B")));
    }
    QVERIFY(OvDialogButton(3).styleSheet().isEmpty());
}

void TestOvDialog::progressPageTakesNoButtons()
{
    // With 1 as the second argument, addButton() adds nothing and the bottom area is 46 high.
    OvDialog dialog(0, 1);
    dialog.addButton(QStringLiteral("确定"), 1);
    QVERIFY(dialogButtons(dialog).isEmpty());
    auto *bottom = dialog.findChild<QWidget *>(QStringLiteral("bottomStackedWidget"));
    QCOMPARE(bottom->height(), 46);
}

// Pages count from 0 while the label names count from 1, so page 2 goes with names ending in _p3.
// An empty name means that the page takes no such text: on page 1 neither setter changes a label.
void TestOvDialog::textsRouteToTheCurrentPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("subTitleLabel");
    QTest::addColumn<QString>("messageLabel");
    QTest::newRow("page 1") << 0 << "lb_subTitle_p1"
                            << "lb_msg_p1";
    QTest::newRow("page 2") << 1 << QString() << QString();
    QTest::newRow("page 3") << 2 << "lb_msg1_p3"
                            << "lb_msg2_p3";
    QTest::newRow("page 4") << 3 << "lb_subTitle_p4" << QString();
    QTest::newRow("page 5") << 4 << QString() << "lb_msg_p5";
}

void TestOvDialog::textsRouteToTheCurrentPage()
{
    QFETCH(int, page);
    QFETCH(QString, subTitleLabel);
    QFETCH(QString, messageLabel);
    OvDialog dialog(page);
    // With false, setMessage() fills and wraps the label at once, so it can be read without
    // showing the dialog.
    dialog.setWrapMessage(false);
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    // Texts are remembered by object name, and an empty expected name would match an unnamed
    // label, so this check needs each label to have its own name.
    QMap<QString, QString> before;
    for (QLabel *label : labels)
        before.insert(label->objectName(), label->text());
    dialog.setSubTitle(QStringLiteral("sub"));
    dialog.setMessage(QStringLiteral("msg"));
    for (QLabel *label : labels) {
        const QString name = label->objectName();
        if (name == subTitleLabel)
            QCOMPARE(label->text(), QStringLiteral("sub"));
        else if (name == messageLabel)
            QCOMPARE(label->text(), QStringLiteral("msg"));
        else
            QCOMPARE(label->text(), before.value(name));
    }
    // On this page the subtitle goes to lb_msg1_p3. The label called lb_subTitle_p3 and the note
    // hold fixed texts that neither setter touches.
    if (page == 2) {
        QCOMPARE(dialogLabel(dialog, QStringLiteral("lb_subTitle_p3"))->text(),
                 QStringLiteral("您有一场会议正在进行"));
        QCOMPARE(dialogLabel(dialog, QStringLiteral("lb_note_p3"))->text(),
                 QStringLiteral("结束会议，进入新会议？"));
    }
}

void TestOvDialog::longMessageWrapsWhenShown()
{
    OvDialog dialog;
    // Eleven characters twelve times give 132 in a row with no space, so line breaks have to fall
    // between characters.
    const QString message = QString(QStringLiteral("这是一段很长的说明文字")).repeated(12);
    dialog.setMessage(message);
    QLabel *label = dialogLabel(dialog, QStringLiteral("lb_msg_p1"));
    // The text isn't broken yet: show() does that before it returns, so the test needs no event
    // loop.
    QVERIFY(!label->text().contains(QLatin1Char('\n')));
    dialog.show();
    QVERIFY(label->text().contains(QLatin1Char('\n')));
    // Taking the newlines out gives the message back, so wrapping adds breaks and loses or changes
    // nothing else.
    QCOMPARE(QString(label->text()).remove(QLatin1Char('\n')), message);
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->width());
}

void TestOvDialog::wrapOffWrapsAtOnce()
{
    OvDialog dialog;
    // The value false doesn't turn wrapping off; it moves it from show() to setMessage().
    dialog.setWrapMessage(false);
    const QString message = QString(QStringLiteral("这是一段很长的说明文字")).repeated(12);
    dialog.setMessage(message);
    QVERIFY(dialogLabel(dialog, QStringLiteral("lb_msg_p1"))->text().contains(QLatin1Char('\n')));
}

void TestOvDialog::richMessageWrapsInTheLabel_data()
{
    QTest::addColumn<bool>("wrapWhenShown");
    QTest::newRow("when shown") << true;
    QTest::newRow("at once") << false;
}

void TestOvDialog::richMessageWrapsInTheLabel()
{
    QFETCH(bool, wrapWhenShown);
    OvDialog dialog;
    dialog.setWrapMessage(wrapWhenShown);
    const QString message = QStringLiteral("<p>距签到结束还有<font color=\"#ff3a6fd8\">01:29</font>，%1</p>")
                                .arg(QString(QStringLiteral("请点击下方按钮，完成签到。")).repeated(6));
    dialog.setMessage(message);
    dialog.show();
    QLabel *label = dialogLabel(dialog, QStringLiteral("lb_msg_p1"));
    // Rich text is passed through unchanged, since newlines put into the markup wouldn't break its
    // lines. The label's own word wrap does it instead.
    QCOMPARE(label->text(), message);
    QVERIFY(label->wordWrap());
    QVERIFY(label->heightForWidth(label->width()) > 2 * label->fontMetrics().height());
    // Plain text again is broken into lines by the dialog.
    dialog.setMessage(QString(QStringLiteral("这是一段很长的说明文字")).repeated(12));
    // Going back to plain text has to turn the label's wrap off again. The dialog is already
    // visible, so the text is broken at once in both rows.
    QVERIFY(!label->wordWrap());
    QVERIFY(label->text().contains(QLatin1Char('\n')));
}

void TestOvDialog::emptyMessageHidesTheLabel()
{
    OvDialog dialog;
    dialog.setMessage(QStringLiteral("a"));
    dialog.show();
    QLabel *label = dialogLabel(dialog, QStringLiteral("lb_msg_p1"));
    QVERIFY(label->isVisible());
    dialog.setMessage(QString());
    QVERIFY(!label->isVisible());
}

void TestOvDialog::checkBoxesGoWhereTheirTypeSays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inOperationWidget");
    QTest::newRow("type 2") << 2 << false;
    QTest::newRow("type 3") << 3 << false;
    QTest::newRow("type 4") << 4 << true;
}

void TestOvDialog::checkBoxesGoWhereTheirTypeSays()
{
    QFETCH(int, type);
    QFETCH(bool, inOperationWidget);
    OvDialog dialog;
    dialog.addButton(QStringLiteral("确定"), 1);
    dialog.addCheckBox(QStringLiteral("不再提示"), type);
    dialog.show();
    auto *box = dialog.findChild<SvgCheckBox *>(QStringLiteral("cb_%1").arg(type));
    QVERIFY(box);
    auto *operation = dialog.findChild<QWidget *>(QStringLiteral("operationWidget"));
    // The operation widget appears just when a type 4 box is put in it.
    QCOMPARE(operation->isVisible(), inOperationWidget);
    QCOMPARE(box->parentWidget() == operation, inOperationWidget);
    if (!inOperationWidget) {
        // At the left end of the button row, before the buttons.
        OvDialogButton *button = dialogButtons(dialog).at(0);
        QVERIFY(box->geometry().right() < button->geometry().left());
    }
    QSignalSpy changes(&dialog, &OvDialog::sigCheckBoxChange);
    box->setChecked(true);
    QCOMPARE(changes.count(), 1);
    // Types double as enum values: the number given to addCheckBox() comes back as the
    // CheckBoxType in the signal.
    QCOMPARE(changes.at(0).at(0).value<OvDialog::CheckBoxType>(), OvDialog::CheckBoxType(type));
    QCOMPARE(changes.at(0).at(1).toBool(), true);
}

void TestOvDialog::pageFourBoxesReportTheirType()
{
    OvDialog dialog(3);
    QSignalSpy changes(&dialog, &OvDialog::sigCheckBoxChange);
    dialog.setCheckBoxChecked(0, true);
    dialog.setCheckBoxChecked(1, true);
    // Box 2 sends no signal: three calls give two reports, camera for 0 and mute for 1.
    dialog.setCheckBoxChecked(2, true);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).value<OvDialog::CheckBoxType>(), OvDialog::CameraCheckBox);
    QCOMPARE(changes.at(1).at(0).value<OvDialog::CheckBoxType>(), OvDialog::MuteCheckBox);
}

void TestOvDialog::titleShowsTheLineUnlessHidden()
{
    for (bool showLine : {false, true}) {
        // The fourth argument decides whether the line shows; the title label follows its text and
        // disappears when that is empty.
        OvDialog dialog(0, 0, nullptr, showLine);
        dialog.setTitle(QStringLiteral("标题"));
        dialog.show();
        QVERIFY(dialogLabel(dialog, QStringLiteral("titleLabel"))->isVisible());
        QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("line"))->isVisible(), showLine);
        dialog.setTitle(QString());
        QVERIFY(!dialogLabel(dialog, QStringLiteral("titleLabel"))->isVisible());
    }
}

// The hardware-acceleration prompt as the tray menu opens it; TAMARO_SCREENSHOT_DIR keeps its picture.
void TestOvDialog::promptDrawsItsStyledButtons()
{
    OvDialog dialog;
    dialog.setTitle(QStringLiteral("关闭硬件加速"));
    dialog.setMessage(
        QStringLiteral("使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 关闭 "
                       "该功能？确认后程序将自动关闭，需手动重启。"));
    dialog.addButton(QStringLiteral("取消"), 0);
    dialog.addButton(QStringLiteral("确定"), 1);
    dialog.setFixedHeight(240);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(folder + QStringLiteral("/ovdialog-prompt.png"));
    const QList<OvDialogButton *> buttons = dialogButtons(dialog);
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.at(0)->geometry().right() < buttons.at(1)->geometry().left());
    // The highlighted answer is filled with the theme's B1, the plain one is white.
    const QColor b1 = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    // Six units in from the left edge at half height, since the centre may hold the button's text.
    const QPoint inside(6, buttons.at(1)->height() / 2);
    // mapTo() gives widget units while the picture is in device pixels. At a ratio of 2, x = 20 is
    // found at pixel 40.
    const QColor highlighted =
        picture.pixelColor(buttons.at(1)->mapTo(&dialog, inside) * picture.devicePixelRatio());
    QCOMPARE(highlighted.rgb(), b1.rgb());
    const QColor plain =
        picture.pixelColor(buttons.at(0)->mapTo(&dialog, inside) * picture.devicePixelRatio());
    QCOMPARE(plain.rgb(), QColor(Qt::white).rgb());
    QVERIFY(dialogLabel(dialog, QStringLiteral("titleLabel"))->isVisible());
    QVERIFY(dialogLabel(dialog, QStringLiteral("lb_msg_p1"))->text().contains(QLatin1Char('\n')));
}

// Both classes with Q_OBJECT are defined in this source file, so the generated moc code has to be
// included here, or their signals and meta-objects would be undefined at link time.
TAMARO_TEST_MAIN(TestOvDialog)
#include "tst_ovdialog.moc"
