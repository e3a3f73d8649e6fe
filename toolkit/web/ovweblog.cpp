/*
 * Turns page addresses into UTF-8 log text; both overloads end in RookSdkConvert's redaction.
 */
#include "ovweblog.h"

#include <rooksdkconvert.h>

#include <QUrl>

QByteArray loggableUrl(const QUrl &url)
{
    return loggableUrl(url.toString());
}

QByteArray loggableUrl(const QString &url)
{
    return RookSdkConvert::redactedUrl(url).toUtf8();
}
