#pragma once

#include <QWidget>

// The call statistics window. GUI thread only.
class NetWorkDataShow : public QWidget
{
    Q_OBJECT
public:
    explicit NetWorkDataShow(QWidget *parent = nullptr);

signals:
    void closeNetWorkDataShow();
};
