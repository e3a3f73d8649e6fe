/*
 * Checks how top-level X windows are listed, read, grabbed and watched, using windows made over a
 * second X connection so that the code under test meets them as another program's. Each test
 * builds its own XWindowMaker, creates windows and sets properties through it, then reads the
 * result from X11WindowSystem or waits for the watcher's signal. The maker's changing calls end in
 * XSync, so the server has carried them out before the other side asks. The client lists on the
 * root window are shared by the whole display, so the maker's destructor deletes them, or the next
 * test would start under a window manager's list.
 */
#include <toplevelwatcher.h>
#include <x11windowsystem.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Makes plain X windows of other kinds than Qt's on the bare test display, over a connection of its own,
// and plays the window manager's properties where a test asks.
class XWindowMaker
{
public:
    XWindowMaker()
        : m_dpy(XOpenDisplay(nullptr))
    {}
    ~XWindowMaker()
    {
        // destroy() takes its window out of m_created, so no id is destroyed twice here; a second
        // XDestroyWindow would raise a BadWindow error.
        for (const unsigned long window : qAsConst(m_created))
            XDestroyWindow(m_dpy, window);
        for (const char *name : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"})
            XDeleteProperty(m_dpy, DefaultRootWindow(m_dpy), atom(name));
        // XCloseDisplay syncs first, so the requests queued above still reach the server.
        XCloseDisplay(m_dpy);
    }
    // A copy would destroy the same windows and close the same connection a second time.
    XWindowMaker(const XWindowMaker &) = delete;
    XWindowMaker &operator=(const XWindowMaker &) = delete;

    // The window stays unmapped until map() is called. Tests rely on its 80 by 60 size without a
    // border.
    WId create(bool overrideRedirect = false, unsigned long background = 0)
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = overrideRedirect;
        attributes.background_pixel = background;
        const Window window =
            XCreateWindow(m_dpy, DefaultRootWindow(m_dpy), 10, 10, 80, 60, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        m_created.append(window);
        XSync(m_dpy, False);
        return WId(window);
    }
    void map(WId window)
    {
        XMapWindow(m_dpy, Window(window));
        XSync(m_dpy, False);
    }
    void unmap(WId window)
    {
        XUnmapWindow(m_dpy, Window(window));
        XSync(m_dpy, False);
    }
    void destroy(WId window)
    {
        XDestroyWindow(m_dpy, Window(window));
        m_created.removeAll(window);
        XSync(m_dpy, False);
    }
    void setTransientFor(WId window, WId owner)
    {
        XSetTransientForHint(m_dpy, Window(window), Window(owner));
        XSync(m_dpy, False);
    }
    // Xlib takes format 32 data as an array of C long, even where long has 64 bits, so the values
    // must not be narrowed to 32-bit integers. The count is in items, not bytes.
    void setLongs(WId window, const char *name, Atom type, const QVector<long> &values)
    {
        XChangeProperty(m_dpy, Window(window), atom(name), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(values.constData()), values.size());
        XSync(m_dpy, False);
    }
    void setAtom(WId window, const char *name, const char *value)
    {
        setLongs(window, name, XA_ATOM, {long(atom(value))});
    }
    // XStoreName writes WM_NAME with type STRING, which holds Latin-1; titles outside it need
    // setNetWmName().
    void setWmName(WId window, const QByteArray &latin1)
    {
        XStoreName(m_dpy, Window(window), latin1.constData());
        XSync(m_dpy, False);
    }
    void setNetWmName(WId window, const QString &title)
    {
        const QByteArray utf8 = title.toUtf8();
        // With format 8 the count is in bytes, not characters: "报告.odt - Writer" has 15 characters
        // but 19 bytes in UTF-8.
        XChangeProperty(m_dpy, Window(window), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(utf8.constData()), utf8.size());
        XSync(m_dpy, False);
    }
    void setRootList(const char *name, const QList<WId> &windows)
    {
        QVector<long> values;
        for (const WId window : windows)
            values.append(long(window));
        setLongs(root(), name, XA_WINDOW, values);
    }
    WId root() const { return WId(DefaultRootWindow(m_dpy)); }
    // False makes the server create a name it does not know yet, so a property can be written
    // before anyone else has used its name.
    Atom atom(const char *name) const { return XInternAtom(m_dpy, name, False); }

private:
    Display *m_dpy;
    QList<unsigned long> m_created;
};

// The listed windows among the given ones, in the listing's order.
QList<TopLevelWindow> listedAmong(const QList<WId> &ids)
{
    // The display may hold other windows too, such as Qt's own, so callers compare only the ids
    // they made.
    X11WindowSystem system;
    QList<TopLevelWindow> result;
    for (const TopLevelWindow &window : system.enumerateTopLevelWindows()) {
        if (ids.contains(window.handle))
            result.append(window);
    }
    return result;
}

QList<WId> handles(const QList<TopLevelWindow> &windows)
{
    QList<WId> result;
    for (const TopLevelWindow &window : windows)
        result.append(window.handle);
    return result;
}

} // namespace

class TestTopLevelWindows : public QObject
{
    Q_OBJECT

private slots:
    void bareServerListsTheRootsChildrenTopmostFirst();
    void windowManagersListsComeFirst();
    void statesAndTitlesAreRead();
    void anotherProgramsWindowIsGrabbedFromItself();
    void watcherFollowsTheRootsChildrenWithoutAClientList();
    void watcherFollowsTheClientListWhenThereIsOne();
};

void TestTopLevelWindows::bareServerListsTheRootsChildrenTopmostFirst()
{
    XWindowMaker maker;
    const WId normal = maker.create();
    maker.map(normal);
    // Neither mapped nor given a WM_STATE: it must be listed, but as neither viewable nor iconic.
    const WId unmapped = maker.create();
    const WId transient = maker.create();
    maker.setTransientFor(transient, normal);
    maker.map(transient);
    const WId utility = maker.create();
    maker.setAtom(utility, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY");
    maker.map(utility);
    const WId menu = maker.create(true);
    maker.map(menu);

    const QList<TopLevelWindow> listed = listedAmong({normal, unmapped, transient, utility, menu});
    // Made later is stacked higher.
    QCOMPARE(handles(listed), (QList<WId>{menu, utility, transient, unmapped, normal}));
    QVERIFY(listed.at(0).overrideRedirect);
    QVERIFY(listed.at(0).viewable);
    QCOMPARE(listed.at(1).windowTypes, QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")});
    QVERIFY(listed.at(2).transient);
    QVERIFY(!listed.at(3).viewable);
    QVERIFY(!listed.at(3).iconic);
    const TopLevelWindow &plain = listed.at(4);
    QVERIFY(plain.viewable && !plain.transient && !plain.overrideRedirect && !plain.skipTaskbar);
    QVERIFY(plain.windowTypes.isEmpty());
    // No _NET_WM_PID was written, and that reads as 0.
    QCOMPARE(plain.pid, qint64(0));
}

void TestTopLevelWindows::windowManagersListsComeFirst()
{
    XWindowMaker maker;
    const WId first = maker.create();
    const WId second = maker.create();
    const WId third = maker.create();
    maker.setRootList("_NET_CLIENT_LIST", {first, second});
    // A client list: its order, and only its windows.
    QCOMPARE(handles(listedAmong({first, second, third})), (QList<WId>{first, second}));
    // A stacking list, bottom to top, gives the topmost first.
    maker.setRootList("_NET_CLIENT_LIST_STACKING", {second, third, first});
    // Written bottom to top as second, third, first, it reads back as first, third, second. The
    // third window is still missing from _NET_CLIENT_LIST, so its presence shows that the stacking
    // list wins when both exist.
    QCOMPARE(handles(listedAmong({first, second, third})), (QList<WId>{first, third, second}));
}

void TestTopLevelWindows::statesAndTitlesAreRead()
{
    XWindowMaker maker;
    const WId iconic = maker.create();
    // WM_STATE uses its own name as its type and holds two items: the state and the icon window,
    // here none.
    maker.setLongs(iconic, "WM_STATE", maker.atom("WM_STATE"), {IconicState, 0});
    maker.setWmName(iconic, "xterm");
    const WId skipping = maker.create();
    maker.map(skipping);
    // Two states at once, so the one looked for has to be found among others.
    maker.setLongs(skipping, "_NET_WM_STATE", XA_ATOM,
                   {long(maker.atom("_NET_WM_STATE_SKIP_TASKBAR")), long(maker.atom("_NET_WM_STATE_ABOVE"))});
    maker.setWmName(skipping, "old name");
    // Both names are now set, and the UTF-8 one must win over the older WM_NAME.
    maker.setNetWmName(skipping, QStringLiteral("报告.odt - Writer"));
    maker.setLongs(skipping, "_NET_WM_PID", XA_CARDINAL, {4242});

    const QList<TopLevelWindow> listed = listedAmong({iconic, skipping});
    QCOMPARE(listed.size(), 2);
    // Made after the iconic window, so stacked above it and listed first.
    QCOMPARE(listed.at(0).handle, skipping);
    QVERIFY(listed.at(0).skipTaskbar);
    QVERIFY(!listed.at(0).iconic);
    QCOMPARE(listed.at(0).title, QStringLiteral("报告.odt - Writer"));
    QCOMPARE(listed.at(0).pid, qint64(4242));
    QVERIFY(listed.at(1).iconic);
    QVERIFY(!listed.at(1).viewable);
    QCOMPARE(listed.at(1).title, QStringLiteral("xterm"));
}

void TestTopLevelWindows::anotherProgramsWindowIsGrabbedFromItself()
{
    XWindowMaker maker;
    const WId green = maker.create(false, 0x00b050);
    maker.map(green);
    X11WindowSystem system;
    QImage picture;
    // The grab is repeated until the middle pixel of the 80 by 60 window has the background
    // colour.
    QTRY_VERIFY((picture = system.grabNativeWindow(green).toImage()).pixelColor(40, 30) ==
                QColor(0, 0xb0, 0x50));
    QCOMPARE(picture.size(), QSize(80, 60));
    // Opaque also where it is drawn over a transparent picture, as a tile draws it.
    QImage canvas(80, 60, QImage::Format_ARGB32_Premultiplied);
    // If the grabbed picture carried a zero alpha, the canvas would not end up with the opaque
    // green compared below.
    canvas.fill(Qt::transparent);
    QPainter(&canvas).drawImage(0, 0, picture);
    QCOMPARE(canvas.pixelColor(40, 30), QColor(0, 0xb0, 0x50));
    // Unmapped or gone: no picture.
    maker.unmap(green);
    QVERIFY(system.grabNativeWindow(green).isNull());
    maker.destroy(green);
    QVERIFY(system.grabNativeWindow(green).isNull());
}

void TestTopLevelWindows::watcherFollowsTheRootsChildrenWithoutAClientList()
{
    XWindowMaker maker;
    // The watcher is one shared instance, so each test that starts it must stop it again.
    TopLevelWindowWatcher *watcher = TopLevelWindowWatcher::instance();
    watcher->start();
    QVERIFY(watcher->isWatching());
    QSignalSpy changed(watcher, &TopLevelWindowWatcher::topLevelWindowsChanged);
    const WId window = maker.create();
    maker.map(window);
    // Creating and mapping a window together must count as one change.
    QTRY_COMPARE(changed.size(), 1);
    maker.unmap(window);
    QTRY_COMPARE(changed.size(), 2);
    maker.map(window);
    QTRY_COMPARE(changed.size(), 3);
    maker.destroy(window);
    // Destroying a mapped window makes the server unmap it first, so more than one event may
    // arrive; hence at least 4, not exactly 4.
    QTRY_VERIFY(changed.size() >= 4);
    // A menu's coming is no window's.
    const int before = changed.size();
    const WId menu = maker.create(true);
    maker.map(menu);
    // The marker comes after the menu, and X delivers events in order. Once its signal is in, a
    // count of only one more shows that the menu gave none.
    const WId marker = maker.create();
    maker.map(marker);
    QTRY_COMPARE(changed.size(), before + 1);
    watcher->stop();
    QVERIFY(!watcher->isWatching());
    maker.unmap(marker);
    // A signal that must not come cannot be waited for, so the test gives it a fixed time to turn
    // up.
    QTest::qWait(100);
    QCOMPARE(changed.size(), before + 1);
}

void TestTopLevelWindows::watcherFollowsTheClientListWhenThereIsOne()
{
    XWindowMaker maker;
    const WId managed = maker.create();
    // The list has to be there before start(), since this test is about a watcher that finds one.
    maker.setRootList("_NET_CLIENT_LIST", {managed});
    TopLevelWindowWatcher *watcher = TopLevelWindowWatcher::instance();
    watcher->start();
    QSignalSpy changed(watcher, &TopLevelWindowWatcher::topLevelWindowsChanged);
    // Under a window manager its frames map and unmap too; only the list tells.
    const WId frame = maker.create();
    maker.map(frame);
    maker.unmap(frame);
    maker.setRootList("_NET_CLIENT_LIST", {managed, frame});
    QTRY_COMPARE(changed.size(), 1);
    QTest::qWait(100);
    // The frame's map and unmap came before the list change; one signal in all means that they
    // were not counted.
    QCOMPARE(changed.size(), 1);
    watcher->stop();
}

TAMARO_TEST_MAIN(TestTopLevelWindows)
#include "tst_toplevelwindows.moc"
