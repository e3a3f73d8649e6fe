#pragma once

#include <QWidget>

// The face-recognition options window. GUI thread only.
class FaceOptionsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit FaceOptionsDialog(QWidget *parent = nullptr);
};
