#pragma once

#include <QWidget>

// The host's request to unmute, answered by the user; sgUnmute carries the consent. GUI thread only.
class MeetingMuteRequestDialog : public QWidget
{
    Q_OBJECT
public:
    explicit MeetingMuteRequestDialog(QWidget *parent = nullptr);

signals:
    void sgUnmute(bool agreed);
};
