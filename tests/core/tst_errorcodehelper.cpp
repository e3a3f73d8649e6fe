/*
 * Checks the texts shown for error codes: a table looked up by domain, code and interface
 * language, and fixed wordings for call and login results. The service under test is a singleton
 * that keeps its table from one test to the next, so the test of the unloaded state has to come
 * first and later tests load the table they need. A translator that marks each text it handles
 * shows which wordings pass through translation. A log sink collects lines for the whole run, and
 * init() empties them before each test or row.
 */
#include "applanguage.h"
#include "errorcodehelper.h"
#include "logging.h"
#include "ovcapability.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Filled by the sink below, which is a plain function and so cannot carry a list of its own. Tests
// may compare the whole list, because it starts empty for each row.
QStringList g_errorCodeLogLines;

void collectErrorCodeLogLine(const QByteArray &line)
{
    g_errorCodeLogLines.append(QString::fromUtf8(line));
}

// Marks every text of the error-text service that goes through the translation system.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty. This one makes its texts in
    // translate(), so it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "no translation here", and Qt goes on to other translators or the
        // source text. Thus texts from other contexts stay unmarked.
        if (qstrcmp(context, "ErrorCodeHelper") != 0)
            return QString();
        return QStringLiteral("[tr]") + QString::fromUtf8(sourceText);
    }
};

// Builds the text expected when a wording went through the marking translator. An expected text
// without this prefix therefore asserts that the wording was returned untranslated.
QString translated(const char *text)
{
    return QStringLiteral("[tr]") + QString::fromUtf8(text);
}

// The keys of the built-in table: each domain with its code ranges.
QStringList builtInKeys()
{
    // Both ends of a range belong to it, and a single code is written with equal ends: {414, 416}
    // yields CHARGE:414, CHARGE:415 and CHARGE:416, while {420, 420} yields one key.
    const QVector<QPair<QString, QVector<QPair<int, int>>>> domains = {
        {"CHARGE",
         {{414, 416},
          {420, 420},
          {441, 441},
          {450, 455},
          {457, 459},
          {464, 464},
          {467, 467},
          {471, 478},
          {481, 481},
          {601, 662},
          {664, 676},
          {700, 707},
          {710, 713}}},
        {"SIG", {{400, 405}, {408, 417},   {419, 424},   {430, 433},   {440, 441},   {445, 445},  {450, 450},
                 {456, 456}, {461, 462},   {469, 469},   {479, 480},   {482, 488},   {490, 491},  {496, 499},
                 {502, 506}, {580, 580},   {598, 599},   {703, 704},   {706, 709},   {711, 714},  {716, 725},
                 {789, 789}, {1404, 1404}, {1501, 1503}, {4440, 4461}, {4466, 4466}, {4999, 4999}}},
        {"REC",
         {{400, 406},
          {460, 460},
          {463, 463},
          {465, 470},
          {478, 481},
          {503, 503},
          {505, 507},
          {509, 509},
          {511, 512}}},
        {"CCC", {{400, 421}, {500, 501}, {600, 604}}},
        {"SURV", {{482, 483}, {580, 580}}},
        {"PS", {{400, 400}}},
        {"STATE", {{200, 200}}},
    };
    QStringList keys;
    for (const auto &domain : domains) {
        for (const auto &range : domain.second) {
            for (int code = range.first; code <= range.second; ++code)
                keys.append(domain.first + QLatin1Char(':') + QString::number(code));
        }
    }
    return keys;
}

} // namespace

class TestErrorCodeHelper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, with init() and cleanup() around each
    // test and data row. Moving a test that loads the table above the first one would break that
    // one.
    void initTestCase();
    void init();
    void cleanup();

    void textsAreEmptyUntilTheTableIsLoaded();
    void builtInTableWordsEveryKeyOfItsDomains_data();
    void builtInTableWordsEveryKeyOfItsDomains();
    void errorTextFollowsTheInterfaceLanguage_data();
    void errorTextFollowsTheInterfaceLanguage();
    void overrideFileReplacesOnlyTheLanguagesItHolds();
    void missingOverrideFileLoadsTheBuiltInTable();
    void invalidTableChangesNothing();
    void callResponseTexts_data();
    void callResponseTexts();
    void loginErrorTexts_data();
    void loginErrorTexts();
    void restrictedAccountTextCarriesTheAfterSalesNumber();
    void unknownLoginCodeIsLoggedAndWordedAsNoConnection();
    void dynamicErrorTextsNeedCapability18AndNeverServe4104();

private:
    // The directory is deleted with this object, so the files written by the override tests last
    // until the end of the run.
    QTemporaryDir m_dir;
    // Qt keeps only a pointer to an installed translator, so it is a member and lives as long as
    // the tests do.
    MarkingTranslator m_translator;
};

void TestErrorCodeHelper::initTestCase()
{
    // Test mode redirects the standard user paths, so it is switched on before the service is
    // first used.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QCoreApplication::installTranslator(&m_translator);
    setLogSink(&collectErrorCodeLogLine);
}

void TestErrorCodeHelper::init()
{
    g_errorCodeLogLines.clear();
}

void TestErrorCodeHelper::cleanup()
{
    // Several tests expect simplified Chinese without setting a language, so each test that
    // changes it depends on this reset.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestErrorCodeHelper::textsAreEmptyUntilTheTableIsLoaded()
{
    // Looking up a key before any load gives an empty text and must not load the table by itself.
    QCOMPARE(ErrorCodeHelper::instance()->errorDescription(QStringLiteral("SIG:402")), QString());
}

void TestErrorCodeHelper::builtInTableWordsEveryKeyOfItsDomains_data()
{
    QTest::addColumn<QString>("language");
    // Lists the keys that have no text in that language. They are expected to give an empty
    // string, not a text from another language.
    QTest::addColumn<QStringList>("missing");

    QTest::newRow("simplified Chinese") << "zh_CN" << QStringList();
    QTest::newRow("traditional Chinese") << "zh_TW" << QStringList{"CHARGE:645", "CHARGE:646", "CHARGE:647",
                                                                   "CHARGE:648", "CHARGE:706", "CHARGE:707"};
    QTest::newRow("English") << "en_US" << QStringList{"CCC:600", "CCC:601", "CCC:602", "CCC:603", "CCC:604"};
}

void TestErrorCodeHelper::builtInTableWordsEveryKeyOfItsDomains()
{
    QFETCH(QString, language);
    QFETCH(QStringList, missing);

    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    // An empty path selects the built-in table. Loading it again in each row also removes what an
    // earlier load may have left.
    helper->loadErrorCodes(QString());
    QCOMPARE(helper->version(), QStringLiteral("3.4.015"));
    setCurrentAppLanguage(language);
    const QStringList keys = builtInKeys();
    // Guards the ranges above against slips in editing: CHARGE gives 112 keys, SIG 106, REC 26,
    // CCC 29, SURV 3, PS and STATE one each, 278 together.
    QCOMPARE(keys.size(), 278);
    for (const QString &key : keys) {
        const QString text = helper->errorDescription(key);
        // The comparison works both ways: a key outside the list must have a text, and a listed
        // key must have none. Filling a gap in the table therefore fails here until the list is
        // shortened.
        QVERIFY2(text.isEmpty() == missing.contains(key), qPrintable(key + QLatin1String(": ") + text));
    }
}

void TestErrorCodeHelper::errorTextFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString simplified = QStringLiteral("该会议室不允许关闭摄像头，请开启摄像头加入会议");
    const QString traditional = QStringLiteral("該會議室不允許關閉攝像頭，請開啟攝像頭加入會議");
    const QString english = QStringLiteral(
        "This meeting room does not allow joining with the camera off. Please turn on your camera "
        "to join.");

    QTest::newRow("zh_CN") << "zh_CN"
                           << "SIG:402" << simplified;
    QTest::newRow("zh_TW") << "zh_TW"
                           << "SIG:402" << traditional;
    QTest::newRow("en_US") << "en_US"
                           << "SIG:402" << english;
    QTest::newRow("removed by the host") << "zh_CN"
                                         << "SIG:422" << QStringLiteral("您已被主持人移出会议");
    QTest::newRow("meeting in progress")
        << "zh_CN"
        << "CHARGE:670" << QStringLiteral("您有一场会议正在进行，请先结束该会议");
    QTest::newRow("meeting not started")
        << "zh_CN"
        << "CHARGE:671" << QStringLiteral("会议未开始，请等待主持人开始会议后加入");
    QTest::newRow("cross-cloud call") << "zh_CN"
                                      << "PS:400" << QStringLiteral("不支持跨云呼叫");
    QTest::newRow("success") << "zh_CN"
                             << "STATE:200" << QStringLiteral("成功");
    // CHARGE:645 has a simplified text, as the test above shows, yet the traditional lookup stays
    // empty. A gap is not filled from another language.
    QTest::newRow("traditional table lacks a key: no simplified text") << "zh_TW"
                                                                       << "CHARGE:645" << QString();
    QTest::newRow("English table lacks a key: no Chinese text") << "en_US"
                                                                << "CCC:600" << QString();
    QTest::newRow("unknown key") << "zh_CN"
                                 << "SIG:9999" << QString();
    // From here on the rows vary only the language tag. Tags that do not begin with zh lead to
    // English, whatever their region.
    QTest::newRow("British English") << "en_GB"
                                     << "SIG:402" << english;
    QTest::newRow("English without region") << "en"
                                            << "SIG:402" << english;
    // Among Chinese tags, the region TW or HK or the script Hant selects traditional texts; a bare
    // zh or another region such as SG gives simplified ones.
    QTest::newRow("Hong Kong") << "zh_HK"
                               << "SIG:402" << traditional;
    QTest::newRow("traditional script tag") << "zh-Hant"
                                            << "SIG:402" << traditional;
    QTest::newRow("traditional script and region") << "zh_Hant_TW"
                                                   << "SIG:402" << traditional;
    // An explicit script outweighs the region: HK alone would select traditional texts.
    QTest::newRow("simplified script in Hong Kong") << "zh_Hans_HK"
                                                    << "SIG:402" << simplified;
    QTest::newRow("Chinese without region") << "zh"
                                            << "SIG:402" << simplified;
    QTest::newRow("Singapore") << "zh_SG"
                               << "SIG:402" << simplified;
    QTest::newRow("another language") << "fr_FR"
                                      << "SIG:402" << english;
    // The tag has to begin with zh; finding the letters further inside must not select Chinese.
    QTest::newRow("word that merely contains zh") << "xzh_CN"
                                                  << "SIG:402" << english;
}

void TestErrorCodeHelper::errorTextFollowsTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, text);

    ErrorCodeHelper::instance()->loadErrorCodes(QString());
    // The language is set after loading, so it must be applied at lookup time and not fixed when
    // the table is read.
    setCurrentAppLanguage(language);
    QCOMPARE(ErrorCodeHelper::instance()->errorDescription(key), text);
}

void TestErrorCodeHelper::overrideFileReplacesOnlyTheLanguagesItHolds()
{
    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    // Loading the built-in table first gives a known base, so the texts that survive the override
    // below can be told from those it replaced.
    helper->loadErrorCodes(QString());
    const QString path = m_dir.filePath(QStringLiteral("override.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file holds one usable language. SIG:1 has a number where a text belongs, zh_TW is an
    // array instead of an object, and en_US is absent.
    file.write(
        QStringLiteral(R"({"version": "9.0", "zh_CN": {"SIG:402": "自定义", "SIG:1": 5}, "zh_TW": []})")
            .toUtf8());
    file.close();

    helper->loadErrorCodes(path);

    QCOMPARE(helper->version(), QStringLiteral("9.0"));
    QCOMPARE(helper->errorDescription(QStringLiteral("SIG:402")), QStringLiteral("自定义"));
    QCOMPARE(helper->errorDescription(QStringLiteral("SIG:1")), QString());
    // A language in the file replaces the whole built-in table of that language and is not merged
    // into it: SIG:422 had a simplified text before and now has none.
    QCOMPARE(helper->errorDescription(QStringLiteral("SIG:422")), QString());
    setCurrentAppLanguage(QStringLiteral("zh_TW"));
    // The array given for zh_TW is ignored, so the built-in traditional texts stay. English, which
    // the file does not mention, stays as well.
    QCOMPARE(helper->errorDescription(QStringLiteral("SIG:422")), QStringLiteral("您已被主持人移出會議"));
    setCurrentAppLanguage(QStringLiteral("en_US"));
    QCOMPARE(helper->errorDescription(QStringLiteral("STATE:200")), QStringLiteral("Success."));
}

void TestErrorCodeHelper::missingOverrideFileLoadsTheBuiltInTable()
{
    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    // The preceding test leaves version 9.0 and a simplified table without PS:400. Both checks
    // below therefore show that the built-in table was really loaded again, not just left in
    // place.
    helper->loadErrorCodes(m_dir.filePath(QStringLiteral("none.json")));
    QCOMPARE(helper->version(), QStringLiteral("3.4.015"));
    QCOMPARE(helper->errorDescription(QStringLiteral("PS:400")), QStringLiteral("不支持跨云呼叫"));
}

void TestErrorCodeHelper::invalidTableChangesNothing()
{
    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    helper->loadErrorCodes(QString());
    const QString path = m_dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two closing braces are missing, so the text is not valid JSON, although a version and
    // one entry could be read from its beginning.
    file.write(R"({"version": "9.1", "zh_CN": {"SIG:402": "x")");
    file.close();

    helper->loadErrorCodes(path);

    // Neither the version 9.1 nor the single entry may be taken over: the table loaded before
    // remains complete.
    QCOMPARE(helper->version(), QStringLiteral("3.4.015"));
    QCOMPARE(helper->errorDescription(QStringLiteral("SIG:422")), QStringLiteral("您已被主持人移出会议"));
    // The list was emptied before this test, and the first, successful load is part of it. So the
    // one line belongs to the broken file, and a good load logs nothing.
    QCOMPARE(g_errorCodeLogLines.size(), 1);
}

void TestErrorCodeHelper::callResponseTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");

    // For the codes 0 and -2 the reason decides, and SIG:491 has a wording. For 1002 and 1006 the
    // code decides: 1002 keeps its own text although the reason is SIG:491.
    QTest::newRow("handled elsewhere") << 0 << "SIG:491" << translated("已在其他终端处理");
    QTest::newRow("negative code, handled elsewhere") << -2 << "SIG:491" << translated("已在其他终端处理");
    QTest::newRow("other reason") << 0 << "SIG:402" << QString();
    QTest::newRow("no connection") << 1002 << "SIG:491" << translated("无法连接服务器，请稍后重试");
    QTest::newRow("invalid number") << 1006 << "" << translated("无效的号码，请重新输入");
    // The reason SIG:491 does not help a positive code without a wording of its own; the result is
    // empty.
    QTest::newRow("other code") << 1003 << "SIG:491" << QString();
}

void TestErrorCodeHelper::callResponseTexts()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(QString, text);

    QCOMPARE(ErrorCodeHelper::instance()->callResponseDescription(code, reason), text);
    // One line is logged for each call, also when the resulting text is empty. The whole list is
    // compared, so an extra line fails as well.
    QCOMPARE(g_errorCodeLogLines,
             QStringList{QStringLiteral("UI ErrorCodeHelper::callResponseDescription, code: %1, "
                                        "reason:%2")
                             .arg(code)
                             .arg(reason)});
}

void TestErrorCodeHelper::loginErrorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("translated") << 1001 << translated("无效的号码，请重新输入");
    // This wording also appears for 4103, but there it passes through translation. The two codes
    // must be kept apart even though an untranslated interface shows the same text.
    QTest::newRow("as written") << 1030 << QStringLiteral("您登录失败过于频繁，请30分钟后再试");
    QTest::newRow("same text, as written") << 2021 << QStringLiteral("登录失败，用户名或密码不正确");
    QTest::newRow("same text, translated") << 4103 << translated("您登录失败过于频繁，请30分钟后再试");
    QTest::newRow("several codes") << 4106 << translated("您的操作过于频繁，请24小时后再试");
    QTest::newRow("phone conflict")
        << 2009 << QStringLiteral("登录手机号冲突，请使用“+国家码-手机号”的模式输入，如“+86-13812345678”。");
    QTest::newRow("large code") << 40000017 << translated("账号已停用，如需恢复请联系管理员！");
    QTest::newRow("e-mail exists") << 600001 << QStringLiteral("邮箱已存在");
    QTest::newRow("refused token") << 5705 << translated("您的登录认证已经失效，请重新登录");
}

void TestErrorCodeHelper::loginErrorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    QCOMPARE(ErrorCodeHelper::instance()->loginErrorDescription(code), text);
    // Codes with a wording of their own must not log; only the unknown code tested further below
    // leaves a line.
    QVERIFY(g_errorCodeLogLines.isEmpty());
}

void TestErrorCodeHelper::restrictedAccountTextCarriesTheAfterSalesNumber()
{
    const QString head = translated("账号异常被限制登录，可拨打售后电话");
    const QString tail = translated("协助处理");
    const QString text = ErrorCodeHelper::instance()->loginErrorDescription(2016);
    // The text is put together from two translated pieces with a number between them. The number
    // itself is not compared, so changing it does not break this test.
    QVERIFY2(text.startsWith(head) && text.endsWith(tail), qPrintable(text));
    // Without the length check, head and tail joined directly would pass, and a missing number
    // would go unnoticed.
    QVERIFY(text.size() > head.size() + tail.size());
}

void TestErrorCodeHelper::unknownLoginCodeIsLoggedAndWordedAsNoConnection()
{
    QCOMPARE(ErrorCodeHelper::instance()->loginErrorDescription(12345),
             translated("无法连接服务器，请稍后重试"));
    // The log text is compared character for character, so a change to its wording in the service
    // has to be made here too.
    QCOMPARE(g_errorCodeLogLines, QStringList{QStringLiteral("UI API resonese error code: 12345")});
}

void TestErrorCodeHelper::dynamicErrorTextsNeedCapability18AndNeverServe4104()
{
    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    // This must come before the report below: the capability object is a singleton, and nothing in
    // this class withdraws a reported capability.
    QVERIFY(!helper->isCapability18Available(2001));
    OvCapability::instance()->onReportCapabilityResult(0, {18});
    QVERIFY(helper->isCapability18Available(2001));
    // Code 4104 stays excluded even with capability 18 reported, while 2001 changes from refused
    // to available through that same report.
    QVERIFY(!helper->isCapability18Available(4104));
}

TAMARO_TEST_GUILESS_MAIN(TestErrorCodeHelper)
#include "tst_errorcodehelper.moc"
