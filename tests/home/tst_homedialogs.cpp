// The home window's three small dialogs: the rejoin prompt's answer, the camera and microphone guide's
// signals and the echo-cancellation debug window's switch and notice.

#include "homefixture.h"

#include <acestatisticsdialog.h>
#include <avdefaultguidedialog.h>
#include <ovrejoinconfdialog.h>
#include <ovthemeconfig.h>

#include <fakewindowsystem.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

// QtTest runs each test once per row of the function with the same name plus _data. Every test
// builds its own dialog on the stack, so no widget state passes from one row to the next.
class TestHomeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rejoinAnswer_data();
    void rejoinAnswer();
    void rejoinCarriesSubWindowBits();
    void rejoinShadowNeedsACompositingManager_data();
    void rejoinShadowNeedsACompositingManager();
    void guideCancelReportsFalseAndStays_data();
    void guideCancelReportsFalseAndStays();
    void guideGoSettingReportsTrueThenCloses();
    void debugSwitchNeedsTheBox_data();
    void debugSwitchNeedsTheBox();
    void debugNoticeJoinsRootAndFolderAsGiven();
};

// A failure here makes QtTest skip the tests that follow, so a missing theme colour shows up once
// instead of as many odd dialog failures.
void TestHomeDialogs::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestHomeDialogs::rejoinAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("join now") << "okBtn" << true;
    QTest::newRow("cancel") << "cancelBtn" << false;
    // The empty name matches no button; rejoinAnswer takes it as the cue to call close() on the
    // dialog.
    QTest::newRow("closed") << "" << false;
}

void TestHomeDialogs::rejoinAnswer()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    OvRejoinConfDialog dialog;
    // Armed before execAccepted because that call does not return until the dialog is answered;
    // the zero-interval timer fires in the modal event loop. A lambda cannot deduce the template's
    // Dialog, so this picks the plain QDialog overload.
    answerNextModal([button](QDialog *modal) {
        if (button.isEmpty())
            modal->close();
        else
            QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.execAccepted(), accepted);
}

void TestHomeDialogs::rejoinCarriesSubWindowBits()
{
    OvRejoinConfDialog dialog;
    // The whole value is compared because Qt::SubWindow (0x12) shares a bit with Qt::Dialog
    // (0x03): 0x03 & 0x12 is 0x02, so a test for non-zero would pass for an ordinary dialog too.
    QCOMPARE(int(dialog.windowFlags() & Qt::SubWindow), int(Qt::SubWindow));
    QCOMPARE(dialog.size(), QSize(430, 156));
}

void TestHomeDialogs::rejoinShadowNeedsACompositingManager_data()
{
    QTest::addColumn<bool>("manager");
    QTest::newRow("compositing manager") << true;
    QTest::newRow("no compositing manager") << false;
}

void TestHomeDialogs::rejoinShadowNeedsACompositingManager()
{
    QFETCH(bool, manager);
    FakeWindowSystem windowSystem;
    // Set before the dialog is constructed, so that the dialog is built under the row's state.
    windowSystem.setCompositing(manager);
    OvRejoinConfDialog dialog;
    auto *content = dialog.findChild<QWidget *>(QStringLiteral("content"));
    QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), manager);
    QCOMPARE(content->graphicsEffect() != nullptr, manager);
    // The pixel checks below describe the opaque look only; with a manager the background is
    // translucent.
    if (manager)
        return;
    // Without one the margin around the content is white to the dialog's edge, which a thin line frames:
    // no pixel is left for the X server to show black.
    const QImage image = dialog.grab().toImage();
    // Two opposite corners stand for the whole outline; alpha 255 means fully opaque.
    for (const QPoint &at : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(qAlpha(image.pixel(at)), 255);
    // Halfway down the left edge lies the frame line: lightness 151 to 234 is a grey that is
    // neither white (255) nor dark.
    const QColor edge = image.pixelColor(0, image.height() / 2);
    QVERIFY2(edge.lightness() > 150 && edge.lightness() < 235, qPrintable(edge.name()));
    // Both points lie just inside the frame, within the margin. In an image 430 pixels wide the
    // second one is at x 427, y 3.
    QCOMPARE(image.pixelColor(2, image.height() / 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 3, 3), QColor(Qt::white));
}

void TestHomeDialogs::guideCancelReportsFalseAndStays_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "bt_cancel";
    QTest::newRow("close") << "bt_close";
}

void TestHomeDialogs::guideCancelReportsFalseAndStays()
{
    QFETCH(QString, button);
    AVDefaultGuideDialog guide;
    guide.show();
    QSignalSpy choices(&guide, &AVDefaultGuideDialog::sigGoSetting);
    QTest::mouseClick(guide.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(choices.count(), 1);
    QCOMPARE(choices.at(0).at(0).toBool(), false);
    // Only the spy listens to the signal, so a visible guide shows that neither button hides it by
    // itself.
    QVERIFY(guide.isVisible());
}

void TestHomeDialogs::guideGoSettingReportsTrueThenCloses()
{
    AVDefaultGuideDialog guide;
    guide.show();
    QList<bool> visibleAtSignal;
    // The connection is direct, so the lambda runs inside the emit and samples visibility at that
    // moment. Looking only after the click could not tell whether the signal or the closing came
    // first.
    connect(&guide, &AVDefaultGuideDialog::sigGoSetting, &guide,
            [&](bool go) { visibleAtSignal << (go && guide.isVisible()); });
    QTest::mouseClick(guide.findChild<QPushButton *>(QStringLiteral("bt_gosetting")), Qt::LeftButton);
    // A list of exactly one true covers three things: one emission, a true argument and a guide
    // still on screen.
    QCOMPARE(visibleAtSignal, QList<bool>{true});
    QVERIFY(!guide.isVisible());
}

void TestHomeDialogs::debugSwitchNeedsTheBox_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked") << true;
    QTest::newRow("unchecked") << false;
}

void TestHomeDialogs::debugSwitchNeedsTheBox()
{
    QFETCH(bool, checked);
    ACEStatisticsDialog window(nullptr, QStringLiteral("/data/root"));
    window.show();
    QSignalSpy enable(&window, &ACEStatisticsDialog::sigEnableAudioDump);
    // Set in both rows, so the unchecked case does not lean on the box's initial state.
    window.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(checked);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("sureButton")), Qt::LeftButton);
    // The button closes the window either way; the box decides only whether the signal is sent.
    QCOMPARE(enable.count(), checked ? 1 : 0);
    QVERIFY(!window.isVisible());
    // The box keeps its state for the next showing.
    QCOMPARE(window.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked(), checked);
}

void TestHomeDialogs::debugNoticeJoinsRootAndFolderAsGiven()
{
    // The root ends in a slash on purpose: joined with "/AEDumper" it gives
    // "/data/root//AEDumper", which shows that the path is not normalised.
    ACEStatisticsDialog window(nullptr, QStringLiteral("/data/root/"));
    auto *notice = window.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(!notice->isEnabled());
    const QStringList lines = notice->toPlainText().split(QLatin1Char('\n'));
    // QCOMPARE returns on failure, so lines.at(2) is reached only when that index exists.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(
        lines.at(2),
        QStringLiteral("2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：/data/root//AEDumper）"));
    const Qt::WindowFlags asked = Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint;
    // Comparing with the full mask demands all three flags at once, while other flags may be set
    // as well.
    QCOMPARE(window.windowFlags() & asked, asked);
}

TAMARO_TEST_MAIN(TestHomeDialogs)
#include "tst_homedialogs.moc"
