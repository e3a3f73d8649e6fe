// Activating the application window on the X server brings forward the windows that belong to it too:
// its overlay above it, the client's windows made without a parent, its modal dialog on top with the input.
// The bare test display has no window manager, so the X stacking order is the one the client asks for.

#include "qtsingleapplication.h"

#include <testenvironment.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <X11/Xlib.h>

namespace {
// The client's top-level X windows from the bottom up, as the server stacks them.
QList<WId> stacking()
{
    QList<WId> order;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return order;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            order.append(WId(children[i]));
        XFree(children);
    }
    XCloseDisplay(dpy);
    return order;
}

// A window of another program: another connection to the X server, not a widget of this client.
class OtherProgramWindow
{
public:
    OtherProgramWindow()
        : m_dpy(XOpenDisplay(nullptr))
    {
        m_window = XCreateSimpleWindow(m_dpy, DefaultRootWindow(m_dpy), 0, 0, 900, 700, 0, 0, 0);
        XMapRaised(m_dpy, m_window);
        XSync(m_dpy, False);
    }
    ~OtherProgramWindow()
    {
        XDestroyWindow(m_dpy, m_window);
        XCloseDisplay(m_dpy);
    }
    WId winId() const { return WId(m_window); }

private:
    Display *m_dpy;
    Window m_window;
};

QWidget *window(QWidget *widget, const QRect &geometry)
{
    widget->setGeometry(geometry);
    widget->show();
    return widget;
}
} // namespace

class TestWindowGroupRaise : public QObject
{
    Q_OBJECT
private slots:
    void activationRaisesTheWholeGroup();
};

void TestWindowGroupRaise::activationRaisesTheWholeGroup()
{
    auto *app = qobject_cast<QtSingleApplication *>(qApp);
    QWidget main;
    window(&main, QRect(100, 100, 600, 400));
    auto *overlay = window(new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint), QRect(120, 120, 200, 60));
    QWidget hiddenOverlay(&main, Qt::Tool | Qt::FramelessWindowHint);
    // A window of the meeting made without a parent (a list of requests).
    QWidget list;
    window(&list, QRect(700, 120, 200, 300));
    auto *dialog = new QDialog(&main);
    dialog->setModal(true);
    window(dialog, QRect(250, 200, 300, 150));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Another program's window, as a user leaves it over the meeting.
    OtherProgramWindow other;
    QTRY_VERIFY(stacking().indexOf(other.winId()) > stacking().indexOf(dialog->winId()));
    QVERIFY(stacking().indexOf(other.winId()) > stacking().indexOf(list.winId()));

    app->setActivationWindow(&main, false);
    app->activateWindow();
    const auto above = [](WId upper, WId lower) {
        const QList<WId> order = stacking();
        return order.indexOf(upper) > order.indexOf(lower);
    };
    QTRY_VERIFY(above(main.winId(), other.winId()));
    QTRY_VERIFY(above(list.winId(), other.winId()));
    QTRY_VERIFY(above(overlay->winId(), main.winId()));
    QTRY_VERIFY(above(dialog->winId(), overlay->winId()));
    QTRY_VERIFY(above(dialog->winId(), list.winId()));
    QVERIFY(!hiddenOverlay.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
}

int TAMARO_TEST_ENTRY(TestWindowGroupRaise)(int argc, char **argv)
{
    useTemporaryHome();
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QtSingleApplication app(QStringLiteral("Window Group Test"), argc, argv);
    TestWindowGroupRaise test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowgroupraise.moc"
