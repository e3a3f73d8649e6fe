/*
 * Checks the application-wide observer that follows language, tray, focus and window events. The
 * settings, the observer singleton and its tray outlive each test, so order matters:
 * initTestCase() stores a language before the observer is first made, the next test reads that
 * choice back, and a later one changes it. Events are mostly sent by hand and the results read
 * from the tray menu, the translator, the stored settings, a button's style sheet or a window's
 * role. The placement test swaps in a recording window system and counts its calls.
 */
#include <ovapplicationobserver.h>

#include <applanguage.h>
#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <fakewindowsystem.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <testenvironment.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {
// Qt shares changes between settings objects on the same path within a process, so a value just
// written through another object is seen here at once.
QString storedLanguage()
{
    return QSettings(languageSettingsPath(), QSettings::NativeFormat)
        .value(QStringLiteral("Language"))
        .toString();
}

// Returns null when there is no tray, no menu or no entry at that index, as value() gives a null
// pointer out of range. The tests take 0 as the hardware acceleration entry, 1 as minimise and 2
// as exit.
QAction *trayEntry(int index)
{
    auto *tray = OvApplicationObserver::instance()->findChild<QSystemTrayIcon *>();
    return tray && tray->contextMenu() ? tray->contextMenu()->actions().value(index) : nullptr;
}
} // namespace

class TestOvApplicationObserver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The temporary home comes first so that the user's own settings stay untouched, and the
        // language has to be stored before the first instance() call, which picks it up.
        useTemporaryHome();
        // A stored choice wins over the system locale.
        QSettings(languageSettingsPath(), QSettings::NativeFormat)
            .setValue(QStringLiteral("Language"), "zh_TW");
        QVERIFY(OvApplicationObserver::instance());
        // The tray comes once the first window is shown, named in the language chosen before it came.
        QVERIFY(!OvApplicationObserver::instance()->findChild<QSystemTrayIcon *>());
        QWidget window;
        window.show();
        QTRY_VERIFY(OvApplicationObserver::instance()->findChild<QSystemTrayIcon *>());
        QCOMPARE(OvApplicationObserver::instance()->findChild<QSystemTrayIcon *>()->toolTip(),
                 cloudConfigValue(QStringLiteral("appNameTw")));
    }

    // Depends on the value stored by initTestCase() and on running before the language event test,
    // which overwrites it; Qt Test runs the slots in the order they are declared.
    void storedChoiceIsUsedAtStart()
    {
        QCOMPARE(OvApplicationObserver::instance()->currentLanguage(), QStringLiteral("zh_TW"));
        QCOMPARE(currentAppLanguage(), QStringLiteral("zh_TW"));
        QCOMPARE(storedLanguage(), QStringLiteral("zh_TW"));
    }

    void requestedLanguagesResolveToASupportedCode_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("code");
        // A request may be a full code, a short key or a number. en_GB falls to en_US by its
        // language part, but the region counts for Chinese: zh_HK gives zh_TW while plain zh gives
        // zh_CN, which is also the answer to an unknown or empty request.
        QTest::newRow("en_US") << "en_US"
                               << "en_US";
        QTest::newRow("en_GB by language") << "en_GB"
                                           << "en_US";
        QTest::newRow("key en") << "en"
                                << "en_US";
        QTest::newRow("key zh-hans") << "zh-hans"
                                     << "zh_CN";
        QTest::newRow("key zh-hant") << "zh-hant"
                                     << "zh_TW";
        QTest::newRow("key 2") << "2"
                               << "zh_TW";
        QTest::newRow("plain zh is simplified") << "zh"
                                                << "zh_CN";
        QTest::newRow("zh_HK is traditional") << "zh_HK"
                                              << "zh_TW";
        QTest::newRow("unknown") << "fr_FR"
                                 << "zh_CN";
        QTest::newRow("empty") << ""
                               << "zh_CN";
    }

    void requestedLanguagesResolveToASupportedCode()
    {
        QFETCH(QString, requested);
        QTEST(OvApplicationObserver::resolveLanguage(requested), "code");
    }

    void languageEventSwitchesTranslatorTrayAndStoredChoice()
    {
        OvApplicationObserver *observer = OvApplicationObserver::instance();
        QSignalSpy changed(observer, &OvApplicationObserver::onLanguageChanged);
        // Asks for a code that isn't supported itself, so the checks below show that the resolved
        // en_US is what gets announced and stored, not the en_GB that was sent.
        OvLangEvent english(QStringLiteral("en_GB"));
        QCoreApplication::sendEvent(qApp, &english);
        QCOMPARE(observer->currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("en_US"));
        QCOMPARE(storedLanguage(), QStringLiteral("en_US"));
        QCOMPARE(trayEntry(1)->text(), QStringLiteral("Min"));
        QCOMPARE(trayEntry(2)->text(), QStringLiteral("Exit"));
        // The application's source texts are Chinese and Qt's are English, so each language leaves
        // one of the two unchanged: en_US keeps Qt's text, zh_CN the application's own.
        QCOMPARE(QCoreApplication::translate("OvApplicationObserver", "取消"), QStringLiteral("Cancel"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));

        OvLangEvent simplified(QStringLiteral("zh-hans"));
        QCoreApplication::sendEvent(qApp, &simplified);
        QCOMPARE(observer->currentLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(trayEntry(2)->text(), QStringLiteral("退出"));
        QCOMPARE(QCoreApplication::translate("OvApplicationObserver", "取消"), QStringLiteral("取消"));
        // Qt's own dialogs speak the chosen language too.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
        OvLangEvent traditional(QStringLiteral("zh_TW"));
        QCoreApplication::sendEvent(qApp, &traditional);
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
    }

    void supportedLanguagesListTheThreeCodes()
    {
        const QMap<QString, QString> languages = OvApplicationObserver::instance()->supportedLanguages();
        QCOMPARE(languages.keys(), (QStringList{"en_US", "zh_CN", "zh_TW"}));
    }

    void hardwareAccelerationEntryFollowsTheSetting()
    {
        QVERIFY(OvCache::instance()->getBool(cacheKeyHardwareAcceleration(), true));
        QCOMPARE(trayEntry(0)->text(), QStringLiteral("关闭硬件加速"));
    }

    void focusOutlineFollowsTheFocusReason_data()
    {
        QTest::addColumn<QList<int>>("reasons");
        QTest::addColumn<QString>("sheet");
        // The last focus reason decides. A click adds the outline rule to the sheet the button
        // already has, a second click must not add it twice, and Tab takes it away again:
        // color:red; becomes color:red;outline:none; and then color:red; once more.
        QTest::newRow("click") << QList<int>{Qt::MouseFocusReason} << "color:red;outline:none;";
        QTest::newRow("click twice") << QList<int>{Qt::MouseFocusReason, Qt::MouseFocusReason}
                                     << "color:red;outline:none;";
        QTest::newRow("click then tab")
            << QList<int>{Qt::MouseFocusReason, Qt::TabFocusReason} << "color:red;";
        QTest::newRow("backtab counts as not tabbing")
            << QList<int>{Qt::BacktabFocusReason} << "color:red;outline:none;";
    }

    void focusOutlineFollowsTheFocusReason()
    {
        QFETCH(QList<int>, reasons);
        QPushButton button;
        button.setStyleSheet(QStringLiteral("color:red;"));
        for (int reason : reasons) {
            QFocusEvent focus(QEvent::FocusIn, Qt::FocusReason(reason));
            QCoreApplication::sendEvent(&button, &focus);
        }
        QTEST(button.styleSheet(), "sheet");
    }

    void trayClickActivatesButContextMenuDoesNot()
    {
        auto *tray = OvApplicationObserver::instance()->findChild<QSystemTrayIcon *>();
        QSignalSpy activate(OvApplicationObserver::instance(), &OvApplicationObserver::onActivate);
        emit tray->activated(QSystemTrayIcon::Context);
        // The context click belongs to the menu and leaves the count at 0; the three other reasons
        // below add one each, which makes 3.
        QCOMPARE(activate.count(), 0);
        emit tray->activated(QSystemTrayIcon::Trigger);
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        emit tray->activated(QSystemTrayIcon::MiddleClick);
        QCOMPARE(activate.count(), 3);
    }

    void shownWindowsPublishTheirObjectNameAsRole()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("OvMeetingWindow"));
        QPushButton child(&window);
        child.setObjectName(QStringLiteral("leaveButton"));
        window.show();
        QCOMPARE(window.windowRole(), QStringLiteral("OvMeetingWindow"));
        QCOMPARE(child.windowRole(), QString());

        // The name is read at each show, so a window renamed while hidden takes the new role when
        // it comes back.
        window.hide();
        window.setObjectName(QStringLiteral("OvHomeWidget"));
        window.show();
        QCOMPARE(window.windowRole(), QStringLiteral("OvHomeWidget"));
    }

    void shownWindowsAskTheWindowManagerWhereTheyStandOncePerShow()
    {
        FakeWindowSystem fake;
        WindowSystem::setInstance(&fake);
        const auto confirmations = [&fake](WId window) {
            return int(std::count(fake.calls().cbegin(), fake.calls().cend(),
                                  FakeWindowSystem::Call{QStringLiteral("confirmPlacement"), window, 0}));
        };
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(confirmations(window.winId()), 1);
        // Repaints expose the window again; only a new show asks again.
        QExposeEvent again(QRegion(0, 0, 10, 10));
        QCoreApplication::sendEvent(window.windowHandle(), &again);
        QCOMPARE(confirmations(window.winId()), 1);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(confirmations(window.winId()), 2);

        // Menus and tips are placed past the window manager.
        QWidget popup(nullptr, Qt::Popup);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(confirmations(popup.winId()), 0);
        // The fake lives on this function's stack, so it has to be taken out before the function
        // returns.
        WindowSystem::setInstance(nullptr);
    }
};

TAMARO_TEST_MAIN(TestOvApplicationObserver)
#include "tst_ovapplicationobserver.moc"
