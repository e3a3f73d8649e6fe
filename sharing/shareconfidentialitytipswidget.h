#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QPushButton;
class QTimer;

// The safety reminder shown after a source was chosen and before the share starts: modal, 30 pixels
// below the top of its reference (the picker), centred on it. Its button can be pressed only after a
// five-second countdown. GUI thread only.
class ShareConfidentialityTipsWidget : public BaseFramelessDialog
{
    Q_OBJECT
public:
    ShareConfidentialityTipsWidget(QWidget *parent, QWidget *reference);

    int countdown() const { return m_countdown; }
    QPushButton *confirmButton() const { return m_confirmBtn; }
    QLabel *contentLabel() const { return m_contentLabel; }

signals:
    void confirm();

public slots:
    void on_confirmBtn_clicked();

private:
    void onTick();
    void updateButtonText();

    int m_countdown = 5;
    QTimer *m_timer;
    QLabel *m_titleLabel;
    QLabel *m_contentLabel;
    QPushButton *m_confirmBtn;
};
