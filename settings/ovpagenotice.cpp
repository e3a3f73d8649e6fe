/*
 * Shows a page's message as a toast, either directly or from an event filter that waits for the
 * page's next Show event.
 */
#include "ovpagenotice.h"

#include <ovtoast.h>

#include <QEvent>
#include <QWidget>

#include <utility>

OvPageNotice::OvPageNotice(QWidget *page)
    : QObject(page)
    , m_page(page)
{
    page->installEventFilter(this);
}

void OvPageNotice::tell(const QString &message)
{
    if (m_page->isVisible())
        OvToast::instance()->showToast(m_page, message);
    else
        m_unshown = message;
}

bool OvPageNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Show && !m_unshown.isEmpty())
        OvToast::instance()->showToast(m_page, std::exchange(m_unshown, QString()));
    return QObject::eventFilter(watched, event);
}
