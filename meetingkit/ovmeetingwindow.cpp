/*
 * Provides the meeting window object, which joins a plain view to the engine's call. makeCall
 * starts the call and marks it running; hangUp only asks the engine to drop it, and the mark is
 * cleared when the engine reports the ended state, which leads to finish and sigMeetingFinished.
 * closeWindow hangs up, closes the view and schedules the object's own deletion, so the object
 * must not be used afterwards.
 */
#include "ovmeetingwindow.h"

#include <logging.h>
#include <rooksdkadaptor.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {
constexpr int kCallStateEnded = 1;
constexpr int kQuitDelayMs = 500;

// A plain window titled with the meeting number; closing it asks to hang up.
class PlainMeetingView : public QWidget
{
public:
    std::function<void()> onCloseRequested;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The callback comes before the base handler. Closing hides the view and does not delete
        // it, so showWindow can bring it back.
        if (onCloseRequested)
            onCloseRequested();
        QWidget::closeEvent(event);
    }
};

class MeetingWindowObject : public OvMeetingWindow
{
public:
    explicit MeetingWindowObject(bool mode)
        : m_contentOnly(mode)
        , m_view(new PlainMeetingView)
    {
        m_view->setObjectName(QStringLiteral("MeetingWindow"));
        m_view->resize(960, 600);
        m_view->onCloseRequested = [this] { hangUp(); };
        connect(RookSdkAdaptor::getInstance(), &RookSdkAdaptor::sigConfStateChanged, this,
                [this](const RookSDK::OvCallStateInfo &info) {
                    if (info.callState == kCallStateEnded)
                        finish(QString::fromUtf8(info.disconnectReason.c_str()));
                });
    }

    ~MeetingWindowObject() override
    {
        // The view has no parent, so nothing else deletes it.
        if (m_view)
            m_view->deleteLater();
    }

    void makeCall(const QString &number, const QString &name, const QString &pwd, bool vm, bool am,
                  const QString &liveId, const QString &scheduleId, int callMode, bool) override
    {
        if (m_inCall)
            return;
        m_inCall = true;
        m_number = number;
        updateTitle();
        // In share-join mode the call goes out with mode 6, whatever callMode says.
        RookSdkAdaptor::getInstance()->makeCall(
            number.toStdString(), pwd.toStdString(), RookSDK::OvCallMode(m_contentOnly ? 6 : callMode),
            name.toStdString(), liveId.toStdString(), scheduleId.toStdString(), vm, am);
    }

    void setSchemeTopic(const QString &topic) override
    {
        if (topic.isEmpty())
            return;
        m_topic = topic;
        updateTitle();
    }

    void setQuitWhenCallFinish(bool quit) override { m_quitWhenFinished = quit; }

    void showWindow() override
    {
        if (m_view)
            m_view->show();
    }

    void activateWindow() override
    {
        if (!m_view)
            return;
        m_view->raise();
        m_view->activateWindow();
    }

    void closeWindow(OvMeetingWindowCloseForm form) override
    {
        logMessage("UI", 2, "OvMeetingWindow::closeWindow form:%d", int(form));
        hangUp();
        if (m_view) {
            // Cleared so that close does not hang up a second time.
            m_view->onCloseRequested = nullptr;
            m_view->close();
        }
        deleteLater();
        // The timer is tied to qApp, not to this object, so it still fires after the deletion
        // requested above.
        if (form == OvMK::OvMeetingWindowCloseForm_CloseAndQuit)
            QTimer::singleShot(kQuitDelayMs, qApp, &QCoreApplication::quit);
    }

private:
    void updateTitle()
    {
        // Number 123 with topic Weekly gives 123 Weekly.
        if (m_view)
            m_view->setWindowTitle(m_topic.isEmpty() ? m_number : m_number + QLatin1Char(' ') + m_topic);
    }

    void hangUp()
    {
        if (m_inCall)
            RookSdkAdaptor::getInstance()->dropCall();
    }

    void finish(const QString &reason)
    {
        // A repeated ended state, or one without a call, emits no signal.
        if (!m_inCall)
            return;
        m_inCall = false;
        emit sigMeetingFinished(reason);
        if (m_quitWhenFinished)
            QTimer::singleShot(kQuitDelayMs, qApp, &QCoreApplication::quit);
    }

    bool m_contentOnly;
    QPointer<PlainMeetingView> m_view;
    QString m_number;
    QString m_topic;
    bool m_inCall = false;
    bool m_quitWhenFinished = false;
};
} // namespace

OvMeetingWindow *OvMeetingWindow::create(bool mode, QWidget *parent)
{
    auto *window = new MeetingWindowObject(mode);
    // With a parent the object is deleted along with it; otherwise it lives until closeWindow or
    // the caller deletes it.
    if (parent)
        window->setParent(parent);
    return window;
}
