#pragma once

#include <string>

namespace StandIn {

class StandInContext;

// MD5 (RFC 1321) of the bytes, as 32 lowercase hexadecimal digits.
std::string md5Hex(const std::string &input);

// The downloads of the demo server's addresses: participants' avatars, an export file, virtual backgrounds,
// a live broadcast's invitation codes, uploaded profile pictures and the chat's files and export.
class DownloadSimulation
{
public:
    explicit DownloadSimulation(StandInContext &context);

    void downloadFile(const char *url, const char *folder);
    void cancelDownload(const char *id);

private:
    StandInContext &context;
};

} // namespace StandIn
