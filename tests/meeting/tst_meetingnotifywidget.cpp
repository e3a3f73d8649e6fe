#include "testenvironment.h"

#include <meetingnotifywidget.h>

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestMeetingNotifyWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void pagingButtonsFollowTheController_data();
    void pagingButtonsFollowTheController();
    void pageButtonStyles_data();
    void pageButtonStyles();
    void lockedNoticeOffersUnlock();
    void pageButtonsReportClicks();
};

void TestMeetingNotifyWidget::pagingButtonsFollowTheController_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal") << false << true;
    QTest::newRow("paging suppressed") << true << false;
}

void TestMeetingNotifyWidget::pagingButtonsFollowTheController()
{
    QFETCH(bool, suppressed);
    QFETCH(bool, shown);
    QWidget window;
    auto *banner = new MeetingNotifyWidget(&window, suppressed);
    banner->onNextButton(true);
    banner->onPreButton(true);
    QCOMPARE(banner->nextPageButton()->isVisibleTo(banner), shown);
    QCOMPARE(banner->prePageButton()->isVisibleTo(banner), shown);
    banner->onNextButton(false);
    QVERIFY(!banner->nextPageButton()->isVisibleTo(banner));
    banner->setHomeButtonVisible(true);
    QVERIFY(banner->homeButton()->isVisibleTo(banner));
}

void TestMeetingNotifyWidget::pageButtonStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("buttonStyle");
    QTest::newRow("page indicator") << 3 << QSize(52, 68) << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("icon only") << 0 << QSize(52, 48) << int(Qt::ToolButtonIconOnly);
}

void TestMeetingNotifyWidget::pageButtonStyles()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(int, buttonStyle);
    MeetingNotifyWidget banner(nullptr, false);
    banner.setPageButtonStyle(style);
    banner.setPageText(QStringLiteral("2/4"));
    QCOMPARE(banner.nextPageButton()->size(), size);
    QCOMPARE(int(banner.nextPageButton()->toolButtonStyle()), buttonStyle);
    QCOMPARE(banner.nextPageButton()->text(), QStringLiteral("2/4"));
}

void TestMeetingNotifyWidget::lockedNoticeOffersUnlock()
{
    MeetingNotifyWidget banner(nullptr, false);
    QSignalSpy clicked(&banner, &OvLayoutBanner::sigNotifyBtnClicked);
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    banner.showNotify(OvLayoutBanner::Notify_ScreenLocked);
    QCOMPARE(banner.findChildren<QToolButton *>(QStringLiteral("notifyTextButton")).size(), 1);
    QToolButton *unlock = banner.findChild<QToolButton *>(QStringLiteral("notifyTextButton"));
    QCOMPARE(unlock->text(), QStringLiteral(" 解锁 "));
    unlock->click();
    QCOMPARE(clicked.value(0).value(0).toInt(), int(OvLayoutBanner::Notify_ScreenLocked));

    banner.hideNotify(OvLayoutBanner::Notify_ScreenLocked);
    QVERIFY(!banner.isNotifyShown(OvLayoutBanner::Notify_ScreenLocked));
}

void TestMeetingNotifyWidget::pageButtonsReportClicks()
{
    MeetingNotifyWidget banner(nullptr, false);
    QSignalSpy next(&banner, &OvLayoutBanner::sigNextPageClicked);
    QSignalSpy previous(&banner, &OvLayoutBanner::sigPrePageClicked);
    QSignalSpy home(&banner, &OvLayoutBanner::sigPreHomeClicked);
    banner.nextPageButton()->click();
    banner.prePageButton()->click();
    banner.homeButton()->click();
    QCOMPARE(next.count() + previous.count() + home.count(), 3);
    QCOMPARE(next.count(), 1);
    QCOMPARE(home.count(), 1);
}

TAMARO_TEST_MAIN(TestMeetingNotifyWidget)
#include "tst_meetingnotifywidget.moc"
