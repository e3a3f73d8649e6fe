#pragma once

#include <rooksdk.h>

#include <QObject>

// The process-wide state of content zoom: factor, mode, relative scroll position and the stream being
// zoomed. Created on first use, lives until exit; GUI thread only.
class OvContentZoomManager : public QObject
{
    Q_OBJECT
public:
    static OvContentZoomManager *instance();

    void reset();
    void setEnabled(bool on);
    // A different stream while enabled starts from the unzoomed state.
    void setStream(const RookSDK::OvVideoStreamInfo &stream);

    float factor = 1.0f;
    // Relative positions: 0 the centre of the scroll range, -1 and +1 its ends, -2 unset.
    float verticalPosition = -2.0f;
    float horizontalPosition = -2.0f;
    // 0 factor 1.0, 1 fill the surface, 2 factor 1.5, 3 factor 2.0.
    int mode = 0;
    bool enabled = false;
    RookSDK::OvVideoStreamInfo stream;

private:
    OvContentZoomManager() = default;
};
