// The AI captions on the fake engine under a real adaptor: what the engine is told, what the strip shows,
// the language menu and the meeting-note status.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <applanguage.h>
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

// Drives the caption handler with engine callbacks and checks three results: what the strip's rows
// show, which language requests the fake engine recorded, and how the menu and the meeting note
// behave. init() builds a window with a bar at its bottom and a handler on a running adaptor. The
// strip comes into being with attachCaptionView(), so tests call that before they look at it.
// send() plays a caption and delivers it, after which the rows can be read at once. Delays are
// shortened for the whole suite, so each fixed wait is scaled by uiDelayMs().
RookSDK::OvAICaptionInfo caption(const QString &id, const QString &name, const QString &text)
{
    RookSDK::OvAICaptionInfo info;
    info.speakerId = id.toUtf8().constData();
    info.speakerName = name.toUtf8().constData();
    info.content = text.toUtf8().constData();
    info.contentLanguage = 1;
    // The translation is the text with "EN " in front, so a test can tell from a row which of the
    // two is shown: "中文" gives "EN 中文". The codes are 1 for Chinese and 2 for English.
    info.translation = (QStringLiteral("EN ") + text).toUtf8().constData();
    info.translationLanguage = 2;
    return info;
}

// Takes bare pointers, so callers with QString data keep the UTF-8 arrays in named variables.
RookSDK::OvAIMeetingNoteStatusInfo note(const char *status, const char *notice, const char *target)
{
    RookSDK::OvAIMeetingNoteStatusInfo info;
    info.statusText = status;
    info.noticeText = notice;
    info.targetUri = target;
    return info;
}

} // namespace

// QObject comes first among the bases, as moc requires. The window, bar and handler are built anew
// for each test and each data row.
class TestAICaptions : public QObject, protected AdaptorFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsShowOnlyOnceSwitchedOnAndHideFiveSecondsAfterTheLast();
    void captionsFromTheEngineThreadArrive();
    void hidingForALayoutChangeIsNotKept();
    void languageRequestsOnEachRoad();
    void speakingChoiceReachesTheEngine_data();
    void speakingChoiceReachesTheEngine();
    void disconnectedCallIgnoresCaptions();
    void hiddenParentUpdatesRowsWithoutShowing();
    void speakersKeepTheirRows();
    void overflowingCaptionShowsOneSpeakerOnTwoLines();
    void bilingualDisplayPutsChineseFirst();
    void markupShowsPlain();
    void longNamesAreCut_data();
    void longNamesAreCut();
    void splitLinesBreaks_data();
    void splitLinesBreaks();
    void menuTogglesAndSitsAboveItsAnchor();
    void pressOutsideHidesTheMenu();
    void resetMenuSendsNothing();
    void stripSitsOnItsAnchor();
    void meetingNoteConcernsTheLocalUser_data();
    void meetingNoteConcernsTheLocalUser();
    void englishDefault_data();
    void englishDefault();

private:
    OvAICaptionHandler *handler() const { return m_handler; }
    // Null until the first attachCaptionView(); a test that uses the result must have attached
    // before.
    OvAICaptionView *strip() const { return m_handler->captionView(); }
    // The callback carries its own copy of the caption. deliver() follows so that the handler has
    // dealt with it before the next line of the test, which is why tests check the strip right
    // after send() without waiting.
    void send(const RookSDK::OvAICaptionInfo &info)
    {
        m_engine->play({[info](RookSDK::IRookSDKCallbacks &c) { c.onAICaptionInfoChanged(info); }});
        deliver();
    }
    // The languages requested since the last clearCalls(), oldest first. A 0 is the request that
    // switches captions off, 1 and 2 are the speaking languages.
    QList<int> languages() const
    {
        QList<int> sent;
        for (const FakeCall &call : m_engine->callsNamed(QStringLiteral("setAICaptionLanguage")))
            sent << call.args.value(0).toInt();
        return sent;
    }
    void signInAs(const char *callUri, bool englishDisabled);

    QWidget *m_window = nullptr;
    QWidget *m_bar = nullptr;
    OvAICaptionHandler *m_handler = nullptr;
};

void TestAICaptions::init()
{
    setUiDelayScale(0.25); // the strip's hide and the language request's delay run four times faster
    startAdaptor();
    m_window = new QWidget;
    m_window->resize(1000, 600);
    m_bar = new QWidget(m_window);
    // The bar fills the lowest 60 px of the 600 px window, from y = 540. The position checks for
    // strip and menu build on that.
    m_bar->setGeometry(0, 540, 1000, 60);
    m_handler = new OvAICaptionHandler(m_window, m_adaptor.get());
    // Margins of 1 px on each side, which leave the strip 998 of the window's 1000 px.
    m_handler->setCaptionGeometry(1, 1, 1, 1);
    m_window->show();
    // A child widget counts as visible only while its window is shown, so the visibility checks
    // need the window up first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAICaptions::cleanup()
{
    // The window goes before stopAdaptor(), while the adaptor behind its widgets still exists. The
    // bar is its child and goes with it.
    delete m_window;
    m_window = nullptr;
    stopAdaptor();
    // The app language outlives a test, so the change made by englishDefault() is undone here for
    // whichever test comes next.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

// Plays the login and then the client configuration in one go, and delivers both. The two locals
// are captured by reference and live until deliver() has returned.
void TestAICaptions::signInAs(const char *callUri, bool englishDisabled)
{
    RookSDK::OvAccountInfo account;
    account.callUri = callUri;
    RookSDK::OvClientConfigResult config;
    config.enterpriseConfig.disableEnglishCaption = englishDisabled;
    m_engine->play({[&account](RookSDK::IRookSDKCallbacks &c) {
                        c.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, 0, account);
                    },
                    [&config](RookSDK::IRookSDKCallbacks &c) { c.onClientConfigResult(config); }});
    deliver();
}

void TestAICaptions::captionsShowOnlyOnceSwitchedOnAndHideFiveSecondsAfterTheLast()
{
    // A caption that arrives before captions were ever attached must not create the strip.
    send(caption("a", "Alice", "你好"));
    QVERIFY(!strip());
    handler()->attachCaptionView(m_window, m_bar, true);
    // Switching on sends the language later from the event loop, so this waits for it, while
    // switching off is compared without waiting.
    QTRY_COMPARE(languages(), QList<int>{1});
    QVERIFY(!strip()->isVisible());
    send(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
    QCOMPARE(strip()->height(), 77);
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("你好"));
    // Together with the next wait this puts the check six scaled seconds after the first caption
    // but only three after the second. The strip is still there only if each caption restarts the
    // five seconds.
    QTest::qWait(uiDelayMs(3000));
    send(caption("a", "Alice", "你好吗"));
    QTest::qWait(uiDelayMs(3000)); // past the first caption's five seconds, not the second's
    QVERIFY(strip()->isVisible());
    QTRY_VERIFY(!strip()->isVisible());
    // Hiding on the timer also empties the rows, so an old text cannot come back with the next
    // caption.
    QCOMPARE(strip()->row1()->text(), QString());
    send(caption("a", "Alice", "再见"));
    QVERIFY(strip()->isVisible());
    // Off: the engine hears 0 at once and the strip goes.
    handler()->attachCaptionView(m_window, m_bar, false);
    QCOMPARE(languages().last(), 0);
    QVERIFY(!strip()->isVisible());
    // With captions off, a late caption from the engine must not bring the strip back.
    send(caption("a", "Alice", "还在吗"));
    QVERIFY(!strip()->isVisible());
}

void TestAICaptions::captionsFromTheEngineThreadArrive()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    const RookSDK::OvAICaptionInfo info = caption("a", "Alice", "线程");
    // The caption is captured by value because the callback runs on another thread. No deliver()
    // is needed: the wait below keeps the event loop running until the caption has crossed over.
    m_engine->playOnWorkerThread({[info](RookSDK::IRookSDKCallbacks &c) { c.onAICaptionInfoChanged(info); }});
    QTRY_VERIFY(strip()->isVisible());
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("线程"));
}

void TestAICaptions::hidingForALayoutChangeIsNotKept()
{
    // Called before the strip exists, this must leave nothing behind: the caption sent after
    // attaching still shows.
    handler()->updateCaptionView(true);
    handler()->attachCaptionView(m_window, m_bar, true);
    send(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
    handler()->updateCaptionView(true);
    QVERIFY(!strip()->isVisible());
    // Lifting the layout hide brings the strip back without a new caption, as the last one has not
    // run out yet.
    handler()->updateCaptionView(false);
    QVERIFY(strip()->isVisible());
    handler()->updateCaptionView(true);
    // A new caption shows the strip even though the layout hide was not lifted.
    send(caption("a", "Alice", "你好"));
    QVERIFY(strip()->isVisible());
}

void TestAICaptions::languageRequestsOnEachRoad()
{
    // Before the strip exists nothing is switched or sent.
    handler()->setCaptionVisible(true, false);
    // Longer than the two seconds after which a request would go out, so an empty list really
    // means that none was made.
    QTest::qWait(uiDelayMs(2500));
    QVERIFY(languages().isEmpty());
    // The captions button: off at once.
    handler()->attachCaptionView(m_window, m_bar, false);
    QCOMPARE(languages(), QList<int>{0});
    // Switched on later: two seconds later.
    handler()->setCaptionVisible(true, false);
    QTest::qWait(uiDelayMs(1000)); // half the delay
    QCOMPARE(languages(), QList<int>{0});
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments.
    QTRY_COMPARE(languages(), (QList<int>{0, 1}));
    // Off again: at once; and the button on: without the delay.
    handler()->setCaptionVisible(false, false);
    QCOMPARE(languages(), (QList<int>{0, 1, 0}));
    handler()->attachCaptionView(m_window, m_bar, true);
    QTRY_COMPARE(languages(), (QList<int>{0, 1, 0, 1}));
}

void TestAICaptions::speakingChoiceReachesTheEngine_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("sent");
    // The first number is the button's id in the speaker group, the second the code the engine
    // gets, which is one higher.
    QTest::newRow("Chinese") << 0 << 1;
    QTest::newRow("English") << 1 << 2;
}

void TestAICaptions::speakingChoiceReachesTheEngine()
{
    QFETCH(int, choice);
    QFETCH(int, sent);
    handler()->attachCaptionView(m_window, m_bar, true);
    QTRY_COMPARE(languages(), QList<int>{1});
    QWidget *button = new QWidget(m_bar);
    button->setGeometry(500, 10, 40, 40);
    handler()->showCaptionMenu(m_window, button);
    OvAICaptionMenu *menu = handler()->captionMenu();
    m_engine->clearCalls();
    // Checks the other button first, because checking one that is already checked changes nothing
    // and would send nothing. For the Chinese row this sends 2 and then 1, and only the last
    // request counts.
    menu->speakerGroup()->button(1 - choice)->setChecked(true);
    menu->speakerGroup()->button(choice)->setChecked(true);
    QCOMPARE(languages().last(), sent);
    // Switched on later, the engine hears the menu's choice.
    handler()->setCaptionVisible(false, false);
    // Switching off has just sent 0 at once, so the last request stays 0 until the delayed one
    // arrives with the menu's choice.
    handler()->setCaptionVisible(true, false);
    QTRY_COMPARE(languages().last(), sent);
    // Captions off: a new choice is not sent.
    handler()->setCaptionVisible(false, false);
    // Cleared after the switch-off, so its 0 is not taken for a request caused by the new choice.
    m_engine->clearCalls();
    menu->speakerGroup()->button(1 - choice)->setChecked(true);
    QVERIFY(languages().isEmpty());
}

void TestAICaptions::disconnectedCallIgnoresCaptions()
{
    // Suspending while off does nothing.
    handler()->attachCaptionView(m_window, m_bar, false);
    handler()->suspendCaptions();
    QVERIFY(!handler()->isSuspended());
    handler()->attachCaptionView(m_window, m_bar, true);
    send(caption("a", "Alice", "你好"));
    // Suspending while captions run hides the strip and empties its rows, and from then on neither
    // a switch-on nor a caption has any effect.
    handler()->suspendCaptions();
    QVERIFY(handler()->isSuspended());
    QVERIFY(!strip()->isVisible());
    QCOMPARE(strip()->row1()->text(), QString());
    m_engine->clearCalls();
    handler()->setCaptionVisible(true, false);
    // Waits past the two-second delay, so a request that was merely late would be caught too.
    QTest::qWait(uiDelayMs(2500));
    QVERIFY(languages().isEmpty());
    send(caption("a", "Alice", "你好"));
    QVERIFY(!strip()->isVisible());
}

void TestAICaptions::hiddenParentUpdatesRowsWithoutShowing()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    m_window->hide();
    send(caption("a", "Alice", "看不见"));
    // isHidden() rather than isVisible(): under a hidden window isVisible() is false in any case,
    // while isHidden() tells that the strip itself was not shown.
    QVERIFY(strip()->isHidden());
    QCOMPARE(strip()->row1()->text(), QStringLiteral("看不见"));
    // Longer than the five seconds after which a shown strip would hide and lose its text.
    QTest::qWait(uiDelayMs(5500));
    // No timer ran: the rows are kept.
    QCOMPARE(strip()->row1()->text(), QStringLiteral("看不见"));
    m_window->show();
    send(caption("a", "Alice", "看见了"));
    QVERIFY(strip()->isVisible());
}

void TestAICaptions::speakersKeepTheirRows()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    send(caption("a", "Alice", "一"));
    QVERIFY(!strip()->row2()->isVisible());
    send(caption("b", "Bob", "二"));
    QVERIFY(strip()->row2()->isVisible());
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("a"));
    QCOMPARE(strip()->row2()->speakerId(), QStringLiteral("b"));
    QCOMPARE(strip()->row1()->nameLabel()->text(), QStringLiteral("Alice:"));
    QCOMPARE(strip()->row2()->nameLabel()->text(), QStringLiteral("Bob:"));
    // Both speak again in the same order, so each text has to land in the row its speaker already
    // has. This also leaves Alice as the one who spoke longest ago.
    send(caption("a", "Alice", "三"));
    send(caption("b", "Bob", "四"));
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("a"));
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("三"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("四"));
    // A third speaker takes the row of the one who spoke longest ago.
    send(caption("c", "Chen", "五"));
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("c"));
    QCOMPARE(strip()->row2()->speakerId(), QStringLiteral("b"));
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("五"));
    // Only two speakers are remembered, one for each row; Alice was dropped when Chen took her
    // row.
    QCOMPARE(strip()->recentCount(), 2);
}

void TestAICaptions::overflowingCaptionShowsOneSpeakerOnTwoLines()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    send(caption("a", "Alice", "一"));
    send(caption("b", "Bob", "二"));
    // Far too long for two lines. The different last character makes it possible to see that the
    // end of the text is kept.
    const QString longText = QString(200, QChar(0x4E2D)) + QStringLiteral("尾");
    send(caption("b", "Bob", longText));
    // The overflow drops the other speaker, and Bob moves from the second row to the first.
    QCOMPARE(strip()->recentCount(), 1);
    QVERIFY(!strip()->row2()->isVisible());
    QCOMPARE(strip()->row1()->speakerId(), QStringLiteral("b"));
    const QStringList shown = strip()->row1()->textLabel()->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 2);
    // The two lines joined must be the tail of the caption: the oldest words fall away, the newest
    // stay.
    QVERIFY(longText.endsWith(shown.join(QString())));
    const QFontMetrics metrics = strip()->row1()->textLabel()->fontMetrics();
    for (const QString &line : shown)
        QVERIFY(metrics.horizontalAdvance(line) <= strip()->row1()->textLabel()->width());
}

void TestAICaptions::bilingualDisplayPutsChineseFirst()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    // Set on the strip itself, without the menu. Here 0 shows the Chinese text, 1 the English one
    // and 2 both.
    strip()->setAICaptionLanguage(2);
    RookSDK::OvAICaptionInfo english = caption("a", "Alice", "hello");
    // Turns the helper's caption round: the speech is English and the translation Chinese. The
    // Chinese text must still come first, so the rows go by language and not by which text is the
    // original.
    english.contentLanguage = 2;
    english.translation = "你好";
    english.translationLanguage = 1;
    send(english);
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("你好"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("hello"));
    QVERIFY(strip()->row1()->nameLabel()->isVisible());
    QVERIFY(!strip()->row2()->nameLabel()->isVisible());
    // The hidden name keeps its place: both texts start at the same x.
    QTRY_COMPARE(strip()->row1()->textLabel()->x(), strip()->row2()->textLabel()->x());
    // In bilingual display one speaker fills both rows, so Bob replaces Alice completely instead
    // of taking the second row.
    send(caption("b", "Bob", "中文"));
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("中文"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("EN 中文"));
    // Back to one language: the last bilingual speaker and the new one share the strip.
    strip()->setAICaptionLanguage(1);
    send(caption("a", "Alice", "再见"));
    // Bob's caption from the bilingual display stays and is now shown in English only. Alice, who
    // lost her place to him, comes in as the newer speaker on the second row.
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("EN 中文"));
    QCOMPARE(strip()->row2()->textLabel()->text(), QStringLiteral("EN 再见"));
}

void TestAICaptions::markupShowsPlain()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    send(caption("a", "<b>Eve</b>", "<img src=x>hi"));
    // A QLabel left to choose its format would render text like this as markup, so the format is
    // checked along with the text.
    QCOMPARE(strip()->row1()->nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(strip()->row1()->textLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(strip()->row1()->textLabel()->text(), QStringLiteral("<img src=x>hi"));
}

void TestAICaptions::longNamesAreCut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<bool>("whole");
    QTest::newRow("eleven characters with room") << "Alice Zhang" << 800 << true;
    QTest::newRow("Chinese with room") << "一二三四五六七八九十百" << 1200 << true;
    // A quarter of the row is the name's share, here 50 px, too little for this name.
    QTest::newRow("long in a narrow row") << "Alexandra Konstantinopoulou-Smith" << 200 << false;
    QTest::newRow("empty") << "" << 800 << true;
}

// A name is cut only where the row leaves it no room: it then ends in an ellipsis within its share.
void TestAICaptions::longNamesAreCut()
{
    QFETCH(QString, name);
    QFETCH(int, rowWidth);
    QFETCH(bool, whole);
    // A row on its own, without strip or window, so its width is exactly what the data row sets.
    OvAICaptionItemView row(nullptr);
    row.resize(rowWidth, 40);
    row.setName(name, true);
    const QString shown = row.nameLabel()->text();
    // The colon is added to an empty name as well, which then reads just ":".
    QVERIFY(shown.endsWith(QLatin1Char(':')));
    if (whole) {
        QCOMPARE(shown, name + QLatin1Char(':'));
    } else {
        QVERIFY(shown.contains(QChar(0x2026)));
        // The measured text includes the ellipsis and the colon, so both have to fit within the
        // quarter.
        QVERIFY(row.nameLabel()->fontMetrics().horizontalAdvance(shown) <= rowWidth / 4);
    }
}

void TestAICaptions::splitLinesBreaks_data()
{
    QTest::addColumn<QString>("text");
    // The line width is given as a text to be measured instead of in pixels, so the rows hold
    // whatever font the machine has.
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "short words"
                          << "short words" << QStringList{"short words"};
    // The blank after "brown" stays at the end of the first line although it is not part of the
    // measured width, so a trailing blank does not force a break.
    QTest::newRow("Latin words stay whole")
        << "the quick brown fox jumps"
        << "the quick brown" << QStringList{"the quick brown ", "fox jumps"};
    // Seven characters at three to a line give 3, 3 and 1, with no blank needed to break at.
    QTest::newRow("Chinese anywhere") << "一二三四五六七"
                                      << "一二三" << QStringList{"一二三", "四五六", "七"};
    // A word wider than the line is not cut: it gets a line to itself and runs past the width.
    QTest::newRow("a word longer than a line") << "ab abcdefghijklmnop"
                                               << "abcdef" << QStringList{"ab ", "abcdefghijklmnop"};
}

void TestAICaptions::splitLinesBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, lines);
    // Measured with the font a row really uses.
    OvAICaptionItemView row(nullptr);
    const QFontMetrics metrics = row.textLabel()->fontMetrics();
    QCOMPARE(OvAICaptionItemView::splitLines(text, metrics, metrics.horizontalAdvance(widthOf)), lines);
}

void TestAICaptions::menuTogglesAndSitsAboveItsAnchor()
{
    QSignalSpy display(handler(), &OvAICaptionHandler::captionLanguageChanged);
    handler()->attachCaptionView(m_window, m_bar, true);
    QWidget *button = new QWidget(m_bar);
    button->setGeometry(500, 10, 40, 40);
    button->show();
    handler()->showCaptionMenu(m_window, button);
    OvAICaptionMenu *menu = handler()->captionMenu();
    QVERIFY(!menu->isVisible()); // shown 100 ms later
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(handler()->isCaptionMenuVisible());
    QCOMPARE(menu->size(), QSize(136, 251));
    // Centred on the button, its bottom 10 px above the bar.
    QCOMPARE(menu->geometry().bottom() + 1, m_bar->y() - 10);
    // The button starts at 500 and is 40 wide, so its middle is 520; half the menu's 136 px before
    // that gives 452. The bar starts at x = 0, so the button's x is the same in the window.
    QCOMPARE(menu->x(), 500 + 20 - 136 / 2);
    // A caption raises the strip, not over the open menu.
    send(caption("a", "Alice", "菜单"));
    // The children's order is their stacking order, with later ones drawn on top.
    QVERIFY(m_window->children().indexOf(menu) > m_window->children().indexOf(strip()));
    // The choice must both be signalled and reach the strip, which the next two checks cover.
    menu->captionGroup()->button(2)->setChecked(true);
    QCOMPARE(display.last().value(0).toInt(), 2);
    QCOMPARE(strip()->captionLanguage(), 2);
    // The button toggles the menu.
    handler()->showCaptionMenu(m_window, button);
    QVERIFY(!menu->isVisible());
    // Captions off hide an open menu.
    handler()->showCaptionMenu(m_window, button);
    // Opening is delayed again, so the menu has to be up before the switch-off can be seen to hide
    // it.
    QTRY_VERIFY(menu->isVisible());
    handler()->setCaptionVisible(false, false);
    QVERIFY(!menu->isVisible());
}

void TestAICaptions::pressOutsideHidesTheMenu()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    QWidget *button = new QWidget(m_bar);
    button->setGeometry(500, 10, 40, 40);
    button->show();
    handler()->showCaptionMenu(m_window, button);
    OvAICaptionMenu *menu = handler()->captionMenu();
    QTRY_VERIFY(menu->isVisible());
    // A press on the anchor leaves it to the toggle; a press elsewhere hides the menu.
    // (The pointer is over the anchor as the window system tells it.)
    button->setAttribute(Qt::WA_UnderMouse, true);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(menu->isVisible());
    button->setAttribute(Qt::WA_UnderMouse, false);
    // A point in the window's top left corner, well away from both the menu and its anchor.
    QTest::mousePress(m_window, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!menu->isVisible());
}

void TestAICaptions::resetMenuSendsNothing()
{
    QSignalSpy display(handler(), &OvAICaptionHandler::captionLanguageChanged);
    handler()->attachCaptionView(m_window, m_bar, true);
    QWidget *button = new QWidget(m_bar);
    handler()->showCaptionMenu(m_window, button);
    OvAICaptionMenu *menu = handler()->captionMenu();
    // Moves both groups off their Chinese default, otherwise the reset would have nothing to
    // change. What these choices send and signal is cleared before the reset.
    menu->speakerGroup()->button(1)->setChecked(true);
    menu->captionGroup()->button(1)->setChecked(true);
    display.clear();
    m_engine->clearCalls();
    // The second argument asks for the menu's reset along with the switch-off.
    handler()->setCaptionVisible(false, true);
    QCOMPARE(menu->speakerLanguage(), OvAICaptionMenu::CN);
    QCOMPARE(menu->captionLanguage(), OvAICaptionMenu::CN);
    // The buttons are checked besides the stored languages, since a silent reset could change one
    // and leave the other behind.
    QVERIFY(menu->speakerGroup()->button(0)->isChecked());
    QVERIFY(menu->captionGroup()->button(0)->isChecked());
    QVERIFY(display.isEmpty());
    QCOMPARE(languages(), QList<int>{0}); // only the switch off
}

void TestAICaptions::stripSitsOnItsAnchor()
{
    handler()->attachCaptionView(m_window, m_bar, true);
    // 1000 px less a margin of 1 on each side. No caption was sent, so the geometry is right even
    // while the strip is hidden.
    QCOMPARE(strip()->width(), 998);
    // The strip ends where the bar begins. QRect::bottom() names the last pixel inside, hence the
    // added 1.
    QCOMPARE(strip()->geometry().bottom() + 1, m_bar->y());
    handler()->setCaptionContainer(m_window);
    // With the window itself as anchor the strip sits inside it, above the bottom margin: 600 - 1
    // = 599.
    QCOMPARE(strip()->geometry().bottom() + 1, m_window->height() - 1);
    QCOMPARE(strip()->x(), 1);
    // The right margin widens with a side panel.
    handler()->setCaptionGeometry(1, 1, 301, 1);
    // 1000 - 1 - 301 = 698, applied at once without attaching again.
    QCOMPARE(strip()->width(), 698);
}

void TestAICaptions::meetingNoteConcernsTheLocalUser_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("target");
    // The two answers of isMeetingNoteForLocalUser(): forOthers is the one asked with false,
    // forHost the one asked with true.
    QTest::addColumn<bool>("forOthers");
    QTest::addColumn<bool>("forHost");
    // Without a notice the note concerns nobody, even when the target is the local user.
    QTest::newRow("no notice") << ""
                               << "600100@SOFT" << false << false;
    QTest::newRow("the local user") << "已开启纪要"
                                    << "600100@SOFT" << true << true;
    // A note aimed at the meeting, or at no one as in the next row, concerns only the host.
    QTest::newRow("the meeting") << "已开启纪要"
                                 << "100200300@CONFNO" << false << true;
    QTest::newRow("no target") << "已开启纪要"
                               << "" << false << true;
    QTest::newRow("someone else") << "已开启纪要"
                                  << "700001@SOFT" << false << false;
    // The suffix is compared with its case, so this target is taken for someone else.
    QTest::newRow("lower-case confno") << "已开启纪要"
                                       << "1@confno" << false << false;
}

void TestAICaptions::meetingNoteConcernsTheLocalUser()
{
    QFETCH(QString, notice);
    QFETCH(QString, target);
    QFETCH(bool, forOthers);
    QFETCH(bool, forHost);
    // The call address is what the note's target is compared with, so the login has to come before
    // the note.
    signInAs("600100@SOFT", false);
    QSignalSpy notes(handler(), &OvAICaptionHandler::sigAITransMeetingNoteChanged);
    const QByteArray noticeBytes = notice.toUtf8();
    const QByteArray targetBytes = target.toUtf8();
    const RookSDK::OvAIMeetingNoteStatusInfo info =
        note("纪要中", noticeBytes.constData(), targetBytes.constData());
    m_engine->play({[info](RookSDK::IRookSDKCallbacks &c) { c.onAITransMeetingNoteChanged(info); }});
    deliver();
    // The signal goes out only for a note with a notice, while the status text below is stored in
    // either case.
    QCOMPARE(notes.size(), notice.isEmpty() ? 0 : 1);
    QCOMPARE(handler()->meetingNoteStatusText(), QStringLiteral("纪要中"));
    QCOMPARE(handler()->meetingNoteNoticeText(), notice);
    QCOMPARE(handler()->isMeetingNoteForLocalUser(false), forOthers);
    QCOMPARE(handler()->isMeetingNoteForLocalUser(true), forHost);
    // A cleared status clears the text the captions button shows.
    const RookSDK::OvAIMeetingNoteStatusInfo cleared = note("", "", "");
    m_engine->play({[cleared](RookSDK::IRookSDKCallbacks &c) { c.onAITransMeetingNoteChanged(cleared); }});
    deliver();
    QCOMPARE(handler()->meetingNoteStatusText(), QString());
    // Even for the host a cleared note concerns nobody, because the old notice and target are gone
    // with it.
    QVERIFY(!handler()->isMeetingNoteForLocalUser(true));
}

void TestAICaptions::englishDefault_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("englishDisabled");
    QTest::addColumn<int>("expected");
    // English is the default only with an English interface and with English captions allowed;
    // each other combination falls back to Chinese.
    QTest::newRow("Chinese UI") << "zh_CN" << false << 0;
    QTest::newRow("English UI") << "en_US" << false << 1;
    QTest::newRow("English UI, English disabled") << "en_US" << true << 0;
    QTest::newRow("traditional Chinese UI") << "zh_TW" << false << 0;
}

void TestAICaptions::englishDefault()
{
    QFETCH(QString, language);
    QFETCH(bool, englishDisabled);
    QFETCH(int, expected);
    // Language and client configuration are both in place before the captions are attached, as the
    // first request already depends on them.
    setCurrentAppLanguage(language);
    signInAs("600100@SOFT", englishDisabled);
    QCOMPARE(handler()->isEnglishSupported(), !englishDisabled);
    QCOMPARE(handler()->isEnglishCaptionDefault(), expected);
    // The menu starts at the default, and so does the engine's speaking language.
    handler()->attachCaptionView(m_window, m_bar, true);
    // The default is counted from 0 and the engine's codes from 1, so a default of 1 must send 2
    // and a default of 0 must send 1.
    QTRY_COMPARE(languages(), QList<int>{expected == 1 ? 2 : 1});
    QCOMPARE(strip()->captionLanguage(), expected);
    // Opened without an anchor, since only the menu's initial languages matter here and not its
    // place.
    handler()->showCaptionMenu(m_window, nullptr);
    QCOMPARE(int(handler()->captionMenu()->speakerLanguage()), expected);
    QCOMPARE(int(handler()->captionMenu()->captionLanguage()), expected);
}

TAMARO_TEST_MAIN(TestAICaptions)
#include "tst_aicaptions.moc"
