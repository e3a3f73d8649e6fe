// Every path the meeting bars and the meeting kit name is in the built bundle, including the paths that
// are aliases of another picture and every level and layout a pattern is filled with.

#include <meetingbarsresources.h>
#include <meetingkitresources.h>

#include <QResource>
#include <QtTest>

// A path is only text to the compiler, so a misspelt or dropped picture would show up as a blank
// icon at run time. Here each path becomes a data row of its own and is opened once.
class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void namedPathIsInTheBundle_data();
    void namedPathIsInTheBundle();
};

void TestResourcePaths::initTestCase()
{
    // QtTest runs no test function after initTestCase has failed, so a bundle that cannot be
    // registered gives one clear failure instead of one per path.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") + "/OvMeetingkit.rcc"));
}

void TestResourcePaths::namedPathIsInTheBundle_data()
{
    QTest::addColumn<QString>("path");
    // The name can be a temporary, because newRow keeps its own copy of the tag.
    const auto row = [](const QByteArray &name, const QString &path) {
        QTest::newRow(name.constData()) << path;
    };
    namespace Bars = MeetingBarsResources;
    namespace Kit = MeetingKitResources;
    // The path serves as the row name too, so a failure names the picture or style sheet. A new
    // constant is checked only once it is added to this list.
    for (const char *path : {Bars::silentMicIcon,
                             Bars::openMicIcon,
                             Bars::openCameraIcon,
                             Bars::cameraIcon,
                             Bars::copyIcon,
                             Bars::arrowIcon,
                             Bars::hideSmallWindowIcon,
                             Bars::exitSmallWindowIcon,
                             Bars::inOutHideIcon,
                             Bars::inOutShowIcon,
                             Bars::inviteLinkBackground,
                             Bars::inviteLinkRoundedBackground,
                             Bars::contentBarLockPicture,
                             Bars::shareLockGreenIcon,
                             Bars::shareLockWhiteIcon,
                             Bars::bottomToolBarStyleSheet,
                             Bars::shareToolBarStyleSheet,
                             Bars::meetingSettingsStyleSheet,
                             Bars::muteRequestStyleSheet,
                             Bars::applyRequestDetailStyleSheet,
                             Bars::modifyNameStyleSheet,
                             Bars::waitingRoomBubbleStyleSheet,
                             Bars::meetingBubbleStyleSheet,
                             Bars::handUpStyleSheet,
                             Bars::audioModeStyleSheet,
                             Bars::inviteLinkStyleSheet,
                             Bars::suspendWaitRoomStyleSheet,
                             Bars::dtmfStyleSheet,
                             Bars::inOutReminderStyleSheet,
                             Bars::infoStyleSheet,
                             Kit::versionFile,
                             Kit::requestContentPicture,
                             Kit::shareAudioPicture,
                             Kit::phoneIcon})
        row(path, QString::fromLatin1(path));
    // Pictures whose bytes another path already has: aliases in the bundle.
    row("full-screen restore",
        QString::fromLatin1(Bars::bottomBarFolder) + "ic_meeting_fullscreen_restore.svg");
    row("hands down", QString::fromLatin1(Bars::barFolder) + "Common/ic_meeting_hands_down.svg");
    row("subtitle history",
        QString::fromLatin1(Bars::bottomBarFolder) + "ic_meeting_history_subtitle_normal.svg");
    // These two paths are written out in full, so they must be kept equal to the places that use
    // them by hand.
    row("title-bar close", QStringLiteral(":/res/titlebar/ic_close.svg"));
    row("last start frame", QStringLiteral(":/res/newhome/leftMenu/start/startmeeting_14.svg"));
    // Both ends count: levels 0 to 10 are eleven steps, which with the two patterns make 22 rows.
    // The bar uses icon 10 for a full level.
    for (int level = 0; level <= 10; ++level) {
        const QByteArray name = "level " + QByteArray::number(level);
        row(name + " bar", QString::fromLatin1(Bars::micLevelIconPattern).arg(level));
        row(name + " cell", QString::fromLatin1(Kit::cellMicIconPattern).arg(level));
    }
    // The muted picture fits the same pattern, with the word "mute" in the place of the level
    // number.
    row("muted cell", QString::fromLatin1(Kit::cellMicIconPattern).arg(QStringLiteral("mute")));
    // Six layouts with two endings each make twelve rows. The pattern takes the layout first and
    // the ending second, so "speaker" gives one row with an empty ending and one with "_checked".
    for (const char *layout : {"speaker", "smallContent", "focus", "content", "ac", "gallery"}) {
        for (const QString &checked : {QString(), QStringLiteral("_checked")})
            row(QByteArray(layout) + checked.toLatin1(),
                QString::fromLatin1(Kit::layoutIconPattern).arg(QLatin1String(layout), checked));
    }
}

void TestResourcePaths::namedPathIsInTheBundle()
{
    QFETCH(QString, path);
    QFile file(path);
    // QFile reads paths that start with ":/" from the registered bundle, so opening fails exactly
    // when the entry is absent.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // An entry can exist and still hold no bytes, which open alone would accept.
    QVERIFY2(file.size() > 0, qPrintable(path));
}

// Only resources and QFile are used, no widget or pixmap, so the test runs without a GUI
// application.
TAMARO_TEST_GUILESS_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
