/*
 * Checks two meeting widgets by building them and reading their state back. One test compares the
 * waiting page's size, style flag, spacing and label texts with fixed values; the other shows a
 * finish notice below an anchor at the screen's edge. The tests share no widgets.
 */
#include "testenvironment.h"

#include <recordfinishnotice.h>
#include <suspendwaitroomwidget.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QtTest>

class TestSuspendWaitRoomWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void waitingPageShowsItsTwoLines();
    void finishNoticeStaysInsideTheScreen();
};

void TestSuspendWaitRoomWidget::waitingPageShowsItsTwoLines()
{
    SuspendWaitRoomWidget page;
    QCOMPARE(page.objectName(), QStringLiteral("SuspendWaitRoomWidget"));
    QCOMPARE(page.size(), QSize(400, 300));
    QVERIFY(page.testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(page.layout()->spacing(), 12);
    auto *title = page.findChild<QLabel *>(QStringLiteral("title_label"));
    auto *description = page.findChild<QLabel *>(QStringLiteral("des_label"));
    QVERIFY(title && description);
    QCOMPARE(title->text(), QStringLiteral("等待入会"));
    QCOMPARE(description->text(), QStringLiteral("主持人稍后邀请您入会"));
    QCOMPARE(description->minimumHeight(), 18);
    // Equal minimum and maximum fix the height at 18, so a layout cannot stretch the line.
    QCOMPARE(description->maximumHeight(), 18);
    QVERIFY(title->alignment() & Qt::AlignHCenter);
}

void TestSuspendWaitRoomWidget::finishNoticeStaysInsideTheScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchor;
    // The anchor covers right - 20 to right + 19, so 19 of its columns lie past the available area
    // and a notice placed by it may need shifting to stay inside.
    anchor.setGeometry(area.right() - 20, area.top() + 10, 40, 40);
    recordFinishNotice notice;
    notice.setText(QStringLiteral("本地录制视频已保存指定文件夹"));
    notice.showBelow(&anchor, 32);
    QVERIFY(notice.isVisible());
    QVERIFY(area.contains(notice.geometry()));
    QCOMPARE(notice.text(), QStringLiteral("本地录制视频已保存指定文件夹"));
}

TAMARO_TEST_MAIN(TestSuspendWaitRoomWidget)
#include "tst_suspendwaitroomwidget.moc"
