// The older start page's invitation dialogs: which sections the cloud switch shows, the copied invitation
// for each combination of sections and password, the elided link, and the copied join link.
#include "cloudvalues.h"
#include "testenvironment.h"

#include <baselabel.h>
#include <confjoindialogs.h>
#include <ovcloudconfigpresenter.h>
#include <ovthemeconfig.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString allSections =
    QStringLiteral("showMeetingCopyUrl,showMeetingRookInviteUrl,showMeetingPhoneInviteUrl");

// The value reaches the presenter asynchronously, so this waits until it can be read back. The
// tests call it before they construct the dialog, which then finds the new setting in place.
void useSetting(const QString &setting)
{
    setCloudValues({{QStringLiteral("joinMeetingSetting"), setting}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("joinMeetingSetting")), setting);
}

QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

// The argument order is easy to mix up, as all are strings: after the meeting number and password
// come the first phone number, the digits to enter once connected, and the alternative number.
void fill(ConfJoinTextDialog &dialog, const QString &password,
          const QString &link = QStringLiteral("https://j.example/100200300"))
{
    dialog.fillInvitationText(QStringLiteral("演示用户"), link, QStringLiteral("100200300"), password,
                              QStringLiteral("4001234567"), QStringLiteral("100200300#"),
                              QStringLiteral("02161234567"));
}

// Does nothing unless the environment variable names a folder, so ordinary runs write no files.
void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class TestConfJoinDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void sectionsFollowTheSwitch_data();
    void sectionsFollowTheSwitch();
    void copiedInvitation_data();
    void copiedInvitation();
    void longLinkIsElidedButCopiedWhole();
    void linkDialogCopiesItsLink();
};

// "fixedSize" follows the number of comma-separated parts, not of visible sections: three parts
// leave the dialog resizable, and so does ",,", which shows no section at all. One or two parts
// fix the size. Tokens are found as substrings, which is why a name wrapped in other letters still
// shows the phone section.
void TestConfJoinDialogs::sectionsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("all") << allSections << true << true << true << false;
    QTest::newRow("link and hardware")
        << "showMeetingCopyUrl,showMeetingRookInviteUrl" << true << true << false << true;
    QTest::newRow("token inside a word") << "xshowMeetingPhoneInviteUrlx" << false << false << true << true;
    QTest::newRow("three empty parts") << ",," << false << false << false << false;
}

void TestConfJoinDialogs::sectionsFollowTheSwitch()
{
    QFETCH(QString, setting);
    QFETCH(bool, link);
    QFETCH(bool, hardware);
    QFETCH(bool, phone);
    QFETCH(bool, fixedSize);
    useSetting(setting);
    ConfJoinTextDialog dialog;
    // The password must not be empty here: lb_22 is its line and would be hidden without one, even
    // with the hardware section on.
    fill(dialog, QStringLiteral("1234"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"lb_title3", "lb_11"})
        QCOMPARE(label(&dialog, name)->isVisible(), link);
    for (const char *name : {"lb_title4", "lb_21", "lb_22"})
        QCOMPARE(label(&dialog, name)->isVisible(), hardware);
    for (const char *name : {"lb_title_phone", "lb_link_number", "lb_pstn", "lb_voice"})
        QCOMPARE(label(&dialog, name)->isVisible(), phone);
    QCOMPARE(dialog.layout()->sizeConstraint() == QLayout::SetFixedSize, fixedSize);
    for (QLabel *text : dialog.findChild<QWidget *>(QStringLiteral("widgetlink"))->findChildren<QLabel *>())
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(label(&dialog, "lb_title2")->text(), QStringLiteral("演示用户 邀请您参加视频会议"));
    // The row's name becomes part of the file name with hyphens for spaces, for example
    // "confjointext-link-and-hardware", so the rows don't overwrite each other's picture.
    saveShot(&dialog,
             QStringLiteral("confjointext-") +
                 QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
}

// The line breaks belong to particular sections: the link ends with a blank line, the hardware
// part ends without a break, and the phone part brings its own two in front. The password line can
// thus be put between the last two. It belongs to the hardware section, so "link only" leaves it
// out although one is set.
void TestConfJoinDialogs::copiedInvitation_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("演示用户 邀请您参加视频会议\n\n");
    const QString link = QStringLiteral("客户端入会链接：\nhttps://j.example/100200300\n\n");
    const QString hardware = QStringLiteral("硬件终端入会：\n拨打云会议室号：100200300");
    const QString phone =
        QStringLiteral("\n\n电话语音入会：\n点击拨打号码：4001234567\n按语音提示输入：100200300#\n"
                       "或拨打：02161234567\n");
    QTest::newRow("all, password") << allSections << "1234"
                                   << head + link + hardware + QStringLiteral("\n入会密码：1234") + phone;
    QTest::newRow("all, no password") << allSections << "" << head + link + hardware + phone;
    QTest::newRow("link only") << "showMeetingCopyUrl"
                               << "1234" << head + link;
    QTest::newRow("link and hardware, no password") << "showMeetingCopyUrl,showMeetingRookInviteUrl"
                                                    << "" << head + link + hardware;
    QTest::newRow("hardware and phone, password")
        << "showMeetingRookInviteUrl,showMeetingPhoneInviteUrl"
        << "9" << head + hardware + QStringLiteral("\n入会密码：9") + phone;
    // With no section the heading is still copied, including its trailing blank line.
    QTest::newRow("none") << ""
                          << "1234" << head;
}

void TestConfJoinDialogs::copiedInvitation()
{
    QFETCH(QString, setting);
    QFETCH(QString, password);
    QFETCH(QString, text);
    useSetting(setting);
    ConfJoinTextDialog dialog;
    fill(dialog, password);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The password line can be judged only with the hardware section on, since it is hidden along
    // with that section.
    if (setting.contains(QLatin1String("showMeetingRookInviteUrl")))
        QCOMPARE(label(&dialog, "lb_22")->isVisible(), !password.isEmpty());
    // The spy is connected before the click, as the signal is emitted during it. One click must
    // copy, signal once and close the dialog.
    QSignalSpy copied(&dialog, &ConfJoinTextDialog::sigCopyText);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_copy")), Qt::LeftButton);
    QCOMPARE(copied.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void TestConfJoinDialogs::longLinkIsElidedButCopiedWhole()
{
    useSetting(allSections);
    // 29 characters plus 80 make 109, far more than fits into the label's 308 pixels.
    const QString longLink = QStringLiteral("https://join.example/meeting/") + QString(80, QLatin1Char('a'));
    ConfJoinTextDialog dialog;
    fill(dialog, QStringLiteral("1234"), longLink);
    // Filled, not yet shown: the whole link.
    QCOMPARE(label(&dialog, "lb_11")->text(), longLink);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *shown = label(&dialog, "lb_11");
    // U+2026 is the single ellipsis character, not three dots. The width is measured in the
    // label's own font, ellipsis included.
    QVERIFY(shown->text().endsWith(QChar(0x2026)));
    QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= 308);
    // Eliding changes the label's text, so the invitation must be built from the stored link and
    // not from what the label shows.
    QVERIFY(dialog.invitationText().contains(longLink));
    saveShot(&dialog, QStringLiteral("confjointext-long-link"));
}

void TestConfJoinDialogs::linkDialogCopiesItsLink()
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    ConfJoinLinkDialog dialog(&owner);
    // The form's placeholder stays until setLinkText() is called, so the link has to be set before
    // the dialog is shown.
    QCOMPARE(label(&dialog, "lb_link")->text(), QStringLiteral("TextLabel"));
    dialog.setLinkText(QStringLiteral("https://j.example/100200300"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.width(), 420);
    QVERIFY(dialog.windowFlags() & Qt::SubWindow);
    QVERIFY(dialog.dimMask());
    QCOMPARE(label(&dialog, "lb_title")->text(), QStringLiteral("入会链接邀请"));
    saveShot(&dialog, QStringLiteral("confjoinlink"));
    QSignalSpy closed(&dialog, &ConfJoinLinkDialog::sigCloseDialog);
    // QDialog closes on Escape by default; this dialog has to stay open and is closed here by the
    // copy button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_copy")), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("https://j.example/100200300"));
}

TAMARO_TEST_MAIN(TestConfJoinDialogs)
#include "tst_confjoindialogs.moc"
