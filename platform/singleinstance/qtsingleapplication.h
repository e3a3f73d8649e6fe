#pragma once

#include "singleinstanceguard.h"

#include <QApplication>
#include <QPointer>

// A GUI application of which each user runs one instance per key: later instances hand a text message
// to the first one and end.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString &appId, int &argc, char **argv);

    // True while another process is the first instance; see SingleInstanceGuard::isRunning.
    bool isRunning();

    // The window that activateWindow brings forward together with the windows that belong to it (its
    // overlays, pop-ups and dialogs); with activateOnMessage every received message activates it.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

public slots:
    // True when the first instance acknowledged the message within timeout ms.
    bool sendMessage(const QString &message, int timeout = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    // A window manager raises the window alone: what belongs to it follows above it, a modal dialog
    // (with its own windows) last, which then takes the input. Returns the window to activate.
    QWidget *raiseWindowGroup();

    SingleInstanceGuard m_guard;
    QPointer<QWidget> m_activationWindow;
};
