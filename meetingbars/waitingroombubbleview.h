#pragma once

#include <QWidget>

class QLabel;

// The bubble telling the host that participants wait in the waiting room. Each of its buttons closes it
// and reports which one was pressed. GUI thread only.
class WaitingRoomBubbleView : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingRoomBubbleView(QWidget *parent = nullptr);

    void setWaitingInfo(int count, const QString &text);

signals:
    void sigNeverPromptBtnClicked();
    void sigCheckBtnClicked();
    void sigCloseBtnClicked();

private:
    QLabel *m_count;
    QLabel *m_text;
};
