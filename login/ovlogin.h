#pragma once

#include <QObject>
#include <QPointer>

class OvLoginImpl;

// The login entry object: shows the start-up window, which signs the user in from the launch link.
class OvLogin : public QObject
{
    Q_OBJECT
public:
    explicit OvLogin(QObject *parent = nullptr);
    ~OvLogin() override;

    // When true (the default) the object deletes itself once its window has closed.
    void setAutoDelete(bool autoDelete);
    void show();

private:
    QPointer<OvLoginImpl> m_impl;
    bool m_autoDelete = true;
};
