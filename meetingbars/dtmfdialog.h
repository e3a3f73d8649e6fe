#pragma once

#include <QWidget>

// The keypad that sends tones to the far end. GUI thread only.
class DtmfDialog : public QWidget
{
    Q_OBJECT
public:
    explicit DtmfDialog(QWidget *parent = nullptr);
};
