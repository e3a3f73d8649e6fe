#pragma once

#include "ovfecccommandsender.h"

#include <QString>

class RookSdkAdaptor;

// The "more" menu's road to the engine: the local participant's call address, the request to speak and
// the far-end camera commands of its camera dialog. GUI thread only.
class MeetingSettingsPresenter : public OvFECCCommandSender
{
public:
    explicit MeetingSettingsPresenter(RookSdkAdaptor *adaptor = nullptr);

    QString localCallUri() const;
    // Sends a request to speak (apply) or withdraws one, under the account's display name.
    void applySpeaking(bool apply);
    void sendFECCCommand(const QString &callUri, int command) override;

private:
    RookSdkAdaptor *m_adaptor;
};
