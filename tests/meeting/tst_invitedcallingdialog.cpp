/*
 * Checks the invitation prompt: its layout, how it shortens long names, and that the user's answer
 * is reported once. The answering tests show the dialog, answer it, then show it again and close
 * it, so that a second answer would be counted by the signal spies. Closing by the user and
 * closing by the program are told apart, since only the first is a refusal.
 */
#include "testenvironment.h"

#include <invitedcallingdialog.h>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// The window system's close: the widget sees a spontaneous close event.
void closeLikeTheUser(QWidget *widget)
{
    // Goes to the native window and not through QWidget::close(), whose event is not spontaneous.
    // The widget must have been shown before, or windowHandle() is null.
    QCloseEvent close;
    QCoreApplication::sendEvent(widget->windowHandle(), &close);
}

} // namespace

class TestInvitedCallingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void formHasItsSizesAndTexts();
    void namesAreElidedIntoTwoLines_data();
    void namesAreElidedIntoTwoLines();
    void closingDropsOnce_data();
    void closingDropsOnce();
    void acceptThenCloseDoesNotDrop();
    void releasingThePromptAnswersNothing();
};

void TestInvitedCallingDialog::formHasItsSizesAndTexts()
{
    InvitedCallingDialog dialog;
    QCOMPARE(dialog.size(), QSize(421, 240));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("invitedCallContent"))->text(),
             QStringLiteral("邀请您视频通话..."));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("buttonClose"))->size(), QSize(46, 32));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("btInviteAccept"))->size(), QSize(64, 64));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("avatarWidget"))->size(), QSize(72, 72));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("invitedCallName"))->width(), 265);
}

void TestInvitedCallingDialog::namesAreElidedIntoTwoLines_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ellipsis");
    // One repeat is two characters and fits on one line. Forty repeats make eighty characters,
    // more than the two lines hold, so the rest is cut.
    QTest::newRow("short") << 1 << 1 << false;
    QTest::newRow("three lines worth") << 40 << 2 << true;
}

void TestInvitedCallingDialog::namesAreElidedIntoTwoLines()
{
    QFETCH(int, repeat);
    QFETCH(int, lines);
    QFETCH(bool, ellipsis);
    InvitedCallingDialog dialog;
    dialog.setInviterName(QString(QStringLiteral("王五")).repeated(repeat));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("invitedCallName"));
    // The line break is part of the label's text, which makes the lines countable here.
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.last().endsWith(QStringLiteral("...")), ellipsis);
    // Each line must be narrower than the label, so that the label has no reason to wrap or clip
    // it.
    for (const QString &line : shown)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) < label->width());
}

void TestInvitedCallingDialog::closingDropsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title-bar button") << "buttonClose";
    QTest::newRow("drop button") << "btInviteDrop";
    // An empty name selects the window system's close instead of a button.
    QTest::newRow("window close") << "";
}

void TestInvitedCallingDialog::closingDropsOnce()
{
    QFETCH(QString, how);
    InvitedCallingDialog dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    // The close event needs the native window, so the test waits for it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how.isEmpty())
        closeLikeTheUser(&dialog);
    else
        dialog.findChild<QPushButton *>(how)->click();
    // The dialog is already answered. Showing and closing it again must leave the count at 1.
    dialog.show();
    closeLikeTheUser(&dialog);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(dialog.isAnswered());
}

void TestInvitedCallingDialog::acceptThenCloseDoesNotDrop()
{
    InvitedCallingDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton *>(QStringLiteral("btInviteAccept"))->click();
    // The later close must not turn the acceptance into a refusal.
    dialog.show();
    closeLikeTheUser(&dialog);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 0);
}

void TestInvitedCallingDialog::releasingThePromptAnswersNothing()
{
    InvitedCallingDialog dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    // A close by the program, with no user behind it, must not count as a refusal.
    dialog.close();
    QCOMPARE(rejected.count(), 0);
}

TAMARO_TEST_MAIN(TestInvitedCallingDialog)
#include "tst_invitedcallingdialog.moc"
