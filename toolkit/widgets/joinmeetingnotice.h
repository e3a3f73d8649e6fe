#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// A white notice with a 16 x 16 icon and one line of text that hides itself 3000 ms after its latest
// show; showing it again restarts that time. GUI thread only.
class JoinMeetingNotice : public QWidget
{
    Q_OBJECT
public:
    explicit JoinMeetingNotice(QWidget *parent);

    void setNotice(const QString &text, int iconKind, int colorKind);
    void setNoticeText(const QString &text, bool warning);
    QLabel *titleLabel() const { return title; }
    QLabel *iconLabel() const { return icon; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *icon = nullptr;
    QLabel *title = nullptr;
    QTimer hideTimer;
};
