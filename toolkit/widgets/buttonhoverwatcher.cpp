/*
 * Turns enter and leave events of a watched button into an icon change and a callable, with the
 * leave callable delayed. A leave starts two timers: the callable runs after 50 ms and enters
 * count again after 150 ms, so the leave callable is due before the next enter is accepted.
 */
#include "buttonhoverwatcher.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPixmap>

ButtonHoverWatcher::ButtonHoverWatcher(QObject *parent, std::function<void()> enter,
                                       std::function<void()> leave)
    : QObject(parent)
    , onEnter(std::move(enter))
    , onLeave(std::move(leave))
{
    leaveTimer.setSingleShot(true);
    leaveTimer.setInterval(50);
    guardTimer.setSingleShot(true);
    guardTimer.setInterval(150);
    connect(&leaveTimer, &QTimer::timeout, this, [this] {
        if (onLeave)
            onLeave();
    });
    connect(&guardTimer, &QTimer::timeout, this, [this] { reenterGuard = false; });
}

void ButtonHoverWatcher::setEnterIcon(const QString &path, int divisor)
{
    enterIcon = path;
    enterIconDivisor = divisor;
}

void ButtonHoverWatcher::setLeaveIcon(const QString &path, int divisor)
{
    leaveIcon = path;
    leaveIconDivisor = divisor;
}

// An empty path or a divisor of 0 leaves the button as it is; with divisor 2 a 64 x 64 picture is
// shown at 32 x 32.
void ButtonHoverWatcher::applyIcon(QObject *watched, const QString &path, int divisor)
{
    if (path.isEmpty())
        return;
    const QPixmap picture(path);
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || divisor == 0)
        return;
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(picture.width() / divisor, picture.height() / divisor));
}

bool ButtonHoverWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (reenterGuard)
            return true;
        applyIcon(watched, enterIcon, enterIconDivisor);
        if (onEnter)
            onEnter();
        return true;
    }
    if (event->type() == QEvent::Leave) {
        applyIcon(watched, leaveIcon, leaveIconDivisor);
        // A further leave restarts both timers, so leaves less than 50 ms apart end in one call.
        reenterGuard = true;
        leaveTimer.start();
        guardTimer.start();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
