/*
 * Hands out one process-wide helper, created at the first call and never destroyed.
 */
#include "errorcodehelper.h"

ErrorCodeHelper *ErrorCodeHelper::instance()
{
    static ErrorCodeHelper *const helper = new ErrorCodeHelper;
    return helper;
}

void ErrorCodeHelper::loadErrorCodes(const QString &) {}
