#pragma once

#include <baseframelessdialog.h>

// A spinner for a wait while an upgrade runs; its owner's timer turns it. Nothing opens it yet.
// GUI thread only.
class UpgradingDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit UpgradingDialog(QWidget *parent = nullptr);

    int angle() const { return m_angle; }

public slots:
    // One step of 18 degrees.
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
};
