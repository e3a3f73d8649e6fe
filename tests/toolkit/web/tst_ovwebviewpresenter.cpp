/*
 * Checks how a web view presenter turns a page address into a local file of a downloaded module.
 * An address goes in through toLocalUrl, a pool thread asks the fake engine for the module, and
 * the resulting file URL comes back through a callback or, after a forced download, through the
 * view's forceUpdate. The fake engine can hold its first look-up, which lets a test start a second
 * one or delete the presenter while the first is still running. Each test gets a new presenter and
 * adaptor, while the temporary folder with its two html files serves them all.
 */
#include "adaptorfixture.h"
#include "ovwebviewpresenter.h"
#include "testenvironment.h"

#include <quickapplication.h>
#include <rooksdkmetatypes.h>

#include <QtTest>

#include <QSemaphore>

using namespace RookSDK;

namespace {

// Kind reported by the test module and written into each module info below; the reload test
// compares it with a different kind.
constexpr auto kPresenterTestModuleType = OvDynUpsModuleType(6);

// Answers module look-ups from the calling pool thread; the first one waits until the test lets it go.
class GatedDynUpsEngine : public FakeRookSdk
{
public:
    // Look-ups are numbered in order of arrival, so the n-th call gets the n-th entry of answers
    // however late it finishes. Calls beyond the list get a default-constructed info.
    OvDynUpsInfo getDynUpsModuleInfoWithType(OvDynUpsModuleType type, const char *name) override
    {
        FakeRookSdk::getDynUpsModuleInfoWithType(type, name);
        // Counted before the gate, so a test can see that a second look-up has arrived while the
        // first is still held.
        const int call = calls.fetchAndAddOrdered(1);
        if (call == 0 && holdFirst) {
            // Tells the test that the worker is inside the engine, then parks it. A test that sets
            // holdFirst has to call release.release(), because cleanup() waits for the pool to
            // finish.
            firstStarted.release();
            release.acquire();
        }
        // Locked only after the gate; a held first look-up would otherwise block the second one
        // too.
        QMutexLocker locker(&mutex);
        return call < answers.size() ? answers.at(call) : OvDynUpsInfo();
    }

    QAtomicInt calls{0};
    bool holdFirst = false;
    QSemaphore firstStarted;
    QSemaphore release;
    QMutex mutex;
    // Filled before a look-up starts, as is holdFirst; the index is the arrival number, from 0.
    QVector<OvDynUpsInfo> answers;
};

class PresenterTestModule : public OvWebViewDynUpsModule
{
public:
    OvDynUpsModuleType moduleType() override { return kPresenterTestModuleType; }
    QString entry(const QMap<QString, QVariant> &entries) override
    {
        // Kept so that a test can see the whole map the presenter passed in, including keys that
        // were not in the module's JSON.
        lastEntries = entries;
        return entries.value(QStringLiteral("main")).toString();
    }
    QString extraQuery() override { return extra; }

    QString extra;
    QVariantMap lastEntries;
};

class PresenterTestView : public OvWebViewDynUpsHander
{
public:
    void forceUpdate(const QUrl &url) override { forced.append(url); }
    QUrl currentlyUrl() override { return current; }
    OvWebViewRedirectInfo redirectInfo() override { return redirect; }

    QUrl current;
    OvWebViewRedirectInfo redirect;
    QList<QUrl> forced;
};

// Lengths are passed explicitly, so an empty entry becomes a string of length zero. The type is
// the test's own kind; a caller that needs another one overwrites it afterwards.
OvDynUpsInfo moduleInfo(const QString &folder, const QByteArray &entry, bool forceUpdate = false)
{
    OvDynUpsInfo info;
    info.type = kPresenterTestModuleType;
    const QByteArray path = folder.toUtf8();
    info.filePath = OvString(path.constData(), std::size_t(path.size()));
    info.entry = OvString(entry.constData(), std::size_t(entry.size()));
    info.forceUpdate = forceUpdate;
    return info;
}

} // namespace

class TestOvWebViewPresenter : public QObject, private EngineAdaptorFixture<GatedDynUpsEngine>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyTheLatestLookupIsDelivered();
    void lookupMapsThroughTheWindowsEntry();
    void unusableModulesGiveAnEmptyUrl_data();
    void unusableModulesGiveAnEmptyUrl();
    void forcedDownloadOfTheViewsKindReloadsIt_data();
    void forcedDownloadOfTheViewsKindReloadsIt();
    void presenterDeletedDuringALookupDropsTheResult();

private:
    QList<QUrl> lookUp(const QUrl &url);

    QTemporaryDir m_dir;
    PresenterTestModule m_module;
    PresenterTestView m_view;
    // Declared after the module and view it points to, so it is destroyed before them.
    std::unique_ptr<OvWebViewPresenter> m_presenter;
};

void TestOvWebViewPresenter::initTestCase()
{
    useTemporaryHome();
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("m"))));
    // Empty files are enough, since the tests look at the resulting URL and not at the content.
    for (const QString &name : {QStringLiteral("m/a.html"), QStringLiteral("m/b.html")}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestOvWebViewPresenter::init()
{
    // The adaptor has to exist before the presenter, which receives its pointer. Module and view
    // are reset by assignment because the same two objects serve all tests.
    startAdaptor();
    m_module = PresenterTestModule();
    m_view = PresenterTestView();
    m_presenter = std::make_unique<OvWebViewPresenter>(&m_module, &m_view, m_adaptor.get());
}

void TestOvWebViewPresenter::cleanup()
{
    // The presenter goes first, then running look-ups are waited for, and only then is the adaptor
    // stopped, since a worker may still be calling into the engine.
    m_presenter.reset();
    QThreadPool::globalInstance()->waitForDone();
    stopAdaptor();
}

// Runs the event loop until the first answer or the default timeout. On a timeout the list comes
// back empty, so callers compare its size with 1 before they use first().
QList<QUrl> TestOvWebViewPresenter::lookUp(const QUrl &url)
{
    QList<QUrl> answers;
    m_presenter->toLocalUrl(url, [&answers](const QUrl &local) { answers.append(local); });
    if (!QTest::qWaitFor([&answers] { return !answers.isEmpty(); }))
        qWarning("no answer");
    return answers;
}

void TestOvWebViewPresenter::onlyTheLatestLookupIsDelivered()
{
    const QString folder = m_dir.filePath(QStringLiteral("m"));
    m_engine->answers = {moduleInfo(folder, "{\"main\":\"a.html\"}"),
                         moduleInfo(folder, "{\"main\":\"b.html\"}")};
    m_engine->holdFirst = true;
    QList<QUrl> first;
    QList<QUrl> second;
    m_presenter->toLocalUrl(QUrl(QStringLiteral("https://h.example/1")),
                            [&first](const QUrl &u) { first.append(u); });
    // Makes sure the first look-up has taken answer 0 (a.html) before the second starts; otherwise
    // the two could swap answers.
    QVERIFY(m_engine->firstStarted.tryAcquire(1, 5000));
    m_presenter->toLocalUrl(QUrl(QStringLiteral("https://h.example/2?x=2")),
                            [&second](const QUrl &u) { second.append(u); });
    // Needs a second pool thread, as the first is still parked. A count of 2 means that the second
    // look-up has taken answer 1, b.html.
    QVERIFY(QTest::qWaitFor([this] { return m_engine->calls.loadAcquire() == 2; }));
    m_engine->release.release();
    // Both workers end here, the older one possibly last. The event loop then runs so that a
    // wrongly delivered first result would show up before the checks.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    QCoreApplication::processEvents();

    QVERIFY(first.isEmpty());
    QCOMPARE(second.size(), 1);
    QCOMPARE(QFileInfo(second.first().toLocalFile()).fileName(), QStringLiteral("b.html"));
    QCOMPARE(second.first().query(), QStringLiteral("x=2"));
    // The engine is asked by kind, with an empty module name.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getDynUpsModuleInfoWithType")).first().args,
             (QVariantList{qlonglong(kPresenterTestModuleType), QByteArray()}));
}

void TestOvWebViewPresenter::lookupMapsThroughTheWindowsEntry()
{
    m_engine->answers = {
        moduleInfo(m_dir.filePath(QStringLiteral("m")), "{\"main\":\"a.html\",\"other\":\"b.html\"}")};
    m_module.extra = QStringLiteral("&mode=1");
    // Page name and query addition are separate: the name reaches the entry map as
    // redirectPageName, the addition ends up in the URL. Like the module's extra query, it brings
    // its own leading ampersand.
    m_view.redirect = {QStringLiteral("room"), QStringLiteral("&page=room")};

    const QList<QUrl> answers = lookUp(QUrl(QStringLiteral("https://h.example/p?a=1#/home")));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(QFileInfo(answers.first().toLocalFile()).fileName(), QStringLiteral("a.html"));
    // The address's own query comes first, then the module's addition, then the redirect's: a=1,
    // &mode=1, &page=room.
    QCOMPARE(answers.first().query(QUrl::FullyEncoded), QStringLiteral("a=1&mode=1&page=room"));
    QCOMPARE(answers.first().fragment(), QStringLiteral("/home"));
    QCOMPARE(m_module.lastEntries.value(QStringLiteral("redirectPageName")).toString(),
             QStringLiteral("room"));
    QCOMPARE(m_module.lastEntries.value(QStringLiteral("other")).toString(), QStringLiteral("b.html"));
    QCOMPARE(m_presenter->moduleFolder(), m_dir.filePath(QStringLiteral("m")));
}

void TestOvWebViewPresenter::unusableModulesGiveAnEmptyUrl_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("entry");

    QTest::newRow("no folder") << "" << QByteArray("{\"main\":\"a.html\"}");
    QTest::newRow("no entry table") << "m" << QByteArray();
    QTest::newRow("entry is not an object") << "m" << QByteArray("[1,2]");
    QTest::newRow("html file missing") << "m" << QByteArray("{\"main\":\"none.html\"}");
    // From the module folder m this path climbs to the parent of the temporary folder: m/../m is m
    // again, and the next two steps up leave the temporary folder.
    QTest::newRow("html outside the folder") << "m" << QByteArray("{\"main\":\"../m/../../x.html\"}");
}

void TestOvWebViewPresenter::unusableModulesGiveAnEmptyUrl()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, entry);
    // An empty folder must stay empty: filePath() on an empty name would give the temporary folder
    // itself.
    m_engine->answers = {moduleInfo(folder.isEmpty() ? QString() : m_dir.filePath(folder), entry)};
    const QList<QUrl> answers = lookUp(QUrl(QStringLiteral("https://h.example/p")));
    // A failed look-up still answers once, with an invalid URL, so the caller is not left waiting.
    QCOMPARE(answers.size(), 1);
    QVERIFY(!answers.first().isValid());
}

void TestOvWebViewPresenter::forcedDownloadOfTheViewsKindReloadsIt_data()
{
    QTest::addColumn<qlonglong>("type");
    QTest::addColumn<bool>("forceUpdate");
    QTest::addColumn<bool>("reloaded");

    QTest::newRow("own kind, forced") << qlonglong(kPresenterTestModuleType) << true << true;
    QTest::newRow("own kind, not forced") << qlonglong(kPresenterTestModuleType) << false << false;
    QTest::newRow("other kind, forced") << qlonglong(7) << true << false;
}

void TestOvWebViewPresenter::forcedDownloadOfTheViewsKindReloadsIt()
{
    QFETCH(qlonglong, type);
    QFETCH(bool, forceUpdate);
    QFETCH(bool, reloaded);
    const QString folder = m_dir.filePath(QStringLiteral("m"));
    // Answer and notice both name b.html, so the expected file is the same whichever of them the
    // reload reads.
    m_engine->answers = {moduleInfo(folder, "{\"main\":\"b.html\"}")};
    m_view.current = QUrl(QStringLiteral("https://h.example/now?q=1"));
    OvDynUpsInfo notice = moduleInfo(folder, "{\"main\":\"b.html\"}", forceUpdate);
    notice.type = OvDynUpsModuleType(type);
    // The event's own type argument is not what decides.
    QuickApplication::publishEvent(QByteArrayLiteral("sigDynUpsDidFinishDownloadModule"), 0,
                                   kPresenterTestModuleType, notice);
    if (reloaded) {
        QVERIFY(QTest::qWaitFor([this] { return !m_view.forced.isEmpty(); }));
        QCOMPARE(QFileInfo(m_view.forced.first().toLocalFile()).fileName(), QStringLiteral("b.html"));
        QCOMPARE(m_view.forced.first().query(), QStringLiteral("q=1"));
    } else {
        // A reload that must not happen can only be given time to appear. The zero call count also
        // shows that the notice started no look-up.
        QTest::qWait(100);
        QVERIFY(m_view.forced.isEmpty());
        QCOMPARE(m_engine->calls.loadAcquire(), 0);
    }
}

void TestOvWebViewPresenter::presenterDeletedDuringALookupDropsTheResult()
{
    m_engine->answers = {moduleInfo(m_dir.filePath(QStringLiteral("m")), "{\"main\":\"a.html\"}")};
    m_engine->holdFirst = true;
    bool called = false;
    m_presenter->toLocalUrl(QUrl(QStringLiteral("https://h.example/1")),
                            [&called](const QUrl &) { called = true; });
    QVERIFY(m_engine->firstStarted.tryAcquire(1, 5000));
    // The presenter is deleted while its worker is parked in the engine; the worker then finishes
    // with nobody left to receive the result.
    m_presenter.reset();
    m_engine->release.release();
    QThreadPool::globalInstance()->waitForDone();
    // Runs anything the worker posted, so that a late callback would set the flag before it is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(!called);
}

TAMARO_TEST_MAIN(TestOvWebViewPresenter)
#include "tst_ovwebviewpresenter.moc"
