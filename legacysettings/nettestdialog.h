#pragma once

#include <baseframelessdialog.h>

#include <QPixmap>

class QTimer;

// The older settings stack's network-test dialog: the progress page with the route, a percentage ticking once
// a second and a turning spinner; the result page with the receive and send grades; the failure page. The
// opener starts the test and feeds the outcome in; a test left unanswered for answerTimeoutMs fails. exec()
// ends with 1 (test again), 2 (show the details) or 0 (closed). GUI thread only.
class NetTestDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    static constexpr int answerTimeoutMs = 150000;

    explicit NetTestDialog(QWidget *parent = nullptr);
    ~NetTestDialog() override;

    void startTest(const QString &route);
    void showResult(int receiveGrade, int sendGrade);
    void showError();

public slots:
    void onTimeout();
    void onCloseReturn1();
    void onCloseReturn2();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void rotateSpinner();
    void stopTimers();

    Form *form;
    QTimer *progressTimer;
    QTimer *rotationTimer;
    QTimer *answerTimer;
    int seconds = 0;
    QPixmap testingImage;
};
