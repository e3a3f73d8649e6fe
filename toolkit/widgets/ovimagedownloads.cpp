/*
 * Holds the application's one downloads object in a QPointer, so current() returns null once that
 * object is destroyed.
 */
#include "ovimagedownloads.h"

#include <QPointer>

namespace {
QPointer<OvImageDownloads> &currentImageDownloads()
{
    static QPointer<OvImageDownloads> downloads;
    return downloads;
}
} // namespace

OvImageDownloads *OvImageDownloads::current()
{
    return currentImageDownloads();
}

void OvImageDownloads::setCurrent(OvImageDownloads *downloads)
{
    currentImageDownloads() = downloads;
}
