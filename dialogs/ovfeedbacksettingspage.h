#pragma once

#include <baseframelessdialog.h>

class ImageButton;
class QLabel;

// The feedback and log-upload dialog: for now its title bar with the title and the close button, which
// reports sigCloseAction; its owner closes it. GUI thread only.
class OvFeedbackSettingsPage : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvFeedbackSettingsPage(QWidget *parent);

signals:
    void sigMeetingStart(const QString &callNumber);
    void sigCloseAction();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *title;
    ImageButton *closeButton;
};
