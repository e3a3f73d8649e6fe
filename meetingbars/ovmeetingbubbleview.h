#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The wider bubble above the host button: a wrapped sentence with the count in blue, a button of the
// caller's text and an optional automatic close. GUI thread only.
class OvMeetingBubbleView : public QWidget
{
    Q_OBJECT
public:
    explicit OvMeetingBubbleView(QWidget *parent = nullptr);

    void setTimeout(int ms) { m_timeout = ms; }
    // text: the sentence with a %1 where the count goes; it may hold line breaks.
    void setBubbleData(int count, const QString &text, const QString &buttonText);
    void refresh();
    void popUp();
    void hideBubble();
    void stopTimer();
    bool neverPrompt() const { return m_neverPrompt; }
    QString tipsText() const;

signals:
    void sigNeverPromptBtnClicked();
    void sigCheckBtnClicked();
    void sigCloseBtnClicked();

public slots:
    void on_btn_never_prompt_clicked();
    void on_btn_view_clicked();
    void on_wrb_btn_close_clicked();
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_container;
    QLabel *m_tips;
    QPushButton *m_view;
    QTimer *m_timer;
    int m_timeout = -1;
    bool m_neverPrompt = false;
    QString m_text;
    int m_count = 0;
    QString m_buttonText;
};
