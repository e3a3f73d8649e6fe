// The upgrade dialogs in their types and the co-host notice on a real X display: each is shown, taken from
// the screen into a picture beside the test's output, and its painted card checked.

#include "testenvironment.h"

#include <cochairdialog.h>
#include <dialogcontext.h>
#include <login_upgrade_manager.h>
#include <quithintdialog.h>
#include <upgrade_detail_dialog.h>
#include <upgradedialog.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QtTest>

#include <memory>

// Walks one table of dialogs through one test function. Each row names a dialog, a type and the
// size it must have. The test builds that dialog, waits until it is exposed, compares the size,
// then grabs its part of the screen and samples pixels from the picture. The rows share one
// context and one process-wide upgrade manager. The resources and the picture directory have to be
// ready before the first row runs.
class TestUpgradeDialogsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsOnScreen_data();
    void dialogsOnScreen();

private:
    DialogContext m_context{nullptr, nullptr, nullptr};
};

void TestUpgradeDialogsX11::initTestCase()
{
    useTemporaryHome();
    // With the variable unset the path shrinks to "/OvMeetingkit.rcc"; a failed registration fails
    // initTestCase(), and Qt Test then skips every row.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
    // mkpath() also succeeds when the directory already exists, so repeated runs pass; saving a
    // picture would not create it.
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
}

void TestUpgradeDialogsX11::dialogsOnScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    for (int type : {0, 1, 2, 3, 4, 5})
        QTest::addRow("upgrade_%d", type) << "upgrade" << type << QSize(448, 200);
    // An English title, longer than the row.
    QTest::newRow("upgrade_0_english") << "upgrade" << 0 << QSize(448, 200);
    for (int type : {1, 3, 5, 7, 8})
        QTest::addRow("detail_%d", type) << "detail" << type << QSize(446, 355);
    // These two dialogs take no type, so the 0 only fills the column.
    QTest::newRow("cochair") << "cochair" << 0 << QSize(424, 174);
    QTest::newRow("quithint") << "quithint" << 0 << QSize(381, 143);
}

void TestUpgradeDialogsX11::dialogsOnScreen()
{
    QFETCH(QString, dialog);
    QFETCH(int, type);
    QFETCH(QSize, size);
    // Written on every row because the manager outlives the row; otherwise a forced row would
    // leave its flag to the next one.
    login_upgrade_manager::instance()->setForcePending(type == UpgradeDialogTypeForceDetail);
    // Takes over whichever dialog the row builds, so it is deleted even when a failed check
    // returns early. The ok pointer is only borrowed from it.
    std::unique_ptr<QDialog> shown;
    QPushButton *ok = nullptr;
    if (dialog == QLatin1String("upgrade")) {
        auto *upgrade = new UpgradeDialog(&m_context);
        upgrade->show();
        upgrade->setUpgradeType(UpgradeDialogType(type), QStringLiteral("6.3.0"));
        // Only the tag tells this row from upgrade_0, as both carry the same data.
        if (QByteArray(QTest::currentDataTag()).endsWith("english"))
            upgrade->setTitleText(QStringLiteral("It is already the latest version"));
        upgrade->updateProgress(45);
        ok = upgrade->okButton();
        shown.reset(upgrade);
    } else if (dialog == QLatin1String("detail")) {
        auto *prompt = new upgrade_detail_dialog(&m_context);
        prompt->show();
        prompt->setUpgradeType(UpgradeDialogType(type), QStringLiteral("6.3.0"),
                               QStringLiteral("Meetings start faster.\nThe co-host notice can be dragged."));
        prompt->onDownloadPercent(45);
        ok = prompt->okButton();
        shown.reset(prompt);
    } else if (dialog == QLatin1String("cochair")) {
        auto *notice = new CoChairDialog;
        notice->show();
        ok = notice->okButton();
        shown.reset(notice);
    } else {
        auto *hint = new QuitHintDialog;
        hint->setText(QStringLiteral("升级安装失败"));
        hint->show();
        ok = hint->okButton();
        shown.reset(hint);
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCOMPARE(shown->size(), size);
    // Exposure says the window is on screen, not that its painting has arrived there, hence the
    // short pause before the grab.
    QTest::qWait(100);
    // Window 0 stands for the whole screen, so the grab needs global coordinates, and anything
    // lying over the dialog would be in the picture too.
    const QRect frame = shown->frameGeometry();
    const QImage picture =
        shown->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    QVERIFY(picture.save(
        QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    // The card is painted white inside its margin, never left black.
    const QPoint inside(12, size.height() - 12);
    // Twelve pixels in from the left and bottom edges: (12, 188) for a 448 by 200 dialog.
    const QColor card = picture.pixelColor(inside);
    QVERIFY2(card.lightness() > 200, qPrintable(card.name()));
    if (ok->isVisible()) {
        // Six pixels in from the button's left edge at half its height, moved into the dialog's
        // coordinates to match the picture.
        const QPoint button = ok->mapTo(shown.get(), QPoint(6, ok->height() / 2));
        const QColor fill = picture.pixelColor(button);
        // White or grey has equal red and blue and fails; a fill with red 40 needs blue above 100.
        QVERIFY2(fill.blue() > fill.red() + 60, qPrintable(fill.name()));
    }
    shown->close();
}

TAMARO_TEST_MAIN(TestUpgradeDialogsX11)
#include "tst_upgradedialogsx11.moc"
