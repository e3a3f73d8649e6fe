#pragma once

#include <baseframelessdialog.h>

#include <QVariantMap>

class QLabel;
class QTimer;

// The host's request to unmute: "保持静音" closes it, "解除静音" hands the request back through sgUnmute
// (the receiver unmutes and closes it). Left alone it closes after 60 s, counting its last five seconds in
// the text. GUI thread only.
class MeetingMuteRequestDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit MeetingMuteRequestDialog(QWidget *parent = nullptr);

    // Stores the request and starts a fresh 60-second countdown; the caller then runs the dialog.
    void showRequest(const QVariantMap &info);
    int remainingSeconds() const { return m_remaining; }
    QString requestText() const;

signals:
    void sgUnmute(const QVariantMap &info);

public slots:
    void onCountdownTick();

private:
    void stopCountdown();

    QLabel *m_title;
    QVariantMap m_info;
    QTimer *m_timer = nullptr;
    int m_remaining = 60;
};
