#include "appnametitle.h"

#include <cloudconfigaccess.h>

#include <QEvent>
#include <QWidget>

AppNameTitle::AppNameTitle(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    apply();
}

void AppNameTitle::follow(QWidget *window)
{
    if (window && !window->findChild<AppNameTitle *>(QString(), Qt::FindDirectChildrenOnly))
        new AppNameTitle(window);
}

bool AppNameTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void AppNameTitle::apply()
{
    m_window->setWindowTitle(localizedAppName());
}
