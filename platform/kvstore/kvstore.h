#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small encrypted key-value store: an in-memory index over an append-only file of
// checksummed, encrypted records. Every setter has reached the operating system when it
// returns, so the value survives the process being killed right after.
//
// Instances are shared per store id: open() returns the open instance of an id, and
// close() releases it. All operations of one instance are serialised by the instance.
class KvStore
{
public:
    enum Mode { SingleProcess = 1 };
    enum LogLevel { LevelDebug = 0, LevelInfo = 1, LevelWarning = 2, LevelError = 3, LevelNone = 4 };
    // What to do with a store file that fails its integrity check: start empty, or keep every
    // record that passes its own check. Either way the failed file is kept beside the store as
    // "<id>.corrupt" (numbered when that name is taken). Without a handler the store starts empty.
    enum ErrorStrategy { OnErrorDiscard = 0, OnErrorRecover = 1 };
    enum ErrorType { CrcCheckFail = 0, FileLength = 1 };

    using ErrorHandler = ErrorStrategy (*)(const std::string &storeId, ErrorType error);
    using LogHandler = void (*)(LogLevel level, const char *file, int line, const char *function,
                                const std::string &message);

    // Sets the folder in which stores without a root path of their own live.
    static void initializeRoot(const std::string &rootDir, LogLevel level = LevelInfo,
                               LogHandler handler = nullptr);
    // Opens (or returns the already open) store of the id. cryptKey may be null (or empty) for a
    // clear store; rootPath null means the folder given to initializeRoot. Null when the file
    // cannot be opened or the id is no plain file name. When another process has the store open
    // and does not let go of it within a moment, it is read as that process last wrote it (or not
    // opened at all when damaged); setters then keep their changes in a file of this process beside
    // the store, which the store's next owner merges in. The instance takes the store over itself
    // at its first change or close after the other process let go.
    static KvStore *open(const std::string &storeId, Mode mode = SingleProcess,
                         const std::string *cryptKey = nullptr, const std::string *rootPath = nullptr);

    static void registerErrorHandler(ErrorHandler handler);
    static void unregisterErrorHandler();
    static void registerLogHandler(LogHandler handler);
    static void unregisterLogHandler();

    bool set(bool value, const std::string &key);
    bool set(int32_t value, const std::string &key);
    bool set(uint32_t value, const std::string &key);
    bool set(int64_t value, const std::string &key);
    bool set(uint64_t value, const std::string &key);
    bool set(float value, const std::string &key);
    bool set(double value, const std::string &key);
    bool set(const char *value, const std::string &key); // null removes the key
    bool set(const std::string &value, const std::string &key);
    bool set(const std::vector<std::string> &value, const std::string &key);

    // A getter gives the default, and *hasValue false, when the key is absent or its bytes are no
    // value of the getter's type. Bool and all integer widths share one encoding.
    bool getBool(const std::string &key, bool defaultValue = false, bool *hasValue = nullptr);
    int32_t getInt32(const std::string &key, int32_t defaultValue = 0, bool *hasValue = nullptr);
    uint32_t getUInt32(const std::string &key, uint32_t defaultValue = 0, bool *hasValue = nullptr);
    int64_t getInt64(const std::string &key, int64_t defaultValue = 0, bool *hasValue = nullptr);
    uint64_t getUInt64(const std::string &key, uint64_t defaultValue = 0, bool *hasValue = nullptr);
    float getFloat(const std::string &key, float defaultValue = 0, bool *hasValue = nullptr);
    double getDouble(const std::string &key, double defaultValue = 0, bool *hasValue = nullptr);
    bool getString(const std::string &key, std::string &result);
    bool getVector(const std::string &key, std::vector<std::string> &result);

    bool containsKey(const std::string &key);
    size_t count();
    void removeValueForKey(const std::string &key);
    void removeValuesForKeys(const std::vector<std::string> &keys);

    const std::string &storeId() const;
    // Releases the instance; the pointer is invalid afterwards.
    void close();

    KvStore(const KvStore &) = delete;
    KvStore &operator=(const KvStore &) = delete;

private:
    class Private;
    explicit KvStore(Private *d);
    ~KvStore();
    Private *d;
};
