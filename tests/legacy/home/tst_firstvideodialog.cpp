// The first-run card: each button tells its choice once, before the card closes with result 1, and the
// title is the cloud's application name at construction.

#include "cloudvalues.h"

#include <firstvideodialog.h>
#include <ovthemeconfig.h>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Clicks the card's buttons with the mouse and reads what it reports: the bool of sigCall188, its
// visibility at that moment and its dialog result. The title test works through the shared cloud
// presenter instead, building the dialog between two values of appNameCn and waiting for each
// value to arrive before it goes on.
class TestFirstVideoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OvThemeConfig::instance(); }
    void choiceBeforeClose_data();
    void choiceBeforeClose();
    void titleFromTheCloudAtConstruction();
};

void TestFirstVideoDialog::choiceBeforeClose_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("onlyClose");
    QTest::newRow("close") << "bt_close" << true;
    QTest::newRow("trial call") << "bt_call188" << false;
}

void TestFirstVideoDialog::choiceBeforeClose()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, onlyClose);
    FirstVideoDialog dialog;
    QCOMPARE(dialog.size(), QSize(440, 234));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("体验第一次视频通话"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(folder + QStringLiteral("/firstvideodialog.png"));
    QList<bool> choices;
    QList<bool> visibleAtChoice;
    connect(&dialog, &FirstVideoDialog::sigCall188, this, [&](bool only) {
        choices << only;
        // Visibility has to be sampled while the signal is being emitted; read after the click it
        // would be false in any case.
        visibleAtChoice << dialog.isVisible();
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>(buttonName), Qt::LeftButton);
    // Comparing whole lists checks the count along with the value: a button that signalled twice
    // would leave two entries.
    QCOMPARE(choices, QList<bool>{onlyClose});
    QCOMPARE(visibleAtChoice, QList<bool>{true});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);
}

void TestFirstVideoDialog::titleFromTheCloudAtConstruction()
{
    setCloudValues({{QStringLiteral("appNameCn"), QStringLiteral("青禾云会")}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")),
                 QStringLiteral("青禾云会"));
    FirstVideoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("青禾云会"));
    setCloudValues({{QStringLiteral("appNameCn"), QStringLiteral("另一个名字")}});
    // Without this wait the title check could pass merely because the second name had not arrived
    // yet.
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")),
                 QStringLiteral("另一个名字"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("青禾云会"));
}

TAMARO_TEST_MAIN(TestFirstVideoDialog)
#include "tst_firstvideodialog.moc"
