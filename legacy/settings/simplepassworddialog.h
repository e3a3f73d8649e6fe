#pragma once

#include <baseframelessdialog.h>

// The older simple change-password dialog, shown by the older general page outside an enterprise. Its
// opener creates it once with its window as parent and shows it without waiting. GUI thread only.
class SimPlePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit SimPlePasswordDialog(QWidget *parent = nullptr);
};
