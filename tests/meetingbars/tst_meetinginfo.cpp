/*
 * Covers the dialogs around a meeting's own data: the rename check and its dialog, the information
 * popover, the invitation text and panel, the conversion of a display map into a record, and the
 * audio page. Popover, invitation text and panel share one demo record, whose values reappear
 * literally in the expected texts. Text rules are tested through functions that need no window,
 * and the widgets are then checked for applying them. The user's cache and the clipboard are
 * shared by the whole run, so a test that depends on them sets or overwrites them first. The audio
 * page works on a fake engine that records the calls made to it.
 */
#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <audiopagedialog.h>
#include <cachekeys.h>
#include <infoshow.h>
#include <invitelink.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovmodifynamedialog.h>
#include <ovslider.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Only the password varies between callers, with an empty one standing for a meeting without a
// password. showJoinLink keeps its default here and is set by the tests that depend on it.
OvMeetingDisplayInfo demoInfo(const QString &password = QStringLiteral("1234"))
{
    OvMeetingDisplayInfo info;
    info.displayName = QStringLiteral("演示用户");
    info.joinLink = QStringLiteral("tamaro://joinmeeting?number=100200300");
    info.password = password;
    info.phoneDialLink = QStringLiteral("+0-000-0000");
    info.phoneNumber = QStringLiteral("000-0001");
    info.phoneVoiceCode = QStringLiteral("100200300#");
    info.meetingNumber = QStringLiteral("100200300");
    return info;
}

} // namespace

class TestMeetingInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }

    void renameRules_data();
    void renameRules();
    void renameSubmitsTheTrimmedName();
    void popoverHeights_data();
    void popoverHeights();
    void popoverArrowAndLeaving();
    void popoverCopiesTheNumber();
    void invitationText_data();
    void invitationText();
    void invitationPanelHidesTheLinkItMayNotShow();
    void displayMapBecomesTheRecord();
    void devicePageSlidersAndToasts();
};

// Each row gives the typed text, the allowed characters and the expected result. The current name
// is "Current" throughout, so only the two rows with that text count as unchanged.
void TestMeetingInfo::renameRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<int>("check");
    const QString server = QStringLiteral("\\u4e00-\\u9fa5;a-zA-Z;0-9");
    // The results travel as int, so the enum needs no registration as a meta type for the data
    // table.
    const int off = int(ModifyNameCheck::Disabled);
    const int warn = int(ModifyNameCheck::Warning);
    const int ok = int(ModifyNameCheck::Accepted);
    // The length limits: 1 and 41 characters are refused outright, while the last row has 41 with
    // its blank, 40 once trimmed, and is accepted.
    QTest::newRow("one character") << "a" << server << off;
    QTest::newRow("41 characters") << QString(41, QLatin1Char('a')) << server << off;
    QTest::newRow("unchanged") << "Current" << server << off;
    QTest::newRow("unchanged with blanks") << " Current "
                                           << "" << off;
    // Two blanks give a warning, not Disabled, although trimming leaves nothing of them.
    QTest::newRow("two blanks") << "  " << server << warn;
    QTest::newRow("chinese letters digits") << QString::fromUtf8("王五Wang5") << server << ok;
    QTest::newRow("with a blank") << "a b" << server << warn;
    // The four escaped bytes are one emoji in UTF-8, which takes two UTF-16 units in a QString.
    QTest::newRow("with an emoji") << QString::fromUtf8("王五\xF0\x9F\x98\x80") << server << warn;
    // An empty list allows every character, here the blank and the exclamation mark as well.
    QTest::newRow("both lists empty") << "a b!"
                                      << "" << ok;
    // The list ends in a lone blank after the last semicolon, which allows blanks. The next row
    // lacks it and warns for the same text, so the blanks around a name are checked too and not
    // just trimmed away.
    QTest::newRow("blank around, blank allowed") << " Ann "
                                                 << "a-z;A-Z; " << ok;
    QTest::newRow("blank around, not allowed") << " Ann "
                                               << "a-z;A-Z" << warn;
    QTest::newRow("40 after trimming") << QStringLiteral(" ") + QString(40, QLatin1Char('a')) << "" << ok;
}

void TestMeetingInfo::renameRules()
{
    QFETCH(QString, text);
    QFETCH(QString, allowed);
    QFETCH(int, check);
    QCOMPARE(int(checkModifiedName(text, QStringLiteral("Current"), allowed)), check);
}

void TestMeetingInfo::renameSubmitsTheTrimmedName()
{
    // The first list is emptied so that the default list applies. That one ends in a blank,
    // without which the padded name further down would be refused.
    OvCache::instance()->set(QString(), cacheKeyNameSupportCharacters());
    OvCache::instance()->set(QStringLiteral("\\u4e00-\\u9fa5;a-zA-Z;0-9; "),
                             cacheKeyNameDefaultSupportCharacters());
    OvModifyNameDialog dialog;
    dialog.setName(QStringLiteral("Ann"));
    auto *sure = dialog.findChild<QPushButton *>(QStringLiteral("sureBtn"));
    auto *input = dialog.findChild<QLineEdit *>(QStringLiteral("inputLine"));
    auto *error = dialog.findChild<QLabel *>(QStringLiteral("label_error"));
    // The input still holds the current name, and an unchanged name cannot be submitted.
    QVERIFY(!sure->isEnabled());
    // The exclamation mark is not in the list: the error appears and the button stays disabled.
    input->setText(QStringLiteral("a!b"));
    QVERIFY(!sure->isEnabled());
    QVERIFY(!error->isHidden());
    input->setText(QStringLiteral("  王五 "));
    QVERIFY(sure->isEnabled());
    QVERIFY(error->isHidden());
    QSignalSpy submitted(&dialog, &OvModifyNameDialog::sigSureBtnClicked);
    sure->click();
    // Listeners get the name without its blanks, and the dialog takes the same trimmed text as its
    // current name.
    QCOMPARE(submitted.first().value(0).toString(), QStringLiteral("王五"));
    QCOMPARE(dialog.currentName(), QStringLiteral("王五"));
    // The submitted name is now the current one, so typing it again counts as unchanged.
    input->setText(QStringLiteral("王五"));
    QVERIFY(!sure->isEnabled());
}

// A hidden password is a layout of its own, not the same as having none: the height falls from 147
// by 25 without a password, but by 37 when it is hidden.
void TestMeetingInfo::popoverHeights_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("hidePassword");
    QTest::addColumn<int>("height");
    QTest::newRow("password") << "1234" << false << 147;
    QTest::newRow("no password") << "" << false << 122;
    QTest::newRow("hidden password") << "1234" << true << 110;
}

void TestMeetingInfo::popoverHeights()
{
    QFETCH(QString, password);
    QFETCH(bool, hidePassword);
    QFETCH(int, height);
    QWidget window;
    InfoShow info(&window);
    info.setMeetingInfo(demoInfo(password), hidePassword);
    QCOMPARE(info.size(), QSize(395, height));
    // isHidden() tells whether the row itself was hidden. The window is never shown in this test,
    // so isVisible() would be false for every row.
    QCOMPARE(info.findChild<QWidget *>(QStringLiteral("pwdWidget"))->isHidden(),
             password.isEmpty() || hidePassword);
    QVERIFY(info.findChild<QWidget *>(QStringLiteral("linkWidget"))->isHidden());
}

void TestMeetingInfo::popoverArrowAndLeaving()
{
    QWidget window;
    window.resize(800, 600);
    // The parent is shown because the test asks for isVisible(), which is true for a child widget
    // only while its parents are shown.
    window.show();
    InfoShow info(&window);
    info.compactLayout();
    info.showTitleOnly(QStringLiteral("  Demo room  "));
    QCOMPARE(info.size(), QSize(395, 67));
    QCOMPARE(info.findChild<QLabel *>(QStringLiteral("label_MeetingDisplay"))->text(),
             QStringLiteral("Demo room"));
    // The shift takes effect with the next resize, here the first show.
    info.setArrowOffset(-30);
    info.show();
    // The arrow is 14 wide and centred in 395: (395 - 14) / 2 is 190 in whole numbers, and the
    // shift of -30 moves it to 160.
    QCOMPARE(info.arrowX(), -30 + (395 - 14) / 2);
    // Up through the arrow keeps it, through the band beside it hides it.
    QMouseEvent throughArrow(QEvent::MouseMove, QPointF(info.arrowX() + 7, 22), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
    // The event goes straight to the widget, so the real pointer does not matter. Its x is 160 + 7
    // = 167, the middle of the arrow.
    QCoreApplication::sendEvent(&info, &throughArrow);
    QVERIFY(info.isVisible());
    QMouseEvent beside(QEvent::MouseMove, QPointF(info.arrowX() + 40, 22), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    // Same height, but x is 160 + 40 = 200, beyond the arrow's right edge at 174.
    QCoreApplication::sendEvent(&info, &beside);
    QVERIFY(!info.isVisible());
}

void TestMeetingInfo::popoverCopiesTheNumber()
{
    QWidget window;
    window.show();
    InfoShow info(&window);
    info.setMeetingInfo(demoInfo(), false);
    info.show();
    QSignalSpy copied(&info, &InfoShow::sigCopyFinished);
    // The press alone has to copy and close the popover; no release follows.
    QTest::mousePress(info.findChild<QWidget *>(QStringLiteral("copy_number_icon")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("100200300"));
    QVERIFY(!info.isVisible());
    QCOMPARE(copied.size(), 1);
    // The second argument says which of the entries was copied.
    QCOMPARE(copied.first().value(1).toString(), QStringLiteral("number"));
}

void TestMeetingInfo::invitationText_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("showLink");
    QTest::addColumn<QString>("text");
    const QString header = QStringLiteral("演示用户的云会议室 邀请您参加视频会议\n\n");
    const QString link = QStringLiteral("客户端入会链接：\ntamaro://joinmeeting?number=100200300\n\n");
    const QString hardware = QStringLiteral("硬件终端入会：\n拨打云会议室号：100200300");
    const QString pwd = QStringLiteral("\n入会密码：1234");
    const QString phone = QStringLiteral("\n\n电话语音入会：\n点击拨打号码：+0-000-0000\n或拨打：000-0001\n"
                                         "按语音提示输入：100200300#\n");
    const QString all =
        QStringLiteral("showMeetingCopyUrl,showMeetingRookInviteUrl,showMeetingPhoneInviteUrl");
    // The three bits of the counter stand for the three words of the setting, so every combination
    // is tried, each with and without a password and link: 8 x 2 x 2 = 32 rows. With 0 the setting
    // is empty and only the header is left.
    for (int words = 0; words < 8; ++words) {
        QStringList parts;
        if (words & 1)
            parts << QStringLiteral("showMeetingCopyUrl");
        if (words & 2)
            parts << QStringLiteral("showMeetingRookInviteUrl");
        if (words & 4)
            parts << QStringLiteral("showMeetingPhoneInviteUrl");
        for (const bool withPassword : {true, false}) {
            for (const bool showLink : {true, false}) {
                QString expected = header;
                // The link needs both its word in the setting and the record's permission. For
                // words = 5 without permission the text is the header followed by the phone part.
                if ((words & 1) && showLink)
                    expected += link;
                // The password belongs to the hardware part, so without that word it appears
                // nowhere, even if the meeting has one.
                if (words & 2)
                    expected += hardware + (withPassword ? pwd : QString());
                if (words & 4)
                    expected += phone;
                // addRow() formats like printf, and the two bool values are passed as int, so they
                // show as 0 or 1 in the row's name.
                QTest::addRow("words %d, password %d, link %d", words, withPassword, showLink)
                    << parts.join(QLatin1Char(',')) << (withPassword ? "1234" : "") << showLink << expected;
            }
        }
    }
    // Repeats words = 7 with password and link, but with the setting and the expected text written
    // out instead of put together by the loop.
    QTest::newRow("all, thirteen lines") << all << "1234" << true << header + link + hardware + pwd + phone;
}

void TestMeetingInfo::invitationText()
{
    QFETCH(QString, setting);
    QFETCH(QString, password);
    QFETCH(bool, showLink);
    QFETCH(QString, text);
    OvMeetingDisplayInfo info = demoInfo(password);
    info.showJoinLink = showLink;
    QCOMPARE(InviteLink::invitationText(info, setting), text);
}

void TestMeetingInfo::invitationPanelHidesTheLinkItMayNotShow()
{
    InviteLink panel;
    // Taken before the record is set, as the height without the link row is checked against it.
    const int height = panel.height();
    OvMeetingDisplayInfo info = demoInfo();
    // 200 wide letters cannot fit the label, which forces the ellipsis.
    info.displayName = QString(200, QLatin1Char('W'));
    info.showJoinLink = false;
    panel.setInviteInfo(info);
    // The test never calls show(), so setting the record has to open the panel by itself.
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.height(), height - 18);
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("widget"))->isHidden());
    auto *name = panel.findChild<QLabel *>(QStringLiteral("lb_name"));
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    // As plain text, a name with tags in it is shown as typed and not interpreted.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lb_meetnum"))->text(),
             QStringLiteral("拨打云会议室号：100200300"));
    panel.findChild<QPushButton *>(QStringLiteral("btn_copy"))->click();
    // Only the label is shortened. The copied text starts with all 200 letters, and the link that
    // may not be shown must not get out through the clipboard either.
    QVERIFY(QApplication::clipboard()->text().startsWith(info.displayName + QStringLiteral("的云会议室")));
    QVERIFY(!QApplication::clipboard()->text().contains(info.joinLink));
    panel.findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
    QVERIFY(!panel.isVisible());
}

void TestMeetingInfo::displayMapBecomesTheRecord()
{
    // The name comes out as text3 here, with text1 empty, and the link as text2, as long as the
    // map has no link of its own under "inviteLink".
    const QVariantMap map{{"text1", ""},     {"text2", "L"},          {"text3", "Owner"},
                          {"text5", "9876"}, {"number", "100200301"}, {"showInviteLink", false}};
    const OvMeetingDisplayInfo info = OvMeetingDisplayInfo::fromDisplayMap(map);
    QCOMPARE(info.displayName, QStringLiteral("Owner"));
    QCOMPARE(info.joinLink, QStringLiteral("L"));
    QCOMPARE(info.password, QStringLiteral("9876"));
    QCOMPARE(info.meetingNumber, QStringLiteral("100200301"));
    QVERIFY(!info.showJoinLink);
    // Works on a copy with one more entry: text2 is still there, but "inviteLink" takes precedence
    // over it.
    QVariantMap configured = map;
    configured.insert(QStringLiteral("inviteLink"), QStringLiteral("https://invite"));
    QCOMPARE(OvMeetingDisplayInfo::fromDisplayMap(configured).joinLink, QStringLiteral("https://invite"));
}

void TestMeetingInfo::devicePageSlidersAndToasts()
{
    // Declared first and so destroyed last: the page uses the adaptor and the adaptor uses the
    // engine.
    FakeRookSdk engine;
    std::unique_ptr<RookSdkAdaptor> adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(&engine, OvMeetingKitConfigs());
    AudioPageDialog page(nullptr, adaptor.get());
    page.show();
    auto *speaker = page.findChild<OvSlider *>(QStringLiteral("slider_speaker"));
    // Drops whatever was recorded while the page was set up and shown, so that the count below
    // belongs to the slider alone.
    engine.clearCalls();
    speaker->setValue(35);
    const QVector<FakeCall> set = engine.callsNamed(QStringLiteral("setSpeakerVolume"));
    // One movement must give exactly one call, with the slider's value passed on unscaled.
    QCOMPARE(set.size(), 1);
    QCOMPARE(set.first().args.value(0).toInt(), 35);
    RookSDK::OvMediaDevInfo builtIn;
    builtIn.devId = "mic-1";
    builtIn.devName = "System Default";
    // The list has a single device, which must land in the microphone box with its English default
    // name shown in translation.
    page.onDeviceChanged(1, {builtIn});
    auto *mic = page.findChild<OvComboBox *>(QStringLiteral("comboBox_mic"));
    QCOMPARE(mic->itemText(0), QStringLiteral("系统默认"));
    // The only item: a toast instead of choosing a device.
    engine.clearCalls();
    // Called directly with the index of that item; the fake engine's record shows that no device
    // was chosen.
    page.onMicComboActivated(0);
    QVERIFY(engine.callsNamed(QStringLiteral("chooseDev")).isEmpty());
    QSignalSpy capture(&page, &AudioPageDialog::sigAudioCaptureWhenShare);
    // setChecked() signals nothing if the state stays the same, so the single signal also shows
    // that the box started unchecked.
    page.findChild<QCheckBox *>(QStringLiteral("checkBox_share"))->setChecked(true);
    QCOMPARE(capture.size(), 1);
    QVERIFY(page.captureAudioWhenSharing());
    // The slot is looked up by its exact text, and indexOfSlot() gives -1 if it is missing, so
    // this spelling has to stay as it is.
    QVERIFY(page.metaObject()->indexOfSlot("onSpkearVolumeScalerChanged()") >= 0);
}

TAMARO_TEST_MAIN(TestMeetingInfo)
#include "tst_meetinginfo.moc"
