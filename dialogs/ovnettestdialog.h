#pragma once

#include <baseframelessdialog.h>

#include <QPixmap>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class ImageButton;

// The network test's progress and result dialog: the testing page with the route, a percentage ticking once
// a second and a turning spinner; the result page with the receive and send quality; the failure page.
// exec() ends with 1 (test again), 2 (show the details) or 0 (closed). GUI thread only.
class OvNetTestDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    enum Result { TestAgain = 1, ShowDetails = 2 };

    // The percentage shown after a number of ticks; 99 from tick 90 on.
    static int progressPercent(int tick);
    // The quality text and picture of a level (0 best to 3; any other value the weakest).
    static QString levelText(int level);
    static QString levelPicture(int level, bool receive);

    explicit OvNetTestDialog(QWidget *parent);
    ~OvNetTestDialog() override;

    void startTest(const QString &route);
    void showResult(int receiveLevel, int sendLevel);
    void showError();

public slots:
    void onTimeout();
    void onCloseReturn1();
    void onCloseReturn2();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void rotateSpinner();
    void setQualityLevels(int receiveLevel, int sendLevel);
    void stopTimers();

    QPixmap spinner;
    QTimer *progressTimer;
    QTimer *spinnerTimer;
    int tickCount = 0;

    QLabel *titleLabel;
    ImageButton *closeButton;
    QStackedWidget *stackedWidget;
    QLabel *labelHint;
    QLabel *labelProgress;
    QLabel *label;
    QLabel *lb_line;
    QLabel *lb_net_test;
    QLabel *labelImageDown;
    QLabel *labelTextDown;
    QLabel *labelDownResult;
    QLabel *labelImageUp;
    QLabel *labelTextUp;
    QLabel *labelUpResult;
    QPushButton *generalNetTestButton0;
    QPushButton *generalNetTestButton1;
    QLabel *lb_error;
    QPushButton *btn_ReTest;
};
