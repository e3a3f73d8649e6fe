/*
 * Registers the pages' resources and loads style sheets from them.
 */
#include "loginpagesresources.h"

#include <ovthemeconfig.h>

#include <QtGlobal>

static void registerLoginPagesResources()
{
    Q_INIT_RESOURCE(loginpages);
}

void initLoginPagesResources()
{
    // The initialiser of a local static runs once, however often this is called.
    static const bool registered = [] {
        registerLoginPagesResources();
        return true;
    }();
    Q_UNUSED(registered)
}

QString loginPagesStyleSheet(const QString &path)
{
    initLoginPagesResources();
    return QString::fromUtf8(loadStyleSheet(path));
}
