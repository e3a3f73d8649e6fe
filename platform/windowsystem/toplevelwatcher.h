#pragma once

#include <QObject>

// Tells when a top-level window of the desktop appears or goes away. On X11 it watches the window
// manager's client list (_NET_CLIENT_LIST on the root window) over a connection of its own, or, where no
// window manager keeps one, the root's children mapping, unmapping and going away; elsewhere (offscreen)
// it reports nothing. One watcher is current for the process; tests install
// a fake. GUI thread only.
class TopLevelWindowWatcher : public QObject
{
    Q_OBJECT
public:
    ~TopLevelWindowWatcher() override = default;

    // Starts or stops the reports; starting twice is harmless.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;

    static TopLevelWindowWatcher *instance();
    // Installs another watcher (not owned); null returns to the default.
    static void setInstance(TopLevelWindowWatcher *watcher);

signals:
    void topLevelWindowsChanged();
};

// Reports only what the test triggers; records whether it was started. Installs itself while it lives.
class FakeTopLevelWindowWatcher : public TopLevelWindowWatcher
{
    Q_OBJECT
public:
    FakeTopLevelWindowWatcher();
    ~FakeTopLevelWindowWatcher() override;

    void start() override { m_watching = true; }
    void stop() override { m_watching = false; }
    bool isWatching() const override { return m_watching; }
    // A window appeared or went away; reported only while watching.
    void windowsChanged();

private:
    bool m_watching = false;
};
