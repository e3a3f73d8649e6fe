// The older live and my-meetings pages' addresses as plain functions: language, restriction, the pages'
// own public customer words and the cloud switches, and the capability parameter last.

#include <legacywebaddress.h>
#include <ovhomewebpageaddress.h>

#include <QtTest>

// Each data row gives one set of inputs and the complete address expected from them, and the test
// slot copies the row into an input structure and compares the whole string. Parameter order is
// therefore part of what is checked, as well as presence. Nothing is shared between rows, so a new
// case needs only a new row.
class TestLegacyWebAddress : public QObject
{
    Q_OBJECT
private slots:
    void liveList_data();
    void liveList();
    void myMeetings_data();
    void myMeetings();
};

void TestLegacyWebAddress::liveList_data()
{
    QTest::addColumn<QString>("language");
    // This flag adds a hide parameter when true, while the record, share and contact columns add
    // theirs when false.
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("share");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("address");
    // The base names the language twice, as the value of lang and as a key. Both must be replaced:
    // for "en_US" the result is lang=en-US&en-US=1, and "zh_CN" leaves the base as it is.
    const QString base = QStringLiteral("https://l.example/live/list?lang=zh-CN&zh-CN=1");
    QTest::newRow("all on, own edition") << "zh_CN" << false << true << "tamaro" << true << true << base;
    QTest::newRow("English") << "en_US" << false << true << "tamaro-private" << true << true
                             << "https://l.example/live/list?lang=en-US&en-US=1";
    QTest::newRow("restricted") << "zh_TW" << true << true << "tamaro" << true << true
                                << "https://l.example/live/list?lang=zh-TW&zh-TW=1&hideNewLive=true";
    // The same word adds no customizedkey in the my-meetings rows; the two pages each have their
    // own list of words that are not customers.
    QTest::newRow("scheduler's word is a customer here")
        << "zh_CN" << false << true << "duzezadev" << true << true << base + "&customizedkey=duzezadev";
    // Fixes the full order: hideNewLive, hideLiveRecord, customizedkey, hideLiveShare,
    // hideContact.
    QTest::newRow("all off") << "zh_CN" << true << false << "acme" << false << false
                             << base + "&hideNewLive=true&hideLiveRecord=true&customizedkey=acme"
                                       "&hideLiveShare=true&hideContact=true";
}

void TestLegacyWebAddress::liveList()
{
    // QFETCH looks a column up by the variable's name and type, so these declarations must match
    // the columns exactly.
    QFETCH(QString, language);
    QFETCH(bool, restricted);
    QFETCH(bool, record);
    QFETCH(QString, customer);
    QFETCH(bool, share);
    QFETCH(bool, contact);
    QFETCH(QString, address);
    LegacyLiveListInput input;
    // Must stay equal to the base in the data function, from which the expected addresses are
    // derived.
    input.base = QStringLiteral("https://l.example/live/list?lang=zh-CN&zh-CN=1");
    input.language = language;
    input.restricted = restricted;
    input.showLiveRecord = record;
    input.customerCode = customer;
    input.enableShareLive = share;
    input.showContact = contact;
    QCOMPARE(liveListAddress(input), address);
}

void TestLegacyWebAddress::myMeetings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("share");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("address");
    const QString abilities = abilitiesParam({5, -1});
    // Checked by itself because every row below is built from this value: "[5,-1]" with brackets
    // and comma percent-encoded. A failure returns before a row is added.
    QCOMPARE(abilities, QStringLiteral("%5B5%2C-1%5D"));
    const QString base = QStringLiteral("https://s.example/meetingSchduler?lang=zh-CN");
    QTest::newRow("all on") << "zh_CN" << false << "tamaro" << true << true << true
                            << base + "&abilities=" + abilities;
    // Here "duzezadev" brings no customizedkey, while "tamaro-private" in the next row does, the
    // reverse of the live list.
    QTest::newRow("English, own dev edition")
        << "en_US" << false << "duzezadev" << true << true << true
        << "https://s.example/meetingSchduler?lang=en-US&abilities=" + abilities;
    QTest::newRow("live's word is a customer here")
        << "zh_CN" << false << "tamaro-private" << true << true << true
        << base + "&customizedkey=tamaro-private&abilities=" + abilities;
    // With everything off, the customer's key stands between hideScheduleCreate, which comes from
    // the restriction, and the switches' parameters; abilities still closes the address.
    QTest::newRow("all off") << "zh_TW" << true << "acme" << false << false << false
                             << "https://s.example/meetingSchduler?lang=zh-TW&hideScheduleCreate=true"
                                "&customizedkey=acme&hideCreateMeeting=true&hideMeetingShare=true"
                                "&hideContact=true&abilities=" +
                                    abilities;
}

void TestLegacyWebAddress::myMeetings()
{
    QFETCH(QString, language);
    QFETCH(bool, restricted);
    QFETCH(QString, customer);
    QFETCH(bool, create);
    QFETCH(bool, share);
    QFETCH(bool, contact);
    QFETCH(QString, address);
    LegacyMyMeetingsInput input;
    input.base = QStringLiteral("https://s.example/meetingSchduler?lang=zh-CN");
    input.language = language;
    input.restricted = restricted;
    input.customerCode = customer;
    input.showCreateMeeting = create;
    input.enableMeetingShare = share;
    input.showContact = contact;
    // Not a data column: all rows use the same pair that the expected addresses were made with.
    input.abilities = abilitiesParam({5, -1});
    QCOMPARE(legacyMyMeetingsAddress(input), address);
}

TAMARO_TEST_APPLESS_MAIN(TestLegacyWebAddress)
#include "tst_legacywebaddress.moc"
