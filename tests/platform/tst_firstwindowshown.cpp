/*
 * Checks that jobs handed to FirstWindowShown::then() are held back until a window is really
 * shown, then run in the order given, and that a job given after that moment still runs, but from
 * the event loop.
 */
#include <firstwindowshown.h>

#include <QWindow>
#include <QtTest>

#include <memory>

// One process, one first window: the functions run in order and share that moment.
class TestFirstWindowShown : public QObject
{
    Q_OBJECT
private slots:
    void jobsWaitForTheFirstWindowAndRunInOrder()
    {
        QStringList ran;
        QObject context;
        auto gone = std::make_unique<QObject>();
        FirstWindowShown::then(&context, [&ran] { ran << QStringLiteral("first"); });
        FirstWindowShown::then(gone.get(), [&ran] { ran << QStringLiteral("of a gone context"); });
        FirstWindowShown::then(&context, [&ran] { ran << QStringLiteral("second"); });
        // The context dies while its job is still waiting, so that job must be dropped and the
        // list end up with two entries.
        gone.reset();
        // A hidden window and the passing event loop bring nothing.
        QWindow hidden;
        hidden.create();
        QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());

        QWindow window;
        window.show();
        QTRY_COMPARE(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        QVERIFY(window.isExposed());
    }

    void aJobGivenLaterRunsAtTheNextPass()
    {
        bool ran = false;
        QObject context;
        FirstWindowShown::then(&context, [&ran] { ran = true; });
        // Even with the moment past, then() must not call the job before returning.
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }
};

TAMARO_TEST_MAIN(TestFirstWindowShown)
#include "tst_firstwindowshown.moc"
