#pragma once

#include <QString>

class RookSdkAdaptor;

// The "more" menu's road to the engine: the local participant's call address and the request to speak.
// GUI thread only.
class MeetingSettingsPresenter
{
public:
    explicit MeetingSettingsPresenter(RookSdkAdaptor *adaptor = nullptr);

    QString localCallUri() const;
    // Sends a request to speak (apply) or withdraws one, under the account's display name.
    void applySpeaking(bool apply);

private:
    RookSdkAdaptor *m_adaptor;
};
