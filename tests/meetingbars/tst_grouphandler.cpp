/*
 * Feeds group records to a handler and checks what comes out: its state, its signals, the texts of
 * its notice dialog and the callback that ends a group. In the records used here type 2 enters a
 * group, type 1 changes the admin right inside it and type 0 leaves it. Entering changes the state
 * at once but shows its notice after a delay, and what arrives within that delay decides whether
 * the notice is merged, replaced or shown as it is. Each test gets a new window and handler, while
 * the delay scale and the resources are set once for the whole run.
 */
#include "testenvironment.h"

#include <grouphandler.h>
#include <ovdialog.h>
#include <uidelay.h>

#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Builds a record as the handler expects it, with the group name as Base64 of its UTF-8 bytes: "A"
// travels as "QQ==". Base64 is plain ASCII, so fromLatin1() loses nothing, and an empty name stays
// empty.
OvBreakoutGroupNotice groupRecord(int type, bool admin, const QString &name)
{
    OvBreakoutGroupNotice record;
    record.type = type;
    record.isAdmin = admin;
    record.groupIdText = QString::fromLatin1(name.toUtf8().toBase64());
    return record;
}

// The notice's sub-title, message and button titles.
QStringList noticeTexts(OvDialog *notice)
{
    QStringList texts;
    // Without a notice the list is empty, so a comparison fails with a readable difference instead
    // of a crash on the null pointer.
    if (!notice)
        return texts;
    // Line breaks are taken out of the message, so the expected texts do not depend on where it is
    // broken.
    texts << notice->findChild<QLabel *>(QStringLiteral("lb_subTitle_p1"))->text()
          << notice->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))->text().remove(QLatin1Char('\n'));
    // Only OvDialogButton counts; other push buttons in the dialog are passed over. The titles
    // follow the order of the child objects, and the expected lists rely on that order.
    for (QPushButton *button : notice->findChildren<QPushButton *>()) {
        if (qobject_cast<OvDialogButton *>(button))
            texts << button->text();
    }
    return texts;
}

} // namespace

class TestGroupHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // At 0.25 a delay of one second takes 250 ms.
        useTemporaryHome();
        // The notice's second and its countdown run four times faster; at a quarter the countdown's first
        // step still leaves the notice read at its full count on a loaded machine.
        setUiDelayScale(0.25);
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->setGeometry(100, 100, 1000, 700);
        // One test object serves all test functions, so pairs recorded by an earlier one would
        // otherwise be counted again.
        m_ends.clear();
        // The callback only records its two arguments. closeChoices() later compares them with the
        // ids set below.
        m_handler = new GroupHandler(m_window.get(), [this](const QString &a, const QString &b) {
            m_ends.append({a, b});
        });
        m_handler->setGroupIds(QStringLiteral("m-1"), QStringLiteral("100200307"));
    }
    // Only the window is released here. m_handler is a plain pointer that gets its next value in
    // init().
    void cleanup() { m_window.reset(); }

    void enteringShowsItsNoticeASecondLater();
    void adminGrantWithinTheSecondIsMerged();
    void adminChangesLaterHaveTheirOwnNotices_data();
    void adminChangesLaterHaveTheirOwnNotices();
    void leavingShowsTheCountdownNoticeOnlyInAGroup();
    void groupNameIsNeverMarkup();
    void closeChoices_data();
    void closeChoices();

private:
    std::unique_ptr<QWidget> m_window;
    GroupHandler *m_handler = nullptr;
    QList<QPair<QString, QString>> m_ends;
};

// State, name and signal are checked right after the call, before the event loop runs. The notice
// must still be missing then and only be marked as pending.
void TestGroupHandler::enteringShowsItsNoticeASecondLater()
{
    QSignalSpy types(m_handler, &GroupHandler::groupTypeChanged);
    m_handler->onGroupNotice(groupRecord(2, false, QStringLiteral("第一组")));
    QVERIFY(m_handler->isInGroup());
    QCOMPARE(m_handler->groupName(), QStringLiteral("第一组"));
    QCOMPARE(types.takeFirst().value(0).toInt(), 2);
    QVERIFY(!m_handler->notice());
    QVERIFY(m_handler->isNoticePending());
    // Polls until the delay has passed and reads the texts at once, as the button's count must
    // still be at its starting 5.
    QTRY_VERIFY(m_handler->notice());
    QCOMPARE(noticeTexts(m_handler->notice()),
             (QStringList{QStringLiteral("进入分组"), QStringLiteral("您已加入“第一组”"),
                          QStringLiteral("知道了（5s）")}));
    QCOMPARE(m_handler->notice()->windowTitle(), QStringLiteral("分组讨论"));
}

// Both records arrive without a return to the event loop, so the delay cannot have run out in
// between. The grant shows the joint notice at once: the title is that of entering, the message
// names both facts and the button has no countdown.
void TestGroupHandler::adminGrantWithinTheSecondIsMerged()
{
    QSignalSpy leader(m_handler, &GroupHandler::groupLeaderChanged);
    m_handler->onGroupNotice(groupRecord(2, false, QStringLiteral("第一组")));
    m_handler->onGroupNotice(groupRecord(1, true, QStringLiteral("第一组")));
    QCOMPARE(leader.takeFirst().value(0).toBool(), true);
    QVERIFY(!m_handler->isNoticePending());
    const QStringList texts = noticeTexts(m_handler->notice());
    QCOMPARE(texts.value(0), QStringLiteral("进入分组"));
    // The message is compared in two pieces, which leaves the font colour between them open.
    QVERIFY(texts.value(1).startsWith(QStringLiteral("您已加入“第一组”，且拥有<font color=")));
    QVERIFY(texts.value(1).endsWith(QStringLiteral(">分组管理员</font>的权限")));
    QCOMPARE(texts.value(2), QStringLiteral("知道了"));
    QCOMPARE(m_handler->notice()->height(), 200);
}

void TestGroupHandler::adminChangesLaterHaveTheirOwnNotices_data()
{
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<QString>("message");
    QTest::newRow("granted") << true << "授予分组管理员"
                             << "您已被主持人授予“第一组”分组管理员的权限";
    QTest::newRow("withdrawn") << false << "取消分组管理员"
                               << "您已被主持人取消“第一组”分组管理员的权限";
}

void TestGroupHandler::adminChangesLaterHaveTheirOwnNotices()
{
    QFETCH(bool, granted);
    QFETCH(QString, subTitle);
    QFETCH(QString, message);
    // The member enters with the opposite right, so that the next record is a real change: for the
    // "granted" row they enter without the right and then get it.
    m_handler->onGroupNotice(groupRecord(2, !granted, QStringLiteral("第一组")));
    // Waits until the entering notice is out. A change before that would be merged into it and
    // have no notice of its own.
    QTRY_VERIFY(!m_handler->isNoticePending());
    m_handler->onGroupNotice(groupRecord(1, granted, QStringLiteral("第一组")));
    QCOMPARE(noticeTexts(m_handler->notice()), (QStringList{subTitle, message, QStringLiteral("知道了")}));
    // The same right again changes nothing.
    OvDialog *shown = m_handler->notice();
    m_handler->onGroupNotice(groupRecord(1, granted, QStringLiteral("第一组")));
    // The same pointer shows that no new dialog took the place of the first one.
    QCOMPARE(m_handler->notice(), shown);
}

void TestGroupHandler::leavingShowsTheCountdownNoticeOnlyInAGroup()
{
    // A leave record without an earlier entry must have no visible effect.
    m_handler->onGroupNotice(groupRecord(0, false, QString()));
    QVERIFY(!m_handler->notice());
    m_handler->onGroupNotice(groupRecord(2, false, QStringLiteral("第一组")));
    // Created after the entry, so the first recorded signal is the one for leaving.
    QSignalSpy types(m_handler, &GroupHandler::groupTypeChanged);
    m_handler->onGroupNotice(groupRecord(0, false, QString()));
    QCOMPARE(types.takeFirst().value(0).toInt(), 0);
    QVERIFY(!m_handler->isInGroup());
    // Leaving comes within the delay of the entry. The pending notice must be dropped, or it would
    // announce the group after the member has left it; the notice for leaving is there
    // immediately.
    QVERIFY(!m_handler->isNoticePending());
    QCOMPARE(noticeTexts(m_handler->notice()),
             (QStringList{QStringLiteral("返回主会议"), QStringLiteral("分组讨论结束，您已返回主会议"),
                          QStringLiteral("知道了（5s）")}));
}

void TestGroupHandler::groupNameIsNeverMarkup()
{
    // The admin message carries a font tag and is therefore rich text, so the name has to be
    // escaped before it is put in: "<" becomes "&lt;" and "&" becomes "&amp;".
    m_handler->onGroupNotice(groupRecord(2, true, QStringLiteral("<b>A&B</b>")));
    QTRY_VERIFY(m_handler->notice());
    const QString message = noticeTexts(m_handler->notice()).value(1);
    QVERIFY(message.contains(QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;")));
    // A group id that is not Base64 gives an empty name, no crash.
    m_handler->onGroupNotice({2, false, QStringLiteral("***")});
    QVERIFY(m_handler->isInGroup());
    QCOMPARE(m_handler->groupName(), QString());
}

void TestGroupHandler::closeChoices_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("leaves");
    // The sign is the position of the button in the dialog: 0 does nothing, 1 ends the group
    // through the callback, 2 emits the signal for leaving the meeting.
    QTest::newRow("cancel") << 0 << false << false;
    QTest::newRow("group back to the meeting") << 1 << true << false;
    QTest::newRow("leave myself") << 2 << false << true;
}

void TestGroupHandler::closeChoices()
{
    QFETCH(int, sign);
    QFETCH(bool, ended);
    QFETCH(bool, leaves);
    // Outside a group there is nothing to ask, so the answer is true at once. Inside one the call
    // returns false and opens a dialog, and the choice arrives later through clickedButton().
    QVERIFY(m_handler->confirmCloseGroup());
    m_handler->onGroupNotice(groupRecord(2, true, QStringLiteral("第一组")));
    QSignalSpy leave(m_handler, &GroupHandler::sigGroupLeaveMeeting);
    QVERIFY(!m_handler->confirmCloseGroup());
    OvDialog *notice = m_handler->notice();
    QCOMPARE(noticeTexts(notice),
             (QStringList{QStringLiteral("结束分组讨论"), QStringLiteral("确定结束分组讨论返回主会议？"),
                          QStringLiteral("取消"), QStringLiteral("小组返回主会议"),
                          QStringLiteral("本人离开会议")}));
    QVERIFY(notice->isVisible());
    // Emitting the dialog's signal directly tests the reaction to each number without going
    // through the buttons.
    emit notice->clickedButton(sign);
    // Both outcomes are counted for each row, so a choice that triggers the wrong one, or both,
    // fails too.
    QCOMPARE(m_ends.size(), ended ? 1 : 0);
    if (ended)
        QCOMPARE(m_ends.first(), qMakePair(QStringLiteral("m-1"), QStringLiteral("100200307")));
    QCOMPARE(leave.size(), leaves ? 1 : 0);
}

TAMARO_TEST_MAIN(TestGroupHandler)
#include "tst_grouphandler.moc"
