#pragma once

#include <QtGlobal>

// Which local cell an operation without a render id means. 2 and 3 cross over on purpose.
enum OvRenderGetOrigin {
    RenderOriginMeeting = 0,
    RenderOriginShareFloat = 1,
    RenderOriginVideoSettings = 2,
    RenderOriginDualScreen = 3,
    RenderOriginUnclaimed = 4,
    RenderOriginVideoEffects = 5,
    RenderOriginLocalContent = 6,
    RenderOriginJoinPreview = 7,
};

// The pool of native video cells the engine renders into. It holds no cells yet: render ids are 0 until
// the video cells exist. GUI thread only.
class OvRenderManager
{
public:
    static OvRenderManager *instance();

    // Hands every current render id to the engine again; the pool starts fresh for a new controller.
    void resetVideoRenderResources();
    // The render id of the local cell the origin selects.
    quint32 localRenderId(OvRenderGetOrigin origin) const;

private:
    OvRenderManager() = default;
};
