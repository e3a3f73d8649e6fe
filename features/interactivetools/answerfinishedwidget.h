#pragma once

#include <QWidget>

class ImageButton;
class QLabel;

// The view the tool web window shows in place of the page once an answer went in before the end.
class AnswerFinishedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerFinishedWidget(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    ImageButton *iconButton;
    QLabel *labelFinished;
    QLabel *labelResult;
};
