#pragma once

#include <basepagerwidget.h>

class QLabel;
class QPushButton;

// The older settings stack's invitation to the web management platform: its button opens the console in
// the system browser, without any account data. GUI thread only.
class ManagerSettingPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit ManagerSettingPage(QWidget *parent = nullptr);
    ~ManagerSettingPage() override;

    void onPageCommand(int) override {}
    // The console's address of this edition.
    static QString consoleAddress();

signals:
    void managerBack();

public slots:
    void on_enter_button_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;
    Form *form;
};
