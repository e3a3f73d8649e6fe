#pragma once

#include <QVariantMap>

#include <QWidget>

// The host's request to unmute, answered by the user; sgUnmute carries the consent. GUI thread only.
class MeetingMuteRequestDialog : public QWidget
{
    Q_OBJECT
public:
    explicit MeetingMuteRequestDialog(QWidget *parent = nullptr);

    // The host's request: its message and an accept button that reports sgUnmute(true).
    void showRequest(const QVariantMap &request);

signals:
    void sgUnmute(bool agreed);
};
