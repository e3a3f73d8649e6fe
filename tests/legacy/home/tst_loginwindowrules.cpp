// The older login window's shared text rules as tables: the name filter, the account split of the code
// tab, the account tab's error texts, the forgotten-password message, the agreement text and the server
// address field. The new-password rule is the current login's (tst_ovloginservices).

#include <login/loginwindowrules.h>

#include <QtTest>

using namespace LoginWindowRules;

// Each test runs once per row of the _data method of the same name; QFETCH reads the columns by
// name and type, so both sides must agree. The rules are called directly, with no window.
class TestLoginWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void nameFilter_data();
    void nameFilter();
    void phoneSplit_data();
    void phoneSplit();
    void accountError_data();
    void accountError();
    void forgetMessage_data();
    void forgetMessage();
    void agreement_data();
    void agreement();
    void serverAddress_data();
    void serverAddress();
};

void TestLoginWindowRules::nameFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("filtered");
    QTest::newRow("plain") << "Li Lei" << QString() << "Li Lei";
    // Blanks at both ends go, and a run of three inside becomes one.
    QTest::newRow("blanks collapse") << "  Li   Lei " << QString() << "Li Lei";
    // The four bytes are one character but two UTF-16 units in a QString. Both must go, and no
    // blank takes their place.
    QTest::newRow("emoji dropped") << QString::fromUtf8("Li\xF0\x9F\x98\x80Lei") << QString() << "LiLei";
    QTest::newRow("chinese kept") << QString::fromUtf8("李雷") << QString() << QString::fromUtf8("李雷");
    // A rule lists the allowed ranges, each ended by a semicolon. The doubled backslash passes the
    // escape on as text for the filter to read. Here 李 fits the first range and "lei" the second;
    // the blank, the capitals and the digit fall out.
    QTest::newRow("server rule") << QString::fromUtf8("李lei ABC9") << "\\u4e00-\\u9fa5;a-z;"
                                 << QString::fromUtf8("李lei");
    // Characters with a meaning in regular expressions count as ordinary text when typed: outside
    // a-c they are dropped, and a, b and c remain.
    QTest::newRow("server rule no pattern") << "a.*b[c]"
                                            << "a-c;"
                                            << "abc";
}

void TestLoginWindowRules::nameFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, rule);
    QFETCH(QString, filtered);
    QCOMPARE(filterName(typed, rule), filtered);
}

void TestLoginWindowRules::phoneSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("phone");
    // The digits after the plus are "8613800138000"; the lookup answers 86, and the rest is the
    // phone.
    QTest::newRow("plus 86 and digits") << "+8613800138000" << true << "+86"
                                        << "13800138000";
    // Nothing before the hyphen means the default area, +86.
    QTest::newRow("hyphen first") << "-13800138000" << true << "+86"
                                  << "13800138000";
    // The part before the hyphen is the area and gets its plus here.
    QTest::newRow("852 hyphen") << "852-61234567" << true << "+852"
                                << "61234567";
    QTest::newRow("plain digits") << "13800138000" << true << "+86"
                                  << "13800138000";
    QTest::newRow("letters") << "li@example.com" << false << ""
                             << "";
    // No known code fits 99912345, yet the split still succeeds, with the default area and an
    // empty phone.
    QTest::newRow("unknown plus code") << "+99912345" << true << "+86"
                                       << "";
    // With nothing after the hyphen the 852 is not kept either; the area falls back to +86.
    QTest::newRow("hyphen, empty second") << "852-" << true << "+86"
                                          << "";
}

void TestLoginWindowRules::phoneSplit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, area);
    QFETCH(QString, phone);
    // Stands in for the table of area codes. It expects digits without the plus, and an empty
    // answer means no match. Neither code begins with the other, so their order does not matter.
    const auto match = [](const QString &digits) {
        for (const char *code : {"86", "852"}) {
            if (digits.startsWith(code))
                return QString::fromLatin1(code);
        }
        return QString();
    };
    const PhoneSplit split = splitPhoneAccount(text, match);
    QCOMPARE(split.ok, ok);
    // For refused text the area and phone are left unchecked.
    if (!ok)
        return;
    QCOMPARE(split.area, area);
    QCOMPARE(split.phone, phone);
}

void TestLoginWindowRules::accountError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("privateBuild");
    QTest::addColumn<QString>("serverMessage");
    QTest::addColumn<QString>("expected");
    const QString forgot = QString::fromUtf8("如果忘记密码请点击“忘记了”找回密码");
    const QString wrong = QString::fromUtf8("用户名或密码不正确");
    const QString noServer = QString::fromUtf8("无法连接服务器，请稍后重试");
    const QString timeout = QString::fromUtf8("登录超时，请检查您的网络或者本机防火墙配置");
    // The first two failures show the text of the code itself; the third switches to the advice on
    // a forgotten password.
    QTest::newRow("2001 first") << 2001 << 1 << false << ""
                                << "text 2001";
    QTest::newRow("2001 second") << 2001 << 2 << false << ""
                                 << "text 2001";
    QTest::newRow("2001 third") << 2001 << 3 << false << "" << forgot;
    // A private build gets the plain wrong-password text where others are pointed to password
    // recovery.
    QTest::newRow("2001 third private") << 2001 << 3 << true << "" << wrong;
    QTest::newRow("2004 fourth") << 2004 << 4 << false << "" << forgot;
    // Connection errors such as 28 and 5 keep their own text however many failures were counted,
    // since the password is not the cause.
    QTest::newRow("28 after three keeps its text") << 28 << 3 << false << "" << noServer;
    QTest::newRow("5 after three keeps its text") << 5 << 5 << false << "" << timeout;
    QTest::newRow("5705 always") << 5705 << 9 << false << ""
                                 << QString::fromUtf8("您的登录认证已经失效，请重新登录");
    // Unlike 2001, this code gives the advice without any counted failure.
    QTest::newRow("4104") << 4104 << 0 << false << "" << forgot;
    QTest::newRow("4104 private") << 4104 << 0 << true << "" << wrong;
    QTest::newRow("4103 server") << 4103 << 0 << false << "srv"
                                 << "srv";
    // Without words from the server, 1030 borrows the text of 4103, just as 2040 below borrows
    // that of 3080.
    QTest::newRow("1030 text of 4103") << 1030 << 0 << false << ""
                                       << "text 4103";
    QTest::newRow("2040 text of 3080") << 2040 << 0 << false << ""
                                       << "text 3080";
    // For a code without a rule of its own the server's words win; if there are none, the text of
    // the code is used.
    QTest::newRow("other server words") << 9999 << 0 << false << "srv"
                                        << "srv";
    QTest::newRow("other") << 9999 << 0 << false << ""
                           << "text 9999";
}

void TestLoginWindowRules::accountError()
{
    QFETCH(int, error);
    QFETCH(int, failures);
    QFETCH(bool, privateBuild);
    QFETCH(QString, serverMessage);
    QFETCH(QString, expected);
    LoginFailure failure;
    failure.error = error;
    failure.failures = failures;
    failure.privateBuild = privateBuild;
    failure.serverMessage = serverMessage;
    QCOMPARE(accountErrorText(failure, [](int code) { return QStringLiteral("text %1").arg(code); }),
             expected);
}

void TestLoginWindowRules::forgetMessage_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("phone") << "+86-13800138000" << false << "zh_CN"
                           << QString::fromUtf8("已向 +86-13800138000 发送验证码信息");
    QTest::newRow("short mail") << "li@example.com" << true << "zh_CN"
                                << QString::fromUtf8("已向 li@example.com 发送验证码信息");
    // The 28 characters are cut to the first 11, three dots and the last 11, which makes 25;
    // "lmnop@" is lost. The 14 characters of the row above stay whole.
    QTest::newRow("thirty-character mail")
        << "abcdefghijklmnop@example.com" << true << "zh_CN"
        << QString::fromUtf8("已向 abcdefghijk...example.com 发送验证码信息");
    // The English text leaves the address out, and its trailing blank is part of the result.
    QTest::newRow("english mail") << "abcdefghijklmnop@example.com" << true << "en_US"
                                  << "The verification code has been sent ";
}

void TestLoginWindowRules::forgetMessage()
{
    QFETCH(QString, account);
    QFETCH(bool, email);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(forgetCodeSentMessage(account, email, language), expected);
}

void TestLoginWindowRules::agreement_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("charsPerLine");
    QTest::addColumn<QString>("expected");
    const QString privacy =
        QStringLiteral("<a href=\"https://h.example/p\"><span style=\"text-decoration:none\">D </span></a>");
    // The ampersand in the address and the "<" in the text are both escaped. Zero characters per
    // line means no breaks.
    QTest::newRow("one line") << "https://h.example/s?a=1&b=2" << 0
                              << QStringLiteral(
                                     "<html><head/><body><p> AB <a href=\"https://h.example/s?a=1&amp;b=2\">"
                                     "<span style=\"text-decoration:none\">C </span></a>x&lt;y ") +
                                     privacy + "</p></body></html>";
    // An address of another scheme leaves C as plain text, while the privacy link is unaffected.
    QTest::newRow("other scheme has no link")
        << "javascript:alert(1)" << 0
        << QStringLiteral("<html><head/><body><p> AB C x&lt;y ") + privacy + "</p></body></html>";
    // The count runs on across the parts: AB, Cx, <y, D. Blanks are not counted and "&lt;" counts
    // as one. A break goes right before the next character, hence inside the link for C and D, and
    // none follows the last one.
    QTest::newRow("broken every two")
        << "https://h.example/s" << 2
        << QStringLiteral("<html><head/><body><p> AB <a href=\"https://h.example/s\">"
                          "<span style=\"text-decoration:none\"><br/>C </span></a>x<br/>&lt;y "
                          "<a href=\"https://h.example/p\"><span style=\"text-decoration:none\"><br/>D "
                          "</span></a></p></body></html>");
}

void TestLoginWindowRules::agreement()
{
    QFETCH(QString, service);
    QFETCH(int, charsPerLine);
    QFETCH(QString, expected);
    // The second and fourth parts become the links, to the service and the privacy address; the
    // others stay text.
    const QStringList parts{QStringLiteral("AB"), QStringLiteral("C"), QStringLiteral("x<y"),
                            QStringLiteral("D")};
    QCOMPARE(agreementText(parts, service, QStringLiteral("https://h.example/p"), charsPerLine), expected);
}

void TestLoginWindowRules::serverAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // Port 0 in the result means that none was given; typed as a port, 0 is refused below.
    QTest::newRow("host") << "meet.example.com" << true << "meet.example.com" << 0;
    QTest::newRow("host and port") << "meet.example.com:8443" << true << "meet.example.com" << 8443;
    QTest::newRow("no dot") << "localhost" << false << "" << 0;
    QTest::newRow("port 0") << "meet.example.com:0" << false << "" << 0;
    QTest::newRow("port 65536") << "meet.example.com:65536" << false << "" << 0;
    QTest::newRow("port text") << "meet.example.com:80a" << false << "" << 0;
    // A colon promises a port, so a bare one is refused, although the host alone would pass.
    QTest::newRow("empty port") << "meet.example.com:" << false << "" << 0;
    // The highest port accepted; 65536 above is the first one too large.
    QTest::newRow("port 65535") << "meet.example.com:65535" << true << "meet.example.com" << 65535;
}

void TestLoginWindowRules::serverAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, host);
    QFETCH(int, port);
    const ServerAddress address = parseServerAddress(text);
    QCOMPARE(address.ok, ok);
    // Host and port are compared for refused text too, so a failed parse must leave them empty and
    // 0.
    QCOMPARE(address.host, host);
    QCOMPARE(address.port, port);
}

TAMARO_TEST_APPLESS_MAIN(TestLoginWindowRules)
#include "tst_loginwindowrules.moc"
