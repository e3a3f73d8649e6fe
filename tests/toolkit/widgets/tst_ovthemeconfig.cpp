// The theme table read from small bundles of every shape, and style sheets with their colour tags.

#include <logging.h>
#include <ovthemeconfig.h>

#include <QCoreApplication>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// The directory macro must be a string literal, because it is joined with the pattern at compile
// time. The name "entries" gives entries.rcc in that directory.
QString themeBundlePath(const QString &name)
{
    return QStringLiteral(TAMARO_THEME_BUNDLES "/%1.rcc").arg(name);
}

// Mounts one test bundle for the life of the object.
class ThemeBundleMount
{
public:
    // Members are initialised in declaration order, and mounted is computed from path, so path has
    // to stay declared first. A failed registration is only recorded here; the tests check mounted
    // themselves.
    explicit ThemeBundleMount(const QString &name)
        : path(themeBundlePath(name))
        , mounted(QResource::registerResource(path))
    {}
    ~ThemeBundleMount()
    {
        // Only a bundle that was really registered is taken out again.
        if (mounted)
            QResource::unregisterResource(path);
    }
    const QString path;
    const bool mounted;
};

// The log sink is a plain function without a context argument, so the lines it records have to
// live outside the test class.
QStringList themeLogLines;
void recordThemeLogLine(const QByteArray &line)
{
    themeLogLines.append(QString::fromUtf8(line));
}

// Answers in the context readTextFile uses, for one source text.
class ThemeTextTranslator : public QTranslator
{
public:
    QString source;
    QString translation;
    // The source text is decoded as UTF-8 before comparing, so sheets with non-ASCII characters
    // match too. A null string tells Qt that there is no translation here, and the lookup goes on
    // to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "AutoResizeHandler" && QString::fromUtf8(sourceText) == source)
            return translation;
        return QString();
    }
    // The base class counts a translator without a loaded file as empty. This one answers from
    // code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestOvThemeConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void entriesAreRead_data();
    void entriesAreRead();
    void colorNameMapHoldsEveryEntry_data();
    void colorNameMapHoldsEveryEntry();
    void colorForTagFindsTheEnumeratorName();
    void rawColorTableIsTheFileAsItIs();
    void styleSheetTagsAreReplaced_data();
    void styleSheetTagsAreReplaced();
    void missingFilesGiveEmptyResults();
    void readTextFileKeepsTagsAndTranslates();
    void styleRulesAreTakenOverWithTheReplacement_data();
    void styleRulesAreTakenOverWithTheReplacement();

private:
    QTemporaryDir dir;
    QString writeSheet(const QByteArray &text);
};

void TestOvThemeConfig::initTestCase()
{
    QVERIFY(dir.isValid());
    // The shared table is built once from the test entries and kept after they are unmounted.
    ThemeBundleMount mount(QStringLiteral("entries"));
    QVERIFY(mount.mounted);
    // The first call to instance() has to happen while the mount is alive. The style sheet tests
    // mount nothing themselves and still expect B1 to become #ff112233 from this table.
    QCOMPARE(OvThemeConfig::instance()->lightHex(QStringLiteral("B1")), QStringLiteral("#112233"));
}

void TestOvThemeConfig::entriesAreRead_data()
{
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("colorName");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("lightHex");

    // colorName puts alpha first, as #AARRGGBB, while lightHex is the colour without alpha:
    // #ff112233 against #112233.
    QTest::newRow("opaque entry") << "entries"
                                  << "B1"
                                  << "#ff112233" << true << "#112233";
    QTest::newRow("half alpha") << "entries"
                                << "B2"
                                << "#80445566" << true << "#445566";
    // A missing alpha counts as 0, not as opaque, yet the colour remains valid.
    QTest::newRow("no lightAlpha is transparent") << "entries"
                                                  << "B3"
                                                  << "#00abcdef" << true << "#abcdef";
    // An entry that exists but is malformed gives fully transparent black, whereas a tag that is
    // not in the table gives opaque black. Both are invalid colours, and only the name tells them
    // apart.
    QTest::newRow("entry not an object") << "entries"
                                         << "B4"
                                         << "#00000000" << false << "";
    QTest::newRow("unknown tag is opaque black") << "entries"
                                                 << "B99"
                                                 << "#ff000000" << false << "";
    QTest::newRow("tags are case-sensitive") << "entries"
                                             << "b1"
                                             << "#ff000000" << false << "";
    // An array at the top level, text that is not JSON and a bundle without a table all behave
    // like an empty table: each lookup takes the unknown-tag result.
    QTest::newRow("top level is an array") << "array"
                                           << "B1"
                                           << "#ff000000" << false << "";
    QTest::newRow("table is not JSON") << "garbage"
                                       << "B1"
                                       << "#ff000000" << false << "";
    QTest::newRow("no table at all") << "none"
                                     << "B1"
                                     << "#ff000000" << false << "";
}

void TestOvThemeConfig::entriesAreRead()
{
    QFETCH(QString, bundle);
    QFETCH(QString, tag);
    QFETCH(QString, colorName);
    QFETCH(bool, valid);
    QFETCH(QString, lightHex);

    // The mount must come before the table object, which reads the bundle when it is built.
    ThemeBundleMount mount(bundle);
    QVERIFY(mount.mounted);
    // Braces are needed, since with round brackets this line would declare a function. Each row
    // builds its own object because the shared instance keeps the table loaded in initTestCase.
    const OvThemeConfig config{QString()};
    QCOMPARE(config.colorName(tag), colorName);
    QCOMPARE(config.color(tag).isValid(), valid);
    // The colour and its name come from separate calls; for valid entries they must agree, alpha
    // included.
    if (valid)
        QCOMPARE(config.color(tag).name(QColor::HexArgb), colorName);
    QCOMPARE(config.lightHex(tag), lightHex);
}

void TestOvThemeConfig::colorNameMapHoldsEveryEntry_data()
{
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QStringList>("tags");

    // QMap returns its keys sorted, so the list has to be in that order. B4 is present although
    // its colour is invalid: the map holds malformed entries too.
    QTest::newRow("entries") << "entries" << QStringList{"B1", "B2", "B3", "B4", "B5", "B7"};
    QTest::newRow("array") << "array" << QStringList();
    QTest::newRow("garbage") << "garbage" << QStringList();
    QTest::newRow("none") << "none" << QStringList();
}

void TestOvThemeConfig::colorNameMapHoldsEveryEntry()
{
    QFETCH(QString, bundle);
    QFETCH(QStringList, tags);

    ThemeBundleMount mount(bundle);
    QVERIFY(mount.mounted);
    // Not const, unlike in the other tests, because load() is called on it again below.
    OvThemeConfig config{QString()};
    const QMap<QString, QString> names = config.colorNameMap();
    QCOMPARE(names.keys(), tags);
    if (!tags.isEmpty())
        QCOMPARE(names.value(QStringLiteral("B3")), QStringLiteral("#00abcdef"));

    // Loading again after the bundle is gone empties the table instead of keeping stale colours.
    QResource::unregisterResource(mount.path);
    config.load();
    QVERIFY(config.colorNameMap().isEmpty());
    // Restores the registration that the mount's destructor will undo.
    QResource::registerResource(mount.path);
}

void TestOvThemeConfig::colorForTagFindsTheEnumeratorName()
{
    ThemeBundleMount mount(QStringLiteral("entries"));
    const OvThemeConfig config{QString()};
    // This pins the number 1 to the entry with colour #778899, so renumbering the enumerators
    // would show up here. The next two lines go through enumerator names instead.
    QCOMPARE(config.colorForTag(OvThemeConfig::ColorTag(1)), QColor(0x77, 0x88, 0x99));
    QCOMPARE(config.colorForTag(OvThemeConfig::B1), QColor(0x11, 0x22, 0x33));
    QCOMPARE(config.colorNameForTag(OvThemeConfig::B7), QStringLiteral("#ff0a0b0c"));
}

void TestOvThemeConfig::rawColorTableIsTheFileAsItIs()
{
    QFile source(QStringLiteral(TAMARO_THEME_SOURCES "/entries.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    {
        // The inner scope unmounts this bundle before the next one is mounted. If both were
        // registered, the second check could still find the table of the first.
        ThemeBundleMount mount(QStringLiteral("entries"));
        // Byte for byte, whitespace included: the raw table is neither parsed nor formatted again.
        QCOMPARE(OvThemeConfig{QString()}.rawColorTable(), source.readAll());
    }
    ThemeBundleMount none(QStringLiteral("none"));
    QVERIFY(OvThemeConfig{QString()}.rawColorTable().isEmpty());
}

QString TestOvThemeConfig::writeSheet(const QByteArray &text)
{
    // The counter gives each call a new file name, sheet1.qss, sheet2.qss and so on, so no sheet
    // overwrites an earlier one.
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("sheet%1.qss").arg(++count));
    QFile file(path);
    // On failure the caller gets a null path; loading that yields an empty result, so the
    // comparison in the test fails instead of passing by accident.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestOvThemeConfig::styleSheetTagsAreReplaced_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("expected");

    // Each occurrence is replaced, not just the first, and by the name with alpha.
    QTest::newRow("repeated tag") << QByteArray("a{color:%B1%;}b{border:1px solid %B1%;}")
                                  << QByteArray("a{color:#ff112233;}b{border:1px solid #ff112233;}");
    QTest::newRow("lower-case tag stays") << QByteArray("a{color:%b1%;}") << QByteArray("a{color:%b1%;}");
    // A lookup of B99 would return opaque black, but the replacement leaves an unknown tag as
    // written.
    QTest::newRow("unknown tag stays") << QByteArray("a{color:%B99%;}") << QByteArray("a{color:%B99%;}");
    QTest::newRow("transparent entry") << QByteArray("a{color:%B3%;}") << QByteArray("a{color:#00abcdef;}");
    // The replacement works on plain text and does not parse the sheet, so a tag inside a comment
    // changes as well.
    QTest::newRow("tags in comments too") << QByteArray("/* %B2% */") << QByteArray("/* #80445566 */");
    QTest::newRow("unterminated tag") << QByteArray("a{color:%B1;}") << QByteArray("a{color:%B1;}");
}

void TestOvThemeConfig::styleSheetTagsAreReplaced()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, expected);

    // The same expectation is checked on two routes: loading from a file, and replacing inside a
    // byte array that the caller holds.
    QCOMPARE(loadStyleSheet(writeSheet(sheet)), expected);
    QByteArray inPlace = sheet;
    replaceColorTags(inPlace);
    QCOMPARE(inPlace, expected);
}

void TestOvThemeConfig::missingFilesGiveEmptyResults()
{
    themeLogLines.clear();
    // The sink is set before the loads and taken out before the final check. That check requires
    // silence: a missing or unnamed file gives an empty result and no log line.
    setLogSink(recordThemeLogLine);
    const QString missing = dir.filePath(QStringLiteral("missing.qss"));
    QVERIFY(loadStyleSheet(missing).isEmpty());
    QVERIFY(readTextFile(missing).isEmpty());
    QVERIFY(loadStyleSheet(QString()).isEmpty());
    setLogSink(nullptr);
    QVERIFY2(themeLogLines.isEmpty(), qPrintable(themeLogLines.join('\n')));
}

void TestOvThemeConfig::readTextFileKeepsTagsAndTranslates()
{
    // The sheet holds a known colour tag and non-ASCII text: readTextFile must decode the latter
    // and, unlike loadStyleSheet, leave the tag alone.
    const QByteArray text("#lb_title{color:%B1%;} /* 标题 */");
    const QString path = writeSheet(text);
    QCOMPARE(readTextFile(path), QString::fromUtf8(text));

    ThemeTextTranslator translator;
    // The whole file content is the lookup key, so a translation replaces the complete sheet, not
    // single words in it.
    translator.source = QString::fromUtf8(text);
    translator.translation = QStringLiteral("#lb_title{color:red;}");
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(readTextFile(path), translator.translation);
    QCoreApplication::removeTranslator(&translator);
}

void TestOvThemeConfig::styleRulesAreTakenOverWithTheReplacement_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("warns");
    // Two rules start with the selector, one of them with a hover state. Both are copied with the
    // name exchanged and a CRLF after each, while the QLabel rule is dropped.
    QTest::newRow("object name") << "QLabel{color:red;} userName{border:1px;} userName:hover{border:2px;}"
                                 << "userName"
                                 << "OvLineEdit"
                                 << "OvLineEdit{border:1px;}\r\nOvLineEdit:hover{border:2px;}\r\n"
                                 << false;
    // With the hash sign in both selector and replacement, only the class prefix goes:
    // BaseTitleBar#lb_title becomes #lb_title.
    QTest::newRow("class prefix") << "QLabel{} BaseTitleBar#lb_title{color:blue;} BaseTitleBar#bt_close{a:b;}"
                                  << "BaseTitleBar#"
                                  << "#"
                                  << "#lb_title{color:blue;}\r\n#bt_close{a:b;}\r\n"
                                  << false;
    // The replacement contains the selector itself. The result has a single hash sign, so inserted
    // text must not be searched and replaced a second time.
    QTest::newRow("own object name") << "myBar QLabel{color:red;}"
                                     << "myBar"
                                     << "#myBar"
                                     << "#myBar QLabel{color:red;}\r\n"
                                     << false;
    QTest::newRow("absent") << "QLabel{color:red;}"
                            << "userName"
                            << "OvLineEdit"
                            << "" << false;
    // An empty selector would match at each position; it has to give no rules at all.
    QTest::newRow("empty selector") << "QLabel{color:red;}"
                                    << ""
                                    << "#"
                                    << "" << false;
    // The complete first rule is kept, and only the one without a closing brace is dropped, with a
    // warning.
    QTest::newRow("unterminated") << "userName{a:b;} userName{c:d;"
                                  << "userName"
                                  << "OvLineEdit"
                                  << "OvLineEdit{a:b;}\r\n"
                                  << true;
    // Here the closing brace is the last character of the sheet, the boundary case next to the
    // unterminated one, and it must not be taken for an error.
    QTest::newRow("last brace ends") << "userName{a:b;}"
                                     << "userName"
                                     << "x"
                                     << "x{a:b;}\r\n"
                                     << false;
}

void TestOvThemeConfig::styleRulesAreTakenOverWithTheReplacement()
{
    QFETCH(QString, sheet);
    QFETCH(QString, selector);
    QFETCH(QString, replacement);
    QFETCH(QString, rules);
    QFETCH(bool, warns);
    // Has to be announced before the call. Qt Test then also fails the row if the warning does not
    // come.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, "parser parent style error.");
    QCOMPARE(extractStyleRules(sheet, selector, replacement), rules);
}

TAMARO_TEST_MAIN(TestOvThemeConfig)
#include "tst_ovthemeconfig.moc"
