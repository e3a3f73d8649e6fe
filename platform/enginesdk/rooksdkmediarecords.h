#pragma once

// Records of the meeting engine: media devices, video streams and frames, content sharing, strokes,
// faces, recording, statistics, captions and interpretation. Same rules as rooksdkrecords.h; records the
// client builds for one request (strokes, content, layout, recording business data) point to texts the
// caller keeps alive for the duration of the call.

#include "rooksdktypes.h"

namespace RookSDK {

// --- Devices and audio ---

struct OvMediaDevInfo
{
    OvString devId;
    OvString devName; // "System Default" for the system default device
    bool isSelected = false;
    bool isDefault = false;
};

struct OvMediaDevErrorParam
{
    std::int32_t devType = 0;
    std::int32_t ordinal = 0;
    std::int32_t error = 0; // 1 no device, 2 access refused, 3 device busy
};

struct OvAudioPCMFormat
{
    std::int32_t sampleRate = 0;
    std::int32_t numChannels = 0; // 1 mono
    std::int32_t bitsPerSample = 0;
};

struct OvAudioMeterInfo
{
    OvString callUri;
    std::int32_t peak = 0;
};

struct OvMediaManualItem
{
    std::int32_t itemId = 0; // 0 OS audio processing, 1 echo cancellation, 2 noise suppression, ...
    std::int32_t value = 0;
};

struct OvVideoDenoiserOptions
{
    std::int32_t mode = 0;
    std::int32_t level = 0;
};

struct OvVideoLowLightEnhanceOptions
{
    std::int32_t mode = 0;  // 0 automatic, 1 manual
    std::int32_t level = 0; // 0-100
};

// --- Video ---

struct OvVideoStreamInfo
{
    std::int32_t stateReason = 0; // 5 with audioMuted: answering a phone call
    std::int32_t videoState = 0;  // 1 no video, 2 requested, 5 received, 7 an audio file is shared
    OvString dataSourceId;        // "LocalPreviewID" for the local preview
    OvString displayName;
    OvString text3;
    OvString text4;
    OvString callUri;
    OvString text6;
    OvString renderTargetId; // native id of the window the stream renders into
    bool audioMuted = false;
    bool isContent = false;
    bool isActiveSpeaker = false;
    std::int32_t value68 = 0;
    std::uint32_t renderId = 0;
    std::int32_t value76 = 0;
    std::uint32_t videoWidth = 0;
    std::uint32_t videoHeight = 0;
    std::uint32_t contentWidth = 0;
    std::uint32_t contentHeight = 0;
    float x = 0;
    float y = 0;
    std::int32_t value104 = 0;
    float width = 0;
    float height = 0;
    std::int32_t flags = 0; // 0x08 the user's own stream, 0x10 full-screen or zoomable content
    std::int32_t value124 = 0;
    std::int32_t borderMask = 0; // bits 1, 2, 4, 8: inset left, top, right, bottom
    std::int32_t value132 = 0;
    std::int32_t positionIndex = 0;
    std::int32_t streamType = 0;
    OvString text8;
};

// A video frame; the bytes belong to the engine for the duration of the callback.
struct OvVideoFrame
{
    const unsigned char *data = nullptr;
    std::int32_t length = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t format = 0;
    std::int32_t rotation = 0;
    std::int32_t stride = 0;
    bool mirror = false;
};

struct OvUnityLayoutRequest
{
    const char *windowId = ""; // decimal native id of the window whose cells are laid out
    OvUnityLayoutMode layoutMode = OvUnityLayoutMode_Default;
    std::int32_t pageIndex = -1; // zero-based, -1 none
    std::int32_t cellsPerPage = -1;
    std::int32_t lockedPosition = -1;
    bool flag1 = false;
    bool windowModeFlag = false;
};

// --- Content sharing ---

struct OvMonitorInfo
{
    OvString monitorId;
    OvString name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool primary = false;
};

struct OvAppWindowInfo
{
    OvWindowHandle window = 0;
    OvString title;
    OvString processName;
};

struct OvContentInfo
{
    const char *sourceName = ""; // screen, source or media file path
    OvWindowHandle window = 0;
    OvWindowHandle window2 = 0;
    bool withSound = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool smoothFirst = false;
};

struct OvMediaFileInfo
{
    std::int32_t mediaType = 0; // OvMediaFileType
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct OvMediaFileEventArg
{
    std::int32_t error = 0;
    std::int32_t position = 0; // milliseconds
    std::int32_t duration = 0; // milliseconds
    std::int32_t value12 = 0;
    std::int32_t value16 = 0;
    std::int32_t value20 = 0;
    std::int32_t value24 = 0;
    bool flag28 = false;
    bool playing = false; // read on the playing report
};

struct OvWhiteBoardInfo
{
    OvString title;
    OvString ownerUri;
};

// Outgoing stroke. The texts and the point array belong to the sender for the duration of the call.
struct OvLine
{
    std::int32_t width = 0;
    const char *color = "";
    const char *target = ""; // call address of the participant whose content the stroke belongs to
    const char *lineId = "";
    const OvPoint *points = nullptr;
    std::int32_t pointCount = 0;
    bool finished = false;
    bool whiteboardFlag = false;
};

// Incoming stroke.
struct IOvPaintLineParam
{
    std::int32_t lineValue = 0;
    std::int32_t width = 0;
    OvString colour; // "#rrggbbaa" for pens, "#00000000" for the eraser
    OvString owner;
    OvString target;
    std::int64_t reserved = 0;
    OvArray<OvPoint> points;
    bool finished = false;
};

// --- Faces ---

struct OvFacePosition
{
    std::int32_t faceId = 0;
    std::uint16_t left = 0; // 1/10000 of the picture's width or height
    std::uint16_t top = 0;
    std::uint16_t right = 0;
    std::uint16_t bottom = 0;
};

struct OvFaceDetailInfo
{
    std::int32_t id = 0;
    OvFacePosition position;
    OvString text1; // name
    OvString text2;
    OvString text3;
    OvString text4;
    OvString text5; // second line of the name plate
    OvString text6;
    std::int32_t tail = 0;
};

struct OvFace
{
    bool isLocal = false;
    OvString sourceId;
    std::int32_t type = 0; // 0 face detection, 2 electronic nameplate
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    OvArray<OvFaceDetailInfo> details;
};

// --- Statistics ---

struct OvAudioStatistics
{
    OvString codec;
    OvString name;
    std::int32_t bitRate = 0; // kbps
};

struct OvVideoStatistics
{
    OvString codec;
    OvString name; // Base64 of UTF-8 for received video
    std::int32_t bitRate = 0;
    std::int32_t frameRate = 0;
    OvString resolution;
};

struct OvStatisticsBlock
{
    OvArray<OvAudioStatistics> audioReceive;
    OvArray<OvAudioStatistics> audioSend;
    OvArray<OvVideoStatistics> videoReceive;
    OvArray<OvVideoStatistics> videoSend;
};

struct OvStatistics
{
    OvStatisticsBlock participants;
    OvStatisticsBlock content;
    std::int32_t roundTripDelay = 0;
    std::int32_t receiveBandwidth = 0;
    std::int32_t receiveJitter = 0;
    std::int32_t receivePacketLoss = 0;
    std::int32_t sendBandwidth = 0;
    std::int32_t sendJitter = 0;
    std::int32_t sendPacketLoss = 0;
    OvString encryption; // empty when the call is not encrypted
};

struct OvDetailStatistics
{
    OvString DBA;
    OvString ETC;
    OvString ARX;
    OvString ATX;
    OvString VTX;
    OvString VRX;
    OvString ROSTER;
    OvString CARX;
    OvString CATX;
    OvString CVTX;
    OvString CVRX;
};

// --- Local recording ---

struct OvLocalRecordSourceInfo
{
    OvString sourceId; // call URI; empty for the own preview and content
    std::int32_t sourceType = 0;
    std::int32_t channelId = 0;
    bool bLocalVideoSource = false;
    bool bContent = false;
};

struct OvLocalRecordLayoutElement
{
    OvLocalRecordSourceInfo sourceInfo;
    OvString displayName;
    bool isVideoReceived = false;
    bool isAudioMute = true;
    float left = 0; // fractions of the canvas
    float top = 0;
    float width = 0;
    float height = 0;
};

struct OvLocalRecordLayout
{
    std::int32_t canvasAspectWidth = 0;
    std::int32_t canvasAspectHeight = 0;
    OvArray<OvLocalRecordLayoutElement> elements;
};

struct OvLocalRecordBusinessInfo
{
    const char *title = "";
    const char *displayName = "";
    const char *meetingNumber = "";
};

struct OvLocalRecordStorePath
{
    const char *saveDir = ""; // GBK
    const char *secondPath = "";
};

struct OvLocalRecording
{
    OvString bizId;
    OvString title;
    OvString filePath;
    std::int64_t startTime = 0;
    std::int64_t size = 0;
    std::int32_t duration = 0;
};

// --- Captions and interpretation ---

struct OvAICaptionInfo
{
    OvString content;
    OvString translation;
    bool flag1 = false;
    bool flag2 = false;
    std::int32_t contentLanguage = 1; // 1 Chinese, 2 English
    std::int32_t translationLanguage = 1;
    OvString speakerName;
    OvString speakerId;
    OvString text;
    std::int32_t value = 0;
    OvString historyMessage;
};

struct OvAIMeetingNoteStatusInfo
{
    OvString statusText;
    OvString noticeText;
    OvString targetUri;
};

struct OvLanguageChannel
{
    std::int32_t languageId = -1;
    OvString nameCn;
    OvString nameEn;
};

struct OvTranlationSource
{
    std::int32_t messageType = 0; // 2 the administrator set the listener's channel
    OvString text1;
    OvString translatorAccount;
    OvArray<OvLanguageChannel> channels;
    bool flag = false;
    OvString text4;
    OvString text5;
    std::int32_t languageId = -1;
    bool originalEnable = false;
    OvString nameCn;
    OvString nameEn;
    std::int32_t translatorFirstLanguageId = -1;
    std::int32_t translatorSecondLanguageId = -1;
    bool stopListening = false;
    bool isTranslator = false;
};

} // namespace RookSDK
