/*
 * Forwards each call to the one RecordManager instance and keeps no copy, so a folder read back is
 * the manager's own.
 */
#include "ovrecordfolder.h"

#include <recordmanager.h>

bool OvRecordManagerFolder::localRecordEnabled() const
{
    return RecordManager::instance()->isLocalRecordEnabled();
}

QString OvRecordManagerFolder::folder() const
{
    return RecordManager::instance()->getRecordingsFilePath();
}

bool OvRecordManagerFolder::setFolder(const QString &path)
{
    return RecordManager::instance()->setRecordingsFilePath(path);
}
