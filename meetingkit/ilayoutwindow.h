#pragma once

#include "ovmeetingrecords.h"
#include "ovrendermanager.h"

#include <rooksdk.h>
#include <rooksdkqtrecords.h>

#include <QString>
#include <QVector>

// A window the meeting kit drives: it hears numbered events, asks for and receives its share of the
// video layout and releases itself at the end of the meeting. GUI thread only.
class IMeetingListener
{
public:
    virtual ~IMeetingListener() = default;

    virtual void onWindowEvent(int event) = 0;
    virtual void onDataChanged(int event) = 0;
};

class ILayoutWindow : public IMeetingListener
{
public:
    virtual void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) = 0;
    virtual void onLayoutResponse(const OvLayoutResponse &response) = 0;
    virtual void onWindowModeChanged() {}
    virtual OvRenderGetOrigin renderOrigin() const = 0;
    virtual bool ownsRenderTarget(const QString &renderTargetId) const = 0;
    // Closes the window and schedules its deletion.
    virtual void release() = 0;
    virtual void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) = 0;
    virtual int windowKind() const = 0;
};
