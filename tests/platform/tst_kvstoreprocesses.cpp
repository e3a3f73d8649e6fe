// Several processes on one store: the real client's first instance writes while other processes open the
// same store. Children are this executable in one of its child modes.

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

const char writerMode[] = "--store-writer";
const char openerMode[] = "--store-opener";
const std::string storeKey = "fedcba9876543210fedcba9876543210";
const char storeId[] = "shared";
const int writesPerWriter = 300;

std::string sharedKey(const std::string &writer, int i)
{
    return "tamaro://qt.app.service/" + writer + "/" + std::to_string(i);
}

std::string sharedValue(const std::string &writer, int i)
{
    return writer + " wrote " + std::to_string(i) + std::string(96, char('a' + i % 26));
}

// Writes its values one by one, a little apart, and acknowledges each one the store accepted; keeps the
// store open until its input ends.
int runWriter(const std::string &root, const std::string &name)
{
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &root);
    for (int i = 0; store && i < writesPerWriter; ++i) {
        if (store->set(sharedValue(name, i), sharedKey(name, i)))
            std::printf("ack %d\n", i);
        std::fflush(stdout);
        usleep(1000);
    }
    while (std::fgetc(stdin) != EOF) {
    }
    if (store)
        store->close();
    return store ? 0 : 1;
}

// Opens the store as a later process would, tries one write and tells which it got.
int runOpener(const std::string &root)
{
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &root);
    if (!store)
        return 1;
    const bool wrote =
        store->set(std::string("opener"), "tamaro://qt.app.service/opener/" + std::to_string(getpid()));
    std::printf(wrote ? "owner\n" : "read-only\n");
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

private:
    QProcess *startChild(const QStringList &arguments);
    // The indexes the writer acknowledged, once it has ended.
    static QVector<int> acknowledged(QProcess *writer);
    void expectValues(const std::string &name, const QVector<int> &indexes);
    QStringList storeFolderEntries() const;

    std::unique_ptr<QTemporaryDir> m_root;
    std::vector<std::unique_ptr<QProcess>> m_children;
};

void TestKvStoreProcesses::init()
{
    m_children.clear();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

QProcess *TestKvStoreProcesses::startChild(const QStringList &arguments)
{
    m_children.push_back(std::make_unique<QProcess>());
    QProcess *child = m_children.back().get();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 QStringList{QString::fromLatin1(staticMetaObject.className())} + arguments);
    return child;
}

QVector<int> TestKvStoreProcesses::acknowledged(QProcess *writer)
{
    QVector<int> indexes;
    if (!writer->waitForFinished(60000) || writer->exitCode() != 0)
        return indexes;
    for (const QByteArray &line : writer->readAllStandardOutput().split('\n')) {
        if (line.startsWith("ack "))
            indexes << line.mid(4).toInt();
    }
    return indexes;
}

void TestKvStoreProcesses::expectValues(const std::string &name, const QVector<int> &indexes)
{
    const std::string root = m_root->path().toStdString();
    KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &root);
    QVERIFY(store);
    int lost = 0;
    for (int i : indexes) {
        std::string value;
        if (!store->getString(sharedKey(name, i), value) || value != sharedValue(name, i))
            ++lost;
    }
    store->close();
    QCOMPARE(lost, 0);
}

QStringList TestKvStoreProcesses::storeFolderEntries() const
{
    return QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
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
    const QString root = m_root->path();
    for (int round = 0; round < 4; ++round) {
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root));
        if (existingStore) {
            const std::string rootPath = root.toStdString();
            KvStore *store = KvStore::open(storeId, KvStore::SingleProcess, &storeKey, &rootPath);
            QVERIFY(store);
            QVERIFY(store->set(std::string("before"), "tamaro://qt.app.service/earlier"));
            store->close();
        }
        const QString name = QStringLiteral("writer%1").arg(round);
        QProcess *writer = startChild({QString::fromLatin1(writerMode), root, name});
        QVERIFY(writer->waitForStarted());
        QVERIFY(writer->waitForReadyRead(30000));
        // The writer owns the store now: every other process gets it read-only.
        for (int i = 0; i < 6; ++i) {
            QProcess *opener = startChild({QString::fromLatin1(openerMode), root});
            QVERIFY(opener->waitForFinished(30000));
            QCOMPARE(opener->exitCode(), 0);
            QCOMPARE(opener->readAllStandardOutput(), QByteArray("read-only\n"));
        }
        writer->closeWriteChannel();
        const QVector<int> written = acknowledged(writer);
        QCOMPARE(written.size(), writesPerWriter);
        expectValues(name.toStdString(), written);
        QCOMPARE(storeFolderEntries(), QStringList{QString::fromLatin1(storeId)});
    }
}

void TestKvStoreProcesses::simultaneousFirstStartsMakeOneStore()
{
    const QString root = m_root->path();
    for (int round = 0; round < 4; ++round) {
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root));
        QProcess *first = startChild({QString::fromLatin1(writerMode), root, QStringLiteral("first")});
        QProcess *second = startChild({QString::fromLatin1(writerMode), root, QStringLiteral("second")});
        QVERIFY(first->waitForStarted());
        QVERIFY(second->waitForStarted());
        first->closeWriteChannel();
        second->closeWriteChannel();
        const QVector<int> firstWrote = acknowledged(first);
        const QVector<int> secondWrote = acknowledged(second);
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(second->exitCode(), 0);
        // One of them owns the store for as long as it writes; what either acknowledged is there.
        QVERIFY(firstWrote.size() + secondWrote.size() >= writesPerWriter);
        expectValues("first", firstWrote);
        expectValues("second", secondWrote);
        QCOMPARE(storeFolderEntries(), QStringList{QString::fromLatin1(storeId)});
    }
}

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
