// The older network-test detail dialog: each measurement truncated toward zero with its unit, the fixed
// bandwidth, the texts after a language change.
#include "testenvironment.h"

#include <nettestdtdialog.h>
#include <ovthemeconfig.h>

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The label must exist, since the lookup is not checked before its text is read.
QString cellText(const QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}
} // namespace

// Every test builds its own dialog and reads the cells by object name. The names ending in _2
// belong to the sending side, the others to the receiving side.
class TestNetTestDTDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }

    void valuesAreTruncatedWithTheirUnits_data();
    void valuesAreTruncatedWithTheirUnits();
    void everyCellHasItsMeasurement();
    void formAtItsSize();
    void languageChangeEmptiesTheValues();
};

// Three expected texts per value are enough, because the delay and jitter cells share the ms unit.
void TestNetTestDTDialog::valuesAreTruncatedWithTheirUnits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("jitter");
    QTest::addColumn<QString>("disorder");
    QTest::newRow("zero") << 0.0 << "0%"
                          << "0ms"
                          << "0‰";
    QTest::newRow("below one") << 0.9 << "0%"
                               << "0ms"
                               << "0‰";
    QTest::newRow("fraction") << 12.75 << "12%"
                              << "12ms"
                              << "12‰";
    // Truncation gives -1 here, where rounding down would give -2.
    QTest::newRow("negative toward zero") << -1.5 << "-1%"
                                          << "-1ms"
                                          << "-1‰";
    // Converting a double that is not a number, or is too large for the integer type, is undefined
    // in C++. These last three rows require the dialog to show 0 for such values rather than
    // whatever a plain cast yields.
    QTest::newRow("not a number") << std::nan("") << "0%"
                                  << "0ms"
                                  << "0‰";
    QTest::newRow("huge") << 1e300 << "0%"
                          << "0ms"
                          << "0‰";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0%"
                              << "0ms"
                              << "0‰";
}

void TestNetTestDTDialog::valuesAreTruncatedWithTheirUnits()
{
    QFETCH(double, value);
    NetTestDTDialog dialog(nullptr);
    // The same value goes into all eight places, so one row checks every unit. Which argument
    // reaches which cell is left to everyCellHasItsMeasurement().
    dialog.setValues(value, value, value, value, value, value, value, value);
    for (const char *name : {"lb_Net", "lb_Net_2"})
        QTEST(cellText(&dialog, name), "loss");
    for (const char *name : {"lb_Dih", "lb_Dih_2", "lb_Time", "lb_Time_2"})
        QTEST(cellText(&dialog, name), "jitter");
    for (const char *name : {"lb_out", "lb_out_2"})
        QTEST(cellText(&dialog, name), "disorder");
    // The bandwidth is not among the arguments and stays the same for every row, including the
    // infinite one.
    QCOMPARE(cellText(&dialog, "lb_bw"), QStringLiteral("2048K"));
    QCOMPARE(cellText(&dialog, "lb_bw_2"), QStringLiteral("2048K"));
}

void TestNetTestDTDialog::everyCellHasItsMeasurement()
{
    NetTestDTDialog dialog(nullptr);
    // Record order: jitter, loss, out-of-order, round trip; receive before send.
    dialog.setValues(1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7, 8.8);
    const QStringList shown = {cellText(&dialog, "lb_Dih"),  cellText(&dialog, "lb_Dih_2"),
                               cellText(&dialog, "lb_Net"),  cellText(&dialog, "lb_Net_2"),
                               cellText(&dialog, "lb_out"),  cellText(&dialog, "lb_out_2"),
                               cellText(&dialog, "lb_Time"), cellText(&dialog, "lb_Time_2")};
    QCOMPARE(shown, (QStringList{"1ms", "2ms", "3%", "4%", "5‰", "6‰", "7ms", "8ms"}));
}

// The dialog is shown over a visible parent and its size is read only after it is exposed, when
// the layout has been applied. The mixed values are there for the picture, not for a check.
void TestNetTestDTDialog::formAtItsSize()
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    NetTestDTDialog dialog(&parent);
    dialog.setValues(4.7, 9.99, 1.9, 0.2, 12.5, 0, 30.5, 0.4);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(491, 311));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("查看详情"));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("title"))->height(), 25);
    for (const char *frame : {"widget_12", "widget_9"})
        QCOMPARE(dialog.findChild<QWidget *>(QLatin1String(frame))->size(), QSize(409, 76));
    const QStringList captions = {cellText(&dialog, "label_12"), cellText(&dialog, "label_16"),
                                  cellText(&dialog, "label_17"), cellText(&dialog, "label_18"),
                                  cellText(&dialog, "label_19")};
    QCOMPARE(captions, (QStringList{"测试带宽", "网络丢包", "抖动", "往返时间", "乱序"}));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(folder + QStringLiteral("/nettestdtdialog.png"));
}

// The change empties all ten value cells, the fixed bandwidth included, while the headings get
// their texts again. A dialog that is open at that moment shows no numbers until setValues() is
// called again.
void TestNetTestDTDialog::languageChangeEmptiesTheValues()
{
    NetTestDTDialog dialog(nullptr);
    dialog.setValues(1, 1, 1, 1, 1, 1, 1, 1);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    // The name is passed as the failure message, since the line number alone would not tell which
    // cell kept its text.
    for (const char *name : {"lb_bw", "lb_Net", "lb_Dih", "lb_Time", "lb_out", "lb_bw_2", "lb_Net_2",
                             "lb_Dih_2", "lb_Time_2", "lb_out_2"})
        QVERIFY2(cellText(&dialog, name).isEmpty(), name);
    QCOMPARE(cellText(&dialog, "label"), QStringLiteral("网络接收"));
    QCOMPARE(cellText(&dialog, "label_2"), QStringLiteral("网络发送"));
}

TAMARO_TEST_MAIN(TestNetTestDTDialog)
#include "tst_nettestdtdialog.moc"
