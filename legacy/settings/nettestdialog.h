#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QStackedWidget;

// The older network-test dialog: its opener starts the test and feeds the outcome in. Pages: 0 testing,
// 1 result, 2 error (current after construction). Its modal run ends with 1 to test again, 2 for the
// details and 0 when closed. GUI thread only.
class NetTestDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit NetTestDialog(QWidget *parent = nullptr);

    void startTest(const QString &routeName);
    void showResult(int receiveGrade, int sendGrade);
    void showError();

public slots:
    void onCloseReturn1();
    void onCloseReturn2();

private:
    QStackedWidget *stackedWidget;
    QLabel *lb_line;
};
