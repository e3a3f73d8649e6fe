/*
 * Shows a page in a Qt web view and adds a script bridge, a developer tools window and input
 * handling. The bridge needs two separate steps: an object registered on the view's channel, and
 * that channel attached to the current page. setPage() doesn't carry the attachment over, so a new
 * page needs its own setBridgeAttached() call.
 */
#include "engineview.h"

#include "enginepage.h"

#include <QContextMenuEvent>
#include <QWebChannel>
#include <QWheelEvent>

namespace {
const QString kBridgeName = QStringLiteral("qtBridge");
}

EngineView::EngineView(IWebEngineViewClient *client, QWidget *parent)
    : QWebEngineView(parent)
    , client(client)
    , channel(new QWebChannel(this))
{
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

EngineView::~EngineView()
{
    // The tools window has no parent to delete it; the QPointer is already null if it was closed
    // and destroyed earlier.
    if (devTools)
        delete devTools;
}

void EngineView::setPage(IWebEnginePage *page)
{
    // The cast is unchecked, so the page must be an EnginePage or null.
    QWebEngineView::setPage(static_cast<EnginePage *>(page));
}

void EngineView::setBridgeObject(QObject *object)
{
    const QHash<QString, QObject *> registered = channel->registeredObjects();
    // The old object goes first to free the name; a null object just clears the bridge.
    if (QObject *old = registered.value(kBridgeName))
        channel->deregisterObject(old);
    if (object)
        channel->registerObject(kBridgeName, object);
}

QObject *EngineView::bridgeObject() const
{
    return channel->registeredObjects().value(kBridgeName);
}

void EngineView::setBridgeAttached(bool attached)
{
    QWebChannel *wanted = attached ? channel : nullptr;
    if (page()->webChannel() != wanted)
        page()->setWebChannel(wanted);
}

bool EngineView::isBridgeAttached() const
{
    return page()->webChannel() == channel;
}

// The tools attach to the page inside the process, so no debugging port has to be open for them.
void EngineView::showDevTools(const QSize &size)
{
    // Closing destroys the window and nulls the pointer, so the next call builds a new one; a
    // hidden window is reused and ignores size.
    if (!devTools) {
        devTools = new QWebEngineView;
        devTools->setAttribute(Qt::WA_DeleteOnClose);
        devTools->setWindowTitle(QStringLiteral("Dev Tools"));
        if (!size.isEmpty())
            devTools->resize(size);
        page()->setDevToolsPage(devTools->page());
    }
    devTools->show();
    devTools->raise();
}

void EngineView::hideDevTools()
{
    if (devTools)
        devTools->hide();
}

void EngineView::closeDevTools()
{
    if (devTools)
        devTools->close();
}

bool EngineView::event(QEvent *event)
{
    // The page draws in a child widget made later: its wheel events are watched as it comes.
    if (event->type() == QEvent::ChildPolished) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool EngineView::eventFilter(QObject *watched, QEvent *event)
{
    // The match is exact: Ctrl+wheel is swallowed before the page can zoom, but Ctrl+Shift+wheel
    // passes.
    if (event->type() == QEvent::Wheel &&
        static_cast<QWheelEvent *>(event)->modifiers() == Qt::ControlModifier)
        return true;
    return QWebEngineView::eventFilter(watched, event);
}

void EngineView::contextMenuEvent(QContextMenuEvent *event)
{
    // The base class isn't called, so Qt's own menu stays away.
    if (client)
        client->contextMenuRequested(event->globalPos());
}
