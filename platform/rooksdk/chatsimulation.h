#pragma once

#include <string>

// The stand-in chat service's side in the engine: the files its page links to and the chat-record export.
namespace StandIn {

struct ChatFile
{
    std::string fileName; // the name the server proposes
    std::string content;
    bool reportsProgress = false;
};

// The chat's downloadable address: a file of the page or a "saveChatMsg" export (its "record" item is the
// record's text). False for any other address.
bool chatDownload(const std::string &address, ChatFile &file);

} // namespace StandIn
