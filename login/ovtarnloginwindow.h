#pragma once

#include <baseframelesswidget.h>

class OvAwakeEvent;
class QLabel;

// The start-up window: shown while the client signs in from the launch link.
class OvTarnLoginWindow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit OvTarnLoginWindow(QWidget *parent = nullptr);

    void handleAwakeEvent(const OvAwakeEvent &event);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_status;
};
