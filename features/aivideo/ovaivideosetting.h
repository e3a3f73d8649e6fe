#pragma once

#include <QWidget>

// The AI video effects window. GUI thread only.
class OvAIVideoSetting : public QWidget
{
    Q_OBJECT
public:
    explicit OvAIVideoSetting(QWidget *parent = nullptr);
};
