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

// Runs answer on the first modal dialog of type Dialog that opens while the next events are handled. Naming
// the type keeps an answer from landing on another prompt that happens to be modal first.
template <typename Dialog> void answerNextModal(const std::function<void(Dialog *)> &answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        answer(dialog);
        poll->deleteLater();
    });
    poll->start(0);
}

inline void answerNextModal(const std::function<void(QDialog *)> &answer)
{
    answerNextModal<QDialog>(answer);
}
