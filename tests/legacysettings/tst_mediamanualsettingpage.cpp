// The older advanced media page through its engine, under X: both sub-pages at their form size, the stored
// choices shown and sent once at build, every list's keys and request or restart hint, the restore of a
// sub-page with its restart, voice enhancement with its consent, and the voice print in a temporary
// profile folder.
#include "fakemediamanualengine.h"
#include "testenvironment.h"

#include <apprestart.h>
#include <cachekeys.h>
#include <mediamanualsettingpage.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovdialog.h>
#include <ovmediamanualchoices.h>
#include <ovthemeconfig.h>
#include <voiceprint.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using ManualRequest = FakeMediaManualEngine::Request;

// Finds the dialog among the application's top-level widgets by object name, so the page needs no
// accessor for it. A dialog that is closed but not yet deleted is skipped by the visibility test,
// and null means no restore question is open.
OvDialog *openRestoreDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("restoreDialog") && widget->isVisible())
            return qobject_cast<OvDialog *>(widget);
    return nullptr;
}
} // namespace

// Each test gets a new page over a new fake engine from init(). A test that needs stored choices
// at build time writes them to the cache and calls makePage() again, because init() has already
// built a page over the empty store.
class TestMediaManualSettingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is switched before the first instance() calls here, so the singletons start out
        // in the temporary home.
        useTemporaryHome();
        OvThemeConfig::instance();
        OvCache::instance()->setUser(7304);
        QVERIFY(m_profile.isValid());
        // The voice print folder is resolved from this variable. voicePrintHintAndReanalysis()
        // checks that the path really lies in the temporary folder before it writes or deletes a
        // file.
        qputenv("USERPROFILE", m_profile.path().toUtf8());
    }
    void cleanupTestCase() { qunsetenv("USERPROFILE"); }
    void init();
    void cleanup();

    void emptyStoreShowsTheDefaultsAndSendsThemOnce();
    void storedChoicesAreShownAndSent();
    void everyChoiceStoresAndActs_data();
    void everyChoiceStoresAndActs();
    void subPagesAndBack_data();
    void subPagesAndBack();
    void restoreSetsTheSubPagesDefaultsAndRestarts_data();
    void restoreSetsTheSubPagesDefaultsAndRestarts();
    void restartLinksRestartAtOnce();
    void enhancementNeedsConsent_data();
    void enhancementNeedsConsent();
    void voicePrintHintAndReanalysis();
    void formOnBothSubPages();

private:
    // Looks in the current page, so a pointer obtained before makePage() must not be used after
    // it. The result is null when no child has both the name and the type, and the callers
    // dereference it unchecked.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    // Drops the old page before building the next, so two pages never exist side by side. The
    // enhancement flag is set before the page is constructed, because the page already talks to
    // the engine while it is being built.
    void makePage()
    {
        m_page.reset();
        m_engine = new FakeMediaManualEngine;
        m_engine->enhancement = true;
        m_page = std::make_unique<MediaManualSettingPage>(nullptr, m_engine);
    }

    QTemporaryDir m_profile;
    // Replaced together with the page in makePage(). The fixture never deletes it and only uses it
    // to read the request log.
    FakeMediaManualEngine *m_engine = nullptr;
    std::unique_ptr<MediaManualSettingPage> m_page;
    // Counts calls of the restarter that init() installs. Nothing is relaunched.
    int m_restarts = 0;
};

// The restarter is replaced before the page exists, so a confirmed restore or a clicked restart
// link only raises the counter instead of relaunching the test program.
void TestMediaManualSettingPage::init()
{
    m_restarts = 0;
    setAppRestarter([this] { ++m_restarts; });
    // Emptied and made again for each test, since the voice print test leaves a file behind when
    // it stops early and removes the whole folder when it runs to its end.
    QDir(m_profile.path()).removeRecursively();
    QDir().mkpath(m_profile.path());
    makePage();
}

// The page goes first, while the counting restarter is still in place. Removing the keys
// afterwards gives the next init() an empty store to build its page from, which the test of the
// defaults relies on.
void TestMediaManualSettingPage::cleanup()
{
    m_page.reset();
    setAppRestarter({});
    for (const QString &key : manualMediaKeys())
        OvCache::instance()->remove(key);
}

void TestMediaManualSettingPage::emptyStoreShowsTheDefaultsAndSendsThemOnce()
{
    // The outer list holds one request with six item and value pairs, so a second request at build
    // or a pair split off into its own request would fail. Values are not list positions: item 0
    // goes out as 2 while its list shows 关闭.
    QCOMPARE(m_engine->takeRequests(),
             QVector<ManualRequest>({{{0, 2}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}}));
    QCOMPARE(child<OvComboBox>("comboBox_AudioManual_useOsHandle")->currentText(), QStringLiteral("关闭"));
    QCOMPARE(child<OvComboBox>("comboBox_AudioManual_cleanReplyVoice")->currentText(),
             QStringLiteral("自动"));
    QCOMPARE(child<OvComboBox>("comboBox_AudioManual_backgroundNoise")->currentText(),
             QStringLiteral("自动"));
    QCOMPARE(child<OvComboBox>("comboBox_VideoManual_render")->count(), 5);
    QCOMPARE(child<OvComboBox>("comboBox_VideoManual_render")->itemText(3), QStringLiteral("Windows GDI"));
    // isHidden() is asked because the page has not been shown yet. isVisible() would be false for
    // every widget here and prove nothing.
    QVERIFY(child<QWidget>("widget_13")->isHidden());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(), child<QWidget>("page_Video"));
}

// A choice is stored under two keys, the list index and the value for the engine. The index
// decides what the list shows and the value is what gets sent: echo index 1 shows 增强 and its value
// 6 goes out as {1, 6}.
void TestMediaManualSettingPage::storedChoicesAreShownAndSent()
{
    OvCache *cache = OvCache::instance();
    cache->set(qint32(1), cacheKeyCleanReplyVoice());
    cache->set(qint32(6), cacheKeyCleanReplyVoiceData());
    cache->set(qint32(2), cacheKeyRender());
    cache->set(qint32(13), cacheKeyRenderData());
    // Only an index is stored for the noise list, and it lies past the last entry. The request
    // therefore carries the default {2, 0}.
    cache->set(qint32(9), cacheKeyBackNoise());
    cache->set(true, cacheKeyEnhanceVoice());
    // init() built its page before these values were stored, so a second page is needed to read
    // them.
    makePage();
    // The stored enhancement appears as {4, 1} with no question asked at build. The render value
    // 13 is absent, as a render choice is not sent but waits for a restart.
    QCOMPARE(m_engine->takeRequests(),
             QVector<ManualRequest>({{{0, 2}, {1, 6}, {2, 0}, {4, 1}, {5, 0}, {6, 0}}}));
    QCOMPARE(child<OvComboBox>("comboBox_AudioManual_cleanReplyVoice")->currentText(),
             QStringLiteral("增强"));
    QCOMPARE(child<OvComboBox>("comboBox_VideoManual_render")->currentText(), QStringLiteral("Direct3D9"));
    // A stored index no entry has shows the default.
    QCOMPARE(child<OvComboBox>("comboBox_AudioManual_backgroundNoise")->currentIndex(), 0);
}

// Each row picks one entry and names both keys and the value expected under the second. The noise
// row shows why both are needed: entry 4 stands for value 5. An empty hint means the choice is
// sent at once, otherwise the column names the label that must appear instead of a request.
void TestMediaManualSettingPage::everyChoiceStoresAndActs_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("indexKey");
    QTest::addColumn<QString>("dataKey");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hint");
    QTest::newRow("system processing auto") << "comboBox_AudioManual_useOsHandle" << 1
                                            << cacheKeyUseOsHandle() << cacheKeyUseOsHandleData() << 1 << "";
    QTest::newRow("echo enhanced") << "comboBox_AudioManual_cleanReplyVoice" << 1 << cacheKeyCleanReplyVoice()
                                   << cacheKeyCleanReplyVoiceData() << 6 << "";
    QTest::newRow("noise high") << "comboBox_AudioManual_backgroundNoise" << 4 << cacheKeyBackNoise()
                                << cacheKeyBackNoiseData() << 5 << "";
    QTest::newRow("soft encoding") << "comboBox_VideoManual_encodeSpeed" << 1 << cacheKeyEncodeSpeed()
                                   << cacheKeyEncodeSpeedData() << 7 << "";
    QTest::newRow("soft decoding") << "comboBox_VideoManual_decodeSpeed" << 1 << cacheKeyDecodeSpeed()
                                   << cacheKeyDecodeSpeedData() << 7 << "";
    QTest::newRow("capture by MediaFundation") << "comboBox_VideoManual_capture" << 2 << cacheKeyCpature()
                                               << cacheKeyCpatureData() << 12 << "label_rebot";
    QTest::newRow("render by Direct3D9") << "comboBox_VideoManual_render" << 2 << cacheKeyRender()
                                         << cacheKeyRenderData() << 13 << "label_rebot_2";
}

void TestMediaManualSettingPage::everyChoiceStoresAndActs()
{
    QFETCH(QString, box);
    QFETCH(int, index);
    QFETCH(QString, indexKey);
    QFETCH(QString, dataKey);
    QFETCH(int, value);
    QFETCH(QString, hint);
    // The list's own sub-page has to be the current one, because the hint labels are checked with
    // isVisible(), which is true only when all their parents are shown too.
    m_page->showManualPage(hint.isEmpty() && box.contains(QLatin1String("Audio")) ? OvMediaManualAudio
                                                                                  : OvMediaManualVideo);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Throws away the request made at build, so the log below holds only what the pick caused.
    m_engine->takeRequests();
    auto *list = m_page->findChild<OvComboBox *>(box);
    // Emitting the signal stands for a user's pick. It does not move the list by itself, so the
    // index checked next has to be set by a slot. The fallback -1 in the cache reads makes a
    // missing entry fail.
    emit list->activated(index);
    QCOMPARE(list->currentIndex(), index);
    QCOMPARE(OvCache::instance()->getInt32(indexKey, -1), index);
    QCOMPARE(OvCache::instance()->getInt32(dataKey, -1), value);
    // The item data is a pair whose first half is the engine's item number. Taking it from the
    // list ties the expected request to the entry that was picked.
    const int item = list->itemData(index).value<OvManualMediaChoice>().first;
    const QVector<ManualRequest> expected =
        hint.isEmpty() ? QVector<ManualRequest>{{{item, value}}} : QVector<ManualRequest>{};
    // A choice with a restart hint must send nothing, so for those rows the expected log is empty.
    QCOMPARE(m_engine->takeRequests(), expected);
    for (const char *name : {"label_rebot", "label_rebot_2"})
        QCOMPARE(child<QLabel>(name)->isVisible(), hint == QLatin1String(name));
    // Picking an entry only offers the restart and does not perform it.
    QCOMPARE(m_restarts, 0);
    // Out of range: nothing stored or sent.
    emit list->activated(list->count());
    QCOMPARE(OvCache::instance()->getInt32(indexKey, -1), index);
    QVERIFY(m_engine->takeRequests().isEmpty());
}

// The type column is the number behind OvMediaManualType, 0 for audio and 1 for video, and the
// test casts it back.
void TestMediaManualSettingPage::subPagesAndBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("notice");
    QTest::newRow("audio") << 0 << "page_Audio"
                           << "专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键";
    QTest::newRow("video") << 1 << "page_Video"
                           << "专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键";
}

void TestMediaManualSettingPage::subPagesAndBack()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, notice);
    // Starts on the opposite sub-page, since 1 - type turns 0 into 1 and 1 into 0. The later call
    // then has a real switch to make.
    m_page->showManualPage(OvMediaManualType(1 - type));
    m_page->show();
    // Brings up the render restart hint, so the check after the switch shows that changing the
    // sub-page hides it again.
    emit child<OvComboBox>("comboBox_VideoManual_render")->activated(1);
    m_page->showManualPage(OvMediaManualType(type));
    QCOMPARE(m_page->manualType(), OvMediaManualType(type));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), page);
    QCOMPARE(child<QLabel>("label_AudioManual_notice_2")->text(), notice);
    for (const char *name : {"label_6", "label_rebot", "label_8", "label_rebot_2"})
        QVERIFY2(child<QLabel>(name)->isHidden(), name);
    // The signal's argument is collected in a list, which catches a missing emission, a doubled
    // one and a wrong sub-page in a single comparison.
    QList<int> back;
    connect(m_page.get(), &MediaManualSettingPage::mediaManualBack, this,
            [&back](OvMediaManualType shown) { back.append(shown); });
    QTest::mouseClick(child<QPushButton>("bt_AudioManual_back"), Qt::LeftButton);
    QCOMPARE(back, QList<int>{type});
}

// A sign of 1 confirms and 0 cancels. Confirming on the audio page sends {2, 0}, the one audio
// choice the test moved off its default. Confirming on the video page sends nothing and relies on
// the restart.
void TestMediaManualSettingPage::restoreSetsTheSubPagesDefaultsAndRestarts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QVector<ManualRequest>>("sent");
    QTest::addColumn<int>("restarts");
    QTest::newRow("audio confirmed") << 0 << 1 << QVector<ManualRequest>{{{2, 0}}} << 1;
    QTest::newRow("audio cancelled") << 0 << 0 << QVector<ManualRequest>{} << 0;
    QTest::newRow("video confirmed") << 1 << 1 << QVector<ManualRequest>{} << 1;
}

void TestMediaManualSettingPage::restoreSetsTheSubPagesDefaultsAndRestarts()
{
    QFETCH(int, type);
    QFETCH(int, sign);
    QFETCH(QVector<ManualRequest>, sent);
    QFETCH(int, restarts);
    // One choice on each sub-page is moved off its default, so the test can see that restoring one
    // sub-page leaves the other's stored values alone.
    OvCache::instance()->set(qint32(3), cacheKeyBackNoise());
    OvCache::instance()->set(qint32(4), cacheKeyBackNoiseData());
    OvCache::instance()->set(qint32(1), cacheKeyRender());
    OvCache::instance()->set(qint32(9), cacheKeyRenderData());
    makePage();
    m_page->showManualPage(OvMediaManualType(type));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_engine->takeRequests();
    QTest::mouseClick(child<QLabel>("label_AudioManual_notice_click"), Qt::LeftButton);
    OvDialog *dialog = openRestoreDialog();
    QVERIFY(dialog);
    // A second click while the question is open must not open another. If it did, answering the
    // first would leave one visible and the wait below would time out.
    QTest::mouseClick(child<QLabel>("label_AudioManual_notice_click"), Qt::LeftButton);
    emit dialog->clickedButton(sign);
    QTRY_VERIFY(!openRestoreDialog());
    QCOMPARE(m_engine->takeRequests(), sent);
    // Cancelling makes both flags false, so the stored 3, 1 and 9 must all survive.
    const bool audio = type == 0 && sign == 1;
    const bool video = type == 1 && sign == 1;
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyBackNoise(), -1), audio ? 0 : 3);
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyRender(), -1), video ? 0 : 1);
    QCOMPARE(OvCache::instance()->getInt32(cacheKeyRenderData(), -1), video ? 0 : 9);
    // The defaults are already stored while the restart is still pending. It arrives later through
    // the event loop, which is why the confirmed rows wait for it.
    QCOMPARE(m_restarts, 0);
    if (restarts)
        QTRY_COMPARE(m_restarts, restarts);
}

// Picking a capture entry shows the hint whose click restarts. The count is compared without
// waiting, so the restart must happen inside the click and without a question.
void TestMediaManualSettingPage::restartLinksRestartAtOnce()
{
    m_page->showManualPage(OvMediaManualVideo);
    m_page->show();
    emit child<OvComboBox>("comboBox_VideoManual_capture")->activated(1);
    QTest::mouseClick(child<QLabel>("label_rebot"), Qt::LeftButton);
    QCOMPARE(m_restarts, 1);
}

// An answer of 1 agrees, 0 disagrees and -1 closes the question. In the row with stored consent
// the answer would refuse, so ending up switched on shows that nothing was asked.
void TestMediaManualSettingPage::enhancementNeedsConsent_data()
{
    QTest::addColumn<bool>("consented");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("on");
    QTest::newRow("consent stored") << true << 0 << 0 << true;
    QTest::newRow("agreed") << false << 1 << 1 << true;
    QTest::newRow("disagreed") << false << 0 << 1 << false;
    QTest::newRow("closed") << false << -1 << 1 << false;
}

void TestMediaManualSettingPage::enhancementNeedsConsent()
{
    QFETCH(bool, consented);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, on);
    OvCache::instance()->set(consented, cacheKeyEnhanceVoicePermission());
    m_engine->takeRequests();
    int questions = 0;
    // Answers modal dialogs in place of a user while it is in scope and counts them. Any dialog
    // but the declaration gets -2, an answer none of the rows uses.
    ScopedModalRunner runner([&](QDialog *dialog) {
        ++questions;
        return dialog->objectName() == QLatin1String("declarationDialog") ? answer : -2;
    });
    child<QCheckBox>("cb_enhanceVoice")->setChecked(true);
    QCOMPARE(questions, asked);
    // A refusal is sent as well: the log then holds the single request {4, 0}, and the box falls
    // back to unchecked.
    const QVector<ManualRequest> expected{{{4, on ? 1 : 0}}};
    QCOMPARE(m_engine->takeRequests(), expected);
    QCOMPARE(child<QCheckBox>("cb_enhanceVoice")->isChecked(), on);
    // The fallback is the opposite of the expected value, so an entry that was never stored fails
    // the comparison.
    QCOMPARE(OvCache::instance()->getBool(cacheKeyEnhanceVoice(), !on), on);
    QCOMPARE(OvCache::instance()->getBool(cacheKeyEnhanceVoicePermission(), false), consented || answer == 1);
    QCOMPARE(child<QLabel>("lb_enhanceVoice")->isHidden(), !on);
}

// The hint has two states: with a print on disk it offers a new analysis, and without one it says
// the voice is updated at the next meeting. The page is taken through both by deleting the file
// through the dialog.
void TestMediaManualSettingPage::voicePrintHintAndReanalysis()
{
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir(m_profile.path()).mkpath(QStringLiteral("pse"));
    const QString print = QDir(voicePrintFolder()).filePath(voicePrintFileName());
    // Guards the real profile, because the test goes on to write this file and have it deleted.
    QVERIFY(print.startsWith(m_profile.path()));
    QFile file(print);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("voice");
    file.close();
    // Consent is stored beforehand because the runner that answers dialogs is installed only
    // further down.
    OvCache::instance()->set(true, cacheKeyEnhanceVoicePermission());
    m_page->handleEnhanceVoiceAction(true);
    auto *hint = child<QLabel>("lb_enhanceVoice");
    QCOMPARE(hint->text(), QStringLiteral("重新解析声音"));
    int answered = 0;
    // The first question is answered with 0 and later ones with 1. One runner thus covers both the
    // refusal, which keeps the file, and the agreement, which deletes it.
    ScopedModalRunner runner([&answered](QDialog *dialog) {
        ++answered;
        return dialog->objectName() == QLatin1String("reparseDialog") ? (answered == 1 ? 0 : 1) : -2;
    });
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(answered, 1);
    QVERIFY(QFile::exists(print));
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(answered, 2);
    QVERIFY(!QFile::exists(print));
    QCOMPARE(hint->text(), QStringLiteral("下次入会时将更新您的声音"));
    // Without the print the hint asks for nothing.
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(answered, 2);
    // No profile folder at all reads as no print.
    QDir(m_profile.path()).removeRecursively();
    // Nothing tells the page that the folder is gone, so the hint is refreshed by hand.
    m_page->refreshVoicePrintHint();
    QCOMPARE(hint->text(), QStringLiteral("下次入会时将更新您的声音"));
}

void TestMediaManualSettingPage::formOnBothSubPages()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCOMPARE(m_page->size(), QSize(827, 505));
    // Pictures are saved only when this variable names a folder. The size checks run either way.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    for (OvMediaManualType type : {OvMediaManualAudio, OvMediaManualVideo}) {
        m_page->showManualPage(type);
        // Shows the restart hint, so its width is checked and it appears in the picture.
        if (type == OvMediaManualVideo)
            emit child<OvComboBox>("comboBox_VideoManual_render")->activated(1);
        // The switched sub-page and the new label get their geometry from pending layout events,
        // so these must run before any width is read.
        QApplication::processEvents();
        QCOMPARE(child<OvComboBox>(type == OvMediaManualAudio ? "comboBox_AudioManual_useOsHandle"
                                                              : "comboBox_VideoManual_encodeSpeed")
                     ->width(),
                 type == OvMediaManualAudio ? 526 : 302);
        // A label narrower than its size hint would cut its text off. Empty and hidden labels are
        // skipped because their widths say nothing about that.
        for (QLabel *label : m_page->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->sizeHint().width() && label->geometry().right() < 827,
                         qPrintable(label->objectName()));
        if (!folder.isEmpty())
            m_page->grab().save(folder + (type == OvMediaManualAudio
                                              ? QStringLiteral("/mediamanual-audio.png")
                                              : QStringLiteral("/mediamanual-video.png")));
    }
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
TAMARO_TEST_MAIN(TestMediaManualSettingPage)
#include "tst_mediamanualsettingpage.moc"
