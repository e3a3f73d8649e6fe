#pragma once

#include <QWidget>

// Renames the local participant in the meeting. GUI thread only.
class OvModifyNameDialog : public QWidget
{
    Q_OBJECT
public:
    explicit OvModifyNameDialog(QWidget *parent = nullptr);
};
