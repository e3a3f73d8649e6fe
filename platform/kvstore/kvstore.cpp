/*
 * Keeps named stores as an in-memory index backed by a file: a setter encodes its value, appends
 * it to the file and then updates the index, while getters decode straight from the index. A
 * process-wide registry maps an id to its open instance. While the store file is read-only here,
 * changes go to a pending file of this process instead; each later change, and the close, first
 * tries to take the store over and merge them. A file that fails its check goes through the error
 * handler and is rewritten before the store is used.
 */
#include "kvstore.h"

#include "kvlog.h"
#include "storefile.h"
#include "valuecodec.h"

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// Files that grow past twice their live data are rewritten, unless they are still small.
constexpr uint64_t minCompactionSize = 256 * 1024;
// How long an opener waits for another process to let go of the store before it opens it read-only.
constexpr std::chrono::milliseconds ownerLockWait(2000);
// While another process owns a store, this process's changes go to a file of its own beside it,
// "<id>.pending.<pid>", merged into the store by whichever process owns it next.
const char pendingInfix[] = ".pending.";

std::atomic<KvStore::ErrorHandler> errorHandler{nullptr};

// The mutex guards both other members. The pointers do not own their stores: an instance deletes
// itself in close(), after taking its entry out.
struct Registry
{
    std::mutex mutex;
    std::string defaultRoot;
    std::unordered_map<std::string, KvStore *> stores;
};

Registry &registry()
{
    // Built on first use, so a store can be opened even while other files' static objects are
    // still being initialised.
    static Registry instance;
    return instance;
}

bool makeFolders(const std::string &path)
{
    // Creates the path one level at a time: "/a/b" gives "/a", then "/a/b". The search starts at 1
    // so that a leading slash does not yield an empty prefix.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            KV_LOG(LevelError, "cannot create folder " + prefix + ": " + kvlog::systemError());
            return false;
        }
        if (slash == std::string::npos)
            break;
    }
    // EEXIST is also reported when a plain file has the name, so only this check proves that the
    // path is a folder.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The id names the file inside the root folder; it must not lead anywhere else.
bool isUsableId(const std::string &id)
{
    // A NUL would end the name early in the system calls, so that "a\0b" would reach the file "a".
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

} // namespace

// One mutex guards the files, the index and the pending changes. The public methods take it,
// except load(); the private helpers expect it to be held already and must not call the public
// ones, as the mutex is not recursive.
class KvStore::Private
{
public:
    Private(std::string id, const std::string &path, const std::string &cryptKey)
        : id(std::move(id))
        , cryptKey(cryptKey)
        , file(path, cryptKey)
    {}

    bool load();
    bool put(const std::string &key, std::string_view value);
    void remove(const std::vector<std::string> &keys);
    // Before the instance goes: hands kept changes to the store when it can.
    void finish();
    // Runs decode(bytes) on the key's stored bytes while no change can move them; false when the key is
    // absent or decode gives false. Reads go straight to the index's own bytes: no copy under the lock.
    template <typename Decode> bool read(const std::string &key, Decode decode);
    bool contains(const std::string &key);
    size_t count();
    template <typename T> T integer(const std::string &key, T defaultValue, bool *hasValue);
    template <typename T, typename Decode>
    T fixed(const std::string &key, T defaultValue, bool *hasValue, Decode decode);

    const std::string id;

private:
    bool takeDamagedFile(StoreFile::LoadStatus status, StoreContents &loaded);
    void compactIfWasteful();
    void takeOverIfFree();
    bool keepPending(bool isRemoval, const std::string &key, std::string_view value);
    bool mergeChanges(const StoreContents &changes, const std::string &from);
    void mergeLeftChanges();
    std::string pendingPath(pid_t pid) const;

    std::mutex mutex;
    const std::string cryptKey;
    StoreFile file;
    // What the getters see: the store as last read, plus this process's own changes, whether those
    // went to the store or to the pending file.
    StoreContents contents;
    // This process's changes while the store belongs to another process, and the file keeping them.
    std::unique_ptr<StoreFile> pendingFile;
    // Only the changes made beside the store, kept apart from contents so that they can be
    // replayed after a takeover has replaced contents.
    StoreContents pending;
    uint64_t nextCompactionSize = minCompactionSize;
};

// Takes no lock, because open() calls it before any other thread can reach the instance.
bool KvStore::Private::load()
{
    const StoreFile::LoadStatus status = file.load(contents, ownerLockWait);
    if (status == StoreFile::LoadStatus::Failed)
        return false;
    if (status != StoreFile::LoadStatus::Loaded && !takeDamagedFile(status, contents))
        return false;
    // Merging appends to the store file, so it is left to a process that may write it.
    if (!file.isReadOnly())
        mergeLeftChanges();
    compactIfWasteful();
    return true;
}

// Replaces a file that failed its check by a new one holding the recovered records or nothing,
// with the old one put aside; false means that the store must not be used. The handler runs under
// the registry's lock during open() and under the instance's lock during a takeover, so it must
// not call back into the store.
bool KvStore::Private::takeDamagedFile(StoreFile::LoadStatus status, StoreContents &loaded)
{
    // Every status other than TooShort is reported as a checksum failure; the callers have already
    // dealt with Loaded and Failed.
    const ErrorType error = status == StoreFile::LoadStatus::TooShort ? FileLength : CrcCheckFail;
    const ErrorHandler handler = errorHandler;
    const ErrorStrategy strategy = handler ? handler(id, error) : OnErrorDiscard;
    loaded = strategy == OnErrorRecover ? file.recoverRecords() : StoreContents();
    const std::string aside = file.unusedAsidePath();
    if (aside.empty() || !file.rewrite(loaded, aside)) {
        KV_LOG(LevelError, file.path() + " failed its check and cannot be put aside; not opened");
        return false;
    }
    KV_LOG(LevelWarning, file.path() + " failed its check (" + (error == FileLength ? "length" : "checksum") +
                             "); kept as " + aside + ", " + std::to_string(loaded.values.size()) +
                             " values recovered");
    return true;
}

// Rewrites the file once it has reached nextCompactionSize and is more than twice its live data.
// With 200 KiB live, a file of 300 KiB stays as it is, since 300 is not above 400; at 401 KiB it
// is rewritten. If that fails, the next try comes at 657 KiB.
void KvStore::Private::compactIfWasteful()
{
    const uint64_t size = file.size();
    if (file.isReadOnly() || size < nextCompactionSize || size <= 2 * contents.liveSize)
        return;
    if (file.rewrite(contents)) {
        nextCompactionSize = minCompactionSize;
    } else {
        // Retried only after some more growth, not on every write.
        nextCompactionSize = size + minCompactionSize;
        KV_LOG(LevelWarning, "cannot compact " + file.path());
    }
}

std::string KvStore::Private::pendingPath(pid_t pid) const
{
    return file.path() + pendingInfix + std::to_string(pid);
}

// Turns a read-only instance into the store's owner when the file can be had. The order matters:
// the store is read afresh, since the other process may have changed it, then this process's
// changes go on top, then those left by ended processes.
void KvStore::Private::takeOverIfFree()
{
    // Checked first: this runs before every change.
    if (!file.isReadOnly())
        return;
    StoreContents current;
    StoreFile::LoadStatus status;
    if (!file.takeOver(current, status))
        return;
    if (status == StoreFile::LoadStatus::Failed ||
        (status != StoreFile::LoadStatus::Loaded && !takeDamagedFile(status, current))) {
        KV_LOG(LevelError, "cannot take " + file.path() + " over; changes stay kept beside it");
        return;
    }
    KV_LOG(LevelInfo, "took " + file.path() + " over from the process that had it");
    // Drops this process's own pending changes from the index too; the merge below puts them back.
    contents = std::move(current);
    // The pending file goes only after every change in it has reached the store. If the merge
    // fails, both the file and the pending set stay.
    if (pendingFile && mergeChanges(pending, pendingFile->path())) {
        ::unlink(pendingFile->path().c_str());
        pendingFile.reset();
        pending = StoreContents();
    }
    mergeLeftChanges();
    compactIfWasteful();
}

// Records a change in this process's pending file, opening that file on the first change. It
// updates pending alone; put() and remove() bring contents up to date after it succeeds.
bool KvStore::Private::keepPending(bool isRemoval, const std::string &key, std::string_view value)
{
    if (!pendingFile) {
        pendingFile = std::make_unique<StoreFile>(pendingPath(getpid()), cryptKey);
        pending = StoreContents();
        // Removals have to be remembered as such: without them a merge could not tell a removed
        // key from one that was never touched.
        pending.tracksRemovals = true;
        // A file of a former process of the same id holds changes it acknowledged: they stay.
        if (pendingFile->load(pending, std::chrono::milliseconds(200)) != StoreFile::LoadStatus::Loaded ||
            pendingFile->isReadOnly()) {
            KV_LOG(LevelError, "cannot keep changes beside " + file.path());
            pendingFile.reset();
            return false;
        }
        // Changes found in an existing pending file are not part of the store that contents was
        // read from, so they are laid over it here, removals included.
        pending.values.forEach([this](std::string_view pendingKey, std::string_view pendingValue) {
            contents.put(pendingKey, pendingValue);
        });
        for (const std::string &removedKey : pending.removed)
            contents.remove(removedKey);
    }
    // The file comes first: if the append fails, pending still matches what the file holds.
    if (!(isRemoval ? pendingFile->appendRemove(key) : pendingFile->appendPut(key, value)))
        return false;
    if (isRemoval)
        pending.remove(key);
    else
        pending.put(key, value);
    return true;
}

// Appends a set of changes to the store and mirrors each one in contents as soon as its append
// succeeds, so the two agree even after a failure halfway. The caller then keeps the source file,
// and merging it again later simply puts the same values once more.
bool KvStore::Private::mergeChanges(const StoreContents &changes, const std::string &from)
{
    bool merged = true;
    changes.values.forEach([&](std::string_view key, std::string_view value) {
        // forEach is not left early; after the first failure the && skips the append for the
        // remaining values.
        merged = merged && file.appendPut(key, value);
        if (merged)
            contents.put(key, value);
    });
    if (!merged) {
        KV_LOG(LevelError, "cannot merge the changes of " + from + " into " + file.path());
        return false;
    }
    for (const std::string &key : changes.removed) {
        // A key the store does not hold needs no removal record.
        if (!contents.values.contains(key))
            continue;
        if (!file.appendRemove(key)) {
            KV_LOG(LevelError, "cannot merge the changes of " + from + " into " + file.path());
            return false;
        }
        contents.remove(key);
    }
    return true;
}

// Changes kept by processes that have ended (or were killed) while another one owned the store.
void KvStore::Private::mergeLeftChanges()
{
    const std::string &path = file.path();
    const size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    // For a store "prefs" the prefix is "prefs.pending.", which matches "prefs.pending.4711" but
    // not "prefs2.pending.4711".
    const std::string prefix = path.substr(slash + 1) + pendingInfix;
    // Names are collected first and handled after the folder is closed, because the merge below
    // deletes files from that same folder.
    std::vector<std::string> found;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.compare(0, prefix.size(), prefix) == 0)
                found.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    }
    for (const std::string &leftPath : found) {
        // This process's own pending file is still in use; takeOverIfFree() merges and deletes it.
        if (pendingFile && leftPath == pendingFile->path())
            continue;
        StoreFile left(leftPath, cryptKey);
        StoreContents changes;
        changes.tracksRemovals = true;
        const StoreFile::LoadStatus status = left.load(changes);
        // Still kept by a running process, which merges them itself.
        if (left.isReadOnly())
            continue;
        if (status != StoreFile::LoadStatus::Loaded) {
            KV_LOG(LevelWarning, leftPath + " is damaged; merging the changes that pass their check");
            changes = left.recoverRecords();
        }
        // A file that could not be merged completely stays where it is, for a later owner to try
        // again.
        if (mergeChanges(changes, leftPath)) {
            ::unlink(leftPath.c_str());
            KV_LOG(LevelInfo, "merged the changes another process kept in " + leftPath);
        }
    }
}

// Stores encoded bytes under the key. The takeover attempt comes first because it decides whether
// the store or the pending file receives the change.
bool KvStore::Private::put(const std::string &key, std::string_view value)
{
    std::lock_guard<std::mutex> lock(mutex);
    takeOverIfFree();
    const bool stored = file.isReadOnly() ? keepPending(false, key, value) : file.appendPut(key, value);
    if (!stored) {
        KV_LOG(LevelError,
               "cannot store a value of " + std::to_string(value.size()) + " bytes in " + file.path());
        return false;
    }
    // Reached only after the append succeeded, so getters do not show a value that no file holds.
    contents.put(key, value);
    compactIfWasteful();
    return true;
}

// Removes the keys one by one, passing over absent ones. The first failed append ends the loop:
// earlier keys stay removed, while that key and the later ones keep their values.
void KvStore::Private::remove(const std::vector<std::string> &keys)
{
    std::lock_guard<std::mutex> lock(mutex);
    takeOverIfFree();
    for (const std::string &key : keys) {
        if (!contents.values.contains(key))
            continue;
        if (!(file.isReadOnly() ? keepPending(true, key, std::string_view()) : file.appendRemove(key))) {
            KV_LOG(LevelError, "cannot remove a value from " + file.path());
            return;
        }
        contents.remove(key);
    }
    compactIfWasteful();
}

// Gives this process's changes a last chance to reach the store. If it still cannot be taken over,
// the pending file remains on disk for the next owner.
void KvStore::Private::finish()
{
    std::lock_guard<std::mutex> lock(mutex);
    takeOverIfFree();
    // The changes of processes that closed while this one owned the store.
    if (!file.isReadOnly())
        mergeLeftChanges();
}

// The view points into the index and holds only while the lock does, so decode must copy what it
// needs and must not call back into this instance.
template <typename Decode> bool KvStore::Private::read(const std::string &key, Decode decode)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::string_view bytes;
    return contents.values.find(key, bytes) && decode(bytes);
}

bool KvStore::Private::contains(const std::string &key)
{
    std::lock_guard<std::mutex> lock(mutex);
    return contents.values.contains(key);
}

size_t KvStore::Private::count()
{
    std::lock_guard<std::mutex> lock(mutex);
    return contents.values.size();
}

// Reads the shared 64-bit form and narrows it to T without a range check: a stored 4294967297 read
// as int32_t gives 1, with hasValue true.
template <typename T> T KvStore::Private::integer(const std::string &key, T defaultValue, bool *hasValue)
{
    uint64_t value = 0;
    const bool found =
        read(key, [&value](std::string_view bytes) { return valuecodec::decodeInteger(bytes, value); });
    if (hasValue)
        *hasValue = found;
    return found ? static_cast<T>(value) : defaultValue;
}

// Counterpart of integer() for float and double, whose decoder fills the getter's own type, so
// nothing is narrowed. If decoding fails, the default is returned, not what the decoder left in
// value.
template <typename T, typename Decode>
T KvStore::Private::fixed(const std::string &key, T defaultValue, bool *hasValue, Decode decode)
{
    T value = 0;
    const bool found = read(key, [&](std::string_view bytes) { return decode(bytes, value); });
    if (hasValue)
        *hasValue = found;
    return found ? value : defaultValue;
}

KvStore::KvStore(Private *d)
    : d(d)
{}

KvStore::~KvStore()
{
    delete d;
}

void KvStore::initializeRoot(const std::string &rootDir, LogLevel level, LogHandler handler)
{
    kvlog::setLevel(level);
    // A null handler leaves an earlier one installed; unregisterLogHandler() is the way to clear
    // it.
    if (handler)
        kvlog::setHandler(handler);
    // The root is kept even if this fails, as open() tries to create the folder again and refuses
    // the store if it cannot.
    makeFolders(rootDir);
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.defaultRoot = rootDir;
}

KvStore *KvStore::open(const std::string &storeId, Mode mode, const std::string *cryptKey,
                       const std::string *rootPath)
{
    Registry &r = registry();
    // Held until the new instance is registered, so two threads opening one id get the same
    // instance. Other opens and closes wait meanwhile, including the time load() spends waiting
    // for another process.
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto open = r.stores.find(storeId);
    // An open id is returned as it is: cryptKey and rootPath count only for the call that opens
    // it.
    if (open != r.stores.end())
        return open->second;
    if (!isUsableId(storeId)) {
        KV_LOG(LevelError, "refused store id \"" + storeId + "\": not a plain file name");
        return nullptr;
    }
    const std::string root = rootPath ? *rootPath : r.defaultRoot;
    if (root.empty()) {
        KV_LOG(LevelError, "no root folder for store " + storeId);
        return nullptr;
    }
    if (!makeFolders(root))
        return nullptr;
    auto d = std::make_unique<Private>(storeId, root + "/" + storeId, cryptKey ? *cryptKey : std::string());
    if (!d->load())
        return nullptr;
    // From here the KvStore owns the Private and deletes it in its destructor.
    auto *store = new KvStore(d.release());
    r.stores.emplace(storeId, store);
    return store;
}

void KvStore::registerErrorHandler(ErrorHandler handler)
{
    // Consulted whenever a damaged store is met, both on opening and on a later takeover.
    errorHandler = handler;
}

void KvStore::unregisterErrorHandler()
{
    errorHandler = nullptr;
}

void KvStore::registerLogHandler(LogHandler handler)
{
    kvlog::setHandler(handler);
}

void KvStore::unregisterLogHandler()
{
    kvlog::setHandler(nullptr);
}

bool KvStore::set(bool value, const std::string &key)
{
    return d->put(key, valuecodec::encodeInteger(value ? 1 : 0));
}

bool KvStore::set(int32_t value, const std::string &key)
{
    // Widened through int64_t to keep the sign: -1 is stored as 64 one bits, so getInt32 and
    // getInt64 both read -1, while getUInt32 reads 4294967295.
    return d->put(key, valuecodec::encodeInteger(static_cast<uint64_t>(static_cast<int64_t>(value))));
}

bool KvStore::set(uint32_t value, const std::string &key)
{
    return d->put(key, valuecodec::encodeInteger(value));
}

bool KvStore::set(int64_t value, const std::string &key)
{
    return d->put(key, valuecodec::encodeInteger(static_cast<uint64_t>(value)));
}

bool KvStore::set(uint64_t value, const std::string &key)
{
    return d->put(key, valuecodec::encodeInteger(value));
}

bool KvStore::set(float value, const std::string &key)
{
    return d->put(key, valuecodec::encodeFloat(value));
}

bool KvStore::set(double value, const std::string &key)
{
    return d->put(key, valuecodec::encodeDouble(value));
}

bool KvStore::set(const char *value, const std::string &key)
{
    if (!value) {
        removeValueForKey(key);
        return true;
    }
    return d->put(key, value);
}

bool KvStore::set(const std::string &value, const std::string &key)
{
    // Text is stored as its plain bytes, so zero bytes inside it survive, unlike in the const char
    // * overload, which stops at the first one.
    return d->put(key, value);
}

bool KvStore::set(const std::vector<std::string> &value, const std::string &key)
{
    return d->put(key, valuecodec::encodeVector(value));
}

bool KvStore::getBool(const std::string &key, bool defaultValue, bool *hasValue)
{
    // Any stored integer other than 0 reads as true, whichever setter wrote it.
    return d->integer<uint64_t>(key, defaultValue ? 1 : 0, hasValue) != 0;
}

int32_t KvStore::getInt32(const std::string &key, int32_t defaultValue, bool *hasValue)
{
    return d->integer<int32_t>(key, defaultValue, hasValue);
}

uint32_t KvStore::getUInt32(const std::string &key, uint32_t defaultValue, bool *hasValue)
{
    return d->integer<uint32_t>(key, defaultValue, hasValue);
}

int64_t KvStore::getInt64(const std::string &key, int64_t defaultValue, bool *hasValue)
{
    return d->integer<int64_t>(key, defaultValue, hasValue);
}

uint64_t KvStore::getUInt64(const std::string &key, uint64_t defaultValue, bool *hasValue)
{
    return d->integer<uint64_t>(key, defaultValue, hasValue);
}

float KvStore::getFloat(const std::string &key, float defaultValue, bool *hasValue)
{
    return d->fixed<float>(key, defaultValue, hasValue, valuecodec::decodeFloat);
}

double KvStore::getDouble(const std::string &key, double defaultValue, bool *hasValue)
{
    return d->fixed<double>(key, defaultValue, hasValue, valuecodec::decodeDouble);
}

// Any bytes count as text, so this succeeds for every present key, even one set as a number, and
// then gives its encoded bytes. When the key is absent, result is left untouched.
bool KvStore::getString(const std::string &key, std::string &result)
{
    return d->read(key, [&result](std::string_view bytes) {
        result.assign(bytes.data(), bytes.size());
        return true;
    });
}

bool KvStore::getVector(const std::string &key, std::vector<std::string> &result)
{
    return d->read(key,
                   [&result](std::string_view bytes) { return valuecodec::decodeVector(bytes, result); });
}

bool KvStore::containsKey(const std::string &key)
{
    return d->contains(key);
}

size_t KvStore::count()
{
    return d->count();
}

void KvStore::removeValueForKey(const std::string &key)
{
    d->remove({key});
}

void KvStore::removeValuesForKeys(const std::vector<std::string> &keys)
{
    d->remove(keys);
}

const std::string &KvStore::storeId() const
{
    return d->id;
}

// The entry leaves the registry first, so that no later open() can return an instance about to be
// deleted. The registry's lock is released before finish(), whose file work would otherwise hold
// up other stores. No other thread may still be using the instance.
void KvStore::close()
{
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto found = r.stores.find(d->id);
        if (found != r.stores.end() && found->second == this)
            r.stores.erase(found);
    }
    d->finish();
    delete this;
}
