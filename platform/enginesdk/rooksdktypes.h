#pragma once

// Building blocks of the meeting engine's interface: its text and list types, handles and enumerations.
// Shared by the client, the stand-in engine and the test fake; free of Qt on purpose.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace RookSDK {

// Engine error code; 0 means success.
using OvError = int;

// Native window or render-target handle as the engine receives it.
using OvWindowHandle = std::uintptr_t;

// An owned, NUL-terminated 8-bit text and its length in bytes (without the terminator).
// Buffers come from the C heap. A default text is a one-byte buffer holding the terminator; copies allocate
// their own buffer; assigning a text to itself does nothing. A record filled by hand may hold a null
// pointer: c_str() then answers "" and the length is 0.
class OvString
{
public:
    OvString() { assign("", 0); }
    // A null text gives a null buffer, as the engine leaves fields it does not fill.
    OvString(const char *text)
    {
        if (text)
            assign(text, std::strlen(text));
    }
    OvString(const char *bytes, std::size_t size) { assign(bytes ? bytes : "", bytes ? size : 0); }
    OvString(const OvString &other) { assign(other.c_str(), other.size()); }
    OvString(OvString &&other) noexcept
        : data(other.data)
        , length(other.length)
    {
        other.data = nullptr;
        other.length = 0;
    }
    OvString &operator=(const OvString &other)
    {
        if (this != &other) {
            release();
            assign(other.c_str(), other.size());
        }
        return *this;
    }
    OvString &operator=(OvString &&other) noexcept
    {
        if (this != &other) {
            release();
            std::swap(data, other.data);
            std::swap(length, other.length);
        }
        return *this;
    }
    ~OvString() { release(); }

    const char *c_str() const { return data ? data : ""; }
    std::size_t size() const { return data && length > 0 ? static_cast<std::size_t>(length) : 0; }
    bool empty() const { return size() == 0; }
    bool operator==(const OvString &other) const
    {
        return size() == other.size() && std::memcmp(c_str(), other.c_str(), size()) == 0;
    }
    bool operator!=(const OvString &other) const { return !(*this == other); }

    char *data = nullptr;
    std::int32_t length = 0;

private:
    void assign(const char *bytes, std::size_t size)
    {
        data = static_cast<char *>(std::malloc(size + 1));
        if (!data)
            throw std::bad_alloc();
        std::memcpy(data, bytes, size);
        data[size] = '\0';
        length = static_cast<std::int32_t>(size);
    }
    void release()
    {
        std::free(data);
        data = nullptr;
        length = 0;
    }
};

// An owned list: element pointer and element count. A count of 0 or less, or a null pointer, is an empty
// list; nothing is ever read past the count. Copies copy every element by its own rules.
template <typename T> class OvArray
{
public:
    OvArray() = default;
    explicit OvArray(int count) { allocate(count); }
    OvArray(const T *items, int count)
    {
        allocate(items ? count : 0);
        for (int i = 0; i < size(); ++i)
            data[i] = items[i];
    }
    OvArray(const OvArray &other)
        : OvArray(other.data, other.size())
    {}
    OvArray(OvArray &&other) noexcept
        : data(other.data)
        , count(other.count)
    {
        other.data = nullptr;
        other.count = 0;
    }
    OvArray &operator=(const OvArray &other)
    {
        if (this != &other) {
            OvArray copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OvArray &operator=(OvArray &&other) noexcept
    {
        if (this != &other) {
            release();
            std::swap(data, other.data);
            std::swap(count, other.count);
        }
        return *this;
    }
    ~OvArray() { release(); }

    int size() const { return data && count > 0 ? count : 0; }
    bool empty() const { return size() == 0; }
    T &operator[](int index) { return data[index]; }
    const T &operator[](int index) const { return data[index]; }
    T *begin() { return data; }
    T *end() { return data + size(); }
    const T *begin() const { return data; }
    const T *end() const { return data + size(); }

    T *data = nullptr;
    std::int32_t count = 0;

private:
    void allocate(int n)
    {
        if (n <= 0)
            return;
        data = new T[static_cast<std::size_t>(n)]();
        count = n;
    }
    void release()
    {
        delete[] data;
        data = nullptr;
        count = 0;
    }
};

// A point of a stroke, in the 1000 x 1000 space of the wire.
struct OvPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// --- Enumerations. Values the client does not name travel unchanged. ---

enum OvLoginState : std::int32_t {
    OvLoginState_LoggedIn = 0,
    OvLoginState_LoggedOut = 3,
};

// Kick-out code sent by the server (4000, 4001 and 4006 among others).
enum OvKickOutReason : std::int32_t {
    OvKickOutReason_None = 0,
};

// Call mode of a call; 6 forces camera and microphone off, 7 is the waiting room.
enum OvCallMode : std::int32_t {
    OvCallMode_Normal = 0,
    OvCallMode_AudioOnlyForced = 6,
    OvCallMode_WaitingRoom = 7,
};

enum OvMediaDevType : std::int32_t {
    OvMediaDevType_Camera = 0,
    OvMediaDevType_Microphone = 1,
    OvMediaDevType_Speaker = 2,
};

// 0 the speaker volume, any other value the microphone volume.
enum OvAudioDataType : std::int32_t {
    OvAudioDataType_Speaker = 0,
    OvAudioDataType_Microphone = 1,
};

// Local network state: 0 good, 1 poor local network, 2 to 5 poor network.
enum OvVideoStatus : std::int32_t {
    OvVideoStatus_Good = 0,
    OvVideoStatus_PoorLocalNetwork = 1,
};

enum OvContentState : std::int32_t {
    OvContentState_Stopped = 0,
    OvContentState_Started = 1,
    OvContentState_PoorNetwork = 3,
    OvContentState_StreamLimit = 5,
};

enum OvCloudRecordState : std::int32_t {
    OvCloudRecordState_Idle = 0,
};

enum OvScheduleEvent : std::int32_t {
    OvScheduleEvent_None = 0,
};

// The one 64-bit wide enumeration of the interface.
enum OvDynUpsModuleType : std::int64_t {
    OvDynUpsModuleType_None = 0,
};

// Media dump points (values 2, 3, 5, 6, 9, 10, 12 and 13 are used by the diagnostics page).
enum OvDumpType : std::int32_t {
    OvDumpType_None = 0,
};

enum OvProxyType : std::int32_t {
    OvProxyType_System = 0,
    OvProxyType_Http = 1,
    OvProxyType_MediaForward = 2,
    OvProxyType_Socks5 = 3,
};

enum OvUserProfileType : std::int32_t {
    OvUserProfileType_DisplayName = 0,
    OvUserProfileType_Email = 1,
    OvUserProfileType_Picture = 2,
};

enum OvVerificationCodeType : std::int32_t {
    OvVerificationCodeType_Login = 0,
    OvVerificationCodeType_ResetPassword = 1,
    OvVerificationCodeType_Register = 2,
};

enum OvVerificationCodeDevice : std::int32_t {
    OvVerificationCodeDevice_Phone = 0,
    OvVerificationCodeDevice_Email = 1,
};

// Kinds of content capture (0 screen or region, 1 application window, 2 network device, 3 media file,
// 4 capture device; the sharing code uses further values).
enum OvContentCaptureType : std::int32_t {
    OvContentCaptureType_Screen = 0,
    OvContentCaptureType_AppWindow = 1,
    OvContentCaptureType_NetworkDevice = 2,
    OvContentCaptureType_MediaFile = 3,
    OvContentCaptureType_CaptureDevice = 4,
};

enum OvDualStreamMode : std::int32_t {
    OvDualStreamMode_None = 0,
};

enum OvMediaFileType : std::int32_t {
    OvMediaFileType_Unsupported = 0,
    OvMediaFileType_Audio = 1,
    OvMediaFileType_Video = 3,
};

enum OvMediaFileEventType : std::int32_t {
    OvMediaFileEventType_OPEN = 0,
    OvMediaFileEventType_STATE = 1,
    OvMediaFileEventType_PLAY = 2,
    OvMediaFileEventType_PAUSE = 3,
    OvMediaFileEventType_STOP = 4,
    OvMediaFileEventType_PROGRESS = 5,
};

enum OvUnityLayoutMode : std::int32_t {
    OvUnityLayoutMode_Default = 0,
};

enum OvLocalRecordType : std::int32_t {
    OvLocalRecordType_Default = 0,
};

enum OvLocalRecordMode : std::int32_t {
    OvLocalRecordMode_Default = 0,
};

enum OvVideoResolution : std::int32_t {
    OvVideoResolution_Default = 0,
};

enum OvLocalRecordErrorType : std::int32_t {
    OvLocalRecordErrorType_None = 0,
};

enum OvVirtualBgMode : std::int32_t {
    OvVirtualBgMode_Off = 0,
    OvVirtualBgMode_Blur = 1,
    OvVirtualBgMode_Picture = 2,
};

enum OvBeautyStyle : std::int32_t {
    OvBeautyStyle_None = 0,
};

enum OvFilterStyle : std::int32_t {
    OvFilterStyle_None = 0,
};

// Far-end camera control command.
enum OvFECCCommand : std::int32_t {
    OvFECCCommand_None = 0,
};

enum OvAICaptionLanguage : std::int32_t {
    OvAICaptionLanguage_Off = 0,
    OvAICaptionLanguage_Chinese = 1,
    OvAICaptionLanguage_English = 2,
};

enum OvVideoProfile : std::int32_t {
    OvVideoProfile_Default = 0,
};

// Kinds of log upload.
enum OvLogUploadType : std::int32_t {
    OvLogUploadType_Logs = 0,
    OvLogUploadType_CrashDumps = 1,
    OvLogUploadType_AudioEngineDumps = 2,
};

// Capability ids the client and the server agree on.
enum OvAbilityType : std::int32_t {
    OvAbilitySingleEmailFindPwd = 1,
    OvAbilityAPIGateway = 2,
    OvAbilityIMSendDocument = 6,
    OvAbilityChangeSitePath = 7,
    OvAbilityIMSendImage = 13,
    OvAbilityPublicServer = 15,
    OvAbilityPrivateServerV6 = 16,
    OvAbilityDynamicErrorCode = 18,
    OvAbilityMeetingControlVideo = 21,
};

} // namespace RookSDK
