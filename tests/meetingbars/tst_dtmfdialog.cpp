/*
 * Clicks the dialog's real buttons, found by object name, and checks that the presses come out
 * both as signals and as one joined string. The second half checks the static shortening of a long
 * string to a given width.
 */
#include "testenvironment.h"

#include <dtmfdialog.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestDtmfDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void keysAreReportedOneByOne();
    void longValuesKeepTheNewestKeys();
};

void TestDtmfDialog::keysAreReportedOneByOne()
{
    DtmfDialog dialog;
    QCOMPARE(dialog.size(), QSize(310, 328));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("键盘"));
    QSignalSpy keys(&dialog, &DtmfDialog::sigDtmfDialogKeyChanged);
    for (const char *name : {"bt_key5", "bt_keystar", "bt_keypound", "bt_key0"})
        dialog.findChild<QPushButton *>(QLatin1String(name))->click();
    QCOMPARE(keys.size(), 4);
    QCOMPARE(keys.at(1).value(0).toString(), QStringLiteral("*"));
    QCOMPARE(dialog.keys(), QStringLiteral("5*#0"));
    // Clearing has to empty the stored keys and the label together, so both are read afterwards.
    dialog.clearKeys();
    QCOMPARE(dialog.keys(), QString());
    QCOMPARE(dialog.valueLabel()->text(), QString());
}

void TestDtmfDialog::longValuesKeepTheNewestKeys()
{
    // 62 keys, too long for a width of 200: the ellipsis (U+2026) must stand in front and the last
    // keys stay, while the two-key string comes back unchanged.
    const QString keys = QStringLiteral("1234567890").repeated(6) + QStringLiteral("*#");
    const QString shown = DtmfDialog::elidedKeys(keys, 200);
    QVERIFY(shown.startsWith(QChar(0x2026)));
    QVERIFY(shown.endsWith(QStringLiteral("90*#")));
    QVERIFY(shown.size() < keys.size());
    QCOMPARE(DtmfDialog::elidedKeys(QStringLiteral("12"), 200), QStringLiteral("12"));
}

TAMARO_TEST_MAIN(TestDtmfDialog)
#include "tst_dtmfdialog.moc"
