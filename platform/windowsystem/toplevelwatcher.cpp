/*
 * Turns X events on the root window into one signal that the set of top-level windows changed.
 * Starting opens a separate display connection and a socket notifier on it; each wake-up drains
 * the queued events, decides whether they matter and emits at most once. The accessors at the end
 * choose between an installed watcher and the X11 default, and the fake installs itself there and
 * emits on demand.
 */
#include "toplevelwatcher.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// The window manager's client list on the root window, read each time the property changes; without a
// window manager (no client list), the root's own children as they map, unmap and go away.
class X11TopLevelWindowWatcher : public TopLevelWindowWatcher
{
public:
    ~X11TopLevelWindowWatcher() override { stop(); }

    void start() override
    {
        // An open display doubles as the running flag, so a second start returns here.
        if (m_display || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        m_clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask | SubstructureNotifyMask);
        // The notifier wakes only for incoming data, so the event selection must be sent now
        // rather than wait in Xlib's output buffer.
        XFlush(m_display);
        m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    }

    void stop() override
    {
        // The notifier goes first because it watches the descriptor that closing the display
        // closes.
        m_notifier.reset();
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }

    bool isWatching() const override { return m_display != nullptr; }

private:
    // Asks for zero bytes of the property, since the returned type alone tells whether it exists;
    // an existing but empty list still counts.
    bool hasClientList() const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        const int status =
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), m_clientList, 0, 0, False,
                               AnyPropertyType, &type, &format, &count, &remaining, &data);
        if (data)
            XFree(data);
        return status == Success && type != None;
    }

    void readEvents()
    {
        bool listChanged = false;
        bool childChanged = false;
        // Drains everything, because events Xlib has already read into its queue no longer make
        // the socket readable. Ten changes in one batch give one signal.
        while (m_display && XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            switch (event.type) {
            case PropertyNotify:
                listChanged = listChanged || event.xproperty.atom == m_clientList;
                break;
            case MapNotify:
                // Menus and tooltips come and go past the window manager; they are never offered.
                childChanged = childChanged || !event.xmap.override_redirect;
                break;
            case UnmapNotify:
            case DestroyNotify:
                childChanged = true;
                break;
            default:
                break;
            }
        }
        // Under a window manager its frames map and unmap too; the client list alone tells then.
        if (listChanged || (childChanged && m_display && !hasClientList()))
            emit topLevelWindowsChanged();
    }

    Display *m_display = nullptr;
    Atom m_clientList = None;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

TopLevelWindowWatcher *&installed()
{
    static TopLevelWindowWatcher *watcher = nullptr;
    return watcher;
}

} // namespace

TopLevelWindowWatcher *TopLevelWindowWatcher::instance()
{
    // Built on the first call but idle until start() opens its connection.
    static X11TopLevelWindowWatcher x11;
    return installed() ? installed() : &x11;
}

void TopLevelWindowWatcher::setInstance(TopLevelWindowWatcher *watcher)
{
    installed() = watcher;
}

FakeTopLevelWindowWatcher::FakeTopLevelWindowWatcher()
{
    setInstance(this);
}

FakeTopLevelWindowWatcher::~FakeTopLevelWindowWatcher()
{
    // A fake installed later stays current when an earlier one is destroyed.
    if (instance() == this)
        setInstance(nullptr);
}

void FakeTopLevelWindowWatcher::windowsChanged()
{
    if (m_watching)
        emit topLevelWindowsChanged();
}
