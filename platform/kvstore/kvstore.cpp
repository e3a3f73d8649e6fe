#include "kvstore.h"

#include "kvlog.h"
#include "storefile.h"
#include "valuecodec.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace {

// Files that grow past twice their live data are rewritten, unless they are still small.
constexpr uint64_t minCompactionSize = 256 * 1024;

std::atomic<KvStore::ErrorHandler> errorHandler{nullptr};

struct Registry
{
    std::mutex mutex;
    std::string defaultRoot;
    std::unordered_map<std::string, KvStore *> stores;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

bool makeFolders(const std::string &path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            KV_LOG(LevelError, "cannot create folder " + prefix + ": " + kvlog::systemError());
            return false;
        }
        if (slash == std::string::npos)
            break;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The id names the file inside the root folder; it must not lead anywhere else.
bool isUsableId(const std::string &id)
{
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

} // namespace

class KvStore::Private
{
public:
    Private(std::string id, const std::string &path, const std::string &cryptKey)
        : id(std::move(id))
        , file(path, cryptKey)
    {}

    bool load();
    bool put(const std::string &key, std::string value);
    void remove(const std::vector<std::string> &keys);
    bool lookup(const std::string &key, std::string &value);
    bool contains(const std::string &key);
    size_t count();
    template <typename T> T integer(const std::string &key, T defaultValue, bool *hasValue);

    const std::string id;

private:
    bool takeDamagedFile(StoreFile::LoadStatus status);
    void compactIfWasteful();

    std::mutex mutex;
    StoreFile file;
    StoreContents contents;
    uint64_t nextCompactionSize = minCompactionSize;
};

bool KvStore::Private::load()
{
    const StoreFile::LoadStatus status = file.load(contents);
    if (status == StoreFile::LoadStatus::Failed)
        return false;
    if (status != StoreFile::LoadStatus::Loaded && !takeDamagedFile(status))
        return false;
    compactIfWasteful();
    return true;
}

bool KvStore::Private::takeDamagedFile(StoreFile::LoadStatus status)
{
    const ErrorType error = status == StoreFile::LoadStatus::TooShort ? FileLength : CrcCheckFail;
    const ErrorHandler handler = errorHandler;
    const ErrorStrategy strategy = handler ? handler(id, error) : OnErrorDiscard;
    contents = strategy == OnErrorRecover ? file.recoverRecords() : StoreContents();
    const std::string aside = file.unusedAsidePath();
    if (aside.empty() || !file.rewrite(contents, aside)) {
        KV_LOG(LevelError, file.path() + " failed its check and cannot be put aside; not opened");
        return false;
    }
    KV_LOG(LevelWarning, file.path() + " failed its check (" + (error == FileLength ? "length" : "checksum") +
                             "); kept as " + aside + ", " + std::to_string(contents.values.size()) +
                             " values recovered");
    return true;
}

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

bool KvStore::Private::put(const std::string &key, std::string value)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!file.appendPut(key, value)) {
        KV_LOG(LevelError,
               "cannot store a value of " + std::to_string(value.size()) + " bytes in " + file.path());
        return false;
    }
    contents.put(key, std::move(value));
    compactIfWasteful();
    return true;
}

void KvStore::Private::remove(const std::vector<std::string> &keys)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string &key : keys) {
        if (!contents.values.count(key))
            continue;
        if (!file.appendRemove(key)) {
            KV_LOG(LevelError, "cannot remove a value from " + file.path());
            return;
        }
        contents.remove(key);
    }
    compactIfWasteful();
}

bool KvStore::Private::lookup(const std::string &key, std::string &value)
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = contents.values.find(key);
    if (found == contents.values.end())
        return false;
    value = found->second;
    return true;
}

bool KvStore::Private::contains(const std::string &key)
{
    std::lock_guard<std::mutex> lock(mutex);
    return contents.values.count(key) != 0;
}

size_t KvStore::Private::count()
{
    std::lock_guard<std::mutex> lock(mutex);
    return contents.values.size();
}

template <typename T> T KvStore::Private::integer(const std::string &key, T defaultValue, bool *hasValue)
{
    uint64_t value = 0;
    bool found;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto entry = contents.values.find(key);
        found = entry != contents.values.end() && valuecodec::decodeInteger(entry->second, value);
    }
    if (hasValue)
        *hasValue = found;
    return found ? static_cast<T>(value) : defaultValue;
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
    if (handler)
        kvlog::setHandler(handler);
    makeFolders(rootDir);
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.defaultRoot = rootDir;
}

KvStore *KvStore::open(const std::string &storeId, Mode mode, const std::string *cryptKey,
                       const std::string *rootPath)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto open = r.stores.find(storeId);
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
    auto *store = new KvStore(d.release());
    r.stores.emplace(storeId, store);
    return store;
}

void KvStore::registerErrorHandler(ErrorHandler handler)
{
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
    return d->put(key, value);
}

bool KvStore::set(const std::vector<std::string> &value, const std::string &key)
{
    return d->put(key, valuecodec::encodeVector(value));
}

bool KvStore::getBool(const std::string &key, bool defaultValue, bool *hasValue)
{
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
    std::string bytes;
    float value = 0;
    const bool found = d->lookup(key, bytes) && valuecodec::decodeFloat(bytes, value);
    if (hasValue)
        *hasValue = found;
    return found ? value : defaultValue;
}

double KvStore::getDouble(const std::string &key, double defaultValue, bool *hasValue)
{
    std::string bytes;
    double value = 0;
    const bool found = d->lookup(key, bytes) && valuecodec::decodeDouble(bytes, value);
    if (hasValue)
        *hasValue = found;
    return found ? value : defaultValue;
}

bool KvStore::getString(const std::string &key, std::string &result)
{
    return d->lookup(key, result);
}

bool KvStore::getVector(const std::string &key, std::vector<std::string> &result)
{
    std::string bytes;
    return d->lookup(key, bytes) && valuecodec::decodeVector(bytes, result);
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

void KvStore::close()
{
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto found = r.stores.find(d->id);
        if (found != r.stores.end() && found->second == this)
            r.stores.erase(found);
    }
    delete this;
}
