#include "enginefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Interpretation in the stand-in: in the demo room the administrator assigns a channel and the engine moves
// the listener into it, as a server does, so the listener's dialog finds the assigned channel; in the
// interpretation demo the user interprets for a while. What the client sends is logged.
class TestRookSdkInterpretation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { engine->shutdown(); }

    void theAssignedChannelIsTheOneHeard();
    void interpretationDemoMakesTheUserInterpreterForAWhile();
    void volumesInterpreterChannelsAndRefreshesAreLogged();

private:
    QString logText() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    QTemporaryDir home;
    QByteArray logDir;
};

void TestRookSdkInterpretation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // Both meetings here only wait for the script's next step (up to 55 s of it): they run fifty times
    // faster.
    useStandInTimeScale(0.02);
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
    QVERIFY(home.isValid());
    logDir = QFile::encodeName(home.filePath(QStringLiteral("log")));
    const RookSDK::OvStartupConfig config = standInConfig(logDir);
    QCOMPARE(engine->init(&recorder, config), 0);
    QVERIFY(signInDemo(engine, recorder));
}

QString TestRookSdkInterpretation::logText() const
{
    QFile file(home.filePath(QStringLiteral("log/rooksdk-standin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRookSdkInterpretation::theAssignedChannelIsTheOneHeard()
{
    engine->makeCall("100200300", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    auto assignment = [](const EngineEvent &e) { return e.a == 2; };
    // Switched on at 45 s, the English channel assigned at 55 s.
    QVERIFY(waitFor([this, assignment] { return recorder.has("onTranslatioWSMessageRecieved", assignment); },
                    55000));
    QCOMPARE(recorder.named("onTranslatioWSMessageRecieved").front().a, 1); // switched on first
    const EngineEvent assigned = recorder.last("onTranslatioWSMessageRecieved");
    QCOMPARE(assigned.b, 2);
    QCOMPARE(assigned.text, std::string("English"));
    QCOMPARE(engine->getLastLanguageId(), 2);

    // The client confirms the assignment only; the configuration it sends is logged.
    engine->sendTranslationLanguageConfig("100200300", "demo", "MTG-100200300",
                                          "{\"confNo\":\"100200300\",\"languageId\":2}");
    QTRY_VERIFY(logText().contains(QStringLiteral("interpretation configuration {\"confNo\":\"100200300\"")));
    QCOMPARE(engine->getLastLanguageId(), 2);
}

void TestRookSdkInterpretation::interpretationDemoMakesTheUserInterpreterForAWhile()
{
    engine->dropCall();
    recorder.clear();
    engine->makeCall("100200309", "", RookSDK::OvCallMode_Normal, "", "", "", false, false);
    QTRY_VERIFY(recorder.has("onCallStateChanged", [](const EngineEvent &e) { return e.a == 0; }));
    // Interpretation starts 5 s after joining, with the user as the interpreter between 1 and 2.
    QVERIFY(waitFor([this] { return recorder.has("onTranslatioWSMessageRecieved"); }, 5000));
    const EngineEvent started = recorder.last("onTranslatioWSMessageRecieved");
    QCOMPARE(started.a, 1);
    QCOMPARE(started.items, (std::vector<std::string>{"1 中文 Chinese", "2 英语 English", "3 日语 Japanese",
                                                      "4 泰语 Thai"}));
    QVERIFY2(QByteArray::fromStdString(started.text2).endsWith(" 1-2"), started.text2.c_str());
    QVERIFY(!QByteArray::fromStdString(started.text2).startsWith(" "));
    // 40 s later the role goes; the channels stay.
    QVERIFY(waitFor([this] { return recorder.named("onTranslatioWSMessageRecieved").size() == 2; }, 40000));
    const EngineEvent removed = recorder.last("onTranslatioWSMessageRecieved");
    QCOMPARE(removed.count, 4);
    QVERIFY(removed.text2.empty());
}

void TestRookSdkInterpretation::volumesInterpreterChannelsAndRefreshesAreLogged()
{
    engine->openLanguageTranslatorChanel(2, "", true);
    engine->openLanguageTranslatorChanel(1, "", true);
    engine->setAudioCompressLimit(0, 0.5f);
    engine->refeshTranslateConfig(false, true);
    engine->refreshTranslatorConfig(true);
    // Every switch of the interpreter is logged, not only the first.
    QTRY_VERIFY(logText().contains(QStringLiteral("interpreter channel 2")));
    QTRY_VERIFY(logText().contains(QStringLiteral("interpreter channel 1")));
    QTRY_VERIFY(logText().contains(QStringLiteral("original audio volume 0.50")));
    QTRY_VERIFY(
        logText().contains(QStringLiteral("listener configuration refreshed: microphone open, original "
                                          "audio off")));
    QTRY_VERIFY(logText().contains(QStringLiteral("interpreter configuration refreshed: microphone muted")));
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkInterpretation)
#include "tst_rooksdkinterpretation.moc"
