#pragma once

// What the chat's tests share: the chat manager on an adaptor of the test's own over the fake engine, a
// recorder of the chat's bus events, the engine's permission records and download reports, and a local
// chat page.

#include "adaptorfixture.h"
#include "immanager.h"
#include "imurlopener.h"
#include "imwindow.h"
#include "ovwebenginepage.h"
#include "ovwebview.h"
#include "testenvironment.h"

#include <quickapplication.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// Each chat event of the bus as it arrives.
class ChatBusRecorder : public QObject
{
    Q_OBJECT
public:
    ChatBusRecorder()
    {
        for (const char *name :
             {"sigIMUnreadCountDidChanged", "sigHandleShowIMBubbleView", "sigIMPermissionDidChanged"})
            QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
    ~ChatBusRecorder() override { QuickApplication::UnsubscribeEvent(this); }

    QList<int> counts;
    int bubbleRequests = 0;
    QList<QVariantMap> permissions;

public slots:
    void on_sigIMUnreadCountDidChanged(int count) { counts.append(count); }
    void on_sigHandleShowIMBubbleView(bool) { ++bubbleRequests; }
    void on_sigIMPermissionDidChanged(QVariantMap map) { permissions.append(map); }

protected:
    bool event(QEvent *event) override
    {
        return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
    }
};

class ChatFixture : protected AdaptorFixture
{
protected:
    static constexpr const char *meetingId = "MTG-1";

    void startChat()
    {
        startAdaptor();
        manager = std::make_unique<IMManager>(m_adaptor.get());
        recorder = std::make_unique<ChatBusRecorder>();
        opened.clear();
        ChatUrlOpener::setOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }

    void stopChat()
    {
        manager.reset();
        recorder.reset();
        ChatUrlOpener::setOpener(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stopAdaptor();
    }

    // Lets the chat's page (pageUrl) finish loading. A unit ends on a loaded page: one taken down while its
    // renderer still starts leaves that renderer waiting for seconds after the unit has ended, holding its
    // output open.
    void waitForChatPage()
    {
        IMWindow *window = manager ? manager->currentChatWindow() : nullptr;
        OvWebView *view = window ? window->findChild<OvWebView *>() : nullptr;
        if (!view || !view->page())
            return;
        // Shared with the answers, which may come after the wait has given up.
        struct Answer
        {
            bool asking = false;
            bool loaded = false;
        };
        const auto answer = std::make_shared<Answer>();
        (void)TamaroTest::waitFor(
            [&] {
                if (!answer->asking) {
                    answer->asking = true;
                    view->page()->runJavaScript(
                        QStringLiteral("document.readyState == 'complete' && location.protocol == 'file:'"),
                        [answer](const QVariant &result) {
                            answer->loaded = result.toBool();
                            answer->asking = false;
                        });
                }
                return answer->loaded;
            },
            10000);
    }

    // A page in the test's folder, as the chat service's address.
    QString pageUrl()
    {
        const QString path = folder.filePath(QStringLiteral("im.html"));
        QFile page(path);
        if (!page.exists() && page.open(QIODevice::WriteOnly))
            page.write("<html><body>chat</body></html>");
        return QUrl::fromLocalFile(path).toString() + QStringLiteral("?h=chat.example");
    }

    QVariantMap meetingParams(const QString &url)
    {
        return {{QStringLiteral("url"), url},
                {QStringLiteral("isHost"), QStringLiteral("false")},
                {QStringLiteral("isHold"), QStringLiteral("false")},
                {QStringLiteral("id"), QStringLiteral("windows:600100")},
                {QStringLiteral("meetingNumber"), QStringLiteral("100200301")},
                {QStringLiteral("meetingId"), QString::fromLatin1(meetingId)},
                {QStringLiteral("mpvc"), QString()},
                {QStringLiteral("version"), QStringLiteral("1234")}};
    }

    void sendPermission(const char *first, const char *id, const char *second, const char *waiter)
    {
        RookSDK::OvIMPermission record;
        record.firstChatSwitch = first;
        record.meetingId = id;
        record.secondChatSwitch = second;
        record.waiterChatToHost = waiter;
        m_engine->play({[record](RookSDK::IRookSDKCallbacks &c) { c.onIMPermissionChanged(record); }});
        deliver();
    }

    // The meeting window's set-up, then this meeting's record with the chat on: the chat is loaded, hidden.
    void loadChat()
    {
        manager->setMeetingInfo(meetingParams(pageUrl()));
        manager->loadChatIfPermitted();
        sendPermission("on", meetingId, "on", "off");
    }

    void sendDownload(int status, const QString &filePath, const QString &fileName, const QString &url)
    {
        RookSDK::OvDownloadStatusInfo info;
        const QByteArray path = filePath.toUtf8(), name = fileName.toUtf8(), address = url.toUtf8();
        info.status = status;
        info.filePath = RookSDK::OvString(path.constData(), std::size_t(path.size()));
        info.fileName = RookSDK::OvString(name.constData(), std::size_t(name.size()));
        info.url = RookSDK::OvString(address.constData(), std::size_t(address.size()));
        m_engine->play({[info](RookSDK::IRookSDKCallbacks &c) { c.onDownloadStatusChanged(info); }});
        deliver();
    }

    QTemporaryDir folder;
    std::unique_ptr<IMManager> manager;
    std::unique_ptr<ChatBusRecorder> recorder;
    QList<QUrl> opened;
};
