// The in-page link schemes as a pure function of the link: which signals each scheme and word raises,
// with parameters read from the query and decoded, and which page origins may act at all.

#include <schemelink.h>

#include <QtTest>

// Lets the signal list travel through QVariant, which the test table needs for its column and for
// QFETCH.
Q_DECLARE_METATYPE(QVector<SchemeLinkSignal>)

namespace {
using Signals = QVector<SchemeLinkSignal>;

SchemeLinkSignal linkSignal(SchemeLinkSignal::Kind kind, const QStringList &arguments = {})
{
    return SchemeLinkSignal{kind, arguments};
}

// Text for the failure message, one kind(argument|argument) per signal. Empty arguments stay
// visible: a number 5 without a schedule is written as 5| between the brackets.
QString describeSignals(const Signals &list)
{
    QStringList parts;
    for (const SchemeLinkSignal &signal : list)
        parts.append(QString::number(signal.kind) + QLatin1Char('(') +
                     signal.arguments.join(QLatin1Char('|')) + QLatin1Char(')'));
    return parts.join(QLatin1String(", "));
}
} // namespace

class TestSchemeLink : public QObject
{
    Q_OBJECT
private slots:
    void linksRaiseTheirSignals_data();
    void linksRaiseTheirSignals();
    void onlyOwnPagesMayAct_data();
    void onlyOwnPagesMayAct();
};

// Each row gives a link and the exact list of signals expected from it, in order; an empty list
// means that the link is ignored.
void TestSchemeLink::linksRaiseTheirSignals_data()
{
    using S = SchemeLinkSignal;
    QTest::addColumn<QString>("link");
    QTest::addColumn<Signals>("expected");
    const QString pdf = QStringLiteral("https://a.example/f.pdf");

    // The country code is put in front of the number as written, zeros included: 0086 and 12345
    // give 008612345. The second argument is the schedule id, empty when the link has none.
    QTest::newRow("call with country code")
        << "tamaro://call?number=12345&cCode=0086" << Signals{linkSignal(S::MeetingStart, {"008612345", ""})};
    // No zeros are added to a short code: 86 and 1 give 861.
    QTest::newRow("country code taken whole")
        << "tamaro://call?number=1&cCode=86" << Signals{linkSignal(S::MeetingStart, {"861", ""})};
    // The texts null and undefined count as no code, wherever the item stands in the query.
    QTest::newRow("country code null is left out") << "tamaro://call?number=100200300&cCode=null"
                                                   << Signals{linkSignal(S::MeetingStart, {"100200300", ""})};
    QTest::newRow("country code undefined is left out")
        << "tamaro://call?cCode=undefined&number=1" << Signals{linkSignal(S::MeetingStart, {"1", ""})};
    // With a uid the argument keeps its name, uid=777, and ends before the next item.
    QTest::newRow("call by uid keeps the prefix")
        << "tamaro://call?uid=777&x=1" << Signals{linkSignal(S::MeetingStart, {"uid=777", ""})};
    QTest::newRow("call with schedule") << "tamaro://call?number=5&scheduledMeetingId=S9"
                                        << Signals{linkSignal(S::MeetingStart, {"5", "S9"})};
    QTest::newRow("call without number") << "tamaro://call?x=1" << Signals{};
    // The text call occurs twice in this link, in callback and as the value of fromPage, yet no
    // meeting starts. The signal carries the whole link, then the callback, then the page.
    QTest::newRow("notice parent wins over call")
        << "tamaro://noticeparent?callback=cb&fromPage=call"
        << Signals{linkSignal(S::NoticeParentCallback,
                              {"tamaro://noticeparent?callback=cb&fromPage=call", "cb", "call"})};
    // The order of arguments is schedule id, number, title, whatever the order in the link.
    QTest::newRow("host meeting, name ends at its item")
        << "tamaro://hostmeeting?number=888&title=Weekly&x=1"
        << Signals{linkSignal(S::CompereStart, {"", "888", "Weekly"})};
    // Recall and callback both contain call, but the link's word is hostmeeting, so only that
    // signal is raised.
    QTest::newRow("host meeting whose title holds call")
        << "tamaro://hostmeeting?number=888&title=Recall&callback=1"
        << Signals{linkSignal(S::CompereStart, {"", "888", "Recall"})};
    // The escapes are UTF-8, three bytes for each of the two characters, and the title arrives
    // decoded.
    QTest::newRow("host meeting title decoded")
        << "tamaro://hostmeeting?number=9&title=%E5%91%A8%E4%BC%9A&scheduledMeetingId=A1"
        << Signals{linkSignal(S::CompereStart, {"A1", "9", QStringLiteral("周会")})};
    QTest::newRow("host meeting without number") << "tamaro://hostmeeting?title=x" << Signals{};
    // The address is Base64 in the link and arrives as plain text.
    QTest::newRow("open in browser") << "tamaro://openbrowser?url=aHR0cHM6Ly9hLmV4YW1wbGUvZi5wZGY="
                                     << Signals{linkSignal(S::FileDownloadUrl, {pdf})};
    // The %3D has to become the = padding before the Base64 step; both spellings give the same
    // address.
    QTest::newRow("open in browser, padding encoded")
        << "tamaro://openbrowser?url=aHR0cHM6Ly9hLmV4YW1wbGUvZi5wZGY%3D"
        << Signals{linkSignal(S::FileDownloadUrl, {pdf})};
    // The characters @ and * are outside the Base64 alphabet, so no signal is raised rather than
    // one with a broken address.
    QTest::newRow("address that does not decode") << "tamaro://openbrowser?url=@@not*base64" << Signals{};
    // The whole link is handed on, so the == inside the code survives.
    QTest::newRow("third login") << "tamaro://thridauth?code=abc==&type=2"
                                 << Signals{
                                        linkSignal(S::ThirdLogin, {"tamaro://thridauth?code=abc==&type=2"})};
    QTest::newRow("notice height") << "tamaro://notice-center?height=120"
                                   << Signals{linkSignal(S::AnnouncementWebHeight, {"120"})};
    // A height that is not a number still raises the signal, with 0.
    QTest::newRow("notice height not a number")
        << "tamaro://notice-center?height=abc" << Signals{linkSignal(S::AnnouncementWebHeight, {"0"})};
    QTest::newRow("open message") << "tamaro://open-message"
                                  << Signals{linkSignal(S::OpenNotificationCenter)};
    // An item named call in the query does not stand in for the link's word.
    QTest::newRow("unknown word") << "tamaro://somethingelse?call=1" << Signals{};
    // One link raises two signals, the live one first. The meeting number comes from rookNumber.
    QTest::newRow("live call") << "ameral-call://join?rookNumber=55&livingNo=7"
                               << Signals{linkSignal(S::LiveStart,
                                                     {"ameral-call://join?rookNumber=55&livingNo=7"}),
                                          linkSignal(S::MeetingStart, {"55", ""})};
    // Here the number is read from conferenceRoomNumber, but the arguments keep the hostmeeting
    // order.
    QTest::newRow("control meeting")
        << "ameral-controlmeeting://x?conferenceRoomNumber=123&title=T&scheduledMeetingId=S"
        << Signals{linkSignal(S::CompereStart, {"S", "123", "T"})};
    QTest::newRow("control live") << "ameral-controllive://x?a=1"
                                  << Signals{linkSignal(S::LiveCompereStart, {"ameral-controllive://x?a=1"})};
    QTest::newRow("playback") << "ameral-playback://x"
                              << Signals{linkSignal(S::LivePlayback, {"ameral-playback://x"})};
    // The decoded address has a query of its own, which is kept.
    QTest::newRow("preview") << "ameral-open://open?url=aHR0cHM6Ly92LmV4YW1wbGUvcD9jdXN0b21XaWR0aD04MDA="
                             << Signals{linkSignal(S::VideoPreview, {"https://v.example/p?customWidth=800"})};
    // The url item is valid Base64; the row fails only on the word, x instead of open.
    QTest::newRow("open without its word")
        << "ameral-open://x?url=aHR0cHM6Ly9hLmV4YW1wbGUvZi5wZGY=" << Signals{};
    QTest::newRow("close") << "ameral-close://x?number=1" << Signals{};
    // The host contains call and the query has a number, but the scheme decides first.
    QTest::newRow("other scheme") << "https://call.example/?number=1" << Signals{};
}

void TestSchemeLink::linksRaiseTheirSignals()
{
    QFETCH(QString, link);
    QFETCH(Signals, expected);
    const Signals actual = parseSchemeLink(QUrl(link));
    // The comparison includes the order of signals; both lists are written out on failure.
    QVERIFY2(actual == expected,
             qPrintable(describeSignals(actual) + QLatin1String(" != ") + describeSignals(expected)));
}

void TestSchemeLink::onlyOwnPagesMayAct_data()
{
    QTest::addColumn<QString>("initiator");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("server page") << "https://meet.example.com" << true;
    // Only the host name counts: scheme, port and letter case may differ from the server's.
    QTest::newRow("server page over http, other case") << "http://MEET.example.com:8080" << true;
    QTest::newRow("other site") << "https://evil.example" << false;
    // Local and resource pages have no host to compare, so they are accepted by their scheme.
    QTest::newRow("local file") << "file://" << true;
    QTest::newRow("resource page") << "qrc:" << true;
    // This parses as a relative path, with neither scheme nor host that could match.
    QTest::newRow("opaque origin") << "null" << false;
    QTest::newRow("data page") << "data:text/html,x" << false;
}

void TestSchemeLink::onlyOwnPagesMayAct()
{
    QFETCH(QString, initiator);
    QFETCH(bool, trusted);
    // The list of own hosts holds just this one name for all rows.
    QCOMPARE(isTrustedLinkInitiator(QUrl(initiator), {QStringLiteral("meet.example.com")}), trusted);
}

TAMARO_TEST_APPLESS_MAIN(TestSchemeLink)
#include "tst_schemelink.moc"
