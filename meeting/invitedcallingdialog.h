#pragma once

#include <QWidget>

// The prompt of a call that comes in during a meeting. GUI thread only.
class InvitedCallingDialog : public QWidget
{
    Q_OBJECT
public:
    explicit InvitedCallingDialog(QWidget *parent = nullptr);

signals:
    void sigAccept();
    void sigRefuse();
};
