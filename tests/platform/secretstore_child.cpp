// Asks for the desktop's secret store as the client does and prints "service" when the Secret Service
// answered, "null" when the null store stands in.

#include "secretstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::unique_ptr<SecretStore> store = SecretStore::system();
    std::puts(dynamic_cast<NullSecretStore *>(store.get()) ? "null" : "service");
    return 0;
}
