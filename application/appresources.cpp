/*
 * Registers two compiled-in Qt resource collections, once, through the initialiser of a
 * function-local static.
 */
#include "appresources.h"

#include <QtGlobal>

// Kept outside any namespace, as Q_INIT_RESOURCE requires.
static void registerApplicationResources()
{
    Q_INIT_RESOURCE(application);
    Q_INIT_RESOURCE(translations);
}

void ensureApplicationResources()
{
    static const bool registered = (registerApplicationResources(), true);
    Q_UNUSED(registered);
}
