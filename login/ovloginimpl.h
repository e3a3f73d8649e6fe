#pragma once

#include <QObject>
#include <QPointer>

class OvJoinHandOver;
class OvTarnLoginWindow;

// The window side of the login entry object: receives the wake-up events of launch links.
class OvLoginImpl : public QObject
{
    Q_OBJECT
public:
    explicit OvLoginImpl(QObject *parent = nullptr);
    ~OvLoginImpl() override;

    void showWindow();

signals:
    void windowClosed();

protected:
    bool event(QEvent *event) override;

private:
    QPointer<OvTarnLoginWindow> m_window;
    OvJoinHandOver *m_handOver;
};
