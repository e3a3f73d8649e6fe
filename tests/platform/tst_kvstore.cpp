/*
 * Tests KvStore, a store of typed values under string keys kept in a file, mostly by writing,
 * closing, reopening and comparing what comes back. Some tests change the file's bytes between
 * closing and opening, and one runs this executable again as a child that writes values and is
 * killed. init() gives each test a new folder and store id, and cleanup() closes the stores listed
 * in m_open. The store's handlers are plain functions, so they report through the file-level
 * errors and logLines, which init() resets.
 */
#include "kvstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>
#include <unistd.h>

namespace {

const char childArgument[] = "--kvstore-child";
// The killed child and the tests use the same key, otherwise the parent could not read the child's
// file.
const std::string cryptKey = "0123456789abcdef0123456789abcdef";
// Three of these keys are removed again after writing, so a full store holds 3000 - 3 = 2997
// values.
const int childValueCount = 3000;

// What the error handler was told and what it replies. A test sets the answer before it opens a
// store, because the handler is called during open(). The type starts out as a real error value,
// so calls is what tells whether the handler ran at all.
struct ErrorRecord
{
    int calls = 0;
    std::string storeId;
    KvStore::ErrorType type = KvStore::CrcCheckFail;
    KvStore::ErrorStrategy answer = KvStore::OnErrorDiscard;
};
ErrorRecord errors;

// Counts every call but keeps just the last id and type; the returned answer decides whether the
// store discards or recovers the file.
KvStore::ErrorStrategy recordError(const std::string &storeId, KvStore::ErrorType type)
{
    ++errors.calls;
    errors.storeId = storeId;
    errors.type = type;
    return errors.answer;
}

QStringList logLines;

// Puts the level's number first, so that a test can check the level of a line by its prefix.
void captureLog(KvStore::LogLevel level, const char *, int, const char *, const std::string &message)
{
    logLines << QString::number(level) + QLatin1Char(' ') + QString::fromStdString(message);
}

// Passes the length along, so that NUL bytes inside the data survive: "a", NUL, "b" stays three
// bytes instead of ending after the first.
std::string bytes(const QByteArray &data)
{
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

// The values the killed child writes, and what a reader must find afterwards.
std::string childKey(int i)
{
    return "tamaro://qt.app.service/child/" + std::to_string(i);
}

// Cycles through int64, string, double and list by i % 4, then overwrites some keys and removes
// others. childValueIsThere() repeats these rules when reading, so the two must be changed
// together.
void writeChildValues(KvStore *store)
{
    for (int i = 0; i < childValueCount; ++i) {
        switch (i % 4) {
        case 0:
            store->set(static_cast<int64_t>(-7) * i, childKey(i));
            break;
        case 1:
            store->set("value " + std::to_string(i), childKey(i));
            break;
        case 2:
            store->set(i / 3.0, childKey(i));
            break;
        default:
            store->set(std::vector<std::string>{"item", std::to_string(i)}, childKey(i));
        }
    }
    // Gives every tenth key a new type, so that a reader must honour the last write: key 30 goes
    // from the double 10.0 to the uint32 30.
    for (int i = 0; i < childValueCount; i += 10)
        store->set(static_cast<uint32_t>(i), childKey(i));
    // None of these is a multiple of ten, so they were written once and are now gone.
    store->removeValuesForKeys({childKey(1), childKey(2), childKey(3)});
}

// Tests the rules in the reverse order of writing, since the last step on a key wins: removal
// first, then the uint32 overwrite, then the first value. For keys 1 to 3 true means that the key
// is absent.
bool childValueIsThere(KvStore *store, int i)
{
    const std::string key = childKey(i);
    if (i >= 1 && i <= 3)
        return !store->containsKey(key);
    bool has = false;
    // The getter fills has before it is read, because && evaluates its left side first.
    if (i % 10 == 0)
        return store->getUInt32(key, 0, &has) == static_cast<uint32_t>(i) && has;
    std::string text;
    std::vector<std::string> items;
    switch (i % 4) {
    case 0:
        return store->getInt64(key, 0, &has) == static_cast<int64_t>(-7) * i && has;
    case 1:
        return store->getString(key, text) && text == "value " + std::to_string(i);
    case 2:
        // Comparing doubles with == is right here: both sides come from the same division, so the
        // stored bits must return unchanged.
        return store->getDouble(key, -1, &has) == i / 3.0 && has;
    default:
        return store->getVector(key, items) && items == std::vector<std::string>{"item", std::to_string(i)};
    }
}

// Writes its values, says "ready" and waits to be killed.
int runKilledChild(const char *root)
{
    // open() takes the root as a pointer to a std::string, so the argument needs an object to live
    // in.
    const std::string rootPath = root;
    // The parent later opens the store under this same id. If opening fails the child ends without
    // saying "ready", and the parent's test fails on that.
    KvStore *store = KvStore::open("killed", KvStore::SingleProcess, &cryptKey, &rootPath);
    if (!store)
        return 1;
    writeChildValues(store);
    std::printf("ready\n");
    // Standard output is a pipe here and therefore buffered; without the flush the parent would
    // not see the line while the child lives.
    std::fflush(stdout);
    // The store is left open on purpose of the test: the values must be found without close() ever
    // having run. The loop is needed because pause() returns after a handled signal.
    for (;;)
        pause();
}

} // namespace

// Qt Test runs the private slots in order, calling init() and cleanup() around each data row; a
// slot ending in _data supplies the rows for the slot named before that ending.
class TestKvStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void valueReadsBackWithItsType_data();
    void valueReadsBackWithItsType();
    void stringBytesReadBackUnchanged_data();
    void stringBytesReadBackUnchanged();
    void vectorReadsBackUnchanged_data();
    void vectorReadsBackUnchanged();
    void overwriteKeepsOnlyTheLastValue();
    void removalsAreKeptAcrossReopen();
    void nullStringRemovesTheKey();
    void reopenKeepsManyMixedValues();
    void sameIdGivesTheOpenInstance();
    void storeFileLiesUnderItsRootFolder();
    void idThatIsNoPlainFileNameIsRefused_data();
    void idThatIsNoPlainFileNameIsRefused();
    void compactionShrinksTheFileAndKeepsEverything();
    void fileShowsNoKeyOrValueText_data();
    void fileShowsNoKeyOrValueText();
    void fileOfAnotherKeyGoesToTheErrorHandler_data();
    void fileOfAnotherKeyGoesToTheErrorHandler();
    void damagedFileIsDiscardedOrRecovered_data();
    void damagedFileIsDiscardedOrRecovered();
    void cutOffRecordIsDroppedAndEarlierOnesKept();
    void unreadableFileNeverCrashes_data();
    void unreadableFileNeverCrashes();
    void randomlyDamagedFilesNeverGiveWrongValues();
    void logLinesBelowTheInitialisedLevelAreDropped_data();
    void logLinesBelowTheInitialisedLevelAreDropped();
    void concurrentWritersAllLand();
    void valuesSurviveTheWriterBeingKilled();

private:
    KvStore *openStore(const std::string *key = &cryptKey);
    void reopen(KvStore *&store, const std::string *key = &cryptKey);
    void closeStore(KvStore *&store);
    QString storePath() const;
    QByteArray fileBytes(const QString &path) const;
    void writeFileBytes(const QString &path, const QByteArray &data) const;

    // Owns the folder of the running test; replacing it deletes the previous folder with its
    // files.
    QScopedPointer<QTemporaryDir> m_dir;
    std::string m_root;
    std::string m_id;
    // Counts on over the whole run, so that no two tests share a generated store id.
    int m_counter = 0;
    // The stores cleanup() still has to close. A store must be listed once and leave the list when
    // it is closed, or close() would be called on it twice.
    QList<KvStore *> m_open;
};

void TestKvStore::initTestCase()
{
    // Sends QStandardPaths to its test locations, away from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKvStore::init()
{
    // Deletes the previous test's folder, whose listed stores cleanup() has closed by now.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path().toStdString();
    m_id = "store" + std::to_string(++m_counter);
    // Also sets the answer back to discard, so that a test which chose recover does not affect the
    // next one.
    errors = ErrorRecord();
    logLines.clear();
    // Sets the root used by open() calls that name none, and brings back the info level in case a
    // test ended early with another one.
    KvStore::initializeRoot(m_root, KvStore::LevelInfo);
    KvStore::registerErrorHandler(recordError);
    KvStore::registerLogHandler(captureLog);
}

// Runs after a failed test too. A failed check returns from the test at once, so stores it left
// open are closed here, while the handlers are still registered.
void TestKvStore::cleanup()
{
    for (KvStore *store : qAsConst(m_open))
        store->close();
    m_open.clear();
    KvStore::unregisterErrorHandler();
    KvStore::unregisterLogHandler();
}

// Opens the current test's store under m_root; a null key opens it unencrypted. The result can be
// null, so callers check it before use.
KvStore *TestKvStore::openStore(const std::string *key)
{
    KvStore *store = KvStore::open(m_id, KvStore::SingleProcess, key, &m_root);
    // Opening an id that is already open gives the same pointer back, which must not be listed a
    // second time.
    if (store && !m_open.contains(store))
        m_open << store;
    return store;
}

// Makes the following reads depend on what reached the file. The key has to be the one the store
// was written with, unless the test is about a wrong key. The caller's pointer is replaced, so
// copies of the old one must not be used.
void TestKvStore::reopen(KvStore *&store, const std::string *key)
{
    closeStore(store);
    store = openStore(key);
    QVERIFY(store);
}

// Takes the store off the list before closing it, so that cleanup() leaves it alone, and clears
// the caller's pointer. The store must not be null.
void TestKvStore::closeStore(KvStore *&store)
{
    m_open.removeAll(store);
    store->close();
    store = nullptr;
}

QString TestKvStore::storePath() const
{
    return QString::fromStdString(m_root + "/" + m_id);
}

// A missing or unreadable file gives an empty array, so a comparison with expected content fails
// instead of passing unnoticed.
QByteArray TestKvStore::fileBytes(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestKvStore::writeFileBytes(const QString &path, const QByteArray &data) const
{
    QFile file(path);
    // Truncating matters when the new content is shorter than the old, since the old tail would
    // otherwise remain. The tests call this while the store is closed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

namespace {

// The casts choose the overload of set(), and with it the type under test; the QVariant itself
// holds integers as 64-bit numbers. A type name not listed is written as double.
void writeTyped(KvStore *store, const QString &type, const QVariant &value, const std::string &key)
{
    if (type == "bool")
        QVERIFY(store->set(value.toBool(), key));
    else if (type == "int32")
        QVERIFY(store->set(static_cast<int32_t>(value.toLongLong()), key));
    else if (type == "uint32")
        QVERIFY(store->set(static_cast<uint32_t>(value.toULongLong()), key));
    else if (type == "int64")
        QVERIFY(store->set(static_cast<int64_t>(value.toLongLong()), key));
    else if (type == "uint64")
        QVERIFY(store->set(static_cast<uint64_t>(value.toULongLong()), key));
    else if (type == "float")
        QVERIFY(store->set(value.toFloat(), key));
    else
        QVERIFY(store->set(value.toDouble(), key));
}

// The value as text, exact for floating point; "absent" when the getter found nothing.
QString readTyped(KvStore *store, const QString &type, const std::string &key)
{
    // Nine significant digits tell any two floats apart and seventeen any two doubles, so equal
    // text means equal value: 1.1f becomes 1.10000002.
    bool has = false;
    QString text;
    if (type == "bool")
        text = store->getBool(key, false, &has) ? "true" : "false";
    else if (type == "int32")
        text = QString::number(store->getInt32(key, 0, &has));
    else if (type == "uint32")
        text = QString::number(store->getUInt32(key, 0, &has));
    else if (type == "int64")
        text = QString::number(store->getInt64(key, 0, &has));
    else if (type == "uint64")
        text = QString::number(store->getUInt64(key, 0, &has));
    else if (type == "float")
        text = QString::number(static_cast<double>(store->getFloat(key, 0, &has)), 'g', 9);
    else
        text = QString::number(store->getDouble(key, 0, &has), 'g', 17);
    // A stored 0 or false gives the same text as the default, so the flag has to decide.
    return has ? text : QStringLiteral("absent");
}

} // namespace

// The first rows read a value with the getter of its own type. The "through" rows read it with
// another getter whose range holds the value, so the number must come out unchanged.
void TestKvStore::valueReadsBackWithItsType_data()
{
    QTest::addColumn<QString>("writeType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("readType");
    QTest::addColumn<QString>("expected");

    const qlonglong int32Min = std::numeric_limits<int32_t>::min();
    const qlonglong int64Min = std::numeric_limits<int64_t>::min();
    const qulonglong uint32Max = std::numeric_limits<uint32_t>::max();
    const qulonglong uint64Max = std::numeric_limits<uint64_t>::max();
    QTest::newRow("bool true") << "bool" << QVariant(true) << "bool"
                               << "true";
    QTest::newRow("bool false") << "bool" << QVariant(false) << "bool"
                                << "false";
    QTest::newRow("int32") << "int32" << QVariant(qlonglong(123456)) << "int32"
                           << "123456";
    QTest::newRow("int32 negative") << "int32" << QVariant(qlonglong(-1)) << "int32"
                                    << "-1";
    QTest::newRow("int32 min") << "int32" << QVariant(int32Min) << "int32" << QString::number(int32Min);
    QTest::newRow("uint32 max") << "uint32" << QVariant(uint32Max) << "uint32" << QString::number(uint32Max);
    QTest::newRow("int64 min") << "int64" << QVariant(int64Min) << "int64" << QString::number(int64Min);
    QTest::newRow("uint64 max") << "uint64" << QVariant(uint64Max) << "uint64" << QString::number(uint64Max);
    // 4294967295 has all 32 bits set; widened as a signed number it would come back as -1.
    QTest::newRow("uint32 through int64")
        << "uint32" << QVariant(uint32Max) << "int64" << QString::number(uint32Max);
    QTest::newRow("uint32 through uint64") << "uint32" << QVariant(qulonglong(1700000000)) << "uint64"
                                           << "1700000000";
    QTest::newRow("int32 through int64") << "int32" << QVariant(qlonglong(42)) << "int64"
                                         << "42";
    // The opposite case: the sign has to be carried into the upper half, giving -2147483648 and
    // not 2147483648.
    QTest::newRow("negative int32 through int64")
        << "int32" << QVariant(int32Min) << "int64" << QString::number(int32Min);
    QTest::newRow("int32 through uint32") << "int32" << QVariant(qlonglong(7)) << "uint32"
                                          << "7";
    // 1 << 40 is 1099511627776, whose lower 32 bits are all zero, so a value cut to 32 bits would
    // show as 0.
    QTest::newRow("int64 through uint64")
        << "int64" << QVariant(qlonglong(1) << 40) << "uint64" << QString::number(qulonglong(1) << 40);
    QTest::newRow("bool through int32") << "bool" << QVariant(true) << "int32"
                                        << "1";
    QTest::newRow("float") << "float" << QVariant(1.1f) << "float" << QString::number(double(1.1f), 'g', 9);
    QTest::newRow("float negative") << "float" << QVariant(-3.0e38f) << "float"
                                    << QString::number(double(-3.0e38f), 'g', 9);
    QTest::newRow("double") << "double" << QVariant(0.1) << "double" << QString::number(0.1, 'g', 17);
    // The smallest double above zero in size; any detour through float would turn it into zero.
    QTest::newRow("double tiny") << "double" << QVariant(-4.9e-324) << "double"
                                 << QString::number(-4.9e-324, 'g', 17);
}

// Reads once from the instance that wrote and once after a reopen, so a failure shows whether the
// live store or the file is at fault.
void TestKvStore::valueReadsBackWithItsType()
{
    QFETCH(QString, writeType);
    QFETCH(QVariant, value);
    QFETCH(QString, readType);
    QFETCH(QString, expected);

    KvStore *store = openStore();
    QVERIFY(store);
    const std::string key = "tamaro://qt.app.service/setting/value";
    writeTyped(store, writeType, value, key);
    QCOMPARE(readTyped(store, readType, key), expected);
    reopen(store);
    QCOMPARE(readTyped(store, readType, key), expected);
    // A key never written must be reported as absent, which shows that the flag is not simply set
    // for every key.
    QCOMPARE(readTyped(store, readType, "tamaro://qt.app.service/setting/other"), QStringLiteral("absent"));
}

void TestKvStore::stringBytesReadBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("asCString");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("plain") << QByteArray("meeting room 12") << false;
    QTest::newRow("C string") << QByteArray("device name") << true;
    // The length is given because the constructor would otherwise stop at the first NUL and keep
    // just "a".
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\0c", 6) << false;
    QTest::newRow("UTF-8") << QString::fromUtf8("显示名称 – Anna ✓").toUtf8() << false;
    QTest::newRow("UTF-8 C string") << QString::fromUtf8("会议室").toUtf8() << true;
    QTest::newRow("large") << QByteArray(300000, 'x') << false;
}

void TestKvStore::stringBytesReadBackUnchanged()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, asCString);

    KvStore *store = openStore();
    QVERIFY(store);
    const std::string key = "tamaro://qt.user.service/profile/name";
    // The C string overload finds the end by the terminating NUL, so rows with NUL bytes inside
    // must use the other branch.
    if (asCString)
        QVERIFY(store->set(value.constData(), key));
    else
        QVERIFY(store->set(bytes(value), key));
    // The first pass reads from the writing instance, the second from the reopened one; the last
    // reopen is left for cleanup() to close.
    for (int pass = 0; pass < 2; ++pass) {
        // Starting with other text proves that a stored empty string really replaces the caller's
        // value.
        std::string result = "previous";
        QVERIFY(store->getString(key, result));
        QCOMPARE(QByteArray::fromStdString(result), value);
        reopen(store);
    }
}

void TestKvStore::vectorReadsBackUnchanged_data()
{
    QTest::addColumn<QList<QByteArray>>("items");

    QTest::newRow("empty") << QList<QByteArray>();
    // A list of one empty string must not come back as an empty list, so the number of items has
    // to be kept as well as their bytes.
    QTest::newRow("one empty string") << QList<QByteArray>{QByteArray()};
    QTest::newRow("empty strings") << QList<QByteArray>{QByteArray(), QByteArray(), QByteArray()};
    QTest::newRow("mixed") << QList<QByteArray>{"example.org", QByteArray(), QByteArray("a\0b", 3)};
    QTest::newRow("UTF-8") << QList<QByteArray>{QString::fromUtf8("域名").toUtf8(), "x"};
    QList<QByteArray> many;
    // Mixes item lengths: every seventh item is empty, while item 13 is "13" repeated six times,
    // twelve characters.
    for (int i = 0; i < 500; ++i)
        many << QByteArray::number(i).repeated(i % 7);
    QTest::newRow("many") << many;
}

void TestKvStore::vectorReadsBackUnchanged()
{
    QFETCH(QList<QByteArray>, items);

    std::vector<std::string> value;
    for (const QByteArray &item : qAsConst(items))
        value.push_back(bytes(item));
    KvStore *store = openStore();
    QVERIFY(store);
    const std::string key = "tamaro://qt.app.service/domains";
    QVERIFY(store->set(value, key));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> result{"previous"};
        QVERIFY(store->getVector(key, result));
        QVERIFY(result == value);
        reopen(store);
    }
}

// Key "a" changes its type twice and must still count as one key, before and after a reopen.
void TestKvStore::overwriteKeepsOnlyTheLastValue()
{
    KvStore *store = openStore();
    QVERIFY(store);
    QVERIFY(store->set(int32_t(1), "a"));
    QVERIFY(store->set(std::string("text"), "a"));
    QVERIFY(store->set(2.5, "a"));
    QVERIFY(store->set(true, "b"));
    QVERIFY(store->set(false, "b"));
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(store->count(), size_t(2));
        QCOMPARE(store->getDouble("a"), 2.5);
        bool has = false;
        // The default is the opposite of the stored value, so falling back to it would be noticed.
        QCOMPARE(store->getBool("b", true, &has), false);
        QVERIFY(has);
        reopen(store);
    }
}

void TestKvStore::removalsAreKeptAcrossReopen()
{
    KvStore *store = openStore();
    QVERIFY(store);
    for (const char *key : {"a", "b", "c", "d", "e"})
        QVERIFY(store->set(std::string(key), key));
    store->removeValueForKey("a");
    // Removing a key that does not exist, or an empty list of keys, must leave the others alone:
    // of five keys a, b and d go, and c and e stay.
    store->removeValueForKey("missing");
    store->removeValuesForKeys({"b", "missing", "d"});
    store->removeValuesForKeys({});
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(store->count(), size_t(2));
        QVERIFY(!store->containsKey("a"));
        QVERIFY(!store->containsKey("b"));
        QVERIFY(store->containsKey("c"));
        QVERIFY(!store->containsKey("d"));
        QVERIFY(store->containsKey("e"));
        // A failed lookup must leave the caller's string as it was.
        std::string value = "untouched";
        QVERIFY(!store->getString("a", value));
        QCOMPARE(value, std::string("untouched"));
        QCOMPARE(store->getInt32("b", -9), -9);
        reopen(store);
    }
    // A removed key can be set again, and after a reopen the earlier removal must not win over the
    // newer value.
    QVERIFY(store->set(int32_t(5), "a"));
    reopen(store);
    QCOMPARE(store->getInt32("a"), 5);
}

void TestKvStore::nullStringRemovesTheKey()
{
    KvStore *store = openStore();
    QVERIFY(store);
    QVERIFY(store->set("x", "key"));
    // The cast selects the C string overload. Null counts as a successful removal, unlike an empty
    // string, which is stored as a value.
    QVERIFY(store->set(static_cast<const char *>(nullptr), "key"));
    QVERIFY(!store->containsKey("key"));
    reopen(store);
    QVERIFY(!store->containsKey("key"));
    QCOMPARE(store->count(), size_t(0));
}

void TestKvStore::reopenKeepsManyMixedValues()
{
    KvStore *store = openStore();
    QVERIFY(store);
    writeChildValues(store);
    reopen(store);
    QCOMPARE(store->count(), size_t(childValueCount - 3));
    for (int i = 0; i < childValueCount; ++i)
        QVERIFY2(childValueIsThere(store, i), childKey(i).c_str());
    // An orderly closed file must open without the error handler being asked.
    QCOMPARE(errors.calls, 0);
}

void TestKvStore::sameIdGivesTheOpenInstance()
{
    KvStore *store = openStore();
    QVERIFY(store);
    QCOMPARE(store->storeId(), m_id);
    QVERIFY(store->set(int32_t(3), "k"));
    // A second open() must hand out the running instance, not a second one on the same file.
    QCOMPARE(openStore(), store);
    // The id alone is enough here; neither the key nor the root has to be repeated for a store
    // that is open.
    QCOMPARE(KvStore::open(m_id), store);
    reopen(store);
    QCOMPARE(store->getInt32("k"), 3);
}

void TestKvStore::storeFileLiesUnderItsRootFolder()
{
    // Neither of the two folders exists yet, so opening the store has to create the whole path.
    const std::string ownRoot = m_root + "/user/nested";
    KvStore *own = KvStore::open("own", KvStore::SingleProcess, &cryptKey, &ownRoot);
    QVERIFY(own);
    m_open << own;
    QVERIFY(own->set(int32_t(1), "k"));
    QVERIFY(QFile::exists(QString::fromStdString(ownRoot + "/own")));

    // Without a root the store goes to the folder init() passed to initializeRoot().
    KvStore *inDefault = KvStore::open(m_id, KvStore::SingleProcess, &cryptKey);
    QVERIFY(inDefault);
    m_open << inDefault;
    QVERIFY(QFile::exists(storePath()));
}

void TestKvStore::idThatIsNoPlainFileNameIsRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("parent path") << "../escaped";
    QTest::newRow("sub folder") << "a/b";
}

void TestKvStore::idThatIsNoPlainFileNameIsRefused()
{
    QFETCH(QString, id);
    // One level below the temporary folder, so that "../escaped" would land in m_root, where the
    // check below can see it and the folder's removal would still clear it away.
    const std::string root = m_root + "/root";
    QVERIFY(!KvStore::open(id.toStdString(), KvStore::SingleProcess, &cryptKey, &root));
    QVERIFY(!QFile::exists(QString::fromStdString(m_root + "/escaped")));
    QVERIFY(!QFile::exists(QString::fromStdString(root + "/a/b")));
}

void TestKvStore::compactionShrinksTheFileAndKeepsEverything()
{
    KvStore *store = openStore();
    QVERIFY(store);
    // These are written once, before the overwrites, so they are in the file at the end only if
    // compaction carries them over.
    for (int i = 0; i < 100; ++i)
        QVERIFY(store->set(int64_t(i), "stable/" + std::to_string(i)));
    // 5000 values of a little over 1000 bytes add up to about 5 MB, while the live data is a few
    // kilobytes; the 1 MB limit below leaves compaction wide room in when it acts.
    const std::string chunk(1000, 'v');
    for (int i = 0; i < 5000; ++i)
        QVERIFY(store->set(chunk + std::to_string(i), "churn"));
    closeStore(store);
    QVERIFY2(QFileInfo(storePath()).size() < 1024 * 1024, "5 MB of overwrites were not compacted");

    store = openStore();
    QVERIFY(store);
    // The 100 stable keys and "churn".
    QCOMPARE(store->count(), size_t(101));
    std::string churn;
    QVERIFY(store->getString("churn", churn));
    QCOMPARE(churn, chunk + "4999");
    for (int i = 0; i < 100; ++i)
        QCOMPARE(store->getInt64("stable/" + std::to_string(i)), int64_t(i));
    QCOMPARE(errors.calls, 0);
}

void TestKvStore::fileShowsNoKeyOrValueText_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("encrypted") << true;
    // Shows that the search below would find the texts.
    QTest::newRow("clear") << false;
}

void TestKvStore::fileShowsNoKeyOrValueText()
{
    QFETCH(bool, encrypted);
    // The null key gives the unencrypted store that the second row needs.
    KvStore *store = openStore(encrypted ? &cryptKey : nullptr);
    QVERIFY(store);
    QVERIFY(store->set(std::string("ValueMarkerText"), "KeyMarkerText"));
    QVERIFY(store->set(std::vector<std::string>{"ItemMarkerText"}, "ListKeyMarker"));
    closeStore(store);
    const QByteArray data = fileBytes(storePath());
    QVERIFY(!data.isEmpty());
    // No marker is part of another, so each text is looked for on its own: all must be found in
    // the clear file and none in the encrypted one.
    for (const char *marker : {"ValueMarkerText", "KeyMarkerText", "ItemMarkerText", "ListKeyMarker"})
        QCOMPARE(data.contains(marker), !encrypted);
}

void TestKvStore::fileOfAnotherKeyGoesToTheErrorHandler_data()
{
    QTest::addColumn<QString>("writtenWith");
    QTest::addColumn<QString>("openedWith");
    QTest::addColumn<int>("answer");

    QTest::newRow("other key, discard") << "key A"
                                        << "key B" << int(KvStore::OnErrorDiscard);
    QTest::newRow("other key, recover") << "key A"
                                        << "key B" << int(KvStore::OnErrorRecover);
    QTest::newRow("encrypted opened clear") << "key A"
                                            << "" << int(KvStore::OnErrorRecover);
    QTest::newRow("clear opened encrypted") << ""
                                            << "key A" << int(KvStore::OnErrorDiscard);
}

void TestKvStore::fileOfAnotherKeyGoesToTheErrorHandler()
{
    QFETCH(QString, writtenWith);
    QFETCH(QString, openedWith);
    QFETCH(int, answer);

    const std::string firstKey = writtenWith.toStdString();
    const std::string secondKey = openedWith.toStdString();
    KvStore *store = openStore(&firstKey);
    QVERIFY(store);
    QVERIFY(store->set(std::string("kept"), "value"));
    closeStore(store);
    const QByteArray original = fileBytes(storePath());

    // Has to be set before the store is opened, since the handler has already run when open()
    // returns.
    errors.answer = static_cast<KvStore::ErrorStrategy>(answer);
    store = openStore(&secondKey);
    QVERIFY(store);
    QCOMPARE(errors.calls, 1);
    QCOMPARE(errors.storeId, m_id);
    QCOMPARE(errors.type, KvStore::CrcCheckFail);
    // Nothing written under the first key can be read with the second.
    QCOMPARE(store->count(), size_t(0));
    // Whatever the answer was, the old file must be kept aside byte for byte.
    QCOMPARE(fileBytes(storePath() + ".corrupt"), original);

    QVERIFY(store->set(int32_t(1), "new"));
    reopen(store, &secondKey);
    // Still one call: the file has been started anew under the second key, so opening it again is
    // no error.
    QCOMPARE(errors.calls, 1);
    QCOMPARE(store->getInt32("new"), 1);
    // Closed first, because the next steps remove its file and put the old one in its place.
    closeStore(store);

    // The file kept aside still opens with the key it was written with.
    QVERIFY(QFile::remove(storePath()));
    QVERIFY(QFile::rename(storePath() + ".corrupt", storePath()));
    store = openStore(&firstKey);
    QVERIFY(store);
    std::string value;
    QVERIFY(store->getString("value", value));
    QCOMPARE(value, std::string("kept"));
    QCOMPARE(errors.calls, 1);
}

void TestKvStore::damagedFileIsDiscardedOrRecovered_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("header, discard") << "header" << int(KvStore::OnErrorDiscard) << 0;
    // A damaged header costs no records, so recovery must bring back all 20.
    QTest::newRow("header, recover") << "header" << int(KvStore::OnErrorRecover) << 20;
    QTest::newRow("middle record, discard") << "middle" << int(KvStore::OnErrorDiscard) << 0;
    // One record of the 20 is hit. Recovery must go on behind it and keep the other 19, not stop
    // at the damage.
    QTest::newRow("middle record, recover") << "middle" << int(KvStore::OnErrorRecover) << 19;
}

void TestKvStore::damagedFileIsDiscardedOrRecovered()
{
    QFETCH(QString, damage);
    QFETCH(int, answer);
    QFETCH(int, expectedCount);

    KvStore *store = openStore();
    QVERIFY(store);
    for (int i = 0; i < 20; ++i)
        QVERIFY(store->set("value " + std::to_string(i), "key " + std::to_string(i)));
    closeStore(store);
    const QByteArray original = fileBytes(storePath());
    QByteArray damaged = original;
    // Byte 5 lies in the header's version field; the middle of the file in some record.
    const int at = damage == "header" ? 5 : damaged.size() / 2;
    // Flipping one bit changes the byte for certain, whatever it held before.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    writeFileBytes(storePath(), damaged);

    errors.answer = static_cast<KvStore::ErrorStrategy>(answer);
    store = openStore();
    QVERIFY(store);
    QCOMPARE(errors.calls, 1);
    QCOMPARE(errors.type, KvStore::CrcCheckFail);
    QCOMPARE(store->count(), size_t(expectedCount));
    // The test does not say which record was hit. A key may therefore be missing, but one that is
    // found must have its own value; the count above limits how many are lost.
    for (int i = 0; i < 20; ++i) {
        std::string value;
        if (store->getString("key " + std::to_string(i), value))
            QCOMPARE(value, "value " + std::to_string(i));
    }
    QCOMPARE(fileBytes(storePath() + ".corrupt"), damaged);
    // The repair must be lasting: the second opening finds the same values and raises no new
    // error.
    reopen(store);
    QCOMPARE(store->count(), size_t(expectedCount));
    QCOMPARE(errors.calls, 1);
}

void TestKvStore::cutOffRecordIsDroppedAndEarlierOnesKept()
{
    KvStore *store = openStore();
    QVERIFY(store);
    closeStore(store);
    // Entry k is the file size with k whole records, beginning with the size of an empty store.
    QVector<qint64> recordEnds{QFileInfo(storePath()).size()};
    const int records = 6;
    for (int i = 0; i < records; ++i) {
        store = openStore();
        QVERIFY(store);
        // Values of 0, 5, 10 up to 25 characters give records of different sizes, among them one
        // with an empty value. Closing after each one makes the file size show where the record
        // ends.
        QVERIFY(store->set(std::string(size_t(i * 5), 'v'), "key " + std::to_string(i)));
        closeStore(store);
        recordEnds << QFileInfo(storePath()).size();
    }
    const QByteArray full = fileBytes(storePath());
    // Tries every length from the bare empty store to one byte short of the full file, so each
    // record is cut at each of its bytes while the start of the file stays whole.
    for (qint64 cut = recordEnds.first(); cut < full.size(); ++cut) {
        writeFileBytes(storePath(), full.left(int(cut)));
        store = openStore();
        QVERIFY(store);
        // Counts the records that fit completely: a cut at recordEnds[2] gives 2, one byte less
        // gives 1. The search stays inside the list because its last entry is the full size, which
        // is above every cut.
        int whole = 0;
        while (recordEnds[whole + 1] <= cut)
            ++whole;
        QCOMPARE(store->count(), size_t(whole));
        for (int i = 0; i < whole; ++i)
            QVERIFY(store->containsKey("key " + std::to_string(i)));
        closeStore(store);
        // A file repaired is kept as it was beside the new one; a file that ends with a whole record is
        // left alone.
        const bool repaired = !recordEnds.contains(cut);
        QCOMPARE(QFile::exists(storePath() + ".corrupt"), repaired);
        if (repaired) {
            QCOMPARE(fileBytes(storePath() + ".corrupt"), full.left(int(cut)));
            // Removed so that the next length is judged by its own copy, not by one left from this
            // round.
            QVERIFY(QFile::remove(storePath() + ".corrupt"));
        }
    }
    // A cut-off end is repaired without asking the handler, unlike a damaged record.
    QCOMPARE(errors.calls, 0);
}

void TestKvStore::unreadableFileNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expectedErrors");
    QTest::addColumn<int>("expectedType");

    // A fixed seed gives the same garbage on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    auto randomBytes = [&random](int size) {
        QByteArray data(size, '\0');
        for (char &c : data)
            c = static_cast<char>(random.bounded(256));
        return data;
    };
    // An empty file counts as a new store: no error is raised, and the type in this row is not
    // looked at.
    QTest::newRow("zero length") << QByteArray() << 0 << 0;
    QTest::newRow("one byte") << QByteArray("K") << 1 << int(KvStore::FileLength);
    // The length is needed because the bytes contain NULs. Files this short are reported by
    // length, the longer ones below by checksum.
    QTest::newRow("cut header") << QByteArray("KVST\x01\x00\x01\x00", 8) << 1 << int(KvStore::FileLength);
    QTest::newRow("garbage 100 bytes") << randomBytes(100) << 1 << int(KvStore::CrcCheckFail);
    QTest::newRow("garbage 64 KB") << randomBytes(64 * 1024) << 1 << int(KvStore::CrcCheckFail);
    QTest::newRow("zeros 4 KB") << QByteArray(4096, '\0') << 1 << int(KvStore::CrcCheckFail);
    QTest::newRow("text file") << QByteArray("[General]\nkey=value\n").repeated(10) << 1
                               << int(KvStore::CrcCheckFail);
}

void TestKvStore::unreadableFileNeverCrashes()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expectedErrors);
    QFETCH(int, expectedType);

    for (const KvStore::ErrorStrategy answer : {KvStore::OnErrorDiscard, KvStore::OnErrorRecover}) {
        // The rows run twice, once per answer, so the first round's count must not carry over.
        errors = ErrorRecord();
        errors.answer = answer;
        // The first round normally has nothing to remove, so the result is not checked; in the
        // second it clears the copy made before.
        QFile::remove(storePath() + ".corrupt");
        writeFileBytes(storePath(), content);
        KvStore *store = openStore();
        QVERIFY(store);
        QCOMPARE(errors.calls, expectedErrors);
        if (expectedErrors) {
            QCOMPARE(int(errors.type), expectedType);
            QCOMPARE(fileBytes(storePath() + ".corrupt"), content);
        }
        QCOMPARE(store->count(), size_t(0));
        // The store must be usable after the bad file: a new value has to last through a reopen,
        // with no further error.
        QVERIFY(store->set(int32_t(9), "after"));
        reopen(store);
        QCOMPARE(store->getInt32("after"), 9);
        QCOMPARE(errors.calls, expectedErrors);
        closeStore(store);
    }
}

void TestKvStore::randomlyDamagedFilesNeverGiveWrongValues()
{
    KvStore *store = openStore();
    QVERIFY(store);
    for (int i = 0; i < 40; ++i) {
        QVERIFY(store->set(int32_t(i * 3), "int " + std::to_string(i)));
        QVERIFY(store->set(std::vector<std::string>{std::to_string(i), ""}, "list " + std::to_string(i)));
    }
    closeStore(store);
    const QByteArray original = fileBytes(storePath());

    // The seed is fixed, so a failing round fails again with the same damage.
    QRandomGenerator random(11);
    for (int round = 0; round < 150; ++round) {
        QByteArray damaged = original;
        // Each kind of damage gets 50 of the 150 rounds: overwriting one to four bytes, cutting
        // the file short, or inserting up to 20 equal bytes.
        switch (round % 3) {
        case 0:
            for (int flips = 1 + random.bounded(4); flips > 0; --flips) {
                const int at = random.bounded(damaged.size());
                damaged[at] = static_cast<char>(random.bounded(256));
            }
            break;
        case 1:
            damaged.truncate(random.bounded(damaged.size()));
            break;
        default: {
            const int at = random.bounded(damaged.size());
            damaged.insert(at, QByteArray(1 + random.bounded(20), static_cast<char>(random.bounded(256))));
        }
        }
        // Two answers against three kinds of damage repeat every six rounds, so each pairing is
        // met 25 times.
        errors.answer = round % 2 ? KvStore::OnErrorRecover : KvStore::OnErrorDiscard;
        writeFileBytes(storePath(), damaged);
        store = openStore();
        QVERIFY(store);
        for (int i = 0; i < 40; ++i) {
            bool has = false;
            const int32_t value = store->getInt32("int " + std::to_string(i), -1, &has);
            // Values may be lost here, and an overwritten byte may even get its old value, so
            // neither the count nor the errors are checked. What is found must be right.
            if (has)
                QCOMPARE(value, int32_t(i * 3));
            std::vector<std::string> list;
            // The inner parentheses keep the comma in the braces from splitting the macro's
            // argument.
            if (store->getVector("list " + std::to_string(i), list))
                QVERIFY(list == (std::vector<std::string>{std::to_string(i), ""}));
        }
        closeStore(store);
    }
}

void TestKvStore::logLinesBelowTheInitialisedLevelAreDropped_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("warningLogged");
    QTest::newRow("info") << int(KvStore::LevelInfo) << true;
    QTest::newRow("warning") << int(KvStore::LevelWarning) << true;
    QTest::newRow("error") << int(KvStore::LevelError) << false;
    QTest::newRow("none") << int(KvStore::LevelNone) << false;
}

void TestKvStore::logLinesBelowTheInitialisedLevelAreDropped()
{
    QFETCH(int, level);
    QFETCH(bool, warningLogged);

    // Sets the row's level before the store is opened, so that it holds when the warning comes up.
    KvStore::initializeRoot(m_root, static_cast<KvStore::LogLevel>(level));
    // A cut-off last record is worth a warning.
    KvStore *store = openStore();
    QVERIFY(store);
    QVERIFY(store->set(std::string("value"), "key"));
    closeStore(store);
    QByteArray data = fileBytes(storePath());
    // One missing byte is enough to leave the last record incomplete.
    data.chop(1);
    writeFileBytes(storePath(), data);
    store = openStore();
    QVERIFY(store);
    // Done before the checks, because a failed check would leave the test at once.
    KvStore::initializeRoot(m_root, KvStore::LevelInfo);
    // Exactly one line: even at the info level the whole course of this test logs nothing but the
    // warning.
    QCOMPARE(logLines.size(), warningLogged ? 1 : 0);
    if (warningLogged)
        QVERIFY(logLines.first().startsWith(QString::number(KvStore::LevelWarning)));
}

void TestKvStore::concurrentWritersAllLand()
{
    const int threads = 4;
    const int perThread = 1000;
    std::vector<std::thread> workers;
    // Sized before the threads start and written by each thread in its own slot, so it needs no
    // lock.
    std::vector<KvStore *> opened(threads, nullptr);
    std::atomic<int> mismatches{0};
    for (int t = 0; t < threads; ++t) {
        // The loop changes t, so it is copied; the rest is taken by reference and stays valid
        // until the joins below.
        workers.emplace_back([&, t] {
            KvStore *store = KvStore::open(m_id, KvStore::SingleProcess, &cryptKey, &m_root);
            opened[size_t(t)] = store;
            if (!store)
                return;
            for (int i = 0; i < perThread; ++i) {
                // The thread number in front keeps the keys apart, so 4 * 1000 = 4000 values must
                // be there at the end.
                const std::string key = std::to_string(t) + "/" + std::to_string(i);
                store->set(int64_t(i), key);
                // Reads back while the other threads write. The misses are counted atomically and
                // compared after the joins, in the test's own thread.
                if (store->getInt64(key, -1) != i)
                    ++mismatches;
            }
        });
    }
    // Joined before the first check: a check that fails returns, and destroying a thread still
    // joinable would end the process.
    for (std::thread &worker : workers)
        worker.join();
    KvStore *store = opened[0];
    QVERIFY(store);
    // The threads did not go through openStore(), so the shared store is listed here for reopen()
    // and cleanup().
    m_open << store;
    for (KvStore *other : opened)
        QCOMPARE(other, store);
    QCOMPARE(mismatches.load(), 0);
    reopen(store);
    QCOMPARE(store->count(), size_t(threads * perThread));
}

void TestKvStore::valuesSurviveTheWriterBeingKilled()
{
    QProcess child;
    // The folder's test executable runs this unit first, then its child mode.
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(staticMetaObject.className()), QString::fromLatin1(childArgument),
                 QString::fromStdString(m_root)});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    // Collects the output, as "ready" may arrive in pieces. The loop also ends when the child
    // exits or is silent for 30 seconds, and the check below then shows what it printed.
    while (!output.contains("ready") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    QVERIFY2(output.contains("ready"), output.constData());
    // On Unix this is SIGKILL, which the child cannot catch, so none of its own code runs any
    // more.
    child.kill();
    QVERIFY(child.waitForFinished());
    // Proves that the child was killed and did not end by itself.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Turns openStore() to the child's store; root and key are already the ones the child used.
    m_id = "killed";
    KvStore *store = openStore();
    QVERIFY(store);
    // A writer that never closed its store must not look like damage.
    QCOMPARE(errors.calls, 0);
    QCOMPARE(store->count(), size_t(childValueCount - 3));
    for (int i = 0; i < childValueCount; ++i)
        QVERIFY2(childValueIsThere(store, i), childKey(i).c_str());
}

int TAMARO_TEST_ENTRY(TestKvStore)(int argc, char **argv)
{
    // The test passes the class name ahead of these two arguments, so that name has been taken off
    // by the time argc is 3. The child branches off before any application or test object exists.
    if (argc == 3 && std::strcmp(argv[1], childArgument) == 0)
        return runKilledChild(argv[2]);
    QCoreApplication app(argc, argv);
    TestKvStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kvstore.moc"
