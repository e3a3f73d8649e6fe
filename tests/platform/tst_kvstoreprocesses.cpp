// Several processes on one store: the real client's first instance writes while other processes open the
// same store, start in the same moment or restart while it ends. No write a process was told had landed may
// go missing. Children are this executable in one of its child modes.

#include "kvstore.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Child modes are told apart by the first argument and its count, so the parent's start helpers
// and the entry function at the end have to agree on both.
const char writerMode[] = "--store-writer";
const char openerMode[] = "--store-opener";
// Parent and children open with the same key, id and root; that is what makes it one store for all
// of them.
const std::string storeKey = "fedcba9876543210fedcba9876543210";
const char storeId[] = "shared";
// Shared by the writer and by the checks: the parent expects this many acknowledgements, so a
// smaller list means that a write was refused or its process ended early.
const int writesPerWriter = 300;

// The writer's name is part of the key, so two writers on one store never touch each other's
// values: index 7 of "old" and of "restarted" are two entries.
std::string sharedKey(const std::string &writer, int i)
{
    return "tamaro://qt.app.service/" + writer + "/" + std::to_string(i);
}

// The value follows from name and index alone, so the checking process can work it out again
// instead of being sent it. For "old" and 27 it is "old wrote 27" followed by 96 times 'b', as 27
// % 26 is 1.
std::string sharedValue(const std::string &writer, int i)
{
    return writer + " wrote " + std::to_string(i) + std::string(96, char('a' + i % 26));
}

// Writes its values one by one, a little apart, and acknowledges each one the store accepted; keeps the
// store open until its input ends.
int runWriter(const std::string &root, const std::string &name)
{
    // If the store does not open, the loop is skipped, yet the process still waits for its input
    // to end before it returns 1.
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &root);
    for (int i = 0; store && i < writesPerWriter; ++i) {
        // The acknowledgement follows a set() that returned true, so each index the parent reads
        // is a write this process was told had landed.
        if (store->set(sharedValue(name, i), sharedKey(name, i)))
            std::printf("ack %d\n", i);
        // Output to a pipe is buffered in blocks. Without the flush the parent would not see the
        // first acknowledgement in time, and a killed writer would take its unflushed ones with
        // it.
        std::fflush(stdout);
        usleep(1000);
    }
    // Blocks until the parent closes the write channel, which is how a test decides when an owner
    // ends. Input is read after the last write, so closing the channel early does not cut the
    // writes short.
    while (std::fgetc(stdin) != EOF) {
    }
    if (store)
        store->close();
    // The exit code tells only whether the store opened. Refused writes show up as missing
    // acknowledgements.
    return store ? 0 : 1;
}

// Openers run side by side on one store, so each writes under its own process id, which the parent
// learns from the opener's output.
std::string openerKey(qint64 pid)
{
    return "tamaro://qt.app.service/opener/" + std::to_string(pid);
}

// Opens the store as a later process would, writes one value and tells whether it was acknowledged.
int runOpener(const std::string &root)
{
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &root);
    if (!store)
        return 1;
    // A refused write still ends with 0 but prints nothing; the parent notices it by the missing
    // "stored " line.
    const bool wrote = store->set(std::string("opener"), openerKey(getpid()));
    if (wrote)
        std::printf("stored %d\n", int(getpid()));
    store->close();
    return 0;
}

} // namespace

class TestKvStoreProcesses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void openersNeverLoseTheWritersValues_data();
    void openersNeverLoseTheWritersValues();
    void simultaneousFirstStartsMakeOneStore();
    void restartWhileTheOwnerEndsLosesNothing_data();
    void restartWhileTheOwnerEndsLosesNothing();
    void keptChangesSurviveTheirProcessBeingKilled_data();
    void keptChangesSurviveTheirProcessBeingKilled();

private:
    // The returned pointer stays valid until the next init(), which destroys the process object.
    QProcess *startChild(const QStringList &arguments);
    QProcess *startWriter(const QString &root, const QString &name);
    // Waits until the writer has acknowledged at least count values.
    bool waitForAcks(QProcess *writer, int count);
    // The indexes the writer acknowledged, once it has ended.
    QVector<int> acknowledged(QProcess *writer);
    void expectValues(const QString &root, const std::string &name, const QVector<int> &indexes);
    static QStringList storeFolderEntries(const QString &root);

    // Declared before the processes, so it is destroyed after them: the folder goes once the
    // children using it have ended.
    std::unique_ptr<QTemporaryDir> m_root;
    std::vector<std::unique_ptr<QProcess>> m_children;
    // A process's output can be read just once, so the indexes parsed so far are kept here and
    // added to by later waits on the same writer.
    QHash<QProcess *, QVector<int>> m_acks;
};

// Qt Test calls this before each test function and again for each data row, so every row starts on
// an empty folder. Destroying a QProcess kills a child that still runs, so leftovers of a failed
// row end before the folder is replaced. The acknowledgements are keyed by process address, which
// a later process could get again.
void TestKvStoreProcesses::init()
{
    m_children.clear();
    m_acks.clear();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

QProcess *TestKvStoreProcesses::startChild(const QStringList &arguments)
{
    m_children.push_back(std::make_unique<QProcess>());
    QProcess *child = m_children.back().get();
    // Standard output carries the acknowledgements and is read by the test, so error output goes
    // straight to the test's own.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The class name goes ahead of the mode, yet the entry function looks for the mode in argv[1]:
    // it relies on being handed the arguments without the class name.
    child->start(QCoreApplication::applicationFilePath(),
                 QStringList{QString::fromLatin1(staticMetaObject.className())} + arguments);
    return child;
}

QProcess *TestKvStoreProcesses::startWriter(const QString &root, const QString &name)
{
    return startChild({QString::fromLatin1(writerMode), root, name});
}

bool TestKvStoreProcesses::waitForAcks(QProcess *writer, int count)
{
    QVector<int> &indexes = m_acks[writer];
    while (indexes.size() < count) {
        // Lines already buffered come first: waitForReadyRead() waits for new data, so with a
        // whole line at hand it could sit out its 30 s for nothing. The limit holds for one wait,
        // not for the whole count.
        if (!writer->canReadLine() && !writer->waitForReadyRead(30000))
            return false;
        // Only whole lines are parsed, as half of "ack 12" would read as index 1. All buffered
        // lines are taken, so the list may grow beyond count.
        while (writer->canReadLine()) {
            const QByteArray line = writer->readLine().trimmed();
            if (line.startsWith("ack "))
                indexes << line.mid(4).toInt();
        }
    }
    return true;
}

QVector<int> TestKvStoreProcesses::acknowledged(QProcess *writer)
{
    // Call this before anything else has seen the process end, since waitForFinished() answers
    // false for a process already finished. A timeout or a failed exit gives an empty list, which
    // the callers' size checks turn into a failure.
    if (!writer->waitForFinished(60000) || writer->exitCode() != 0)
        return {};
    // Reads what the ended process left in the buffer. The result is ignored on purpose: with
    // fewer lines than expected the short list is returned and the caller compares its size.
    waitForAcks(writer, writesPerWriter);
    return m_acks.value(writer);
}

// Opens the store in the test process itself, so call it once the store's writers have ended. A
// failed check returns from this helper alone; the calling test is marked as failed but runs on.
void TestKvStoreProcesses::expectValues(const QString &root, const std::string &name,
                                        const QVector<int> &indexes)
{
    const std::string rootPath = root.toStdString();
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &rootPath);
    QVERIFY(store);
    // Losses are counted and compared after close(), because QCOMPARE returns at once on failure
    // and would leave the store open for the checks that follow.
    int lost = 0;
    for (int i : indexes) {
        std::string value;
        if (!store->getString(sharedKey(name, i), value) || value != sharedValue(name, i))
            ++lost;
    }
    store->close();
    QCOMPARE(lost, 0);
}

// Hidden and system entries are listed too, so that a leftover dot file or socket next to the
// store would show. Directories are not.
QStringList TestKvStoreProcesses::storeFolderEntries(const QString &root)
{
    return QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void TestKvStoreProcesses::openersNeverLoseTheWritersValues_data()
{
    QTest::addColumn<bool>("existingStore");
    QTest::newRow("fresh profile") << false;
    QTest::newRow("existing store") << true;
}

void TestKvStoreProcesses::openersNeverLoseTheWritersValues()
{
    QFETCH(bool, existingStore);
    // Four rounds side by side, each on a store of its own: the openers spend their time waiting for the
    // owner to let go, which the rounds may do together.
    constexpr int rounds = 4;
    constexpr int openersPerRound = 6;
    QStringList roots;
    QVector<QProcess *> writers;
    for (int round = 0; round < rounds; ++round) {
        const QString root = m_root->filePath(QStringLiteral("round%1").arg(round));
        QVERIFY(QDir().mkpath(root));
        // The store is created and closed again before the writer starts, which leaves the
        // ownership free for that writer.
        if (existingStore) {
            const std::string rootPath = root.toStdString();
            KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &rootPath);
            QVERIFY(store);
            QVERIFY(store->set(std::string("before"), "tamaro://qt.app.service/earlier"));
            store->close();
        }
        roots << root;
        writers << startWriter(root, QStringLiteral("writer%1").arg(round));
    }
    // The writer owns the store for as long as it runs: the openers' writes are kept aside meanwhile.
    QVector<QVector<QProcess *>> openers(rounds);
    // The first acknowledgement proves that the writer has the store open. With 300 writes at
    // least 1 ms apart, the openers start while it is still writing.
    for (int round = 0; round < rounds; ++round) {
        QVERIFY(writers[round]->waitForStarted());
        QVERIFY(waitForAcks(writers[round], 1));
        for (int i = 0; i < openersPerRound; ++i)
            openers[round] << startChild({QString::fromLatin1(openerMode), roots[round]});
    }
    QVector<QVector<qint64>> openerPids(rounds);
    for (int round = 0; round < rounds; ++round) {
        for (QProcess *opener : openers[round]) {
            QVERIFY(opener->waitForFinished(30000));
            QCOMPARE(opener->exitCode(), 0);
            const QByteArray said = opener->readAllStandardOutput();
            QVERIFY2(said.startsWith("stored "), said.constData());
            // "stored 4711" without its first 7 characters leaves the process id 4711.
            openerPids[round] << said.mid(7).trimmed().toLongLong();
        }
        // The writer is let go after the last opener of its round has ended, so each of them met a
        // living owner from start to end.
        writers[round]->closeWriteChannel();
    }
    for (int round = 0; round < rounds; ++round) {
        const QVector<int> written = acknowledged(writers[round]);
        QCOMPARE(written.size(), writesPerWriter);
        expectValues(roots[round], QStringLiteral("writer%1").arg(round).toStdString(), written);
        const std::string rootPath = roots[round].toStdString();
        KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &rootPath);
        QVERIFY(store);
        int openersLost = 0;
        for (qint64 pid : openerPids[round]) {
            std::string value;
            if (!store->getString(openerKey(pid), value) || value != "opener")
                ++openersLost;
        }
        store->close();
        QCOMPARE(openersLost, 0);
        // Whatever held the openers' writes meanwhile must be gone: the store file is the one file
        // left.
        QCOMPARE(storeFolderEntries(roots[round]), QStringList{QString::fromLatin1(storeId)});
    }
}

void TestKvStoreProcesses::simultaneousFirstStartsMakeOneStore()
{
    const QString root = m_root->path();
    for (int round = 0; round < 4; ++round) {
        // The writers have the same names in each round, so without an empty folder the values of
        // an earlier round could hide a loss.
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root));
        QProcess *first = startWriter(root, QStringLiteral("first"));
        QProcess *second = startWriter(root, QStringLiteral("second"));
        QVERIFY(first->waitForStarted());
        QVERIFY(second->waitForStarted());
        // Both channels are closed before either process is waited for: one of them may be waiting
        // for the other to let go of the store.
        first->closeWriteChannel();
        second->closeWriteChannel();
        const QVector<int> firstWrote = acknowledged(first);
        const QVector<int> secondWrote = acknowledged(second);
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(second->exitCode(), 0);
        // Whichever lost the race for the lock waited or kept its values aside: both wrote everything.
        QCOMPARE(firstWrote.size(), writesPerWriter);
        QCOMPARE(secondWrote.size(), writesPerWriter);
        expectValues(root, "first", firstWrote);
        expectValues(root, "second", secondWrote);
        QCOMPARE(storeFolderEntries(root), QStringList{QString::fromLatin1(storeId)});
    }
}

void TestKvStoreProcesses::restartWhileTheOwnerEndsLosesNothing_data()
{
    QTest::addColumn<bool>("ownerOutlastsTheWait");
    QTest::newRow("owner ends while the new process waits") << false;
    QTest::newRow("owner ends after the new process began writing") << true;
}

void TestKvStoreProcesses::restartWhileTheOwnerEndsLosesNothing()
{
    QFETCH(bool, ownerOutlastsTheWait);
    QProcess *old = startWriter(m_root->path(), QStringLiteral("old"));
    QVERIFY(waitForAcks(old, 1));
    QProcess *restarted = startWriter(m_root->path(), QStringLiteral("restarted"));
    QVERIFY(restarted->waitForStarted());
    // The restarted process writes before the old one ends: its first values are kept aside, the rest
    // go to the store it took over.
    if (ownerOutlastsTheWait)
        QVERIFY(waitForAcks(restarted, 1));
    // In the first row this comes as soon as the new process has started, so the old one ends
    // while the other is opening the store. In the second row the new one has at least one write
    // acknowledged by then.
    old->closeWriteChannel();
    const QVector<int> oldWrote = acknowledged(old);
    QCOMPARE(oldWrote.size(), writesPerWriter);
    // The restarted process keeps its input open until the old one has ended, so it is there for
    // the whole handover.
    restarted->closeWriteChannel();
    const QVector<int> restartedWrote = acknowledged(restarted);
    QCOMPARE(restartedWrote.size(), writesPerWriter);
    expectValues(m_root->path(), "old", oldWrote);
    expectValues(m_root->path(), "restarted", restartedWrote);
    QCOMPARE(storeFolderEntries(m_root->path()), QStringList{QString::fromLatin1(storeId)});
}

void TestKvStoreProcesses::keptChangesSurviveTheirProcessBeingKilled_data()
{
    QTest::addColumn<bool>("ownerKilledToo");
    QTest::newRow("owner merges them as it ends") << false;
    QTest::newRow("next opener merges them") << true;
}

void TestKvStoreProcesses::keptChangesSurviveTheirProcessBeingKilled()
{
    QFETCH(bool, ownerKilledToo);
    QProcess *owner = startWriter(m_root->path(), QStringLiteral("owner"));
    // With all 300 acknowledgements already read, a kill later on cannot shorten the list the test
    // checks against.
    QVERIFY(waitForAcks(owner, writesPerWriter));
    QProcess *keeper = startWriter(m_root->path(), QStringLiteral("keeper"));
    // The owner is idle but still holds the store, so all of the keeper's writes happen beside a
    // living owner.
    QVERIFY(waitForAcks(keeper, writesPerWriter));
    // A kill gives the keeper no chance to reach close(): what is found later must have been kept
    // by set() itself.
    keeper->kill();
    QVERIFY(keeper->waitForFinished(30000));
    if (ownerKilledToo) {
        owner->kill();
        QVERIFY(owner->waitForFinished(30000));
    } else {
        owner->closeWriteChannel();
        QCOMPARE(acknowledged(owner).size(), writesPerWriter);
    }
    // The lists come from m_acks because acknowledged() wants a normal end, which a killed process
    // does not have. If both were killed, this is the first opening after them and has to bring in
    // the keeper's values.
    expectValues(m_root->path(), "owner", m_acks.value(owner));
    expectValues(m_root->path(), "keeper", m_acks.value(keeper));
    QCOMPARE(storeFolderEntries(m_root->path()), QStringList{QString::fromLatin1(storeId)});
}

// The child modes are handled before any application object exists and return without running a
// test. The counts include the program name: program, mode, root and name make 4, an opener has no
// name and makes 3.
int TAMARO_TEST_ENTRY(TestKvStoreProcesses)(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], writerMode) == 0)
        return runWriter(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], openerMode) == 0)
        return runOpener(argv[2]);
    QCoreApplication app(argc, argv);
    TestKvStoreProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kvstoreprocesses.moc"
