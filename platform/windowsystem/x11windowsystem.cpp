/*
 * Answers questions about top-level windows and changes them through Xlib, over a connection of
 * its own that display() opens on first use. Readers go through windowProperty() and
 * textProperty(), while state and activation changes go to the window manager as messages built by
 * sendRootMessage(). Windows found by ownWindow() are also read or driven through Qt, which is
 * what remains when display() returns null. Input shapes and pointer catchers need events from
 * this connection: watchEvents() ties its socket to Qt's event loop and readEvents() drains it.
 */
#include "x11windowsystem.h"

#include "pointercatcher.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <vector>

namespace {

// EWMH actions of _NET_WM_STATE messages.
constexpr long NetStateRemove = 0;
constexpr long NetStateAdd = 1;
// Source indication 2 (pager): window managers refuse an application's own request while another
// program has the focus.
constexpr long NetSourcePager = 2;

// A window that vanished between listing and asking raises BadWindow; Xlib's default handler would end
// the process. The trap is process-wide for its lifetime, which is fine on the GUI thread.
class X11ErrorTrap
{
public:
    // The handler found here is put back by the destructor, so traps may nest as long as they end
    // in reverse order, as when readEvents() runs inside setPointerCatcher().
    explicit X11ErrorTrap(Display *dpy)
        : m_dpy(dpy)
        , m_previous(XSetErrorHandler(&X11ErrorTrap::ignore))
    {}
    ~X11ErrorTrap()
    {
        // Requests are buffered and their errors arrive later. The round trip brings in the errors
        // of the trapped requests while the ignoring handler is still installed; restoring first
        // would hand a late BadWindow to the previous handler. It also sends the buffer, so
        // functions that hold a trap need no XFlush().
        XSync(m_dpy, False);
        XSetErrorHandler(m_previous);
    }
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

private:
    static int ignore(Display *, XErrorEvent *) { return 0; }

    Display *m_dpy;
    XErrorHandler m_previous;
};

// The client's own window of that id; never creates a native window while looking.
QWindow *ownWindow(WId id)
{
    if (!id)
        return nullptr;
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        // winId() creates the platform window when there is none, so handle() has to be tested
        // first.
        if (window->handle() && window->winId() == id)
            return window;
    }
    return nullptr;
}

// Logical geometry to device pixels: Qt keeps a screen's origin and scales from there.
QRect toDevicePixels(const QRect &rect, const QScreen *screen)
{
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    // Only the distance from the screen's origin is scaled. With the origin at (1920, 0) and ratio
    // 2, a 300x200 rectangle at (2020, 50) has the offset (100, 50) and becomes 600x400 at (2120,
    // 100).
    const QPoint offset = rect.topLeft() - origin;
    return QRect(origin + QPoint(qRound(offset.x() * ratio), qRound(offset.y() * ratio)),
                 QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
}

} // namespace

X11WindowSystem::X11WindowSystem() = default;

// The catchers were given the display and the notifier watches its socket, so both go before the
// connection is closed. Deleting them also ends the connections to QObject::destroyed that use
// them as context, whose lambdas capture this.
X11WindowSystem::~X11WindowSystem()
{
    qDeleteAll(m_catchers);
    delete m_events;
    if (m_display)
        XCloseDisplay(m_display);
}

_XDisplay *X11WindowSystem::display() const
{
    // Opened on first use, and only where Qt itself talks to an X server.
    if (!m_opened) {
        // Set before the attempt, so a failed open or another platform is remembered as null and
        // not tried again at each call.
        m_opened = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            m_display = XOpenDisplay(nullptr);
    }
    return m_display;
}

QList<ScreenInfo> X11WindowSystem::screens() const
{
    return qtScreens();
}

bool X11WindowSystem::hasCompositingManager(const QScreen *screen) const
{
    Display *dpy = display();
    if (!dpy)
        return false;
    // A screen that Qt does not list gives -1, which becomes 0. With two outputs on one X screen,
    // the second has index 1; that is not below ScreenCount 1, so the default screen is asked.
    const int index = screen ? qMax(0, QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen))) : 0;
    // Xinerama and RandR outputs share X screen 0; only separate X screens have their own selection.
    const int xScreen = index < ScreenCount(dpy) ? index : DefaultScreen(dpy);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(xScreen);
    // False creates the atom if nobody has named it yet, so the query below gets a valid atom and
    // answers None where no manager runs.
    const Atom selection = XInternAtom(dpy, name.constData(), False);
    return XGetSelectionOwner(dpy, selection) != None;
}

QRect X11WindowSystem::nativeScreenRect(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    // The offset from the screen's own origin is zero, so the top left stays and only the size
    // changes: 1920x1080 at ratio 1.5 gives 2880x1620.
    return toDevicePixels(screen->geometry(), screen);
}

bool X11WindowSystem::isTaskbarAutoHide() const
{
    // Panels of X11 desktops reserve their space through struts, which Qt's available geometry honours.
    return false;
}

void X11WindowSystem::placeNative(QWidget *window, const QRect &rect)
{
    if (!window)
        return;
    // setGeometry() takes logical sizes, so the device pixel size is divided by the window's
    // ratio: 2880x1620 at 1.5 becomes 1920x1080. The top left is passed on as it stands, as
    // nativeScreenRect() leaves it.
    const qreal ratio = window->devicePixelRatioF();
    window->setGeometry(
        QRect(rect.topLeft(), QSize(qRound(rect.width() / ratio), qRound(rect.height() / ratio))));
}

// Needs an open display, which callers check first. The message is only queued here; the caller's
// XFlush() or the end of its trap sends it.
void X11WindowSystem::sendRootMessage(WId window, const char *type, long l0, long l1, long l2) const
{
    Display *dpy = display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(dpy, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    // _NET_WM_STATE carries its source indication in this item. _NET_ACTIVE_WINDOW has it in the
    // first item, which is why its callers pass NetSourcePager as l0.
    event.xclient.data.l[3] = NetSourcePager;
    // The window manager is the client that selects substructure redirection on the root, so this
    // mask delivers the message to it.
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void X11WindowSystem::requestActivation(WId window)
{
    Display *dpy = display();
    if (!dpy || !window)
        return;
    // The window id travels as data in a message to the root, so a vanished window raises no X
    // error here and no trap is needed.
    sendRootMessage(window, "_NET_ACTIVE_WINDOW", NetSourcePager, CurrentTime, 0);
    XFlush(dpy);
}

// The window is raised whether topMost is set or not; the flag decides whether the above state is
// added or removed.
void X11WindowSystem::raiseTopMost(WId window, bool topMost)
{
    if (!window)
        return;
    Display *dpy = display();
    if (!dpy) {
        if (QWindow *own = ownWindow(window))
            own->raise();
        return;
    }
    X11ErrorTrap trap(dpy);
    sendRootMessage(window, "_NET_WM_STATE", topMost ? NetStateAdd : NetStateRemove,
                    long(XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False)), 0);
    XRaiseWindow(dpy, Window(window));
}

void X11WindowSystem::setForeground(WId window)
{
    if (!window)
        return;
    // Without an X connection these two Qt calls are all that happens; with one, the X requests
    // below follow for own windows too.
    if (QWindow *own = ownWindow(window)) {
        own->raise();
        own->requestActivate();
    }
    Display *dpy = display();
    if (!dpy)
        return;
    X11ErrorTrap trap(dpy);
    XRaiseWindow(dpy, Window(window));
    sendRootMessage(window, "_NET_ACTIVE_WINDOW", NetSourcePager, CurrentTime, 0);
}

// An empty list can mean no display, a vanished window, an absent or empty property, or items that
// are not 32 bits wide. Callers that must tell an absent property from an empty one pass present.
QList<unsigned long> X11WindowSystem::windowProperty(WId window, const char *name, bool *present) const
{
    QList<unsigned long> values;
    if (present)
        *present = false;
    Display *dpy = display();
    if (!dpy || !window)
        return values;
    X11ErrorTrap trap(dpy);
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // The length counts 32-bit units, so at most 4096 items come back.
    const int status =
        XGetWindowProperty(dpy, Window(window), XInternAtom(dpy, name, False), 0, 4096, False,
                           AnyPropertyType, &actualType, &actualFormat, &count, &remaining, &data);
    // Asking for a property the window lacks still succeeds, but with the type None.
    if (present)
        *present = status == Success && actualType != None;
    // Xlib hands 32-bit items out as longs.
    if (status == Success && data && actualFormat == 32) {
        // Where long has 64 bits, each item takes 8 bytes in this buffer although its format says
        // 32, so stepping through it as 32-bit integers would read wrong values.
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.append(items[i]);
    }
    // Outside the format test, because Xlib also allocates data for items of other widths.
    if (data)
        XFree(data);
    return values;
}

QString X11WindowSystem::textProperty(WId window, const char *name, bool utf8) const
{
    Display *dpy = display();
    if (!dpy || !window)
        return QString();
    X11ErrorTrap trap(dpy);
    XTextProperty property{};
    QString text;
    if (XGetTextProperty(dpy, Window(window), &property, XInternAtom(dpy, name, False)) && property.value) {
        // The length comes from nitems and the bytes are copied, so the Xlib buffer can be freed
        // right after. The caller chooses the decoding; the property's own encoding is not
        // consulted.
        const QByteArray bytes(reinterpret_cast<const char *>(property.value), int(property.nitems));
        text = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        XFree(property.value);
    }
    return text;
}

bool X11WindowSystem::hasNetState(WId window, const char *state) const
{
    Display *dpy = display();
    if (!dpy)
        return false;
    const unsigned long atom = XInternAtom(dpy, state, False);
    // A zero or vanished window and an absent property all give an empty list, and so false.
    return windowProperty(window, "_NET_WM_STATE").contains(atom);
}

bool X11WindowSystem::isIconic(WId window) const
{
    if (!window)
        return false;
    // A yes from Qt is final, a no is not: the X properties are still asked, as the window manager
    // may have recorded the state there.
    if (QWindow *own = ownWindow(window); own && (own->windowStates() & Qt::WindowMinimized))
        return true;
    // WM_STATE holds the state followed by an icon window, so only the first item is compared.
    const QList<unsigned long> wmState = windowProperty(window, "WM_STATE");
    return (!wmState.isEmpty() && wmState.first() == IconicState) ||
           hasNetState(window, "_NET_WM_STATE_HIDDEN");
}

bool X11WindowSystem::isMaximized(WId window) const
{
    if (!window)
        return false;
    if (QWindow *own = ownWindow(window); own && (own->windowStates() & Qt::WindowMaximized))
        return true;
    // Both directions are required; a window maximized only vertically does not count.
    return hasNetState(window, "_NET_WM_STATE_MAXIMIZED_VERT") &&
           hasNetState(window, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void X11WindowSystem::showWindow(WId window, ShowMode mode)
{
    if (!window)
        return;
    // Qt must learn the state of its own windows, so they go through Qt.
    if (QWidget *widget = QWidget::find(window); widget && widget->isWindow()) {
        mode == ShowMode::Maximized ? widget->showMaximized() : widget->showNormal();
        return;
    }
    if (QWindow *own = ownWindow(window)) {
        mode == ShowMode::Maximized ? own->showMaximized() : own->showNormal();
        return;
    }
    Display *dpy = display();
    if (!dpy)
        return;
    X11ErrorTrap trap(dpy);
    // State messages are meant for mapped windows, so mapping comes first. It also brings an
    // iconified window back.
    XMapRaised(dpy, Window(window));
    // One message can carry two states, so both directions change together and the window does not
    // pass through a half maximized state.
    sendRootMessage(window, "_NET_WM_STATE", mode == ShowMode::Maximized ? NetStateAdd : NetStateRemove,
                    long(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                    long(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False)));
    sendRootMessage(window, "_NET_ACTIVE_WINDOW", NetSourcePager, CurrentTime, 0);
}

QRect X11WindowSystem::windowRect(WId window) const
{
    if (!display()) {
        const QWindow *own = ownWindow(window);
        return own ? toDevicePixels(own->frameGeometry(), own->screen()) : QRect();
    }
    QRect rect = clientRect(window);
    // The window manager's frame belongs to the window's rectangle: left, right, top, bottom.
    const QList<unsigned long> frame = windowProperty(window, "_NET_FRAME_EXTENTS");
    // The indices are crossed because adjust() takes left, top, right, bottom. A client area of
    // 800x600 at (100, 130) with the extents 2, 2, 30, 4 becomes 804x634 at (98, 100).
    if (rect.isValid() && frame.size() == 4)
        rect.adjust(-int(frame.at(0)), -int(frame.at(2)), int(frame.at(1)), int(frame.at(3)));
    return rect;
}

QRect X11WindowSystem::clientRect(WId window) const
{
    if (!window)
        return QRect();
    Display *dpy = display();
    if (!dpy) {
        const QWindow *own = ownWindow(window);
        return own ? toDevicePixels(own->geometry(), own->screen()) : QRect();
    }
    X11ErrorTrap trap(dpy);
    XWindowAttributes attributes{};
    Window child = None;
    int x = 0;
    int y = 0;
    // The position in the attributes is relative to the parent, which is the frame once a window
    // manager has reparented the window, so the origin is translated to the root instead. Both
    // calls return zero for a vanished window.
    if (XGetWindowAttributes(dpy, Window(window), &attributes) &&
        XTranslateCoordinates(dpy, Window(window), attributes.root, 0, 0, &x, &y, &child))
        return QRect(x, y, attributes.width, attributes.height);
    return QRect();
}

WId X11WindowSystem::foregroundWindow() const
{
    if (Display *dpy = display()) {
        const QList<unsigned long> active = windowProperty(DefaultRootWindow(dpy), "_NET_ACTIVE_WINDOW");
        // The property may exist and hold 0 when no window is active; the search then goes on with
        // Qt's focus window.
        if (!active.isEmpty() && active.first())
            return WId(active.first());
    }
    // Without a window manager only our own focus is known.
    const QWindow *focus = QGuiApplication::focusWindow();
    return focus ? focus->winId() : 0;
}

// Needs an open display, which enumerateTopLevelWindows() checks before the call.
QList<unsigned long> X11WindowSystem::topLevelOrder() const
{
    Display *dpy = display();
    const WId root = WId(DefaultRootWindow(dpy));
    // This flag, not an empty list, decides on the fallbacks: a window manager without clients
    // keeps an empty list, which must not lead on to the root's children.
    bool present = false;
    QList<unsigned long> order = windowProperty(root, "_NET_CLIENT_LIST_STACKING", &present);
    if (present) {
        // The stacking list runs bottom to top.
        std::reverse(order.begin(), order.end());
        return order;
    }
    order = windowProperty(root, "_NET_CLIENT_LIST", &present);
    if (present)
        return order;
    // No EWMH window manager (a bare server): the root's children, which XQueryTree gives bottom to top.
    X11ErrorTrap trap(dpy);
    Window rootReturn = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, Window(root), &rootReturn, &parent, &children, &count)) {
        // Counts down to 1 and indexes with i - 1, because an unsigned counter can never fall
        // below 0 to end the loop.
        for (unsigned int i = count; i > 0; --i)
            order.append(children[i - 1]);
    }
    if (children)
        XFree(children);
    return order;
}

bool X11WindowSystem::readTopLevel(unsigned long window, TopLevelWindow &entry) const
{
    Display *dpy = display();
    entry.handle = WId(window);
    {
        // The list may still name a window that just went away.
        X11ErrorTrap trap(dpy);
        XWindowAttributes attributes{};
        // With the error swallowed, a vanished window shows as a zero result, and the caller
        // leaves it out of the list.
        if (!XGetWindowAttributes(dpy, Window(window), &attributes))
            return false;
        entry.viewable = attributes.map_state == IsViewable;
        entry.overrideRedirect = attributes.override_redirect;
        Window owner = None;
        entry.transient = XGetTransientForHint(dpy, Window(window), &owner) && owner != None;
        XClassHint hint{};
        if (XGetClassHint(dpy, Window(window), &hint)) {
            entry.className = QString::fromLatin1(hint.res_class);
            // XGetClassHint() allocates the two strings separately, so the unused name has to be
            // freed as well.
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    // EWMH defines this title as UTF-8; the older WM_NAME is asked only when it is missing or
    // empty, and is read as Latin-1.
    entry.title = textProperty(entry.handle, "_NET_WM_NAME", true);
    if (entry.title.isEmpty())
        entry.title = textProperty(entry.handle, "WM_NAME", false);
    const QList<unsigned long> pid = windowProperty(entry.handle, "_NET_WM_PID");
    entry.pid = pid.isEmpty() ? 0 : qint64(pid.first());
    const QList<unsigned long> states = windowProperty(entry.handle, "_NET_WM_STATE");
    const QList<unsigned long> wmState = windowProperty(entry.handle, "WM_STATE");
    // Same X test as in isIconic(), but on lists already read, so one read of _NET_WM_STATE serves
    // this and the taskbar flag.
    entry.iconic = (!wmState.isEmpty() && wmState.first() == IconicState) ||
                   states.contains(XInternAtom(dpy, "_NET_WM_STATE_HIDDEN", False));
    entry.skipTaskbar = states.contains(XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False));
    // The atoms come from another program's property and need not exist. The trap swallows the
    // BadAtom and the null name is skipped.
    X11ErrorTrap trap(dpy);
    for (const unsigned long type : windowProperty(entry.handle, "_NET_WM_WINDOW_TYPE")) {
        if (char *name = XGetAtomName(dpy, Atom(type))) {
            entry.windowTypes.append(QString::fromLatin1(name));
            XFree(name);
        }
    }
    return true;
}

QList<TopLevelWindow> X11WindowSystem::enumerateTopLevelWindows() const
{
    QList<TopLevelWindow> result;
    if (!display())
        return result;
    for (const unsigned long window : topLevelOrder()) {
        // A fresh entry for each window, since readTopLevel() appends to windowTypes.
        TopLevelWindow entry;
        if (readTopLevel(window, entry))
            result.append(entry);
    }
    return result;
}

QPixmap X11WindowSystem::grabNativeWindow(WId window) const
{
    // Window 0 would grab the whole desktop.
    if (!window)
        return QPixmap();
    const QWindow *own = ownWindow(window);
    Display *dpy = display();
    if (own || !dpy) {
        QScreen *screen = own ? own->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(window) : QPixmap();
    }
    // Another program's window is read from the window itself, not from the screen where it stands: other
    // windows may cover it, and under a compositing manager its own picture is kept whole.
    X11ErrorTrap trap(dpy);
    XWindowAttributes attributes{};
    // XGetImage() fails with BadMatch on a window that is not viewable, and depths below 24 do not
    // fit the 32-bit format used below.
    if (!XGetWindowAttributes(dpy, Window(window), &attributes) || attributes.map_state != IsViewable ||
        attributes.width <= 0 || attributes.height <= 0 || attributes.depth < 24)
        return QPixmap();
    XImage *image = XGetImage(dpy, Window(window), 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    // The trap turns errors of XGetImage() into a null image, for instance when the window went
    // away after the check above.
    if (!image)
        return QPixmap();
    QImage picture;
    // Other pixel layouts leave the picture null, and the function then returns a null pixmap.
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        // QImage only wraps the foreign buffer, so copy() must detach the pixels before
        // XDestroyImage() frees them.
        picture = QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height,
                         image->bytes_per_line, QImage::Format_RGB32)
                      .copy();
        // The server leaves the padding byte 0; Qt reads it as the alpha of an opaque picture.
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
            // Colours stay and the top byte is forced to opaque: 0x00336699 becomes 0xff336699.
            for (int x = 0; x < picture.width(); ++x)
                line[x] |= 0xff000000u;
        }
    }
    XDestroyImage(image);
    return QPixmap::fromImage(picture);
}

void X11WindowSystem::setInputRegion(WId window, const QRegion &region)
{
    if (!window || !display())
        return;
    // The shape is set at once on whatever window was named; only own windows are remembered for
    // later reparenting.
    shapeInput(window, region);
    if (QWindow *own = ownWindow(window))
        keepInputRegion(own, region);
}

void X11WindowSystem::shapeInput(WId window, const QRegion &region)
{
    Display *dpy = display();
    const QWindow *own = ownWindow(window);
    // An own window's region is in logical pixels: at ratio 1.5, 100x30 at (10, 20) becomes 150x45
    // at (15, 30). For other windows the numbers are used unscaled.
    const qreal ratio = own ? own->devicePixelRatio() : 1.0;
    std::vector<XRectangle> rects;
    for (const QRect &rect : region) {
        const QRect native(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)),
                           QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
        rects.push_back(XRectangle{short(native.x()), short(native.y()),
                                   static_cast<unsigned short>(native.width()),
                                   static_cast<unsigned short>(native.height())});
    }
    X11ErrorTrap trap(dpy);
    // ShapeSet replaces the earlier shape. An empty region passes zero rectangles, which leaves no
    // input area, so the pointer goes through the whole window.
    XShapeCombineRectangles(dpy, Window(window), ShapeInput, 0, 0, rects.data(), int(rects.size()), ShapeSet,
                            Unsorted);
    XFlush(dpy);
}

// A window manager copies a window's input shape to the frame it puts around the window only when told of a
// change while it manages the window: a shape set before the window was framed leaves the frame taking the
// pointer the window lets through. The shape is set again whenever a manager reparents the window.
void X11WindowSystem::keepInputRegion(QWindow *own, const QRegion &region)
{
    const WId window = own->winId();
    // A later call only replaces the stored region; selecting events and connecting to destroyed
    // happen once per window.
    const bool known = m_inputRegions.contains(window);
    m_inputRegions.insert(window, region);
    if (known)
        return;
    X11ErrorTrap trap(display());
    // Event masks are kept per client connection, so this does not disturb what Qt selected on its
    // own.
    XSelectInput(display(), Window(window), StructureNotifyMask);
    QObject::connect(own, &QObject::destroyed, watchEvents(),
                     [this, window] { m_inputRegions.remove(window); });
}

void X11WindowSystem::setPointerCatcher(WId window, const QRegion &region)
{
    Display *dpy = display();
    QWindow *own = ownWindow(window);
    if (!dpy || !own)
        return;
    const qreal ratio = own->devicePixelRatio();
    // The catcher gets one rectangle: two 10x10 parts at (0, 0) and (90, 40) give an area of
    // 100x50.
    const QRect bounds = region.boundingRect();
    const QRect area(QPoint(qRound(bounds.x() * ratio), qRound(bounds.y() * ratio)),
                     QSize(qRound(bounds.width() * ratio), qRound(bounds.height() * ratio)));
    X11ErrorTrap trap(dpy);
    PointerCatcher *catcher = m_catchers.value(window);
    if (area.isEmpty()) {
        // take() returns null when there is no catcher, and deleting null does nothing.
        delete m_catchers.take(window);
        return;
    }
    if (catcher) {
        catcher->setArea(area);
        return;
    }
    catcher = new PointerCatcher(dpy, own, area);
    m_catchers.insert(window, catcher);
    // A window that ends takes its catcher along, whichever way it ends.
    QObject::connect(own, &QObject::destroyed, catcher, [this, window] { delete m_catchers.take(window); });
    watchEvents();
    // Round trips may already have moved events from the socket into Xlib's queue, where the
    // notifier does not see them, so the queue is drained once by hand.
    readEvents();
}

QObject *X11WindowSystem::watchEvents()
{
    if (!m_events) {
        // Needs an open display. The notifier has no parent; the destructor deletes it.
        m_events = new QSocketNotifier(ConnectionNumber(display()), QSocketNotifier::Read);
        QObject::connect(m_events, &QSocketNotifier::activated, m_events, [this] { readEvents(); });
    }
    return m_events;
}

void X11WindowSystem::readEvents()
{
    Display *dpy = display();
    X11ErrorTrap trap(dpy);
    // Must run until nothing is pending: the notifier reports the socket, not events Xlib has
    // already queued.
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == ReparentNotify) {
            const auto kept = m_inputRegions.constFind(WId(event.xreparent.window));
            if (kept != m_inputRegions.constEnd())
                shapeInput(kept.key(), kept.value());
        }
        for (PointerCatcher *catcher : qAsConst(m_catchers)) {
            // The first catcher that accepts the event ends the search.
            if (catcher->handle(&event))
                break;
        }
    }
}

void X11WindowSystem::confirmPlacement(WId window)
{
    Display *dpy = display();
    if (!window || !dpy)
        return;
    // A request that changes nothing: the window manager answers every request with the window's place.
    XWindowChanges changes{};
    changes.border_width = 0;
    X11ErrorTrap trap(dpy);
    // The mask names only the border width, so position, size and stacking are not part of the
    // request.
    XConfigureWindow(dpy, Window(window), CWBorderWidth, &changes);
}
