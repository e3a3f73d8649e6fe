#pragma once

#include <QWidget>

// The list of participants asking to speak, shown to the host. GUI thread only.
class ApplyRequesetDetailDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ApplyRequesetDetailDialog(QWidget *parent = nullptr);
};
