#pragma once

#include <rooksdkrecords.h>

#include <cstddef>
#include <map>
#include <string>

namespace StandIn {

class StandInContext;

// The log uploads of every kind and the media dump switches.
class LogUploadSimulation
{
public:
    explicit LogUploadSimulation(StandInContext &context);

    void logUpload(int kind, const char *comment);
    void cancelLogUpload();
    unsigned int getDumpFlagValue(RookSDK::OvDumpType type);
    void setMediaDumpMask(unsigned int mask);
    void saveAudioDump();

private:
    // The upload's next report after its spacing, and its end after the last one.
    void logUploadStep(unsigned upload, int kind, const std::string &comment, std::size_t step);

    StandInContext &context;
    // The log uploads under way (engine thread): each by its number in the session, with its kind. A report
    // of an upload no longer listed is dropped.
    struct LogUploads
    {
        unsigned started = 0;
        std::map<unsigned, int> running;
    };
    LogUploads logUploads;
};

} // namespace StandIn
