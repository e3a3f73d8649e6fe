// The advanced media page through its engine: the lists and the one request at build, every choice's keys
// and request or restart hint, restoring a section and the restart it asks for, voice enhancement with its
// declaration, the voice print in a temporary profile folder, the back button and the notice.

#include "fakemediamanualengine.h"
#include "testenvironment.h"

#include <apprestart.h>
#include <cachekeys.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovlineeditdropbox.h>
#include <ovmediamanualchoices.h>
#include <ovmediamanualsettingpage.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>
#include <voiceprint.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using Request = FakeMediaManualEngine::Request;

// init() selects this user in the cache before it clears the manual media keys.
constexpr qint32 manualUserId = 5504;

// A list number in these tests is an index into this table. Numbers 0 to 2 belong to the audio
// section and 3 to 6 to the video section; everyChoiceStoresAndActs() picks the section by that
// split, so the order must be kept.
const char *const listNames[] = {
    "comboBox_AudioManual_useOsHandle",     "comboBox_AudioManual_cleanReplyVoice",
    "comboBox_AudioManual_backgroundNoise", "comboBox_VideoManual_encodeSpeed",
    "comboBox_VideoManual_decodeSpeed",     "comboBox_VideoManual_capture",
    "comboBox_VideoManual_render"};

// Finds a full cache key by its last path segment. The slash is part of the match, so a name can't
// match the tail of a longer segment. A name that fits no key gives an empty string.
QString keyNamed(const QString &name)
{
    for (const QString &key : manualMediaKeys()) {
        if (key.endsWith(QLatin1Char('/') + name))
            return key;
    }
    return QString();
}

// Finds a dialog's button by its sign: in these tests 1 confirms or agrees, 0 cancels or
// disagrees. Callers click the result without checking it, so a dialog passed in must have a
// button with that sign.
OvDialogButton *signButton(QDialog *dialog, int sign)
{
    for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

// Collects the visible dialogs with this object name. Hidden ones are left out, so a dialog that
// was closed but still exists as a widget does not count.
QList<OvDialog *> shownDialogs(const QString &name)
{
    QList<OvDialog *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<OvDialog *>(widget);
        if (dialog && dialog->objectName() == name && dialog->isVisible())
            found.append(dialog);
    }
    return found;
}
} // namespace

// Each test seeds the cache if it needs stored choices, builds the page with makePage(), acts on
// its widgets and then compares the fake engine's requests with the cache and the labels. Building
// the page already sends a request, so tests that look at a later action call takeRequests() once
// beforehand to discard it. Visibility checks need the page shown and the right section selected
// first.
class TestOvMediaManualSettingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyStoreShowsTheDefaultsAndSendsThemOnce();
    void storedChoicesAreShownAndSent();
    void signInSendsTheStoredChoicesWithTheMicrophoneVolume_data();
    void signInSendsTheStoredChoicesWithTheMicrophoneVolume();
    void everyChoiceStoresAndActs_data();
    void everyChoiceStoresAndActs();
    void anIndexOutsideTheListChangesNothing();
    void restoreSetsTheSectionsDefaultsAndRestarts_data();
    void restoreSetsTheSectionsDefaultsAndRestarts();
    void restartHintsRestart();
    void backNamesTheSectionOnShow_data();
    void backNamesTheSectionOnShow();
    void noticeNamesItsSectionAndLinksInTheThemeColour_data();
    void noticeNamesItsSectionAndLinksInTheThemeColour();
    void voiceEnhancementRowFollowsTheCustomisation();
    void declarationAnswers_data();
    void declarationAnswers();
    void storedPermissionSkipsTheDeclaration();
    void voicePrintCanBeDeleted_data();
    void voicePrintCanBeDeleted();
    void voicePrintFolderFollowsTheProfile_data();
    void voicePrintFolderFollowsTheProfile();
    void voicePrintSearchCountsOnlyFiles();
    void languageChangeKeepsTheChoicesAndTheConfirmation();

private:
    void makePage(bool enhancement = false);
    // Takes an index into listNames and gives null if the page has no such box.
    OvLineEditDropBox *box(int list) const
    {
        return m_page->findChild<OvLineEditDropBox *>(QLatin1String(listNames[list]));
    }
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    // Opens the restore confirmation from the notice's link and clicks the button with the given
    // sign.
    void confirmRestore(int sign);

    // Null until makePage() sets it, and replaced by each further call, so a test must build the
    // page before it touches the engine.
    FakeMediaManualEngine *m_engine = nullptr;
    std::unique_ptr<OvMediaManualSettingPage> m_page;
    // Stands in for the user's profile folder. init() replaces it for each test, which also
    // deletes the previous folder with any voice print in it.
    std::unique_ptr<QTemporaryDir> profile;
    // Counts the calls of the restarter installed in initTestCase(), which takes the place of a
    // real restart.
    int restarts = 0;
};

void TestOvMediaManualSettingPage::initTestCase()
{
    useTemporaryHome();
    // Installed once for the whole run, so the counter has to be set back to 0 before each test.
    setAppRestarter([this] { ++restarts; });
}

void TestOvMediaManualSettingPage::init()
{
    OvCache::instance()->setUser(manualUserId);
    // Several tests expect the defaults or a missing key, so no choice stored by an earlier test
    // may remain.
    for (const QString &key : manualMediaKeys())
        OvCache::instance()->remove(key);
    profile = std::make_unique<QTemporaryDir>();
    QVERIFY(profile->isValid());
    // Set again for each test, because the folder is new each time and
    // voicePrintFolderFollowsTheProfile() can leave the variable empty.
    qputenv("USERPROFILE", QFile::encodeName(profile->path()));
    restarts = 0;
}

void TestOvMediaManualSettingPage::cleanup()
{
    // The page goes first, then the dialogs still open are closed. One left behind would be
    // counted by shownDialogs() in the next test, where confirmRestore() expects exactly one.
    m_page.reset();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<OvDialog *>(widget))
            widget->close();
    }
}

// The enhancement switch is set on the fake engine before the page is constructed, so the page can
// find it from the start without a clientConfigArrived signal.
void TestOvMediaManualSettingPage::makePage(bool enhancement)
{
    m_engine = new FakeMediaManualEngine;
    m_engine->enhancement = enhancement;
    m_page = std::make_unique<OvMediaManualSettingPage>(nullptr, m_engine);
    m_page->resize(504, 600);
}

void TestOvMediaManualSettingPage::confirmRestore(int sign)
{
    // The link is activated by its signal, without a real click on the text. The dialog must be
    // visible as soon as the signal returns, since nothing waits for it here.
    emit child<QLabel>("label_AudioManual_notice")->linkActivated(QStringLiteral(" "));
    const QList<OvDialog *> shown = shownDialogs(QStringLiteral("restoreDialog"));
    QCOMPARE(shown.size(), 1);
    QTest::mouseClick(signButton(shown.first(), sign), Qt::LeftButton);
}

void TestOvMediaManualSettingPage::emptyStoreShowsTheDefaultsAndSendsThemOnce()
{
    makePage();
    QStringList shown;
    for (int list = 0; list < 7; ++list)
        shown.append(box(list)->text());
    QCOMPARE(shown, QStringList({"关闭", "自动", "自动", "自动", "自动", "自动", "自动"}));
    // One call carries all six pairs of {item, type}. The first list rests on its entry 0, "关闭",
    // which has type 2, hence {0, 2}; the other defaults have type 0. Item 3, the microphone
    // volume, belongs to the sign-in request and is absent here.
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{0, 2}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}}));
    QStringList entries;
    for (const OvLineDropBoxData &entry : box(6)->dropListData())
        entries.append(entry.text);
    // The order matters beyond looks, because a choice is stored by its position: OpenGL is index
    // 4 in this list.
    QCOMPARE(entries, QStringList({"自动", "Direct3D11", "Direct3D9", "Windows GDI", "OpenGL"}));
    // The page starts on the video section.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_Video"));
}

void TestOvMediaManualSettingPage::storedChoicesAreShownAndSent()
{
    OvCache *cache = OvCache::instance();
    // Each choice is stored twice: its position in the list, which decides the text shown, and
    // under the "Data" key its type, which goes to the engine. Here position 1 shows "增强" while
    // type 6 is sent as {1, 6}.
    cache->set(qint32(1), cacheKeyCleanReplyVoice());
    cache->set(qint32(6), cacheKeyCleanReplyVoiceData());
    cache->set(qint32(4), cacheKeyBackNoise());
    cache->set(qint32(5), cacheKeyBackNoiseData());
    cache->set(qint32(1), cacheKeyDecodeSpeed());
    cache->set(qint32(7), cacheKeyDecodeSpeedData());
    cache->set(qint32(2), cacheKeyCpature());
    cache->set(qint32(12), cacheKeyCpatureData());
    // The stored switch is sent as {4, 1} although the fake engine's enhancement is off in this
    // test.
    cache->set(true, cacheKeyEnhanceVoice());
    makePage();
    QCOMPARE(box(1)->text(), QStringLiteral("增强"));
    QCOMPARE(box(2)->text(), QStringLiteral("高(适合更嘈杂环境)"));
    QCOMPARE(box(4)->text(), QStringLiteral("禁用（软解码）"));
    QCOMPARE(box(5)->text(), QStringLiteral("MediaFundation"));
    // Capture and render are the engine's at start-up, not sent here.
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{0, 2}, {1, 6}, {2, 5}, {4, 1}, {5, 0}, {6, 7}}}));
}

void TestOvMediaManualSettingPage::signInSendsTheStoredChoicesWithTheMicrophoneVolume_data()
{
    QTest::addColumn<bool>("autoVolume");
    QTest::newRow("automatic microphone volume") << true;
    QTest::newRow("manual microphone volume") << false;
}

// After a restart the engine runs with the stored choices before any settings page is opened.
void TestOvMediaManualSettingPage::signInSendsTheStoredChoicesWithTheMicrophoneVolume()
{
    QFETCH(bool, autoVolume);
    OvCache *cache = OvCache::instance();
    // Only the "Data" keys are set, without the positions, which shows that the sign-in request is
    // built from the types alone. No page is made either.
    cache->set(qint32(2), cacheKeyCleanReplyVoiceData());
    cache->set(qint32(7), cacheKeyEncodeSpeedData());
    cache->set(true, cacheKeyEnhanceVoice());
    cache->set(autoVolume, cacheKeyAutoAdjustMicEnergy());
    // The microphone volume comes last as item 3, with 1 for automatic and 2 for manual.
    QCOMPARE(signInManualMediaChoices(),
             Request({{0, 2}, {1, 2}, {2, 0}, {4, 1}, {5, 7}, {6, 0}, {3, autoVolume ? 1 : 2}}));
    // Taken out here so that the setting doesn't stay in the cache for the tests that follow.
    cache->remove(cacheKeyAutoAdjustMicEnergy());
}

// Each row is a click and its full effect. "echo enhanced" picks entry 1 of list 1:
// cleanReplyVoice becomes 1, cleanReplyVoiceData becomes 6, and the engine gets {1, 6}.
void TestOvMediaManualSettingPage::everyChoiceStoresAndActs_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    // The engine's item number is not the list number: list 3 is item 5 and list 4 is item 6.
    QTest::addColumn<int>("item"); // -1: no request
    QTest::addColumn<QString>("hint");
    QTest::newRow("operating system auto") << 0 << 1 << "自动"
                                           << "useOsHandle" << 1 << 0 << "";
    QTest::newRow("echo enhanced") << 1 << 1 << "增强"
                                   << "cleanReplyVoice" << 6 << 1 << "";
    QTest::newRow("echo off") << 1 << 2 << "关闭"
                              << "cleanReplyVoice" << 2 << 1 << "";
    QTest::newRow("noise low") << 2 << 2 << "低"
                               << "backNoise" << 3 << 2 << "";
    QTest::newRow("noise medium") << 2 << 3 << "中(有键盘声，旁边说话声干扰时使用)"
                                  << "backNoise" << 4 << 2 << "";
    QTest::newRow("soft encoding") << 3 << 1 << "禁用（软编码）"
                                   << "encodeSpeed" << 7 << 5 << "";
    QTest::newRow("soft decoding") << 4 << 1 << "禁用（软解码）"
                                   << "decodeSpeed" << 7 << 6 << "";
    // Capture and render choices are stored with their types, here 11, but send nothing; the page
    // shows a restart hint instead.
    QTest::newRow("DirectShow") << 5 << 1 << "DirectShow"
                                << "cpature" << 11 << -1 << "capture";
    QTest::newRow("OpenGL") << 6 << 4 << "OpenGL"
                            << "render" << 15 << -1 << "render";
    QTest::newRow("Windows GDI") << 6 << 3 << "Windows GDI"
                                 << "render" << 14 << -1 << "render";
}

void TestOvMediaManualSettingPage::everyChoiceStoresAndActs()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    QFETCH(int, type);
    QFETCH(int, item);
    QFETCH(QString, hint);
    makePage();
    // The list's own section has to be in front, or the hint labels would count as invisible
    // whatever their state.
    m_page->showManualPage(list < 3 ? 0 : 1);
    m_page->show();
    m_engine->takeRequests();
    // The signal stands in for a click on an entry, so no drop-down has to be opened.
    emit box(list)->sigItemClick(shown, index);
    QCOMPARE(box(list)->text(), shown);
    OvCache *cache = OvCache::instance();
    QCOMPARE(cache->getInt32(keyNamed(key), -1), index);
    // The fallback -1 occurs neither as a position nor as a type in the rows, so a key that was
    // not written fails the comparison.
    QCOMPARE(cache->getInt32(keyNamed(key + QStringLiteral("Data")), -1), type);
    // A change sends its own pair alone, not the whole set that the build sends.
    QCOMPARE(m_engine->takeRequests(), item < 0 ? QVector<Request>() : QVector<Request>({{{item, type}}}));
    // The hints come in pairs: label_rebot with label_6 for capture, label_rebot_2 with label_8
    // for render. Rows with an empty hint expect all four hidden.
    QCOMPARE(child<QLabel>("label_rebot")->isVisible(), hint == QLatin1String("capture"));
    QCOMPARE(child<QLabel>("label_6")->isVisible(), hint == QLatin1String("capture"));
    QCOMPARE(child<QLabel>("label_rebot_2")->isVisible(), hint == QLatin1String("render"));
    QCOMPARE(child<QLabel>("label_8")->isVisible(), hint == QLatin1String("render"));
    // Showing a section again hides the hints.
    m_page->showManualPage(1);
    QVERIFY(!child<QLabel>("label_rebot")->isVisible() && !child<QLabel>("label_rebot_2")->isVisible());
}

void TestOvMediaManualSettingPage::anIndexOutsideTheListChangesNothing()
{
    makePage();
    m_engine->takeRequests();
    // The list's valid positions are 0 to 2, so 3 and -1 lie just past either end.
    emit box(1)->sigItemClick(QString(), 3);
    emit box(1)->sigItemClick(QString(), -1);
    QCOMPARE(m_engine->takeRequests(), QVector<Request>());
    // The key must not even be created; a stored default would look the same on the page.
    QVERIFY(!OvCache::instance()->contains(cacheKeyCleanReplyVoice()));
    QCOMPARE(box(1)->text(), QStringLiteral("自动"));
}

// The "restored" entries are "key=position or type" pairs read back from the cache. They also name
// keys of the other section, which have to keep their seeded values.
void TestOvMediaManualSettingPage::restoreSetsTheSectionsDefaultsAndRestarts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QVector<Request>>("requests");
    QTest::addColumn<QStringList>("restored");
    // Restoring sends one call for each item, unlike the build's single call. Audio goes back to
    // {0, 2}, {1, 0} and {2, 0}, while encodeSpeed and cpature stay at 1.
    QTest::newRow("audio") << 0 << 1 << QVector<Request>({{{0, 2}}, {{1, 0}}, {{2, 0}}})
                           << QStringList{"useOsHandle=0",         "useOsHandleData=2", "cleanReplyVoice=0",
                                          "cleanReplyVoiceData=0", "backNoise=0",       "backNoiseData=0",
                                          "encodeSpeed=1",         "cpature=1"};
    // Only the two speed items are sent, since capture and render take effect through the restart.
    // decodeSpeed and render are not seeded, so reading 0 and not the fallback -1 shows that
    // restoring writes the defaults out.
    QTest::newRow("video") << 1 << 1 << QVector<Request>({{{5, 0}}, {{6, 0}}})
                           << QStringList{"useOsHandle=1", "cleanReplyVoice=2", "backNoise=3",
                                          "encodeSpeed=0", "encodeSpeedData=0", "decodeSpeed=0",
                                          "cpature=0",     "cpatureData=0",     "render=0",
                                          "renderData=0"};
    // Cancelling sends nothing and leaves the seeded values as they are.
    QTest::newRow("cancelled") << 0 << 0 << QVector<Request>()
                               << QStringList{"useOsHandle=1", "cleanReplyVoice=2", "encodeSpeed=1",
                                              "cpature=1"};
}

void TestOvMediaManualSettingPage::restoreSetsTheSectionsDefaultsAndRestarts()
{
    QFETCH(int, section);
    QFETCH(int, sign);
    QFETCH(QVector<Request>, requests);
    QFETCH(QStringList, restored);
    OvCache *cache = OvCache::instance();
    // All seeds differ from the default position 0, so a restored key can be told from an
    // untouched one.
    cache->set(qint32(1), cacheKeyUseOsHandle());
    cache->set(qint32(2), cacheKeyCleanReplyVoice());
    cache->set(qint32(3), cacheKeyBackNoise());
    cache->set(qint32(1), cacheKeyEncodeSpeed());
    cache->set(qint32(1), cacheKeyCpature());
    makePage();
    m_page->showManualPage(section);
    m_page->show();
    m_engine->takeRequests();
    confirmRestore(sign);
    QCOMPARE(m_engine->takeRequests(), requests);
    for (const QString &pair : restored) {
        // "useOsHandleData=2" becomes the key ending in "/useOsHandleData" and the expected number
        // 2.
        const QStringList parts = pair.split(QLatin1Char('='));
        QCOMPARE(cache->getInt32(keyNamed(parts.at(0)), -1), parts.at(1).toInt());
    }
    QTRY_VERIFY(shownDialogs(QStringLiteral("restoreDialog")).isEmpty());
    // A confirmed restore may restart a little later, so it is awaited. After a cancel the count
    // is read once the dialog has gone.
    if (sign == 1)
        QTRY_COMPARE(restarts, 1);
    else
        QCOMPARE(restarts, 0);
}

// A hint label can be clicked only when it is visible, so the page is shown and a choice made
// before each click. Each click restarts at once and exactly once: the count goes from 0 to 1 to
// 2.
void TestOvMediaManualSettingPage::restartHintsRestart()
{
    makePage();
    m_page->showManualPage(1);
    m_page->show();
    emit box(5)->sigItemClick(QStringLiteral("DirectShow"), 1);
    QTest::mouseClick(child<QLabel>("label_rebot"), Qt::LeftButton);
    QCOMPARE(restarts, 1);
    emit box(6)->sigItemClick(QStringLiteral("OpenGL"), 4);
    QTest::mouseClick(child<QLabel>("label_rebot_2"), Qt::LeftButton);
    QCOMPARE(restarts, 2);
}

void TestOvMediaManualSettingPage::backNamesTheSectionOnShow_data()
{
    QTest::addColumn<int>("section");
    QTest::newRow("audio") << int(OvMediaManualAudio);
    QTest::newRow("video") << int(OvMediaManualVideo);
}

void TestOvMediaManualSettingPage::backNamesTheSectionOnShow()
{
    QFETCH(int, section);
    makePage();
    m_page->showManualPage(section);
    m_page->show();
    QCOMPARE(int(m_page->manualType()), section);
    QList<int> backs;
    // The lambda records the section that the signal names, so the later comparison covers both
    // the number of signals and their values.
    connect(m_page.get(), &OvMediaManualSettingPage::mediaManualBack, this,
            [&backs](OvMediaManualType type) { backs.append(type); });
    auto *back = child<OvPushButton>("bt_AudioManual_back");
    QCOMPARE(back->text(), QStringLiteral("返回"));
    QCOMPARE(back->width(), 100);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(backs, QList<int>({section}));
    // A type that names no section leaves the page as it was.
    m_page->showManualPage(5);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(backs, QList<int>({section, section}));
}

void TestOvMediaManualSettingPage::noticeNamesItsSectionAndLinksInTheThemeColour_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("named");
    QTest::newRow("audio") << 0 << "出现音频问题时，请在专业人员的帮助下进行音频配置";
    QTest::newRow("video") << 1 << "出现视频问题时，请在专业人员的帮助下进行视频配置";
}

void TestOvMediaManualSettingPage::noticeNamesItsSectionAndLinksInTheThemeColour()
{
    QFETCH(int, section);
    QFETCH(QString, named);
    makePage();
    m_page->showManualPage(section);
    m_page->show();
    QString notice = child<QLabel>("label_AudioManual_notice")->text();
    // The sentence may be broken at any point by line breaks, so they are removed before the
    // search. remove() changes the string in place, and the checks below work on the shortened
    // text too.
    QVERIFY2(notice.remove(QStringLiteral("<br/>")).contains(named), qPrintable(notice));
    QVERIFY(notice.contains(QStringLiteral("color:%1").arg(OvThemeConfig::instance()->colorName("B1"))));
    QCOMPARE(notice.count(QStringLiteral("恢复默认配置")), 1);
    // Together with the count of 1 above, this shows that the words occur solely as the text of
    // the link.
    QVERIFY(notice.contains(QStringLiteral(">恢复默认配置</span></a>")));
}

// The page is built with the switch off and must take up the new value when the engine reports a
// configuration, without being rebuilt. As no enhancement is stored, the arrival sends {4, 0} and
// the voice label stays hidden although the row appears.
void TestOvMediaManualSettingPage::voiceEnhancementRowFollowsTheCustomisation()
{
    makePage(false);
    m_page->showManualPage(0);
    m_page->show();
    QVERIFY(!child<QWidget>("widget_13")->isVisible());
    m_engine->takeRequests();
    m_engine->enhancement = true;
    emit m_engine->clientConfigArrived();
    QVERIFY(child<QWidget>("widget_13")->isVisible());
    QCOMPARE(child<QLabel>("lb_betaTip")->size(), QSize(36, 16));
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{4, 0}}}));
    QVERIFY(!child<QLabel>("lb_enhanceVoice")->isVisible());
}

// Closing the declaration has to count as a refusal, so its row expects the same as "disagreed".
void TestOvMediaManualSettingPage::declarationAnswers_data()
{
    QTest::addColumn<int>("answer"); // a sign, or -1 for the close button
    QTest::addColumn<bool>("on");
    QTest::newRow("agreed") << 1 << true;
    QTest::newRow("disagreed") << 0 << false;
    QTest::newRow("closed") << -1 << false;
}

void TestOvMediaManualSettingPage::declarationAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, on);
    makePage(true);
    m_page->showManualPage(0);
    m_page->show();
    m_engine->takeRequests();
    int height = 0;
    // The runner takes the place of the dialog's modal loop, which would otherwise block the test
    // inside click(). It has to exist before the click. The callback shows the dialog, answers it
    // and hands back its result; the height is kept for a check outside.
    ScopedModalRunner runner([&height, answer](QDialog *dialog) {
        dialog->show();
        height = dialog->height();
        if (answer < 0)
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        else
            QTest::mouseClick(signButton(dialog, answer), Qt::LeftButton);
        return dialog->result();
    });
    child<SvgCheckBox>("cb_enhanceVoice")->click();
    QCOMPARE(height, 285);
    // A refusal is sent too, as {4, 0}, so there is exactly one request for each answer.
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{4, on ? 1 : 0}}}));
    QCOMPARE(child<SvgCheckBox>("cb_enhanceVoice")->isChecked(), on);
    QCOMPARE(child<QLabel>("lb_enhanceVoice")->isVisible(), on);
    QCOMPARE(OvCache::instance()->getBool(cacheKeyEnhanceVoicePermission(), false), on);
    // The fallback is the opposite of the expected value, so a missing key fails. After a refusal
    // an explicit false must be stored.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyEnhanceVoice(), !on), on);
    QTRY_VERIFY(shownDialogs(QStringLiteral("declarationDialog")).isEmpty());
}

void TestOvMediaManualSettingPage::storedPermissionSkipsTheDeclaration()
{
    // Permission given earlier is enough: the first click switches on with {4, 1}, the second off
    // with {4, 0}, and the runner must not be called.
    OvCache::instance()->set(true, cacheKeyEnhanceVoicePermission());
    makePage(true);
    m_page->showManualPage(0);
    m_page->show();
    m_engine->takeRequests();
    int prompts = 0;
    ScopedModalRunner runner([&prompts](QDialog *) {
        ++prompts;
        return 0;
    });
    child<SvgCheckBox>("cb_enhanceVoice")->click();
    child<SvgCheckBox>("cb_enhanceVoice")->click();
    QCOMPARE(prompts, 0);
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{4, 1}}, {{4, 0}}}));
}

void TestOvMediaManualSettingPage::voicePrintCanBeDeleted_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << 1 << true;
    QTest::newRow("cancelled") << 0 << false;
}

// Walks one page from having no voice print to having one and through the answer to the delete
// prompt. Enhancement is stored as on beforehand, because the label is hidden while it is off.
void TestOvMediaManualSettingPage::voicePrintCanBeDeleted()
{
    QFETCH(int, sign);
    QFETCH(bool, deleted);
    OvCache::instance()->set(true, cacheKeyEnhanceVoice());
    int prompts = 0;
    ScopedModalRunner runner([&prompts, sign](QDialog *dialog) {
        ++prompts;
        dialog->show();
        QTest::mouseClick(signButton(dialog, sign), Qt::LeftButton);
        return dialog->result();
    });
    // No voice print yet: the label waits for the next meeting and offers nothing.
    makePage(true);
    m_page->showManualPage(0);
    m_page->show();
    auto *label = child<QLabel>("lb_enhanceVoice");
    QCOMPARE(label->text(), QStringLiteral("下次入会时将更新您的声音"));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(prompts, 0);

    const QString folder = QDir(profile->path()).filePath(QStringLiteral("pse"));
    QVERIFY(QDir().mkpath(folder));
    const QString print = QDir(folder).filePath(QStringLiteral("pse_emb"));
    // An empty file will do, since the label depends on the file being there and not on its
    // content.
    QFile file(print);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Showing the page again makes it look for the file anew, which changes the label's text.
    m_page->hide();
    m_page->show();
    QCOMPARE(label->text(), QStringLiteral("重新解析声音"));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(prompts, 1);
    QCOMPARE(QFile::exists(print), !deleted);
    // After a deletion the label returns to the waiting text at once, without the page being shown
    // again; after a cancel both file and text stay.
    QCOMPARE(label->text(),
             deleted ? QStringLiteral("下次入会时将更新您的声音") : QStringLiteral("重新解析声音"));
}

void TestOvMediaManualSettingPage::voicePrintFolderFollowsTheProfile_data()
{
    QTest::addColumn<bool>("profileSet");
    QTest::newRow("USERPROFILE") << true;
    QTest::newRow("empty USERPROFILE: the home folder") << false;
}

void TestOvMediaManualSettingPage::voicePrintFolderFollowsTheProfile()
{
    QFETCH(bool, profileSet);
    // The variable is set to an empty value, not removed, and must still lead to the home folder.
    if (!profileSet)
        qputenv("USERPROFILE", QByteArray());
    const QString root = profileSet ? profile->path() : QDir::homePath();
    QCOMPARE(voicePrintFolder(), QDir(root).filePath(QStringLiteral("pse")));
}

// Tries the cases that must not count as a voice print, one after another under the same name: a
// missing folder, a directory, then a link to a regular file.
void TestOvMediaManualSettingPage::voicePrintSearchCountsOnlyFiles()
{
    const QString folder = QDir(profile->path()).filePath(QStringLiteral("pse"));
    QVERIFY(!findVoicePrintFile(folder, QStringLiteral("pse_emb")));
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("pse_emb"))));
    QVERIFY(!findVoicePrintFile(folder, QStringLiteral("pse_emb")));
    // Frees the name for the link below while keeping the parent folder that mkpath() created with
    // it.
    QVERIFY(QDir().rmdir(QDir(folder).filePath(QStringLiteral("pse_emb"))));
    QFile target(QDir(profile->path()).filePath(QStringLiteral("elsewhere")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QVERIFY(QFile::link(target.fileName(), QDir(folder).filePath(QStringLiteral("pse_emb"))));
    QVERIFY(!findVoicePrintFile(folder, QStringLiteral("pse_emb")));
    // Deleting a file that isn't there reports false.
    QVERIFY(!deleteVoicePrintFile(QDir(folder).filePath(QStringLiteral("missing"))));
}

// A choice and an open confirmation both have to survive the change of language, and the lists
// must work as before afterwards.
void TestOvMediaManualSettingPage::languageChangeKeepsTheChoicesAndTheConfirmation()
{
    makePage();
    m_page->showManualPage(0);
    m_page->show();
    emit box(1)->sigItemClick(QStringLiteral("增强"), 1);
    emit child<QLabel>("label_AudioManual_notice")->linkActivated(QStringLiteral(" "));
    QCOMPARE(shownDialogs(QStringLiteral("restoreDialog")).size(), 1);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() handles the event before it returns, so the box can be checked straight away.
    QCoreApplication::sendEvent(m_page.get(), &change);
    QCOMPARE(box(1)->text(), QStringLiteral("增强"));
    // Exactly one confirmation may be visible in the end, neither lost nor doubled.
    QTRY_COMPARE(shownDialogs(QStringLiteral("restoreDialog")).size(), 1);
    m_engine->takeRequests();
    emit box(2)->sigItemClick(QStringLiteral("低"), 2);
    // A single request is expected. If the change had connected the list a second time, the same
    // pair would be sent twice.
    QCOMPARE(m_engine->takeRequests(), QVector<Request>({{{2, 3}}}));
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyBackNoiseData(), -1), 3);
}

TAMARO_TEST_MAIN(TestOvMediaManualSettingPage)
#include "tst_ovmediamanualsettingpage.moc"
