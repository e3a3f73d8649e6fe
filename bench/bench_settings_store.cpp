// Times the key-value store against QSettings and SQLite on one mixed workload and prints
// the ratios measured in this run, each the median of rounds in which candidates and baselines take turns.
// To add a store, append a Backend to candidates() or baselines().

#include "benchverdict.h"
#include "kvstore.h"
#include "ovcache_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Divisible by five, so each kind gets exactly 20,000 values.
constexpr int valueCount = 100000;
constexpr int reopenRounds = 3;
// An odd count gives the median a true middle value.
constexpr int rounds = 3;

// makeItems() casts i % 5 to this type, so a new kind needs a larger divisor there and a case in
// the set and get switches of every backend.
enum class Kind { Bool, Int, Double, Text, List };

// One key with a value of every type. All the fields are filled, but a backend writes and checks
// only the one that kind selects.
struct Item
{
    Kind kind;
    std::string key;
    QString qtKey;
    QString userKey; // the same key in the signed-in user's part of the settings store
    bool flag = false;
    int32_t number = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> list;
    // The same values in the forms the Qt-facing stores take, made up front so that no backend's timing
    // includes building them, and copies of their own to check reads against: a value read back that still
    // shares its data with the one written would compare equal without looking at its bytes.
    QString qtText;
    QStringList qtList;
    QVector<QByteArray> byteList;
    QString expectedText;
    QStringList expectedList;
    QVector<QByteArray> expectedBytes;
};

// Builds the same items on every call. Item 7 is a Double under group7/key7 with real 1.0 and
// number -741 (7 * 37 - 1000). The largest number, 3698963, fits well within int32_t.
std::vector<Item> makeItems()
{
    std::vector<Item> items(valueCount);
    for (int i = 0; i < valueCount; ++i) {
        Item &item = items[size_t(i)];
        item.kind = static_cast<Kind>(i % 5);
        item.key =
            "tamaro://qt.app.service/bench/group" + std::to_string(i % 50) + "/key" + std::to_string(i);
        item.qtKey = QString::fromStdString(item.key);
        // replace() changes the string it is called on, so it works on a copy and qtKey keeps the
        // application part.
        item.userKey =
            QString(item.qtKey).replace(QStringLiteral("qt.app.service"), QStringLiteral("qt.user.service"));
        item.flag = i % 3 == 0;
        item.number = i * 37 - 1000;
        item.real = i / 7.0;
        item.text = "value " + std::to_string(i);
        item.list = {"alpha", "item " + std::to_string(i), "omega"};
        item.qtText = QString::fromStdString(item.text);
        item.expectedText = QString::fromStdString(item.text);
        for (const std::string &entry : item.list) {
            item.qtList << QString::fromStdString(entry);
            item.byteList << QByteArray::fromStdString(entry);
            item.expectedList << QString::fromStdString(entry);
            item.expectedBytes << QByteArray::fromStdString(entry);
        }
    }
    return items;
}

// Ends the whole program with status 1, so the backends' open callbacks need no way to report an
// error and later callbacks can rely on an open store.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// Reads land here so that the compiler keeps them; misses counts values that read back wrong.
struct ReadCheck
{
    long long misses = 0;
    void expect(bool same) { misses += same ? 0 : 1; }
};

// The callbacks through which measure() drives one store. open must work again after close and
// find the earlier writes. finishWrites may stay empty, but writeUntimed is required once
// timedWrites is set below the item count. The factories keep their state in a shared_ptr captured
// by the callbacks, so a Backend can be copied or moved and its copies work on the same store.
struct Backend
{
    QString name;
    std::function<void()> open;
    std::function<void(const Item &)> set;
    std::function<void()> finishWrites; // e.g. the one sync of QSettings
    std::function<void(const Item &, ReadCheck &)> get;
    std::function<void()> close;
    // Backends too slow to time every write time the first timedWrites and store the rest
    // through writeUntimed.
    size_t timedWrites = 0;
    // Gets the full item list and the index of the first item still to be written.
    std::function<void(const std::vector<Item> &, size_t from)> writeUntimed;
    // Upper bounds for candidate/this ratios, 0 where there is no target.
    double maxSetRatio = 0;
    double maxGetRatio = 0;
    double maxReopenRatio = 0;
};

// Set and get are averages per value, reopen is the time of one reopening. misses covers all the
// reads of a measurement, so one bad value can count more than once.
struct Timing
{
    double setMicros = 0;
    double getMicros = 0;
    double reopenMillis = 0;
    long long misses = 0;
};

// Runs one store through its whole life: open, write, read all, reopen several times, read all
// again, close. The store should be empty at the start, and it is closed at the end.
Timing measure(const Backend &backend, const std::vector<Item> &items)
{
    Timing timing;
    QElapsedTimer timer;
    backend.open();
    // Zero means that every write is timed; min() keeps a larger limit within the list.
    const size_t timed = backend.timedWrites ? std::min(backend.timedWrites, items.size()) : items.size();
    timer.start();
    for (size_t i = 0; i < timed; ++i)
        backend.set(items[i]);
    // The final flush belongs to the cost of writing, so it runs before the timer is read.
    if (timed == items.size() && backend.finishWrites)
        backend.finishWrites();
    // Nanoseconds become microseconds, then the share of one write: 250000000 ns over 10,000
    // writes gives 25.
    timing.setMicros = timer.nsecsElapsed() / 1000.0 / timed;
    // The remaining items must be stored too, as the reads below go through the whole list.
    if (timed < items.size())
        backend.writeUntimed(items, timed);

    ReadCheck check;
    timer.start();
    for (const Item &item : items)
        backend.get(item, check);
    timing.getMicros = timer.nsecsElapsed() / 1000.0 / items.size();

    // The best of a few reopens, to keep other load on the machine out of the figure.
    for (int round = 0; round < reopenRounds; ++round) {
        // Closing comes before the timer starts, so only opening and the first read are measured.
        backend.close();
        timer.start();
        backend.open();
        // One read, so that stores that load lazily have loaded.
        backend.get(items.front(), check);
        const double millis = timer.nsecsElapsed() / 1e6;
        // The first round takes its own value, because the initial 0 would win every min().
        timing.reopenMillis = round == 0 ? millis : std::min(timing.reopenMillis, millis);
    }
    // An untimed pass over all values after the last reopening, which checks what survived closing
    // and not just what was readable while the store was first open.
    for (const Item &item : items)
        backend.get(item, check);
    backend.close();
    timing.misses = check.misses;
    return timing;
}

// Nothing is opened here; the store comes into being when measure() calls open.
Backend kvStoreBackend(const QString &folder)
{
    // root and key are handed to KvStore::open by address, so they live here beside the store and
    // last as long as any callback does.
    struct State
    {
        std::string root;
        std::string key = "bench crypt key";
        KvStore *store = nullptr;
    };
    auto state = std::make_shared<State>();
    state->root = QDir(folder).filePath(QStringLiteral("kvstore")).toStdString();

    Backend backend;
    backend.name = QStringLiteral("store");
    backend.open = [state] {
        state->store = KvStore::open("bench", KvStore::SingleProcess, &state->key, &state->root);
        if (!state->store)
            fail("cannot open the store");
    };
    // The type of the field passed selects the overload of set, so each kind needs its own call.
    backend.set = [state](const Item &item) {
        KvStore *store = state->store;
        switch (item.kind) {
        case Kind::Bool:
            store->set(item.flag, item.key);
            break;
        case Kind::Int:
            store->set(item.number, item.key);
            break;
        case Kind::Double:
            store->set(item.real, item.key);
            break;
        case Kind::Text:
            store->set(item.text, item.key);
            break;
        case Kind::List:
            store->set(item.list, item.key);
            break;
        }
    };
    backend.get = [state](const Item &item, ReadCheck &check) {
        KvStore *store = state->store;
        std::string text;
        std::vector<std::string> list;
        switch (item.kind) {
        case Kind::Bool:
            check.expect(store->getBool(item.key) == item.flag);
            break;
        case Kind::Int:
            check.expect(store->getInt32(item.key) == item.number);
            break;
        case Kind::Double:
            check.expect(store->getDouble(item.key) == item.real);
            break;
        case Kind::Text:
            // Both conditions count: a key that is not found is a miss, and so is a found text
            // that differs.
            check.expect(store->getString(item.key, text) && text == item.text);
            break;
        case Kind::List:
            check.expect(store->getVector(item.key, list) && list == item.list);
            break;
        }
    };
    backend.close = [state] {
        state->store->close();
        // The pointer is dropped with the close; open has to set it again before the next set or
        // get.
        state->store = nullptr;
    };
    return backend;
}

Backend qSettingsBackend(const QString &folder)
{
    struct State
    {
        QString path;
        std::unique_ptr<QSettings> settings;
    };
    auto state = std::make_shared<State>();
    state->path = QDir(folder).filePath(QStringLiteral("settings.ini"));

    Backend backend;
    backend.name = QStringLiteral("QSettings (ini, one sync)");
    // The bounds are shares of the QSettings time: a set may take at most half as long, a get 0.3
    // of it, and reopening no longer than QSettings needs. A set of 2 us against 5 us gives 0.4
    // and keeps within its bound.
    backend.maxSetRatio = 0.5;
    backend.maxGetRatio = 0.3;
    backend.maxReopenRatio = 1;
    backend.open = [state] { state->settings.reset(new QSettings(state->path, QSettings::IniFormat)); };
    backend.set = [state](const Item &item) {
        QSettings &settings = *state->settings;
        switch (item.kind) {
        case Kind::Bool:
            settings.setValue(item.qtKey, item.flag);
            break;
        case Kind::Int:
            settings.setValue(item.qtKey, item.number);
            break;
        case Kind::Double:
            settings.setValue(item.qtKey, item.real);
            break;
        case Kind::Text:
            settings.setValue(item.qtKey, item.qtText);
            break;
        case Kind::List:
            settings.setValue(item.qtKey, item.qtList);
            break;
        }
    };
    // setValue() works in memory, so without this sync the timed writes would leave out the cost
    // of writing the file.
    backend.finishWrites = [state] { state->settings->sync(); };
    backend.get = [state](const Item &item, ReadCheck &check) {
        // The ini format holds text, so values loaded from the file get their type back through
        // the conversions below.
        const QVariant value = state->settings->value(item.qtKey);
        switch (item.kind) {
        case Kind::Bool:
            check.expect(value.toBool() == item.flag);
            break;
        case Kind::Int:
            check.expect(value.toInt() == item.number);
            break;
        case Kind::Double:
            check.expect(value.toDouble() == item.real);
            break;
        case Kind::Text:
            check.expect(value.toString() == item.expectedText);
            break;
        case Kind::List:
            check.expect(value.toStringList() == item.expectedList);
            break;
        }
    };
    // Destroying the QSettings object also writes out any pending change; the next open builds a
    // new object on the same path.
    backend.close = [state] { state->settings.reset(); };
    return backend;
}

// Lists are stored as one blob: each item's length (4 bytes) and bytes.
std::string packList(const std::vector<std::string> &list)
{
    std::string blob;
    for (const std::string &item : list) {
        // The length prefix keeps item borders apart: {"ab", "c"} and {"a", "bc"} give different
        // blobs. The list of item 4, {"alpha", "item 4", "omega"}, takes 28 bytes: three lengths
        // of 4 and 5 + 6 + 5 bytes of text. The length is in the machine's byte order, which is
        // enough for a file read back by the same run.
        const auto size = static_cast<uint32_t>(item.size());
        blob.append(reinterpret_cast<const char *>(&size), sizeof size);
        blob += item;
    }
    return blob;
}

Backend sqliteBackend(const QString &folder)
{
    // The connection and its two prepared statements are made in open and released together in
    // close.
    struct State
    {
        std::string path;
        sqlite3 *db = nullptr;
        sqlite3_stmt *insert = nullptr;
        sqlite3_stmt *select = nullptr;
    };
    auto state = std::make_shared<State>();
    state->path = QDir(folder).filePath(QStringLiteral("settings.sqlite")).toStdString();

    Backend backend;
    backend.name = QStringLiteral("SQLite (commit per write)");
    backend.maxSetRatio = 1.0 / 20;
    backend.open = [state] {
        // The chain stops at the first failure. Its order matters: the table must exist before
        // statements naming it can be prepared. The primary key is what makes INSERT OR REPLACE
        // overwrite an earlier value.
        if (sqlite3_open(state->path.c_str(), &state->db) != SQLITE_OK ||
            sqlite3_exec(state->db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value BLOB)",
                         nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(state->db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1,
                               &state->insert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(state->db, "SELECT value FROM kv WHERE key = ?1", -1, &state->select,
                               nullptr) != SQLITE_OK)
            fail("cannot open the SQLite database");
    };
    // Outside an explicit transaction SQLite commits each insert by itself, which is the cost
    // timed here. Called between BEGIN and COMMIT, the same callback only adds to that
    // transaction.
    backend.set = [state](const Item &item) {
        sqlite3_stmt *insert = state->insert;
        // SQLITE_STATIC makes SQLite use the bytes in place, which works because the item outlives
        // the step.
        sqlite3_bind_text(insert, 1, item.key.data(), int(item.key.size()), SQLITE_STATIC);
        std::string blob;
        switch (item.kind) {
        case Kind::Bool:
            sqlite3_bind_int(insert, 2, item.flag);
            break;
        case Kind::Int:
            sqlite3_bind_int(insert, 2, item.number);
            break;
        case Kind::Double:
            sqlite3_bind_double(insert, 2, item.real);
            break;
        case Kind::Text:
            sqlite3_bind_blob(insert, 2, item.text.data(), int(item.text.size()), SQLITE_STATIC);
            break;
        case Kind::List:
            blob = packList(item.list);
            // The packed bytes are in a local that ends with this call while the binding stays on
            // the statement, so SQLite is told to make its own copy.
            sqlite3_bind_blob(insert, 2, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        sqlite3_step(insert);
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    };
    backend.timedWrites = 10000;
    // Puts the other 90,000 inserts into one transaction, hence one commit in place of one each.
    // It captures a copy of the set callback, because the local backend does not outlive this
    // function.
    backend.writeUntimed = [set = backend.set, state](const std::vector<Item> &items, size_t from) {
        sqlite3_exec(state->db, "BEGIN", nullptr, nullptr, nullptr);
        for (size_t i = from; i < items.size(); ++i)
            set(items[i]);
        sqlite3_exec(state->db, "COMMIT", nullptr, nullptr, nullptr);
    };
    backend.get = [state](const Item &item, ReadCheck &check) {
        sqlite3_stmt *select = state->select;
        sqlite3_bind_text(select, 1, item.key.data(), int(item.key.size()), SQLITE_STATIC);
        if (sqlite3_step(select) != SQLITE_ROW) {
            check.expect(false);
        } else {
            // SQLite returns null for a blob of length zero, so an empty literal stands in when
            // the string is built.
            const auto *data = static_cast<const char *>(sqlite3_column_blob(select, 0));
            const std::string bytes(data ? data : "", size_t(sqlite3_column_bytes(select, 0)));
            switch (item.kind) {
            case Kind::Bool:
                check.expect((sqlite3_column_int(select, 0) != 0) == item.flag);
                break;
            case Kind::Int:
                check.expect(sqlite3_column_int(select, 0) == item.number);
                break;
            case Kind::Double:
                check.expect(sqlite3_column_double(select, 0) == item.real);
                break;
            case Kind::Text:
                check.expect(bytes == item.text);
                break;
            case Kind::List:
                // Packs the expected list the same way and compares bytes, so no unpacking is
                // needed.
                check.expect(bytes == packList(item.list));
                break;
            }
        }
        // Ends the read and frees the statement for the next key; it also runs after a miss.
        sqlite3_reset(select);
    };
    backend.close = [state] {
        // Both statements go first, as sqlite3_close() refuses to close a connection that still
        // has unfinalized ones.
        sqlite3_finalize(state->insert);
        sqlite3_finalize(state->select);
        sqlite3_close(state->db);
        state->db = nullptr;
    };
    return backend;
}

// The client's settings facade over the store, in a signed-in user's part; reopening is a new sign-in.
Backend settingsStoreBackend(const QString &folder)
{
    struct State
    {
        std::unique_ptr<OvCachePrivate> cache;
        QString root;
    };
    auto state = std::make_shared<State>();
    state->root = QDir(folder).filePath(QStringLiteral("settings")) + QLatin1Char('/');

    Backend backend;
    backend.name = QStringLiteral("settings store (OvCache)");
    backend.open = [state] {
        // The cache object is made once and survives close, which only ends the user's part. A
        // reopen therefore measures setUser() and the first read, not the construction of the
        // cache.
        if (!state->cache)
            state->cache = std::make_unique<OvCachePrivate>(state->root);
        state->cache->setUser(1);
    };
    backend.set = [state](const Item &item) {
        OvCache *cache = state->cache.get();
        switch (item.kind) {
        case Kind::Bool:
            cache->set(item.flag, item.userKey);
            break;
        case Kind::Int:
            cache->set(qint32(item.number), item.userKey);
            break;
        case Kind::Double:
            cache->set(item.real, item.userKey);
            break;
        case Kind::Text:
            cache->set(item.qtText, item.userKey);
            break;
        case Kind::List:
            cache->set(item.byteList, item.userKey);
            break;
        }
    };
    backend.get = [state](const Item &item, ReadCheck &check) {
        OvCache *cache = state->cache.get();
        switch (item.kind) {
        case Kind::Bool:
            // The default is the opposite of the expected flag, so a missing key counts as a miss.
            check.expect(cache->getBool(item.userKey, !item.flag) == item.flag);
            break;
        case Kind::Int:
            // No generated number is 0, as 1000 is not a multiple of 37, so the default cannot
            // pass for a stored value. The same holds for the doubles below: i / 7.0 is 0 only for
            // item 0, which is a Bool.
            check.expect(cache->getInt32(item.userKey, 0) == item.number);
            break;
        case Kind::Double:
            check.expect(cache->getDouble(item.userKey, 0) == item.real);
            break;
        case Kind::Text:
            check.expect(cache->getString(item.userKey) == item.expectedText);
            break;
        case Kind::List:
            check.expect(cache->getVector(item.userKey) == item.expectedBytes);
            break;
        }
    };
    backend.close = [state] { state->cache->closeUser(); };
    return backend;
}

// The stores being judged.
std::vector<Backend> candidates(const QString &folder)
{
    // Each call makes new, unopened backends. The order must stay the same from call to call,
    // since main() matches results by index.
    return {kvStoreBackend(folder), settingsStoreBackend(folder)};
}

// What they are judged against, each with the targets it sets.
std::vector<Backend> baselines(const QString &folder)
{
    return {qSettingsBackend(folder), sqliteBackend(folder)};
}

// A ratio below 1 means that the candidate was faster. A target of 0 stands for no bound, and the
// figure is then only reported.
void printRatio(const QString &candidate, const QString &baseline, const char *what, double ratio,
                double target)
{
    const QByteArray figure =
        QStringLiteral("%1/%2 %3").arg(candidate, baseline, QLatin1String(what)).toUtf8();
    if (target > 0)
        benchverdict::atMost(figure.constData(), ratio, target);
    else
        benchverdict::informational(figure.constData(), ratio);
}

// Takes a copy, so sorting leaves the caller's order alone. {5, 1, 3} gives 3; with an even count
// it is the upper of the two middle values. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Measures every backend in each round, reduces the rounds to medians and then compares each
// candidate with each baseline.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Runs before any backend is opened, with the temporary folder as the root.
    KvStore::initializeRoot(folder.path().toStdString(), KvStore::LevelWarning);
    const std::vector<Item> items = makeItems();
    std::printf("%d mixed values (bool, int32, double, short string, list of 3 strings)\n", valueCount);
    std::printf("%-30s %10s %10s %12s\n", "backend", "set us", "get us", "reopen ms");
    std::printf("(reopen: best of %d)\n", reopenRounds);

    // Every round starts from empty stores in a folder of its own.
    const auto backendsIn = [](const QString &roundFolder) {
        // Candidates come first and baselines after them; the comparison at the end splits the
        // list at candidateCount.
        std::vector<Backend> backends = candidates(roundFolder);
        for (Backend &baseline : baselines(roundFolder))
            backends.push_back(std::move(baseline));
        return backends;
    };
    // This set is never opened. It supplies the names, bounds and timedWrites, while each round
    // measures backends of its own.
    const std::vector<Backend> backends = backendsIn(folder.path());
    const size_t candidateCount = candidates(folder.path()).size();
    // One round not counted warms up the allocator, the page cache and the code of every backend timed on all
    // its writes (the slow ones gain nothing from it).
    {
        const QString warmUpFolder = folder.filePath(QStringLiteral("warm-up"));
        QDir().mkpath(warmUpFolder);
        for (const Backend &backend : backendsIn(warmUpFolder)) {
            if (!backend.timedWrites)
                measure(backend, items);
        }
    }
    // Candidates and baselines take turns, so that a change in the machine's load falls on all of them.
    std::vector<std::vector<Timing>> timings(backends.size());
    for (int round = 0; round < rounds; ++round) {
        const QString roundFolder = folder.filePath(QString::number(round));
        QDir().mkpath(roundFolder);
        // Built in the same order as backends, so index i means the same store in every round.
        const std::vector<Backend> fresh = backendsIn(roundFolder);
        for (size_t i = 0; i < fresh.size(); ++i)
            timings[i].push_back(measure(fresh[i], items));
    }
    std::vector<Timing> medians;
    for (size_t i = 0; i < backends.size(); ++i) {
        // Times are reduced to medians, but misses are added up, so a wrong read in a single round
        // still shows.
        Timing m;
        std::vector<double> set, get, reopen;
        for (const Timing &t : timings[i]) {
            set.push_back(t.setMicros);
            get.push_back(t.getMicros);
            reopen.push_back(t.reopenMillis);
            m.misses += t.misses;
        }
        // Each figure gets its own median, so the three may come from different rounds.
        m.setMicros = median(set);
        m.getMicros = median(get);
        m.reopenMillis = median(reopen);
        medians.push_back(m);
        std::printf("%-30s %10.3f %10.3f %12.1f\n", qPrintable(backends[i].name), m.setMicros, m.getMicros,
                    m.reopenMillis);
        if (backends[i].timedWrites)
            std::printf("  set time of the first %zu writes; the rest written untimed\n",
                        backends[i].timedWrites);
        if (m.misses)
            std::printf("  %lld values read back wrong\n", m.misses);
    }
    std::printf("(medians of %d rounds)\n", rounds);

    // Two candidates against two baselines with three figures each give twelve ratios, the
    // candidate's time always on top.
    for (size_t c = 0; c < candidateCount; ++c) {
        for (size_t b = candidateCount; b < backends.size(); ++b) {
            const Timing &x = medians[c];
            const Timing &y = medians[b];
            const struct
            {
                const char *what;
                double ratio;
                double target;
            } ratios[] = {{"set", x.setMicros / y.setMicros, backends[b].maxSetRatio},
                          {"get", x.getMicros / y.getMicros, backends[b].maxGetRatio},
                          {"reopen", x.reopenMillis / y.reopenMillis, backends[b].maxReopenRatio}};
            for (const auto &r : ratios)
                printRatio(backends[c].name, backends[b].name, r.what, r.ratio, r.target);
        }
    }
    return 0;
}
