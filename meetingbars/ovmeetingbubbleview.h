#pragma once

#include <QWidget>

// The bubble above the host button: waiting participants, content shared by others. GUI thread only.
class OvMeetingBubbleView : public QWidget
{
    Q_OBJECT
public:
    explicit OvMeetingBubbleView(QWidget *parent = nullptr);
};
