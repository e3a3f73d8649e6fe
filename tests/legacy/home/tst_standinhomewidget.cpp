// The older home window on the build's stand-in engine library under a real display: after the
// demo-token sign-in it opens with every module and settings entry, and a join of 100200300 from its join
// page connects in the real meeting window and brings the window back when the call ends.

#include "standinadaptor.h"

#include <cachekeys.h>
#include <homeleftmenuitembutton.h>
#include <homewidget.h>
#include <homewidgetform.h>
#include <imagebutton.h>
#include <joinmeetingpage.h>
#include <meetingwindow.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovmeetingwindow.h>
#include <ovresourcemanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Qt reads this attribute while the application object is being built, so it has to be set earlier
// than that. A constant at namespace scope is initialized before main runs; the comma expression
// makes the call and then yields true as the constant's value.
const bool standInHomeShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

// Without TAMARO_SCREENSHOT_DIR nothing is saved and the test runs the same. The folder must
// already exist, because saving a pixmap does not create one.
void standInShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QStringLiteral("/standin-") + name + QStringLiteral(".png"));
}
// Matches the exact class name as text, so a subclass would not be found. It returns null while no
// such window exists, which lets a caller poll it until the window appears.
QWidget *meetingWindowWidget()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->findChild<QPushButton *>(QStringLiteral("bt_close")) &&
            QLatin1String(window->metaObject()->className()) == QLatin1String("MeetingWindow"))
            return window;
    }
    return nullptr;
}
} // namespace

// One signed-in home window serves both tests. QtTest runs the slots in the order they are
// declared, so the join test starts from the page on which opensWithEveryEntry leaves the window.
class TestStandInHomeWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensWithEveryEntry();
    void joinFromTheJoinPageAndBack();

private:
    StandInAdaptor m_standIn{StandInAdaptor::ProcessAdaptor};
    // Made in initTestCase and deleted in cleanupTestCase. It stays null if the setup stops early,
    // and deleting null does nothing.
    HomeWidget *m_home = nullptr;
    // Reasons passed to the window's second callback. The list is not cleared between tests, so
    // the check at the end of the join covers the whole run.
    QList<int> m_logins;
};

// A failed check returns at once and QtTest then skips the test slots, but cleanupTestCase still
// runs.
void TestStandInHomeWidget::initTestCase()
{
    registerRookSdkMetaTypes();
    QVERIFY(m_standIn.start());
    QVERIFY(m_standIn.signInWithDemoToken());
    RookSdkAdaptor *adaptor = m_standIn.get();
    OvCache::instance()->setUser(adaptor->userId.load());
    // The join's camera and microphone question was answered before.
    OvCache::instance()->set(true, cacheKeyCameraMicSettingDisplayed());
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
    OvCache::instance()->set(false, cacheKeyUiConfig188());

    // The meeting kit's windows, as the application registers them.
    registerMeetingLayoutWindows(adaptor);
    // The first callback makes the meeting window for a join and the second records its reason.
    // The second captures this test object, which outlives the window because cleanupTestCase
    // deletes the window.
    m_home = new HomeWidget([](bool windowMode) { return OvMeetingWindow::create(windowMode, nullptr); },
                            [this](int reason) { m_logins << reason; });
    m_home->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_home));
}

void TestStandInHomeWidget::cleanupTestCase()
{
    delete m_home;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_standIn.stop();
}

void TestStandInHomeWidget::opensWithEveryEntry()
{
    HomeWidgetForm *ui = m_home->form();
    const QMargins frame = m_home->contentsMargins();
    // Only the width is freed of its margins: with 10 pixels on each side the window would have to
    // be 1026 wide. The height is compared as it is.
    QCOMPARE(m_home->width() - frame.left() - frame.right(), 1006);
    QCOMPARE(m_home->height(), 572);
    // The stand-in's history reaches the join page.
    QTRY_VERIFY_WITH_TIMEOUT(m_home->joinPage()->callModel()->rowCount() > 0, 10000);
    standInShot(m_home, QStringLiteral("home-join"));
    for (QPushButton *entry : ui->confEntries()) {
        if (entry->isHidden())
            continue;
        QTest::mouseClick(entry, Qt::LeftButton);
        standInShot(m_home, entry->objectName());
    }
    for (ImageButton *module : {ui->ckbt_adress, ui->ckbt_folder}) {
        if (module->isHidden())
            continue;
        QTest::mouseClick(module, Qt::LeftButton);
        standInShot(m_home, module->objectName());
    }
    QTest::mouseClick(ui->ckbt_set, Qt::LeftButton);
    QCOMPARE(ui->outStackedWidget->currentIndex(), 3);
    for (HomeLeftMenuItemButton *entry : ui->setEntries()) {
        if (entry->isHidden())
            continue;
        QTest::mouseClick(entry, Qt::LeftButton);
        // The entries have no fixed index here; it is enough that a page is current after each
        // click.
        QVERIFY(ui->setStackedWidget->currentWidget());
        standInShot(m_home, entry->objectName());
    }
    // Goes back to the join page, with both stacks at index 0, because the next test types its
    // number there.
    QTest::mouseClick(ui->ckbt_conf, Qt::LeftButton);
    QTest::mouseClick(ui->ckbt_conf_join, Qt::LeftButton);
    QCOMPARE(ui->outStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->confStackedWidget->currentIndex(), 0);
}

void TestStandInHomeWidget::joinFromTheJoinPageAndBack()
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    // Both spies exist before the click, so a state that comes early is still recorded.
    QSignalSpy states(adaptor, &RookSdkAdaptor::sigConfStateChanged);
    QSignalSpy ended(m_home, &HomeWidget::sigMeetingEnd);
    auto *number = m_home->joinPage()->findChild<QLineEdit *>(QStringLiteral("et_meeting_number"));
    QVERIFY(number);
    // Typed keys go in at the cursor, so text left in the field would mix with the number.
    number->clear();
    QTest::keyClicks(number, QStringLiteral("100200300"));
    auto *enter = m_home->joinPage()->findChild<QPushButton *>(QStringLiteral("bt_join_meeting"));
    QVERIFY(enter);
    standInShot(m_home, QStringLiteral("join-typed"));
    QTest::mouseClick(enter, Qt::LeftButton);
    QTRY_VERIFY(m_home->presenter()->meetingWindow());
    // Searches all recorded states, not just the latest, so a state that follows 0 cannot hide it.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(states.cbegin(), states.cend(),
                    [](const QList<QVariant> &arguments) {
                        return arguments.first().value<RookSDK::OvCallStateInfo>().callState == 0;
                    }),
        20000);
    QTRY_VERIFY(m_home->isHidden());
    QWidget *meeting = nullptr;
    // The assignment inside the condition keeps the window that the last poll found.
    QTRY_VERIFY_WITH_TIMEOUT((meeting = meetingWindowWidget()) != nullptr, 10000);
    standInShot(meeting, QStringLiteral("meeting"));
    // The user leaves through the window's close button and the leave prompt's "离开会议".
    ScopedModalRunner runner([](QDialog *dialog) {
        for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
            // The button is chosen by its sign, not by its text. The loop stops after the click
            // because the click may change the dialog whose buttons it walks.
            if (button->sign() == 1) {
                button->click();
                break;
            }
        }
        return 1;
    });
    auto *close = meeting->findChild<QPushButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    // The runner has to be in place before this click, since the click brings up the prompt it
    // answers.
    close->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
    // Checked without waiting: the presenter must have let go of its window by the time the end
    // signal is seen.
    QVERIFY(!m_home->presenter()->meetingWindow());
    QTRY_VERIFY(m_home->isVisible());
    QVERIFY(m_logins.isEmpty());
    standInShot(m_home, QStringLiteral("home-again"));
}

TAMARO_TEST_MAIN(TestStandInHomeWidget)
#include "tst_standinhomewidget.moc"
