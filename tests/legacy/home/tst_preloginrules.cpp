// The older pre-login windows' decisions: a server entry's address and ports, how a launch link signs in,
// the phone account and its rule, and the agreement line built from server addresses.

#include <preloginrules.h>
#include <utils.h>

#include <QtTest>

using namespace PreLoginRules;

// Makes the enum usable as a test data column, for addColumn() and QFETCH alike. The macro
// specialises a Qt template, so it has to stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(PreLoginRules::ServerEntry)
Q_DECLARE_METATYPE(PreLoginRules::LinkSignIn)

class TestPreLoginRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: serverEntry_data() fills the table, then serverEntry() runs
    // once for each row. Renaming one slot without the other breaks the pair.
    void serverEntry_data();
    void serverEntry();
    void linkSignIn_data();
    void linkSignIn();
    void phoneAccounts_data();
    void phoneAccounts();
    void agreementAddressesAreEscapedInOnePass();
};

void TestPreLoginRules::serverEntry_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("httpPort");
    QTest::addColumn<QString>("httpsPort");
    QTest::addColumn<ServerEntry>("expected");
    // Short names for the three outcomes, so that a row reads as host, HTTP port, HTTPS port and
    // verdict.
    const auto ok = ServerEntry::Accepted;
    const auto address = ServerEntry::InvalidAddress;
    const auto port = ServerEntry::InvalidPort;
    QTest::newRow("dotted IPv4") << "10.10.1.20"
                                 << "7001"
                                 << "7443" << ok;
    QTest::newRow("host name") << "meet.example.com"
                               << "80"
                               << "443" << ok;
    // A very short name passes as long as it has two labels; the longer localhost below fails
    // because it has one.
    QTest::newRow("three characters") << "a.b"
                                      << "80"
                                      << "443" << ok;
    QTest::newRow("IPv6 compressed") << "fe80::1"
                                     << "80"
                                     << "443" << ok;
    QTest::newRow("IPv6 full") << "2001:db8:0:0:0:0:2:1"
                               << "80"
                               << "443" << ok;
    // The dotted tail stands for the last two groups of the IPv6 address.
    QTest::newRow("IPv6 dotted tail") << "::ffff:192.168.1.1"
                                      << "80"
                                      << "443" << ok;
    // An IPv6 address has eight groups, so the ninth makes this one invalid.
    QTest::newRow("IPv6 nine groups") << "1:2:3:4:5:6:7:8:9"
                                      << "80"
                                      << "443" << address;
    // With two gaps nobody could tell how many zero groups each of them stands for, so one is the
    // limit.
    QTest::newRow("IPv6 two gaps") << "1::2::3"
                                   << "80"
                                   << "443" << address;
    QTest::newRow("single label") << "localhost"
                                  << "80"
                                  << "443" << address;
    QTest::newRow("label starts with hyphen") << "-bad.example.com"
                                              << "80"
                                              << "443" << address;
    // Ports have fields of their own. A port written into the host is therefore reported as a bad
    // address, although both port fields are fine.
    QTest::newRow("with port") << "meet.example.com:8443"
                               << "80"
                               << "443" << address;
    QTest::newRow("empty name") << ""
                                << "80"
                                << "443" << address;
    // All three fields are wrong here, and the verdict fixes the order of the checks: the address
    // is judged first and hides the port errors.
    QTest::newRow("bad address before bad port") << "localhost"
                                                 << ""
                                                 << "" << address;
    QTest::newRow("empty http port") << "meet.example.com"
                                     << ""
                                     << "443" << port;
    QTest::newRow("empty https port") << "meet.example.com"
                                      << "80"
                                      << "" << port;
    QTest::newRow("letters") << "meet.example.com"
                             << "80a"
                             << "443" << port;
    QTest::newRow("zero") << "meet.example.com"
                          << "0"
                          << "443" << port;
    // 65536 is one above the largest port. This row also has the HTTPS port at fault, so checking
    // the HTTP port alone would not pass.
    QTest::newRow("above range") << "meet.example.com"
                                 << "80"
                                 << "65536" << port;
    // The value would be 80, but a sign is not a digit. A plain number conversion accepts the
    // plus, so the rule has to look at the characters too.
    QTest::newRow("signed") << "meet.example.com"
                            << "+80"
                            << "443" << port;
    // Both ends of the range, 1 and 65535, are themselves valid.
    QTest::newRow("range ends") << "meet.example.com"
                                << "1"
                                << "65535" << ok;
}

void TestPreLoginRules::serverEntry()
{
    QFETCH(QString, host);
    QFETCH(QString, httpPort);
    QFETCH(QString, httpsPort);
    QFETCH(ServerEntry, expected);
    QCOMPARE(checkServerEntry(host, httpPort, httpsPort), expected);
}

void TestPreLoginRules::linkSignIn_data()
{
    QTest::addColumn<QStringList>("fields"); // ids, user id, name, number, path, token
    QTest::addColumn<LinkSignIn>("expected");
    QTest::newRow("external ids with name and number")
        << QStringList{"ENT", "u1", "Li", "100200300", "", ""} << LinkSignIn::ExternalIds;
    QTest::newRow("external ids win over a token")
        << QStringList{"ENT", "u1", "Li", "100200300", "/login", "demo-token"} << LinkSignIn::ExternalIds;
    // Once both external ids are present the link is bound to that way of signing in. Without a
    // name the result is Nothing, even though a complete path and token are there to fall back on.
    QTest::newRow("external ids without name")
        << QStringList{"ENT", "u1", "", "100200300", "/login", "demo-token"} << LinkSignIn::Nothing;
    QTest::newRow("external ids without number")
        << QStringList{"ENT", "u1", "Li", "", "", ""} << LinkSignIn::Nothing;
    // A single external id does not count as an external sign-in, so the path and token decide.
    QTest::newRow("one external id is a token link")
        << QStringList{"ENT", "", "Li", "1", "/login", "demo-token"} << LinkSignIn::Token;
    QTest::newRow("token") << QStringList{"", "", "", "100200300", "/login", "demo-token"}
                           << LinkSignIn::Token;
    // A token counts only together with its path; alone it leaves the link anonymous.
    QTest::newRow("token without path")
        << QStringList{"", "", "", "1", "", "demo-token"} << LinkSignIn::Anonymous;
    // An empty link still signs in anonymously. Nothing is kept for links with both ids but no
    // name or no number.
    QTest::newRow("nothing") << QStringList{"", "", "", "", "", ""} << LinkSignIn::Anonymous;
}

void TestPreLoginRules::linkSignIn()
{
    QFETCH(QStringList, fields);
    QFETCH(LinkSignIn, expected);
    // The fields are filled by position, so each row needs exactly six texts in the order named at
    // the column.
    const LinkFields link{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    // The qualified name is needed: inside this class a plain linkSignIn would find the test slot
    // and not the rule.
    QCOMPARE(PreLoginRules::linkSignIn(link), expected);
}

void TestPreLoginRules::phoneAccounts_data()
{
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("valid");
    QTest::newRow("+86 eleven digits") << "+86"
                                       << "13800138000" << true;
    // For +86 the count has to be exactly eleven; this row and the next miss it by one on either
    // side.
    QTest::newRow("+86 ten digits") << "+86"
                                    << "1380013800" << false;
    QTest::newRow("+86 twelve digits") << "+86"
                                       << "138001380001" << false;
    // Other area codes ask for no fixed length, so one digit is enough.
    QTest::newRow("+1 one digit") << "+1"
                                  << "5" << true;
    QTest::newRow("+1234 any digits") << "+1234"
                                      << "5551234567890" << true;
    // Four digits pass in the row above, five are too many.
    QTest::newRow("five-digit area code") << "+12345"
                                          << "555" << false;
    QTest::newRow("no digits") << "+1"
                               << "" << false;
    QTest::newRow("no plus") << "86"
                             << "13800138000" << false;
}

void TestPreLoginRules::phoneAccounts()
{
    QFETCH(QString, areaCode);
    QFETCH(QString, digits);
    QFETCH(bool, valid);
    const QString account = phoneAccount(areaCode, digits);
    // The parts are joined with a hyphen and otherwise unchanged, even when they are invalid: +86
    // and 13800138000 give +86-13800138000. The phone rule then judges the joined text.
    QCOMPARE(account, areaCode + QLatin1Char('-') + digits);
    QCOMPARE(isValidPhoneNumber(account), valid);
}

void TestPreLoginRules::agreementAddressesAreEscapedInOnePass()
{
    // The first address carries quotes, angle brackets and a literal %2. If the texts were filled
    // in one after another with arg(), that %2 would be taken for a placeholder and replaced by a
    // later text.
    const QString line = agreementLinks(
        QStringLiteral("https://s.example/a?x=1&y=\"><script>%2"), QStringLiteral("https://p.example/<b>"),
        QStringLiteral("《服务协议》"), QStringLiteral("和"), QStringLiteral("《隐私政策》"));
    // The ampersand becomes &amp; once and the quote becomes &quot;, so the address cannot end the
    // attribute early. The %2 comes through untouched.
    QVERIFY(
        line.contains(QStringLiteral("href=\"https://s.example/a?x=1&amp;y=&quot;&gt;&lt;script&gt;%2\"")));
    QVERIFY(line.contains(QStringLiteral("href=\"https://p.example/&lt;b&gt;\"")));
    QVERIFY(!line.contains(QStringLiteral("<script>")));
    QCOMPARE(line.count(QStringLiteral("<a href=")), 2);
    // The joining word stands between the two links and belongs to neither.
    QVERIFY(line.contains(QStringLiteral("《服务协议》</span></a>和<a")));
}

TAMARO_TEST_MAIN(TestPreLoginRules)
#include "tst_preloginrules.moc"
