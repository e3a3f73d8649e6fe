#include "imbubbleview.h"
#include "imcommand.h"
#include "imtestsupport.h"
#include "imwindow.h"

#include <applanguage.h>

#include <QLabel>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>
#include <ovwebview.h>

class TestIMManager : public QObject, private ChatFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addressCarriesTheMeetingItemsEncoded_data();
    void addressCarriesTheMeetingItemsEncoded();
    void permissionFollowsThisMeetingsRecord_data();
    void permissionFollowsThisMeetingsRecord();
    void chatWaitsForThisMeetingsRecord();
    void missingAddressWaitsForTheNextParameterMap();
    void hostSwitchClosesTheChatAndBringsItBack_data();
    void hostSwitchClosesTheChatAndBringsItBack();
    void waiterSwitchAloneNeitherReloadsNorCloses();
    void waiterChatNeedsTheSwitchOrAMessage_data();
    void waiterChatNeedsTheSwitchOrAMessage();
    void incomingMessageWhileTheChatIs_data();
    void incomingMessageWhileTheChatIs();
    void withdrawalOfAReadMessageKeepsTheCountAtZero();
    void chatButtonTogglesAndTheWindowsButtonsRecordTheState();
    void chatWindowStandsFlushRightOnTheMeetingScreen();
    void resetForgetsTheMeetingAndClosesTheChat();
    void hostRoleReachesThePageWheneverItArrives_data();
    void hostRoleReachesThePageWheneverItArrives();
};

void TestIMManager::initTestCase()
{
    useTemporaryHome();
    QVERIFY(folder.isValid());
}

void TestIMManager::init()
{
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    startChat();
}

void TestIMManager::cleanup()
{
    stopChat();
}

void TestIMManager::cleanupTestCase()
{
    startChat();
    loadChat();
    waitForChatPage();
    stopChat();
}

void TestIMManager::addressCarriesTheMeetingItemsEncoded_data()
{
    QTest::addColumn<QVariant>("params");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    const QString base = QStringLiteral("https://chat.example/im?h=x");
    QVariantMap full{{QStringLiteral("url"), base},
                     {QStringLiteral("isHost"), QStringLiteral("true")},
                     {QStringLiteral("isHold"), QStringLiteral("false")},
                     {QStringLiteral("id"), QStringLiteral("windows:42")},
                     {QStringLiteral("meetingNumber"), QStringLiteral("100")},
                     {QStringLiteral("meetingId"), QStringLiteral("M-1")},
                     {QStringLiteral("version"), QStringLiteral("7")}};
    const QString items =
        QStringLiteral("&isHost=true&id=windows:42&meetingNumber=100&meetingId=M-1&platform=windows"
                       "&locale=zh_CN&isHold=false&version=7");
    QTest::newRow("every item in order") << QVariant(full) << QStringLiteral("zh_CN") << base + items;
    QTest::newRow("a dash in the language")
        << QVariant(full) << QStringLiteral("en-US")
        << base + QString(items).replace(QLatin1String("zh_CN"), QLatin1String("en_US"));
    QVariantMap withMpvc = full;
    withMpvc.insert(QStringLiteral("mpvc"), QStringLiteral("v1"));
    QTest::newRow("mpvc last") << QVariant(withMpvc) << QStringLiteral("zh_CN")
                               << base + items + QStringLiteral("&mpvc=v1");
    QVariantMap emptyMpvc = full;
    emptyMpvc.insert(QStringLiteral("mpvc"), QString());
    QTest::newRow("empty mpvc") << QVariant(emptyMpvc) << QStringLiteral("zh_CN") << base + items;
    QVariantMap crafted = full;
    crafted.insert(QStringLiteral("meetingId"), QStringLiteral("a&isHost=true b+c%"));
    QTest::newRow("values cannot add items")
        << QVariant(crafted) << QStringLiteral("zh_CN")
        << base + QString(items).replace(QLatin1String("meetingId=M-1"),
                                         QLatin1String("meetingId=a%26isHost%3Dtrue%20b%2Bc%25"));
    QTest::newRow("missing keys read empty")
        << QVariant(QVariantMap{{QStringLiteral("url"), base}}) << QStringLiteral("zh_CN")
        << base +
               QStringLiteral(
                   "&isHost=&id=&meetingNumber=&meetingId=&platform=windows&locale=zh_CN&isHold=&version=");
    QVariantMap noUrl = full;
    noUrl.insert(QStringLiteral("url"), QString());
    QTest::newRow("empty url") << QVariant(noUrl) << QStringLiteral("zh_CN") << QString();
    QTest::newRow("not a map") << QVariant(base) << QStringLiteral("zh_CN") << QString();
}

void TestIMManager::addressCarriesTheMeetingItemsEncoded()
{
    QFETCH(QVariant, params);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    setCurrentAppLanguage(language);
    QCOMPARE(IMCommand::buildChatPageUrl(params), expected);
    const IMCommand load(IMCommand::imlo, params);
    QCOMPARE(load.param, expected);
}

void TestIMManager::permissionFollowsThisMeetingsRecord_data()
{
    QTest::addColumn<QString>("mapMeetingId");
    QTest::addColumn<bool>("sendRecord");
    QTest::addColumn<QString>("recordMeetingId");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("no record yet") << "MTG-1" << false << ""
                                   << ""
                                   << "" << 2 << false;
    QTest::newRow("no record, no meeting id") << "" << false << ""
                                              << ""
                                              << "" << 0 << false;
    QTest::newRow("both off") << "MTG-1" << true << "MTG-1"
                              << "off"
                              << "off" << 0 << false;
    QTest::newRow("first on") << "MTG-1" << true << "MTG-1"
                              << "on"
                              << "off" << 1 << true;
    QTest::newRow("second on") << "MTG-1" << true << "MTG-1"
                               << "off"
                               << "on" << 1 << true;
    QTest::newRow("exactly on") << "MTG-1" << true << "MTG-1"
                                << "ON"
                                << "On " << 0 << false;
    QTest::newRow("another meeting's record") << "MTG-1" << true << "MTG-9"
                                              << "on"
                                              << "on" << 2 << false;
}

void TestIMManager::permissionFollowsThisMeetingsRecord()
{
    QFETCH(QString, mapMeetingId);
    QFETCH(bool, sendRecord);
    QFETCH(QString, recordMeetingId);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, state);
    QFETCH(bool, loaded);
    QVariantMap params = meetingParams(pageUrl());
    params.insert(QStringLiteral("meetingId"), mapMeetingId);
    manager->setMeetingInfo(params);
    manager->loadChatIfPermitted();
    if (sendRecord)
        sendPermission(first.toUtf8().constData(), recordMeetingId.toUtf8().constData(),
                       second.toUtf8().constData(), "off");
    QCOMPARE(manager->chatPermissionState(), state);
    QCOMPARE(manager->chatStatus(), loaded ? 1 : 0);
    QCOMPARE(manager->currentChatWindow() != nullptr, loaded);
    // Every changed record is published, as an empty map while the chat was not on screen.
    QCOMPARE(recorder->permissions, sendRecord ? QList<QVariantMap>{QVariantMap()} : QList<QVariantMap>());
}

void TestIMManager::chatWaitsForThisMeetingsRecord()
{
    QSignalSpy loadHost(manager.get(), &IMManager::sigIMLoadHost);
    QSignalSpy configChanged(manager.get(), &IMManager::sigMeetingConfigChanged);
    manager->setMeetingInfo(meetingParams(pageUrl()));
    QCOMPARE(configChanged.size(), 1);
    QCOMPARE(manager->loadChatIfPermitted(), 2);
    QVERIFY(!manager->currentChatWindow());
    sendPermission("on", meetingId, "on", "off");
    QCOMPARE(manager->chatStatus(), 1);
    QCOMPARE(loadHost.size(), 1);
    IMWindow *window = manager->currentChatWindow();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    OvWebView *view = window->findChild<OvWebView *>();
    QTRY_VERIFY(!view->url().isEmpty());
    const QUrlQuery query(view->url());
    QCOMPARE(query.queryItemValue(QStringLiteral("h")), QStringLiteral("chat.example"));
    QCOMPARE(query.queryItemValue(QStringLiteral("meetingId")), QString::fromLatin1(meetingId));
    QCOMPARE(query.queryItemValue(QStringLiteral("platform")), QStringLiteral("windows"));
    // A second request of the same meeting loads nothing again.
    QCOMPARE(manager->loadChatIfPermitted(), 1);
    QCOMPARE(loadHost.size(), 1);
}

void TestIMManager::missingAddressWaitsForTheNextParameterMap()
{
    sendPermission("on", meetingId, "on", "off");
    manager->setMeetingInfo(meetingParams(QString()));
    QCOMPARE(manager->loadChatIfPermitted(), 1);
    QCOMPARE(manager->chatStatus(), 0);
    manager->setMeetingInfo(meetingParams(pageUrl()));
    QCOMPARE(manager->chatStatus(), 1);
    QVERIFY(manager->currentChatWindow());
}

void TestIMManager::hostSwitchClosesTheChatAndBringsItBack_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVariantMap>("published");
    QTest::newRow("while shown") << true << QVariantMap{{QStringLiteral("flag"), QStringLiteral("show")}};
    QTest::newRow("while hidden") << false << QVariantMap();
}

void TestIMManager::hostSwitchClosesTheChatAndBringsItBack()
{
    QFETCH(bool, shown);
    QFETCH(QVariantMap, published);
    loadChat();
    if (shown) {
        manager->refreshPermission();
        QCOMPARE(manager->chatStatus(), 2);
    }
    QPointer<IMWindow> window = manager->currentChatWindow();
    recorder->permissions.clear();
    sendPermission("off", meetingId, "off", "off");
    QCOMPARE(manager->chatPermissionState(), 0);
    QCOMPARE(manager->chatStatus(), 0);
    QCOMPARE(recorder->permissions, QList<QVariantMap>{published});
    QVERIFY(!manager->currentChatWindow());
    QTRY_VERIFY(!window);
    sendPermission("on", meetingId, "on", "off");
    QCOMPARE(manager->chatStatus(), 1);
    QVERIFY(manager->currentChatWindow());
    QCOMPARE(recorder->permissions.last(), QVariantMap());
}

void TestIMManager::waiterSwitchAloneNeitherReloadsNorCloses()
{
    loadChat();
    IMWindow *window = manager->currentChatWindow();
    QSignalSpy loadHost(manager.get(), &IMManager::sigIMLoadHost);
    recorder->permissions.clear();
    sendPermission("on", meetingId, "on", "on");
    QCOMPARE(manager->currentChatWindow(), window);
    QCOMPARE(manager->chatStatus(), 1);
    QCOMPARE(loadHost.size(), 0);
    QCOMPARE(recorder->permissions, QList<QVariantMap>{QVariantMap()});
    // The same record again is no change.
    sendPermission("on", meetingId, "on", "on");
    QCOMPARE(recorder->permissions.size(), 1);
}

void TestIMManager::waiterChatNeedsTheSwitchOrAMessage_data()
{
    QTest::addColumn<QString>("recordMeetingId");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("waiter");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("switch on, chat on") << "MTG-1"
                                        << "on"
                                        << "on" << false << true;
    QTest::newRow("switch off") << "MTG-1"
                                << "on"
                                << "off" << false << false;
    QTest::newRow("chat off") << "MTG-1"
                              << "off"
                              << "on" << false << false;
    QTest::newRow("another meeting") << "MTG-9"
                                     << "on"
                                     << "on" << false << false;
    QTest::newRow("a message came") << "MTG-1"
                                    << "on"
                                    << "off" << true << true;
}

void TestIMManager::waiterChatNeedsTheSwitchOrAMessage()
{
    QFETCH(QString, recordMeetingId);
    QFETCH(QString, chat);
    QFETCH(QString, waiter);
    QFETCH(bool, message);
    QFETCH(bool, enabled);
    manager->setMeetingInfo(meetingParams(pageUrl()));
    sendPermission(chat.toUtf8().constData(), recordMeetingId.toUtf8().constData(), chat.toUtf8().constData(),
                   waiter.toUtf8().constData());
    if (message)
        manager->onMessageFromH5(QStringLiteral("{}"));
    QCOMPARE(manager->enableWaiterChatToHost(), enabled);
}

void TestIMManager::incomingMessageWhileTheChatIs_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("published");
    QTest::addColumn<int>("bubbleRequests");
    QTest::newRow("shown") << "shown" << 0 << QList<int>{} << 0;
    QTest::newRow("hidden") << "hidden" << 1 << QList<int>{1, 1} << 1;
    QTest::newRow("minimised") << "minimised" << 1 << QList<int>{1, 1} << 1;
    QTest::newRow("suppressed") << "suppressed" << 1 << QList<int>{1, 1} << 0;
    QTest::newRow("on hold") << "hold" << 1 << QList<int>{1, 1} << 0;
    QTest::newRow("meeting window minimised") << "windowMin" << 1 << QList<int>{1, 1} << 0;
}

void TestIMManager::incomingMessageWhileTheChatIs()
{
    QFETCH(QString, situation);
    QFETCH(int, count);
    QFETCH(QList<int>, published);
    QFETCH(int, bubbleRequests);
    loadChat();
    if (situation == QLatin1String("shown"))
        manager->refreshPermission();
    if (situation == QLatin1String("minimised"))
        manager->onIMWindowDidHide();
    if (situation == QLatin1String("suppressed"))
        manager->setBubbleSuppressed(true);
    if (situation == QLatin1String("hold"))
        QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, true);
    if (situation == QLatin1String("windowMin"))
        QuickApplication::publishEvent(QByteArrayLiteral("sigMeetingwindowMin"), 0, true);
    deliver();
    recorder->counts.clear();
    manager->onMessageFromH5(QStringLiteral("{\"fromName\":\"Alice Zhang\",\"content\":\"hi\"}"));
    deliver();
    QCOMPARE(manager->unreadCount(), count);
    // The machine's count signal, then the message's own publication.
    QCOMPARE(recorder->counts, published);
    QCOMPARE(recorder->bubbleRequests, bubbleRequests);
}

void TestIMManager::withdrawalOfAReadMessageKeepsTheCountAtZero()
{
    loadChat();
    deliver();
    recorder->counts.clear();
    manager->onWithdrawMsg(QStringLiteral("{\"withdraw\":1}"));
    deliver();
    QCOMPARE(manager->unreadCount(), 0);
    QCOMPARE(recorder->counts, QList<int>{0});
    manager->onMessageFromH5(QStringLiteral("not json"));
    manager->onWithdrawMsg(QStringLiteral("not json"));
    QCOMPARE(manager->unreadCount(), 0);
}

void TestIMManager::chatButtonTogglesAndTheWindowsButtonsRecordTheState()
{
    loadChat();
    manager->onMessageFromH5(QStringLiteral("{}"));
    QCOMPARE(manager->unreadCount(), 1);
    manager->onChatButtonClicked();
    IMWindow *window = manager->currentChatWindow();
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(manager->chatStatus(), 2);
    QCOMPARE(manager->unreadCount(), 0);
    QSignalSpy closed(window, &IMWindow::sigIMWindowDidClosed);
    QSignalSpy hidden(window, &IMWindow::sigIMWindowDidHide);
    window->findChild<QPushButton *>(QStringLiteral("bt_close"))->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(closed.size(), 0);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(manager->chatStatus(), 3);
    manager->onChatButtonClicked();
    QCOMPARE(manager->chatStatus(), 2);
    manager->onChatButtonClicked();
    QVERIFY(!window->isVisible());
    QCOMPARE(manager->chatStatus(), 3);
}

void TestIMManager::chatWindowStandsFlushRightOnTheMeetingScreen()
{
    QWidget meetingWindow;
    meetingWindow.resize(400, 300);
    meetingWindow.show();
    manager->setMeetingWindow(&meetingWindow);
    loadChat();
    manager->refreshPermission();
    IMWindow *window = manager->currentChatWindow();
    QCOMPARE(window->size(), QSize(360, 580));
    QCOMPARE(window->windowTitle(), QStringLiteral("聊天"));
    const QRect screen = meetingWindow.screen()->geometry();
    QCOMPARE(window->pos(), QPoint(screen.right() + 1 - 360, screen.y() + (screen.height() - 580) / 2));
}

void TestIMManager::resetForgetsTheMeetingAndClosesTheChat()
{
    loadChat();
    manager->onIMFileOpen(QStringLiteral("{\"url\":\"https://f.example/a.txt\",\"msgId\":\"m1\"}"));
    QPointer<IMWindow> window = manager->currentChatWindow();
    manager->reset();
    QCOMPARE(manager->chatStatus(), 0);
    QVERIFY(manager->meetingInfo().isEmpty());
    QCOMPARE(manager->chatPermissionState(), 0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("cancelDownload")).size(), 1);
    QTRY_VERIFY(!window);
    // The next meeting starts afresh.
    loadChat();
    QCOMPARE(manager->chatStatus(), 1);
}

void TestIMManager::hostRoleReachesThePageWheneverItArrives_data()
{
    QTest::addColumn<bool>("beforeLoading");
    QTest::newRow("before the chat loads") << true;
    QTest::newRow("after it loaded") << false;
}

void TestIMManager::hostRoleReachesThePageWheneverItArrives()
{
    QFETCH(bool, beforeLoading);
    const QString path = folder.filePath(QStringLiteral("host.html"));
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(
        "<html><script>window.isHost = function (v) { document.title = 'host:' + v; };</script></html>");
    page.close();
    if (beforeLoading)
        manager->setHostRole(true);
    manager->setMeetingInfo(
        meetingParams(QUrl::fromLocalFile(path).toString() + QStringLiteral("?h=chat.example")));
    manager->loadChatIfPermitted();
    sendPermission("on", meetingId, "on", "off");
    OvWebView *view = manager->currentChatWindow()->findChild<OvWebView *>();
    if (!beforeLoading) {
        waitForChatPage();
        manager->setHostRole(true);
    }
    // Asked again until the page answers with the role; an answer may come after the wait.
    const auto title = std::make_shared<QString>();
    const auto asking = std::make_shared<bool>(false);
    QVERIFY(TamaroTest::waitFor(
        [&] {
            if (!*asking) {
                *asking = true;
                view->page()->runJavaScript(QStringLiteral("document.title"),
                                            [title, asking](const QVariant &v) {
                                                *title = v.toString();
                                                *asking = false;
                                            });
            }
            return *title == QLatin1String("host:true");
        },
        10000));
    waitForChatPage();
}

TAMARO_TEST_MAIN(TestIMManager)
#include "tst_immanager.moc"
