#include "testenvironment.h"

#include <applanguage.h>
#include <jsoncodec.h>
#include <translateadapator.h>
#include <translateengine.h>
#include <translatepassview.h>
#include <translationdialog.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using Translate::TranlationSource;
using Translate::TransLateAdapator;

namespace {

// Records the adapter's engine requests as "name(arguments)".
class RecordingTranslateEngine : public Translate::TranslateEngine
{
public:
    void sendLanguageConfig(const QString &confNumber, const QString &meetingId,
                            const QByteArray &json) override
    {
        requests << QStringLiteral("config(%1,%2)").arg(confNumber, meetingId);
        lastJson = json;
    }
    void openLanguageChannel(int languageId, bool micMuted, bool closeOriginal) override
    {
        requests << QStringLiteral("open(%1,%2,%3)").arg(languageId).arg(micMuted).arg(closeOriginal);
    }
    void openTranslatorChannel(int languageId, bool micMuted) override
    {
        requests << QStringLiteral("translator(%1,%2)").arg(languageId).arg(micMuted);
    }
    void resetLanguageChannel(bool meetingEnd) override
    {
        requests << QStringLiteral("reset(%1)").arg(meetingEnd);
    }
    int lastLanguageId() override { return listening; }
    bool isMicMuted() const override { return muted; }
    void setOriginalVolume(float volume) override { requests << QStringLiteral("volume(%1)").arg(volume); }
    void refreshListenerConfig(bool micMuted, bool closeOriginal) override
    {
        requests << QStringLiteral("listener(%1,%2)").arg(micMuted).arg(closeOriginal);
    }
    void refreshTranslatorConfig(bool micMuted) override
    {
        requests << QStringLiteral("interpreter(%1)").arg(micMuted);
    }

    QStringList requests;
    QByteArray lastJson;
    int listening = -1;
    bool muted = true;
};

TranlationSource twoChannels()
{
    TranlationSource source;
    source.channels = {{1, QStringLiteral("中文"), QStringLiteral("Chinese")},
                       {2, QStringLiteral("英语"), QStringLiteral("English")}};
    return source;
}

} // namespace

class TestTranslateAdapator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        m_engine = RecordingTranslateEngine();
        adapter()->setEngine(&m_engine);
        adapter()->setCallState(QStringLiteral("MTG-1"), QStringLiteral("100200300"));
        adapter()->reset();
        m_engine.requests.clear();
    }
    void cleanup()
    {
        adapter()->reset();
        adapter()->setEngine(nullptr);
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
    }

    void assignmentIsConfirmedWithoutOpeningTheChannel_data();
    void assignmentIsConfirmedWithoutOpeningTheChannel();
    void everyMessageIsAnnouncedWithTheInterpreterFlag();
    void resetForgetsTheMeeting();
    void closingTheChannelRestoresTheVolumeSilently();
    void microphoneChangesFollowTheRole_data();
    void microphoneChangesFollowTheRole();
    void configurationAnswers_data();
    void configurationAnswers();
    void withoutEngineNothingIsSent();
    void listenerConfirmsTheChosenChannel();
    void switchBarSpeaksIntoTheOtherLanguage();

private:
    static TransLateAdapator *adapter() { return TransLateAdapator::instance(); }
    RecordingTranslateEngine m_engine;
};

void TestTranslateAdapator::assignmentIsConfirmedWithoutOpeningTheChannel_data()
{
    QTest::addColumn<bool>("originalEnable");
    QTest::addColumn<bool>("closeOriginal");
    QTest::newRow("original kept") << true << false;
    QTest::newRow("original off") << false << true;
}

void TestTranslateAdapator::assignmentIsConfirmedWithoutOpeningTheChannel()
{
    QFETCH(bool, originalEnable);
    QFETCH(bool, closeOriginal);
    TranlationSource message = twoChannels();
    message.messageType = 2;
    message.listenChannel.languageId = 2;
    message.listenChannel.originalEnable = originalEnable;
    adapter()->dealWsMsg(message);
    QCOMPARE(m_engine.requests, QStringList{QStringLiteral("config(100200300,MTG-1)")});
    QCOMPARE(adapter()->isCloseOriginal(), closeOriginal);
    // The server reads the keys in sorted order.
    QCOMPARE(m_engine.lastJson,
             serializeJson(QVariantMap{{QStringLiteral("confNo"), QStringLiteral("100200300")},
                                       {QStringLiteral("languageId"), 2},
                                       {QStringLiteral("meetingId"), QStringLiteral("MTG-1")},
                                       {QStringLiteral("originalEnable"), originalEnable}}));
    QVERIFY(m_engine.lastJson.indexOf("confNo") < m_engine.lastJson.indexOf("languageId"));
}

void TestTranslateAdapator::everyMessageIsAnnouncedWithTheInterpreterFlag()
{
    QSignalSpy changed(adapter(), &TransLateAdapator::sigTranslationChanged);
    TranlationSource message = twoChannels();
    message.isTranslator = true;
    adapter()->dealWsMsg(message);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
    const TranlationSource current = adapter()->currentTranslation();
    QVERIFY(current.valid);
    QCOMPARE(current.channels.size(), 2);
    QVERIFY(adapter()->isLocalTranslator());
    QVERIFY(m_engine.requests.isEmpty());
}

void TestTranslateAdapator::resetForgetsTheMeeting()
{
    TranlationSource message = twoChannels();
    message.isTranslator = true;
    adapter()->dealWsMsg(message);
    adapter()->reset();
    QVERIFY(!adapter()->currentTranslation().valid);
    QVERIFY(adapter()->currentTranslation().channels.isEmpty());
    QVERIFY(!adapter()->isLocalTranslator());
    QCOMPARE(m_engine.requests, QStringList{QStringLiteral("reset(1)")});
}

void TestTranslateAdapator::closingTheChannelRestoresTheVolumeSilently()
{
    adapter()->setOriginalVolume(0.8f);
    m_engine.requests.clear();
    adapter()->closeLanguageChannel();
    QCOMPARE(adapter()->originalVolume(), 0.5f);
    QCOMPARE(m_engine.requests, QStringList{QStringLiteral("reset(0)")});
}

void TestTranslateAdapator::microphoneChangesFollowTheRole_data()
{
    QTest::addColumn<bool>("interpreter");
    QTest::addColumn<QString>("request");
    QTest::newRow("listener, original off") << false << "listener(0,1)";
    QTest::newRow("interpreter") << true << "interpreter(0)";
}

void TestTranslateAdapator::microphoneChangesFollowTheRole()
{
    QFETCH(bool, interpreter);
    QFETCH(QString, request);
    TranlationSource message = twoChannels();
    message.isTranslator = interpreter;
    message.listenChannel.originalEnable = false;
    adapter()->dealWsMsg(message);
    m_engine.requests.clear();
    adapter()->micStatusChanged(false);
    QCOMPARE(m_engine.requests, QStringList{request});
}

void TestTranslateAdapator::configurationAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("accepted") << 0 << R"({"code":0,"data":{"languageId":2}})" << true
                              << QStringList{QStringLiteral("open(2,1,0)")};
    QTest::newRow("refused by the server") << 0 << R"({"code":7})" << false << QStringList();
    QTest::newRow("failed request") << 3 << R"({"code":0})" << false << QStringList();
    QTest::newRow("empty answer") << 0 << QString() << false << QStringList();
}

void TestTranslateAdapator::configurationAnswers()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(bool, success);
    QFETCH(QStringList, requests);
    QSignalSpy result(adapter(), &TransLateAdapator::sigTranslationConfig);
    adapter()->onConfigLanguageResult(code, data);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), success);
    QCOMPARE(m_engine.requests, requests);
}

void TestTranslateAdapator::withoutEngineNothingIsSent()
{
    adapter()->setEngine(nullptr);
    adapter()->sendLanguageConfig(2, false, true);
    adapter()->openTranslatorChannel(1);
    QCOMPARE(adapter()->lastLanguageId(), -1);
    QVERIFY(m_engine.requests.isEmpty());
}

void TestTranslateAdapator::listenerConfirmsTheChosenChannel()
{
    adapter()->dealWsMsg(twoChannels());
    m_engine.requests.clear();
    TranslationDialog dialog;
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("close_translate"))->isChecked());
    QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("close_original"))->isEnabled());
    auto *english = dialog.findChild<QRadioButton *>(QStringLiteral("channel_2"));
    QVERIFY(english);
    QCOMPARE(english->text(), QStringLiteral("英语"));
    english->click();
    dialog.findChild<QRadioButton *>(QStringLiteral("close_original"))->click();
    QSignalSpy closed(&dialog, &TranslationDialog::sigTranslateDialogClose);
    dialog.findChild<QPushButton *>(QStringLiteral("sure_btn"))->click();
    // The original audio is off, so its volume goes back to the middle before the channel opens.
    QCOMPARE(m_engine.requests,
             (QStringList{QStringLiteral("volume(0.5)"), QStringLiteral("config(100200300,MTG-1)"),
                          QStringLiteral("open(2,1,1)")}));
    QCOMPARE(closed.size(), 1);
}

void TestTranslateAdapator::switchBarSpeaksIntoTheOtherLanguage()
{
    setCurrentAppLanguage(QStringLiteral("en_US"));
    TranlationSource source = twoChannels();
    source.translatorFirstLanguageId = 1;
    source.translatorSecondLanguageId = 2;
    TranslatePassView bar;
    bar.setTranslationSource(source);
    auto *left = bar.findChild<QPushButton *>(QStringLiteral("left_label"));
    auto *right = bar.findChild<QPushButton *>(QStringLiteral("right_label"));
    QCOMPARE(left->text(), QStringLiteral("Chinese"));
    QVERIFY(right->isChecked());
    QSignalSpy chosen(&bar, &TranslatePassView::sigToLanguageIdChanged);
    right->click();
    left->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
}

TAMARO_TEST_MAIN(TestTranslateAdapator)
#include "tst_translateadapator.moc"
