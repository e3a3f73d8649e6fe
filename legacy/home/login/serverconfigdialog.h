#pragma once

#include <baseframelessdialog.h>

#include <memory>

// The older generation's modal "设置服务器" dialog: the private server's address and its HTTP and HTTPS
// ports. OK checks all three (nothing is stored before both checks pass), stores them in UIConfig and
// hands the address to the engine at once; restore defaults does the same with the cloud's values.
// GUI thread only.
class ServerConfigDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ServerConfigDialog(QWidget *parent = nullptr);
    ~ServerConfigDialog() override;

signals:
    void sigOKButtonClicked();

public slots:
    void onOKButtonClicked();
    void onDefaultButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;
    std::unique_ptr<Form> form;
};
