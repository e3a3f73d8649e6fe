// The AI video effect manager on the fake engine under a real adaptor: section entries, choices and their
// records, the digital human, the user's uploads, the server's backgrounds and the icons. The test runs from
// a folder with the virtual-background bundle in its "bin" folder.
#include "adaptorfixture.h"

#include <cachekeys.h>
#include <edition.h>
#include <filechooser.h>
#include <ovaivideomanager.h>
#include <ovcache.h>
#include <ovresourcemanager.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The cache user and the picture folder both derive from this id, so init() puts it into the
// adaptor and the cache before anything else touches them.
constexpr qint32 kUserId = 600100;
// Most server tests configure lake first and hills second, so lake's file is expected as
// vbr_00.jpg and hills' as vbr_01.jpg.
const char *const kLake = "https://standin.velmora.invalid/vbg/lake.jpg";
const char *const kHills = "https://standin.velmora.invalid/vbg/hills.jpg";

// Builds an entry the way a view would hand it back to the manager. It comes out selected, which
// the icon rows rely on. For backgrounds the type follows the place in the list: "clear" is -2,
// "add" is -1, blur is 0 and pictures count from 1, so with four built-in pictures the second
// upload is 6.
AIItem item(int section, const QString &fileId, int type, int level = 0)
{
    AIItem entry;
    entry.section = section;
    entry.fileId = fileId;
    entry.type = type;
    entry.level = level;
    // Uploads are told from the rest by their id prefix alone; server pictures ("vbr_") count as
    // built in, just like "vb_" ones. backgroundEntries() holds the manager to the same rule.
    entry.builtIn = !fileId.startsWith(QLatin1String("vbc_"));
    entry.selected = true;
    return entry;
}

// "id" per entry, "*" when selected, "-" when disabled.
QString describe(const QList<AIItem> &entries)
{
    QStringList parts;
    for (const AIItem &entry : entries)
        parts << entry.fileId + (entry.selected ? "*" : "") + (entry.enabled ? "" : "-");
    return parts.join(QLatin1Char(' '));
}

// Names the cache entries that init() removes before each test. A key the manager writes but that
// is missing here would carry its value over into the next test.
QStringList effectKeys()
{
    QStringList keys{cacheKeyVideovirtualbg(),      cacheKeyVideobeauty(),
                     cacheKeyVideofilter(),         cacheKeyVideoDigitalHuman(),
                     cacheKeyLastVideoVirtualBg(),  cacheKeyLastVideoBeauty(),
                     cacheKeyLastVideoFilter(),     cacheKeyVideovirtualbglist(),
                     cacheKeyRemoteVirtualBgUrls(), cacheKeySelectedRemoteVirtualBgUrl()};
    // The per-entry keys are the section's key, an underscore and the entry's id. Just the ids
    // listed here and in the filter loop below are cleared, so a test that stores a value for
    // another filter has to add its id.
    for (const char *id : {"clear", "Smooth", "Whiten", "Blush"})
        keys << cacheKeyVideobeauty() + "_" + QLatin1String(id);
    for (const char *id : {"clear", "Rain", "Concise"})
        keys << cacheKeyVideofilter() + "_" + QLatin1String(id);
    return keys;
}

// Builds the server's configuration message. The list of addresses and initValue work together: an
// empty list with initValue false leaves the user without pictures, while an empty list with
// initValue true brings the built-in ones back, as the rows of secondConfiguration_data() show.
RookSDK::OvClientConfigResult clientConfig(const QStringList &urls, bool initValue)
{
    RookSDK::OvClientConfigResult result;
    QVector<RookSDK::OvString> texts;
    for (const QString &url : urls)
        texts.append(RookSDK::OvString(url.toUtf8().constData()));
    result.uiCustomization.virtualBackgroundUrls =
        RookSDK::OvArray<RookSDK::OvString>(texts.constData(), texts.size());
    result.uiCustomization.initValue = initValue;
    return result;
}

// Writes a plain one-coloured JPEG and reports whether that worked. The format is given
// explicitly, so the path may have another extension or none, as with "download1" or
// "picture.png". With padTo the file is filled up with zero bytes to exactly that size; it fails
// if the picture is already larger.
bool writePicture(const QString &path, int width, int height, qint64 padTo = 0)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 150, 140));
    if (!picture.save(path, "JPEG"))
        return false;
    if (padTo <= 0)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.size() > padTo)
        return false;
    // A picture that already has the wanted size gets zero bytes appended, so write() returns 0;
    // the comparison of the size keeps that case from counting as a failure.
    return file.write(QByteArray(int(padTo - file.size()), '\0')) > 0 || file.size() == padTo;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls init() and cleanup()
// around every data row. A slot ending in "_data" supplies the rows for the slot of the same name.
// The fixture brings the adaptor, the fake engine and deliver(), which hands played callbacks on
// to the manager.
class TestOvAIVideoManager : public QObject, protected AdaptorFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slotsAndSignalsComeInTheirOrder();
    void permissionAppliesTheStoredChoices_data();
    void permissionAppliesTheStoredChoices();
    void permissionFromTheEngineThreadArrives();
    void backgroundEntries_data();
    void backgroundEntries();
    void effectEntriesFollowTheDigitalHuman();
    void selectItem_data();
    void selectItem();
    void legacyIdsAreRewritten_data();
    void legacyIdsAreRewritten();
    void levelStoredOrOnlyShown_data();
    void levelStoredOrOnlyShown();
    void builtInCopyIsTheOwnersAndReplaced();
    void digitalHumanSuspendsAndRestores();
    void digitalHumanKeepsAPicture();
    void digitalHumanPermissionWithdrawn();
    void loginSwitchesEverythingOff();
    void uploadNumbering_data();
    void uploadNumbering();
    void uploadLimits_data();
    void uploadLimits();
    void ninthUploadIsTheLast();
    void removingAnUpload_data();
    void removingAnUpload();
    void serverBackgroundsAreDownloadedAndListed();
    void secondConfiguration_data();
    void secondConfiguration();
    void builtInChoiceGoesBackToBlurWithServerBackgrounds();
    void otherDownloadsAreIgnored_data();
    void otherDownloadsAreIgnored();
    void downloadTakesThePlaceOfTheOldPicture_data();
    void downloadTakesThePlaceOfTheOldPicture();
    void failedDownloadIsFetchedAgain();
    void chosenServerPictureKeepsItsAddress();
    void iconPaths_data();
    void iconPaths();
    void missingBundleLeavesBlurAlone();

private:
    void grant(bool virtualBackground, bool digitalHuman = false);
    QList<AIItem> entries(int section);
    QStringList effects();
    QString folder() const { return virtualBackgroundFilePath(QString::number(kUserId)); }
    // Sorted by name, so expected lists can be written in the order of the numbers whatever order
    // the files arrived in. Downloads not yet renamed to "vbr_" do not show up.
    QStringList serverFiles() const { return QDir(folder()).entryList({"vbr_*"}, QDir::Files, QDir::Name); }
    void configure(const QStringList &urls, bool initValue);
    void finishDownload(const QString &url, bool ok);
    void serveAll(const QStringList &urls);
    void storeUploads(const QStringList &ids);
    QString stored(const QString &key) const { return OvCache::instance()->getString(key); }
    // Searches both halves of the log, because effects() moves the engine's lines to m_log when it
    // clears the calls. A message therefore stays findable for the rest of the test, but a match
    // does not tell which step produced it.
    bool logged(const QString &text) const { return !(m_log + m_engine->logLines()).filter(text).isEmpty(); }

    // Built on a raw pointer to the adaptor, so it has to be created after the adaptor and
    // destroyed before it.
    std::unique_ptr<OvAIVideoManager> m_manager;
    // Counts the files finishDownload() has written in this test, so that each gets a new name and
    // none overwrites an earlier one.
    int m_downloads = 0;
    // The engine's log lines from before its calls were last cleared.
    QStringList m_log;
};

// Gives each row an adaptor, an empty cache and an empty picture folder. The manager comes last,
// so it is built on this clean state and on an adaptor that already knows the user.
void TestOvAIVideoManager::init()
{
    // QSignalSpy can record an argument only if its type is registered; the upload tests read the
    // reason from onAddItemFail through a spy.
    qRegisterMetaType<OvAIVideoManager::FailReason>();
    startAdaptor();
    m_adaptor->userId = kUserId;
    OvCache::instance()->setUser(kUserId);
    OvCache::instance()->removeKeys(effectKeys());
    QDir(folder()).removeRecursively();
    // The folder must exist before a test starts, because saving a picture does not create missing
    // directories.
    QVERIFY(QDir(folder()).exists() || QDir().mkpath(folder()));
    m_manager = std::make_unique<OvAIVideoManager>(m_adaptor.get());
    m_downloads = 0;
    m_log.clear();
}

void TestOvAIVideoManager::cleanup()
{
    // The manager goes first, while the adaptor it points to is still alive.
    m_manager.reset();
    stopAdaptor();
    // missingBundleLeavesBlurAlone() takes the bundle away. Registering it here rather than at the
    // end of that test brings it back even when the test stops at a failed check.
    OvResourceManager::registerResource(QStringLiteral("OvVirtualBackground.rcc"));
}

// Plays both permissions in one go, the digital human's first. That order is visible to the tests:
// digitalHumanPermissionWithdrawn() expects section 3 to be announced before the others. With the
// default argument the digital human is expressly refused, not left undecided.
void TestOvAIVideoManager::grant(bool virtualBackground, bool digitalHuman)
{
    m_engine->play({[=](RookSDK::IRookSDKCallbacks &callbacks) {
        callbacks.onCanUseDigitalHuman(digitalHuman);
        callbacks.onCanUseVideoVirtualBackground(virtualBackground);
    }});
    deliver();
}

// Asks the manager for a section and returns the list from the first announcement that follows.
// The signal has to come during loadSection(), since no events are processed here. An empty result
// means that nothing was announced or that the list was empty.
QList<AIItem> TestOvAIVideoManager::entries(int section)
{
    QSignalSpy spy(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    m_manager->loadSection(section);
    return spy.isEmpty() ? QList<AIItem>() : spy.first().at(0).value<QList<AIItem>>();
}

// The AI video requests since the last look, as text; the user's folder reads "<folder>".
QStringList TestOvAIVideoManager::effects()
{
    // Replaces the user's folder with a fixed word, so the expected texts do not depend on where
    // the test runs.
    const auto text = [this](const QVariant &value) {
        return QString::fromUtf8(value.toByteArray()).replace(folder(), QStringLiteral("<folder>"));
    };
    // Calls other than the six kinds below are passed over, so a test that compares the whole list
    // says nothing about them.
    QStringList seen;
    for (const FakeCall &call : m_engine->calls()) {
        const QVariantList &a = call.args;
        if (call.name == "setVirtualBgMode")
            seen << QString("mode %1").arg(a.at(0).toInt());
        else if (call.name == "setVirtualBgImg")
            seen << "picture " + text(a.at(0));
        else if (call.name == "setVideoBeautyEffect")
            seen << QString("beauty %1 %2").arg(a.at(0).toInt()).arg(a.at(1).toInt());
        else if (call.name == "setVideoFilterEffect")
            seen << QString("filter %1 %2").arg(a.at(0).toInt()).arg(a.at(1).toInt());
        else if (call.name == "setDigitalHumanOptions")
            seen << QString("human %1 %2 %3")
                        .arg(a.at(0).toInt())
                        .arg(QFileInfo(text(a.at(1))).fileName(), text(a.at(3)));
        else if (call.name == "downloadFile")
            seen << "download " + text(a.at(0)) + " " + text(a.at(1));
    }
    // The log has to be saved before the calls are cleared, or logged() would miss the lines
    // written up to now.
    m_log += m_engine->logLines();
    // Clearing makes each look show just what happened since the one before. Tests also call
    // effects() and drop the result, to get the calls of their preparation out of the way.
    m_engine->clearCalls();
    return seen;
}

// Plays the server's configuration and delivers it, so the download requests it causes are already
// in the engine's calls when this returns.
void TestOvAIVideoManager::configure(const QStringList &urls, bool initValue)
{
    const RookSDK::OvClientConfigResult result = clientConfig(urls, initValue);
    m_engine->play(
        {[result](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onClientConfigResult(result); }});
    deliver();
}

// The engine writes each download under a name of its own in the folder it was given.
void TestOvAIVideoManager::finishDownload(const QString &url, bool ok)
{
    RookSDK::OvDownloadStatusInfo info;
    info.url = url.toUtf8().constData();
    // Status 2 stands for a finished download and 3 for a failed one;
    // failedDownloadIsFetchedAgain() looks for the 3 in the manager's log. A failed one carries no
    // file path.
    info.status = ok ? 2 : 3;
    if (ok) {
        const QString path = folder() + QString("/download%1").arg(++m_downloads);
        // A failed QVERIFY leaves just this helper. The test is marked as failed, but the calling
        // function goes on with its next line.
        QVERIFY(writePicture(path, 320, 180));
        info.filePath = path.toUtf8().constData();
    }
    m_engine->play(
        {[info](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onDownloadStatusChanged(info); }});
    deliver();
}

void TestOvAIVideoManager::serveAll(const QStringList &urls)
{
    for (const QString &url : urls)
        finishDownload(url, true);
}

// Sets up uploads without going through the file dialog. An upload consists of two parts, an id in
// the cached list and a picture in the folder, and both are written here; uploadNumbering() sets
// them separately because its rows need them to differ.
void TestOvAIVideoManager::storeUploads(const QStringList &ids)
{
    QVector<QByteArray> list;
    for (const QString &id : ids) {
        list.append(id.toUtf8());
        QVERIFY(writePicture(folder() + "/" + id + ".jpg", 200, 200));
    }
    OvCache::instance()->set(list, cacheKeyVideovirtualbglist());
}

// --- The manager's face ---

void TestOvAIVideoManager::slotsAndSignalsComeInTheirOrder()
{
    // Starting at methodOffset() leaves out what is inherited from QObject. The meta object lists
    // signals before slots, each in the order of declaration, so adding, moving or retyping one of
    // them fails this comparison.
    const QMetaObject &meta = OvAIVideoManager::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(methods,
             QStringList({"onItemsChanged(QList<AIItem>,int)", "onAddItemFail(OvAIVideoManager::FailReason)",
                          "onDigitalHumaStateChanged(bool)", "onCanUseVideoVirtualBackground(bool)",
                          "onMeetingDisableVirtualBackground(bool)", "onCanUseDigitalHuman(bool)",
                          "onLoginResult(RookSDK::OvLoginState,int,RookSDK::OvAccountInfo)",
                          "onClientConfigCallback(RookSDK::OvClientConfigResult)",
                          "onDownloadResult(RookSDK::OvDownloadStatusInfo)"}));
    // Spies and queued connections look the list type up by this very name. init() registers just
    // FailReason, so the list type must have been registered elsewhere by now.
    QVERIFY(QMetaType::type("QList<AIItem>") != QMetaType::UnknownType);
    // Building the manager reads and applies nothing.
    QVERIFY(effects().isEmpty());
}

void TestOvAIVideoManager::permissionAppliesTheStoredChoices_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("beauty");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("meetingBans");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing stored") << ""
                                    << ""
                                    << "" << true << false << QStringList{"mode 0"};
    QTest::newRow("blur") << "blur"
                          << ""
                          << "" << true << false << QStringList{"mode 1"};
    QTest::newRow("built-in picture")
        << "vb_01"
        << ""
        << "" << true << false << QStringList{"mode 2", "picture <folder>/vb_01.jpg"};
    // Choosing one beauty entry sends all three levels, not just the chosen one: with "Whiten"
    // stored the engine gets 60, 40 and 20 for types 1, 2 and 3. The background comes before them
    // and the filter after them.
    QTest::newRow("every beauty level, then the filter")
        << "clear"
        << "Whiten"
        << "Rain" << true << false
        << QStringList{"mode 0", "beauty 1 60", "beauty 2 40", "beauty 3 20", "filter 8 50"};
    QTest::newRow("beauty cleared applies none") << ""
                                                 << "clear"
                                                 << "" << true << false << QStringList{"mode 0"};
    QTest::newRow("unknown filter applies nothing") << ""
                                                    << ""
                                                    << "Sparkle" << true << false << QStringList{"mode 0"};
    // The ban touches the background alone: the stored blur turns into mode 0, while the beauty
    // levels are still sent.
    QTest::newRow("meeting bans the background")
        << "blur"
        << "Smooth"
        << "" << true << true << QStringList{"mode 0", "beauty 1 60", "beauty 2 40", "beauty 3 20"};
    // Beauty and filter do not depend on the background permission. Without it the order is
    // reversed, with the filter sent first and the background switched off last.
    QTest::newRow("not allowed: background off")
        << "blur"
        << ""
        << "Rain" << false << false << QStringList{"filter 8 50", "mode 0"};
}

void TestOvAIVideoManager::permissionAppliesTheStoredChoices()
{
    QFETCH(QString, background);
    QFETCH(QString, beauty);
    QFETCH(QString, filter);
    QFETCH(bool, allowed);
    QFETCH(bool, meetingBans);
    QFETCH(QStringList, expected);
    OvCache *cache = OvCache::instance();
    // The choices are written before the permission is played, because it is the permission that
    // makes the manager apply them.
    cache->set(background, cacheKeyVideovirtualbg());
    cache->set(beauty, cacheKeyVideobeauty());
    cache->set(filter, cacheKeyVideofilter());
    if (meetingBans)
        m_manager->onMeetingDisableVirtualBackground(true);
    grant(allowed);
    QCOMPARE(effects(), expected);
    // The same permission again changes nothing.
    grant(allowed);
    // A repeated grant sends nothing, while a repeated refusal switches the background off once
    // more. The look above has already cleared the calls of the first permission, so just the
    // second one's are compared.
    QCOMPARE(effects(), allowed ? QStringList() : QStringList{"mode 0"});
}

void TestOvAIVideoManager::permissionFromTheEngineThreadArrives()
{
    OvCache::instance()->set(QStringLiteral("blur"), cacheKeyVideovirtualbg());
    QSignalSpy spy(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    m_engine->playOnWorkerThread(
        {[](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onCanUseVideoVirtualBackground(true); }});
    // The callback is played on another thread, so its result reaches the manager through this
    // thread's event loop. The macro runs that loop until the announcement is there or its time is
    // up; a plain check would come too early.
    QTRY_VERIFY(!spy.isEmpty());
    QCOMPARE(effects(), QStringList{"mode 1"});
    QCOMPARE(describe(spy.last().at(0).value<QList<AIItem>>()),
             QString("clear blur* vb_00 vb_01 vb_02 vb_03 add"));
}

// Entries have a fixed order: "clear", blur, the pictures, the uploads and the add tile. The tile
// is left out when hidden by the button setting and also when nine uploads are reached, even if
// the button is set to visible.
void TestOvAIVideoManager::backgroundEntries_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("uploads");
    QTest::addColumn<bool>("addVisible");
    QTest::addColumn<bool>("digitalHuman");
    QTest::addColumn<QString>("expected");
    const QString builtIn = "clear* blur vb_00 vb_01 vb_02 vb_03";
    // Three uploads are stored here, yet just "clear" is listed: without permission the uploads
    // are withheld as well as blur and the pictures.
    QTest::newRow("not allowed") << false << 3 << true << false << "clear*";
    QTest::newRow("allowed") << true << 0 << true << false << builtIn + " add";
    QTest::newRow("two uploads") << true << 2 << true << false << builtIn + " vbc_00 vbc_01 add";
    QTest::newRow("eight uploads, add hidden")
        << true << 8 << false << false
        << builtIn + " vbc_00 vbc_01 vbc_02 vbc_03 vbc_04 vbc_05 vbc_06 vbc_07";
    QTest::newRow("nine uploads") << true << 9 << true << false
                                  << builtIn +
                                         " vbc_00 vbc_01 vbc_02 vbc_03 vbc_04 vbc_05 vbc_06 vbc_07 vbc_08";
    // While a digital human runs, blur stays in the list but is disabled. Pictures and uploads
    // remain choosable, because the digital human can be shown in front of them.
    QTest::newRow("digital human: no blur")
        << true << 1 << true << true << "clear* blur- vb_00 vb_01 vb_02 vb_03 vbc_00 add";
}

void TestOvAIVideoManager::backgroundEntries()
{
    QFETCH(bool, allowed);
    QFETCH(int, uploads);
    QFETCH(bool, addVisible);
    QFETCH(bool, digitalHuman);
    QFETCH(QString, expected);
    QStringList ids;
    for (int i = 0; i < uploads; ++i)
        ids << QString("vbc_%1").arg(i, 2, 10, QLatin1Char('0'));
    storeUploads(ids);
    // Stored before the permission, so that grant() starts the digital human and the list is built
    // while it runs.
    if (digitalHuman)
        OvCache::instance()->set(QStringLiteral("woman"), cacheKeyVideoDigitalHuman());
    QVERIFY(m_manager->setAddUploadBtnVisible(addVisible));
    grant(allowed, digitalHuman);
    const QList<AIItem> list = entries(0);
    QCOMPARE(describe(list), expected);
    for (const AIItem &entry : list) {
        QCOMPARE(entry.section, 0);
        QCOMPARE(entry.builtIn, !entry.fileId.startsWith("vbc_"));
    }
    QCOMPARE(list.first().type, -2);
    // Without permission the list has one entry, so there is no second one to look at.
    if (allowed)
        QCOMPARE(list.at(1).type, 0);
    if (list.last().fileId == "add")
        QCOMPARE(list.last().type, -1);
    QCOMPARE(m_manager->isDigitalHumanAvailable(), digitalHuman);
}

void TestOvAIVideoManager::effectEntriesFollowTheDigitalHuman()
{
    grant(true, true);
    QList<AIItem> beauty = entries(1);
    QCOMPARE(describe(beauty), QString("clear* Smooth Whiten Blush"));
    QCOMPARE(beauty.at(1).level, 60);
    QCOMPARE(beauty.at(1).title, QString("磨皮"));
    // The filters count "clear" as their first entry, so an entry's type is also its index:
    // "Concise" is 1 and "Rain" is 8.
    QCOMPARE(entries(2).size(), 21);
    QCOMPARE(describe(entries(3)), QString("clear* man woman"));
    m_manager->setSelectionStored(true);
    m_manager->selectItem(item(3, "man", 1));
    // With a digital human running, even "clear" is disabled in the beauty section, although it is
    // still marked as selected.
    QCOMPARE(describe(entries(1)), QString("clear*- Smooth- Whiten- Blush-"));
    QCOMPARE(entries(2).at(8).enabled, false);
    // The digital humans stay choosable.
    QCOMPARE(describe(entries(3)), QString("clear man* woman"));
}

// --- Choices ---

void TestOvAIVideoManager::selectItem_data()
{
    QTest::addColumn<AIItem>("choice");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("storedId"); // under the section's key; empty: nothing stored
    QTest::addColumn<QString>("lastBackground");
    QTest::addColumn<QString>("lastBeauty");
    QTest::addColumn<QString>("lastFilter");
    // The expected "last choice" records, compared as text, so the order of the keys counts. The
    // beauty record is a list of JSON texts, hence the escaped quotes; background and filter are
    // one object each, and the background has no level. A recorded choice in one section writes
    // all three records, so the untouched sections appear as "clear".
    const QString clearBeauty = R"(["{\"fileId\":\"clear\",\"level\":0,\"selected\":true,\"type\":0}"])";
    const QString clearFilter = R"({"fileId":"clear","level":0,"type":0})";
    const QString clearBackground = R"({"fileId":"clear","type":-2})";
    QTest::newRow("blur") << item(0, "blur", 0) << true << QStringList{"mode 1"} << "blur"
                          << R"({"fileId":"blur","type":0})" << clearBeauty << clearFilter;
    QTest::newRow("no background") << item(0, "clear", -2) << true << QStringList{"mode 0"} << "clear"
                                   << clearBackground << clearBeauty << clearFilter;
    QTest::newRow("built-in picture")
        << item(0, "vb_02", 3) << true << QStringList{"mode 2", "picture <folder>/vb_02.jpg"} << "vb_02"
        << R"({"fileId":"vb_02","type":3})" << clearBeauty << clearFilter;
    // The beauty record holds the three real entries with their levels and marks just the chosen
    // one as selected; "clear" is left out. Only the chosen level goes to the engine here, unlike
    // when a permission applies stored choices.
    QTest::newRow("smooth: every beauty entry recorded")
        << item(1, "Smooth", 1, 60) << true << QStringList{"beauty 1 60"} << "Smooth" << clearBackground
        << R"(["{\"fileId\":\"Smooth\",\"level\":60,\"selected\":true,\"type\":1}",)"
           R"("{\"fileId\":\"Whiten\",\"level\":40,\"selected\":false,\"type\":2}",)"
           R"("{\"fileId\":\"Blush\",\"level\":20,\"selected\":false,\"type\":3}"])"
        << clearFilter;
    QTest::newRow("filter") << item(2, "Rain", 8, 50) << true << QStringList{"filter 8 50"} << "Rain"
                            << clearBackground << clearBeauty << R"({"fileId":"Rain","level":50,"type":8})";
    // With recording off the choice still takes effect and is stored under the section's own key;
    // the three "last choice" records stay empty.
    QTest::newRow("not recorded") << item(1, "Blush", 3, 20) << false << QStringList{"beauty 3 20"} << "Blush"
                                  << ""
                                  << ""
                                  << "";
    // Id and type must belong to the same entry. "Smooth" is type 1, so the pair with type 2 is
    // refused before anything is sent or stored.
    QTest::newRow("wrong position") << item(1, "Smooth", 2, 60) << true << QStringList() << ""
                                    << ""
                                    << ""
                                    << "";
    QTest::newRow("add tile") << item(0, "add", -1) << true << QStringList() << ""
                              << ""
                              << ""
                              << "";
    // An id becomes part of a picture's path, so one that is not in the list has to be turned down
    // even with the type of "clear".
    QTest::newRow("id leaving the folder") << item(0, "../../x", -2) << true << QStringList() << ""
                                           << ""
                                           << ""
                                           << "";
    // Type 5 would be right for the first upload after four built-in pictures, but the upload list
    // is empty, so the choice is refused.
    QTest::newRow("upload not listed") << item(0, "vbc_00", 5) << true << QStringList() << ""
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("unknown section") << item(7, "clear", 0) << true << QStringList() << ""
                                     << ""
                                     << ""
                                     << "";
}

void TestOvAIVideoManager::selectItem()
{
    QFETCH(AIItem, choice);
    QFETCH(bool, recorded);
    QFETCH(QStringList, expected);
    QFETCH(QString, storedId);
    QFETCH(QString, lastBackground);
    QFETCH(QString, lastBeauty);
    QFETCH(QString, lastFilter);
    grant(true);
    // Drops the calls made by the permission, so the comparison below sees just those of the
    // choice.
    effects();
    QSignalSpy spy(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    m_manager->setSelectionStored(recorded);
    m_manager->selectItem(choice);
    QCOMPARE(effects(), expected);
    // Sections other than 0 and 1 fall through to the filter key. For the row with section 7 this
    // checks that the filter choice was not written by mistake.
    QCOMPARE(stored(choice.section == 0   ? cacheKeyVideovirtualbg()
                    : choice.section == 1 ? cacheKeyVideobeauty()
                                          : cacheKeyVideofilter()),
             storedId);
    QCOMPARE(stored(cacheKeyLastVideoVirtualBg()), lastBackground);
    QCOMPARE(stored(cacheKeyLastVideoBeauty()), lastBeauty);
    QCOMPARE(stored(cacheKeyLastVideoFilter()), lastFilter);
    // An empty stored id marks the rows where the choice is refused. Nothing may be announced
    // then, and the log must name the refused id.
    if (storedId.isEmpty()) {
        QVERIFY(spy.isEmpty());
        QVERIFY(logged("AIVideo => item invalided " + choice.fileId));
        return;
    }
    // The section is announced again with the new choice.
    QCOMPARE(spy.last().at(1).toInt(), choice.section);
    QVERIFY(describe(spy.last().at(0).value<QList<AIItem>>()).contains(choice.fileId + "*"));
}

// Ids of the old form are moved down by one and padded to two digits: "v1" becomes "vb_00" and
// "v10" becomes "vb_09". "v11" lies outside that range, so it is returned as it stands with type
// 0.
void TestOvAIVideoManager::legacyIdsAreRewritten_data()
{
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("type");
    QTest::newRow("v1") << "v1"
                        << "vb_00" << 1;
    QTest::newRow("v3") << "v3"
                        << "vb_02" << 3;
    QTest::newRow("v10") << "v10"
                         << "vb_09" << 9;
    QTest::newRow("v11 is no legacy id") << "v11"
                                         << "v11" << 0;
    QTest::newRow("vb_03") << "vb_03"
                           << "vb_03" << 4;
}

void TestOvAIVideoManager::legacyIdsAreRewritten()
{
    QFETCH(QString, storedId);
    QFETCH(QString, read);
    QFETCH(int, type);
    grant(true);
    // Written after the permission, so this covers the reading alone: selectedItem() takes the id
    // from the cache when asked and, as the last check shows, puts the new form back there.
    OvCache::instance()->set(storedId, cacheKeyVideovirtualbg());
    const AIItem chosen = m_manager->selectedItem(0);
    QCOMPARE(chosen.fileId, read);
    QCOMPARE(chosen.type, type);
    QCOMPARE(stored(cacheKeyVideovirtualbg()), read);
}

// Each row sets the level 75. Stored, the entry shows 75 from then on; otherwise the engine gets
// 75 but the entry keeps its default of 60. The background has no level, so the request sends
// nothing.
void TestOvAIVideoManager::levelStoredOrOnlyShown_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("beauty stored") << 1 << true << QStringList{"beauty 1 75"} << 75;
    QTest::newRow("beauty compared") << 1 << false << QStringList{"beauty 1 75"} << 60;
    QTest::newRow("filter stored") << 2 << true << QStringList{"filter 1 75"} << 75;
    QTest::newRow("background: nothing") << 0 << true << QStringList() << 0;
}

void TestOvAIVideoManager::levelStoredOrOnlyShown()
{
    QFETCH(int, section);
    QFETCH(bool, store);
    QFETCH(QStringList, expected);
    QFETCH(int, levelAfter);
    grant(true);
    m_manager->selectItem(item(1, "Smooth", 1, 60));
    effects();
    // These are the entries at type 1 of the beauty and filter sections and at type 0 of the
    // backgrounds, matching the type passed in the next line.
    const QString id = section == 1 ? "Smooth" : section == 2 ? "Concise" : "blur";
    m_manager->setEffectLevel(item(section, id, section == 0 ? 0 : 1, 75), store);
    QCOMPARE(effects(), expected);
    if (section == 0)
        return;
    QCOMPARE(entries(section).at(1).level, section == 2 && !store ? 50 : levelAfter);
    // Storing a level records the choices.
    QCOMPARE(stored(cacheKeyLastVideoBeauty()).isEmpty(), !store);
    if (store && section == 1)
        QVERIFY(stored(cacheKeyLastVideoBeauty()).contains(R"(\"level\":75)"));
}

void TestOvAIVideoManager::builtInCopyIsTheOwnersAndReplaced()
{
    grant(true);
    effects();
    const QString copy = folder() + "/vb_01.jpg";
    QFile::remove(copy);
    // Leaves an empty file where the manager keeps its copy of the picture, and the next line
    // makes it read-only. The manager then has to replace a file that it could not simply write
    // into.
    QVERIFY(QFile(copy).open(QIODevice::WriteOnly));
    QFile::setPermissions(copy, QFileDevice::ReadOwner);
    m_manager->selectItem(item(0, "vb_01", 2));
    QCOMPARE(effects(), QStringList({"mode 2", "picture <folder>/vb_01.jpg"}));
    // The empty file would load as a null image, so equal sizes show that the bundle's large
    // picture took its place.
    QCOMPARE(QImage(copy).size(), QImage(":/res/aiicons/vb_01_hd.jpg").size());
    const QFileDevice::Permissions permissions = QFile::permissions(copy);
    QVERIFY(permissions.testFlag(QFileDevice::ReadOwner) && permissions.testFlag(QFileDevice::WriteOwner));
    // Every permission except the owner's reading and writing; none of these bits may be set on
    // the new copy.
    const QFileDevice::Permissions others =
        QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(int(permissions & others), 0);
}

// --- Digital human ---

void TestOvAIVideoManager::digitalHumanSuspendsAndRestores()
{
    grant(true, true);
    m_manager->setSelectionStored(true);
    m_manager->selectItem(item(0, "blur", 0));
    m_manager->selectItem(item(1, "Smooth", 1, 60));
    m_manager->selectItem(item(2, "Rain", 8, 50));
    effects();
    QSignalSpy state(m_manager.get(), &OvAIVideoManager::onDigitalHumaStateChanged);

    m_manager->setSelectionStored(true);
    m_manager->selectItem(item(3, "man", 1));
    // Background, beauty and filter are switched off before the digital human starts. The text
    // ends in a space because blur is no picture that could be handed over to it.
    QCOMPARE(effects(), QStringList({"mode 0", "beauty 0 0", "filter 0 0", "human 1 tamaro_male.fbx "}));
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.last().at(0).toBool(), true);
    QVERIFY(m_manager->isDigitalHumanAvailable());
    QCOMPARE(stored(cacheKeyVideoDigitalHuman()), QString("man"));
    // The suspended choices keep their records.
    QCOMPARE(stored(cacheKeyLastVideoVirtualBg()), QString(R"({"fileId":"blur","type":0})"));

    // Refused while it runs.
    m_manager->selectItem(item(0, "blur", 0));
    m_manager->selectItem(item(1, "Whiten", 2, 40));
    m_manager->selectItem(item(2, "Dawn", 14, 50));
    QCOMPARE(effects(), QStringList());
    // The section's own key now says "clear", while the record of the last choice still holds
    // "Rain". The restoring further down depends on this difference.
    QCOMPARE(stored(cacheKeyVideofilter()), QString("clear"));

    m_manager->setSelectionStored(false);
    m_manager->selectItem(item(3, "clear", 0));
    // The digital human stops first, then the recorded choices return. Type 1 at level 60 appears
    // twice: once when all three beauty levels are sent, and again for "Smooth" as the chosen
    // entry.
    QCOMPARE(effects(), QStringList({"human 0  ", "mode 1", "beauty 1 60", "beauty 2 40", "beauty 3 20",
                                     "beauty 1 60", "filter 8 50"}));
    QCOMPARE(state.last().at(0).toBool(), false);
    QCOMPARE(stored(cacheKeyVideovirtualbg()), QString("blur"));
    QCOMPARE(stored(cacheKeyVideobeauty()), QString("Smooth"));
    QCOMPARE(stored(cacheKeyVideofilter()), QString("Rain"));
}

// Unlike blur, a picture background survives the start of a digital human. No "mode 0" is sent,
// the stored choice stays, and the picture's path goes to the engine along with the model.
void TestOvAIVideoManager::digitalHumanKeepsAPicture()
{
    grant(true, true);
    m_manager->selectItem(item(0, "vb_03", 4));
    effects();
    m_manager->selectItem(item(3, "woman", 2));
    QCOMPARE(effects(),
             QStringList({"beauty 0 0", "filter 0 0", "human 1 tamaro_female.fbx <folder>/vb_03.jpg"}));
    QCOMPARE(stored(cacheKeyVideovirtualbg()), QString("vb_03"));
}

void TestOvAIVideoManager::digitalHumanPermissionWithdrawn()
{
    OvCache::instance()->set(QStringLiteral("man"), cacheKeyVideoDigitalHuman());
    QSignalSpy spy(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    grant(true, true);
    // The stored digital human starts as soon as it is allowed, and its section is announced.
    QCOMPARE(effects().filter("human"), QStringList({"human 1 tamaro_male.fbx "}));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.first().at(1).toInt(), 3);
    // Played directly, since grant() would send the background permission too and add its calls to
    // the comparison below.
    m_engine->play({[](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onCanUseDigitalHuman(false); }});
    deliver();
    QCOMPARE(effects(), QStringList({"human 0  "}));
    QVERIFY(!m_manager->isDigitalHumanAvailable());
}

void TestOvAIVideoManager::loginSwitchesEverythingOff()
{
    // Plays a finished login for the test's user. It is used twice, once before there are any
    // permissions and once with a digital human running.
    const auto login = [this] {
        RookSDK::OvAccountInfo account;
        account.userId = kUserId;
        m_engine->play({[account](RookSDK::IRookSDKCallbacks &callbacks) {
            callbacks.onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0), account);
        }});
        deliver();
    };
    OvCache::instance()->set(QStringLiteral("blur"), cacheKeyVideovirtualbg());
    login();
    // Before any permission there is nothing to switch off, and the stored blur is not applied by
    // the login itself.
    QCOMPARE(effects(), QStringList());
    grant(true, true);
    effects();
    m_manager->selectItem(item(3, "man", 1));
    effects();
    login();
    QCOMPARE(effects(), QStringList({"mode 0", "beauty 0 0", "filter 0 0", "human 0  "}));
    // The next permission applies the user's choices again.
    QCOMPARE(describe(entries(0)), QString("clear*"));
    grant(true, true);
    QVERIFY(effects().contains("human 1 tamaro_male.fbx "));
}

// --- Uploads ---

void TestOvAIVideoManager::uploadNumbering_data()
{
    // A new upload gets the highest number in use plus one, and gaps are not filled: with 00, 01,
    // 03 and 04 the next is 05, not 02. Files and the cached list both count, so a listed "vbc_04"
    // without a file still leads to 05.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << QStringList() << QStringList() << "vbc_00";
    QTest::newRow("five") << QStringList{"vbc_00", "vbc_01", "vbc_02", "vbc_03", "vbc_04"}
                          << QStringList{"vbc_00", "vbc_01", "vbc_02", "vbc_03", "vbc_04"} << "vbc_05";
    QTest::newRow("one removed") << QStringList{"vbc_00", "vbc_01", "vbc_03", "vbc_04"}
                                 << QStringList{"vbc_00", "vbc_01", "vbc_03", "vbc_04"} << "vbc_05";
    // Numbers are compared by value. As text "vbc_99" would sort after "vbc_100", and the next
    // number would be 100, which is taken; by value it is 101.
    QTest::newRow("past 99") << QStringList{"vbc_100", "vbc_11", "vbc_99"}
                             << QStringList{"vbc_11", "vbc_99", "vbc_100"} << "vbc_101";
    QTest::newRow("thumbnails do not count") << QStringList{"vbc_07thumbnail"} << QStringList() << "vbc_00";
    QTest::newRow("listed file missing") << QStringList() << QStringList{"vbc_04"} << "vbc_05";
}

void TestOvAIVideoManager::uploadNumbering()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(QString, expected);
    QVector<QByteArray> list;
    for (const QString &id : listed)
        list.append(id.toUtf8());
    OvCache::instance()->set(list, cacheKeyVideovirtualbglist());
    for (const QString &name : files)
        QVERIFY(writePicture(folder() + "/" + name + ".jpg", 200, 200));
    grant(true);
    QTemporaryDir source;
    FakeFileChooser chooser;
    // The fake chooser answers the file dialog with this path, so no window opens.
    chooser.file = source.filePath("picture.png");
    QVERIFY(writePicture(chooser.file, 200, 160));
    QVERIFY(m_manager->addCustomBackground(nullptr));
    // The new picture measures 200 by 160 and the prepared ones 200 by 200, so the size proves
    // that the right file was written under the expected name.
    QCOMPARE(QImage(folder() + "/" + expected + ".jpg").size(), QSize(200, 160));
    QCOMPARE(OvCache::instance()->getVector(cacheKeyVideovirtualbglist()).last(), expected.toUtf8());
    // Every file that was there is still there.
    for (const QString &name : files)
        QVERIFY(QFile::exists(folder() + "/" + name + ".jpg"));
}

void TestOvAIVideoManager::uploadLimits_data()
{
    QTest::addColumn<QString>("picture"); // "WxH", "WxH+bytes", "text", "missing" or "" (cancelled)
    QTest::addColumn<int>("failure");     // -1 added
    // Both sides must be at least 160 pixels and the file at most 10 MiB, which is 10 * 1024 *
    // 1024 = 10485760 bytes. The rows sit on either side of each limit.
    QTest::newRow("160 x 160") << "160x160" << -1;
    QTest::newRow("159 wide") << "159x400" << int(OvAIVideoManager::ImageTooSmall);
    QTest::newRow("159 high") << "400x159" << int(OvAIVideoManager::ImageTooSmall);
    QTest::newRow("exactly 10 MiB") << "200x200+10485760" << -1;
    QTest::newRow("one byte more") << "200x200+10485761" << int(OvAIVideoManager::FileTooLarge);
    // Content that cannot be decoded has no size, so it is reported as too small and not as
    // unreadable; that reason is for a file that cannot be opened, as in the next row.
    QTest::newRow("not a picture") << "text" << int(OvAIVideoManager::ImageTooSmall);
    QTest::newRow("cannot be read") << "missing" << int(OvAIVideoManager::FileUnreadable);
    QTest::newRow("cancelled") << "" << int(OvAIVideoManager::Canceled);
}

void TestOvAIVideoManager::uploadLimits()
{
    QFETCH(QString, picture);
    QFETCH(int, failure);
    grant(true);
    effects();
    QTemporaryDir source;
    FakeFileChooser chooser;
    // An empty path is the chooser's answer for a cancelled dialog.
    if (!picture.isEmpty())
        chooser.file = source.filePath("picture.jpg");
    // This has to be asked before the search for an "x" below, because the word "text" contains
    // one too. "missing" matches neither branch, so its path is set but no file exists there.
    if (picture == "text") {
        QFile file(chooser.file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    } else if (picture.contains('x')) {
        // Splits "200x200+10485760" into width, height and size in bytes; "160x160" gives two
        // parts and no padding.
        const QStringList parts = picture.split(QRegularExpression("[x+]"));
        QVERIFY(writePicture(chooser.file, parts.at(0).toInt(), parts.at(1).toInt(),
                             parts.size() > 2 ? parts.at(2).toLongLong() : 0));
        if (parts.size() > 2)
            QCOMPARE(QFileInfo(chooser.file).size(), parts.at(2).toLongLong());
    }
    QSignalSpy failed(m_manager.get(), &OvAIVideoManager::onAddItemFail);
    QSignalSpy announced(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    QCOMPARE(m_manager->addCustomBackground(nullptr), failure < 0);
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().kind, QString("file"));
    QCOMPARE(chooser.requests.first().title, QString("Open Image"));
    QCOMPARE(chooser.requests.first().path, userFolder(QStandardPaths::PicturesLocation));
    QCOMPARE(chooser.requests.first().filter, QString("Images (*.png *.jpg *.jpeg)"));
    if (failure >= 0) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<OvAIVideoManager::FailReason>(),
                 OvAIVideoManager::FailReason(failure));
        // A refused upload must leave no trace: no announcement, no list entry and no file.
        QVERIFY(announced.isEmpty());
        QVERIFY(OvCache::instance()->getVector(cacheKeyVideovirtualbglist()).isEmpty());
        QVERIFY(QDir(folder()).entryList({"vbc_*"}).isEmpty());
        return;
    }
    QVERIFY(failed.isEmpty());
    // Added, announced, not chosen.
    QCOMPARE(describe(announced.last().at(0).value<QList<AIItem>>()),
             QString("clear* blur vb_00 vb_01 vb_02 vb_03 vbc_00 add"));
    QCOMPARE(QImageReader(folder() + "/vbc_00.jpg").format(), QByteArray("jpeg"));
    // Adding an upload does not choose it, so the engine gets no request.
    QVERIFY(effects().isEmpty());
}

void TestOvAIVideoManager::ninthUploadIsTheLast()
{
    storeUploads({"vbc_00", "vbc_01", "vbc_02", "vbc_03", "vbc_04", "vbc_05", "vbc_06", "vbc_07"});
    grant(true);
    QTemporaryDir source;
    FakeFileChooser chooser;
    chooser.file = source.filePath("picture.jpg");
    QVERIFY(writePicture(chooser.file, 300, 200));
    QVERIFY(m_manager->addCustomBackground(nullptr));
    // The ninth upload takes the add tile out of the list.
    QVERIFY(!describe(entries(0)).contains("add"));
    QSignalSpy failed(m_manager.get(), &OvAIVideoManager::onAddItemFail);
    QVERIFY(!m_manager->addCustomBackground(nullptr));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).value<OvAIVideoManager::FailReason>(), OvAIVideoManager::LimitReached);
    // The dialog did not open for the tenth.
    QCOMPARE(chooser.requests.size(), 1);
}

void TestOvAIVideoManager::removingAnUpload_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("not chosen") << false << QStringList();
    // When the chosen upload is removed, the choice becomes "clear" and the background goes off;
    // it does not go back to blur.
    QTest::newRow("chosen: background off") << true << QStringList{"mode 0"};
}

void TestOvAIVideoManager::removingAnUpload()
{
    QFETCH(bool, chosen);
    QFETCH(QStringList, expected);
    storeUploads({"vbc_00", "vbc_01", "vbc_02"});
    // The removal also has to take this leftover file, which carries the upload's name with a
    // suffix.
    QVERIFY(QFile(folder() + "/vbc_01.jpg_tmp").open(QIODevice::WriteOnly));
    grant(true);
    if (chosen)
        m_manager->selectItem(item(0, "vbc_01", 6));
    effects();
    QSignalSpy announced(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    AIItem upload = item(0, "vbc_01", 6);
    upload.builtIn = false;
    m_manager->removeItem(upload);
    QCOMPARE(effects(), expected);
    QVERIFY(!QFile::exists(folder() + "/vbc_01.jpg"));
    QVERIFY(!QFile::exists(folder() + "/vbc_01.jpg_tmp"));
    QVERIFY(QFile::exists(folder() + "/vbc_02.jpg"));
    QCOMPARE(describe(announced.last().at(0).value<QList<AIItem>>()),
             QString("clear* blur vb_00 vb_01 vb_02 vb_03 vbc_00 vbc_02 add"));
    QCOMPARE(stored(cacheKeyVideovirtualbg()), chosen ? QString("clear") : QString());

    // Built-in entries and ids that are not listed stay.
    announced.clear();
    m_manager->removeItem(item(0, "vb_00", 1));
    AIItem unlisted = item(0, "vbc_07", 8);
    unlisted.builtIn = false;
    m_manager->removeItem(unlisted);
    QVERIFY(announced.isEmpty());
}

// --- Server backgrounds ---

void TestOvAIVideoManager::serverBackgroundsAreDownloadedAndListed()
{
    grant(true);
    effects();
    // A server picture left over from an earlier configuration; its number does not occur in the
    // new one, so no download would ever overwrite it.
    QVERIFY(QFile(folder() + "/vbr_05.jpg").open(QIODevice::WriteOnly));
    configure({kLake, kHills}, false);
    QVERIFY(logged("[CustomVirtualBg] OvAIVideoManager::onClientConfigCallback, error = 0"));
    QCOMPARE(effects(), QStringList({QString("download %1 <folder>").arg(kLake),
                                     QString("download %1 <folder>").arg(kHills)}));
    // Old server pictures go first.
    QCOMPARE(serverFiles(), QStringList());
    QSignalSpy announced(m_manager.get(), &OvAIVideoManager::onItemsChanged);
    // Hills arrives first and still becomes vbr_01.jpg: the number is the place in the configured
    // list, not the order of arrival.
    finishDownload(kHills, true);
    QCOMPARE(serverFiles(), QStringList({"vbr_01.jpg"}));
    // The addresses are stored and the section is announced when the last download is in, not
    // before. The stored list therefore means that the set is complete.
    QVERIFY(OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()).isEmpty());
    QVERIFY(announced.isEmpty());
    finishDownload(kLake, true);
    QCOMPARE(serverFiles(), QStringList({"vbr_00.jpg", "vbr_01.jpg"}));
    QCOMPARE(OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()),
             QVector<QByteArray>({kLake, kHills}));
    QCOMPARE(describe(announced.last().at(0).value<QList<AIItem>>()),
             QString("clear* blur vbr_00 vbr_01 add"));
    m_manager->selectItem(item(0, "vbr_01", 2));
    QCOMPARE(effects(), QStringList({"mode 2", "picture <folder>/vbr_01.jpg"}));
    QCOMPARE(stored(cacheKeySelectedRemoteVirtualBgUrl()), QString(kHills));
}

// An unchanged list costs nothing and keeps the choice. Any other list starts over: after
// reordering, both pictures are fetched again and the choice falls back to blur, although hills is
// still among them.
void TestOvAIVideoManager::secondConfiguration_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("initValue");
    QTest::addColumn<QStringList>("downloads");
    QTest::addColumn<QString>("entries"); // after the downloads
    QTest::addColumn<QString>("chosen");  // the background chosen before: hills, vbr_01
    QTest::newRow("unchanged") << QStringList{kLake, kHills} << false << QStringList()
                               << "clear blur vbr_00 vbr_01* add"
                               << "vbr_01";
    QTest::newRow("reordered") << QStringList{kHills, kLake} << false << QStringList{kHills, kLake}
                               << "clear blur* vbr_00 vbr_01 add"
                               << "blur";
    QTest::newRow("hills withdrawn") << QStringList{kLake} << false << QStringList{kLake}
                                     << "clear blur* vbr_00 add"
                                     << "blur";
    QTest::newRow("emptied") << QStringList() << false << QStringList() << "clear blur* add"
                             << "blur";
    // With initValue the built-in pictures return and the server's files stay on disk, merely no
    // longer listed.
    QTest::newRow("built-in again, files kept")
        << QStringList() << true << QStringList() << "clear blur* vb_00 vb_01 vb_02 vb_03 add"
        << "blur";
}

void TestOvAIVideoManager::secondConfiguration()
{
    QFETCH(QStringList, urls);
    QFETCH(bool, initValue);
    QFETCH(QStringList, downloads);
    QFETCH(QString, entries);
    QFETCH(QString, chosen);
    grant(true);
    configure({kLake, kHills}, false);
    serveAll({kLake, kHills});
    m_manager->selectItem(item(0, "vbr_01", 2));
    effects();

    configure(urls, initValue);
    QStringList requested;
    // A line reads "download", address and folder, separated by spaces; part 1 is the address.
    for (const QString &line : effects().filter("download"))
        requested << line.section(' ', 1, 1);
    QCOMPARE(requested, downloads);
    serveAll(downloads);
    // The local text hides the member function of the same name, so the call needs "this".
    QCOMPARE(describe(this->entries(0)), entries);
    QCOMPARE(stored(cacheKeyVideovirtualbg()), chosen);
    if (urls == QStringList{kLake, kHills})
        QVERIFY(logged("the remote configuration has not changed"));
    if (initValue) {
        QVERIFY(logged("revert to default configuration"));
        QCOMPARE(serverFiles(), QStringList({"vbr_00.jpg", "vbr_01.jpg"}));
    }
}

// A built-in picture is no longer listed once the server's are, so a choice of one cannot stand.
// The single "mode 1" covers the configuration and both downloads together, which shows that the
// change is made once.
void TestOvAIVideoManager::builtInChoiceGoesBackToBlurWithServerBackgrounds()
{
    grant(true);
    m_manager->selectItem(item(0, "vb_03", 4));
    effects();
    configure({kLake, kHills}, false);
    serveAll({kLake, kHills});
    QCOMPARE(effects().filter("mode"), QStringList({"mode 1"}));
    QCOMPARE(stored(cacheKeyVideovirtualbg()), QString("blur"));
}

// A finished download belongs to the manager only if its address is in the configuration and its
// file lies in the user's folder. Each row breaks one of the two conditions, and the file has to
// stay where it was written.
void TestOvAIVideoManager::otherDownloadsAreIgnored_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path"); // "<folder>" for the user's folder, "<other>" for another one
    QTest::newRow("a chat file") << "https://chat.velmora.invalid/file.jpg"
                                 << "<folder>/download";
    QTest::newRow("a server picture written elsewhere") << kLake << "<other>/download";
}

void TestOvAIVideoManager::otherDownloadsAreIgnored()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QTemporaryDir other;
    path.replace("<folder>", folder()).replace("<other>", other.path());
    QVERIFY(writePicture(path, 200, 200));
    grant(true);
    configure({kLake}, false);
    // Filled in by hand, because finishDownload() writes into the user's folder, and one row needs
    // another place.
    RookSDK::OvDownloadStatusInfo info;
    info.url = url.toUtf8().constData();
    info.status = 2;
    info.filePath = path.toUtf8().constData();
    m_engine->play(
        {[info](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onDownloadStatusChanged(info); }});
    deliver();
    QVERIFY(QFile::exists(path));
    QCOMPARE(serverFiles(), QStringList());
    QVERIFY(OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()).isEmpty());
}

void TestOvAIVideoManager::downloadTakesThePlaceOfTheOldPicture_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("under a name of its own") << "download-lake";
    // Here the engine has written straight to the target, so source and target are one file.
    // Removing the old picture before the move would delete the new one with it.
    QTest::newRow("at the picture's own name") << "vbr_00.jpg";
}

void TestOvAIVideoManager::downloadTakesThePlaceOfTheOldPicture()
{
    QFETCH(QString, written);
    const QString target = folder() + "/vbr_00.jpg";
    QVERIFY(writePicture(target, 100, 100));
    grant(true);
    configure({kLake}, false);
    const QString path = folder() + "/" + written;
    // Written after configure(), which clears server pictures out of the folder. The size differs
    // from the old picture's 100 by 100, so the check below can tell which one is left.
    QVERIFY(writePicture(path, 320, 180));
    RookSDK::OvDownloadStatusInfo info;
    info.url = kLake;
    info.status = 2;
    info.filePath = path.toUtf8().constData();
    m_engine->play(
        {[info](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onDownloadStatusChanged(info); }});
    deliver();
    QCOMPARE(serverFiles(), QStringList{"vbr_00.jpg"});
    QCOMPARE(QImage(target).size(), QSize(320, 180));
    QVERIFY(!OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()).isEmpty());
}

void TestOvAIVideoManager::failedDownloadIsFetchedAgain()
{
    grant(true);
    configure({kLake, kHills}, false);
    finishDownload(kLake, true);
    finishDownload(kHills, false);
    QVERIFY(logged("download failed, status = 3"));
    // One of two downloads failed, so the address list is not stored. The picture that did arrive
    // is offered all the same.
    QVERIFY(OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()).isEmpty());
    QCOMPARE(describe(entries(0)), QString("clear* blur vbr_00 add"));
    effects();
    configure({kLake, kHills}, false);
    // The same configuration asks for both pictures again, including the one already there, since
    // no complete set was recorded to compare it with.
    QCOMPARE(effects().filter("download").size(), 2);
}

void TestOvAIVideoManager::chosenServerPictureKeepsItsAddress()
{
    grant(true);
    configure({kLake, kHills}, false);
    finishDownload(kLake, false);
    finishDownload(kHills, true);
    // Lake is missing, so hills is the first picture listed; its address is still hills'.
    QCOMPARE(describe(entries(0)), QString("clear* blur vbr_01 add"));
    // The type is 1 because vbr_01 is now the first picture in the list. The address has to be
    // looked up by the number in the id: going by the position would yield lake's.
    m_manager->selectItem(item(0, "vbr_01", 1));
    QCOMPARE(stored(cacheKeySelectedRemoteVirtualBgUrl()), QString(kHills));
    QCOMPARE(stored(cacheKeyVideovirtualbg()), QString("vbr_01"));
}

// Blur, beauty and filter icons get "_d" when disabled, and beauty icons "_s" when selected;
// disabled wins over selected. A selected filter keeps its plain icon. Entries without a picture
// of their own, unlisted uploads and unknown ids give an empty path.
void TestOvAIVideoManager::iconPaths_data()
{
    QTest::addColumn<AIItem>("entry");
    QTest::addColumn<QString>("expected");
    const auto with = [](AIItem entry, bool selected, bool enabled) {
        entry.selected = selected;
        entry.enabled = enabled;
        return entry;
    };
    QTest::newRow("blur") << with(item(0, "blur", 0), false, true) << ":/res/aiicons/blur.png";
    QTest::newRow("blur disabled") << with(item(0, "blur", 0), false, false) << ":/res/aiicons/blur_d.png";
    QTest::newRow("built-in picture") << item(0, "vb_02", 3) << ":/res/aiicons/vb_02.jpg";
    QTest::newRow("upload") << item(0, "vbc_00", 5) << "<folder>/vbc_00.jpg";
    QTest::newRow("upload not listed") << item(0, "vbc_03", 8) << "";
    QTest::newRow("no background") << item(0, "clear", -2) << "";
    QTest::newRow("add tile") << item(0, "add", -1) << "";
    QTest::newRow("smooth") << with(item(1, "Smooth", 1), false, true) << ":/res/aiicons/beauty_smooth.svg";
    QTest::newRow("smooth selected") << item(1, "Smooth", 1) << ":/res/aiicons/beauty_smooth_s.svg";
    QTest::newRow("smooth disabled") << with(item(1, "Smooth", 1), true, false)
                                     << ":/res/aiicons/beauty_smooth_d.svg";
    QTest::newRow("beauty clear selected") << item(1, "clear", 0) << ":/res/aiicons/clear_s.png";
    QTest::newRow("filter") << item(2, "Rain", 8) << ":/res/aiicons/filter_rain.png";
    QTest::newRow("filter disabled") << with(item(2, "Rain", 8), false, false)
                                     << ":/res/aiicons/filter_rain_d.png";
    QTest::newRow("unknown filter") << item(2, "Sparkle", 30) << "";
    QTest::newRow("woman") << item(3, "woman", 2) << ":/res/aiicons/digital_human_02.png";
    QTest::newRow("no such digital human") << item(3, "child", 5) << "";
}

void TestOvAIVideoManager::iconPaths()
{
    QFETCH(AIItem, entry);
    QFETCH(QString, expected);
    // Just this one upload is listed, so the row with "vbc_03" must come back empty.
    storeUploads({"vbc_00"});
    grant(true);
    expected.replace("<folder>", folder());
    QCOMPARE(m_manager->getIconPath(entry), expected);
    // A path into the bundle must also lead to a picture that can be loaded, which catches a
    // correctly spelled name without a file behind it.
    if (expected.startsWith(":/"))
        QVERIFY(!QImage(expected).isNull());
}

void TestOvAIVideoManager::missingBundleLeavesBlurAlone()
{
    QVERIFY(OvResourceManager::unregisterResource(QStringLiteral("OvVirtualBackground.rcc")));
    grant(true);
    QCOMPARE(describe(entries(0)), QString("clear* blur add"));
    const QList<AIItem> filters = entries(2);
    // The number of filters does not depend on the bundle, but their titles and levels do: without
    // it they are empty and 0.
    QCOMPARE(filters.size(), 21);
    QCOMPARE(filters.at(8).title, QString());
    QCOMPARE(filters.at(8).level, 0);
    QCOMPARE(m_manager->getIconPath(item(2, "Rain", 8)), QString());
    // A built-in picture that cannot be provided is refused; the choice stays.
    m_manager->selectItem(item(0, "blur", 0));
    effects();
    // The choice is written to the cache behind the manager's back, since selectItem() would
    // already refuse an entry that is not listed. Loading it then must send nothing, so the blur
    // chosen before stays in effect.
    OvCache::instance()->set(QStringLiteral("vb_02"), cacheKeyVideovirtualbg());
    m_manager->loadSelectedData(0);
    QCOMPARE(effects(), QStringList());
}

TAMARO_TEST_MAIN(TestOvAIVideoManager)
#include "tst_aivideomanager.moc"
