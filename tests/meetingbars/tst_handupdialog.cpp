/*
 * Checks the fixed content and window flags of the hint dialog, then that a click on either of its
 * buttons ends exec() and leaves the dialog hidden at the place its caller gave it.
 */
#include "testenvironment.h"

#include <handupdialog.h>

#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QTimer>
#include <QtTest>

class TestHandupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }

    void showsTheHintAndStaysOnTop();
    void eitherButtonEndsTheModalRun_data();
    void eitherButtonEndsTheModalRun();
};

void TestHandupDialog::showsTheHintAndStaysOnTop()
{
    HandupDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("HandupDialog"));
    QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("主持人已将您静音，请切换到大窗口举手发言"));
    QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("确定"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // On X11 this flag takes the window away from the window manager, which then neither places
    // nor decorates it.
    QVERIFY(dialog.windowFlags().testFlag(Qt::BypassWindowManagerHint));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lb_title")));
    // The first check proves that a style sheet was loaded at all; an empty one would pass the
    // second, which looks for a placeholder left unreplaced.
    QVERIFY(dialog.styleSheet().contains(QLatin1String("#btn_confirm")));
    QVERIFY(!dialog.styleSheet().contains(QLatin1String("%B1%")));
}

void TestHandupDialog::eitherButtonEndsTheModalRun_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirm") << true;
    QTest::newRow("close") << false;
}

void TestHandupDialog::eitherButtonEndsTheModalRun()
{
    QFETCH(bool, confirm);
    HandupDialog dialog;
    dialog.move(100, 120);
    QPushButton *button = confirm ? dialog.confirmButton() : dialog.closeButton();
    // exec() blocks until the dialog is closed, so the click is queued beforehand. The zero timer
    // fires once the modal loop runs; without it the test would hang.
    QTimer::singleShot(0, button, &QPushButton::click);
    dialog.exec();
    QVERIFY(dialog.isHidden());
    // The owner placed it; showing must not centre it again.
    QCOMPARE(dialog.pos(), QPoint(100, 120));
}

TAMARO_TEST_MAIN(TestHandupDialog)
#include "tst_handupdialog.moc"
