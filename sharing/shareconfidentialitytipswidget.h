#pragma once

#include <QWidget>

// The reminder that the shared content may be confidential. GUI thread only.
class ShareConfidentialityTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShareConfidentialityTipsWidget(QWidget *parent = nullptr);
};
