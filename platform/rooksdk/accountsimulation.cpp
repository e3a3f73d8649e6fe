// The account's profile (its name, e-mail address and picture) and the kick-out of the demo account signed in
// elsewhere.

#include "accountsimulation.h"

#include "demodata.h"
#include "standincontext.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace StandIn {

namespace {
// Counted from the call, like the other delays: a name change follows at 300 + 200 and the
// verified address at 300 + 5000.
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
constexpr int kickOutDelayMs = 30000;
constexpr int kickOutElsewhere = 4001;

// Guards the map and the counter, and also the folder's path, as avatarFolder is called with it
// held.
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
    // The path is settled at the first upload, with the process id in it to keep processes running
    // side by side apart. The directory is created on each call, so one deleted in the meantime
    // comes back.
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
    // An empty file counts as a failure, and a file of exactly the limit is accepted. content has
    // been overwritten by then even when the answer is false, so callers use it only on true.
    return !content.empty() && content.size() <= limit;
}
} // namespace

namespace Demo {
bool uploadedAvatar(const std::string &url, std::string &content)
{
    std::string copy;
    {
        // The lock covers only the lookup. The file can be read without it, because each upload
        // gets a number of its own and no stored copy is written a second time.
        std::lock_guard<std::mutex> lock(avatarMutex);
        const auto found = avatarCopies.find(url);
        if (found == avatarCopies.end())
            return false;
        copy = found->second;
    }
    return readWholeFile(copy, content, maxAvatarBytes);
}
} // namespace Demo

void AccountSimulation::updateProfile(RookSDK::OvUserProfileType type, const char *value)
{
    // Names and e-mail addresses go on to updateProfileText, pictures are handled here, and any
    // other kind gets a result carrying just its kind. Each path answers through context.answer,
    // with the result captured by value because this call has returned by the time a delayed
    // answer is due.
    context.calls.note("updateProfile");
    RookSDK::OvUpdateProfileResult result;
    result.kind = type;
    if (type == RookSDK::OvUserProfileType_DisplayName || type == RookSDK::OvUserProfileType_Email) {
        updateProfileText(type, value ? value : "");
        return;
    }
    if (type != RookSDK::OvUserProfileType_Picture) {
        context.log.engine("updateProfile of kind " + std::to_string(int(type)) +
                           " is not simulated; it answers neutrally");
        context.answer(avatarAnswerDelay, [result](RookSDK::IRookSDKCallbacks &client) {
            client.onUpdateProfileResult(result);
        });
        return;
    }
    // The client deletes the handed file once the result is in, so it is copied right away.
    std::string content;
    // A null value becomes an empty path, which cannot be opened and so ends as a refused picture.
    const std::string source = value ? value : "";
    if (!readWholeFile(source, content, maxAvatarBytes)) {
        result.code = avatarRefused;
        context.log.engine("profile picture " + source + " refused: unreadable, empty or over 5 MB");
    } else {
        std::string address;
        {
            std::lock_guard<std::mutex> lock(avatarMutex);
            // The number is raised here and used again for the file, so the address ending in
            // 600100-1.png belongs to the copy 1.png.
            address = std::string(avatarHost) + "600100-" + std::to_string(++avatarUploads) + ".png";
            const std::string copy = avatarFolder() + "/" + std::to_string(avatarUploads) + ".png";
            // Declared after the lock, the stream is closed before the lock is released, so
            // whoever finds the address in the map finds the file already written out.
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out.write(content.data(), std::streamsize(content.size()));
            avatarCopies[address] = copy;
        }
        result.value = RookSDK::OvString(address.c_str(), address.size());
        context.log.engine("profile picture stored as " + address);
    }
    context.answer(avatarAnswerDelay,
                   [result](RookSDK::IRookSDKCallbacks &client) { client.onUpdateProfileResult(result); });
}

// A name or an address is taken unless it is the one the demo server knows as taken; the name reaches the
// client as a name change, the address is verified a while later as if the user opened the mail.
void AccountSimulation::updateProfileText(RookSDK::OvUserProfileType type, const std::string &value)
{
    const bool name = type == RookSDK::OvUserProfileType_DisplayName;
    RookSDK::OvUpdateProfileResult result;
    result.kind = type;
    // Each refusal applies to its own kind only: the refused name is accepted as an address, and
    // the taken address as a name.
    if (name && value == refusedDisplayName)
        result.code = displayNameRefused;
    else if (!name && value == takenEmail)
        result.code = emailTaken;
    context.log.engine(std::string("updateProfile ") + (name ? "displayName " : "email ") + value +
                       " answers " + std::to_string(result.code));
    context.answer(avatarAnswerDelay,
                   [result](RookSDK::IRookSDKCallbacks &client) { client.onUpdateProfileResult(result); });
    // A refused change ends with its answer; nothing in the session changes and no later notice is
    // sent.
    if (result.code != 0)
        return;
    if (name) {
        // value is captured as a copy, since the caller's string may be gone when this runs. The
        // delay includes that of the answer, so the change comes after the result.
        context.later(avatarAnswerDelay + nameChangeDelay, [this, value] {
            // The session keeps the old name until this moment, not just until the answer.
            context.session.account.displayName = RookSDK::OvString(value.c_str(), value.size());
            const int userId = context.session.account.userId;
            context.log.engine("display name changed to " + value);
            // The callback carries its own copies of the id and the name, so it does not read the
            // session, and the pointer handed to the client stays good for the length of the call.
            context.callbacks.send([userId, value](RookSDK::IRookSDKCallbacks &client) {
                client.onUserNameChanged(userId, value.c_str());
            });
        });
        return;
    }
    // Only a notice is sent here; unlike the name, the address is not written to the session's
    // account.
    context.later(avatarAnswerDelay + emailVerifiedDelay, [this, value] {
        context.log.engine("e-mail address " + value + " verified");
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onUserHasValidateEmail(); });
    });
}

void AccountSimulation::kickOutLater()
{
    context.later(kickOutDelayMs, [this] {
        // Checked when the 30 seconds are over rather than when the kick-out is planned, so an
        // account that has signed out by then is not kicked out.
        if (!context.session.signedIn)
            return;
        context.log.engine("the demo account signed in elsewhere: kick-out " +
                           std::to_string(kickOutElsewhere));
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onKickOut(RookSDK::OvKickOutReason(kickOutElsewhere));
        });
    });
}

} // namespace StandIn
