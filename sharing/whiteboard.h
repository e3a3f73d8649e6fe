#pragma once

#include <QWidget>

// The whiteboard window. GUI thread only.
class whiteboard : public QWidget
{
    Q_OBJECT
public:
    explicit whiteboard(QWidget *parent = nullptr);
};
