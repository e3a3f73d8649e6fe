#include "webresources.h"

#include <QtGlobal>

void initWebResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(webresources);
        return true;
    }();
    Q_UNUSED(registered);
}
