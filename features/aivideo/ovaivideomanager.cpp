#include "ovaivideomanager.h"

#include <QMutex>

OvAIVideoManager *OvAIVideoManager::instance()
{
    static QMutex mutex;
    static OvAIVideoManager *manager = nullptr;
    if (!manager) {
        QMutexLocker locker(&mutex);
        if (!manager)
            manager = new OvAIVideoManager;
    }
    return manager;
}
