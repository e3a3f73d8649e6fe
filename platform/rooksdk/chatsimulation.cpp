// The in-meeting chat of the stand-in: the permission record every join brings (and the host's switch in
// the password meeting), and the chat page's files and export.
#include "chatsimulation.h"

#include "callbackgate.h"
#include "enginelog.h"
#include "meetingsimulation.h"
#include "scenarios.h"

#include <cctype>

namespace StandIn {

namespace {

// Names under .invalid are reserved and do not resolve, so these addresses serve as keys:
// chatDownload compares them as text and fills in the content itself.
constexpr const char *chatFiles = "https://standin.velmora.invalid/chat/files/";
constexpr const char *chatExport = "saveChatMsg";
// Off once the chat page's files have come (35 s after it loads), so they can be handled before.
constexpr int hostSwitchesChatOffAfter = 55000;
constexpr int hostSwitchesChatOnAfter = 10000;

// The first and second chat switches move together, while the waiting room's chat to the host is
// set on its own.
RookSDK::OvIMPermission permission(const std::string &meetingId, bool chat, bool waiterChat)
{
    RookSDK::OvIMPermission record;
    record.firstChatSwitch = chat ? "on" : "off";
    record.meetingId = RookSDK::OvString(meetingId.c_str(), meetingId.size());
    record.secondChatSwitch = chat ? "on" : "off";
    record.waiterChatToHost = waiterChat ? "on" : "off";
    return record;
}

// Decodes a query value byte by byte: "a+b%20c" becomes "a b c", and "%2B" gives a real plus sign
// because decoded text is not looked at again. A '%' without two hex digits after it is kept as it
// stands; that check also keeps stoi from throwing.
std::string percentDecoded(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::string queryItem(const std::string &address, const std::string &name)
{
    const std::size_t query = address.find('?');
    if (query == std::string::npos)
        return std::string();
    std::size_t at = query + 1;
    while (at < address.size()) {
        // The last item has no '&' after it, so npos is cut to the end of the address; end + 1
        // then lies past the end and stops the loop.
        const std::size_t end = std::min(address.find('&', at), address.size());
        const std::string item = address.substr(at, end - at);
        // The '=' is part of the comparison, so "records=1" does not match "record". The value is
        // decoded only after the split, so an encoded '&' inside it does not cut it short.
        if (item.compare(0, name.size() + 1, name + "=") == 0)
            return percentDecoded(item.substr(name.size() + 1));
        at = end + 1;
    }
    return std::string();
}

} // namespace

bool chatDownload(const std::string &address, ChatFile &file)
{
    // The export is recognised by its name anywhere in the address, since its query varies, while
    // the two files below need an exact match. For an unknown address the function returns false
    // and leaves the file untouched.
    if (address.find(chatExport) != std::string::npos) {
        file.fileName = "聊天记录.txt";
        file.content = "聊天记录\n" + queryItem(address, "record") + "\n";
        return true;
    }
    if (address == std::string(chatFiles) + "agenda.txt") {
        file.fileName = "议程.txt";
        file.content = "会议议程\n1. 开场\n2. 资料讲解\n3. 讨论\n";
        file.reportsProgress = true;
        return true;
    }
    if (address == std::string(chatFiles) + "photo.png") {
        // A 1 x 1 white picture.
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
            0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08,
            0xd7, 0x63, 0xf8, 0xff, 0xff, 0x3f, 0x00, 0x05, 0xfe, 0x02, 0xfe, 0xdc, 0xcc, 0x59,
            0xe7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        file.fileName = "photo.png";
        // The length is given explicitly because the picture contains zero bytes, at which a plain
        // C string would end.
        file.content.assign(reinterpret_cast<const char *>(png), sizeof png);
        file.reportsProgress = true;
        return true;
    }
    return false;
}

void MeetingSimulation::startChat()
{
    // The id is copied now and captured by value below, so the delayed records still name this
    // meeting if the member has changed by then. Without a scripted meeting it is empty, and the
    // function ends after the first two callbacks.
    const std::string meetingId = meeting ? meeting->meetingId : std::string();
    const bool waiterChat = scenario && scenario->chatsWithWaitingRoom();
    callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onGetIMPermissionsResult(true); });
    callbacks.send([record = permission(meetingId, true, waiterChat)](RookSDK::IRookSDKCallbacks &client) {
        client.onIMPermissionChanged(record);
    });
    if (!meeting || &passwordMeeting() != meeting)
        return;
    after(hostSwitchesChatOffAfter, [this, meetingId] {
        log.engine("the host switches the chat off");
        callbacks.send([record = permission(meetingId, false, false)](RookSDK::IRookSDKCallbacks &client) {
            client.onIMPermissionChanged(record);
        });
        // Scheduled from inside the first step, so its delay counts from the moment the chat goes
        // off: off 55 s after the start, on again at 65 s.
        after(hostSwitchesChatOnAfter, [this, meetingId] {
            log.engine("the host switches the chat on");
            callbacks.send([record = permission(meetingId, true, false)](RookSDK::IRookSDKCallbacks &client) {
                client.onIMPermissionChanged(record);
            });
        });
    });
}

} // namespace StandIn
