#pragma once

#include "meetingkitfixture.h"

#include <ovrendermanager.h>
#include <ovvideocell.h>

#include <rooksdk.h>

#include <QRectF>
#include <QWidget>

#include <memory>

// A render pool on the fake engine and a host widget for one grid; cells come from the pool.
struct GridFixture
{
    GridFixture()
        : pool(new OvRenderManager(kit.adaptor.get()))
    {
        host.resize(1280, 720);
    }
    ~GridFixture() { host.setProperty("ov.video.proxy.widget", QVariant()); }

    VideoCell *remote(int index) const { return qobject_cast<VideoCell *>(pool->remoteCell(index)); }
    VideoCell *local(int index) const { return qobject_cast<VideoCell *>(pool->localCell(index)); }

    MeetingKitEngine kit;
    std::unique_ptr<OvRenderManager> pool;
    QWidget host;
};

// A stream record for a cell: name, position index and normalised rectangle.
inline RookSDK::OvVideoStreamInfo streamFor(const VideoCell *cell, const char *callUri, int position,
                                            const QRectF &rect = QRectF(0, 0, 1, 1), int flags = 0)
{
    RookSDK::OvVideoStreamInfo stream;
    stream.renderId = const_cast<VideoCell *>(cell)->renderId();
    stream.callUri = callUri;
    stream.displayName = callUri;
    stream.dataSourceId = (flags & 0x08) ? "LocalPreviewID" : "4242";
    stream.videoState = 5;
    stream.positionIndex = position;
    stream.x = float(rect.x());
    stream.y = float(rect.y());
    stream.width = float(rect.width());
    stream.height = float(rect.height());
    stream.flags = flags;
    return stream;
}
