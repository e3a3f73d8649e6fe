#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovevent.h>
#include <oveventbus.h>

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {
const char kChildMark[] = "TAMARO_GUITHREAD_CHILD";

void logToStandardError(const QByteArray &line)
{
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}
} // namespace

// Emits as the engine adaptor does: from whichever thread the engine called back on.
class ReportSource : public QObject
{
    Q_OBJECT
signals:
    void sigReport(const QString &text, int value);
};

class ReportSink : public QObject
{
    Q_OBJECT
public:
    void onReport(const QString &text, int value)
    {
        received = text + QString::number(value);
        thread = QThread::currentThread();
    }
    void onAnyReport() { ++plainCount; }

    QString received;
    QThread *thread = nullptr;
    int plainCount = 0;
};

class TestGuiThread : public QObject
{
    Q_OBJECT
private slots:
    void guiThreadPassesTheCheck();
    void engineReportsReachTheGuiThread();
    void workerThreadCallIsCaught();
    // Run only as the child of workerThreadCallIsCaught.
    void serviceCalledFromAWorker();
};

void TestGuiThread::guiThreadPassesTheCheck()
{
    QVERIFY(mustBeOnGuiThread("TestGuiThread::guiThreadPassesTheCheck"));
}

// A report emitted on a worker reaches the slot, and a lambda, on the GUI thread, queued with its values.
void TestGuiThread::engineReportsReachTheGuiThread()
{
    ReportSource source;
    ReportSink sink;
    QThread *lambdaThread = nullptr;
    connectEngine(&source, &ReportSource::sigReport, &sink, &ReportSink::onReport);
    connectEngine(&source, &ReportSource::sigReport, &sink, &ReportSink::onAnyReport);
    connectEngineTo(&source, &ReportSource::sigReport, &sink, "TestGuiThread::lambda",
                    [&lambdaThread] { lambdaThread = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(
        QThread::create([&source] { emit source.sigReport(QStringLiteral("level "), 3); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QTRY_COMPARE(sink.received, QStringLiteral("level 3"));
    QCOMPARE(sink.thread, QThread::currentThread());
    QCOMPARE(sink.plainCount, 1);
    QCOMPARE(lambdaThread, QThread::currentThread());
}

// The typed bus is a service for the GUI thread only; a worker that posts on it is caught: the check fails
// the process where assertions are compiled in, and logs the caller in every build.
void TestGuiThread::workerThreadCallIsCaught()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(staticMetaObject.className()),
                                                          QStringLiteral("serviceCalledFromAWorker")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("OvEventBus::post: called off the GUI thread")),
             qPrintable(output));
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
#else
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("ASSERT")), qPrintable(output));
#endif
}

void TestGuiThread::serviceCalledFromAWorker()
{
    if (!qEnvironmentVariableIsSet(kChildMark))
        QSKIP("runs as the child of workerThreadCallIsCaught");
    setLogSink(&logToStandardError);
    const OvEvent event(4321);
    bool onGuiThread = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        OvEventBus::instance()->post(&event);
        onGuiThread = mustBeOnGuiThread("worker");
    }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QVERIFY(!onGuiThread);
}

TAMARO_TEST_GUILESS_MAIN(TestGuiThread)
#include "tst_guithread.moc"
