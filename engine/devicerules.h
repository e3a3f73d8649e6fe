#pragma once

// The two decisions the client configuration's device rules drive: whether video may be drawn in a
// translucent window, and whether the machine runs in low-performance mode.

#include "rooksdkrecords.h"

#include <QString>
#include <QStringList>

struct DeviceFacts
{
    QString cpu;     // processor name
    QString product; // product, "-", version, "-", build
    QString host;    // machine host name
    QStringList gpus;
    bool transparentVideo = true; // the machine itself allows translucent video windows

    static DeviceFacts ofThisMachine();
};

struct DeviceRuleDecision
{
    bool result = false;
    QString logText;
};

DeviceRuleDecision decideTranslucence(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules);
DeviceRuleDecision decideLowPerformance(const DeviceFacts &facts, const RookSDK::OvDeviceRuleLists &rules);
