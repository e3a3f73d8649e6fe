/*
 * Feeds links, login states and language changes to one running application and checks what comes
 * out on the event bus, in the log and in the application's own marks. A link goes in through
 * onSchemeReceived(); a receiver on the bus stands in for the window that would take it. The tests
 * share the application and several singletons, so init() puts the marks, the sticky event, the
 * login state and the captured log back before each one. The refusal test leaves the application
 * quitting and must stay the last.
 */
#include <ovapplication.h>
#include <ovapplicationobserver.h>

#include <logging.h>
#include <ovavatarcache.h>
#include <ovawakeevent.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovthemeconfig.h>
#include <rooksdkadaptor.h>
#include <testenvironment.h>

#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {
// Carries a token and a password, so the log test has two secrets to look for, and the token is
// what lets the link through to the login code.
const QString kTokenLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=secret-token&loginPath=/l&loginType=login&pwd=hunter2");

QStringList g_lines;
void captureLine(const QByteArray &line)
{
    g_lines << QString::fromUtf8(line);
}

// Stands in for a window that follows links. It gets a link that came before it was made only if
// the bus kept that event as a sticky one; the tests flush the posted events before they look. The
// destructor unsubscribes so that the bus holds no pointer to a receiver that has left its test.
class AwakeReceiver : public QObject
{
public:
    AwakeReceiver() { OvEventBus::instance()->subscribe(this, {OvAwakeEvent::kType}); }
    ~AwakeReceiver() override { OvEventBus::instance()->unsubscribe(this); }
    QStringList links;

protected:
    bool event(QEvent *e) override
    {
        if (int(e->type()) != OvAwakeEvent::kType)
            return QObject::event(e);
        links << dynamic_cast<OvAwakeEvent *>(static_cast<OvEvent *>(e))->link();
        return true;
    }
};

OvApplication *app()
{
    return static_cast<OvApplication *>(qApp);
}

// Reports the state through the engine's callback interface, as a real login would, then flushes
// the event queue so that anything posted in answer has run before the test goes on.
void setLoginState(RookSDK::OvLoginState state)
{
    RookSDK::OvAccountInfo account;
    account.userId = 600100;
    RookSDK::IRookSDKCallbacks *callbacks = RookSdkAdaptor::getInstance();
    callbacks->onLoginStateChanged(state, 0, account);
    QCoreApplication::sendPostedEvents();
}
} // namespace

class TestOvApplication : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        app()->setLoginHandedOver(false);
        app()->setSchemeHandling(false);
        OvHookManager::instance()->setActivationBlocked(false);
        // A link left over from an earlier test would otherwise go to the next receiver that
        // subscribes.
        OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
        setLoginState(RookSDK::OvLoginState(3));
        // Last, as the resets above may write lines of their own.
        g_lines.clear();
    }

    void tokenLinkWaitsStickyForTheLoginCode()
    {
        app()->onSchemeReceived(kTokenLink);
        QVERIFY(OvHookManager::instance()->isActivationBlocked());
        // Subscribes only after the link came in, so the link can arrive here only as a kept
        // event.
        AwakeReceiver login;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(login.links, QStringList{kTokenLink});
        QVERIFY(!app()->isInterruptAppStart());
    }

    void linksWhileALoginRunsAreDropped()
    {
        app()->onSchemeReceived(kTokenLink);
        // Takes the first link away but leaves its login in progress, so anything the receiver
        // still gets could only be the second link.
        OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
        app()->onSchemeReceived(
            QStringLiteral("tamaro://joinmeeting?loginToken=other&loginPath=/l&loginType=login"));
        AwakeReceiver login;
        QCoreApplication::sendPostedEvents();
        QVERIFY(login.links.isEmpty());
        QVERIFY(g_lines.last().contains(QLatin1String("login in progress, ignored")));
    }

    void handOverWhileSignedInIsDispatchedWithoutToken()
    {
        setLoginState(RookSDK::OvLoginState(0));
        const QString join = QStringLiteral("tamaro://joinmeeting?number=100200300");
        app()->onSchemeReceived(join);
        AwakeReceiver meeting;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(meeting.links, QStringList{join});
    }

    // After the hand-over no login window clears the mark: every link reaches the home or meeting window.
    void linksAfterTheHandOverAllReachTheRunningWindows()
    {
        app()->onSchemeReceived(kTokenLink);
        // Without this the token link would reach the receiver too, and its list would hold three
        // links instead of two.
        OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
        app()->setSchemeHandling(false); // the login window's result
        setLoginState(RookSDK::OvLoginState(0));
        app()->setLoginHandedOver(true);
        const QStringList links{QStringLiteral("tamaro://joinmeeting?number=100200300"),
                                QStringLiteral("tamaro://joinmeeting?number=100200302")};
        AwakeReceiver home;
        for (const QString &link : links) {
            app()->onSchemeReceived(link);
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(home.links, links);
        // A new login window holds later links back again until its result.
        app()->setLoginHandedOver(false);
        app()->onSchemeReceived(links.first());
        app()->onSchemeReceived(links.last());
        QCoreApplication::sendPostedEvents();
        // Two links came from the loop. The first one after the reset is passed on and marks a
        // login as running, so the second is dropped: 2 + 1 = 3.
        QCOMPARE(home.links.size(), 3);
    }

    void linksWithoutALoginToFollowClearTheMarks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("foreign scheme") << "https://joinmeeting?number=1";
        QTest::newRow("plain wake-up") << "tamaro://wakeup?number=1";
    }

    void linksWithoutALoginToFollowClearTheMarks()
    {
        QFETCH(QString, link);
        setLoginState(RookSDK::OvLoginState(0));
        app()->onSchemeReceived(link);
        AwakeReceiver receiver;
        QCoreApplication::sendPostedEvents();
        QVERIFY(receiver.links.isEmpty());
        QVERIFY(!OvHookManager::instance()->isActivationBlocked());
        // The next link of the run is handled again.
        app()->onSchemeReceived(QStringLiteral("tamaro://joinmeeting?number=7"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(receiver.links.size(), 1);
    }

    void emptyAndWakeUpMessagesAreIgnoredSilently()
    {
        app()->onSchemeReceived(QString());
        app()->onSchemeReceived(QStringLiteral("Wake up OvDorsa"));
        QVERIFY(g_lines.isEmpty());
    }

    void logLinesCarryNoSecrets()
    {
        app()->onSchemeReceived(kTokenLink);
        QVERIFY(!g_lines.isEmpty());
        for (const QString &line : qAsConst(g_lines)) {
            QVERIFY2(!line.contains(QLatin1String("secret-token")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("hunter2")), qPrintable(line));
        }
        // The parameter's name has to survive while its value goes, so that the log still tells
        // what kind of link came in.
        QVERIFY(g_lines.first().contains(QLatin1String("loginToken")));
    }

    void displayRequestComesAndGoesButSystemStaysAwake()
    {
        // The system is kept awake from the first window on.
        QWidget window;
        window.show();
        QTRY_VERIFY(OvSystemInfo::systemRequiredFlags().testFlag(OvSystemInfo::SystemRequired));
        app()->setSystemRequiredFlag(OvSystemInfo::DisplayRequired, true);
        QCOMPARE(OvSystemInfo::systemRequiredFlags(),
                 OvSystemInfo::DisplayRequired | OvSystemInfo::SystemRequired);
        app()->setSystemRequiredFlag(OvSystemInfo::DisplayRequired, false);
        QCOMPARE(OvSystemInfo::systemRequiredFlags(),
                 OvSystemInfo::SystemRequiredFlags(OvSystemInfo::SystemRequired));
    }

    void nameAvatarsTakeTheThemeColour()
    {
        // The theme's colours come from this resource file, so it has to be registered before
        // load(); its folder is read from the environment.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") + "/OvMeetingkit.rcc"));
        OvThemeConfig::instance()->load();
        const QColor theme = OvThemeConfig::instance()->color(QStringLiteral("B1"));
        QVERIFY(theme.isValid());
        const QImage avatar =
            OvAvatarCache::makeTextAvatar(QStringLiteral("Alice"), QSize(72, 72), false).toImage();
        QCOMPARE(avatar.pixelColor(1, 1), theme);
    }

    void appLanguageFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        // The numbers pin the values of the enum behind appLanguage(), so reordering that enum
        // fails here.
        QTest::newRow("en_US") << "en_US" << 1;
        QTest::newRow("zh_TW") << "zh_TW" << 2;
        QTest::newRow("zh_CN") << "zh_CN" << 0;
    }

    void appLanguageFollowsTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        OvLangEvent event(code);
        QCoreApplication::sendEvent(qApp, &event);
        QCOMPARE(app()->language(), code);
        QTEST(int(app()->appLanguage()), "language");
    }

    void quitKeepsTheCopiedText()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the clipboard of the offscreen platform belongs to no one");
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("100 200 300"));
        // Makes sure that the text is held by this process, since only then does quitting put it
        // at risk.
        QVERIFY(clipboard->ownsClipboard());
        emit OvApplicationObserver::instance()->onQuit();
        QCOMPARE(clipboard->text(), QStringLiteral("100 200 300"));
    }

    // Last: the refusal quits the application after its message.
    void joinLinkWithoutTokenWhileSignedOutIsRefused()
    {
        // The refusal is expected to open a message box whose own event loop keeps
        // onSchemeReceived() from returning, so the click that closes it has to be scheduled
        // beforehand.
        QTimer::singleShot(100, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                static_cast<QMessageBox *>(box)->accept();
        });
        app()->onSchemeReceived(QStringLiteral("tamaro://joinmeeting?number=100200300"));
        QVERIFY(app()->isInterruptAppStart());
        AwakeReceiver login;
        QCoreApplication::sendPostedEvents();
        QVERIFY(login.links.isEmpty());
    }
};

int TAMARO_TEST_ENTRY(TestOvApplication)(int argc, char *argv[])
{
    // The home and runtime folders have to be in place before the application object is built, so
    // that it works in the temporary ones and not in the user's.
    useTemporaryHome();
    const QString runtime = QDir::homePath() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // No engine beside the test: the box telling so stays closed, and its log is replaced by a capture.
    RookSdkAdaptor::setMessageBoxHook([](int, const QString &, const QString &) {});
    OvApplication app(QStringLiteral("VelmoraApplicationTest"), argc, argv);
    setLogSink(captureLine);
    TestOvApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ovapplication.moc"
