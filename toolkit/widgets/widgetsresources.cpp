/*
 * Registers the compiled-in resources once; later calls change nothing.
 */
#include "widgetsresources.h"

#include <QtGlobal>

void initWidgetsResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(widgetsresources);
        return true;
    }();
    Q_UNUSED(registered);
}
