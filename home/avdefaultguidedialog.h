#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QPushButton;
class ImageButton;

// The one-time hint that meetings can start with camera and microphone off. It only reports the choice:
// "前往设置" closes it, cancelling leaves closing to its owner. GUI thread only.
class AVDefaultGuideDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit AVDefaultGuideDialog(QWidget *parent = nullptr);

signals:
    void sigGoSetting(bool goSetting = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_title;
    QLabel *m_subtitle;
    QPushButton *m_cancel;
    QPushButton *m_goSetting;
    ImageButton *m_close;
};
