/*
 * Creates the single shared manager on the first call to instance().
 */
#include "login_upgrade_manager.h"

login_upgrade_manager *login_upgrade_manager::instance()
{
    static login_upgrade_manager manager;
    return &manager;
}
