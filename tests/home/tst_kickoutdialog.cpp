// The forced-offline notice: its texts, its hidden re-login button, and how either button logs out and
// ends the modal run and the client.

#include "homefixture.h"

#include <kickoutdialog.h>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// texts picks the wording for each server code and checks the fixed parts of the dialog, while
// eitherButtonLogsOutAndQuits runs it modally and presses one button per row. The logout callback
// is static in KickoutDialog, so it outlasts a dialog and has to be cleared after use.
class TestKickoutDialog : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void eitherButtonLogsOutAndQuits_data();
    void eitherButtonLogsOutAndQuits();
};

void TestKickoutDialog::texts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString elsewhere = QStringLiteral(
        "您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，"
        "建议您修改密码。");
    QTest::newRow("4000") << 4000 << "网络异常，请稍后重试";
    QTest::newRow("4001") << 4001 << elsewhere;
    QTest::newRow("4005") << 4005 << "您的登录认证已经失效，请重新登录";
    QTest::newRow("4006") << 4006 << elsewhere;
}

// Code 4005 reaches setReason(true) and gives the expired login text; 4001 and 4006 reach
// setReason(false) and share the text about a login elsewhere.
void TestKickoutDialog::texts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    KickoutDialog dialog;
    // As the home presenter chooses.
    if (code == 4000)
        dialog.setNetworkError();
    else
        dialog.setReason(!(code == 4001 || code == 4006));
    QCOMPARE(dialog.text(), text);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("下线通知"));
    // Needed for the next check: before the window is shown a child is never visible, so the test
    // for the hidden button would prove nothing.
    dialog.show();
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("generalReLoginButton"))->isVisible());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("generalSnconflictOKButton"))->text(),
             QStringLiteral("确认"));
    QCOMPARE(dialog.size(), QSize(448, 213));
}

void TestKickoutDialog::eitherButtonLogsOutAndQuits_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("confirm") << "generalSnconflictOKButton";
    QTest::newRow("title bar") << "closeButton";
}

void TestKickoutDialog::eitherButtonLogsOutAndQuits()
{
    QFETCH(QString, button);
    RecordingAppControl control;
    int logouts = 0;
    KickoutDialog::setLogout([&logouts] { ++logouts; });
    KickoutDialog dialog;
    // Queued before exec(), which blocks; the timer fires inside the event loop that exec()
    // starts. With the dialog as context, the call is dropped if the dialog is gone.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>(button)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(logouts, 1);
    // The list must hold this single entry, so a second quit or another recorded call fails the
    // test too.
    QCOMPARE(control.calls, QStringList{"quit"});
    // The callback refers to the local logouts, which ends with this function, so it must not stay
    // in the static slot.
    KickoutDialog::setLogout({});
}

TAMARO_TEST_MAIN(TestKickoutDialog)
#include "tst_kickoutdialog.moc"
