#pragma once

// What the home window's units share: a recording stand-in for the application's quit and exit, and a way
// to answer the modal prompt a call opens.

#include <ovhomeappcontrol.h>

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

class RecordingAppControl : public OvHomeAppControl
{
public:
    RecordingAppControl() { OvHomeAppControl::install(this); }
    ~RecordingAppControl() override { OvHomeAppControl::install(nullptr); }

    void quit() override { calls << QStringLiteral("quit"); }
    void exit(int code) override { calls << QStringLiteral("exit %1").arg(code); }

    QStringList calls;
};

// Runs answer on the first modal dialog that opens while the next events are handled.
inline void answerNextModal(const std::function<void(QDialog *)> &answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start(0);
}
