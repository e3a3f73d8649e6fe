/*
 * Hands out one process-wide manager, created on first use and never destroyed.
 */
#include "exceptionmanager.h"

ExceptionManager *ExceptionManager::instance()
{
    static ExceptionManager *const manager = new ExceptionManager;
    return manager;
}

void ExceptionManager::checkAndUpload() {}

void ExceptionManager::removeDumps() {}
