#pragma once

#include <QWidget>

// The invitation panel with the meeting's link. GUI thread only.
class InviteLink : public QWidget
{
    Q_OBJECT
public:
    explicit InviteLink(QWidget *parent = nullptr);
};
