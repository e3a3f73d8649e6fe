#pragma once

#include <QString>

// Where the far-end camera control sends its commands: the engine's far-end hardware control for one
// participant's call address.
class OvFECCCommandSender
{
public:
    virtual ~OvFECCCommandSender() = default;
    virtual void sendFECCCommand(const QString &callUri, int command) = 0;
};
