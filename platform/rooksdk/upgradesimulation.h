#pragma once

#include <string>

namespace StandIn {

class StandInContext;

// The update offer and the download of its package.
class UpgradeSimulation
{
public:
    explicit UpgradeSimulation(StandInContext &context);

    // A new engine session: the version the client reported at start-up and its data folder.
    void reset(const std::string &reportedVersion, const std::string &dataDir);

    void upgradeCheck(const char *platform, const char *channel, const char *clientType);
    void upgradeDownload();
    void upgradeStopDownload();

private:
    std::string upgradePackagePath() const;
    void sendUpgradeProgress(unsigned generation, int step);

    StandInContext &context;
    // The update offer (engine thread): the version the client reported at start-up, its data folder, and
    // the package download under way. Every start or stop begins a new generation, which the pending steps
    // of the old one find and drop.
    struct UpgradeOffer
    {
        std::string reportedVersion;
        std::string dataDir;
        std::string offeredFile; // the package's name once offered
        bool downloading = false;
        unsigned generation = 0;
    };
    UpgradeOffer upgrade;
};

} // namespace StandIn
