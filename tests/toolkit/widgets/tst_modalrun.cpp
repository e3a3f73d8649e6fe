/*
 * Checks how ModalRun::exec gets a dialog's answer: with no runner installed it executes the
 * dialog, while a ScopedModalRunner answers in its place until its scope ends, the innermost one
 * first.
 */
#include <modalrun.h>

#include <QDialog>
#include <QTimer>
#include <QtTest>

class TestModalRun : public QObject
{
    Q_OBJECT

private slots:
    void defaultRunnerExecutesTheDialog();
    void installedRunnerAnswersAndIsRestored();
    void noDialogIsNoRun();
};

void TestModalRun::defaultRunnerExecutesTheDialog()
{
    QDialog dialog;
    // Queued before exec(), so it fires inside the dialog's own event loop and ends it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QVERIFY(dialog.isModal() || dialog.isVisible());
        dialog.done(7);
    });
    QCOMPARE(ModalRun::exec(&dialog), 7);
}

void TestModalRun::installedRunnerAnswersAndIsRestored()
{
    QDialog dialog;
    QList<QDialog *> seen;
    {
        ScopedModalRunner outer([&seen](QDialog *run) {
            seen.append(run);
            return 3;
        });
        {
            ScopedModalRunner inner([](QDialog *) { return 5; });
            QCOMPARE(ModalRun::exec(&dialog), 5);
        }
        QCOMPARE(ModalRun::exec(&dialog), 3);
    }
    // One entry: the inner runner took the first call, so the outer one saw just the second.
    QCOMPARE(seen, QList<QDialog *>{&dialog});
    // Back to exec.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(1); });
    QCOMPARE(ModalRun::exec(&dialog), 1);
}

void TestModalRun::noDialogIsNoRun()
{
    bool called = false;
    ScopedModalRunner runner([&called](QDialog *) {
        called = true;
        return 0;
    });
    // The runner would have answered 0, so -1 shows that it wasn't asked.
    QCOMPARE(ModalRun::exec(nullptr), -1);
    QVERIFY(!called);
}

TAMARO_TEST_MAIN(TestModalRun)
#include "tst_modalrun.moc"
