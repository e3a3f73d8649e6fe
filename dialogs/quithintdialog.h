#pragma once

#include <baseframelessdialog.h>

class QLabel;
class QPushButton;

// A one-button hint of the upgrade controller (an installation that failed); the caller sets the text and
// runs it modally. GUI thread only.
class QuitHintDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit QuitHintDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QLabel *textLabel() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLabel *m_text;
    QPushButton *m_ok;
};
