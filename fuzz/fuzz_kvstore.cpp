// A store file as found on disk: any bytes, opened as a store (clear or encrypted, the damaged file
// discarded or its good records recovered), then written and read back. What was written reads back, and
// the number of values survives the reopening.
#include <kvstore.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string kId = "fuzzstore";
const std::string kKey = "fuzz-key-0123456789";
// Set from each input's first byte before the store is opened; the handler is registered once and
// can learn the current choice only from here.
KvStore::ErrorStrategy g_strategy = KvStore::OnErrorDiscard;

KvStore::ErrorStrategy onError(const std::string &, KvStore::ErrorType)
{
    return g_strategy;
}

void quiet(KvStore::LogLevel, const char *, int, const char *, const std::string &) {}

const std::string &root()
{
    // Made once, on first use, and kept for every later input. mkdtemp fills in the X's in place,
    // so the name has to be a writable array.
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz-kvstore-XXXXXX";
        const char *made = mkdtemp(name);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return folder;
}

void removeAll()
{
    // Removes the store and the files that may lie beside it, such as fuzzstore.corrupt.1, so that
    // no input starts from what an earlier one left.
    for (const char *suffix : {"", ".corrupt", ".corrupt.1", ".corrupt.2", ".tmp"})
        std::remove((root() + "/" + kId + suffix).c_str());
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "store round trip failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Root and handler are set up for the whole process, so the static's initialiser does it on
    // the first input only.
    static const bool initialised = [] {
        KvStore::initializeRoot(root(), KvStore::LevelNone, quiet);
        KvStore::registerErrorHandler(onError);
        return true;
    }();
    (void)initialised;
    // Bit 0 picks encryption and bit 1 recovery: a first byte of 3 opens encrypted and recovers, 2
    // opens clear and recovers, 0 opens clear and discards.
    const bool encrypted = data[0] & 1;
    g_strategy = (data[0] & 2) ? KvStore::OnErrorRecover : KvStore::OnErrorDiscard;
    removeAll();
    {
        // The inner scope closes the stream, so the bytes are in the file before the store opens
        // it. An input of one byte gives an empty file.
        std::ofstream file(root() + "/" + kId, std::ios::binary);
        file.write(reinterpret_cast<const char *>(data + 1), std::streamsize(size - 1));
    }
    const std::string *key = encrypted ? &kKey : nullptr;
    KvStore *store = KvStore::open(kId, KvStore::SingleProcess, key, &root());
    // Refusing arbitrary bytes is an accepted outcome; only the second open, of a file the store
    // itself has written, must succeed.
    if (!store)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    bool wrote = store->set(text, "fuzz.text");
    // The call stands left of the &&, so it runs even when an earlier write failed.
    wrote = store->set(int64_t(size), "fuzz.size") && wrote;
    wrote = store->set(std::vector<std::string>{text, "", text}, "fuzz.list") && wrote;
    store->removeValueForKey("fuzz.absent");
    // Taken after the last change and including whatever was kept from the input, so it must match
    // after reopening even if a write was refused.
    const size_t count = store->count();
    store->close();

    store = KvStore::open(kId, KvStore::SingleProcess, key, &root());
    check(store, "the written store does not open");
    if (wrote) {
        std::string readText;
        std::vector<std::string> readList;
        bool has = false;
        check(store->getString("fuzz.text", readText) && readText == text, "text");
        // No size is -1, so the default cannot pass for the stored number.
        check(store->getInt64("fuzz.size", -1, &has) == int64_t(size) && has, "number");
        check(store->getVector("fuzz.list", readList) && readList == std::vector<std::string>{text, "", text},
              "list");
    }
    check(store->count() == count, "count");
    store->close();
    return 0;
}
