// On a plain X session (no screen saver service, no login manager) the display is kept awake by the X
// server's own screen saver, suspended while the display is required.

#include "ovkeepawake.h"

#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

class TestOvKeepAwakeX : public QObject
{
    Q_OBJECT

private slots:
    void xScreenSaverIsSuspendedWithoutTheService()
    {
        // No bus at all: the units' environment names none that exists.
        OvKeepAwake *keepAwake = OvKeepAwake::instance();
        Display *display = XOpenDisplay(nullptr);
        QVERIFY(display);
        int event = 0;
        int error = 0;
        QVERIFY(XScreenSaverQueryExtension(display, &event, &error));
        XCloseDisplay(display);

        keepAwake->require(true, true);
        QVERIFY(keepAwake->holdsScreenSaverInhibition());
        QVERIFY(!keepAwake->holdsSleepInhibitor());
        keepAwake->require(false, false);
        QVERIFY(!keepAwake->holdsScreenSaverInhibition());
    }
};

TAMARO_TEST_MAIN(TestOvKeepAwakeX)
#include "tst_ovkeepawakex.moc"
