#include <libsecret/secret.h>

#include "secretservicestore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcSecretStore, "tamaro.secretstore")

namespace {
// Calls on an open service answer at once or not at all: a hung keyring must not hold the GUI for the
// D-Bus default of 25 s.
constexpr int kCallTimeoutMs = 3000;

const char *const kAccountAttribute = "account";

QString messageOf(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    g_clear_error(&error);
    return text;
}

void bound(gpointer proxy)
{
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(proxy), kCallTimeoutMs);
}

// Why the default keyring cannot take or give a secret without asking the user; empty when it can.
QString defaultKeyringRefusal(SecretService *service, GCancellable *cancellable)
{
    GError *error = nullptr;
    SecretCollection *collection = secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, &error);
    if (!collection)
        return error ? messageOf(error) : QStringLiteral("the desktop has no default keyring");
    const bool locked = secret_collection_get_locked(collection);
    g_object_unref(collection);
    return locked ? QStringLiteral("the default keyring is locked") : QString();
}

// The opening as the waiting caller and the opening thread share it; whoever comes last frees the service
// of an opening nobody waits for any more.
struct Opening
{
    ~Opening()
    {
        if (service)
            g_object_unref(service);
        g_object_unref(cancellable);
    }
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    GCancellable *cancellable = g_cancellable_new();
    SecretService *service = nullptr;
    QString reason;
};

void openService(const std::shared_ptr<Opening> &opening)
{
    GError *error = nullptr;
    SecretService *service = secret_service_open_sync(
        SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, opening->cancellable, &error);
    QString reason;
    if (!service) {
        reason = messageOf(error);
    } else {
        bound(service);
        reason = defaultKeyringRefusal(service, opening->cancellable);
        if (!reason.isEmpty())
            g_clear_object(&service);
    }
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
        secret_schema_unref(schema);
        g_object_unref(service);
    }
    GHashTable *attributesOf(const QString &account) const
    {
        return secret_attributes_build(schema, kAccountAttribute, account.toUtf8().constData(), nullptr);
    }
    // The items of the account, each with its secret when its keyring is unlocked.
    GList *itemsOf(const QString &account, SecretSearchFlags flags) const
    {
        GHashTable *attributes = attributesOf(account);
        GError *error = nullptr;
        GList *items = secret_service_search_sync(service, schema, attributes, flags, nullptr, &error);
        g_hash_table_unref(attributes);
        if (error)
            qCWarning(lcSecretStore) << "cannot search the keyring:" << messageOf(error);
        return items;
    }

    SecretService *service = nullptr;
    SecretSchema *schema = secret_schema_new("org.velmora.Client.SignInPassword", SECRET_SCHEMA_NONE,
                                             kAccountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
};

std::unique_ptr<SecretServiceStore> SecretServiceStore::open(int timeoutMs, QString *reason)
{
    auto opening = std::make_shared<Opening>();
    std::thread([opening] { openService(opening); }).detach();
    std::unique_lock<std::mutex> lock(opening->mutex);
    if (!opening->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return opening->done; })) {
        g_cancellable_cancel(opening->cancellable);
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
    return QStringLiteral("%1 登录密码（%2）").arg(application, account);
}

bool SecretServiceStore::store(const QString &account, const QString &secret)
{
    if (account.isEmpty() || secret.isEmpty())
        return false;
    const QString refusal = defaultKeyringRefusal(d->service, nullptr);
    if (!refusal.isEmpty()) {
        qCWarning(lcSecretStore) << "the password is not kept:" << refusal;
        return false;
    }
    const QByteArray text = secret.toUtf8();
    SecretValue *value = secret_value_new(text.constData(), text.size(), "text/plain");
    GHashTable *attributes = d->attributesOf(account);
    GError *error = nullptr;
    const bool stored =
        secret_service_store_sync(d->service, d->schema, attributes, SECRET_COLLECTION_DEFAULT,
                                  label(account).toUtf8().constData(), value, nullptr, &error);
    g_hash_table_unref(attributes);
    secret_value_unref(value);
    if (!stored)
        qCWarning(lcSecretStore) << "the password is not kept:" << messageOf(error);
    return stored;
}

QString SecretServiceStore::lookup(const QString &account) const
{
    if (account.isEmpty())
        return QString();
    QString secret;
    GList *items = d->itemsOf(account, SECRET_SEARCH_LOAD_SECRETS);
    for (GList *node = items; node && secret.isEmpty(); node = node->next) {
        SecretValue *value = secret_item_get_secret(SECRET_ITEM(node->data));
        if (!value)
            continue;
        gsize length = 0;
        const gchar *bytes = secret_value_get(value, &length);
        secret = QString::fromUtf8(bytes, static_cast<int>(length));
        secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    return secret;
}

void SecretServiceStore::remove(const QString &account)
{
    if (account.isEmpty())
        return;
    GList *items = d->itemsOf(account, SECRET_SEARCH_ALL);
    for (GList *node = items; node; node = node->next) {
        SecretItem *item = SECRET_ITEM(node->data);
        // Deleting from a locked keyring would ask the user to unlock it.
        if (secret_item_get_locked(item)) {
            qCWarning(lcSecretStore) << "a remembered password stays: its keyring is locked";
            continue;
        }
        bound(item);
        GError *error = nullptr;
        if (!secret_item_delete_sync(item, nullptr, &error))
            qCWarning(lcSecretStore) << "cannot forget a remembered password:" << messageOf(error);
    }
    g_list_free_full(items, g_object_unref);
}
