/*
 * Drives a hook through a fake window watcher and counts what reaches its delegate. Each test
 * builds its own watcher, delegate and hook. Calling windowsChanged() on the fake then shows by
 * the count whether the hook passed the change on.
 */
#include "testenvironment.h"

#include <systemwidgethook.h>
#include <systemwidgethookdelegate.h>
#include <toplevelwatcher.h>

#include <QtTest>

namespace {

class HookDelegate : public SystemWidgetHookDelegate
{
public:
    void onTopLevelWindowsChanged() override { ++changes; }
    void onForegroundWindowChanged() override { ++foreground; }
    int changes = 0;
    int foreground = 0;
};

} // namespace

class TestSystemWidgetHook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void reportsOnlyWhileInstalled();
    void anotherWindowReplacesTheRegistration();
};

void TestSystemWidgetHook::reportsOnlyWhileInstalled()
{
    FakeTopLevelWindowWatcher watcher;
    HookDelegate delegate;
    // Declared last, the hook is destroyed first, while the delegate it points to and the watcher
    // still exist.
    SystemWidgetHook hook(&delegate);
    watcher.windowsChanged();
    QCOMPARE(delegate.changes, 0);
    hook.install(WId(0x4a00003));
    QVERIFY(hook.isInstalled());
    QVERIFY(watcher.isWatching());
    watcher.windowsChanged();
    QCOMPARE(delegate.changes, 1);
    hook.uninstall();
    QVERIFY(!watcher.isWatching());
    watcher.windowsChanged();
    QCOMPARE(delegate.changes, 1);
    QCOMPARE(delegate.foreground, 0);
}

void TestSystemWidgetHook::anotherWindowReplacesTheRegistration()
{
    FakeTopLevelWindowWatcher watcher;
    HookDelegate delegate;
    SystemWidgetHook hook(&delegate);
    hook.install(WId(0x4a00003));
    hook.install(WId(0x4a00003));
    hook.install(WId(0x4a00011));
    watcher.windowsChanged();
    // Three installs, two of them for the same window, still give one report for one change, so
    // registrations do not pile up.
    QCOMPARE(delegate.changes, 1);
}

TAMARO_TEST_MAIN(TestSystemWidgetHook)
#include "tst_systemwidgethook.moc"
