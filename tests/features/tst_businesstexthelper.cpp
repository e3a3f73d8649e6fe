// The tools' notice texts and the text routines their dialogs share.
#include <businesstexthelper.h>
#include <logging.h>
#include <ovthemeconfig.h>

#include <QtTest>

namespace {
// The list is a function-local static, so it is created on first use and shared by the log sink
// and the tests.
QStringList &logged()
{
    static QStringList lines;
    return lines;
}
void keepLine(const QByteArray &line)
{
    logged().append(QString::fromUtf8(line));
}

// Builds one notice reply. Support is fixed to true, so the tests vary only the error code and the
// texts, each a pair of text number and wording.
InteractiveToolInfo texts(int error, const QList<QPair<int, QString>> &contents)
{
    InteractiveToolInfo info;
    info.error = error;
    info.isSupported = true;
    info.contents = contents;
    return info;
}
} // namespace

// The text helper is one shared instance, so the tests that store texts use business types of
// their own, 41 and 43, and don't meet each other's entries.
class TestBusinessTextHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void laterTextsWinAndErrorsAddNothing();
    void missingKeyFallsBackAndLogsTheMap();
    void durationText_data();
    void durationText();
    void textAfterPlaceholder_data();
    void textAfterPlaceholder();
    void colorizeValue_data();
    void colorizeValue();
    void formatTimeIsLocal();
};

void TestBusinessTextHelper::init()
{
    // Emptied before the sink goes in, so a test counts only the lines logged during its own run.
    logged().clear();
    setLogSink(&keepLine);
}

void TestBusinessTextHelper::cleanup()
{
    // Takes keepLine out after each test, so later log output no longer lands in the list.
    setLogSink(nullptr);
}

void TestBusinessTextHelper::laterTextsWinAndErrorsAddNothing()
{
    BusinessTextHelper *helper = BusinessTextHelper::instance();
    QCOMPARE(BusinessTextHelper::instance(), helper);
    // Three updates for type 41: the second replaces text 1 and leaves text 2 from the first. The
    // third carries error 5, so neither its text 1 nor its new text 3 is taken.
    helper->updateContentMap(texts(0, {{1, QStringLiteral("第一")}, {2, QStringLiteral("副标题")}}), 41);
    helper->updateContentMap(texts(0, {{1, QStringLiteral("第二")}}), 41);
    helper->updateContentMap(texts(5, {{1, QStringLiteral("错误")}, {3, QStringLiteral("错误")}}), 41);
    QCOMPARE(helper->getTextWith(41, 1, QStringLiteral("默认")), QStringLiteral("第二"));
    QCOMPARE(helper->getTextWith(41, 2, QStringLiteral("默认")), QStringLiteral("副标题"));
    QCOMPARE(helper->getTextWith(41, 3, QStringLiteral("默认")), QStringLiteral("默认"));
    // The business type is part of the key.
    QCOMPARE(helper->getTextWith(42, 1, QStringLiteral("默认")), QStringLiteral("默认"));
}

void TestBusinessTextHelper::missingKeyFallsBackAndLogsTheMap()
{
    BusinessTextHelper *helper = BusinessTextHelper::instance();
    helper->updateContentMap(texts(0, {{7, QStringLiteral("已签到")}}), 43);
    // Asked twice on purpose: if the first miss stored the fallback text, the second call would
    // find it and log nothing.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(helper->getTextWith(43, 9, QStringLiteral("缺省")), QStringLiteral("缺省"));
    // Keys join business type and text number with a hyphen, so text 9 of type 43 is looked up as
    // 43-9.
    const QStringList misses =
        logged().filter(QStringLiteral("BusinessTextHelper::getTextWith not found key = 43-9"));
    QCOMPARE(misses.size(), 2);
    // The line also lists the stored entries, so a log reader can see which keys were there. On
    // failure the whole line is printed.
    QVERIFY2(misses.first().contains(QStringLiteral("\"43-7\":\"已签到\"")), qPrintable(misses.first()));
}

void TestBusinessTextHelper::durationText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("duration");
    // The two formats differ only below an hour: the clock keeps its hours field, the duration
    // leaves it out.
    QTest::newRow("zero") << 0 << "00:00:00"
                          << "00:00";
    QTest::newRow("under a minute") << 59 << "00:00:59"
                                    << "00:59";
    QTest::newRow("minutes") << 125 << "00:02:05"
                             << "02:05";
    QTest::newRow("an hour") << 3600 << "01:00:00"
                             << "01:00:00";
    // Hours don't wrap at a day: 25 * 3600 + 61 = 90061 seconds give 25 hours, 1 minute and 1
    // second.
    QTest::newRow("over a day") << 25 * 3600 + 61 << "25:01:01"
                                << "25:01:01";
    QTest::newRow("hundreds of hours") << 100 * 3600 << "100:00:00"
                                       << "100:00:00";
}

void TestBusinessTextHelper::durationText()
{
    QFETCH(int, seconds);
    QFETCH(QString, clock);
    QFETCH(QString, duration);
    QCOMPARE(BusinessTextHelper::secondsToClock(seconds), clock);
    QCOMPARE(BusinessTextHelper::durationText(seconds), duration);
}

void TestBusinessTextHelper::textAfterPlaceholder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // Without a marker the whole text comes back.
    QTest::newRow("no marker") << "请点击下方按钮，完成签到。"
                               << "请点击下方按钮，完成签到。";
    // The character right after the marker is dropped with it, here the comma.
    QTest::newRow("one marker") << "距签到结束还有{0}，请点击下方按钮，完成签到。"
                                << "请点击下方按钮，完成签到。";
    // With two markers the result ends at the second: the x after the first is dropped, "between"
    // is kept, and "yend" is left out.
    QTest::newRow("two markers") << "a{0}xbetween{0}yend"
                                 << "between";
    QTest::newRow("marker last") << "结束还有{0}"
                                 << "";
}

void TestBusinessTextHelper::textAfterPlaceholder()
{
    QFETCH(QString, text);
    QFETCH(QString, after);
    QCOMPARE(BusinessTextHelper::textAfterPlaceholder(text), after);
}

void TestBusinessTextHelper::colorizeValue_data()
{
    // The colour is read from the theme rather than written out, so the expected markup follows
    // the theme.
    const QString b1 = OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("once") << "还有02:05，请签到"
                          << "02:05"
                          << QStringLiteral("<p>还有<font color=\"%1\">02:05</font>，请签到</p>").arg(b1);
    // Every occurrence of the value is wrapped, not just the first. The single arg call fills both
    // %1 places with the colour.
    QTest::newRow("twice")
        << "1:1"
        << "1" << QStringLiteral("<p><font color=\"%1\">1</font>:<font color=\"%1\">1</font></p>").arg(b1);
    // A value that doesn't occur adds no colour, but the text still gets its paragraph tags.
    QTest::newRow("absent") << "请签到"
                            << "02:05"
                            << "<p>请签到</p>";
    QTest::newRow("empty value") << "请签到"
                                 << ""
                                 << "<p>请签到</p>";
}

void TestBusinessTextHelper::colorizeValue()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QCOMPARE(BusinessTextHelper::colorizeValue(text, value), result);
}

void TestBusinessTextHelper::formatTimeIsLocal()
{
    // Built in local time, so the seconds since the epoch vary with the machine's time zone while
    // the expected 13:05:09 does not.
    const QDateTime local(QDate(2026, 3, 4), QTime(13, 5, 9));
    QCOMPARE(BusinessTextHelper::formatTime(uint(local.toSecsSinceEpoch()), QStringLiteral("HH:mm:ss")),
             QStringLiteral("13:05:09"));
}

TAMARO_TEST_MAIN(TestBusinessTextHelper)
#include "tst_businesstexthelper.moc"
