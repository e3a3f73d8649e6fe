/*
 * Checks how mapToModuleUrl turns an online address into the local file address of a module's
 * entry page, and when it refuses. One folder tree is built for the whole class: an entry page
 * inside the module folder, a file beside that folder, and a link inside that points to it. The
 * mapping rows follow the query and fragment through the change, and the refusal rows cover
 * entries that are absent or lead outside.
 */
#include "ovwebmoduleurl.h"

#include <QtTest>

class TestOvWebModuleUrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mapsToTheFileInsideTheFolder_data();
    void mapsToTheFileInsideTheFolder();
    void refusesMissingOrOutsideFiles_data();
    void refusesMissingOrOutsideFiles();

private:
    // Owns the whole tree, including the file outside the module folder, and deletes it with the
    // test object.
    QTemporaryDir m_root;
    QString m_folder; // a module folder whose name needs encoding in a URL
};

void TestOvWebModuleUrl::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Pasted unencoded into an address, # would start the fragment, ? would start the query and
    // %20 would be decoded to a space, so the mapping has to encode the path properly.
    m_folder = m_root.filePath(QStringLiteral("mod #1 ?a=%20"));
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/pages")));
    // The second name climbs one level, so it lands in m_root beside the module folder. Opening
    // for writing is enough to create the files; their content does not matter here.
    for (const QString &name : {QStringLiteral("/pages/index.html"), QStringLiteral("/../secret.html")}) {
        QFile file(m_folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The link's own path lies inside the folder and only its target is outside. Comparing path
    // texts would accept it, so the check has to resolve links first.
    QVERIFY(QFile::link(m_root.filePath(QStringLiteral("secret.html")),
                        m_folder + QStringLiteral("/pages/link.html")));
}

void TestOvWebModuleUrl::mapsToTheFileInsideTheFolder_data()
{
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("query and fragment kept") << "https://h.example/a?a=1#/home"
                                             << ""
                                             << ""
                                             << "a=1"
                                             << "/home";
    // An empty query differs from none: the mapped address keeps a bare ?, which is why the test
    // requires hasQuery() even in this row.
    QTest::newRow("no query still ends in ?") << "https://h.example/a"
                                              << ""
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("extra query appended") << "https://h.example/a?a=1"
                                          << "&mode=2"
                                          << ""
                                          << "a=1&mode=2"
                                          << "";
    // The query already contains mode=2, so the extra part must not be added a second time.
    QTest::newRow("extra query already present") << "https://h.example/a?a=1&mode=2"
                                                 << "&mode=2"
                                                 << ""
                                                 << "a=1&mode=2"
                                                 << "";
    // The order is the page's own query, then the extra part, then the added one: a=1, &mode=2,
    // &page=room. All of it goes before the fragment, which stays last.
    QTest::newRow("added parameters after the extra query") << "https://h.example/a?a=1#/x"
                                                            << "&mode=2"
                                                            << "&page=room"
                                                            << "a=1&mode=2&page=room"
                                                            << "/x";
    // The added text has no leading & here and already stands in the query, so the result stays
    // page=room.
    QTest::newRow("added parameters already present") << "https://h.example/a?page=room"
                                                      << ""
                                                      << "page=room"
                                                      << "page=room"
                                                      << "";
    // Decoding would change the meaning: %26 would become a parameter separator and %23 would
    // begin a fragment.
    QTest::newRow("encoded query stays encoded") << "https://h.example/a?q=a%26b%23c"
                                                 << ""
                                                 << ""
                                                 << "q=a%26b%23c"
                                                 << "";
}

void TestOvWebModuleUrl::mapsToTheFileInsideTheFolder()
{
    QFETCH(QString, online);
    QFETCH(QString, extra);
    QFETCH(QString, added);
    QFETCH(QString, query);
    QFETCH(QString, fragment);

    const OvModuleUrlResult result =
        mapToModuleUrl(m_folder, QStringLiteral("pages/index.html"), QUrl(online), extra, added);
    QCOMPARE(result.status, OvModuleUrlResult::Mapped);
    QVERIFY(result.url.isLocalFile());
    // The expected path is made canonical too, since the temporary folder may itself be reached
    // through a link and would then differ in text from the resolved result.
    QCOMPARE(result.url.toLocalFile(),
             QFileInfo(m_folder + QStringLiteral("/pages/index.html")).canonicalFilePath());
    QVERIFY(result.url.hasQuery());
    QCOMPARE(result.url.query(QUrl::FullyEncoded), query);
    QCOMPARE(result.url.fragment(), fragment);
    QVERIFY(result.url.toString(QUrl::FullyEncoded).startsWith(QLatin1String("file:///")));
    QVERIFY(!result.url.toString(QUrl::FullyEncoded).startsWith(QLatin1String("file:////")));
}

void TestOvWebModuleUrl::refusesMissingOrOutsideFiles_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("status");

    QTest::newRow("missing file") << "pages/none.html" << int(OvModuleUrlResult::MissingFile);
    // An empty entry resolves to the module folder itself. That is not outside, so it has to be
    // reported as missing and not as an escape.
    QTest::newRow("empty entry is the folder, not a file") << "" << int(OvModuleUrlResult::MissingFile);
    QTest::newRow("climbs out of the folder") << "../secret.html" << int(OvModuleUrlResult::OutsideFolder);
    QTest::newRow("link pointing outside") << "pages/link.html" << int(OvModuleUrlResult::OutsideFolder);
    // Surplus upward steps stop at the root, so this names an existing system file on Unix however
    // deep the temporary folder lies.
    QTest::newRow("far above the folder")
        << "../../../../../../../../../../etc/passwd" << int(OvModuleUrlResult::OutsideFolder);
}

void TestOvWebModuleUrl::refusesMissingOrOutsideFiles()
{
    QFETCH(QString, entry);
    QFETCH(int, status);
    const OvModuleUrlResult result = mapToModuleUrl(
        m_folder, entry, QUrl(QStringLiteral("https://h.example/a?a=1")), QString(), QString());
    QCOMPARE(int(result.status), status);
    // A refusal carries no usable address, so a caller that overlooks the status has nothing to
    // load.
    QVERIFY(!result.url.isValid());
}

TAMARO_TEST_MAIN(TestOvWebModuleUrl)
#include "tst_ovwebmoduleurl.moc"
