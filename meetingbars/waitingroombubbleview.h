#pragma once

#include <QWidget>

class ImageButton;
class QLabel;
class QPushButton;
class QGridLayout;

// The two bubbles share this: a body above a small white triangle pointing at the anchor button.
void paintBubbleTriangle(QWidget *bubble, const QWidget *container);

// The bubble above the participants button telling how many people wait in the waiting room. Each of its
// buttons closes it and reports which one was pressed. GUI thread only.
class WaitingRoomBubbleView : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingRoomBubbleView(QWidget *parent = nullptr);

    void setWaitingInfo(int count, const QString &tips);
    // The x at which the bubble's triangle tip (22.5) meets targetX.
    float translateX(float targetX) const;

signals:
    void sigNeverPromptBtnClicked();
    void sigCheckBtnClicked();
    void sigCloseBtnClicked();

public slots:
    void on_btn_never_prompt_clicked();
    void on_btn_view_clicked();
    void on_wrb_btn_close_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_container;
    QLabel *m_count;
    QLabel *m_tips;
};
