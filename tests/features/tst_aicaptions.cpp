#include "testenvironment.h"

#include <ovaicaptionhandler.h>
#include <ovaicaptionmenu.h>
#include <ovaicaptionview.h>
#include <uidelay.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

OvAICaptionRecord caption(const QString &id, const QString &name, const QString &text)
{
    OvAICaptionRecord record;
    record.speakerId = id;
    record.speakerName = name;
    record.content = text;
    record.translation = QStringLiteral("EN ") + text;
    record.translationLanguage = 2;
    return record;
}

} // namespace

class TestAICaptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsShowOnlyOnceSwitchedOnAndHideFiveSecondsAfterTheLast();
    void hidingForALayoutChangeIsNotKept();
    void switchingOnLaterTellsTheEngineTwoSecondsLater();
    void disconnectedCallIgnoresCaptions();
    void speakersKeepTheirRows();
    void overflowingCaptionShowsOneSpeakerOnTwoLines();
    void bilingualDisplayPutsChineseFirst();
    void longNamesAreCut_data();
    void longNamesAreCut();
    void latinWordsStayWhole();
    void menuChoicesReachTheEngineAndTheStrip();
    void stripSitsOnItsAnchor();
    void meetingNoteConcernsTheLocalUser();

private:
    OvAICaptionHandler *handler() const { return m_handler; }
    OvAICaptionView *strip() const { return m_handler->captionView(); }

    QWidget *m_window = nullptr;
    QWidget *m_bar = nullptr;
    OvAICaptionHandler *m_handler = nullptr;
};

void TestAICaptions::init()
{
    setUiDelayScale(0.25); // the strip's hide and the language request's delay run four times faster
    m_window = new QWidget;
    m_window->resize(1000, 600);
    m_bar = new QWidget(m_window);
    m_bar->setGeometry(0, 540, 1000, 60);
    m_handler = new OvAICaptionHandler(m_window);
    m_handler->setCaptionGeometry(1, 1, 1, 1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAICaptions::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestAICaptions::captionsShowOnlyOnceSwitchedOnAndHideFiveSecondsAfterTheLast()
{
    QSignalSpy requests(handler(), &OvAICaptionHandler::sigCaptionLanguageRequest);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    QVERIFY(!strip());
    handler()->attachCaptionView(m_window, m_bar, true);
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.last().value(0).toInt(), 1);
    QVERIFY(!strip()->isVisible());
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
    QCOMPARE(strip()->height(), 77);
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("你好"));
    QTest::qWait(uiDelayMs(3000));
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好吗"));
    QTest::qWait(uiDelayMs(3000)); // past the first caption's five seconds, not the second's
    QVERIFY(strip()->isVisible());
    QTRY_VERIFY(!strip()->isVisible());
    QCOMPARE(strip()->row1()->text(), QString());
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "再见"));
    QVERIFY(strip()->isVisible());
    // Off: the engine hears 0 at once and the strip goes.
    handler()->attachCaptionView(m_window, m_bar, false);
    QCOMPARE(requests.last().value(0).toInt(), 0);
    QVERIFY(!strip()->isVisible());
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "还在吗"));
    QVERIFY(!strip()->isVisible());
}

void TestAICaptions::hidingForALayoutChangeIsNotKept()
{
    handler()->updateCaptionView(true);
    handler()->attachCaptionView(m_window, m_bar, true);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
    handler()->updateCaptionView(true);
    QVERIFY(!strip()->isVisible());
    handler()->updateCaptionView(false);
    QVERIFY(strip()->isVisible());
    handler()->updateCaptionView(true);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
}

void TestAICaptions::switchingOnLaterTellsTheEngineTwoSecondsLater()
{
    QSignalSpy requests(handler(), &OvAICaptionHandler::sigCaptionLanguageRequest);
    handler()->attachCaptionView(m_window, m_bar, false);
    QCOMPARE(requests.last().value(0).toInt(), 0);
    requests.clear();
    handler()->setCaptionVisible(true, false);
    QTest::qWait(uiDelayMs(1000)); // half the delay
    QVERIFY(requests.isEmpty());
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests.last().value(0).toInt(), 1);
    handler()->setCaptionVisible(false, false);
    QCOMPARE(requests.last().value(0).toInt(), 0);
}

void TestAICaptions::disconnectedCallIgnoresCaptions()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    handler()->suspendCaptions();
    QVERIFY(handler()->isSuspended());
    QVERIFY(!strip()->isVisible());
    handler()->setCaptionVisible(true, false);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "你好"));
    QVERIFY(!strip()->isVisible());
}

void TestAICaptions::speakersKeepTheirRows()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "一"));
    QVERIFY(!strip()->row2()->isVisible());
    handler()->onAICaptionInfoChanged(caption("b", "Bob", "二"));
    QVERIFY(strip()->row2()->isVisible());
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("a"));
    QCOMPARE(strip()->row2()->speakerId(), QStringLiteral("b"));
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "三"));
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("a"));
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("三"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("二"));
    // A third speaker takes the row of the one who spoke longest ago.
    handler()->onAICaptionInfoChanged(caption("c", "Chen", "四"));
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("a"));
    QCOMPARE(strip()->row2()->speakerId(), QStringLiteral("c"));
    QCOMPARE(strip()->recentCount(), 2);
}

void TestAICaptions::overflowingCaptionShowsOneSpeakerOnTwoLines()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "一"));
    handler()->onAICaptionInfoChanged(caption("b", "Bob", "二"));
    const QString longText = QString(200, QChar(0x4E2D));
    handler()->onAICaptionInfoChanged(caption("b", "Bob", longText));
    QCOMPARE(strip()->recentCount(), 1);
    QVERIFY(!strip()->row2()->isVisible());
    const QStringList shown = strip()->row1()->textLabel()->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 2);
    QVERIFY(longText.endsWith(shown.join(QString())));
}

void TestAICaptions::bilingualDisplayPutsChineseFirst()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    strip()->setAICaptionLanguage(2);
    OvAICaptionRecord english = caption("a", "Alice", "hello");
    english.contentLanguage = 2;
    english.translation = QStringLiteral("你好");
    english.translationLanguage = 1;
    handler()->onAICaptionInfoChanged(english);
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("你好"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("hello"));
    QVERIFY(!strip()->row2()->nameLabel()->isVisible());
    strip()->setAICaptionLanguage(1);
    handler()->onAICaptionInfoChanged(caption("a", "Alice", "再见"));
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("EN 再见"));
}

void TestAICaptions::longNamesAreCut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ten") << "0123456789"
                         << "0123456789:";
    QTest::newRow("eleven") << "0123456789A"
                            << "0123456789...:";
}

void TestAICaptions::longNamesAreCut()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    OvAICaptionItemView row(nullptr);
    row.setName(name, true);
    QCOMPARE(row.nameLabel()->text(), shown);
}

void TestAICaptions::latinWordsStayWhole()
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog again and again");
    const QStringList lines =
        OvAICaptionItemView::splitLines(text, metrics, metrics.horizontalAdvance("the quick brown"));
    QVERIFY(lines.size() > 2);
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &line : lines)
        for (const QString &piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(words.contains(piece), qPrintable(piece));
    QCOMPARE(OvAICaptionItemView::splitLines(QStringLiteral("short"), metrics, 500), QStringList{"short"});
}

void TestAICaptions::menuChoicesReachTheEngineAndTheStrip()
{
    QSignalSpy requests(handler(), &OvAICaptionHandler::sigCaptionLanguageRequest);
    QSignalSpy display(handler(), &OvAICaptionHandler::captionLanguageChanged);
    handler()->attachCaptionView(m_window, m_bar, true);
    QWidget *button = new QWidget(m_bar);
    button->setGeometry(500, 10, 40, 40);
    button->show();
    handler()->showCaptionMenu(m_window, button);
    OvAICaptionMenu *menu = handler()->captionMenu();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(handler()->isCaptionMenuVisible());
    // Centred on the button, above the bar.
    QVERIFY(menu->geometry().bottom() < m_bar->y());
    QVERIFY(qAbs(menu->geometry().center().x() - 520) <= 1);
    menu->speakerGroup()->button(1)->setChecked(true);
    QCOMPARE(requests.last().value(0).toInt(), 2);
    menu->captionGroup()->button(2)->setChecked(true);
    QCOMPARE(display.last().value(0).toInt(), 2);
    QCOMPARE(strip()->captionLanguage(), 2);
    // The button toggles the menu.
    handler()->showCaptionMenu(m_window, button);
    QVERIFY(!menu->isVisible());
}

void TestAICaptions::stripSitsOnItsAnchor()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    QCOMPARE(strip()->width(), 998);
    QCOMPARE(strip()->geometry().bottom() + 1, m_bar->y());
    handler()->setCaptionContainer(m_window);
    QCOMPARE(strip()->geometry().bottom() + 1, m_window->height() - 1);
    QCOMPARE(strip()->x(), 1);
}

void TestAICaptions::meetingNoteConcernsTheLocalUser()
{
    QSignalSpy notes(handler(), &OvAICaptionHandler::sigAITransMeetingNoteChanged);
    handler()->setLocalCallUri(QStringLiteral("600100@SOFT"));
    handler()->onAITransMeetingNoteChanged(QStringLiteral("纪要中"), QString(), QString());
    QVERIFY(notes.isEmpty());
    QCOMPARE(handler()->meetingNoteStatusText(), QStringLiteral("纪要中"));
    handler()->onAITransMeetingNoteChanged(QString(), QStringLiteral("已开启纪要"),
                                           QStringLiteral("1@CONFNO"));
    QCOMPARE(notes.size(), 1);
    QVERIFY(!handler()->isMeetingNoteForLocalUser(false));
    QVERIFY(handler()->isMeetingNoteForLocalUser(true));
    handler()->onAITransMeetingNoteChanged(QString(), QStringLiteral("已开启纪要"),
                                           QStringLiteral("600100@SOFT"));
    QVERIFY(handler()->isMeetingNoteForLocalUser(false));
}

TAMARO_TEST_MAIN(TestAICaptions)
#include "tst_aicaptions.moc"
