/*
 * Exercises a presenter that holds cloud switches as strings, starts them from built-in defaults,
 * merges the engine's answers into them and tells registered pages what changed. Each test gets a
 * fresh adaptor and presenter from init(). answer() then plays a result through the engine's
 * callbacks and delivers the posted events, so values and pages can be checked as soon as it
 * returns. Requests are checked from the other side, through the getCloudConfig calls the engine
 * recorded. init() removes the switch file, so a test that expects a request has to create it
 * first.
 */
#include "adaptorfixture.h"
#include "cloudconfigaccess.h"
#include "edition.h"
#include "ovcloudconfiginterface.h"
#include "ovcloudconfigpresenter.h"
#include "testenvironment.h"

#include <QtTest>

#include <thread>

using namespace RookSDK;

using Config = QMap<QString, QString>;

// Presenters of the tests' own, each with its own adaptor and switch-file path.
struct OvCloudConfigPresenterTestAccess
{
    // Plain new keeps the constructor call inside this struct; std::make_unique would make it from
    // library code, where access granted to this struct does not apply.
    static std::unique_ptr<OvCloudConfigPresenter> create(RookSdkAdaptor *adaptor,
                                                          const QString &allConfigPath)
    {
        return std::unique_ptr<OvCloudConfigPresenter>(new OvCloudConfigPresenter(adaptor, allConfigPath));
    }
};

namespace {

// Keeps each configuration it is handed, in order. Registering already delivers one, so tests that
// watch for changes clear the list after registering.
class RecordingPage : public OvCloudConfigInterface
{
public:
    void onCloudConfigChanged(QMap<QString, QString> config) override { received.append(config); }
    QVector<Config> received;
};

// A window implementing the interface, registered with itself as the context; it never unregisters.
int g_windowPageCalls = 0;
// The counter lives outside the object so that it can still be read once the window is deleted.
// Nothing resets it, so an expected count of 1 holds only while a single test creates a
// WindowPage.
class WindowPage : public QObject, public OvCloudConfigInterface
{
public:
    void onCloudConfigChanged(QMap<QString, QString>) override { ++g_windowPageCalls; }
};

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so rows share no presenter
// state. A slot ending in _data supplies the rows for the slot named without that ending.
class TestOvCloudConfig : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyKeyStartsWithItsBuiltInDefault_data();
    void everyKeyStartsWithItsBuiltInDefault();
    void withoutTheSwitchFileNothingIsRequested();
    void registrationHandsOverEveryKeyAtOnce();
    void answerTellsOnlyThePagesOfChangedKeys();
    void repeatedAnswerTellsNobody();
    void hostOfTheInstallationGroupIsIgnored();
    void keyOfTheLastGroupWins();
    void keyMissingFromAnAnswerReturnsFromEmptyToItsDefault();
    void englishAgreementPagesFollowTheChineseOnes();
    void failedOrMalformedAnswersChangeNothing_data();
    void failedOrMalformedAnswersChangeNothing();
    void forcedRequestNeedsAnEnterprise();
    void signInAndSignOutRequestTheConfiguration();
    void reloadDefaultsRestoresTheDefaultsSilently();
    void reloadDefaultsKeepsTheServersConfigurationWhileInUse();
    void privateBuildOverrideSwitchesTheEditionDefaults_data();
    void privateBuildOverrideSwitchesTheEditionDefaults();
    void unregisteredPagesAreNotTold();
    void destroyedPageIsForgottenWithoutUnregistering();
    void valuesAreReadableFromAnotherThreadWhileAnswersArrive();
    void processWidePresenterServesTheCore();

private:
    void answer(const QByteArray &json, int code = 0);
    void useSwitchFile();

    // One directory serves the whole run; only the switch file in it is reset between tests.
    QTemporaryDir m_dir;
    QString m_switchFile;
    std::unique_ptr<OvCloudConfigPresenter> m_presenter;
};

void TestOvCloudConfig::initTestCase()
{
    useTemporaryHome();
    QVERIFY(m_dir.isValid());
    m_switchFile = m_dir.filePath(QStringLiteral("all_config.json"));
}

void TestOvCloudConfig::init()
{
    // A file left by an earlier test would let requests through and would make reloadDefaults()
    // keep the server's values.
    QFile::remove(m_switchFile);
    startAdaptor();
    // The presenter takes the adaptor's pointer, so startAdaptor() has to come first.
    m_presenter = OvCloudConfigPresenterTestAccess::create(m_adaptor.get(), m_switchFile);
}

void TestOvCloudConfig::cleanup()
{
    // Reverse of init(): the presenter was built on the adaptor and goes before it.
    m_presenter.reset();
    stopAdaptor();
}

// Plays one configuration answer as the engine would, from a worker thread. A code of 0 means
// success; the failed-answer row passes 3. The lambda holds result by reference, so the callback
// has to be finished before this function returns.
void TestOvCloudConfig::answer(const QByteArray &json, int code)
{
    OvCloudConfigResult result;
    result.code = code;
    result.json = OvString(json.constData(), std::size_t(json.size()));
    m_engine->playOnWorkerThread({[&result](IRookSDKCallbacks &c) { c.onGetCloudConfig(result); }});
    // Delivers what the callback queued for this thread; otherwise the checks after answer() could
    // still see the old values.
    QCoreApplication::sendPostedEvents();
}

// From here on the presenter may send requests. The file object closes at the end of the function,
// and init() removes the file before the next test.
void TestOvCloudConfig::useSwitchFile()
{
    QFile file(m_switchFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}"); // only its existence counts
}

void TestOvCloudConfig::everyKeyStartsWithItsBuiltInDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("a switch on") << QStringLiteral("showChat") << QStringLiteral("true");
    QTest::newRow("a switch off") << QStringLiteral("priorityCloudControlConfig") << QStringLiteral("false");
    QTest::newRow("the product name") << QStringLiteral("appNameEn") << QStringLiteral("Velmora");
    QTest::newRow("the zone domain") << QStringLiteral("host") << QStringLiteral("velmora.com");
    QTest::newRow("the secure port") << QStringLiteral("httpsPort") << QStringLiteral("443");
    QTest::newRow("the URL scheme") << QStringLiteral("schemeWindows")
                                    << QStringLiteral("tamaro-private-tarn");
    QTest::newRow("a public-edition switch") << QStringLiteral("showService188") << QStringLiteral("true");
    // A private build gives only allowAccountPasswordLogin here, so this row also pins down the
    // edition in force when the tests start.
    QTest::newRow("a public-edition list")
        << QStringLiteral("allowLoginType")
        << QStringLiteral("allowAccountPasswordLogin,allowVerificationLogin");
    // This row and the next compare alike: an empty default and a key that has none both read as
    // an empty string.
    QTest::newRow("an empty default") << QStringLiteral("licenseDialogContent") << QString();
    QTest::newRow("a key without default") << QStringLiteral("enterpriseid") << QString();
    // The expected address is that of the Chinese page, so the English key is filled from it
    // already among the defaults, before any answer.
    QTest::newRow("an English page from the Chinese one")
        << QStringLiteral("privacyLicenseEnUrl")
        << QStringLiteral("https://www.velmora.com/agreement/privacy.html");
}

void TestOvCloudConfig::everyKeyStartsWithItsBuiltInDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Nothing was called on the presenter since init(), so the defaults have to be in place as
    // soon as it is created.
    QCOMPARE(m_presenter->value(key), value);
}

// Tries an unforced request, a forced one with an enterprise and a sign-in; with the switch file
// gone, none may reach the engine.
void TestOvCloudConfig::withoutTheSwitchFileNothingIsRequested()
{
    m_presenter->requestCloudConfig(false, QString());
    m_presenter->requestCloudConfig(true, QStringLiteral("ENT-1"));
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.enterpriseId = "ENT-1";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
    }});
    // Without this the sign-in could still be waiting in the queue, and an empty call list would
    // prove nothing.
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_engine->callsNamed(QStringLiteral("getCloudConfig")).isEmpty());
}

void TestOvCloudConfig::registrationHandsOverEveryKeyAtOnce()
{
    RecordingPage page;
    m_presenter->registerInterface(&page, {QStringLiteral("showChat"), QStringLiteral("enterpriseid")});
    // One call with one map is expected, not a call for each key. enterpriseid is in it with an
    // empty string although it has no default, so a page can rely on finding the keys it asked
    // for.
    QCOMPARE(page.received, QVector<Config>({{{QStringLiteral("showChat"), QStringLiteral("true")},
                                              {QStringLiteral("enterpriseid"), QString()}}}));
    m_presenter->unregisterInterface(&page);
}

// The three pages cover a changed key alone, a changed key beside an unchanged one, and an
// unchanged key alone.
void TestOvCloudConfig::answerTellsOnlyThePagesOfChangedKeys()
{
    RecordingPage chat;
    RecordingPage chatAndLive;
    RecordingPage live;
    m_presenter->registerInterface(&chat, {QStringLiteral("showChat")});
    m_presenter->registerInterface(&chatAndLive, {QStringLiteral("showChat"), QStringLiteral("enableLive")});
    m_presenter->registerInterface(&live, {QStringLiteral("enableLive")});
    // Drops what registration delivered, so that only the answer's calls are counted.
    chat.received.clear();
    chatAndLive.received.clear();
    live.received.clear();

    // enableLive is answered with the value it already has. It therefore counts as unchanged: the
    // live page hears nothing, and the page with both keys gets a map with showChat only.
    answer("{\"menu\":{\"showChat\":\"false\",\"enableLive\":\"true\"}}");

    const QVector<Config> expected({{{QStringLiteral("showChat"), QStringLiteral("false")}}});
    QCOMPARE(chat.received, expected);
    QCOMPARE(chatAndLive.received, expected);
    QVERIFY(live.received.isEmpty());
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("false"));
}

// The page registers between two equal answers. The second brings showChat as false again, which
// is no change, so nobody is called.
void TestOvCloudConfig::repeatedAnswerTellsNobody()
{
    answer("{\"menu\":{\"showChat\":\"false\"}}");
    RecordingPage page;
    m_presenter->registerInterface(&page, {QStringLiteral("showChat")});
    page.received.clear();
    answer("{\"menu\":{\"showChat\":\"false\"}}");
    QVERIFY(page.received.isEmpty());
}

// The filter goes by group and key together: from packageConfigurationMenu the host is skipped
// while showChat beside it is taken, and the same host is accepted from serverMenu.
void TestOvCloudConfig::hostOfTheInstallationGroupIsIgnored()
{
    answer("{\"packageConfigurationMenu\":{\"host\":\"other.example.invalid\",\"showChat\":\"false\"}}");
    QCOMPARE(m_presenter->value(QStringLiteral("host")), QStringLiteral("velmora.com"));
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("false"));
    answer("{\"serverMenu\":{\"host\":\"other.example.invalid\"}}");
    QCOMPARE(m_presenter->value(QStringLiteral("host")), QStringLiteral("other.example.invalid"));
}

// Last means last by name, not by place in the text: b is written first, yet its fromB beats a's
// fromA. That is the order in which a QJsonObject, which sorts its keys, is walked.
void TestOvCloudConfig::keyOfTheLastGroupWins()
{
    answer("{\"b\":{\"showChat\":\"fromB\"},\"a\":{\"showChat\":\"fromA\",\"count\":5,\"flag\":true,"
           "\"list\":[1],\"object\":{\"x\":1}}}");
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("fromB"));
    // Numbers and booleans are turned into text, 5 into "5" and true into "true".
    QCOMPARE(m_presenter->value(QStringLiteral("count")), QStringLiteral("5"));
    QCOMPARE(m_presenter->value(QStringLiteral("flag")), QStringLiteral("true"));
    // Arrays and objects have no text form here and read as empty, just like a key that was never
    // set.
    QCOMPARE(m_presenter->value(QStringLiteral("list")), QString());
    QCOMPARE(m_presenter->value(QStringLiteral("object")), QString());
}

void TestOvCloudConfig::keyMissingFromAnAnswerReturnsFromEmptyToItsDefault()
{
    // An empty string counts as an answer and replaces the default Velmora; the default returns
    // only with a later answer that lacks the key.
    answer("{\"menu\":{\"appNameEn\":\"\",\"showChat\":\"false\"}}");
    QCOMPARE(m_presenter->value(QStringLiteral("appNameEn")), QString());
    RecordingPage page;
    m_presenter->registerInterface(&page, {QStringLiteral("appNameEn"), QStringLiteral("showChat")});
    page.received.clear();

    // Neither key is in this answer: the empty one takes its default again, the other keeps its value.
    answer("{\"menu\":{\"enableLive\":\"false\"}}");

    QCOMPARE(m_presenter->value(QStringLiteral("appNameEn")), QStringLiteral("Velmora"));
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("false"));
    // showChat kept its value, so the page is told of appNameEn alone.
    QCOMPARE(page.received, QVector<Config>({{{QStringLiteral("appNameEn"), QStringLiteral("Velmora")}}}));
}

// An English page answered as empty takes the address of its Chinese counterpart from the same
// answer. Other keys, such as appNameEn, stay empty in that case.
void TestOvCloudConfig::englishAgreementPagesFollowTheChineseOnes()
{
    answer("{\"menu\":{\"privacyLicenseUrl\":\"https://p.example.invalid\",\"privacyLicenseEnUrl\":\"\","
           "\"serviceLicenseUrl\":\"https://s.example.invalid\",\"serviceLicenseEnUrl\":\"\"}}");
    QCOMPARE(m_presenter->value(QStringLiteral("privacyLicenseEnUrl")),
             QStringLiteral("https://p.example.invalid"));
    QCOMPARE(m_presenter->value(QStringLiteral("serviceLicenseEnUrl")),
             QStringLiteral("https://s.example.invalid"));
}

void TestOvCloudConfig::failedOrMalformedAnswersChangeNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("code");
    // This JSON would turn showChat off if it were read, so only the non-zero code can keep it
    // out. The other rows have code 0 and fail on their content.
    QTest::newRow("failed answer") << QByteArray("{\"menu\":{\"showChat\":\"false\"}}") << 3;
    QTest::newRow("not an object") << QByteArray("[{\"showChat\":\"false\"}]") << 0;
    QTest::newRow("group not an object") << QByteArray("{\"menu\":\"showChat\"}") << 0;
    QTest::newRow("broken text") << QByteArray("{\"menu\":{\"showChat\":") << 0;
}

void TestOvCloudConfig::failedOrMalformedAnswersChangeNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(int, code);
    RecordingPage page;
    m_presenter->registerInterface(&page, {QStringLiteral("showChat")});
    // After this, any call to the page would mean that the refused answer was taken for a change.
    page.received.clear();
    answer(json, code);
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("true"));
    QVERIFY(page.received.isEmpty());
}

void TestOvCloudConfig::forcedRequestNeedsAnEnterprise()
{
    useSwitchFile();
    // The argument is empty and no enterprise is stored yet, so even with the switch file present
    // there is nobody to ask for.
    m_presenter->requestCloudConfig(true, QString());
    QVERIFY(m_engine->callsNamed(QStringLiteral("getCloudConfig")).isEmpty());

    // Stores an enterprise, which the next request picks up in place of its empty argument.
    answer("{\"menu\":{\"priorityCloudControlConfig\":\"true\",\"enterpriseid\":\"ENT-7\"}}");
    m_presenter->requestCloudConfig(true, QString());
    const QVector<FakeCall> requests = m_engine->callsNamed(QStringLiteral("getCloudConfig"));
    // The list covers the whole test, so a size of 1 counts the second attempt only.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].args, QVariantList({QByteArray("ENT-7"), true}));
}

// The stored enterprise and the account's differ on purpose. Sign-in sends a forced request for
// the account's ENT-9; sign-out has no account left and sends an unforced one for the stored
// ENT-8.
void TestOvCloudConfig::signInAndSignOutRequestTheConfiguration()
{
    useSwitchFile();
    answer("{\"menu\":{\"enterpriseid\":\"ENT-8\"}}");
    m_engine->playOnWorkerThread({[](IRookSDKCallbacks &c) {
        OvAccountInfo account;
        account.enterpriseId = "ENT-9";
        c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account);
        // A state that is neither signed in nor signed out sends nothing, so three state changes
        // give two requests.
        c.onLoginStateChanged(OvLoginState(1), 0, OvAccountInfo());
        c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo());
    }});
    QCoreApplication::sendPostedEvents();

    const QVector<FakeCall> requests = m_engine->callsNamed(QStringLiteral("getCloudConfig"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].args, QVariantList({QByteArray("ENT-9"), true}));
    QCOMPARE(requests[1].args, QVariantList({QByteArray("ENT-8"), false}));
}

void TestOvCloudConfig::privateBuildOverrideSwitchesTheEditionDefaults_data()
{
    QTest::addColumn<int>("override");
    QTest::addColumn<QString>("forgotPassword");
    QTest::addColumn<QString>("loginTypes");
    // An override of 1 stands for the private build and 2 for the public one.
    QTest::newRow("private") << 1 << QStringLiteral("false") << QStringLiteral("allowAccountPasswordLogin");
    QTest::newRow("public") << 2 << QStringLiteral("true")
                            << QStringLiteral("allowAccountPasswordLogin,allowVerificationLogin");
}

void TestOvCloudConfig::privateBuildOverrideSwitchesTheEditionDefaults()
{
    QFETCH(int, override);
    QFETCH(QString, forgotPassword);
    QFETCH(QString, loginTypes);
    // init() has already built the presenter with its defaults, so the override takes effect only
    // through reloadDefaults().
    setPrivateBuild(override);
    m_presenter->reloadDefaults();
    // Set back before the checks, because a failing QCOMPARE leaves the test at once and the
    // override would carry over into later tests. The values were already taken by the reload.
    setPrivateBuild(0);
    QCOMPARE(m_presenter->value(QStringLiteral("showLoginForgotPwd")), forgotPassword);
    QCOMPARE(m_presenter->value(QStringLiteral("allowLoginType")), loginTypes);
}

// Both values go back to their defaults, but registered pages are not called; a page that needs
// the restored values has to read them itself.
void TestOvCloudConfig::reloadDefaultsRestoresTheDefaultsSilently()
{
    answer("{\"menu\":{\"showChat\":\"false\",\"host\":\"other.example.invalid\"}}");
    RecordingPage page;
    m_presenter->registerInterface(&page, {QStringLiteral("showChat"), QStringLiteral("host")});
    page.received.clear();

    m_presenter->reloadDefaults();

    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("true"));
    QCOMPARE(m_presenter->value(QStringLiteral("host")), QStringLiteral("velmora.com"));
    QVERIFY(page.received.isEmpty());
}

// Either of two conditions makes the reload keep the server's values: an existing switch file, or
// priorityCloudControlConfig being true.
void TestOvCloudConfig::reloadDefaultsKeepsTheServersConfigurationWhileInUse()
{
    answer("{\"menu\":{\"showChat\":\"false\"}}");
    useSwitchFile();
    m_presenter->reloadDefaults();
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("false"));

    // With the file gone, the second half rests on the priority key alone. The new answer lacks
    // showChat, whose non-empty value therefore stays false.
    QFile::remove(m_switchFile);
    answer("{\"menu\":{\"priorityCloudControlConfig\":\"true\"}}");
    m_presenter->reloadDefaults();
    QCOMPARE(m_presenter->value(QStringLiteral("showChat")), QStringLiteral("false"));
}

void TestOvCloudConfig::destroyedPageIsForgottenWithoutUnregistering()
{
    auto *window = new WindowPage;
    m_presenter->registerInterface(window, {QStringLiteral("showChat")}, window);
    // This one call is the hand-over at registration; the count has to stay at 1 through both
    // answers below.
    QCOMPARE(g_windowPageCalls, 1);
    RecordingPage survivor;
    m_presenter->registerInterface(&survivor, {QStringLiteral("showChat")});
    survivor.received.clear();
    // Converted while the window is alive: the interface is its second base, so its address
    // differs from the object's and cannot be worked out from a deleted pointer.
    OvCloudConfigInterface *gone = window;
    delete window;

    // An answer on the GUI thread, then one from an engine thread.
    OvCloudConfigResult result;
    result.code = 0;
    result.json = "{\"menu\":{\"showChat\":\"false\"}}";
    m_engine->play({[&result](IRookSDKCallbacks &c) { c.onGetCloudConfig(result); }});
    // Goes back to true so that this answer is a change too; a second false would tell nobody, not
    // even the survivor.
    answer("{\"menu\":{\"showChat\":\"true\"}}");

    QCOMPARE(g_windowPageCalls, 1);
    QCOMPARE(survivor.received, QVector<Config>({{{QStringLiteral("showChat"), QStringLiteral("false")}},
                                                 {{QStringLiteral("showChat"), QStringLiteral("true")}}}));
    m_presenter->unregisterInterface(gone); // a late unregistering stays harmless
    m_presenter->unregisterInterface(&survivor);
}

void TestOvCloudConfig::unregisteredPagesAreNotTold()
{
    // Whichever page is told first unregisters the other, as a window closing another would.
    struct ClosingPage : RecordingPage
    {
        OvCloudConfigPresenter *presenter = nullptr;
        OvCloudConfigInterface *other = nullptr;
        void onCloudConfigChanged(QMap<QString, QString> config) override
        {
            RecordingPage::onCloudConfigChanged(config);
            // Both pointers stay null until the two pages are registered, so the hand-over at
            // registration unregisters nobody.
            if (other)
                presenter->unregisterInterface(other);
        }
    };
    ClosingPage first;
    ClosingPage second;
    m_presenter->registerInterface(&first, {QStringLiteral("showChat")});
    m_presenter->registerInterface(&second, {QStringLiteral("showChat")});
    first.received.clear();
    second.received.clear();
    first.presenter = second.presenter = m_presenter.get();
    first.other = &second;
    second.other = &first;

    answer("{\"menu\":{\"showChat\":\"false\"}}");

    // The order of the pages is left open, hence the sum. A presenter that went through a list
    // fixed beforehand, without looking again before each page, would give 2.
    QCOMPARE(first.received.size() + second.received.size(), 1);
}

void TestOvCloudConfig::valuesAreReadableFromAnotherThreadWhileAnswersArrive()
{
    std::atomic<bool> running{true};
    // The reader only counts mismatches; the verdict is made on the test's own thread after
    // join().
    std::atomic<int> unexpected{0};
    std::thread reader([&] {
        while (running.load()) {
            const QString chat = m_presenter->value(QStringLiteral("showChat"));
            if (chat != QLatin1String("true") && chat != QLatin1String("false"))
                ++unexpected;
            // Looks up an absent key as well, so that this path also runs while answers are being
            // merged.
            m_presenter->value(QStringLiteral("neverSet"));
        }
    });
    // Even rounds answer false and odd ones true, so each round after the first changes the value
    // while the reader looks at it.
    for (int i = 0; i < 200; ++i)
        answer(i % 2 ? "{\"menu\":{\"showChat\":\"true\"}}" : "{\"menu\":{\"showChat\":\"false\"}}");
    // The reader loops until this is cleared, so join() would never return if it came first.
    running.store(false);
    reader.join();
    QCOMPARE(unexpected.load(), 0);
}

// The free functions take no presenter, so they are held to what value() gives: the default for a
// known key and an empty string for an unknown one, before and after a reload.
void TestOvCloudConfig::processWidePresenterServesTheCore()
{
    OvCloudConfigPresenter *presenter = OvCloudConfigPresenter::instance();
    QCOMPARE(OvCloudConfigPresenter::instance(), presenter);
    QCOMPARE(cloudConfigValue(QStringLiteral("appNameEn")), QStringLiteral("Velmora"));
    QCOMPARE(cloudConfigValue(QStringLiteral("neverSet")), QString());
    reloadCloudConfigDefaults();
    QCOMPARE(cloudConfigValue(QStringLiteral("showChat")), QStringLiteral("true"));
}

TAMARO_TEST_MAIN(TestOvCloudConfig)
#include "tst_ovcloudconfig.moc"
