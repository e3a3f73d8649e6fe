#pragma once

#include <QObject>

// The AI video effects of the local camera (virtual background, beauty, filters, digital human).
// GUI thread only.
class OvAIVideoManager : public QObject
{
    Q_OBJECT
public:
    static OvAIVideoManager *instance();

    // The meeting forbids virtual backgrounds (or allows them again).
    void onMeetingDisableVirtualBackground(bool forbidden);
    bool isVirtualBackgroundForbidden() const { return m_virtualBackgroundForbidden; }
    // Shows or hides the entry for adding a custom background.
    void setAddUploadBtnVisible(bool visible);
    bool isAddUploadBtnVisible() const { return m_addUploadVisible; }
    // The engine's virtual-background availability.
    void onCanUseVideoVirtualBackground(bool canUse);
    bool canUseVirtualBackground() const { return m_canUseVirtualBackground; }
    // The account's digital-human availability.
    void onCanUseDigitalHuman(bool canUse) { m_canUseDigitalHuman = canUse; }
    bool canUseDigitalHuman() const { return m_canUseDigitalHuman; }

signals:
    void virtualBackgroundChoicesChanged();

private:
    OvAIVideoManager() = default;

    bool m_virtualBackgroundForbidden = false;
    bool m_addUploadVisible = true;
    bool m_canUseVirtualBackground = false;
    bool m_canUseDigitalHuman = false;
};
