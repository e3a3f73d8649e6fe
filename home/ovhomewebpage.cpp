/*
 * Waits as an event filter on the host widget for its first Show and then builds the view once; a
 * direct call of ensureView() may come earlier and ends the wait too.
 */
#include "ovhomewebpage.h"

#include <ovwebview.h>

#include <QEvent>
#include <QLayout>

OvHomeWebPage::OvHomeWebPage(QWidget *host, QLayout *layout, Factory factory)
    : QObject(host)
    , m_layout(layout)
    , m_factory(std::move(factory))
{
    host->installEventFilter(this);
}

OvWebView *OvHomeWebPage::ensureView()
{
    if (m_view)
        return m_view;
    m_view = m_factory();
    m_layout->addWidget(m_view);
    // The filter's one job is done; later shows would only find the view already made.
    parent()->removeEventFilter(this);
    emit viewCreated(m_view);
    return m_view;
}

bool OvHomeWebPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Show)
        ensureView();
    return QObject::eventFilter(watched, event);
}
