// The one-line input dialog: its heights by mode, message and error line, the confirm button by input
// length, and its release on cancel.

#include <ovdialogwhitlineedit.h>
#include <ovlineedit.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Each test builds its own dialog, so heights and button states do not carry over and no init() is
// needed.
class TestOvDialogWhitLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void heightFollowsTheMode_data();
    void heightFollowsTheMode();
    void confirmFollowsTheInputLength_data();
    void confirmFollowsTheInputLength();
    void errorLineAddsItsHeightUntilTheNextEdit();
    void wrappedMessageRaisesTheMinimumHeight();
    void confirmIsReportedAndCancelReleases();
};

namespace {
// Gives the inner field of the dialog's OvLineEdit, so that edits take the same change signals as
// typed text.
QLineEdit *input(OvDialogWhitLineEdit &dialog)
{
    return dialog.findChild<OvLineEdit *>(QStringLiteral("lineEdit_p2"))->inputEdit();
}

QPushButton *button(OvDialogWhitLineEdit &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QLabel *label(OvDialogWhitLineEdit &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}
} // namespace

void TestOvDialogWhitLineEdit::heightFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("upperSection");
    QTest::newRow("single section") << 1 << 210 << false;
    QTest::newRow("two sections") << 2 << 265 << true;
    // Only mode 1 means a single section; any other value, such as 0, gets the taller layout with
    // the upper section.
    QTest::newRow("any other mode") << 0 << 265 << true;
}

void TestOvDialogWhitLineEdit::heightFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(bool, upperSection);
    OvDialogWhitLineEdit dialog(mode, nullptr);
    dialog.show();
    QCOMPARE(dialog.height(), height);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("widget_email"))->isVisible(), upperSection);
    QVERIFY(label(dialog, "label_error")->isHidden());
    QVERIFY(dialog.windowFlags() & Qt::Tool);
    dialog.setSingleSection(1);
    QCOMPARE(dialog.height(), 210);
    // The upper section is not shown again.
    dialog.setSingleSection(2);
    QCOMPARE(dialog.height(), 265);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("widget_email"))->isHidden());
}

void TestOvDialogWhitLineEdit::confirmFollowsTheInputLength_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QList<bool>>("enabled");
    // The edits and the expected button states run in parallel and need equal lengths, as the loop
    // reads both with one index.
    QTest::newRow("minimum 2") << 2 << QStringList{"a", "ab", "a"} << QList<bool>{false, true, false};
    QTest::newRow("minimum 0, an emptied field") << 0 << QStringList{"x", ""} << QList<bool>{true, true};
    QTest::newRow("minimum 3") << 3 << QStringList{"ab", "abc", "abcd"} << QList<bool>{false, true, true};
}

void TestOvDialogWhitLineEdit::confirmFollowsTheInputLength()
{
    QFETCH(int, minimum);
    QFETCH(QStringList, edits);
    QFETCH(QList<bool>, enabled);
    OvDialogWhitLineEdit dialog(1, nullptr);
    dialog.setMinimumInputLength(minimum);
    // Before the first edit the button is disabled even with a minimum of 0; the length is only
    // looked at when the text changes.
    QVERIFY(!button(dialog, "bt_ok")->isEnabled());
    for (int i = 0; i < edits.size(); ++i) {
        // One dialog takes the edits in turn, so the button is also seen going back: with a
        // minimum of 2, "ab" enables it and "a" disables it again.
        input(dialog)->setText(edits.at(i));
        QCOMPARE(button(dialog, "bt_ok")->isEnabled(), enabled.at(i));
    }
}

void TestOvDialogWhitLineEdit::errorLineAddsItsHeightUntilTheNextEdit()
{
    OvDialogWhitLineEdit dialog(1, nullptr);
    dialog.show();
    dialog.showError(QStringLiteral("名称太短，请重新输入"));
    // The error line adds 20 to the 210 of the single section. The second error below must not add
    // another 20.
    QCOMPARE(dialog.height(), 230);
    QVERIFY(label(dialog, "label_error")->isVisible());
    // A second refusal only replaces the text.
    dialog.showError(QStringLiteral("不支持输入表情和特殊符号"));
    QCOMPARE(dialog.height(), 230);
    QCOMPARE(label(dialog, "label_error")->text(), QStringLiteral("不支持输入表情和特殊符号"));
    // Any edit removes the error and gives its 20 back, even though nothing has checked the new
    // text.
    input(dialog)->setText(QStringLiteral("abc"));
    QCOMPARE(dialog.height(), 210);
    QVERIFY(label(dialog, "label_error")->isHidden());
}

void TestOvDialogWhitLineEdit::wrappedMessageRaisesTheMinimumHeight()
{
    OvDialogWhitLineEdit dialog(2, nullptr);
    dialog.show();
    dialog.setMessage(QStringLiteral("当前邮箱a@b.cn"));
    QCOMPARE(dialog.minimumHeight(), 265);
    QCOMPARE(label(dialog, "lb_msg_p1")->height(), 20);
    // Eight times the 12 characters make 96 without a blank, so ordinary word wrapping has no
    // place to break. The dialog has to put in the line break itself, which the last check looks
    // for.
    dialog.setMessage(QStringLiteral("当前邮箱") + QString(QStringLiteral("long.address")).repeated(8) +
                      QStringLiteral("@example.invalid"));
    // The label grows by one line, from 20 to 40, while the minimum height rises by 23, from 265
    // to 288.
    QCOMPARE(dialog.minimumHeight(), 288);
    QCOMPARE(label(dialog, "lb_msg_p1")->height(), 40);
    QVERIFY(label(dialog, "lb_msg_p1")->text().contains(QLatin1Char('\n')));
}

void TestOvDialogWhitLineEdit::confirmIsReportedAndCancelReleases()
{
    // Created with new because the dialog deletes itself on cancel; the QPointer turns null when
    // that happens.
    QPointer<OvDialogWhitLineEdit> dialog = new OvDialogWhitLineEdit(1, nullptr);
    QSignalSpy ok(dialog.data(), &OvDialogWhitLineEdit::clickedOk);
    dialog->setText(QStringLiteral("Anna"));
    QCOMPARE(dialog->text(), QStringLiteral("Anna"));
    dialog->show();
    button(*dialog, "bt_ok")->click();
    QCOMPARE(ok.size(), 1);
    // Confirming only emits the signal. The dialog stays open, so closing it is left to whoever
    // listens.
    QVERIFY(dialog->isVisible());
    button(*dialog, "bt_cancel")->click();
    // deleteLater() only posts an event, and no event loop runs here, so the deletion has to be
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

TAMARO_TEST_MAIN(TestOvDialogWhitLineEdit)
#include "tst_ovdialogwhitlineedit.moc"
