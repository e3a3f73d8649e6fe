#pragma once

#include <QWidget>

class OvAwakeEvent;
class QLabel;

// The start-up window: shown while the client signs in from the launch link.
class OvTarnLoginWindow : public QWidget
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
