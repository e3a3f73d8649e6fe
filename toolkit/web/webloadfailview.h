#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The overlay shown over a page that failed to load, with a refresh button; the owner decides what a
// refresh does. GUI thread.
class WebLoadFailView : public QWidget
{
    Q_OBJECT
public:
    explicit WebLoadFailView(QWidget *parent);

signals:
    void sigRefreshBtnDidClicked();

public slots:
    void onLoadStarted();
    void onLoadFinished();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_refresh_clicked();

private:
    void retranslate();

    QLabel *labelTips;
    QLabel *labelDesc;
    QPushButton *btnRefresh;
    bool refreshing = false;
};
