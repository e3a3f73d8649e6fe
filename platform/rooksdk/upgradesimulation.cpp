// The stand-in's update offer: the version the client reported at start-up (up to date), or the version in
// ROOKSDK_STANDIN_UPGRADE with two note lines and a small Debian package shipped beside the library; its
// lowest supported version code comes from ROOKSDK_STANDIN_UPGRADE_MIN. A download writes the package into
// the client's data folder over about two seconds; stopping it removes the partial file.

#include "upgradesimulation.h"

#include "downloadsimulation.h"
#include "standincontext.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace StandIn {

namespace {

// Plays the update server and the downloader for the client: a check composes an offer and
// remembers its file name, a download writes the package under that name, and a stop takes it away
// again. The three client calls are noted at once and leave their work to posted tasks, which
// change the shared offer. A download is a chain of steps, each posting the next; the generation
// number and the downloading flag decide whether a step still counts. A check must have answered
// before a download can start.
constexpr const char *upgradeVersionVariable = "ROOKSDK_STANDIN_UPGRADE";
constexpr const char *upgradeMinimumVariable = "ROOKSDK_STANDIN_UPGRADE_MIN";
constexpr const char *packageBesideLibrary = "rooksdk-upgrade.deb";
constexpr const char *packageHost = "https://standin.velmora.invalid/app/";
constexpr int checkDelay = 200;
constexpr int progressSteps = 10;
constexpr int upgradeProgressInterval = 200;
constexpr int upgradeDownloadFailed = 7;
constexpr int downloadStopped = 42;

std::string environmentText(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string fileBesideLibrary(const char *file)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&fileBesideLibrary), &info) || !info.dli_fname)
        return std::string();
    const std::string library = info.dli_fname;
    return library.substr(0, library.rfind('/') + 1) + file;
}

bool readFile(const std::string &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}

} // namespace

UpgradeSimulation::UpgradeSimulation(StandInContext &context)
    : context(context)
{}

// Replacing the whole record also forgets the offered name and clears the downloading flag, so a
// download is refused until a check of the new session has answered.
void UpgradeSimulation::reset(const std::string &reportedVersion, const std::string &dataDir)
{
    upgrade = {};
    upgrade.reportedVersion = reportedVersion;
    upgrade.dataDir = dataDir;
}

std::string UpgradeSimulation::upgradePackagePath() const
{
    return upgrade.dataDir + "/app/" + upgrade.offeredFile;
}

void UpgradeSimulation::upgradeCheck(const char *platform, const char *channel, const char *clientType)
{
    context.calls.note("upgradeCheck");
    const std::string asked = std::string(platform ? platform : "") + " " + (channel ? channel : "") + " " +
                              (clientType ? clientType : "");
    // Logged as it is asked, so that a reader of the log sees every request even before its answer.
    context.log.engine("upgradeCheck " + asked);
    // Both variables are read at the call, not when the answer is composed after the delay; an
    // unset minimum becomes 0, which is what atoi makes of empty text.
    const std::string offered = environmentText(upgradeVersionVariable);
    const int minimum = std::atoi(environmentText(upgradeMinimumVariable).c_str());
    context.later(checkDelay, [this, offered, minimum] {
        const std::string version = offered.empty() ? upgrade.reportedVersion : offered;
        std::string package;
        const bool shipped = readFile(fileBesideLibrary(packageBesideLibrary), package);
        // Remembered even without a shipped package, since upgradeDownload looks for the package
        // itself. Version 3.2.0 gives velmora_3.2.0_amd64.deb.
        upgrade.offeredFile = "velmora_" + version + "_amd64.deb";
        context.log.engine("upgradeCheck offers " + version + ", minimum code " + std::to_string(minimum) +
                           (shipped ? "" : ", no package beside the library"));
        const std::string url = packageHost + upgrade.offeredFile;
        const std::string digest = shipped ? md5Hex(package) : std::string();
        const std::string notes =
            offered.empty() ? std::string() : "Meetings start faster.\nThe co-host notice can be dragged.";
        // The result only points into strings of this task and of the offer, so they have to stay
        // alive and unchanged while the client's callback reads it.
        context.callbacks.send([&](RookSDK::IRookSDKCallbacks &client) {
            RookSDK::OvUpgradeCheckResult result;
            result.version = version.c_str();
            result.fileName = upgrade.offeredFile.c_str();
            result.releaseNote = notes.c_str();
            result.md5 = digest.c_str();
            if (shipped)
                result.packageUrl = url.c_str();
            result.minVersionCode = minimum;
            client.onUpgradeCheckResult(result);
        });
    });
}

void UpgradeSimulation::upgradeDownload()
{
    context.calls.note("upgradeDownload");
    context.later(0, [this] {
        const unsigned generation = ++upgrade.generation;
        std::string package;
        if (upgrade.offeredFile.empty() || upgrade.dataDir.empty() ||
            !readFile(fileBesideLibrary(packageBesideLibrary), package)) {
            context.log.engine("upgradeDownload refused: nothing offered, or no data folder or package");
            context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
                RookSDK::OvBaseResult result;
                result.code = upgradeDownloadFailed;
                result.message = "no package";
                client.onUpgradeDownloadResult(result);
            });
            return;
        }
        ::mkdir((upgrade.dataDir + "/app").c_str(), 0755);
        // Half of the package is there at once, the rest at the end: a stop finds a partial file.
        std::ofstream(upgradePackagePath(), std::ios::binary | std::ios::trunc)
            .write(package.data(), std::streamsize(package.size() / 2));
        // Has to be set before the first step, which returns at once when no download runs.
        upgrade.downloading = true;
        context.log.engine("upgradeDownload writes " + upgradePackagePath());
        sendUpgradeProgress(generation, 0);
    });
}

// Steps run from 0 to 10, so a full download reports 0, 10, 20 and so on up to 100 percent, eleven
// reports with ten waits of 200 ms between them; the last step then completes the file.
void UpgradeSimulation::sendUpgradeProgress(unsigned generation, int step)
{
    if (generation != upgrade.generation || !upgrade.downloading)
        return;
    const double percent = 100.0 * step / progressSteps;
    context.callbacks.send(
        [percent](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadProgressChanged(percent); });
    if (step < progressSteps) {
        context.later(upgradeProgressInterval,
                      [this, generation, step] { sendUpgradeProgress(generation, step + 1); });
        return;
    }
    std::string package;
    readFile(fileBesideLibrary(packageBesideLibrary), package);
    // Truncates and writes the package from its first byte, so the half written at the start is
    // replaced, not extended.
    std::ofstream(upgradePackagePath(), std::ios::binary | std::ios::trunc)
        .write(package.data(), std::streamsize(package.size()));
    // Cleared before the result goes out, so a later stop finds no download and leaves the
    // finished file in place.
    upgrade.downloading = false;
    context.log.engine("upgradeDownload finished " + upgradePackagePath());
    context.callbacks.send(
        [](RookSDK::IRookSDKCallbacks &client) { client.onUpgradeDownloadResult(RookSDK::OvBaseResult()); });
}

void UpgradeSimulation::upgradeStopDownload()
{
    context.calls.note("upgradeStopDownload");
    context.later(0, [this] {
        if (!upgrade.downloading) {
            context.log.engine("upgradeStopDownload: no download runs");
            return;
        }
        // A step may still be queued. With the download at generation 1, the stop makes it 2 and a
        // new download 3, so the old step stays void even when downloading is true again.
        ++upgrade.generation;
        upgrade.downloading = false;
        std::remove(upgradePackagePath().c_str());
        context.log.engine("upgradeStopDownload removed " + upgradePackagePath());
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            RookSDK::OvBaseResult result;
            result.code = downloadStopped;
            client.onUpgradeDownloadResult(result);
        });
    });
}

} // namespace StandIn
