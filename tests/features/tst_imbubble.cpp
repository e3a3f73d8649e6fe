#include "imbubbleview.h"
#include "imtestsupport.h"
#include "imwindow.h"

#include <cachekeys.h>
#include <ovcache.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

OvChatMessage chatMessage(int msgType, int chatType, int withdraw, const QString &content)
{
    OvChatMessage message;
    message.msgType = msgType;
    message.chatType = chatType;
    message.withdraw = withdraw;
    message.content = content;
    return message;
}

QString labelText(const IMBubbleView *bubble, const char *name)
{
    return bubble->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

class TestIMBubble : public QObject, private ChatFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsForEveryKindOfMessage_data();
    void textsForEveryKindOfMessage();
    void everyEmoticonCodeIsReplaced();
    void remoteTextIsNeverMarkup();
    void longSenderNameIsElided();
    void bubbleStandsOverTheChatButtonAndGoesByItself_data();
    void bubbleStandsOverTheChatButtonAndGoesByItself();
    void secondMessageRestartsTheTimer();
    void bubbleIsMadeButNotShownWhileTheChatIsShown();
    void eventsThatCloseTheBubble_data();
    void eventsThatCloseTheBubble();
    void positionEventsMoveOnlyTheChatBubble();
    void callEndClosesTheBubble();
    void clickOpensTheChat();

private:
    QWidget *area = nullptr;
};

void TestIMBubble::initTestCase()
{
    useTemporaryHome();
    OvCache::instance()->setUser(4242);
    QVERIFY(folder.isValid());
}

void TestIMBubble::init()
{
    startChat();
    area = new QWidget;
    area->resize(800, 600);
    area->show();
}

void TestIMBubble::cleanup()
{
    delete area;
    stopChat();
}

void TestIMBubble::textsForEveryKindOfMessage_data()
{
    QTest::addColumn<int>("msgType");
    QTest::addColumn<int>("chatType");
    QTest::addColumn<int>("withdraw");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("preview");
    QTest::newRow("to everyone") << 0 << 0 << 0 << "大家好"
                                 << "对所有人说："
                                 << "大家好";
    QTest::newRow("to me") << 0 << 1 << 0 << "hi"
                           << "对你说："
                           << "hi";
    QTest::newRow("two emoticons between words") << 0 << 0 << 0 << "a /::) b /::) c"
                                                 << "对所有人说："
                                                 << "a [表情] b [表情] c";
    QTest::newRow("a slash-colon that is no code") << 0 << 0 << 0 << "x /:zz"
                                                   << "对所有人说："
                                                   << "x /:zz";
    QTest::newRow("codes in list order") << 0 << 0 << 0 << "/:ok/::~"
                                         << "对所有人说："
                                         << "[表情][表情]";
    QTest::newRow("two lines") << 0 << 1 << 0 << "请看一下议程<br>谢谢"
                               << "对你说："
                               << "请看一下议程...";
    QTest::newRow("a picture") << 1 << 0 << 0 << "https://f.example/p.png"
                               << "对所有人说："
                               << "[图片]";
    QTest::newRow("a file") << 2 << 0 << 0 << "https://f.example/a.txt"
                            << "对所有人说："
                            << "[文件]";
    QTest::newRow("another kind as it came") << 5 << 0 << 0 << "/::)"
                                             << "对所有人说："
                                             << "/::)";
    QTest::newRow("withdrawn") << 0 << 1 << 1 << "secret"
                               << "撤回了一条消息"
                               << "";
}

void TestIMBubble::textsForEveryKindOfMessage()
{
    QFETCH(int, msgType);
    QFETCH(int, chatType);
    QFETCH(int, withdraw);
    QFETCH(QString, content);
    QFETCH(QString, description);
    QFETCH(QString, preview);
    const OvChatMessage message = chatMessage(msgType, chatType, withdraw, content);
    QCOMPARE(IMManager::bubbleDescription(message), description);
    QCOMPARE(IMManager::bubbleContent(message), preview);
}

void TestIMBubble::everyEmoticonCodeIsReplaced()
{
    const QStringList &codes = IMBubbleView::emoticonCodes();
    QCOMPARE(codes.size(), 90);
    QCOMPARE(codes.first(), QStringLiteral("/::)"));
    QCOMPARE(codes.last(), QStringLiteral("/:ok"));
    for (const QString &code : codes)
        QCOMPARE(IMManager::bubbleContent(chatMessage(0, 0, 0, QStringLiteral("x") + code)),
                 QStringLiteral("x[表情]"));
}

void TestIMBubble::remoteTextIsNeverMarkup()
{
    IMBubbleView bubble(area);
    for (const char *name : {"lb_name", "lb_desc", "lb_content"})
        QCOMPARE(bubble.findChild<QLabel *>(QLatin1String(name))->textFormat(), Qt::PlainText);
}

void TestIMBubble::longSenderNameIsElided()
{
    IMBubbleView bubble(area);
    bubble.setSenderName(QStringLiteral("Alice"));
    QCOMPARE(labelText(&bubble, "lb_name"), QStringLiteral("Alice"));
    const QString longName(60, QLatin1Char('W'));
    bubble.setSenderName(longName);
    const QString shown = labelText(&bubble, "lb_name");
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(bubble.findChild<QLabel *>(QStringLiteral("lb_name"))->fontMetrics().horizontalAdvance(shown) <=
            100);
}

void TestIMBubble::bubbleStandsOverTheChatButtonAndGoesByItself_data()
{
    QTest::addColumn<bool>("alwaysShowToolbar");
    QTest::addColumn<int>("lift");
    QTest::newRow("toolbar always shown") << true << 43;
    QTest::newRow("toolbar hides") << false << 86;
}

void TestIMBubble::bubbleStandsOverTheChatButtonAndGoesByItself()
{
    QFETCH(bool, alwaysShowToolbar);
    QFETCH(int, lift);
    OvCache::instance()->set(alwaysShowToolbar, cacheKeyAlwaysShowToolbar());
    loadChat();
    manager->onMessageFromH5(QStringLiteral(
        "{\"fromName\":\"Alice Zhang\",\"chatType\":0,\"content\":\"大家好，会议资料已上传 /::)\"}"));
    manager->showBubble(area, 400, 500);
    IMBubbleView *bubble = manager->currentBubble();
    QVERIFY(bubble);
    QCOMPARE(bubble->parentWidget(), area);
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->size(), QSize(240, 86));
    QCOMPARE(bubble->pos(), QPoint(400 - 120, 500 - lift - 10));
    QCOMPARE(labelText(bubble, "lb_name"), QStringLiteral("Alice Zhang"));
    QCOMPARE(labelText(bubble, "lb_desc"), QStringLiteral("对所有人说："));
    QCOMPARE(labelText(bubble, "lb_content"), QStringLiteral("大家好，会议资料已上传 [表情]"));
    manager->moveBubble(area, 100, 300);
    QCOMPARE(bubble->pos(), QPoint(100, 300 - lift));
    QTRY_VERIFY_WITH_TIMEOUT(!manager->hasBubble(), 6000);
}

void TestIMBubble::secondMessageRestartsTheTimer()
{
    loadChat();
    manager->onMessageFromH5(QStringLiteral("{\"fromName\":\"Alice Zhang\",\"content\":\"one\"}"));
    manager->showBubble(area, 400, 500);
    QPointer<IMBubbleView> bubble = manager->currentBubble();
    const auto runningTimer = [this]() -> QTimer * {
        for (QTimer *timer : manager->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->isSingleShot())
                return timer;
        }
        return nullptr;
    };
    QPointer<QTimer> first = runningTimer();
    QVERIFY(first);
    QTRY_VERIFY(first->remainingTime() < 2500);
    manager->onMessageFromH5(QStringLiteral("{\"fromName\":\"Bob Li\",\"chatType\":1,\"content\":\"two\"}"));
    QCOMPARE(labelText(bubble, "lb_name"), QStringLiteral("Bob Li"));
    QCOMPARE(labelText(bubble, "lb_desc"), QStringLiteral("对你说："));
    manager->showBubble(area, 400, 500);
    QCOMPARE(manager->currentBubble(), bubble.data());
    QTimer *second = runningTimer();
    QVERIFY(second && second != first);
    QVERIFY(!first || !first->isActive());
    QVERIFY(second->remainingTime() > 2500);
}

void TestIMBubble::bubbleIsMadeButNotShownWhileTheChatIsShown()
{
    loadChat();
    manager->refreshPermission();
    manager->showBubble(area, 400, 500);
    QVERIFY(manager->hasBubble());
    QVERIFY(!manager->currentBubble()->isVisible());
    manager->setBubbleHidden(false);
    QVERIFY(manager->currentBubble()->isVisible());
    manager->setBubbleHidden(true);
    QVERIFY(!manager->currentBubble()->isVisible());
}

void TestIMBubble::eventsThatCloseTheBubble_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<bool>("closes");
    QTest::newRow("settings button") << QByteArray("sigToolBarClickEvent") << QVariant(1) << true;
    QTest::newRow("chat button") << QByteArray("sigToolBarClickEvent") << QVariant(14) << false;
    QTest::newRow("pop-ups hidden") << QByteArray("sigMeetingwindowHideView") << QVariant(false) << true;
}

void TestIMBubble::eventsThatCloseTheBubble()
{
    QFETCH(QByteArray, event);
    QFETCH(QVariant, argument);
    QFETCH(bool, closes);
    loadChat();
    manager->showBubble(area, 400, 500);
    if (argument.type() == QVariant::Int)
        QuickApplication::publishEvent(event, 0, argument.toInt());
    else
        QuickApplication::publishEvent(event, 0, argument.toBool());
    deliver();
    QCOMPARE(manager->hasBubble(), !closes);
}

void TestIMBubble::positionEventsMoveOnlyTheChatBubble()
{
    OvCache::instance()->set(true, cacheKeyAlwaysShowToolbar());
    loadChat();
    manager->showBubble(area, 400, 500);
    IMBubbleView *bubble = manager->currentBubble();
    const QPoint placed = bubble->pos();
    QuickApplication::publishEvent(QByteArrayLiteral("sigHandleMeetingWindowBubblePos"), 0, QPoint(200, 300),
                                   2);
    deliver();
    QCOMPARE(bubble->pos(), placed);
    QuickApplication::publishEvent(QByteArrayLiteral("sigHandleMeetingWindowBubblePos"), 0, QPoint(200, 300),
                                   1);
    deliver();
    QCOMPARE(bubble->pos(), QPoint(200 - 120, 300 - 43 - 10));
}

void TestIMBubble::clickOpensTheChat()
{
    loadChat();
    manager->onMessageFromH5(QStringLiteral("{\"fromName\":\"Alice Zhang\",\"content\":\"hi\"}"));
    manager->showBubble(area, 400, 500);
    IMBubbleView *bubble = manager->currentBubble();
    deliver();
    recorder->counts.clear();
    QTest::mouseClick(bubble, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(!manager->hasBubble());
    QCOMPARE(manager->chatStatus(), 2);
    QTRY_VERIFY(manager->currentChatWindow()->isVisible());
    deliver();
    QVERIFY(recorder->counts.contains(0));
    QCOMPARE(manager->unreadCount(), 0);
}

void TestIMBubble::callEndClosesTheBubble()
{
    loadChat();
    manager->onMessageFromH5(QStringLiteral("{\"fromName\":\"Alice Zhang\",\"content\":\"[图片]\"}"));
    manager->showBubble(area, 400, 500);
    QPointer<IMBubbleView> bubble = manager->currentBubble();
    QVERIFY(bubble && bubble->isVisible());
    manager->resetChatView();
    QVERIFY(!manager->hasBubble());
    QTRY_VERIFY(!bubble);
}

TAMARO_TEST_MAIN(TestIMBubble)
#include "tst_imbubble.moc"
