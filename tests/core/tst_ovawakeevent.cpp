/*
 * Checks how a tamaro link turns into an OvAwakeEvent. fromUrl chooses the event's kind from
 * scheme and host, or returns null, and the constructor fills the properties from the query. A
 * "param" field holding Base64 JSON then takes precedence over the plain query fields. Text such
 * as displayName may itself be Base64, and is decoded only when the result looks like real text.
 * Many tests call the constructor with kind 2 directly, which leaves the choice made by fromUrl
 * out of the picture.
 */
#include <cloudconfigaccess.h>
#include <ovawakeevent.h>

#include <QtTest>

#include <memory>

namespace {
QString b64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Builds a join link with the record in Base64. The extra text goes directly in front of "param=",
// so it has to end with "&".
QString paramLink(const QByteArray &json, const QString &extra = QString())
{
    return QStringLiteral("tamaro://joinmeeting?") + extra + QStringLiteral("param=") +
           QString::fromLatin1(json.toBase64());
}
} // namespace

class TestOvAwakeEvent : public QObject
{
    Q_OBJECT
private slots:
    void linkSchemeAndHostDecideTheEvent_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("awakeType"); // 0: no event
        QTest::addColumn<QString>("number");
        // The host selects the kind: joinmeeting is 2, wxworklocal 3, thridauth 4, and a plain
        // wake-up 1.
        QTest::newRow("join") << "tamaro://joinmeeting?number=100200300" << 2 << "100200300";
        QTest::newRow("wxwork") << "tamaro://wxworklocal?number=1" << 3 << "1";
        QTest::newRow("third party") << "tamaro-private://thridauth?code=c&type=t" << 4 << "";
        QTest::newRow("configured scheme") << "tamaro-private-tarn://joinmeeting?number=7" << 2 << "7";
        // The link does carry a number, but an event of kind 1 leaves its properties empty.
        QTest::newRow("plain wake-up drops fields") << "tamaro://wakeup?number=5" << 1 << "";
        // An accepted scheme without a host is treated as a plain wake-up and not refused.
        QTest::newRow("no host") << "tamaro:?number=5" << 1 << "";
        QTest::newRow("foreign scheme") << "https://joinmeeting?number=5" << 0 << "";
        QTest::newRow("scheme case differs") << "TAMARO-X://joinmeeting" << 0 << "";
        QTest::newRow("not a link") << "reboot" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("garbage") << "%%%://[[[?&&==" << 0 << "";
        QTest::newRow("duplicated field takes the first")
            << "tamaro://joinmeeting?number=1&number=2" << 2 << "1";
        // %31 and %32 are the digits 1 and 2.
        QTest::newRow("percent-encoded") << "tamaro://joinmeeting?number=%31%32" << 2 << "12";
        // A hundred thousand digits must arrive whole, without being cut or refused.
        QTest::newRow("overlong") << QStringLiteral("tamaro://joinmeeting?number=") +
                                         QString(100000, QLatin1Char('9'))
                                  << 2 << QString(100000, QLatin1Char('9'));
    }

    void linkSchemeAndHostDecideTheEvent()
    {
        QFETCH(QString, link);
        QFETCH(int, awakeType);
        QFETCH(QString, number);
        // The unique_ptr takes ownership of the event fromUrl hands out; it is null when the link
        // is refused.
        std::unique_ptr<OvAwakeEvent> event(OvAwakeEvent::fromUrl(link));
        if (awakeType == 0) {
            QVERIFY(!event);
            return;
        }
        QVERIFY(event);
        QCOMPARE(event->awakeType(), awakeType);
        // The cast is needed because OvAwakeEvent has its own type(), which returns the link's
        // "type" field and hides the one from QEvent.
        QCOMPARE(int(static_cast<QEvent *>(event.get())->type()), 1002);
        QCOMPARE(event->number(), number);
    }

    void encodedFieldsAreDecodedOnlyWhenTheyAreText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("encoded chinese") << b64(QStringLiteral("张三")) << QStringLiteral("张三");
        QTest::newRow("encoded ascii") << b64(QStringLiteral("Bob Li")) << QStringLiteral("Bob Li");
        // A blank is not in the Base64 alphabet, so no decoding comes into question.
        QTest::newRow("blank is literal") << "Bob Li"
                                          << "Bob Li";
        // Four letters have a valid Base64 shape, but they decode to the bytes 02 79 DA: a control
        // character, a "y" and a cut-off sequence.
        QTest::newRow("Anna stays Anna") << "Anna"
                                         << "Anna";
        // The first four digits decode to D7 6D F8, which is not valid UTF-8.
        QTest::newRow("digits stay digits") << "12345678"
                                            << "12345678";
        QTest::newRow("empty") << ""
                               << "";
        // "Lily" has the Base64 shape and decodes to the text ".)r".
        QTest::newRow("Lily stays Lily") << "Lily"
                                         << "Lily";
        // Plain names whose decoding ends in a cut-off sequence or switches script.
        for (const char *plain : {"Sean", "Yuan", "Quan", "eded"})
            QTest::newRow(plain) << plain << plain;
        QTest::newRow("encoded name in one script") << b64(QStringLiteral("王芳")) << QStringLiteral("王芳");
        // Six bytes fill exactly eight Base64 characters, so there is no "=" at the end. Padding
        // therefore cannot be the sign of an encoded value.
        QTest::newRow("encoded name without padding")
            << b64(QStringLiteral("Ann Li")) << QStringLiteral("Ann Li");
        // Brackets inside a decoded name are acceptable, so punctuation alone must not rule out
        // decoding.
        QTest::newRow("encoded name with a sign")
            << b64(QStringLiteral("Li (Sales)")) << QStringLiteral("Li (Sales)");
    }

    void encodedFieldsAreDecodedOnlyWhenTheyAreText()
    {
        QFETCH(QString, value);
        QUrlQuery query;
        // Base64 may contain "+", "/" and "=", which have meanings of their own in a link, so the
        // value is percent-encoded first.
        query.addQueryItem(QStringLiteral("displayName"),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
        const OvAwakeEvent event(QStringLiteral("tamaro://joinmeeting?") + query.toString(), 2);
        QTEST(event.displayName(), "displayName");
    }

    void percentEncodingIsDecodedOnce()
    {
        // Two layers, which have to come off in order: percent-encoding first, then Base64.
        const QString encodedName =
            QString::fromLatin1(QUrl::toPercentEncoding(b64(QStringLiteral("张三?"))));
        const OvAwakeEvent event(
            QStringLiteral("tamaro://joinmeeting?loginPath=%2Flogin%3Fa%3D1&loginToken=t%2Bk"
                           "&pwd=%25%32%46&displayName=") +
                encodedName,
            2);
        QCOMPARE(event.loginPath(), QStringLiteral("/login?a=1"));
        // %2B stands for a real plus sign and must not end up as a blank.
        QCOMPARE(event.loginToken(), QStringLiteral("t+k"));
        // "%25%32%46" is the text "%2F", not decoded a second time.
        QCOMPARE(event.pwd(), QStringLiteral("%2F"));
        QCOMPARE(event.displayName(), QStringLiteral("张三?"));
    }

    void queryFieldsFillTheirProperties()
    {
        const OvAwakeEvent event(
            QStringLiteral(
                "tamaro://joinmeeting?uid=u1&httpPort=80&httpsPort=443&accessServer=a.example&"
                "withMcuDetect=1&quitWhenCallFinish=false&loginPath=/l&loginToken=tok&loginType=login&"
                "externalId=e&externalUserId=eu&code=c&type=t&personId=p&topic=secret&contentOnlyMode=yes"),
            2);
        QCOMPARE(event.uid(), QStringLiteral("u1"));
        QCOMPARE(event.httpsPort(), QStringLiteral("443"));
        QVERIFY(event.withMcuDetect());
        QVERIFY(!event.quitWhenCallFinish());
        QCOMPARE(event.loginToken(), QStringLiteral("tok"));
        // loginToken and userToken are two names for one value: either field fills both
        // properties.
        QCOMPARE(event.userToken(), QStringLiteral("tok"));
        QVERIFY(event.isLoginRequest());
        QCOMPARE(event.type(), QStringLiteral("t"));
        QCOMPARE(event.personId(), QStringLiteral("p"));
        // A topic in the plain query is ignored; it is accepted from the param record.
        QVERIFY(event.topic().isEmpty());
        // In the query "yes" counts as true, while the param record is stricter about this field.
        QVERIFY(event.contentOnlyMode());
        QVERIFY(!event.isAutoAudioMute());
    }

    // Two questions per item: autoAudioMute gives the value, isAutoAudioMute whether the link
    // mentioned it. Here "false" was given explicitly, which differs from leaving it out.
    void muteItemsTellWhetherTheChoiceWasGiven()
    {
        const OvAwakeEvent event(QStringLiteral("tamaro://joinmeeting?autoAudioMute=false"), 2);
        QVERIFY(!event.autoAudioMute());
        QVERIFY(event.isAutoAudioMute());
        QVERIFY(!event.isAutoVideoMute());
    }

    void loginRequestNeedsTypePathAndToken_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("request");
        QTest::newRow("complete") << "loginType=login&loginPath=/p&loginToken=t" << true;
        QTest::newRow("other type") << "loginType=sso&loginPath=/p&loginToken=t" << false;
        QTest::newRow("no path") << "loginType=login&loginToken=t" << false;
        // The alias satisfies the token condition just as loginToken does.
        QTest::newRow("user token alias") << "loginType=login&loginPath=/p&userToken=t" << true;
    }

    void loginRequestNeedsTypePathAndToken()
    {
        QFETCH(QString, query);
        QTEST(OvAwakeEvent(QStringLiteral("tamaro://joinmeeting?") + query, 2).isLoginRequest(), "request");
    }

    void paramRecordOverridesTheQuery()
    {
        const QByteArray json = QJsonDocument(QJsonObject{{"number", "999"},
                                                          {"displayName", b64(QStringLiteral("陈晨"))},
                                                          {"topic", "Weekly"},
                                                          {"userToken", "abc"},
                                                          {"autoVideoMute", "true"},
                                                          {"withMcuDetect", true},
                                                          {"contentOnlyMode", "yes"}})
                                    .toJson(QJsonDocument::Compact);
        // The query says 111 and the record 999, so the check on the number shows which one wins.
        const OvAwakeEvent event(paramLink(json, QStringLiteral("number=111&")), 2);
        QCOMPARE(event.number(), QStringLiteral("999"));
        // Values inside the record go through the same Base64 check as those in the query.
        QCOMPARE(event.displayName(), QStringLiteral("陈晨"));
        QCOMPARE(event.topic(), QStringLiteral("Weekly"));
        QCOMPARE(event.loginToken(), QStringLiteral("abc"));
        QCOMPARE(event.userToken(), QStringLiteral("abc"));
        // The text "true" is enough for a mute item, although contentOnlyMode below needs a real
        // boolean.
        QVERIFY(event.autoVideoMute());
        QVERIFY(event.isAutoVideoMute());
        QVERIFY(event.withMcuDetect());
        QVERIFY(!event.contentOnlyMode()); // only a JSON boolean counts
        // Returns the decoded JSON text and not the Base64 found in the link.
        QCOMPARE(event.param(), QString::fromUtf8(json));
    }

    // A valid record replaces the fields it covers as a whole: a number missing from it is
    // emptied, and the 111 from the query is not a fallback.
    void paramRecordWithoutNumberClearsIt()
    {
        const OvAwakeEvent event(paramLink("{\"uid\":\"x\"}", QStringLiteral("number=111&")), 2);
        QVERIFY(event.number().isEmpty());
        QCOMPARE(event.uid(), QStringLiteral("x"));
    }

    // "[1,2]" decodes to valid JSON but is not an object. It counts as a record without fields, so
    // number and pwd from the query are emptied.
    void paramThatIsNoObjectClearsTheParamFields()
    {
        const OvAwakeEvent event(paramLink("[1,2]", QStringLiteral("number=111&pwd=x&")), 2);
        QVERIFY(event.number().isEmpty());
        QVERIFY(event.pwd().isEmpty());
        QVERIFY(!event.withMcuDetect());
    }

    // The blank after decoding %20 rules out Base64, so no record is applied and the query's
    // number stays.
    void unencodedParamStaysText()
    {
        const OvAwakeEvent event(QStringLiteral("tamaro://joinmeeting?number=5&param=not%20base64"), 2);
        QCOMPARE(event.param(), QStringLiteral("not base64"));
        QCOMPARE(event.number(), QStringLiteral("5"));
    }

    void cloneIsBuiltAgainFromTheLink()
    {
        const OvAwakeEvent event(QStringLiteral("tamaro://joinmeeting?number=42&displayName=Anna"), 2);
        std::unique_ptr<OvEvent> copy(event.clone());
        // clone returns the base type, and the cast succeeds only if the copy is a full
        // OvAwakeEvent.
        auto *awake = dynamic_cast<OvAwakeEvent *>(copy.get());
        QVERIFY(awake);
        QCOMPARE(awake->number(), QStringLiteral("42"));
        QCOMPARE(awake->displayName(), QStringLiteral("Anna"));
        QCOMPARE(awake->awakeType(), 2);
        QCOMPARE(awake->link(), event.link());
    }

    void languageEventCarriesItsCode()
    {
        const OvLangEvent event(QStringLiteral("zh_TW"));
        std::unique_ptr<OvEvent> copy(event.clone());
        QCOMPARE(int(copy->type()), 1003);
        // The check on 1003 above returns on a mismatch, so the unchecked cast is reached only for
        // an event with the language type.
        QCOMPARE(static_cast<OvLangEvent *>(copy.get())->language(), QStringLiteral("zh_TW"));
    }
};

TAMARO_TEST_GUILESS_MAIN(TestOvAwakeEvent)
#include "tst_ovawakeevent.moc"
