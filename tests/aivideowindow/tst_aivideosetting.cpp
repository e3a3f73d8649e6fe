// The AI video effects window under X (the pool's cells are native) on the fake engine with the real
// adaptor, render pool, camera list and effect manager: the preview cell it borrows and gives back, no
// camera and device errors, clicks reaching the manager, the level row, tips, the language walk, the mirror
// reset and each presentation's screenshot. The unit runs from a folder with the bundles in "bin".
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <aivideosetting.h>
#include <aivideosettingpresenter.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <edition.h>
#include <filechooser.h>
#include <modalrun.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovrendermanager.h>
#include <ovswitchbutton.h>
#include <ovtableview.h>
#include <ovtoast.h>
#include <ovvideocell.h>
#include <systemsettingsopener.h>
#include <videocapturemanager.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// init() gives this id to the adaptor and the cache, and folder() builds the background path from
// it. All three must agree, or the window would read other records than the test prepared.
constexpr qint32 kUserId = 600200;
using CameraDevices = RookSDK::OvArray<RookSDK::OvMediaDevInfo>;

// Lets a test replace the camera list while the other device lists stay those of the base class.
// The list is handed out by reference, so a change to cameras shows at the next query.
class CamerasEngine : public FakeRookSdk
{
public:
    CameraDevices cameras;

    const CameraDevices &getDevList(RookSDK::OvMediaDevType type) override
    {
        // The base is asked for cameras too, so whatever it does on a query happens whichever list
        // is returned.
        const CameraDevices &others = FakeRookSdk::getDevList(type);
        return type == RookSDK::OvMediaDevType_Camera ? cameras : others;
    }
};

CameraDevices oneCamera()
{
    RookSDK::OvMediaDevInfo info;
    info.devId = "cam-1";
    info.devName = "Integrated Camera";
    info.isSelected = true;
    return CameraDevices(std::vector<RookSDK::OvMediaDevInfo>{info}.data(), 1);
}

// Scans row by row and returns the first match, or an invalid index when there is none. A cell
// without an AIItem yields a default one, so this is for looking up non-empty ids.
QModelIndex findEntry(QAbstractItemModel *model, const QString &fileId)
{
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(Qt::UserRole + 1).value<AIItem>().fileId == fileId)
                return index;
        }
    return QModelIndex();
}

// Every record the effect manager keeps, so that each test starts without choices.
QStringList effectKeys()
{
    QStringList keys{cacheKeyVideovirtualbg(),      cacheKeyVideobeauty(),
                     cacheKeyVideofilter(),         cacheKeyVideoDigitalHuman(),
                     cacheKeyLastVideoVirtualBg(),  cacheKeyLastVideoBeauty(),
                     cacheKeyLastVideoFilter(),     cacheKeyVideovirtualbglist(),
                     cacheKeyRemoteVirtualBgUrls(), cacheKeySelectedRemoteVirtualBgUrl()};
    // Besides the shared records there is one for each effect, its key being the list's key, an
    // underscore and the id, as in "_Smooth". They must go as well, or the level 60 stored by one
    // test could turn up in the next.
    for (const char *id : {"clear", "Smooth", "Whiten", "Blush"})
        keys << cacheKeyVideobeauty() + "_" + QLatin1String(id);
    for (const char *id : {"clear", "Rain", "Concise"})
        keys << cacheKeyVideofilter() + "_" + QLatin1String(id);
    return keys;
}

// Presses the prompt's button of that sign, as the user would.
int answerWith(QDialog *dialog, int sign)
{
    for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>())
        if (button->sign() == sign)
            button->click();
    // The click runs whatever is tied to the button, and the returned sign becomes the runner's
    // answer. If no button carries the sign, nothing is clicked but the sign is still returned.
    return sign;
}

// Gives an empty string both when no toast is up and when it has no label, so comparing with an
// empty string means "no message shown".
QString toastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast && toast->label() ? toast->label()->text() : QString();
}

} // namespace

// init() builds the adaptor, pool, camera list and manager anew for each test row, makeWindow()
// puts a window over them, and cleanup() takes them down in reverse. Tests act through the
// window's slots and widgets or push engine callbacks with play() and deliver(), then look at the
// calls the engine recorded, the cache and the toast.
class TestAIVideoSetting : public QObject, private EngineAdaptorFixture<CamerasEngine>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewLendsOneCellAndPairsStartsWithStops();
    void noCameraShowsThePlaceholder();
    void deviceErrors_data();
    void deviceErrors();
    void addTileNeverSelects();
    void digitalHumanClearStoresNothing();
    void levelRowPerTab_data();
    void levelRowPerTab();
    void sliderStoresAndCompareDoesNot();
    void tipsFollowTheHoveredCell();
    void languageWalkComesBack_data();
    void languageWalkComesBack();
    void mirrorControlsOnlyEmbedded_data();
    void mirrorControlsOnlyEmbedded();
    void mirrorResetOnHide();
    void deleteKeepsTheEntryFromBeforeTheQuestion_data();
    void deleteKeepsTheEntryFromBeforeTheQuestion();
    void addFailuresShowTheirToast_data();
    void addFailuresShowTheirToast();
    void wheelNeverSwitchesTabs();
    void presentationsLookRight_data();
    void presentationsLookRight();

private:
    AIVideoSetting *makeWindow(bool embedded, bool canUseDigitalHuman = false, bool hideMirror = false);
    void grant(bool virtualBackground, bool digitalHuman);
    int callCount(const char *name) const { return m_engine->callsNamed(QLatin1String(name)).size(); }
    QString folder() const { return virtualBackgroundFilePath(QString::number(kUserId)); }
    OvTableView *list(int section) const;
    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("itemContainer")); }

    // The window is given the manager directly and the pool, cameras and opener through its
    // presenter, so it has to go before them. Declaring it last ensures that even without
    // cleanup().
    std::unique_ptr<OvRenderManager> m_pool;
    std::unique_ptr<VideoCaptureManager> m_cameras;
    std::unique_ptr<OvAIVideoManager> m_manager;
    FakeSystemSettingsOpener m_opener;
    std::unique_ptr<AIVideoSetting> m_window;
};

void TestAIVideoSetting::initTestCase()
{
    useTemporaryHome();
    // Run-time registration by name is what queued connections and signal spies need to carry
    // AIItem arguments.
    qRegisterMetaType<AIItem>();
}

void TestAIVideoSetting::init()
{
    startAdaptor();
    m_adaptor->userId = kUserId;
    OvCache::instance()->setUser(kUserId);
    OvCache::instance()->set(false, cacheKeyVideoMirror());
    // The records are cleared before the manager is created below, so a choice left by an earlier
    // test cannot be picked up while it is being built.
    OvCache::instance()->removeKeys(effectKeys());
    // The folder must exist and be empty: deleteKeepsTheEntryFromBeforeTheQuestion() counts on
    // finding exactly one upload in it.
    QDir(folder()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
    // The list is set before the camera manager is built from the adaptor. A test that wants other
    // cameras has to build a new manager after changing the list, as noCameraShowsThePlaceholder()
    // does.
    m_engine->cameras = oneCamera();
    m_pool = std::make_unique<OvRenderManager>(m_adaptor.get());
    m_cameras = std::make_unique<VideoCaptureManager>(m_adaptor.get());
    m_manager = std::make_unique<OvAIVideoManager>(m_adaptor.get());
    m_opener.requests.clear();
    // What start-up left pending is delivered first and the recorded calls are dropped afterwards.
    // In the other order start-up calls could slip into a test's counts.
    deliver();
    m_engine->clearCalls();
}

void TestAIVideoSetting::cleanup()
{
    // The window goes first, while the manager, cameras and pool it was given still exist.
    m_window.reset();
    // The toast belongs to a shared object that outlives the window, so its text would otherwise
    // still be there for the next test's toastText().
    OvToast::instance()->hideToast();
    m_manager.reset();
    m_cameras.reset();
    m_pool.reset();
    stopAdaptor();
}

AIVideoSetting *TestAIVideoSetting::makeWindow(bool embedded, bool canUseDigitalHuman, bool hideMirror)
{
    // The window takes the presenter in its constructor, so the presenter is made first and learns
    // its window through attach() afterwards. Both steps are needed before the window is used.
    auto *presenter = new AIVideoSettingPresenter(m_adaptor.get(), m_pool.get(), m_cameras.get(), &m_opener);
    // The constructor takes the flags in another order than this helper: hideMirror is second and
    // canUseDigitalHuman fifth. They are all bool, so the compiler would not notice a swap.
    m_window = std::make_unique<AIVideoSetting>(embedded, hideMirror, true, false, canUseDigitalHuman,
                                                nullptr, m_manager.get(), presenter);
    presenter->attach(m_window.get());
    return m_window.get();
}

void TestAIVideoSetting::grant(bool virtualBackground, bool digitalHuman)
{
    // Both answers come in as engine callbacks, the digital human one first, and deliver() follows
    // so that they have arrived when grant() returns. The tests call it before makeWindow(), so
    // the window starts with the permissions settled.
    m_engine->play({[=](RookSDK::IRookSDKCallbacks &callbacks) {
        callbacks.onCanUseDigitalHuman(digitalHuman);
        callbacks.onCanUseVideoVirtualBackground(virtualBackground);
    }});
    deliver();
}

OvTableView *TestAIVideoSetting::list(int section) const
{
    // The section number is also the tab index: 0 backgrounds, 1 beauty, 2 filters, 3 digital
    // humans. It must stay within 0 to 3, as it indexes the array unchecked.
    const char *names[4] = {"vbList", "beautyList", "filterList", "dhList"};
    return m_window->findChild<OvTableView *>(QLatin1String(names[section]));
}

void TestAIVideoSetting::previewLendsOneCellAndPairsStartsWithStops()
{
    makeWindow(true);
    // The cell is looked up before the window shows, so the test can prove that the window borrows
    // this very cell and that the engine is given the same render id.
    const quint32 id = m_pool->localRenderId(RenderOriginVideoEffects);
    QVERIFY(id != 0);
    auto *cell = m_pool->videoCell(id);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->previewCell(), cell);
    // Showing a window that is already visible must not borrow or start anything again; the counts
    // below stay at 1.
    m_window->show();
    QCOMPARE(m_window->previewCell(), cell);
    QCOMPARE(callCount("openOtherLocalPreview"), 1);
    // value(0) gives a default call when none was recorded, so a missing call fails the comparison
    // instead of reading past the end.
    QCOMPARE(m_engine->callsNamed("openOtherLocalPreview").value(0).args, QVariantList({id}));
    QCOMPARE(callCount("getClientConfig"), 1);
    QTRY_VERIFY(cell->isVisible());
    QVERIFY(!cell->isRecycled());

    // Hiding undoes the whole loan: the engine's preview is closed and cleared, the cell is
    // recycled and the window lets go of it.
    m_window->hide();
    QCOMPARE(callCount("closeOtherLocalPreview"), 1);
    QCOMPARE(callCount("clearOtherLocalPreview"), 1);
    QCOMPARE(callCount("closeOtherLocalPreview"), 1);
    QVERIFY(cell->isRecycled());
    QVERIFY(!m_window->previewCell());

    // The second round shows that a returned cell can be lent again. Starts and stops both reach
    // 2, so none is left unpaired.
    m_window->show();
    QCOMPARE(m_window->previewCell(), cell);
    QCOMPARE(callCount("openOtherLocalPreview"), 2);
    m_window->hide();
    QCOMPARE(callCount("closeOtherLocalPreview"), 2);
    QVERIFY(cell->isRecycled());
}

void TestAIVideoSetting::noCameraShowsThePlaceholder()
{
    m_engine->cameras = CameraDevices();
    // The manager from init() was built while a camera was present, so a new one is needed for the
    // empty list to count.
    m_cameras = std::make_unique<VideoCaptureManager>(m_adaptor.get());
    makeWindow(false);
    // The window has not been shown yet, so the toast must already come from building it and
    // attaching the presenter.
    QCOMPARE(toastText(), QStringLiteral("未检测到可用摄像头，请插入后重试"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *placeholder = m_window->findChild<QLabel *>(QStringLiteral("cameraPlaceholder"));
    QVERIFY(placeholder->isVisible());
    QVERIFY(!m_window->previewCell());
    // Without a camera there is neither a borrowed cell nor an engine preview that would later
    // need closing.
    QCOMPARE(callCount("openOtherLocalPreview"), 0);
    // The lists still work.
    QVERIFY(findEntry(list(0)->model(), QStringLiteral("blur")).isValid());
}

void TestAIVideoSetting::deviceErrors_data()
{
    QTest::addColumn<int>("error");
    // Empty means the toast is not checked, not that none may appear.
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("access refused") << 2 << QString() << true;
    QTest::newRow("camera busy") << 3 << QStringLiteral("摄像头已被其他应用占用，请先关闭其他应用的摄像头")
                                 << false;
    QTest::newRow("other") << 9 << QString() << false;
}

void TestAIVideoSetting::deviceErrors()
{
    QFETCH(int, error);
    QFETCH(QString, toast);
    QFETCH(bool, prompt);
    int prompts = 0;
    // Prompts are answered with sign 1 and counted. The runner has to live until the end of the
    // test, because the prompt may open only after deliver() has returned.
    ScopedModalRunner runner([&prompts](QDialog *prompt) {
        ++prompts;
        return answerWith(prompt, 1);
    });
    makeWindow(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->previewCell());
    // Removes any toast from opening the window, so the text read at the end belongs to the device
    // error.
    OvToast::instance()->hideToast();
    // A microphone's error does not concern the preview.
    m_engine->play({[](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvMediaDevErrorParam microphone;
        microphone.devType = RookSDK::OvMediaDevType_Microphone;
        // This is the error that brings up the prompt for a camera, so the device type alone must
        // keep the preview running.
        microphone.error = 2;
        callbacks.onMediaDeviceError(microphone);
    }});
    deliver();
    QCOMPARE(callCount("closeOtherLocalPreview"), 0);
    m_engine->play({[error](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvMediaDevErrorParam camera;
        camera.devType = RookSDK::OvMediaDevType_Camera;
        camera.error = error;
        callbacks.onMediaDeviceError(camera);
    }});
    deliver();
    // The engine's preview is closed by the time deliver() returns, while the cell may be given
    // back a little later, which is why that check waits.
    QCOMPARE(callCount("closeOtherLocalPreview"), 1);
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("cameraPlaceholder"))->isVisible());
    QTRY_VERIFY(!m_window->previewCell());
    if (prompt) {
        QTRY_COMPARE(prompts, 1);
        // Answering the prompt with 1 leads to one request for the system's webcam privacy page;
        // the comparison of the whole list also catches a second request.
        QTRY_COMPARE(m_opener.requests, QStringList{QStringLiteral("ms-settings:privacy-webcam")});
    } else {
        QCOMPARE(prompts, 0);
    }
    if (!toast.isEmpty())
        QCOMPARE(toastText(), toast);
}

void TestAIVideoSetting::addTileNeverSelects()
{
    grant(true, false);
    makeWindow(true);
    FakeFileChooser chooser; // answers nothing: the user cancels
    const QModelIndex add = findEntry(list(0)->model(), QStringLiteral("add"));
    QVERIFY(add.isValid());
    m_engine->clearCalls();
    m_window->onDidClick(add);
    // The click reached the chooser, and since the chooser gave no file, neither the engine nor
    // the stored choice may change. init() removed the record, so an empty string means it was not
    // written.
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(callCount("setVirtualBgMode"), 0);
    QCOMPARE(OvCache::instance()->getString(cacheKeyVideovirtualbg()), QString());

    // The counter-check: the same slot does select and store an ordinary tile, so the zeros above
    // are not due to a click that does nothing.
    const QModelIndex blur = findEntry(list(0)->model(), QStringLiteral("blur"));
    m_window->onDidClick(blur);
    QCOMPARE(callCount("setVirtualBgMode"), 1);
    QVERIFY(OvCache::instance()->getString(cacheKeyVideovirtualbg()).contains(QLatin1String("blur")));
}

void TestAIVideoSetting::digitalHumanClearStoresNothing()
{
    grant(true, true);
    makeWindow(true, true);
    tabs()->setCurrentIndex(3);
    const QModelIndex clear = findEntry(list(3)->model(), QStringLiteral("clear"));
    QVERIFY(clear.isValid());
    // Taken before the click on "clear", so the comparison below covers that click as well as the
    // choices after it.
    const QString before = OvCache::instance()->getString(cacheKeyLastVideoBeauty());
    m_window->onDidClick(clear);
    // Choices made after it are not recorded as the last ones until the user picks an effect again.
    m_manager->selectItem(
        m_manager->selectedItem(1).fileId == QLatin1String("Smooth")
            ? findEntry(list(1)->model(), QStringLiteral("Whiten")).data(Qt::UserRole + 1).value<AIItem>()
            : m_manager->selectedItem(1));
    tabs()->setCurrentIndex(1);
    // Smooth cannot be the current choice here, because the step above moved to Whiten if it was.
    // Selecting it is therefore a real change, made through the manager and not by a click in the
    // window, and it must leave the last-beauty record alone.
    m_manager->selectItem(
        findEntry(list(1)->model(), QStringLiteral("Smooth")).data(Qt::UserRole + 1).value<AIItem>());
    QCOMPARE(OvCache::instance()->getString(cacheKeyLastVideoBeauty()), before);
    // A beauty picked in the window is recorded.
    m_window->onDidClick(findEntry(list(1)->model(), QStringLiteral("Whiten")));
    QVERIFY(OvCache::instance()->getString(cacheKeyLastVideoBeauty()).contains(QLatin1String("Whiten")));
}

void TestAIVideoSetting::levelRowPerTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("chosen"); // the entry chosen first, at level 60, or empty
    QTest::addColumn<bool>("rowShown");
    QTest::newRow("backgrounds") << 0 << QString() << false;
    QTest::newRow("beauty, nothing chosen") << 1 << QString() << false;
    QTest::newRow("beauty, Smooth") << 1 << QStringLiteral("Smooth") << true;
    QTest::newRow("filter, Rain") << 2 << QStringLiteral("Rain") << true;
    QTest::newRow("digital humans") << 3 << QString() << false;
}

void TestAIVideoSetting::levelRowPerTab()
{
    QFETCH(int, tab);
    QFETCH(QString, chosen);
    QFETCH(bool, rowShown);
    grant(true, true);
    makeWindow(true, true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    tabs()->setCurrentIndex(tab);
    if (!chosen.isEmpty()) {
        const QModelIndex index = findEntry(list(tab)->model(), chosen);
        QVERIFY(index.isValid());
        m_window->onDidClick(index);
        // The selected item is taken back from the manager, given level 60 and stored, so the
        // level expected below is one this test set and not a default.
        AIItem selected = m_manager->selectedItem(tab);
        selected.level = 60;
        m_manager->setEffectLevel(selected, true);
        // The level went to the manager directly, past the window. Leaving the tab and coming back
        // gives the window occasion to load it into the slider.
        tabs()->setCurrentIndex(0);
        tabs()->setCurrentIndex(tab);
    }
    auto *row = m_window->findChild<QWidget *>(QStringLiteral("effectLevel"));
    auto *level = m_window->findChild<QSlider *>(QStringLiteral("effectSlider"));
    QTRY_COMPARE(row->isVisible(), rowShown);
    // The value matters on the beauty and filter tabs alone: 60 with a chosen effect, 0 on the
    // beauty tab with nothing chosen.
    if (tab == 1 || tab == 2)
        QCOMPARE(level->value(), rowShown ? 60 : 0);
}

void TestAIVideoSetting::sliderStoresAndCompareDoesNot()
{
    grant(true, false);
    makeWindow(true);
    auto *level = m_window->findChild<QSlider *>(QStringLiteral("effectSlider"));
    auto *clear = m_window->findChild<QToolButton *>(QStringLiteral("clearBtn"));
    // On the background tab the slider does nothing.
    m_engine->clearCalls();
    level->setValue(40);
    QCOMPARE(callCount("setVideoBeautyEffect"), 0);

    tabs()->setCurrentIndex(1);
    m_window->onDidClick(findEntry(list(1)->model(), QStringLiteral("Smooth")));
    // Leaves the tab and returns so that the slider row is set up for Smooth. The calls this makes
    // are dropped below, which leaves the slider's own call as the one counted.
    tabs()->setCurrentIndex(0);
    tabs()->setCurrentIndex(1);
    m_engine->clearCalls();
    // One move of the slider must do two things: store 75 with the selected item and apply it in a
    // single engine call, whose second argument is the level.
    level->setValue(75);
    QCOMPARE(m_manager->selectedItem(1).level, 75);
    QVERIFY(clear->isEnabled());
    const QVector<FakeCall> applied = m_engine->callsNamed("setVideoBeautyEffect");
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0).args.value(1).toInt(), 75);

    m_engine->clearCalls();
    // Pressing applies the effect at level 0 for comparison and releasing applies 75 again, so the
    // engine sees two calls in that order. The stored level must still be 75 afterwards.
    m_window->onPressClear();
    m_window->onReleaseClear();
    const QVector<FakeCall> compared = m_engine->callsNamed("setVideoBeautyEffect");
    QCOMPARE(compared.size(), 2);
    QCOMPARE(compared.at(0).args.value(1).toInt(), 0);
    QCOMPARE(compared.at(1).args.value(1).toInt(), 75);
    QCOMPARE(m_manager->selectedItem(1).level, 75);

    // At level 0 there is no effect to compare with, so the button goes off.
    level->setValue(0);
    QVERIFY(!clear->isEnabled());
}

void TestAIVideoSetting::tipsFollowTheHoveredCell()
{
    grant(true, false);
    makeWindow(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QModelIndex add = findEntry(list(0)->model(), QStringLiteral("add"));
    m_window->onHoverEnter(add);
    OvBubbleWidget *tip = m_window->currentTip();
    QVERIFY(tip);
    QCOMPARE(tip->textLabel()->text(), QStringLiteral("上传16:9比例图片效果最佳"));
    // Leaving the cell must drop the tip altogether; currentTip() is expected to be null, not
    // merely a hidden widget.
    m_window->onHoverLeave(add);
    QVERIFY(!m_window->currentTip());
    // Blur gets a tip only while a digital human is on.
    m_window->onHoverEnter(findEntry(list(0)->model(), QStringLiteral("blur")));
    QVERIFY(!m_window->currentTip());
    // A cell scrolled above the list shows no tip.
    list(0)->setFixedHeight(40);
    // At 40 pixels the list has something to scroll. Bringing its last row to the top pushes the
    // row with "add" out above the visible part.
    list(0)->scrollTo(list(0)->model()->index(list(0)->model()->rowCount() - 1, 0),
                      QAbstractItemView::PositionAtTop);
    // Checks that the scroll did move the cell out, as visualRect() is relative to the viewport.
    // Otherwise the missing tip below would prove nothing.
    QVERIFY(list(0)->visualRect(add).y() < 0);
    m_window->onHoverEnter(add);
    QVERIFY(!m_window->currentTip());
}

void TestAIVideoSetting::languageWalkComesBack_data()
{
    QTest::addColumn<bool>("digitalHuman");
    QTest::addColumn<int>("remembered");
    // Tab indexes in the order currentChanged reports them. Each walk ends on the remembered tab,
    // and 3 occurs only in rows with digital humans. The row starting on 1 goes to 3, 0 and 1
    // without visiting 2, so the walk is not simply every tab in turn.
    QTest::addColumn<QList<int>>("walk");
    QTest::newRow("0 with humans") << true << 0 << QList<int>{1, 2, 3, 0};
    QTest::newRow("0 without") << false << 0 << QList<int>{1, 2, 0};
    QTest::newRow("1 with humans") << true << 1 << QList<int>{3, 0, 1};
    QTest::newRow("2 without") << false << 2 << QList<int>{0, 1, 2};
    QTest::newRow("3") << true << 3 << QList<int>{0, 1, 2, 3};
}

void TestAIVideoSetting::languageWalkComesBack()
{
    QFETCH(bool, digitalHuman);
    QFETCH(int, remembered);
    QFETCH(QList<int>, walk);
    grant(true, digitalHuman);
    makeWindow(true, digitalHuman);
    tabs()->setCurrentIndex(remembered);
    // The spy starts after the remembered tab was set, so that change is not part of the recorded
    // walk.
    QSignalSpy visited(tabs(), &QTabWidget::currentChanged);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the event is handled, so the changes made while handling it are
    // recorded before the loop reads them.
    QCoreApplication::sendEvent(m_window.get(), &change);
    QList<int> seen;
    for (const QList<QVariant> &arguments : qAsConst(visited))
        seen << arguments.at(0).toInt();
    QCOMPARE(seen, walk);
    QCOMPARE(tabs()->currentIndex(), remembered);
    // The walk must not bring back a digital human tab the user may not use, nor hide one that is
    // allowed.
    QCOMPARE(tabs()->isTabVisible(3), digitalHuman);
    QCOMPARE(tabs()->tabText(1), QStringLiteral("美颜"));
}

void TestAIVideoSetting::mirrorControlsOnlyEmbedded_data()
{
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<bool>("hideMirror");
    QTest::addColumn<bool>("shown");
    QTest::newRow("embedded") << true << false << true;
    QTest::newRow("embedded, hidden by the host") << true << true << false;
    QTest::newRow("standalone") << false << false << false;
}

void TestAIVideoSetting::mirrorControlsOnlyEmbedded()
{
    QFETCH(bool, embedded);
    QFETCH(bool, hideMirror);
    QFETCH(bool, shown);
    // init() stored false under this key. Without removing it, the last check could not tell a
    // window that wrote the record from one that left it alone.
    OvCache::instance()->remove(cacheKeyVideoMirror());
    makeWindow(embedded, false, hideMirror);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *box = m_window->findChild<QWidget *>(QStringLiteral("cbVideoFlip"));
    QCOMPARE(box->isVisible(), shown);
    QCOMPARE(m_window->mirrorSwitch() != nullptr, shown);
    m_window->hide();
    // A window without the mirror controls must not write the mirror record by being shown or
    // hidden. Where the controls are shown the check passes either way.
    QVERIFY(shown || !OvCache::instance()->contains(cacheKeyVideoMirror()));
}

void TestAIVideoSetting::mirrorResetOnHide()
{
    // Set before the window is built, so the switch starts on and the click below turns it off.
    OvCache::instance()->set(true, cacheKeyVideoMirror());
    makeWindow(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    OvSwitchButton *mirror = m_window->mirrorSwitch();
    QTRY_VERIFY(mirror->isVisible());
    QSignalSpy changed(mirror, &OvSwitchButton::sigCheckedChanged);
    // The click lands 10 pixels from the right edge at half height, inside the switch.
    QTest::mouseClick(mirror, Qt::LeftButton, {}, QPoint(mirror->width() - 10, mirror->height() / 2));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(m_engine->callsNamed("setLocalPreviewFlip").last().args.value(0).toBool(), false);
    // Drops the call made by the click, so the first flip call found below comes from hiding.
    m_engine->clearCalls();
    // Turning the mirror off lasts only while the window is open: after hiding, the switch, the
    // engine and the stored record are all back to on.
    m_window->hide();
    QVERIFY(mirror->isChecked());
    QCOMPARE(m_engine->callsNamed("setLocalPreviewFlip").value(0).args.value(0).toBool(), true);
    QVERIFY(OvCache::instance()->getBool(cacheKeyVideoMirror(), false));
}

void TestAIVideoSetting::deleteKeepsTheEntryFromBeforeTheQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("rebuiltWithout");
    QTest::addColumn<bool>("removed");
    QTest::newRow("confirmed") << 1 << false << true;
    QTest::newRow("cancelled") << 0 << false << false;
    // The user confirms, but the entry has left the list while the question was open, so the file
    // has to stay.
    QTest::newRow("list rebuilt without it meanwhile") << 1 << true << false;
}

void TestAIVideoSetting::deleteKeepsTheEntryFromBeforeTheQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, rebuiltWithout);
    QFETCH(bool, removed);
    grant(true, false);
    makeWindow(true);
    // At 320 by 180 the picture is above the 160*160 minimum named by the "too small" toast, so it
    // is accepted.
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(30, 150, 140));
    QTemporaryDir source;
    FakeFileChooser chooser;
    chooser.file = source.filePath(QStringLiteral("upload.png"));
    QVERIFY(picture.save(chooser.file));
    QVERIFY(m_manager->addCustomBackground(nullptr));
    // The upload is stored under a new name beginning with "vbc_". Its base name is the entry's
    // id: a file "vbc_x.png" would be listed as "vbc_x".
    const QStringList uploads = QDir(folder()).entryList({QStringLiteral("vbc_*")}, QDir::Files);
    QCOMPARE(uploads.size(), 1);
    const QString fileId = QFileInfo(uploads.first()).completeBaseName();
    const QModelIndex index = findEntry(list(0)->model(), fileId);
    QVERIFY(index.isValid());
    ScopedModalRunner runner([&](QDialog *) {
        // Runs while the question is open. The remaining entries are copied out before
        // onItemsChanged() replaces the list, leaving out the upload and the cells with an empty
        // id.
        if (rebuiltWithout) {
            QList<AIItem> others;
            for (int row = 0; row < list(0)->model()->rowCount(); ++row)
                for (int column = 0; column < list(0)->model()->columnCount(); ++column) {
                    const AIItem item =
                        list(0)->model()->index(row, column).data(Qt::UserRole + 1).value<AIItem>();
                    if (!item.fileId.isEmpty() && item.fileId != fileId)
                        others << item;
                }
            // From here on the index given to onDidClickCloseBtn() no longer stands for the
            // upload, so a window that trusted it after the answer would act on the wrong entry or
            // on none.
            m_window->onItemsChanged(others, 0);
        }
        return answer;
    });
    m_window->onDidClickCloseBtn(index);
    // The file on disk is the evidence, as an entry missing from the list would not show whether
    // the upload itself was deleted.
    QCOMPARE(QFile::exists(folder() + QLatin1Char('/') + uploads.first()), !removed);
}

void TestAIVideoSetting::addFailuresShowTheirToast_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("toast"); // empty: none
    QTest::newRow("cancelled") << int(OvAIVideoManager::Canceled) << QString();
    QTest::newRow("too small") << int(OvAIVideoManager::ImageTooSmall)
                               << QStringLiteral("添加失败，图片最小支持160*160");
    QTest::newRow("too large") << int(OvAIVideoManager::FileTooLarge) << QStringLiteral("图片尺寸大于10M");
    QTest::newRow("unreadable") << int(OvAIVideoManager::FileUnreadable)
                                << QStringLiteral("添加失败，文件可能已经损坏或编码格式暂不支持");
    // Like a cancelled choice, this reason gives no toast from the window.
    QTest::newRow("limit reached") << int(OvAIVideoManager::LimitReached) << QString();
}

void TestAIVideoSetting::addFailuresShowTheirToast()
{
    QFETCH(int, reason);
    QFETCH(QString, toast);
    makeWindow(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The shared toast is emptied first, so an empty text afterwards means the failure itself
    // showed nothing.
    OvToast::instance()->hideToast();
    // The manager's signal is emitted directly, so the window's answer to each reason is tested
    // without preparing a file that causes it.
    emit m_manager->onAddItemFail(OvAIVideoManager::FailReason(reason));
    QCOMPARE(toastText(), toast);
}

void TestAIVideoSetting::wheelNeverSwitchesTabs()
{
    makeWindow(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTabBar *bar = tabs()->tabBar();
    const QPoint at = bar->tabRect(0).center();
    // An angle of -120 is one wheel notch down, which moves a plain QTabBar to the next tab.
    // Starting on tab 0, the notch has to go down: one up could not change the tab anyway.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    QCOMPARE(tabs()->currentIndex(), 0);
}

void TestAIVideoSetting::presentationsLookRight_data()
{
    QTest::addColumn<bool>("embedded");
    QTest::newRow("embedded") << true;
    QTest::newRow("standalone") << false;
}

void TestAIVideoSetting::presentationsLookRight()
{
    QFETCH(bool, embedded);
    grant(true, true);
    makeWindow(embedded, true);
    // Embedded, the window takes its size from outside, so the test picks one. The standalone
    // window keeps its own, which is checked below.
    if (embedded)
        m_window->resize(500, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *video = m_window->findChild<QWidget *>(QStringLiteral("videoContainer"));
    // Both previews are about 16:9: 384 * 9 / 16 is 216, and 450 * 9 / 16 is a little over 253.
    QCOMPARE(video->size(), embedded ? QSize(450, 254) : QSize(384, 216));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("titleView"))->isVisible(), !embedded);
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("betaBadge"))->isVisible());
    QCOMPARE(tabs()->tabText(3), QStringLiteral("虚拟形象"));
    if (!embedded) {
        const int s = m_window->shadowOffset();
        // The standalone window is 420 by 464 plus its shadow on all four sides, so an offset of
        // 10 would make it 440 by 484.
        QCOMPARE(m_window->size(), QSize(420 + 2 * s, 464 + 2 * s));
        QVERIFY(m_window->windowFlags() & Qt::Tool);
    }
    // TAMARO_SCREENSHOT_DIR keeps a picture of each presentation.
    const QString shots = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    // The picture is taken and checked even when nobody asked to keep it, so painting is exercised
    // in each run.
    const QImage picture = m_window->grab().toImage();
    QVERIFY(!picture.isNull());
    // save() does not create folders, so the test fails if the variable names one that does not
    // exist.
    if (!shots.isEmpty())
        QVERIFY(picture.save(shots + (embedded ? QStringLiteral("/aivideo-embedded.png")
                                               : QStringLiteral("/aivideo-standalone.png"))));
}

TAMARO_TEST_MAIN(TestAIVideoSetting)
#include "tst_aivideosetting.moc"
