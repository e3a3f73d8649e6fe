#pragma once

#include <QWidget>

// The content tool bar's menu, filled by its delegate. GUI thread only.
class ContentToolMenu : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolMenu(QWidget *parent = nullptr);
};
