#include "demodata.h"
#include "standinengine.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace StandIn {

namespace {
constexpr int avatarAnswerDelay = 300;
constexpr std::size_t maxAvatarBytes = 5 * 1024 * 1024;
constexpr int avatarRefused = 7003;
constexpr const char *avatarHost = "https://standin.velmora.invalid/avatars/";
constexpr int nameChangeDelay = 200;
constexpr int emailVerifiedDelay = 5000;
constexpr const char *refusedDisplayName = "admin";
constexpr int displayNameRefused = 3069;
constexpr const char *takenEmail = "taken@velmora.invalid";
constexpr int emailTaken = 600001;

std::mutex avatarMutex;
std::map<std::string, std::string> avatarCopies; // address -> copy on disk
int avatarUploads = 0;

// The demo server keeps uploaded pictures for the life of the process, across engine sessions; the folder
// goes when the process ends.
struct AvatarFolder
{
    ~AvatarFolder()
    {
        std::error_code error;
        if (!path.empty())
            std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

std::string avatarFolder()
{
    static AvatarFolder folder;
    if (folder.path.empty())
        folder.path =
            std::filesystem::temp_directory_path() / ("rooksdk-standin-avatars-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(folder.path, error);
    return folder.path.string();
}

bool readWholeFile(const std::string &path, std::string &content, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    content = bytes.str();
    return !content.empty() && content.size() <= limit;
}
} // namespace

namespace Demo {
bool uploadedAvatar(const std::string &url, std::string &content)
{
    std::string copy;
    {
        std::lock_guard<std::mutex> lock(avatarMutex);
        const auto found = avatarCopies.find(url);
        if (found == avatarCopies.end())
            return false;
        copy = found->second;
    }
    return readWholeFile(copy, content, maxAvatarBytes);
}
} // namespace Demo

void StandInEngine::updateProfile(RookSDK::OvUserProfileType type, const char *value)
{
    calls.note("updateProfile");
    RookSDK::OvUpdateProfileResult result;
    result.kind = type;
    if (type == RookSDK::OvUserProfileType_DisplayName || type == RookSDK::OvUserProfileType_Email) {
        updateProfileText(type, value ? value : "");
        return;
    }
    if (type != RookSDK::OvUserProfileType_Picture) {
        logFile.engine("updateProfile of kind " + std::to_string(int(type)) +
                       " is not simulated; it answers neutrally");
        answer(avatarAnswerDelay,
               [result](RookSDK::IRookSDKCallbacks &client) { client.onUpdateProfileResult(result); });
        return;
    }
    // The client deletes the handed file once the result is in, so it is copied right away.
    std::string content;
    const std::string source = value ? value : "";
    if (!readWholeFile(source, content, maxAvatarBytes)) {
        result.code = avatarRefused;
        logFile.engine("profile picture " + source + " refused: unreadable, empty or over 5 MB");
    } else {
        std::string address;
        {
            std::lock_guard<std::mutex> lock(avatarMutex);
            address = std::string(avatarHost) + "600100-" + std::to_string(++avatarUploads) + ".png";
            const std::string copy = avatarFolder() + "/" + std::to_string(avatarUploads) + ".png";
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out.write(content.data(), std::streamsize(content.size()));
            avatarCopies[address] = copy;
        }
        result.value = RookSDK::OvString(address.c_str(), address.size());
        logFile.engine("profile picture stored as " + address);
    }
    answer(avatarAnswerDelay,
           [result](RookSDK::IRookSDKCallbacks &client) { client.onUpdateProfileResult(result); });
}

// A name or an address is taken unless it is the one the demo server knows as taken; the name reaches the
// client as a name change, the address is verified a while later as if the user opened the mail.
void StandInEngine::updateProfileText(RookSDK::OvUserProfileType type, const std::string &value)
{
    const bool name = type == RookSDK::OvUserProfileType_DisplayName;
    RookSDK::OvUpdateProfileResult result;
    result.kind = type;
    if (name && value == refusedDisplayName)
        result.code = displayNameRefused;
    else if (!name && value == takenEmail)
        result.code = emailTaken;
    logFile.engine(std::string("updateProfile ") + (name ? "displayName " : "email ") + value + " answers " +
                   std::to_string(result.code));
    answer(avatarAnswerDelay,
           [result](RookSDK::IRookSDKCallbacks &client) { client.onUpdateProfileResult(result); });
    if (result.code != 0)
        return;
    if (name) {
        later(avatarAnswerDelay + nameChangeDelay, [this, value] {
            session.account.displayName = RookSDK::OvString(value.c_str(), value.size());
            const int userId = session.account.userId;
            logFile.engine("display name changed to " + value);
            callbacks.send([userId, value](RookSDK::IRookSDKCallbacks &client) {
                client.onUserNameChanged(userId, value.c_str());
            });
        });
        return;
    }
    later(avatarAnswerDelay + emailVerifiedDelay, [this, value] {
        logFile.engine("e-mail address " + value + " verified");
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onUserHasValidateEmail(); });
    });
}

} // namespace StandIn

namespace StandIn {

namespace {
constexpr int kickOutDelayMs = 30000;
constexpr int kickOutElsewhere = 4001;
} // namespace

void StandInEngine::kickOutLater()
{
    later(kickOutDelayMs, [this] {
        if (!session.signedIn)
            return;
        logFile.engine("the demo account signed in elsewhere: kick-out " + std::to_string(kickOutElsewhere));
        callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onKickOut(RookSDK::OvKickOutReason(kickOutElsewhere));
        });
    });
}

} // namespace StandIn

namespace StandIn {

namespace {
constexpr int noticeDelayMs = 30000;
} // namespace

void StandInEngine::announceNoticeLater()
{
    later(noticeDelayMs, [this] {
        if (!session.signedIn)
            return;
        const std::string folder = Demo::webPageUrl("notice/");
        const std::string base = folder.substr(0, folder.find('?'));
        const std::string extra = "{\\\"showType\\\":1,\\\"imgUrls\\\":[\\\"" + base +
                                  "notice-a.png\\\",\\\"" + base + "notice-b.png\\\"]}";
        const std::string json = "{\"id\":\"N-0001\",\"msgType\":13,\"title\":\"演示公告\",\"msgDesc\":"
                                 "\"演示引擎的公告：新版本已上线。\",\"extra\":\"" +
                                 extra + "\"}";
        logFile.engine("notice N-0001 announced");
        callbacks.send(
            [json](RookSDK::IRookSDKCallbacks &client) { client.onReceiveNotificationMsg(json.c_str()); });
    });
}

// --- Device configuration ---

void StandInEngine::noteSwitch(const char *operation, bool on)
{
    calls.note(operation);
    logFile.engine(std::string(operation) + (on ? " 1" : " 0"));
}

void StandInEngine::setNoDisturbInCall(bool enable)
{
    noteSwitch("setNoDisturbInCall", enable);
    later(0, [this, enable] { keptDeviceConfig.noDisturbInCall = enable; });
}

void StandInEngine::setNoDisturbInHosting(bool enable)
{
    noteSwitch("setNoDisturbInHosting", enable);
    later(0, [this, enable] { keptDeviceConfig.noDisturbInHosting = enable; });
}

void StandInEngine::setEnableCallRecovery(bool enable)
{
    noteSwitch("setEnableCallRecovery", enable);
    later(0, [this, enable] { keptDeviceConfig.callRecovery = enable; });
}

void StandInEngine::setRemoteContentSharpenEnabled(bool enabled)
{
    noteSwitch("setRemoteContentSharpenEnabled", enabled);
}

void StandInEngine::setLowPerfMode(bool enable)
{
    noteSwitch("setLowPerfMode", enable);
}

} // namespace StandIn
