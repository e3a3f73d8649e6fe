#pragma once

#include <baseframelessdialog.h>

// The small modal "logging in" box: a spinner above one line of text. Its owner keeps it and shows and
// hides it around a request; the spinner turns only while the box is shown. The box dims its parent and
// can still be dragged by any point. GUI thread only.
class OvLoginLoadingDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvLoginLoadingDialog(QWidget *parent);

    void setLoadingText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
