#pragma once

#include <QWidget>

// The content tool bar shown while the user watches someone else's share. GUI thread only.
class ContentToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolWidget(QWidget *parent = nullptr);
};
