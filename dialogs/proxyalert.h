#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QPushButton;
class ImageButton;

// Tells the user why a SOCKS5 proxy test failed: a dark title bar "测试结果", the error icon with one wrapped
// message line and "确定". The close button and "确定" both accept. The owner composes the message, runs
// the alert with exec() and deletes it afterwards. GUI thread only.
class ProxyAlert : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ProxyAlert(QWidget *parent = nullptr);

    void setMessage(const QString &text);

protected:
    ProxyAlert(QWidget *parent, const char *objectName, const char *styleSheet);

    void changeEvent(QEvent *event) override;

    QWidget *contentView;
    QLabel *titleLabel;
    ImageButton *closeBtn;
    QLabel *msgLabel;
    QPushButton *okBtn;

private:
    void retranslateUi();
};

// The network page's alert: fixed 448 x 200 px, application modal, its button in the theme's colours.
class OvProxyAlert : public ProxyAlert
{
    Q_OBJECT
public:
    explicit OvProxyAlert(QWidget *parent = nullptr);
};
