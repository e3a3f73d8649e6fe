#pragma once

#include "fakerooksdk.h"
#include "ovloginhandover.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QWidget>
#include <rooksdkadaptor.h>

// Engine answers of a sign-in, played from a worker thread as the engine plays them. Each step is one word:
// "in" (signed in as 演示用户), "in:<error>" (signed in, yet with an error), "out:<error>" (signed out),
// "config" (server configuration), "up" and "down" (server connection).
namespace LoginSteps {
inline RookSDK::OvAccountInfo demoAccount()
{
    RookSDK::OvAccountInfo account;
    account.displayName = "演示用户";
    account.account = "demo";
    account.userId = 600100;
    return account;
}

inline FakeRookSdk::Step step(const QString &word)
{
    const QStringList parts = word.split(QLatin1Char(':'));
    const QString kind = parts.value(0);
    const int error = parts.value(1).toInt();
    if (kind == QLatin1String("in"))
        return [error](RookSDK::IRookSDKCallbacks &c) {
            c.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(error), demoAccount());
        };
    if (kind == QLatin1String("out"))
        return [error](RookSDK::IRookSDKCallbacks &c) {
            c.onLoginStateChanged(RookSDK::OvLoginState_LoggedOut, RookSDK::OvError(error),
                                  RookSDK::OvAccountInfo());
        };
    if (kind == QLatin1String("config"))
        return [](RookSDK::IRookSDKCallbacks &c) { c.onServerConfigChanged(RookSDK::OvServerConfig()); };
    const bool up = kind == QLatin1String("up");
    return [up](RookSDK::IRookSDKCallbacks &c) { c.onNetworkStateChanged(up, up ? "127.0.0.1" : ""); };
}

inline void play(FakeRookSdk &engine, const QStringList &words)
{
    QVector<FakeRookSdk::Step> steps;
    for (const QString &word : words)
        steps << step(word);
    engine.playOnWorkerThread(steps);
    QCoreApplication::sendPostedEvents();
}
} // namespace LoginSteps

// Records what the login hands over to the home and meeting windows.
class RecordingHandOver : public OvLoginHandOver
{
public:
    class Home : public OvNewHomeWidget
    {
    public:
        explicit Home(RecordingHandOver &owner)
            : owner(owner)
        {}
        void showHome() override
        {
            ++owner.homeShown;
            // Which window the user sees while the home window comes up.
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (shown->isVisible() && shown->objectName() == QLatin1String("OvTarnLoginWindow"))
                    owner.loginWindowUnderHome = true;
            window.show();
        }
        void setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &) override {}
        void followMeetingEnd(const QString &reason) override { owner.meetingEnds.append(reason); }
        RecordingHandOver &owner;
        QWidget window;
    };

    class Meeting : public OvLoginMeetingWindow
    {
    public:
        void showWindow() override { shown = true; }
        void activateWindow() override { activated = true; }
        void makeCall(const QString &number, const QString &displayName, const QString &password,
                      bool cameraOff, bool microphoneOff, const QString &liveId, const QString &scheduleId,
                      int callMode, bool ignoreAudioVideo) override
        {
            call = QVariantList{number, displayName, password, cameraOff,       microphoneOff,
                                liveId, scheduleId,  callMode, ignoreAudioVideo};
        }
        void setSchemeTopic(const QString &) override {}
        void setQuitWhenCallFinish(bool) override {}
        void closeWindow(int closeFrom) override { closedWith = closeFrom; }
        void finish(const QString &reason) { emit sigMeetingFinished(reason); }

        bool shown = false;
        bool activated = false;
        QVariantList call;
        int closedWith = -1;
    };

    OvNewHomeWidget *createHomeWidget() override
    {
        ++homesCreated;
        homes.emplace_back(new Home(*this));
        return homes.back().get();
    }
    OvLoginMeetingWindow *createMeetingWindow(bool contentOnly) override
    {
        contentOnlyAsked << contentOnly;
        meetings.emplace_back(new Meeting);
        return meetings.back().get();
    }
    void clearDownloadActed() override { ++downloadActedCleared; }
    void setSchemeHandling(bool handling) override { schemeHandling << handling; }
    void setLoginHandedOver(bool handedOver) override { loginHandedOver << handedOver; }
    QWidget *createPreLoginSettingsWindow() override
    {
        ++settingsWindowsCreated;
        return new QWidget;
    }
    void execAboutDialog() override { dialogsRun << QStringLiteral("about"); }
    void execProxyDialog() override { dialogsRun << QStringLiteral("proxy"); }
    void execServerConfigDialog() override { dialogsRun << QStringLiteral("server"); }

    int homesCreated = 0;
    int homeShown = 0;
    bool loginWindowUnderHome = false;
    QStringList meetingEnds;
    int downloadActedCleared = 0;
    int settingsWindowsCreated = 0;
    QStringList dialogsRun;
    QList<bool> contentOnlyAsked;
    QList<bool> schemeHandling;
    QList<bool> loginHandedOver;
    std::vector<std::unique_ptr<Home>> homes;
    std::vector<std::unique_ptr<Meeting>> meetings;
};

// The start-up window signs in through the process-wide adaptor: it runs on one fake engine for the whole
// test process.
inline FakeRookSdk &processFakeEngine()
{
    static FakeRookSdk *engine = [] {
        auto *fake = new FakeRookSdk;
        RookSdkAdaptor::getInstance()->initWithEngine(fake, OvMeetingKitConfigs());
        return fake;
    }();
    return *engine;
}

// Answers the next message box with OK and keeps its text; the returned loop ends when the application quits.
class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(10);
    }
    // True when the application quit before the guard ran out. The application's own loop runs, so that its
    // end is the quit the client asked for and a later test can run a loop again.
    bool waitForQuit()
    {
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        return QApplication::exec() == 0;
    }
    QStringList texts;
    QTimer poll;
};

// Catches what the login would open in the system browser (QDesktopServices::setUrlHandler).
class OpenedLoginUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Types into the line edit inside a login input, as the user would.
inline void typeIntoLoginInput(QWidget *input, const QString &text)
{
    QLineEdit *edit = input->findChild<QLineEdit *>();
    edit->clear();
    QTest::keyClicks(edit, text);
}
