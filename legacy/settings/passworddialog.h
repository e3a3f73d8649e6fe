#pragma once

#include <baseframelessdialog.h>

// The older full change-password dialog, shown by the older general page inside an enterprise. Its opener
// creates it once with its window as parent and shows it without waiting. GUI thread only.
class PassWordDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit PassWordDialog(QWidget *parent = nullptr);
};
