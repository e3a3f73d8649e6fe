// The widget kit on a real display: a frameless window whose title bar maximises and restores it, a dark
// toast over it that goes away by itself, and a two-level pop-up menu under a button.

#include <baseframelesswidget.h>
#include <basetitlebar.h>
#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <ovtoast.h>
#include <svgcheckbox.h>

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

// Drives real widgets through one continuous scenario on a shared window: the title bar changes
// its state, the toast is placed over it and the menu opens below a button inside it. State that
// changes through the event loop is polled with the QTRY macros, so no fixed delay decides whether
// the test passes.
class TestWidgetKitDemo : public QObject
{
    Q_OBJECT
private slots:
    void titleBarToastAndMenu();
};

void TestWidgetKitDemo::titleBarToastAndMenu()
{
    BaseFramelessWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new BaseTitleBar(&window);
    bar->setTitle(QStringLiteral("演示"));
    layout->addWidget(bar);
    auto *menuButton = new QPushButton(QStringLiteral("菜单"), &window);
    layout->addWidget(menuButton);
    layout->addStretch();
    window.setTitleBar(bar, false);
    window.resize(640, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *maximise = bar->findChild<OvPushButton *>(QStringLiteral("bt_maximize"));
    maximise->click();
    QTRY_VERIFY(window.isMaximized());
    // The window state and the button's property are awaited one after the other, since neither is
    // assumed to change within click() itself.
    QTRY_VERIFY(maximise->property("restore").toBool());
    maximise->click();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY(!maximise->property("restore").toBool());

    OvToast::instance()->showToast(&window, QStringLiteral("已复制会议信息"));
    // QPointer turns null if the toast deletes itself, and the wait below accepts that as well as
    // a hidden toast.
    QPointer<OvToastDialog> toast = OvToast::instance()->currentToast();
    QVERIFY(toast);
    QTRY_VERIFY(toast->isVisible());
    QVERIFY(window.frameGeometry().contains(toast->frameGeometry().center()));
    QTRY_VERIFY_WITH_TIMEOUT(!toast || !toast->isVisible(), 5000);

    OvPopMenuItem check;
    check.type = 0;
    check.text = QStringLiteral("入会时静音");
    check.checked = true;
    OvPopMenuItem more;
    more.type = 2;
    more.text = QStringLiteral("更多");
    OvPopMenuItem second;
    second.type = 1;
    second.text = QStringLiteral("设置");
    second.level = 2;
    // The entries at the default level are expected in the first menu, the one with level 2 in the
    // second. The checks below look for a check box for type 0, a hover button for type 2 and a
    // push button for type 1.
    OvPopMenu menu(&window, {check, more, second}, {160, 120}, 32);
    menu.popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    QMenu *first = menu.firstLevelMenu();
    QTRY_VERIFY(first->isVisible());
    QVERIFY(qAbs(first->geometry().top() - menuButton->mapToGlobal(QPoint(0, menuButton->height())).y()) <=
            4);
    auto *box = first->findChild<SvgCheckBox *>();
    QVERIFY(box && box->isVisible() && box->isChecked());
    QVERIFY(!box->currentPicture().isEmpty());
    auto *subButton = first->findChild<HoverButton *>();
    QVERIFY(subButton);
    // Emitting the signal opens the submenu without moving the real pointer.
    emit subButton->enterMenuButton();
    QTRY_VERIFY(menu.secondLevelMenu()->isVisible());
    QVERIFY(menu.secondLevelMenu()->findChild<OvPushButton *>());
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QTest::qWait(200);
        window.grab().save(folder + QStringLiteral("/widgetkit-window.png"));
        first->grab().save(folder + QStringLiteral("/widgetkit-menu.png"));
        menu.secondLevelMenu()->grab().save(folder + QStringLiteral("/widgetkit-submenu.png"));
    }
    menu.hideMenu();
}

TAMARO_TEST_MAIN(TestWidgetKitDemo)
#include "tst_widgetkitdemo.moc"
