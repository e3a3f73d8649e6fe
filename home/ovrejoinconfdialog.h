#pragma once

#include <baseframelessdialog.h>

class QPushButton;

// The modal question whether to resume the meeting that ended abnormally. It only answers; what follows
// is its owner's. Its content casts a shadow where a compositing manager runs, else it is framed by a
// thin line. GUI thread only.
class OvRejoinConfDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvRejoinConfDialog(QWidget *parent = nullptr);

    // Runs the dialog modally: true exactly when "立即入会" ended it.
    bool execAccepted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_shadowed = false;
};
