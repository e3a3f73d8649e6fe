// The web pages' addresses, link meanings and scripts as tables, and the pages' use of them without a
// web view.

#include "webpagefixture.h"

#include <applanguage.h>
#include <edition.h>
#include <jsoncodec.h>
#include <noticecenterweb.h>
#include <ovhomepages.h>
#include <ovhomewebpageaddress.h>
#include <utils.h>

#include <QUrlQuery>
#include <QtTest>

namespace {
// Gives the item names in address order with repeats kept, so a caller can check which item comes
// last.
QStringList queryNames(const QString &address)
{
    QStringList names;
    for (const auto &item : QUrlQuery(QUrl(address)).queryItems())
        names << item.first;
    return names;
}
} // namespace

// Most slots come in pairs: Qt Test runs the slot once per row of its _data() partner, and a
// failed comparison ends that row only. The first tables call free functions on plain values; the
// later tests build windows and pages over FakeHomeWebService and check that no web view is made.
class TestOvHomeWebAddress : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void myMeetingsAddress_data();
    void myMeetingsAddress();
    void fragmentPerKind_data();
    void fragmentPerKind();
    void versionItemIsSingle_data();
    void versionItemIsSingle();
    void abilities_data();
    void abilities();
    void contactsAndFolderAddresses_data();
    void contactsAndFolderAddresses();
    void meetingLinks_data();
    void meetingLinks();
    void messageScripts_data();
    void messageScripts();
    void callbackScripts_data();
    void callbackScripts();
    void popOverPositions_data();
    void popOverPositions();
    void folderShownAfterLoad_data();
    void folderShownAfterLoad();
    void liveManagerAddresses_data();
    void liveManagerAddresses();
    void liveManagerServers_data();
    void liveManagerServers();
    void liveMeetingLinks_data();
    void liveMeetingLinks();
    void playbackMarker();
    void noticeAddresses_data();
    void noticeAddresses();
    void noticeHeights_data();
    void noticeHeights();
    void noticeConversions_data();
    void noticeConversions();
    void myMeetingsPageUrl();
    void pagesLoadNothingAtFirst();
    void emptyServerAddressGivesNothing();
};

// Qt Test calls this after each row and each plain test, failed ones too. myMeetingsPageUrl()
// switches the language to en_US, while pagesLoadNothingAtFirst() expects zh_CN in its addresses,
// so without this reset the outcome would depend on the order of the tests.
void TestOvHomeWebAddress::cleanup()
{
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestOvHomeWebAddress::myMeetingsAddress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QVector<bool>>("switches"); // showCreateMeeting, enableMeetingShare, showContact
    QTest::addColumn<QString>("expected");
    // Only sharing is off here, so of the three switches just hideMeetingShare=true shows up in
    // the expected address.
    const QVector<bool> defaults{true, false, true};
    // The same in all rows, because the test passes the same abilities, live domain, host and
    // kind. The list [0,0] appears percent-encoded, and the fragment closes the address.
    const QString tail =
        QStringLiteral("&abilities=%5B0%2C0%5D&h=https://live.example&p=meet.example#/schedule");
    QTest::newRow("zh_CN, own edition, defaults")
        << "zh_CN"
        << "https://m.example/my?lang=zh-CN"
        << "tamaro" << false << defaults
        << "https://m.example/my?lang=zh-CN&hideScheduleShare=true&hideMeetingShare=true" + tail;
    // zh-CN stands in both the path and the query, and both must turn into en-US. The language
    // code comes with an underscore and goes into this address with a hyphen.
    QTest::newRow("en_US turns every zh-CN")
        << "en_US"
        << "https://m.example/zh-CN/my?lang=zh-CN"
        << "duzezadev" << false << defaults
        << "https://m.example/en-US/my?lang=en-US&hideScheduleShare=true&hideMeetingShare=true" + tail;
    QTest::newRow("zh_TW") << "zh_TW"
                           << "https://m.example/my?lang=zh-CN"
                           << "tamaro" << false << defaults
                           << "https://m.example/my?lang=zh-TW&hideScheduleShare=true&hideMeetingShare=true" +
                                  tail;
    // The language is set by replacing the text zh-CN, not by writing the lang item, so lang=fr
    // stays even though the language is en_US.
    QTest::newRow("base without zh-CN keeps its language")
        << "en_US"
        << "https://m.example/my?lang=fr"
        << "tamaro" << false << defaults
        << "https://m.example/my?lang=fr&hideScheduleShare=true&hideMeetingShare=true" + tail;
    // The whole address is compared, so the order of the items counts too. The restriction adds
    // hideScheduleCreate, the customer code adds customizedkey, and each switch that is off adds
    // its own hide item. The codes tamaro and duzezadev in the other rows add no customizedkey.
    QTest::newRow("customer edition, restricted, every switch off")
        << "zh_CN"
        << "https://m.example/my?a=1"
        << "tarn" << true << QVector<bool>{false, false, false}
        << "https://m.example/my?a=1&hideScheduleShare=true&hideScheduleCreate=true&customizedkey=tarn"
           "&hideCreateMeeting=true&hideMeetingShare=true&hideContact=true" +
               tail;
    // A switch that is on adds nothing, rather than an item with false. hideScheduleShare=true
    // stays, as it doesn't depend on the sharing switch.
    QTest::newRow("sharing on") << "zh_CN"
                                << "https://m.example/my?a=1"
                                << "tamaro" << false << QVector<bool>{true, true, true}
                                << "https://m.example/my?a=1&hideScheduleShare=true" + tail;
}

void TestOvHomeWebAddress::myMeetingsAddress()
{
    QFETCH(QString, language);
    QFETCH(QString, base);
    QFETCH(QString, customer);
    QFETCH(bool, restricted);
    QFETCH(QVector<bool>, switches);
    QFETCH(QString, expected);
    OvMyMeetingsAddressInput input;
    input.base = base;
    input.language = language;
    input.customerCode = customer;
    input.createRestricted = restricted;
    // The positions follow the order given at the switches column: create, share, contact.
    input.showCreateMeeting = switches[0];
    input.enableMeetingShare = switches[1];
    input.showContact = switches[2];
    // The abilities go in already encoded. Encoding them once more while building the address
    // would turn %5B into %255B and fail the comparison.
    input.abilities = abilitiesParam({0, 0});
    input.liveDomain = QStringLiteral("https://live.example");
    input.host = QStringLiteral("meet.example");
    // The leading :: is needed: inside the class the plain name finds the test slot
    // myMeetingsAddress(), which hides the free function.
    QCOMPARE(::myMeetingsAddress(input, QStringLiteral("allMeeting")), expected);
}

void TestOvHomeWebAddress::fragmentPerKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("all") << "allMeeting"
                         << "/schedule";
    QTest::newRow("schedule") << "scheduleMeeting"
                              << "/createSchedule";
    QTest::newRow("template") << "template"
                              << "/template";
    QTest::newRow("live") << "live"
                          << "/LiveInformation";
    // An unknown kind still gives an address, only with an empty fragment.
    QTest::newRow("other") << "other"
                           << "";
}

void TestOvHomeWebAddress::fragmentPerKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, fragment);
    OvMyMeetingsAddressInput input;
    input.base = QStringLiteral("https://m.example/my?a=1");
    // The version is added to an address that already has its fragment. Text simply appended to
    // ...#/schedule would land in the fragment, so the item has to go in before the #, at the end
    // of the query.
    const QUrl url(withVersionItem(::myMeetingsAddress(input, kind), QStringLiteral("77")));
    QCOMPARE(url.fragment(), fragment);
    QCOMPARE(queryNames(url.toString()).last(), QStringLiteral("version"));
}

void TestOvHomeWebAddress::versionItemIsSingle_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("none") << "https://m.example/my?a=1";
    QTest::newRow("one") << "https://m.example/my?version=1&a=1";
    // Both old version items must go, wherever they stand, while a=1 between them and the fragment
    // stay.
    QTest::newRow("two") << "https://m.example/my?version=1&a=1&version=2#/schedule";
}

void TestOvHomeWebAddress::versionItemIsSingle()
{
    QFETCH(QString, address);
    const QString result = withVersionItem(address, QStringLiteral("2026.1.7"));
    // The braces matter: with round brackets, this line would declare a function named query
    // instead of a variable.
    const QUrlQuery query{QUrl(result)};
    // Asks for all values, since queryItemValue() would return just the first and miss an old item
    // left behind.
    QCOMPARE(query.allQueryItemValues(QStringLiteral("version")), QStringList{"2026.1.7"});
    QCOMPARE(query.queryItemValue(QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(QUrl(result).fragment(), QUrl(address).fragment());
}

void TestOvHomeWebAddress::abilities_data()
{
    QTest::addColumn<QVector<qint64>>("masks");
    QTest::addColumn<QString>("text");
    QTest::newRow("before a report") << QVector<qint64>{0, 0} << "%5B0%2C0%5D";
    QTest::newRow("two masks") << QVector<qint64>{5, 1073741824} << "%5B5%2C1073741824%5D";
    // No masks still give an encoded pair of brackets, not an empty text.
    QTest::newRow("empty") << QVector<qint64>{} << "%5B%5D";
}

void TestOvHomeWebAddress::abilities()
{
    QFETCH(QVector<qint64>, masks);
    QFETCH(QString, text);
    QCOMPARE(abilitiesParam(masks), text);
}

void TestOvHomeWebAddress::contactsAndFolderAddresses_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("showContact");
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QString>("contacts");
    QTest::addColumn<QString>("folder");
    // These two addresses take the language code as it is: zh-CN becomes en_US, not en-US as in
    // the address of the meetings page. Hidden contacts and the sort order add items to the folder
    // address only.
    QTest::newRow("en_US keeps the underscore")
        << "en_US"
        << "tamaro" << false << true << "https://c.example/?lang=en_US"
        << "https://c.example/?lang=en_US&hideContact=true&sort=cleanTime";
    // With contacts shown and no sorting, the folder address gains nothing of its own and equals
    // the contacts address.
    QTest::newRow("customer code") << "zh_CN"
                                   << "tarn" << true << false
                                   << "https://c.example/?lang=zh_CN&customizedkey=tarn"
                                   << "https://c.example/?lang=zh_CN&customizedkey=tarn";
}

void TestOvHomeWebAddress::contactsAndFolderAddresses()
{
    QFETCH(QString, language);
    QFETCH(QString, customer);
    QFETCH(bool, showContact);
    QFETCH(bool, sort);
    QFETCH(QString, contacts);
    QFETCH(QString, folder);
    const QString base = QStringLiteral("https://c.example/?lang=zh-CN");
    QCOMPARE(contactsAddress(base, language, customer), contacts);
    QCOMPARE(folderAddress(base, language, customer, showContact, sort), folder);
}

void TestOvHomeWebAddress::meetingLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("callNumber");
    QTest::addColumn<QString>("meetingNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("scheduledId");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("password");
    // The kinds are held as int, the type of the column, so the enum needs no metatype of its own;
    // the test casts the parsed kind in the same way.
    const int call = OvHomeMeetingLink::Call;
    const int host = OvHomeMeetingLink::HostMeeting;
    // The country code is put whole before the number, whatever their order in the link: wxyz9 and
    // mno give wxyz9mno.
    QTest::newRow("country code whole")
        << "tamaro://call?number=mno&cCode=wxyz9&scheduledMeetingId=abc&startTime=t1" << call << "wxyz9mno"
        << ""
        << ""
        << "abc"
        << "t1"
        << "";
    // The text null counts as no country code; otherwise the call number would be null1234.
    QTest::newRow("null country code") << "tamaro://call?x=1&number=1234&cCode=null" << call << "1234"
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "";
    // Without a number the user id takes its place, with its name kept: the call number is uid=42,
    // not 42.
    QTest::newRow("uid without number") << "tamaro://call?uid=42&x=1&scheduledMeetingId=s" << call << "uid=42"
                                        << ""
                                        << ""
                                        << "s"
                                        << ""
                                        << "";
    QTest::newRow("own room with password") << "tamaro://calluserroom?uid=42&password=pw" << call << "uid=42"
                                            << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "pw";
    // This host reads the uid only. The kind is still Call while the call number is empty, so a
    // kind other than None doesn't promise something to dial.
    QTest::newRow("own room ignores number") << "tamaro://calluserroom?number=5" << call << ""
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "";
    // The number of a host link goes to meetingNumber, and callNumber stays empty.
    QTest::newRow("host meeting with title")
        << "tamaro://hostmeeting?number=999&title=Weekly&scheduledMeetingId=s1" << host << ""
        << "999"
        << "Weekly"
        << "s1"
        << ""
        << "";
    // The title contains the letters of call. The kind must come from the link's host, not from a
    // search through the whole text.
    QTest::newRow("title holding call") << "tamaro://hostmeeting?number=9&title=recall" << host << ""
                                        << "9"
                                        << "recall"
                                        << ""
                                        << ""
                                        << "";
    // Values come out decoded: %2B becomes a plus sign and %20 a space. The plus sign must not
    // turn into a space on the way.
    QTest::newRow("encoded value") << "tamaro://call?number=100%2B200&scheduledMeetingId=a%20b" << call
                                   << "100+200"
                                   << ""
                                   << ""
                                   << "a b"
                                   << ""
                                   << "";
    // The first of two equal items counts here; liveManagerAddress() takes the last one.
    QTest::newRow("first of repeated") << "tamaro://call?number=1&number=2" << call << "1"
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("missing items") << "tamaro://call?x=1" << call << ""
                                   << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "";
    // With kind None the other fields stay empty too, even though the link has a number item.
    QTest::newRow("other host") << "tamaro://log?number=1" << int(OvHomeMeetingLink::None) << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "";
    // The path holds call, but both the scheme and the host are wrong for a meeting link.
    QTest::newRow("web address") << "https://h.example/call?number=1" << int(OvHomeMeetingLink::None) << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("bare text") << "call number=1" << int(OvHomeMeetingLink::None) << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "";
}

void TestOvHomeWebAddress::meetingLinks()
{
    QFETCH(QString, link);
    QFETCH(int, kind);
    QFETCH(QString, callNumber);
    QFETCH(QString, meetingNumber);
    QFETCH(QString, title);
    QFETCH(QString, scheduledId);
    QFETCH(QString, startTime);
    QFETCH(QString, password);
    const OvHomeMeetingLink parsed = parseMeetingLink(link);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.callNumber, callNumber);
    QCOMPARE(parsed.meetingNumber, meetingNumber);
    QCOMPARE(parsed.title, title);
    QCOMPARE(parsed.scheduledMeetingId, scheduledId);
    QCOMPARE(parsed.startTime, startTime);
    QCOMPARE(parsed.password, password);
}

void TestOvHomeWebAddress::messageScripts_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("script");
    QTest::newRow("plain") << R"({"a":1})"
                           << "onMeeting_2"
                           << R"(window.onMeeting_2('{"a":1}');)";
    // The text goes into a single-quoted script string. Its two quotes get a backslash, so
    // alert(1) stays part of the string and isn't run as a statement.
    QTest::newRow("quote") << "x');alert(1);('"
                           << "cb"
                           << R"(window.cb('x\');alert(1);(\'');)";
    // The input holds one backslash, a real line feed and a real carriage return, the expected raw
    // text their two-character escapes. An unescaped line break would end the script string with a
    // syntax error.
    QTest::newRow("backslash and breaks") << "a\\b\nc\rd"
                                          << "cb"
                                          << R"(window.cb('a\\b\nc\rd');)";
    // The callback name stands outside the quotes, where escaping can't help, so a name with other
    // characters gives no script at all.
    QTest::newRow("script in name") << "x"
                                    << "a');alert(1);//"
                                    << "";
    // Dots are refused here, though callbackScript() takes them.
    QTest::newRow("dotted name") << "x"
                                 << "a.b"
                                 << "";
    // A dollar sign would be valid in a script name, but the accepted set is narrower.
    QTest::newRow("dollar") << "x"
                            << "$cb"
                            << "";
    QTest::newRow("empty name") << "x"
                                << ""
                                << "";
}

void TestOvHomeWebAddress::messageScripts()
{
    QFETCH(QString, json);
    QFETCH(QString, callback);
    QFETCH(QString, script);
    QCOMPARE(messageScript(json, callback), script);
}

void TestOvHomeWebAddress::callbackScripts_data()
{
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("script");
    QTest::newRow("name") << "refreshList"
                          << "window.refreshList();";
    // Empty brackets at the end may be given or left out; the script has exactly one pair either
    // way, as the row above shows.
    QTest::newRow("with brackets") << "folder.refresh()"
                                   << "window.folder.refresh();";
    // Anything between the brackets makes the callback invalid, so the result is an empty script
    // rather than a call without the argument.
    QTest::newRow("arguments") << "refresh(1)"
                               << "";
    QTest::newRow("statement") << "a();alert(1)"
                               << "";
    // The parts between the dots are checked one by one: an empty part is refused, and so is a
    // name that starts with a digit, as in the next row.
    QTest::newRow("trailing dot") << "a."
                                  << "";
    QTest::newRow("digit first") << "1a"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOvHomeWebAddress::callbackScripts()
{
    QFETCH(QString, callback);
    QFETCH(QString, script);
    QCOMPARE(callbackScript(callback), script);
}

void TestOvHomeWebAddress::popOverPositions_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    // The anchor's height of 600 is less than the window's 808, so the vertical middle comes from
    // the screen: 40 + 500 - 404 = 136. The horizontal middle is still the anchor's: 100 + 400 -
    // 320 = 180.
    QTest::newRow("shorter anchor: screen's middle")
        << QRect(100, 200, 800, 600) << QSize(640, 808) << QPoint(100 + 400 - 320, 40 + 500 - 404);
    // 900 is more than 808, so both middles are the anchor's, giving 280 and 146. The middle is
    // the left edge plus half the width, 600; QRect::center() would give 599 and move the window
    // by a pixel.
    QTest::newRow("taller anchor: anchor's middle")
        << QRect(100, 100, 1000, 900) << QSize(640, 808) << QPoint(100 + 500 - 320, 100 + 450 - 404);
    // Halves are rounded down: 801 gives 400 and 481 gives 240, so x is 160; y is 405 - 220 = 185.
    QTest::newRow("odd sizes") << QRect(0, 0, 801, 811) << QSize(481, 441) << QPoint(400 - 240, 405 - 220);
}

void TestOvHomeWebAddress::popOverPositions()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    // The screen area starts at y = 40, so a position that forgets its top edge fails the first
    // row.
    QCOMPARE(popOverPosition(anchor, QRect(0, 40, 1920, 1000), window), position);
}

void TestOvHomeWebAddress::folderShownAfterLoad_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ok") << true << "https://f.example/x" << false << true;
    // A load reported as failed still shows the page when its address holds myFolder or
    // shareFolder, even offline.
    QTest::newRow("folder page") << false << "https://f.example/myFolder?a" << false << true;
    // shareFolder stands after the #, so looking at the path alone would miss it.
    QTest::newRow("shared folder") << false << "https://f.example/#/shareFolder" << false << true;
    QTest::newRow("build page online") << false << "https://f.example/buildMyFolder" << true << true;
    // This page needs the network once its load has failed. The comparison must respect case:
    // buildMyFolder holds MyFolder, and a match with myFolder regardless of case would show the
    // page offline.
    QTest::newRow("build page offline") << false << "https://f.example/buildMyFolder" << false << false;
    QTest::newRow("other") << false << "https://f.example/x" << true << false;
}

void TestOvHomeWebAddress::folderShownAfterLoad()
{
    QFETCH(bool, ok);
    QFETCH(QString, url);
    QFETCH(bool, online);
    QFETCH(bool, shown);
    QCOMPARE(folderLoadShown(ok, url, online), shown);
}

void TestOvHomeWebAddress::liveManagerAddresses_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("items");
    // The chat page's path ends in liveManage in the result, and conferenceNumber is passed on
    // under the name livingNo. The items have a fixed order that differs from the request's.
    QTest::newRow("chat page")
        << "https://l.example/nop/live/chat?liveId=L1&version=3&conferenceNumber=N7&userInEnterprise=1"
        << "https://l.example/nop/live/liveManage"
        << QStringList{"livingNo=N7", "action=start",   "liveId=L1",
                       "version=3",   "customizedkey=", "userInEnterprise=1"};
    // Only the path is kept here; the query is still rebuilt. Items the request lacks are written
    // with empty values instead of being left out, so the list has the same length in all rows.
    QTest::newRow("build chat keeps its path")
        << "https://l.example/build/chat?liveId=L2"
        << "https://l.example/build/chat" << QStringList{"livingNo=", "action=start",   "liveId=L2",
                                                         "version=",  "customizedkey=", "userInEnterprise="};
    QTest::newRow("later item wins") << "https://l.example/nop/live/chat?liveId=a&liveId=b"
                                     << "https://l.example/nop/live/liveManage"
                                     << QStringList{"livingNo=", "action=start",   "liveId=b",
                                                    "version=",  "customizedkey=", "userInEnterprise="};
    // Without a question mark the whole text becomes the prefix, and the query is added all the
    // same.
    QTest::newRow("bare address") << "not an address"
                                  << "not an address"
                                  << QStringList{"livingNo=", "action=start",   "liveId=",
                                                 "version=",  "customizedkey=", "userInEnterprise="};
}

void TestOvHomeWebAddress::liveManagerAddresses()
{
    QFETCH(QString, request);
    QFETCH(QString, prefix);
    QFETCH(QStringList, items);
    OvLiveManagerInput input;
    input.requestUrl = request;
    // The key holds a plus sign, an ampersand and an equals sign, which all have a meaning in a
    // query. Unencoded, the ampersand would cut the key off after k+.
    input.securityKey = QStringLiteral("k+&=1");
    // The number becomes part of an item's name, random4321=1, not its value.
    input.random = 4321;
    input.language = QStringLiteral("zh_CN");
    input.serverName = QStringLiteral("rest.example");
    const QString address = liveManagerAddress(input);
    // Checked before the cut below, which skips prefix.size() + 1 characters and would start at
    // the wrong place with another prefix.
    QVERIFY2(address.startsWith(prefix + QLatin1Char('?')), qPrintable(address));
    const QStringList got = address.mid(prefix.size() + 1).split(QLatin1Char('&'));
    // The first six items depend on the request, the other four on the fixed input above. An
    // ampersand left raw in the key would add a piece to the split and fail the second comparison.
    QCOMPARE(got.mid(0, 6), items);
    QCOMPARE(got.mid(6), (QStringList{"securityKey=k%2B%26%3D1", "random4321=1", "locale=zh_CN",
                                      "h=https%3A%2F%2Frest.example"}));
    // Full decoding is asked for because the default form may leave characters such as the
    // ampersand percent-encoded.
    QCOMPARE(QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded),
             QStringLiteral("k+&=1"));
    // The value is blanked while the item's name stays, so the address keeps its shape without
    // showing the key.
    QVERIFY(!addressWithoutValue(address, QStringLiteral("securityKey")).contains(QLatin1String("k%2B")));
    QVERIFY(
        addressWithoutValue(address, QStringLiteral("securityKey")).contains(QLatin1String("securityKey=&")));
}

void TestOvHomeWebAddress::liveManagerServers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("privateBuild");
    QTest::addColumn<QString>("expected");
    // A public server without a scheme gets https, and neither of the two ports is added.
    QTest::newRow("public, no scheme") << "https://l.example/x"
                                       << "rest.example" << false << "https://rest.example";
    // zone becomes cloud in both labels of the host, and the digit stays: zone1.zone turns into
    // cloud1.cloud.
    QTest::newRow("public, zone host") << "https://l.example/x"
                                       << "zone1.zone.example" << false << "https://cloud1.cloud.example";
    // The replacement stops at the host; the path /zone must come through unchanged.
    QTest::newRow("public, zone only in the host")
        << "https://l.example/x"
        << "https://a.zone.example/zone" << false << "https://a.cloud.example/zone";
    QTest::newRow("public, has scheme") << "https://l.example/x"
                                        << "https://rest.example" << false << "https://rest.example";
    // A private server without a scheme takes it from the prefix, and the scheme picks the port:
    // https gives 7443, http gives 7001 in the next row.
    QTest::newRow("private https") << "https://l.example/x"
                                   << "rest.example" << true << "https://rest.example:7443";
    QTest::newRow("private http") << "http://l.example/x"
                                  << "rest.example" << true << "http://rest.example:7001";
    // A server with its own scheme and port is left as it is, with no second port added.
    QTest::newRow("private, own port") << "http://l.example/x"
                                       << "http://rest.example:8080" << true << "http://rest.example:8080";
    // 7443 is part of the name here, not a port. A plain search for the port's digits would take
    // it for one and leave out 7001.
    QTest::newRow("private, port text in the name")
        << "http://l.example/x"
        << "srv7443.example" << true << "http://srv7443.example:7001";
}

void TestOvHomeWebAddress::liveManagerServers()
{
    QFETCH(QString, prefix);
    QFETCH(QString, server);
    QFETCH(bool, privateBuild);
    QFETCH(QString, expected);
    QCOMPARE(liveManagerServer(prefix, server, privateBuild, QStringLiteral("7443"), QStringLiteral("7001")),
             expected);
}

void TestOvHomeWebAddress::liveMeetingLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("livingNo");
    QTest::addColumn<QString>("liveId");
    // The meeting's number is read from livingNo; rookNumber, which comes first, must not be taken
    // for it.
    QTest::newRow("start") << "ameral-call://join?rookNumber=1&livingNo=100200300&liveId=L1&action=start"
                           << "100200300"
                           << "L1";
    // The live id is passed on only with action=start, while the number is read for other actions
    // too.
    QTest::newRow("other action") << "ameral-call://join?livingNo=100200300&liveId=L1&action=watch"
                                  << "100200300"
                                  << "";
    // The two values don't depend on each other: a missing number leaves its field empty and the
    // live id is still read.
    QTest::newRow("no number") << "ameral-call://join?liveId=L1&action=start"
                               << ""
                               << "L1";
}

void TestOvHomeWebAddress::liveMeetingLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, livingNo);
    QFETCH(QString, liveId);
    const OvLiveMeetingLink parsed = parseLiveMeetingLink(link);
    QCOMPARE(parsed.livingNo, livingNo);
    QCOMPARE(parsed.liveId, liveId);
}

void TestOvHomeWebAddress::playbackMarker()
{
    // All the text after the marker is the address, unsplit. Read as a query item, m would end at
    // the next ampersand and lose b=2.
    QCOMPARE(
        livePlaybackAddress(QStringLiteral("ameral-playback://rookaction/?m=https://p.example/v?a=1&b=2")),
        QStringLiteral("https://p.example/v?a=1&b=2"));
    QCOMPARE(livePlaybackAddress(QStringLiteral("ameral-playback://other/?m=x")), QString());
}

void TestOvHomeWebAddress::noticeAddresses_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fragment");
    // Kinds 0, 1 and 2 differ only in the fragment, and kind 0 has none.
    QTest::newRow("centre") << "https://n.example/notice"
                            << "zh-CN" << 0 << "";
    QTest::newRow("announcement") << "https://n.example/notice"
                                  << "en-US" << 1 << "/announcement";
    // The base already has a question mark, so the new items must be joined with an ampersand. The
    // test counts exactly one question mark and checks that a=1 is still there.
    QTest::newRow("detail, base with query") << "https://n.example/notice?a=1"
                                             << "zh-TW" << 2 << "/detail";
}

void TestOvHomeWebAddress::noticeAddresses()
{
    QFETCH(QString, base);
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, fragment);
    const QString address =
        NoticeCenterWeb::noticeUrl(base, 600100, QStringLiteral("k+&=1"), language, 4242, kind);
    const QUrl url(address);
    QCOMPARE(url.fragment(), fragment);
    QCOMPARE(address.count(QLatin1Char('?')), 1);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("userProfileId")), QStringLiteral("600100"));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded),
             QStringLiteral("k+&=1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("locale")), language);
    QCOMPARE(query.queryItemValue(QStringLiteral("r")), QStringLiteral("4242"));
    if (base.contains(QLatin1Char('?')))
        QCOMPARE(query.queryItemValue(QStringLiteral("a")), QStringLiteral("1"));
    // No address is given for kind 3, which has no page, nor for an empty base, even when the kind
    // is valid.
    QVERIFY(NoticeCenterWeb::noticeUrl(base, 1, QString(), language, 1, 3).isEmpty());
    QVERIFY(NoticeCenterWeb::noticeUrl(QString(), 1, QString(), language, 1, 0).isEmpty());
}

void TestOvHomeWebAddress::noticeHeights_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("unread");
    QTest::addColumn<int>("height");
    // A text without spaces can be wrapped only inside the word, which makes the line count depend
    // on the measured width alone.
    QString description = QString(200, QLatin1Char('x'));
    QFont font;
    font.setPixelSize(12);
    QString wrapped = description;
    // The line count depends on the fonts of the machine, so it is measured here and not written
    // as a number. Font size, width and break settings must give the same count as the window's
    // own measuring. The copy keeps description whole for the JSON below, whatever the call does
    // to its argument.
    const int lines = wrapTextToWidth(wrapped, QFontMetrics(font), 246, true, QStringLiteral("\n"));
    const QString five = QStringLiteral(R"({"msgType":5,"msgDesc":"%1"})").arg(description);
    // The height is 20 for each line plus 155, or plus 185 when other messages are unread. With 6
    // lines that would be 275 and 305.
    QTest::newRow("5, none unread") << five << 0 << 20 * lines + 155;
    QTest::newRow("5, some unread") << five << 2 << 20 * lines + 185;
    // Type 5 without a description gives 0, not the bare 185. Unknown types and text that isn't
    // JSON give 0 as well.
    QTest::newRow("5 without text") << R"({"msgType":5})" << 1 << 0;
    QTest::newRow("13") << R"({"msgType":13})" << 0 << 195;
    QTest::newRow("15 unread") << R"({"msgType":15})" << 2 << 300;
    QTest::newRow("unknown") << R"({"msgType":7})" << 1 << 0;
    QTest::newRow("not json") << "hello" << 1 << 0;
}

void TestOvHomeWebAddress::noticeHeights()
{
    QFETCH(QString, json);
    QFETCH(int, unread);
    QFETCH(int, height);
    // Declared before the window, which keeps working with the pointer, so that it is destroyed
    // after it.
    FakeHomeWebService service;
    NoticeCenterWeb window(nullptr, &service);
    QCOMPARE(window.popupHeightForMessage(json, unread), height);
    // Working out a height must not create the web view.
    QVERIFY(!window.webView());
}

void TestOvHomeWebAddress::noticeConversions_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<bool>("popup");
    // extra is JSON text inside the JSON. It is parsed in turn, its picture list moves to the top
    // level as one text joined by commas, and neither extra nor showType remains in the result.
    QTest::newRow("pictures") << R"({"id":1,"extra":"{\"imgUrls\":[\"a\",\"b\"],\"showType\":false}"})"
                              << R"({"id":1,"imgUrls":"a,b","unreadNum":3})" << true;
    QTest::newRow("no extra") << R"({"id":2})"
                              << R"({"id":2,"unreadNum":3})" << false;
    // An extra that can't be parsed is still removed, and the message is kept with its unread
    // number instead of being dropped.
    QTest::newRow("extra not json") << R"({"id":3,"extra":"oops"})"
                                    << R"({"id":3,"unreadNum":3})" << false;
    // There is no object to put unreadNum into, so the text comes back as it was.
    QTest::newRow("not an object") << "[1,2]"
                                   << "[1,2]" << false;
    QTest::newRow("quote") << R"({"t":"it's"})"
                           << R"({"t":"it's","unreadNum":3})" << false;
}

void TestOvHomeWebAddress::noticeConversions()
{
    QFETCH(QString, json);
    QFETCH(QString, converted);
    QFETCH(bool, popup);
    // Both sides are parsed first, so the order of the keys and the spacing of the written JSON
    // don't matter. The 3 is the unread number found in the converted rows.
    QCOMPARE(parseJson(NoticeCenterWeb::convertMessage(json, 3)), parseJson(converted));
    FakeHomeWebService service;
    NoticeCenterWeb window(nullptr, &service);
    QCOMPARE(window.isPopupMessage(json), popup);
}

void TestOvHomeWebAddress::myMeetingsPageUrl()
{
    FakeHomeWebService service;
    // The server's address comes with a version of its own, which the page has to replace by the
    // build number; a second item beside it would fail the check for a single value.
    service.servers.myMeetingsUrl = QStringLiteral("https://m.example/my?lang=zh-CN&version=3");
    service.servers.host = QStringLiteral("meet.example");
    // Set before the address is asked for, as the page takes the language from the application and
    // not from a parameter.
    setCurrentAppLanguage(QStringLiteral("en_US"));
    OvMyMeetingsPage page(nullptr, &service);
    const QUrl url(page.pageUrl(QStringLiteral("scheduleMeeting")));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en-US"));
    QCOMPARE(query.allQueryItemValues(QStringLiteral("version")), QStringList{buildNumber()});
    QCOMPARE(query.queryItemValue(QStringLiteral("p")), QStringLiteral("meet.example"));
    // This test sets no live domain, so the value is the one FakeHomeWebService starts with.
    QCOMPARE(query.queryItemValue(QStringLiteral("h")), QStringLiteral("https://live.example"));
    QCOMPARE(url.fragment(), QStringLiteral("/createSchedule"));
}

void TestOvHomeWebAddress::pagesLoadNothingAtFirst()
{
    FakeHomeWebService service;
    service.servers.myMeetingsUrl = QStringLiteral("https://m.example/my?lang=zh-CN");
    OvMyMeetingsPage meetings(nullptr, &service);
    AddressBookPage contacts(QStringLiteral("https://c.example/?lang=zh-CN"), nullptr, &service);
    FolderPage folder(QStringLiteral("https://f.example/myFolder?lang=zh-CN"), nullptr, true, &service);
    // Constructing a page must not create its web view, and asking for pageUrl() below doesn't
    // need one either. The folder page has a second view for downloads that has to wait as well.
    QVERIFY(!meetings.webView());
    QVERIFY(!contacts.webView());
    QVERIFY(!folder.webView());
    QVERIFY(!folder.downloadView());
    // The customer code belongs to the edition being built, so the expected ending is worked out
    // with the same check and the test holds for editions with and without a code.
    const QString customer = customerCodeInAddress(customerCode())
                                 ? QStringLiteral("&customizedkey=") + customerCode()
                                 : QString();
    QCOMPARE(contacts.pageUrl(), QStringLiteral("https://c.example/?lang=zh_CN") + customer);
    QCOMPARE(folder.pageUrl(), QStringLiteral("https://f.example/myFolder?lang=zh_CN") + customer);
    QCOMPARE(meetings.moduleType(), RookSDK::OvDynUpsModuleType(14));
    // The folder page's third constructor argument decides the module type: true gives 13 here,
    // false gives 8 in the next test.
    QCOMPARE(folder.moduleType(), RookSDK::OvDynUpsModuleType(13));
    QCOMPARE(contacts.moduleType(), RookSDK::OvDynUpsModuleType(7));
}

void TestOvHomeWebAddress::emptyServerAddressGivesNothing()
{
    FakeHomeWebService service;
    OvMyMeetingsPage meetings(nullptr, &service);
    // With no address from the server the result is empty, not a lone query or fragment such as
    // #/schedule.
    QCOMPARE(meetings.pageUrl(QStringLiteral("allMeeting")), QString());
    // A reload is what would normally bring up the view; with an empty address it must do nothing.
    // The same holds for the folder page below.
    meetings.reload(QString());
    QVERIFY(!meetings.webView());
    FolderPage folder(QString(), nullptr, false, &service);
    folder.reload(false);
    QVERIFY(!folder.webView());
    QCOMPARE(folder.moduleType(), RookSDK::OvDynUpsModuleType(8));
}

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included after
// it; without that the program wouldn't link.
TAMARO_TEST_MAIN(TestOvHomeWebAddress)
#include "tst_ovhomewebaddress.moc"
