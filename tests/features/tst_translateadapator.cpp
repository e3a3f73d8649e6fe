/*
 * Checks how engine messages about interpreted audio channels become the state of a singleton
 * adapter, and which requests that adapter sends back. A message is played on a worker thread and
 * delivered to the test's thread, after which the adapter's current translation and its change
 * signal show the result. Requests are read from the calls that the fake engine recorded. Because
 * the adapter outlives each test, init() attaches an adaptor, resets the state and clears the
 * recorded calls, and cleanup() detaches the adapter again before the adaptor is stopped.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <jsoncodec.h>
#include <translateadapator.h>
#include <translatelanguages.h>

#include <QSignalSpy>
#include <QtTest>

using Translate::TranlationSource;
using Translate::TransLateAdapator;
using namespace RookSDK;

namespace {

// The server's message with two channels; the C strings live as long as the message.
struct Message
{
    // Ids 1 and 2 are the ones the tests use as language ids, and two entries are enough to notice
    // a list that is cut short or out of order.
    Message()
    {
        channels[0].languageId = 1;
        channels[0].nameCn = "中文";
        channels[0].nameEn = "Chinese";
        channels[1].languageId = 2;
        channels[1].nameCn = "英语";
        channels[1].nameEn = "English";
        // The count has to match the array's length, since the pointer carries none.
        record.channels = OvArray<OvLanguageChannel>(channels, 2);
    }
    OvLanguageChannel channels[2];
    OvTranlationSource record;
};

} // namespace

// QObject has to be the first base class for moc, so the fixture comes second.
class TestTranslateAdapator : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        startAdaptor();
        adapter()->setAdaptor(m_adaptor.get());
        // These two values come back in the configuration that the adapter sends, as meetingId and
        // confNo.
        adapter()->setCallState(QStringLiteral("MTG-1"), QStringLiteral("100200300"));
        adapter()->reset();
        // Starting muted makes a later setMicMute(false, ...) a real change.
        m_adaptor->setMicMute(true, false);
        // Clearing comes last, so that requests caused by the set-up are not counted as the test's
        // own.
        m_engine->clearCalls();
    }
    // The order matters: the reset runs while the adaptor is still attached, and the singleton
    // lets go of its pointer before the fixture stops the adaptor.
    void cleanup()
    {
        adapter()->reset();
        adapter()->setAdaptor(nullptr);
        stopAdaptor();
    }

    void messageFromTheEngineThreadIsCopiedWhole();
    void assignmentIsConfirmedWithoutOpeningTheChannel_data();
    void assignmentIsConfirmedWithoutOpeningTheChannel();
    void configurationCarriesTheAccountInUtf8();
    void languageTable_data();
    void languageTable();
    void microphoneChangesFollowTheRole_data();
    void microphoneChangesFollowTheRole();
    void resetForgetsTheMeeting();
    void closingTheChannelTellsTheEngineTheDefaultVolume();
    void configurationAnswers_data();
    void configurationAnswers();
    void withoutAdaptorNothingIsSent();
    void detachedAdaptorIsNoLongerFollowed();

private:
    static TransLateAdapator *adapter() { return TransLateAdapator::instance(); }
    // The lambda refers to the caller's message, so the record and the strings it points to must
    // stay alive until the call returns.
    void play(const OvTranlationSource &message)
    {
        m_engine->playOnWorkerThread(
            {[&message](IRookSDKCallbacks &callbacks) { callbacks.onTranslatioWSMessageRecieved(message); }});
        deliver();
    }
    QVariantList lastCall(const char *name) const
    {
        const QVector<FakeCall> calls = m_engine->callsNamed(QLatin1String(name));
        // An empty list stands for a call that was never made, so a comparison with expected
        // arguments fails instead of reading from an empty vector.
        return calls.isEmpty() ? QVariantList() : calls.last().args;
    }
};

// Neighbouring text fields get different values, so a text copied into the wrong field shows up.
// The account and the Chinese names also check that UTF-8 bytes survive the trip between threads.
void TestTranslateAdapator::messageFromTheEngineThreadIsCopiedWhole()
{
    Message message;
    OvTranlationSource &record = message.record;
    record.messageType = 1;
    record.text1 = "first";
    record.translatorAccount = "李雷@SOFT";
    record.flag = true;
    record.text4 = "fourth";
    record.text5 = "fifth";
    record.languageId = 2;
    record.originalEnable = true;
    record.nameCn = "英语";
    record.nameEn = "English";
    record.translatorFirstLanguageId = 1;
    record.translatorSecondLanguageId = 2;
    record.stopListening = true;
    record.isTranslator = true;
    QSignalSpy changed(adapter(), &TransLateAdapator::sigTranslationChanged);
    play(record);

    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
    const TranlationSource current = adapter()->currentTranslation();
    QCOMPARE(changed.at(0).at(0).value<TranlationSource>().translatorAccount, current.translatorAccount);
    QVERIFY(current.valid);
    QCOMPARE(current.messageType, 1);
    QCOMPARE(current.text1, std::string("first"));
    QCOMPARE(current.translatorAccount, std::string("李雷@SOFT"));
    // The list of URIs is derived from the account string; a single account gives a list of one.
    QCOMPARE(current.translatorUris, QStringList{QStringLiteral("李雷@SOFT")});
    QCOMPARE(current.channels.size(), 2);
    QCOMPARE(current.channels.at(0).languageId, 1);
    QCOMPARE(current.channels.at(0).nameCn, std::string("中文"));
    QCOMPARE(current.channels.at(1).nameEn, std::string("English"));
    // The message carries a bool and the copy an int, so true arrives as 1.
    QCOMPARE(current.flag, 1);
    // The flat fields of the message that describe the channel being listened to end up grouped in
    // listenChannel.
    QCOMPARE(current.listenChannel.text4, std::string("fourth"));
    QCOMPARE(current.listenChannel.text5, std::string("fifth"));
    QCOMPARE(current.listenChannel.languageId, 2);
    QVERIFY(current.listenChannel.originalEnable);
    QCOMPARE(current.listenChannel.nameCn, std::string("英语"));
    QCOMPARE(current.listenChannel.nameEn, std::string("English"));
    QCOMPARE(current.translatorFirstLanguageId, 1);
    QCOMPARE(current.translatorSecondLanguageId, 2);
    QVERIFY(current.stopListening);
    QVERIFY(current.isTranslator);
    // This is the inverse of originalEnable, which was true in the message.
    QVERIFY(!adapter()->isCloseOriginal());
    // Only an assignment talks back to the engine.
    QVERIFY(m_engine->callsNamed(QStringLiteral("sendTranslationLanguageConfig")).isEmpty());
}

void TestTranslateAdapator::assignmentIsConfirmedWithoutOpeningTheChannel_data()
{
    QTest::addColumn<bool>("originalEnable");
    QTest::addColumn<bool>("closeOriginal");
    QTest::newRow("original kept") << true << false;
    QTest::newRow("original off") << false << true;
}

// Message type 2 is the assignment. The adapter must answer it with the configuration request,
// while the channel itself stays closed.
void TestTranslateAdapator::assignmentIsConfirmedWithoutOpeningTheChannel()
{
    QFETCH(bool, originalEnable);
    QFETCH(bool, closeOriginal);
    Message message;
    message.record.messageType = 2;
    message.record.languageId = 2;
    message.record.originalEnable = originalEnable;
    play(message.record);

    const QVariantList config = lastCall("sendTranslationLanguageConfig");
    // The arguments are the conference number, the account, the meeting id and the JSON text, in
    // that order. The size is checked first because the indexing below relies on it.
    QCOMPARE(config.size(), 4);
    QCOMPARE(config.at(0).toByteArray(), QByteArray("100200300"));
    QCOMPARE(config.at(2).toByteArray(), QByteArray("MTG-1"));
    // The server reads the keys in sorted order.
    const QByteArray expected = QByteArray(R"({"confNo":"100200300","languageId":2,"meetingId":"MTG-1",)") +
                                (originalEnable ? R"("originalEnable":true})" : R"("originalEnable":false})");
    QCOMPARE(config.at(3).toByteArray(), expected);
    QCOMPARE(adapter()->isCloseOriginal(), closeOriginal);
    // The channel is opened by an accepted answer, as configurationAnswers() shows, and not by the
    // assignment.
    QVERIFY(m_engine->callsNamed(QStringLiteral("openLanguageChannel")).isEmpty());
}

void TestTranslateAdapator::configurationCarriesTheAccountInUtf8()
{
    OvAccountInfo account;
    account.account = "王芳@corp";
    // The account becomes known through a login event, so that event has to be delivered before
    // the configuration is sent.
    m_engine->playOnWorkerThread({[&account](IRookSDKCallbacks &callbacks) {
        callbacks.onLoginStateChanged(OvLoginState_LoggedIn, OvError(0), account);
    }});
    deliver();
    adapter()->sendLanguageConfig(1, false, true);
    QCOMPARE(lastCall("sendTranslationLanguageConfig").at(1).toByteArray(), QByteArray("王芳@corp"));
    // Unlike the confirmation of an assignment, this call opens the channel as well.
    QCOMPARE(lastCall("openLanguageChannel"), (QVariantList{1, QByteArray(), true, false}));
}

// Names match in any letter case, as CHINESE, Chinese and english show. The icon keys are parts of
// picture file names and are compared letter for letter, "janpan1" included.
void TestTranslateAdapator::languageTable_data()
{
    QTest::addColumn<QString>("nameEn");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("iconKey");
    QTest::newRow("CHINESE") << "CHINESE" << 1 << "china1";
    QTest::newRow("Chinese") << "Chinese" << 1 << "china1";
    QTest::newRow("english") << "english" << 2 << "us1";
    QTest::newRow("Arabic") << "Arabic" << 3 << "arab2";
    QTest::newRow("German") << "German" << 4 << "germany";
    QTest::newRow("Russian") << "Russian" << 5 << "russia2";
    QTest::newRow("French") << "French" << 6 << "france1";
    QTest::newRow("Korean") << "Korean" << 7 << "korea1";
    QTest::newRow("Japanese") << "Japanese" << 8 << "janpan1";
    QTest::newRow("Spanish") << "Spanish" << 9 << "spanish3";
    QTest::newRow("Italian") << "Italian" << 10 << "italy1";
    // Unknown languages are channels of their own kind, without a flag.
    QTest::newRow("Portuguese") << "Portuguese" << 13 << "";
    QTest::newRow("Thai") << "Thai" << 13 << "";
    // A channel without an English name is treated like an unknown language: area 13 and an empty
    // key.
    QTest::newRow("no name") << "" << 13 << "";
}

void TestTranslateAdapator::languageTable()
{
    QFETCH(QString, nameEn);
    QFETCH(int, area);
    QFETCH(QString, iconKey);
    // Id 7 and the Chinese name "x" are the same in every row, so the result can only come from
    // the English name.
    Translate::TranslationChannel channel{7, "x", nameEn.toStdString()};
    QCOMPARE(Translate::languageAreaForName(channel.nameEn), area);
    QCOMPARE(TransLateAdapator::iconKeyForChannel(channel), iconKey);
    // An unknown language has no picture to look up. For the others the key is put into the path,
    // so "us1" gives ":res/meeting/tranlate/us1.png".
    if (!iconKey.isEmpty())
        QCOMPARE(Translate::flagPicture(iconKey),
                 QStringLiteral(":res/meeting/tranlate/%1.png").arg(iconKey));
}

// The same change of the microphone leads to a different request for each role. The request names
// are compared exactly as the engine spells them.
void TestTranslateAdapator::microphoneChangesFollowTheRole_data()
{
    QTest::addColumn<bool>("interpreter");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("listener, original off") << false << "refeshTranslateConfig" << QVariantList{false, true};
    QTest::newRow("interpreter") << true << "refreshTranslatorConfig" << QVariantList{false};
}

void TestTranslateAdapator::microphoneChangesFollowTheRole()
{
    QFETCH(bool, interpreter);
    QFETCH(QString, request);
    QFETCH(QVariantList, arguments);
    Message message;
    message.record.isTranslator = interpreter;
    message.record.originalEnable = false;
    play(message.record);
    // Drops whatever the message itself caused, so only the reaction to the microphone is counted.
    m_engine->clearCalls();
    // init() left the microphone muted, so this unmutes it, and exactly one request has to follow.
    m_adaptor->setMicMute(false, false);
    deliver();
    QCOMPARE(m_engine->callsNamed(request).size(), 1);
    QCOMPARE(m_engine->callsNamed(request).first().args, arguments);
}

// The volume falls back from 0.9 to 0.5, yet the only request is resetLanguageChannel with true: a
// reset does not send the volume.
void TestTranslateAdapator::resetForgetsTheMeeting()
{
    Message message;
    message.record.isTranslator = true;
    play(message.record);
    adapter()->setOriginalVolume(0.9f);
    m_engine->clearCalls();
    adapter()->reset();
    QVERIFY(!adapter()->currentTranslation().valid);
    QVERIFY(adapter()->currentTranslation().channels.isEmpty());
    QVERIFY(!adapter()->isLocalTranslator());
    QCOMPARE(adapter()->originalVolume(), 0.5f);
    QCOMPARE(m_engine->callNames(), QStringList{QStringLiteral("resetLanguageChannel")});
    QCOMPARE(lastCall("resetLanguageChannel"), QVariantList{true});
}

// Closing passes false to resetLanguageChannel and, unlike reset(), also sends the restored
// volume, in that order.
void TestTranslateAdapator::closingTheChannelTellsTheEngineTheDefaultVolume()
{
    adapter()->setOriginalVolume(0.8f);
    // 0.8f widened to double is not the same number as the literal 0.8, so the expected value is
    // widened too. 0.5 is exact in binary and needs no such care below.
    QCOMPARE(lastCall("setAudioCompressLimit").at(1).toDouble(), double(0.8f));
    m_engine->clearCalls();
    adapter()->closeLanguageChannel();
    QCOMPARE(adapter()->originalVolume(), 0.5f);
    QCOMPARE(m_engine->callNames(),
             (QStringList{QStringLiteral("resetLanguageChannel"), QStringLiteral("setAudioCompressLimit")}));
    QCOMPARE(lastCall("resetLanguageChannel"), QVariantList{false});
    QCOMPARE(lastCall("setAudioCompressLimit"), (QVariantList{0, 0.5}));
}

// Success needs code 0 twice, once for the request and once inside the answer. The row with code 3
// fails although its body says 0. In the last column 0 means that no channel is opened.
void TestTranslateAdapator::configurationAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("opened");
    QTest::newRow("accepted") << 0 << R"({"code":0,"data":{"languageId":2}})" << true << 2;
    QTest::newRow("refused by the server") << 0 << R"({"code":7})" << false << 0;
    QTest::newRow("failed request") << 3 << R"({"code":0})" << false << 0;
    QTest::newRow("empty answer") << 0 << QString() << false << 0;
    QTest::newRow("not JSON") << 0 << "{{" << false << 0;
    QTest::newRow("not an object") << 0 << "[1]" << false << 0;
}

void TestTranslateAdapator::configurationAnswers()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(bool, success);
    QFETCH(int, opened);
    QSignalSpy result(adapter(), &TransLateAdapator::sigTranslationConfig);
    adapter()->onConfigLanguageResult(code, data);
    // Exactly one result is reported in every row, whether the answer is good, refused or
    // unreadable.
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), success);
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("openLanguageChannel"));
    QCOMPARE(calls.size(), opened != 0 ? 1 : 0);
    // Skipped when no channel was opened, because calls is then empty and first() must not be used
    // on it.
    if (opened > 0)
        QCOMPARE(calls.first().args.at(0).toInt(), opened);
}

// Detaches the adapter while the engine goes on recording, so any request that slipped through
// would be seen.
void TestTranslateAdapator::withoutAdaptorNothingIsSent()
{
    adapter()->setAdaptor(nullptr);
    adapter()->sendLanguageConfig(2, false, true);
    adapter()->openTranslatorChannel(1);
    adapter()->setOriginalVolume(0.3f);
    adapter()->micStatusChanged(true);
    // Without an adaptor the answer is -1, the value for no channel.
    QCOMPARE(adapter()->lastLanguageId(), -1);
    // Only the log line of the dropped configuration reaches the engine.
    for (const QString &name : m_engine->callNames())
        QVERIFY2(name.contains(QLatin1String("Log"), Qt::CaseInsensitive), qPrintable(name));
}

void TestTranslateAdapator::detachedAdaptorIsNoLongerFollowed()
{
    m_engine->lastLanguageId = 2;
    // Reading 2 first shows that the adapter really was attached before it is detached.
    QCOMPARE(adapter()->lastLanguageId(), 2);
    adapter()->setAdaptor(nullptr);
    Message message;
    QSignalSpy changed(adapter(), &TransLateAdapator::sigTranslationChanged);
    // The message still goes through the engine, but the detached adapter must neither signal a
    // change nor store it.
    play(message.record);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!adapter()->currentTranslation().valid);
}

TAMARO_TEST_MAIN(TestTranslateAdapator)
#include "tst_translateadapator.moc"
