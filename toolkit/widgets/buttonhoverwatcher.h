#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// An event filter for one button that runs the enter and leave callables, ignores re-entries within
// 150 ms of a leave and can swap the button's icon. It consumes the button's enter and leave events.
// GUI thread only.
class ButtonHoverWatcher : public QObject
{
    Q_OBJECT
public:
    ButtonHoverWatcher(QObject *parent, std::function<void()> onEnter, std::function<void()> onLeave);

    void setEnterIcon(const QString &path, int divisor = 2);
    void setLeaveIcon(const QString &path, int divisor = 2);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyIcon(QObject *watched, const QString &path, int divisor);

    QString leaveIcon;
    QString enterIcon;
    int leaveIconDivisor = 2;
    int enterIconDivisor = 2;
    bool reenterGuard = false;
    std::function<void()> onEnter;
    std::function<void()> onLeave;
    QTimer leaveTimer;
    QTimer guardTimer;
};
