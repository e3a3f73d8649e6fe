/*
 * Checks the places where the client meets the desktop: text encoding, settings pages, file
 * dialogs, user folders and package installation. No real dialog or desktop tool is needed,
 * because a log callback, a fake chooser, a temporary home and small shell scripts take their
 * place. The replacements that change process-wide state, the chooser and PATH, are undone within
 * their own test so that later ones see the normal state.
 */
#include <codepage.h>
#include <filechooser.h>
#include <packageopener.h>
#include <systemsettingsopener.h>
#include <testenvironment.h>

#include <QtTest>

class TestDesktopSeams : public QObject
{
    Q_OBJECT

private slots:
    void gbkKnowsWhatItCannotEncode_data();
    void gbkKnowsWhatItCannotEncode();
    void settingsPagesAreLoggedNotOpened();
    void fakeChooserAnswersInsteadOfTheDialog();
    void savedFileTakesTheFilterSuffix_data();
    void savedFileTakesTheFilterSuffix();
    void userFolderIsTheHomeWhereTheKindIsMissing();
    void packageGoesToNoDesktopThatNamesNoHandler_data();
    void packageGoesToNoDesktopThatNamesNoHandler();
};

void TestDesktopSeams::gbkKnowsWhatItCannotEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("ascii") << QStringLiteral("LocalRecord") << true;
    QTest::newRow("simplified chinese") << QStringLiteral("本地录制") << true;
    // This character lies outside the Basic Multilingual Plane and GBK has no code for it.
    QTest::newRow("emoji") << QStringLiteral("rec \U0001F600") << false;
}

void TestDesktopSeams::gbkKnowsWhatItCannotEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, encodable);
    QCOMPARE(CodePage::canEncodeGbk(text), encodable);
    // The round trip must hold for each row, so text that GBK cannot encode still has to pass to
    // the engine's form and back unchanged.
    QCOMPARE(CodePage::fromEngineText(CodePage::toEngineText(text)), text);
    if (encodable)
        QVERIFY(!CodePage::toGbk(text).isEmpty());
}

void TestDesktopSeams::settingsPagesAreLoggedNotOpened()
{
    QStringList lines;
    SystemSettingsOpener opener([&lines](const QString &line) { lines.append(line); });
    // The opener reports false, and the single logged line must name the page that was asked for.
    QVERIFY(!opener.open(QStringLiteral("privacy-webcam")));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QLatin1String("privacy-webcam")));
}

void TestDesktopSeams::fakeChooserAnswersInsteadOfTheDialog()
{
    QVERIFY(dynamic_cast<QtFileChooser *>(IFileChooser::instance()));
    {
        // The fake is the current chooser only while it lives. The checks before and after this
        // block show that the Qt chooser is in place again once it is destroyed.
        FakeFileChooser fake;
        fake.saveFile = QStringLiteral("/tmp/snapshot.png");
        QCOMPARE(IFileChooser::instance()->chooseSaveFile(nullptr, QStringLiteral("另存为"),
                                                          QStringLiteral("/tmp"), QStringLiteral("*.png")),
                 fake.saveFile);
        // No folder was set on the fake, so it answers with an empty string, but the request is
        // still recorded as the second one.
        QVERIFY(IFileChooser::instance()->chooseFolder(nullptr, QString(), QStringLiteral("/tmp")).isEmpty());
        QCOMPARE(fake.requests.size(), 2);
        QCOMPARE(fake.requests.at(0).kind, QStringLiteral("save"));
        QCOMPARE(fake.requests.at(0).filter, QStringLiteral("*.png"));
        QCOMPARE(fake.requests.at(1).path, QStringLiteral("/tmp"));
    }
    QVERIFY(dynamic_cast<QtFileChooser *>(IFileChooser::instance()));
}

void TestDesktopSeams::savedFileTakesTheFilterSuffix_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("bare pattern") << "/tmp/board"
                                  << "*.png"
                                  << "/tmp/board.png";
    // The suffix has to be found inside the parentheses, with the label and the trailing semicolon
    // ignored.
    QTest::newRow("named filter") << "/tmp/notes"
                                  << "Text file(*.txt);"
                                  << "/tmp/notes.txt";
    QTest::newRow("own suffix kept") << "/tmp/board.jpg"
                                     << "*.png"
                                     << "/tmp/board.jpg";
    QTest::newRow("no filter") << "/tmp/captions"
                               << ""
                               << "/tmp/captions";
    // An empty name means no file was chosen and must stay empty; adding the suffix would turn it
    // into a file called ".png".
    QTest::newRow("cancelled") << ""
                               << "*.png"
                               << "";
}

void TestDesktopSeams::savedFileTakesTheFilterSuffix()
{
    QFETCH(QString, file);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QCOMPARE(withFilterSuffix(file, filter), saved);
}

void TestDesktopSeams::userFolderIsTheHomeWhereTheKindIsMissing()
{
    const QString home = useTemporaryHome();
    // The temporary home has no pictures folder yet, so the home itself is the answer.
    QCOMPARE(userFolder(QStandardPaths::PicturesLocation), QDir::homePath());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // writableLocation() names the folder whether or not it exists. This check comes before
    // mkpath() so that nothing is created outside the temporary home.
    QVERIFY(pictures.startsWith(home));
    QVERIFY(QDir().mkpath(pictures));
    // The same call now gives the folder itself, because it exists.
    QCOMPARE(userFolder(QStandardPaths::PicturesLocation), pictures);
}

void TestDesktopSeams::packageGoesToNoDesktopThatNamesNoHandler_data()
{
    QTest::addColumn<QByteArray>("query");
    // With a handler the desktop's own opener takes it, which no offscreen test has (the forced-update
    // journey walks that road).
    QTest::newRow("no handler named") << QByteArray("#!/bin/sh\nexit 0\n");
    // The query tool itself fails here, while the row above succeeds but prints nothing. Both must
    // be treated as having no handler.
    QTest::newRow("query fails") << QByteArray("#!/bin/sh\nexit 4\n");
}

void TestDesktopSeams::packageGoesToNoDesktopThatNamesNoHandler()
{
    QFETCH(QByteArray, query);
    // The desktop's tools, played by scripts: the opener records what it was given.
    QTemporaryDir bin;
    // Succeeds only if the whole script was written and made executable. The file is closed when
    // the lambda returns, which matters because Linux refuses to run a file that is still open for
    // writing.
    const auto tool = [&bin](const char *name, const QByteArray &script) {
        QFile file(bin.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write(script) == script.size() &&
               file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Only the opener script creates this file, so its absence shows that the script left no trace
    // of a call.
    const QString record = bin.filePath(QStringLiteral("opened"));
    QVERIFY(tool("xdg-mime", query));
    QVERIFY(tool("xdg-open", "#!/bin/sh\necho \"$1\" > '" + record.toUtf8() + "'\n"));
    // These bytes are the signature that starts an ar archive, the container format of Debian
    // packages.
    QVERIFY(tool("package.deb", "!<arch>\n"));
    const QByteArray path = qgetenv("PATH");
    // The scripts' folder goes in front, so they are found before the system's tools while
    // everything else still resolves.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    PackageOpener opener;
    const bool handed = opener.open(bin.filePath(QStringLiteral("package.deb")));
    // PATH is restored before the checks, since a failing QVERIFY returns at once and would leave
    // the changed value to later tests.
    qputenv("PATH", path);
    QVERIFY(!handed);
    QVERIFY(!QFile::exists(record));
}

TAMARO_TEST_MAIN(TestDesktopSeams)
#include "tst_desktopseams.moc"
