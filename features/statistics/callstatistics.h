#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The call's media figures as the statistics window reads them: a plain copy of the engine's record, so
// the window needs no engine header. Texts keep the engine's bytes; received video names are Base64.
struct AudioChannelFigures
{
    QByteArray codec;
    QByteArray name;
    int bitRate = 0; // kbps
};

struct VideoChannelFigures
{
    QByteArray codec;
    QByteArray name;
    int bitRate = 0; // kbps
    int frameRate = 0;
    QByteArray resolution;
};

struct ChannelFigures
{
    QVector<AudioChannelFigures> audioReceive;
    QVector<AudioChannelFigures> audioSend;
    QVector<VideoChannelFigures> videoReceive;
    QVector<VideoChannelFigures> videoSend;

    bool isEmpty() const
    {
        return audioReceive.isEmpty() && audioSend.isEmpty() && videoReceive.isEmpty() && videoSend.isEmpty();
    }
};

struct CallStatistics
{
    ChannelFigures participants;
    ChannelFigures content;
    int roundTripDelay = 0;    // ms
    int receiveBandwidth = 0;  // kbps
    int receiveJitter = 0;     // ms
    int receivePacketLoss = 0; // percent
    int sendBandwidth = 0;
    int sendJitter = 0;
    int sendPacketLoss = 0;
    QByteArray encryption; // empty when the call is not encrypted
};

// Where the statistics window reads the figures each tick. GUI thread only.
class StatisticsSource
{
public:
    virtual ~StatisticsSource() = default;
    virtual CallStatistics statistics() = 0;
};
