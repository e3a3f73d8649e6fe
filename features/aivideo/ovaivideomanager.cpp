#include "ovaivideomanager.h"

OvAIVideoManager *OvAIVideoManager::instance()
{
    // Kept until the process ends.
    static OvAIVideoManager *const manager = new OvAIVideoManager;
    return manager;
}

void OvAIVideoManager::onMeetingDisableVirtualBackground(bool forbidden)
{
    if (m_virtualBackgroundForbidden == forbidden)
        return;
    m_virtualBackgroundForbidden = forbidden;
    emit virtualBackgroundChoicesChanged();
}

void OvAIVideoManager::setAddUploadBtnVisible(bool visible)
{
    m_addUploadVisible = visible;
}

void OvAIVideoManager::onCanUseVideoVirtualBackground(bool canUse)
{
    m_canUseVirtualBackground = canUse;
}

void OvAIVideoManager::applyDigitalHuman(int index)
{
    m_digitalHumanIndex = index;
    emit onDigitalHumaStateChanged(isDigitalHumanAvailable());
}
