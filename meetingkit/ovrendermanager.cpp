#include "ovrendermanager.h"

#include <logging.h>

OvRenderManager *OvRenderManager::instance()
{
    static OvRenderManager manager;
    return &manager;
}

void OvRenderManager::resetVideoRenderResources()
{
    logMessage("[UILayout]", 2, "%s, cells:%d", "OvRenderManager::resetVideoRenderResources", 0);
}

quint32 OvRenderManager::localRenderId(OvRenderGetOrigin origin) const
{
    const quint32 id = 0;
    logMessage("[UILayout]", 2, "%s hwnd=%d, hwnd=%p, origin=%d", "OvRenderManager::localRenderId", int(id),
               reinterpret_cast<void *>(quintptr(id)), int(origin));
    return id;
}
