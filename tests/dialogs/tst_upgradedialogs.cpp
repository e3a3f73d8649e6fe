// The upgrade dialogs and the co-host notice offscreen: what each type shows, what the buttons report, the
// notes, the ignore key and dragging.

#include "testenvironment.h"
#include "upgradefixture.h"

#include <cachekeys.h>
#include <cochairdialog.h>
#include <dialogcontext.h>
#include <edition.h>
#include <imagebutton.h>
#include <login_upgrade_manager.h>
#include <modalrun.h>
#include <ovcache.h>
#include <quithintdialog.h>
#include <upgrade_detail_dialog.h>
#include <upgradedialog.h>
#include <upgradingdialog.h>

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

// Checks the upgrade dialogs and the co-host notice by switching their type and reading labels,
// visibility and signals through their accessors. The dialogs report back in two ways: by signals
// that carry the current type, and by flags and the quit action of a DialogContext. That context
// and the login_upgrade_manager singleton outlive the single tests, so init() resets them before
// each one. Modal dialogs are answered by a queued click or a scoped handler, since nobody is
// there to press a button.
class TestUpgradeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void upgradeDialogTypes_data();
    void upgradeDialogTypes();
    void forcePendingHidesPostponing();
    void titlesFitTheRow_data();
    void titlesFitTheRow();
    void upgradeDialogButtons();
    void closingReportsTheTypeItLeft();
    void promptTypes_data();
    void promptTypes();
    void notesAreTextOneLineEach_data();
    void notesAreTextOneLineEach();
    void onlyIgnoringStoresTheVersion_data();
    void onlyIgnoringStoresTheVersion();
    void forcedPromptClosesTheClient();
    void quitHintShowsItsText();
    void coChairNoticeIsDragged();
    void coChairNoticeLanguageChange();
    void spinnerTurns();

private:
    // Shared by the tests of this class; forcedPromptClosesTheClient builds its own, because it
    // needs the force flag set.
    DialogContext m_context{nullptr, nullptr, nullptr};
    int m_quits = 0;
};

void TestUpgradeDialogs::initTestCase()
{
    useTemporaryHome();
    // The resources are loaded from the folder in TAMARO_BIN_DIR. If that fails, initTestCase
    // fails and QtTest runs none of the tests.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                        QStringLiteral("/OvMeetingkit.rcc")));
    // The quit action is replaced by a counter, so a dialog that ends the client does not end the
    // test run.
    m_context.setQuitAction([this] { ++m_quits; });
    OvCache::instance()->setUser(600100);
}

// Runs before every data row too. Without it a postponed prompt would leave the hide flag set, and
// the force flag from forcePendingHidesPostponing would hide the postponing buttons in later
// tests.
void TestUpgradeDialogs::init()
{
    login_upgrade_manager::instance()->setForcePending(false);
    m_context.setHideUpdateDialog(false);
    m_quits = 0;
}

// Each row names the type number, the texts and which of the button row and the progress bar is
// shown; it is one or the other.
void TestUpgradeDialogs::upgradeDialogTypes_data()
{
    QTest::addColumn<UpgradeDialogType>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel"); // empty: hidden
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("progress");
    QTest::newRow("0 latest") << UpgradeDialogTypeLatest << "您的应用已是新版本"
                              << ""
                              << "确定" << true << false;
    QTest::newRow("1 new") << UpgradeDialogTypeNewVersion << "检测到新版本"
                           << "稍后提示"
                           << "立即更新" << true << false;
    QTest::newRow("2 too old") << UpgradeDialogTypeTooOld << "您当前版本过低，请安装新版本"
                               << "稍后提示"
                               << "立即更新" << true << false;
    // Both button texts are still set while downloading, but the row that holds them is hidden.
    QTest::newRow("3 downloading") << UpgradeDialogTypeDownLoading << "下载中..."
                                   << "稍后提示"
                                   << "立即更新" << false << true;
    QTest::newRow("4 downloaded") << UpgradeDialogTypeDownLoaded << "下载完成"
                                  << ""
                                  << "确定" << true << false;
    QTest::newRow("5 failed") << UpgradeDialogTypeDownLoadFailed << "下载失败"
                              << ""
                              << "知道了" << true << false;
}

// The dialog is shown before its type is set, because isVisible is false for every child of a
// hidden window.
void TestUpgradeDialogs::upgradeDialogTypes()
{
    QFETCH(UpgradeDialogType, type);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, ok);
    QFETCH(bool, buttons);
    QFETCH(bool, progress);
    UpgradeDialog dialog(&m_context);
    QCOMPARE(dialog.size(), QSize(448, 200));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("检查升级"));
    dialog.show();
    dialog.setUpgradeType(type, QStringLiteral("6.3.0"));
    QCOMPARE(dialog.titleLabel()->text(), title);
    QCOMPARE(dialog.versionLabel()->text(), QStringLiteral("版本号：6.3.0"));
    // A button inside a hidden row is not visible either: type 3 has a cancel text but no button
    // row, so false is expected.
    QCOMPARE(dialog.cancelButton()->isVisible(), !cancel.isEmpty() && buttons);
    if (!cancel.isEmpty())
        QCOMPARE(dialog.cancelButton()->text(), cancel);
    QCOMPARE(dialog.okButton()->text(), ok);
    QCOMPARE(dialog.buttonRow()->isVisible(), buttons);
    QCOMPARE(dialog.progressBar()->isVisible(), progress);
    // An empty version shows the client's own.
    dialog.setUpgradeType(type, QString());
    QCOMPARE(dialog.versionLabel()->text(), QStringLiteral("版本号：") + userDefineVersion());
}

// The shrunk column tells whether the title needs a smaller font than the dialog starts with.
void TestUpgradeDialogs::titlesFitTheRow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("short") << "下载完成" << false;
    QTest::newRow("too old") << "您当前版本过低，请安装新版本" << true;
    QTest::newRow("English latest") << "It is already the latest version" << true;
    QTest::newRow("English too old") << "Current version is too low, please install a newer version." << true;
}

void TestUpgradeDialogs::titlesFitTheRow()
{
    QFETCH(QString, title);
    QFETCH(bool, shrunk);
    UpgradeDialog dialog(&m_context);
    dialog.show();
    // Taken before any title is set, so it is the full size that later titles are measured
    // against.
    const int fullSize = dialog.titleLabel()->font().pointSize();
    dialog.setTitleText(title);
    QCOMPARE(dialog.titleLabel()->text(), title);
    // The width of 448 less 64 leaves 384 pixels for the title. Shrinking ends at 12 points, and a
    // title that is still too wide there is accepted.
    QVERIFY(QFontMetrics(dialog.titleLabel()->font()).horizontalAdvance(title) <= 448 - 64 ||
            dialog.titleLabel()->font().pointSize() == 12);
    QCOMPARE(dialog.titleLabel()->font().pointSize() < fullSize, shrunk);
    // The next short title takes the full size again.
    dialog.setTitleText(QStringLiteral("下载失败"));
    QCOMPARE(dialog.titleLabel()->font().pointSize(), fullSize);
}

// A pending forced upgrade must not be put off, so neither dialog may offer its postponing button,
// whatever type it is given.
void TestUpgradeDialogs::forcePendingHidesPostponing()
{
    login_upgrade_manager::instance()->setForcePending(true);
    UpgradeDialog dialog(&m_context);
    dialog.show();
    // The range 0 to 8 also covers numbers that have no row in the tables of either dialog, such
    // as 6.
    for (int type = 0; type <= 8; ++type) {
        dialog.setUpgradeType(UpgradeDialogType(type), QString());
        QVERIFY(dialog.cancelButton()->isHidden());
    }
    upgrade_detail_dialog prompt(&m_context);
    prompt.show();
    for (int type = 0; type <= 8; ++type) {
        prompt.setUpgradeType(UpgradeDialogType(type), QString(), QString());
        QVERIFY(prompt.laterButton()->isHidden());
    }
}

// Goes through OK, the types where OK just closes, cancel and the progress on one dialog, so each
// step also shows that the type before it left nothing behind.
void TestUpgradeDialogs::upgradeDialogButtons()
{
    UpgradeDialog dialog(&m_context);
    QSignalSpy clicks(&dialog, &UpgradeDialog::sgUpgradeClick);
    dialog.show();
    dialog.setUpgradeType(UpgradeDialogTypeNewVersion, QString());
    dialog.okButton()->click();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0].value(0).value<UpgradeDialogType>(), UpgradeDialogTypeNewVersion);
    // Up to date and failed only close; the type changes drop the old action.
    for (UpgradeDialogType type : {UpgradeDialogTypeLatest, UpgradeDialogTypeDownLoadFailed}) {
        // The dialog closes itself in each round and has to be shown again for the next.
        dialog.show();
        dialog.setUpgradeType(type, QString());
        dialog.okButton()->click();
        QVERIFY(dialog.isHidden());
    }
    // Still one from the first click: with these two types OK sends no signal.
    QCOMPARE(clicks.size(), 1);
    dialog.show();
    dialog.setUpgradeType(UpgradeDialogTypeNewVersion, QString());
    dialog.cancelButton()->click();
    QVERIFY(dialog.isHidden());
    // Cancel is remembered in the shared context, not in the dialog.
    QVERIFY(m_context.hideUpdateDialog());
    // The progress follows only while shown.
    dialog.updateProgress(30);
    // The 30 sent while the dialog was hidden is dropped, so the bar is still at 0.
    QCOMPARE(dialog.progressBar()->value(), 0);
    dialog.show();
    dialog.updateProgress(30);
    QCOMPARE(dialog.progressBar()->value(), 30);
}

// The signal carries the type that was showing when the dialog was closed, and the dialog then
// falls back to type 1.
void TestUpgradeDialogs::closingReportsTheTypeItLeft()
{
    UpgradeDialog dialog(&m_context);
    QSignalSpy closes(&dialog, &UpgradeDialog::sgCloseUpgrade);
    dialog.show();
    dialog.setUpgradeType(UpgradeDialogTypeDownLoading, QString());
    dialog.closeButton()->click();
    QCOMPARE(closes.size(), 1);
    QCOMPARE(closes[0].value(0).value<UpgradeDialogType>(), UpgradeDialogTypeDownLoading);
    // The type has already been reset by now, so a receiver has to use the signal's argument and
    // not upgradeType().
    QCOMPARE(dialog.upgradeType(), UpgradeDialogTypeNewVersion);
}

// The prompt's table differs from the plain dialog's: it has notes, and the later button stays
// after a finished download.
void TestUpgradeDialogs::promptTypes_data()
{
    QTest::addColumn<UpgradeDialogType>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("later"); // empty: hidden
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("progress");
    QTest::addColumn<bool>("notes");
    QTest::newRow("1 new") << UpgradeDialogTypeNewVersion << "新版本"
                           << "稍后提示"
                           << "立即更新" << true << false << true;
    QTest::newRow("3 downloading") << UpgradeDialogTypeDownLoading << "下载中..."
                                   << "稍后提示"
                                   << "立即更新" << false << true << true;
    QTest::newRow("4 downloaded") << UpgradeDialogTypeDownLoaded << "下载完成"
                                  << "稍后提示"
                                  << "立即更新" << true << false << true;
    // A failure turns the later button into a retry and hides the notes.
    QTest::newRow("5 failed") << UpgradeDialogTypeDownLoadFailed << "下载失败"
                              << "重试"
                              << "知道了" << true << false << false;
    // Here the two buttons change their meaning: the later button ignores this version and the OK
    // button postpones.
    QTest::newRow("7 detail") << UpgradeDialogTypeDetail << "检测到新版本，请下载更新"
                              << "忽略本次升级"
                              << "稍后提示" << true << false << true;
    // The forced prompt offers its download instead of only ending the client.
    QTest::newRow("8 forced") << UpgradeDialogTypeForceDetail << "检测到新版本，请下载更新"
                              << ""
                              << "立即更新" << true << false << true;
}

// Checks each type right after another one was shown, so leftovers would be noticed.
void TestUpgradeDialogs::promptTypes()
{
    QFETCH(UpgradeDialogType, type);
    QFETCH(QString, title);
    QFETCH(QString, later);
    QFETCH(QString, ok);
    QFETCH(bool, buttons);
    QFETCH(bool, progress);
    QFETCH(bool, notes);
    upgrade_detail_dialog prompt(&m_context);
    QCOMPARE(prompt.size(), QSize(446, 355));
    prompt.show();
    // Starting from type 1 means that hidden parts have to be hidden by the change itself and not
    // by the state of a fresh prompt.
    prompt.setUpgradeType(UpgradeDialogTypeNewVersion, QString(), QString());
    prompt.setUpgradeType(type, QStringLiteral("6.3.0"), QStringLiteral("one\ntwo"));
    QCOMPARE(prompt.titleLabel()->text(), title);
    QCOMPARE(prompt.versionLabel()->text(), QStringLiteral("版本号：6.3.0"));
    QCOMPARE(prompt.laterButton()->isVisible(), !later.isEmpty() && buttons);
    if (!later.isEmpty())
        QCOMPARE(prompt.laterButton()->text(), later);
    QCOMPARE(prompt.okButton()->text(), ok);
    QCOMPARE(prompt.buttonRow()->isVisible(), buttons);
    QCOMPARE(prompt.progressRow()->isVisible(), progress);
    QCOMPARE(prompt.notes()->isVisible(), notes);
    // versionText gives the bare number, without the prefix that the label adds.
    QCOMPARE(prompt.versionText(), QStringLiteral("6.3.0"));
}

// The plain column is what the notes show: every entry ends with a line feed of its own.
void TestUpgradeDialogs::notesAreTextOneLineEach_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("plain");
    QTest::newRow("two lines") << "Faster\nSafer" << 2 << "Faster\nSafer\n";
    // Splitting at the line feed gives "Faster" and an empty rest, so there are two entries and
    // two line feeds.
    QTest::newRow("trailing line feed") << "Faster\n" << 2 << "Faster\n\n";
    // An empty note gives no entry at all, not one blank one.
    QTest::newRow("empty") << "" << 0 << "";
    // Tags and the ampersand have to arrive as readable characters.
    QTest::newRow("markup") << "<b>bold</b> & <img src=x>" << 1 << "<b>bold</b> & <img src=x>\n";
}

void TestUpgradeDialogs::notesAreTextOneLineEach()
{
    QFETCH(QString, note);
    QFETCH(int, entries);
    QFETCH(QString, plain);
    const QString html = upgrade_detail_dialog::notesHtml(note);
    // Every entry is wrapped in one such tag, so counting it counts the entries.
    QCOMPARE(html.count(QStringLiteral("<a>")), entries);
    // A bold tag could only come from a note that was put in without escaping.
    QVERIFY(!html.contains(QLatin1String("<b>")));
    upgrade_detail_dialog prompt(&m_context);
    prompt.setUpgradeType(UpgradeDialogTypeDetail, QStringLiteral("6.3.0"), note);
    QCOMPARE(prompt.notes()->toPlainText(), plain);
}

// The same button means ignore, retry or later depending on the type; just the first may write the
// ignore key.
void TestUpgradeDialogs::onlyIgnoringStoresTheVersion_data()
{
    QTest::addColumn<UpgradeDialogType>("type");
    QTest::addColumn<bool>("stored");
    QTest::newRow("ignore") << UpgradeDialogTypeDetail << true;
    QTest::newRow("retry") << UpgradeDialogTypeDownLoadFailed << false;
    QTest::newRow("later") << UpgradeDialogTypeNewVersion << false;
}

void TestUpgradeDialogs::onlyIgnoringStoresTheVersion()
{
    QFETCH(UpgradeDialogType, type);
    QFETCH(bool, stored);
    // The key is cleared first, or the version stored by the ignore row would still be there for
    // the rows after it.
    OvCache::instance()->remove(cacheKeyIgnoreThisEdition());
    upgrade_detail_dialog prompt(&m_context);
    QSignalSpy later(&prompt, &upgrade_detail_dialog::sgLaterClickAction);
    prompt.setUpgradeType(type, QStringLiteral("6.3.0"), QString());
    // A later result does not change what the shown prompt ignores.
    prompt.laterButton()->click();
    QCOMPARE(later.size(), 1);
    QCOMPARE(later[0].value(0).value<UpgradeDialogType>(), type);
    QCOMPARE(OvCache::instance()->getString(cacheKeyIgnoreThisEdition()),
             stored ? QStringLiteral("6.3.0") : QString());
    // All three meanings keep the update dialog from coming up again by itself through the same
    // flag.
    QVERIFY(m_context.hideUpdateDialog());
}

// A forced upgrade leaves two ways out: OK reports and keeps the client running for the download,
// and closing ends the client after a hint.
void TestUpgradeDialogs::forcedPromptClosesTheClient()
{
    RookSDK::OvUpgradeCheckResult forced;
    forced.version = "6.3.0";
    forced.minVersionCode = 60300;
    forced.packageUrl = "https://x/p";
    forced.fileName = "velmora_6.3.0_amd64.deb";
    // Only the controller sets the force flag; a private context without dialogs does it here.
    DialogContext context(nullptr, nullptr, nullptr);
    int quits = 0;
    context.setQuitAction([&quits] { ++quits; });
    // The prompt is built only after this result has set the flag in its context.
    context.onUpgradeCheckResult(forced);
    QVERIFY(context.isForceUpgrade());
    upgrade_detail_dialog prompt(&context);
    QSignalSpy oks(&prompt, &upgrade_detail_dialog::sgOKClickAction);
    QSignalSpy closes(&prompt, &upgrade_detail_dialog::sgCloseClickAction);
    prompt.setUpgradeType(UpgradeDialogTypeForceDetail, QStringLiteral("6.3.0"), QString());
    prompt.okButton()->click();
    QCOMPARE(oks.size(), 1);
    QCOMPARE(quits, 0);
    // Closing says why the client ends before it ends it.
    QString said;
    // Minus one means that no hint has come up, which keeps that case apart from 0 quits during
    // the hint.
    int quitsWhileSaying = -1;
    {
        // While this object lives, its handler answers the modal dialog, so the close click below
        // returns instead of waiting for a user.
        ScopedModalRunner answer([&](QDialog *dialog) {
            if (auto *hint = qobject_cast<QuitHintDialog *>(dialog))
                said = hint->textLabel()->text();
            // The count is taken while the hint is up; 0 here and 1 afterwards prove the order.
            quitsWhileSaying = quits;
            return int(QDialog::Accepted);
        });
        prompt.closeButton()->click();
    }
    QCOMPARE(said, QStringLiteral("您当前版本过低，请安装新版本"));
    QCOMPARE(quitsWhileSaying, 0);
    QCOMPARE(quits, 1);
    // Closing the forced prompt goes through the quit action alone and sends no close signal.
    QCOMPARE(closes.size(), 0);
}

void TestUpgradeDialogs::quitHintShowsItsText()
{
    QuitHintDialog hint;
    QCOMPARE(hint.size(), QSize(381, 143));
    QCOMPARE(hint.windowTitle(), QStringLiteral("确认"));
    hint.setText(QStringLiteral("升级安装失败"));
    QCOMPARE(hint.textLabel()->text(), QStringLiteral("升级安装失败"));
    // Queued before exec, which blocks; its event loop then delivers the click and returns
    // Accepted.
    QTimer::singleShot(0, hint.okButton(), &QPushButton::click);
    QCOMPARE(hint.exec(), int(QDialog::Accepted));
}

// Tries a press without movement first and then a real drag, which has to shift the window by
// exactly the distance of the pointer.
void TestUpgradeDialogs::coChairNoticeIsDragged()
{
    CoChairDialog notice;
    QCOMPARE(notice.size(), QSize(424, 174));
    QCOMPARE(notice.windowTitle(), QStringLiteral("联席主持人"));
    QCOMPARE(notice.detailLabel()->text(), QStringLiteral("主持人设置您为联席主持人"));
    QCOMPARE(notice.okButton()->text(), QStringLiteral("知道了"));
    // Rejecting a notice that is not shown changes nothing.
    notice.reject();
    QVERIFY(notice.isHidden());
    notice.show();
    notice.move(100, 100);
    // Read back after the move, so the check holds even if the window system placed the notice
    // elsewhere.
    const QPoint start = notice.pos();
    const QPoint inside(200, 80);
    QTest::mousePress(&notice, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(&notice, Qt::LeftButton, {}, inside);
    QCOMPARE(notice.pos(), start);
    // The events are built by hand to give the local and the global position together with the
    // held button.
    QMouseEvent press(QEvent::MouseButtonPress, inside, notice.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&notice, &press);
    // The pointer goes 30 right and 20 down, so a notice at 100,100 has to end up at 130,120.
    const QPoint moved = notice.mapToGlobal(inside) + QPoint(30, 20);
    // A move event names no button of its own; the held left button is in the buttons state, which
    // marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, notice.mapFromGlobal(moved), moved, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&notice, &move);
    QCOMPARE(notice.pos(), start + QPoint(30, 20));
    // Letting go must neither snap the notice back nor move it further.
    QMouseEvent release(QEvent::MouseButtonRelease, notice.mapFromGlobal(moved), moved, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&notice, &release);
    QCOMPARE(notice.pos(), start + QPoint(30, 20));
    notice.okButton()->click();
    QCOMPARE(notice.result(), int(QDialog::Accepted));
}

// The event is sent directly, without installing a translator. It clears the title but leaves the
// detail text, so the two are checked apart.
void TestUpgradeDialogs::coChairNoticeLanguageChange()
{
    CoChairDialog notice;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&notice, &change);
    QCOMPARE(notice.windowTitle(), QString());
    QCOMPARE(notice.detailLabel()->text(), QStringLiteral("主持人设置您为联席主持人"));
}

void TestUpgradeDialogs::spinnerTurns()
{
    UpgradingDialog spinner;
    // The slot is called directly, so no timer has to run.
    for (int i = 0; i < 21; ++i)
        spinner.onTimeout();
    // The value fits steps of 18 degrees that wrap after a full turn: 21 times 18 is 378, which is
    // 360 and 18 more.
    QCOMPARE(spinner.angle(), 18);
}

TAMARO_TEST_MAIN(TestUpgradeDialogs)
#include "tst_upgradedialogs.moc"
