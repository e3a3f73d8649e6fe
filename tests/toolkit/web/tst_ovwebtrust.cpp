/*
 * Feeds isTrustedPageUrl a table of page addresses and compares each verdict with the expected
 * one. initTestCase first lays out a small folder tree in m_dir, and the data function then builds
 * its file addresses from that tree. The test function runs once per row with the same two
 * configured origins, so a row varies just the page and the module folder.
 */
#include "ovwebtrust.h"

#include <QtTest>

class TestOvWebTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyServerHostsAndTheModuleFolderAreTrusted_data();
    void onlyServerHostsAndTheModuleFolderAreTrusted();

private:
    QTemporaryDir m_dir;
};

void TestOvWebTrust::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("module/pages"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("module-other"))));
    // One file lies in the module folder, one in a folder whose name merely starts the same, and
    // one beside both, so the file rows name paths that exist on disk.
    for (const char *name : {"module/pages/a.html", "module-other/b.html", "outside.html"}) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestOvWebTrust::onlyServerHostsAndTheModuleFolderAreTrusted_data()
{
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QString>("moduleFolder");
    QTest::addColumn<bool>("trusted");

    const QString module = m_dir.filePath(QStringLiteral("module"));
    const auto local = [this](const char *name) {
        return QUrl::fromLocalFile(m_dir.filePath(QLatin1String(name)));
    };
    QTest::newRow("server host") << QUrl(QStringLiteral("https://meet.example/p?x=1")) << QString() << true;
    // 443 is the default port of https, so naming it must give the same verdict as leaving it out.
    QTest::newRow("server host, its port named")
        << QUrl(QStringLiteral("https://meet.example:443/")) << QString() << true;
    QTest::newRow("server host over plain http")
        << QUrl(QStringLiteral("http://meet.example/p")) << QString() << false;
    QTest::newRow("server host on another port")
        << QUrl(QStringLiteral("https://meet.example:8443/p")) << QString() << false;
    QTest::newRow("page address as configured")
        << QUrl(QStringLiteral("http://pages.example:8080/a")) << QString() << true;
    // Without a port http means 80, while the origin list names 8080 for this host, so the two do
    // not match.
    QTest::newRow("page address on the default port")
        << QUrl(QStringLiteral("http://pages.example/a")) << QString() << false;
    QTest::newRow("host case ignored") << QUrl(QStringLiteral("https://MEET.example/")) << QString() << true;
    QTest::newRow("other host") << QUrl(QStringLiteral("https://evil.example/meet.example")) << QString()
                                << false;
    QTest::newRow("host as a subdomain")
        << QUrl(QStringLiteral("https://meet.example.evil.example/")) << QString() << false;
    QTest::newRow("user info naming the host")
        << QUrl(QStringLiteral("https://meet.example@evil.example/")) << QString() << false;
    QTest::newRow("file in the module folder") << local("module/pages/a.html") << module << true;
    QTest::newRow("file beside the module folder") << local("outside.html") << module << false;
    // The path starts with the characters of the module folder's path, so a plain prefix
    // comparison without a separator would accept it.
    QTest::newRow("folder sharing the name's start") << local("module-other/b.html") << module << false;
    // The two .. steps lead back to m_dir, which leaves outside.html, although the text of the
    // path starts with the module folder.
    QTest::newRow("climbing out of the folder")
        << local("module/pages/../../outside.html") << module << false;
    // An empty module folder must not match a local path.
    QTest::newRow("file without a module") << local("module/pages/a.html") << QString() << false;
    QTest::newRow("other scheme") << QUrl(QStringLiteral("data:text/html,x")) << module << false;
    QTest::newRow("resource page") << QUrl(QStringLiteral("qrc:/pages/a.html")) << module << false;
}

void TestOvWebTrust::onlyServerHostsAndTheModuleFolderAreTrusted()
{
    QFETCH(QUrl, page);
    QFETCH(QString, moduleFolder);
    QFETCH(bool, trusted);
    const QStringList origins{QStringLiteral("https://meet.example:443"),
                              QStringLiteral("http://pages.example:8080")};
    QCOMPARE(isTrustedPageUrl(page, origins, moduleFolder), trusted);
}

TAMARO_TEST_MAIN(TestOvWebTrust)
#include "tst_ovwebtrust.moc"
