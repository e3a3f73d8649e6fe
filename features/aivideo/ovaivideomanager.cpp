#include "ovaivideomanager.h"

OvAIVideoManager *OvAIVideoManager::instance()
{
    // Kept until the process ends.
    static OvAIVideoManager *const manager = new OvAIVideoManager;
    return manager;
}
