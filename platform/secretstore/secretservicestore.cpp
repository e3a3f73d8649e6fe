/*
 * Keeps passwords through libsecret, which is reached by a table of function pointers filled at
 * run time. Opening runs on a detached thread that connects, checks the default keyring and
 * publishes either a service or a reason, while the caller waits for a limited time and then takes
 * the service over. Storing, looking up and removing afterwards run synchronously on the caller's
 * thread. The table must have been loaded successfully before anything else here is used; open()
 * checks that first, and no store object exists without it.
 */
#include <libsecret/secret.h>

#include "secretservicestore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcSecretStore, "tamaro.secretstore")

namespace {
// libsecret and the GIO and GObject libraries it brings are loaded at the store's first opening, not with the
// client: only a sign-in window keeps passwords, and the start-up window would wait for their loading.
struct SecretLibrary
{
    // Null when libsecret is not installed; loaded once, for the rest of the process.
    static const SecretLibrary *instance()
    {
        // C++ runs this initialisation once even when threads race for it. A failed load is
        // remembered too, so a libsecret installed later is noticed only after a restart.
        static const SecretLibrary *const loaded = load();
        return loaded;
    }

    // decltype takes the exact signatures from the headers without referring to the symbols, so
    // the program needs no link to these libraries and calls are still type-checked.
    decltype(&secret_service_get_type) serviceGetType;
    decltype(&secret_service_open_sync) serviceOpenSync;
    decltype(&secret_service_search_sync) serviceSearchSync;
    decltype(&secret_service_store_sync) serviceStoreSync;
    decltype(&secret_collection_for_alias_sync) collectionForAliasSync;
    decltype(&secret_collection_get_locked) collectionGetLocked;
    decltype(&secret_schema_new) schemaNew;
    decltype(&secret_schema_unref) schemaUnref;
    decltype(&secret_attributes_build) attributesBuild;
    decltype(&secret_value_new) valueNew;
    decltype(&secret_value_get) valueGet;
    decltype(&secret_value_unref) valueUnref;
    decltype(&secret_item_get_secret) itemGetSecret;
    decltype(&secret_item_get_locked) itemGetLocked;
    decltype(&secret_item_delete_sync) itemDeleteSync;
    decltype(&g_dbus_proxy_set_default_timeout) proxySetDefaultTimeout;
    decltype(&g_cancellable_new) cancellableNew;
    decltype(&g_cancellable_cancel) cancellableCancel;
    decltype(&g_object_unref) objectUnref;

private:
    static const SecretLibrary *load()
    {
        // RTLD_NOW makes a library with unresolved functions fail here rather than at a later
        // call; RTLD_LOCAL keeps its names out of the lookups of other libraries.
        void *handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        auto *library = new SecretLibrary;
        bool complete = true;
        // One missing name rejects the whole library, so a table that instance() hands out has no
        // null pointer and callers need not test single functions.
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            complete = complete && function;
        };
        resolve(library->serviceGetType, "secret_service_get_type");
        resolve(library->serviceOpenSync, "secret_service_open_sync");
        resolve(library->serviceSearchSync, "secret_service_search_sync");
        resolve(library->serviceStoreSync, "secret_service_store_sync");
        resolve(library->collectionForAliasSync, "secret_collection_for_alias_sync");
        resolve(library->collectionGetLocked, "secret_collection_get_locked");
        resolve(library->schemaNew, "secret_schema_new");
        resolve(library->schemaUnref, "secret_schema_unref");
        resolve(library->attributesBuild, "secret_attributes_build");
        resolve(library->valueNew, "secret_value_new");
        resolve(library->valueGet, "secret_value_get");
        resolve(library->valueUnref, "secret_value_unref");
        resolve(library->itemGetSecret, "secret_item_get_secret");
        resolve(library->itemGetLocked, "secret_item_get_locked");
        resolve(library->itemDeleteSync, "secret_item_delete_sync");
        // dlsym on a handle also searches the libraries it depends on, which is how the GIO and
        // GObject functions are found through libsecret.
        resolve(library->proxySetDefaultTimeout, "g_dbus_proxy_set_default_timeout");
        resolve(library->cancellableNew, "g_cancellable_new");
        resolve(library->cancellableCancel, "g_cancellable_cancel");
        resolve(library->objectUnref, "g_object_unref");
        if (complete)
            return library;
        delete library;
        dlclose(handle);
        return nullptr;
    }
};

// Only for use after instance() has returned non-null: the pointer is not tested here.
const SecretLibrary &lib()
{
    return *SecretLibrary::instance();
}

// Calls on an open service answer at once or not at all: a hung keyring must not hold the GUI for the
// D-Bus default of 25 s.
constexpr int kCallTimeoutMs = 3000;

const char *const kAccountAttribute = "account";

// Takes the error over: the text is copied, then the error is freed, so the caller must not use
// its pointer again. Null is accepted.
QString messageOf(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    g_clear_error(&error);
    return text;
}

// SecretService and SecretItem both derive from GDBusProxy, and the limit belongs to the single
// proxy, so each object needs its own call.
void bound(gpointer proxy)
{
    lib().proxySetDefaultTimeout(static_cast<GDBusProxy *>(proxy), kCallTimeoutMs);
}

// Why the default keyring cannot take or give a secret without asking the user; empty when it can.
QString defaultKeyringRefusal(SecretService *service, GCancellable *cancellable)
{
    GError *error = nullptr;
    SecretCollection *collection = lib().collectionForAliasSync(service, SECRET_COLLECTION_DEFAULT,
                                                                SECRET_COLLECTION_NONE, cancellable, &error);
    // Null without an error means that the lookup worked but no keyring has the default alias.
    if (!collection)
        return error ? messageOf(error) : QStringLiteral("the desktop has no default keyring");
    const bool locked = lib().collectionGetLocked(collection);
    lib().objectUnref(collection);
    return locked ? QStringLiteral("the default keyring is locked") : QString();
}

// The opening as the waiting caller and the opening thread share it; whoever comes last frees the service
// of an opening nobody waits for any more.
struct Opening
{
    // Runs on whichever thread drops the last reference. The service is still set here only when
    // the caller stopped waiting, since open() clears the pointer when it takes the service.
    ~Opening()
    {
        if (service)
            lib().objectUnref(service);
        lib().objectUnref(cancellable);
    }
    // Guards done, service and reason. The cancellable is set before the thread starts and never
    // replaced, so it is used without the lock.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    GCancellable *cancellable = lib().cancellableNew();
    SecretService *service = nullptr;
    QString reason;
};

void openService(const std::shared_ptr<Opening> &opening)
{
    GError *error = nullptr;
    // The session for transferring secrets is negotiated here as well, on this thread, so that the
    // first store or lookup need not do it on the caller's.
    SecretService *service = lib().serviceOpenSync(lib().serviceGetType(), nullptr,
                                                   SECRET_SERVICE_OPEN_SESSION, opening->cancellable, &error);
    QString reason;
    if (!service) {
        reason = messageOf(error);
    } else {
        bound(service);
        reason = defaultKeyringRefusal(service, opening->cancellable);
        if (!reason.isEmpty()) {
            // A service without a usable default keyring is given up, so the caller finds either a
            // service or a reason, not both.
            lib().objectUnref(service);
            service = nullptr;
        }
    }
    // Everything that can block is done before the lock is taken. The caller needs this mutex to
    // return from its timed wait, so holding it during a D-Bus call would defeat the timeout.
    std::lock_guard<std::mutex> lock(opening->mutex);
    opening->service = service;
    opening->reason = reason;
    opening->done = true;
    opening->finished.notify_all();
}
} // namespace

struct SecretServiceStore::Private
{
    ~Private()
    {
        lib().schemaUnref(schema);
        lib().objectUnref(service);
    }
    GHashTable *attributesOf(const QString &account) const
    {
        // The argument list of name and value pairs ends with the null pointer. The values are
        // copied, so the temporary UTF-8 bytes may go after the call; the caller releases the
        // table.
        return lib().attributesBuild(schema, kAccountAttribute, account.toUtf8().constData(), nullptr);
    }
    // The items of the account, each with its secret when its keyring is unlocked.
    GList *itemsOf(const QString &account, SecretSearchFlags flags) const
    {
        GHashTable *attributes = attributesOf(account);
        GError *error = nullptr;
        // No caller passes the unlock flag, so a search raises no prompt. A failure and no match
        // both give null, which is an empty GList, so loops over the result need no extra test.
        GList *items = lib().serviceSearchSync(service, schema, attributes, flags, nullptr, &error);
        g_hash_table_unref(attributes);
        if (error)
            qCWarning(lcSecretStore) << "cannot search the keyring:" << messageOf(error);
        return items;
    }

    SecretService *service = nullptr;
    SecretSchema *schema = lib().schemaNew("org.velmora.Client.SignInPassword", SECRET_SCHEMA_NONE,
                                           kAccountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
};

std::unique_ptr<SecretServiceStore> SecretServiceStore::open(int timeoutMs, QString *reason)
{
    if (!SecretLibrary::instance()) {
        if (reason)
            *reason = QStringLiteral("libsecret is not installed");
        return nullptr;
    }
    auto opening = std::make_shared<Opening>();
    // The thread holds its own reference to the shared state, because it may outlive this call
    // when the service stays silent.
    std::thread([opening] { openService(opening); }).detach();
    std::unique_lock<std::mutex> lock(opening->mutex);
    // The predicate covers an opening that finished before the wait began, as well as spurious
    // wake-ups.
    if (!opening->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return opening->done; })) {
        // Makes the blocked call return early with an error; a service that arrives all the same
        // is freed with the shared state.
        lib().cancellableCancel(opening->cancellable);
        if (reason)
            *reason = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
        return nullptr;
    }
    if (!opening->service) {
        if (reason)
            *reason = opening->reason;
        return nullptr;
    }
    auto d = std::make_unique<Private>();
    d->service = opening->service;
    // Ownership has moved to the store; left set, the pointer would be released a second time by
    // the shared state.
    opening->service = nullptr;
    return std::unique_ptr<SecretServiceStore>(new SecretServiceStore(std::move(d)));
}

SecretServiceStore::SecretServiceStore(std::unique_ptr<Private> d)
    : d(std::move(d))
{}

SecretServiceStore::~SecretServiceStore() = default;

QString SecretServiceStore::label(const QString &account)
{
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("Velmora");
    // For display only, as items are found by their account attribute. Both places are filled in
    // one call, so an account that contains %1 stays as typed.
    return QStringLiteral("%1 登录密码（%2）").arg(application, account);
}

bool SecretServiceStore::store(const QString &account, const QString &secret)
{
    // An empty secret is refused because lookup() uses the empty text for "nothing kept".
    if (account.isEmpty() || secret.isEmpty())
        return false;
    // Asked again for each store: the keyring may have been locked since the opening, and storing
    // would then prompt the user.
    const QString refusal = defaultKeyringRefusal(d->service, nullptr);
    if (!refusal.isEmpty()) {
        qCWarning(lcSecretStore) << "the password is not kept:" << refusal;
        return false;
    }
    const QByteArray text = secret.toUtf8();
    // The length counts bytes, not characters: 密码 is 2 characters but 6 bytes.
    SecretValue *value = lib().valueNew(text.constData(), text.size(), "text/plain");
    GHashTable *attributes = d->attributesOf(account);
    GError *error = nullptr;
    // An item with the same attributes in this keyring is replaced, so a changed password leaves
    // no second item.
    const bool stored = lib().serviceStoreSync(d->service, d->schema, attributes, SECRET_COLLECTION_DEFAULT,
                                               label(account).toUtf8().constData(), value, nullptr, &error);
    g_hash_table_unref(attributes);
    lib().valueUnref(value);
    if (!stored)
        qCWarning(lcSecretStore) << "the password is not kept:" << messageOf(error);
    return stored;
}

QString SecretServiceStore::lookup(const QString &account) const
{
    if (account.isEmpty())
        return QString();
    QString secret;
    // Without SECRET_SEARCH_ALL the search gives at most one item.
    GList *items = d->itemsOf(account, SECRET_SEARCH_LOAD_SECRETS);
    for (GList *node = items; node && secret.isEmpty(); node = node->next) {
        SecretValue *value = lib().itemGetSecret(static_cast<SecretItem *>(node->data));
        // A locked item has no secret loaded; it is passed over and the result stays empty.
        if (!value)
            continue;
        gsize length = 0;
        const gchar *bytes = lib().valueGet(value, &length);
        secret = QString::fromUtf8(bytes, static_cast<int>(length));
        lib().valueUnref(value);
    }
    g_list_free_full(items, lib().objectUnref);
    return secret;
}

void SecretServiceStore::remove(const QString &account)
{
    if (account.isEmpty())
        return;
    // All matches, including those in other keyrings; without the flag a single item would be
    // removed and further copies would stay.
    GList *items = d->itemsOf(account, SECRET_SEARCH_ALL);
    for (GList *node = items; node; node = node->next) {
        SecretItem *item = static_cast<SecretItem *>(node->data);
        // Deleting from a locked keyring would ask the user to unlock it.
        if (lib().itemGetLocked(item)) {
            qCWarning(lcSecretStore) << "a remembered password stays: its keyring is locked";
            continue;
        }
        // The item is a proxy of its own, which the limit set on the service does not reach.
        bound(item);
        GError *error = nullptr;
        if (!lib().itemDeleteSync(item, nullptr, &error))
            qCWarning(lcSecretStore) << "cannot forget a remembered password:" << messageOf(error);
    }
    // The list and a reference to each item belong to the caller, also for items that were skipped
    // or could not be deleted.
    g_list_free_full(items, lib().objectUnref);
}
