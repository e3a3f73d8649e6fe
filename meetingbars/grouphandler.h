#pragma once

#include <QObject>

// Breakout-group notices of the meeting. GUI thread only.
class GroupHandler : public QObject
{
    Q_OBJECT
public:
    explicit GroupHandler(QObject *parent = nullptr);
};
