#pragma once

#include <QWidget>

// The fixed page the floating window shows while the user waits to be let into the meeting. Static once
// built. GUI thread only.
class SuspendWaitRoomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SuspendWaitRoomWidget(QWidget *parent = nullptr);
};
