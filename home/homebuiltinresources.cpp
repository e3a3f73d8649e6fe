/*
 * Registers the compiled-in resources once, through a static's initialiser, however often it is
 * called.
 */
#include "homebuiltinresources.h"

#include <QtGlobal>

static void initHomeQrc()
{
    Q_INIT_RESOURCE(home);
}

void initHomeBuiltInResources()
{
    static const bool registered = (initHomeQrc(), true);
    Q_UNUSED(registered)
}
