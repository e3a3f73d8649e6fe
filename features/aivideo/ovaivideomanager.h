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
    // The digital-human section's current choice; 0 is none.
    void applyDigitalHuman(int index);
    // A digital human is in use.
    bool isDigitalHumanAvailable() const { return m_canUseDigitalHuman && m_digitalHumanIndex > 0; }

signals:
    void virtualBackgroundChoicesChanged();
    void onDigitalHumaStateChanged(bool enabled);

private:
    OvAIVideoManager() = default;

    bool m_virtualBackgroundForbidden = false;
    bool m_addUploadVisible = true;
    bool m_canUseVirtualBackground = false;
    bool m_canUseDigitalHuman = false;
    int m_digitalHumanIndex = 0;
};
