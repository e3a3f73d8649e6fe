#include "toplevelwatcher.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// The client list of the root window, read and compared each time its property changes.
class X11TopLevelWindowWatcher : public TopLevelWindowWatcher
{
public:
    ~X11TopLevelWindowWatcher() override { stop(); }

    void start() override
    {
        if (m_display || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        m_clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask);
        XFlush(m_display);
        m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    }

    void stop() override
    {
        m_notifier.reset();
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }

    bool isWatching() const override { return m_display != nullptr; }

private:
    void readEvents()
    {
        bool changed = false;
        while (m_display && XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == PropertyNotify && event.xproperty.atom == m_clientList)
                changed = true;
        }
        if (changed)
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
    if (instance() == this)
        setInstance(nullptr);
}

void FakeTopLevelWindowWatcher::windowsChanged()
{
    if (m_watching)
        emit topLevelWindowsChanged();
}
