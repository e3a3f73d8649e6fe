/*
 * Runs both resource registrations from a function-local static, so repeated calls do nothing.
 */
#include "loginresources.h"

#include <loginpagesresources.h>

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this separate global function.
static void registerLoginResources()
{
    Q_INIT_RESOURCE(login);
}

void initLoginResources()
{
    static const bool registered = [] {
        registerLoginResources();
        initLoginPagesResources();
        return true;
    }();
    Q_UNUSED(registered)
}
