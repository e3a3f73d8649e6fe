// The stand-in's local content sharing (state and the own content stream), whiteboard and annotation answers,
// the X screens as monitors and the media-file check by the file's existence and its name.
#include "sharingsimulation.h"

#include "audiodevices.h"
#include "meetingsimulation.h"
#include "standincontext.h"

#include <irooksdkcallbacks.h>

#include <X11/Xlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

namespace StandIn {

namespace {

// These delays are in milliseconds, counted from the client's request or, for the content start,
// from the moment both halves were asked for.
constexpr int contentStartedDelay = 100;
constexpr int whiteboardDelay = 50;
// The board passes a stroke back to its drawer after this long, and answers a history request after that.
constexpr int whiteboardEchoDelay = 100;
constexpr int whiteboardHistoryDelay = 200;

// The file name's extension in lower case, from a wide path.
std::string extensionOf(const wchar_t *path)
{
    // Each character outside ASCII becomes one question mark; that is enough here, since the known
    // extensions are plain ASCII. A null path gives an empty text.
    std::string ascii;
    for (const wchar_t *c = path; c && *c; ++c)
        ascii += *c < 128 ? char(std::tolower(int(*c))) : '?';
    const std::size_t dot = ascii.rfind('.');
    const std::size_t slash = ascii.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: /a.b/clip has no extension, while
    // C:\x\Film.MP4 gives mp4. Both kinds of slash count as separators.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return ascii.substr(dot + 1);
}

// A wide path (UTF-32 here) as the UTF-8 the file system takes.
std::string utf8Of(const wchar_t *path)
{
    // Encodes by hand, one code point per wide character, with one to four bytes depending on its
    // size. A null path gives an empty text.
    std::string utf8;
    for (const wchar_t *c = path; c && *c; ++c) {
        const auto code = static_cast<std::uint32_t>(*c);
        if (code < 0x80) {
            utf8 += char(code);
        } else if (code < 0x800) {
            utf8 += char(0xc0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            // Three bytes cover most Chinese characters: U+4E2D becomes E4 B8 AD, from its top 4,
            // middle 6 and low 6 bits.
            utf8 += char(0xe0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3f));
            utf8 += char(0x80 | (code & 0x3f));
        } else {
            // Four bytes for everything above U+FFFF: U+1F600 becomes F0 9F 98 80.
            utf8 += char(0xf0 | ((code >> 18) & 0x07));
            utf8 += char(0x80 | ((code >> 12) & 0x3f));
            utf8 += char(0x80 | ((code >> 6) & 0x3f));
            utf8 += char(0x80 | (code & 0x3f));
        }
    }
    return utf8;
}

bool isFile(const std::string &path)
{
    struct stat status = {};
    // Only regular files count, so a folder with a name like clip.mp4 is not taken for media.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The file name in lower case, for the demo's 4K videos.
std::string lowerNameOf(const std::string &path)
{
    // Folders are cut off so that only the file's own name can mark it as 4K: /4k/clip.mp4 does
    // not.
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // tolower is undefined for negative values, which bytes of UTF-8 text can be as plain char,
    // hence the cast to unsigned.
    for (char &c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

// Holds references only; the context, the meeting and the devices must outlive this object and its
// queued tasks.
SharingSimulation::SharingSimulation(StandInContext &context, MeetingSimulation &meeting,
                                     const AudioDevices &devices)
    : context(context)
    , meeting(meeting)
    , devices(devices)
{}

// One half of starting a share; startContentCapture is the other, and they may come in either
// order. The mode and the second flag are only logged, while the third decides whether the share
// can be annotated.
void SharingSimulation::startContentSharing(RookSDK::OvDualStreamMode mode, bool second, bool third)
{
    context.calls.note("startContentSharing");
    context.log.engine("startContentSharing mode:" + std::to_string(int(mode)) +
                       " second:" + std::to_string(second) + " annotate:" + std::to_string(third));
    // The flags are changed in a queued task, as in the other requests, so that they are read and
    // written in one place.
    context.later(0, [this, third] {
        contentSharingAsked = true;
        contentAnnotatable = third;
        answerContentStarted();
    });
}

namespace {
std::string windowText(RookSDK::OvWindowHandle window)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(window));
    return text;
}
} // namespace

void SharingSimulation::startContentCapture(RookSDK::OvContentCaptureType type,
                                            const RookSDK::OvContentInfo &info, bool separateWindow)
{
    context.calls.note("startContentCapture");
    const std::string source = info.sourceName ? info.sourceName : "";
    std::string line = "startContentCapture type:" + std::to_string(int(type)) + " source:" + source;
    // A handle of zero means no window is shared, so the log line leaves it out; the region is
    // likewise logged only with a positive width and height.
    if (info.window)
        line += " window:" + windowText(info.window);
    line += " separate:" + std::to_string(separateWindow);
    if (info.width > 0 && info.height > 0)
        line += " region:" + std::to_string(info.x) + "," + std::to_string(info.y) + "," +
                std::to_string(info.width) + "," + std::to_string(info.height);
    context.log.engine(line);
    // Another video source: a second camera by its id (named as the camera list names it) or an address.
    std::string title;
    std::string kind;
    // Only cameras and network devices get a title. For any other type it stays empty, and storing
    // it below removes the title of an earlier source.
    if (type == RookSDK::OvContentCaptureType_CaptureDevice) {
        // A camera id missing from the device list is shown as the id itself, so the picture still
        // has a title.
        title = devices.nameOf(RookSDK::OvMediaDevType_Camera, source);
        if (title.empty())
            title = source;
        kind = "video input";
    } else if (type == RookSDK::OvContentCaptureType_NetworkDevice) {
        title = source;
        kind = "network video device";
    }
    // A media file is also played; its picture comes from the playback state, not from
    // otherSourceTitle.
    if (type == RookSDK::OvContentCaptureType_MediaFile)
        context.later(0, [this, source] { startMediaPlayback(source); });
    context.later(0, [this, title, kind] {
        contentCaptureAsked = true;
        otherSourceTitle = title;
        otherSourceKind = kind;
        // The title has to be stored before this, because addSharedSourcePicture reads it when the
        // pictures are drawn again.
        if (!title.empty())
            context.refreshPictures();
        answerContentStarted();
    });
}

void SharingSimulation::updateContentCaptureRegion(const char *monitor, int top, int bottom, int left,
                                                   int right)
{
    // The new region is only recorded and logged; no state of the share changes.
    context.calls.note("updateContentCaptureRegion");
    context.log.engine("updateContentCaptureRegion monitor:" + std::string(monitor ? monitor : "") +
                       " top:" + std::to_string(top) + " bottom:" + std::to_string(bottom) +
                       " left:" + std::to_string(left) + " right:" + std::to_string(right));
}

void SharingSimulation::setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle window)
{
    // Logged only, like setNotExcludeWnd: neither call keeps the handle.
    context.calls.note("setNotIgnoreCaptureWnd");
    context.log.engine("setNotIgnoreCaptureWnd " + windowText(window));
}

void SharingSimulation::setNotExcludeWnd(RookSDK::OvWindowHandle window)
{
    context.calls.note("setNotExcludeWnd");
    context.log.engine("setNotExcludeWnd " + windowText(window));
}

// The other video source's or the played video's picture in the content render window, over whatever was
// drawn there.
void SharingSimulation::addSharedSourcePicture(std::map<unsigned, TestPicture> &pictures) const
{
    const unsigned window = meeting.contentRenderWindow();
    // Without a render window there is no place for the picture.
    if (window == 0)
        return;
    if (!otherSourceTitle.empty())
        pictures[window] = TestPicture{otherSourceTitle, otherSourceKind, 1};
    // Comes second so that a playing video replaces the other source's picture in the same window.
    // Audio has no picture and leaves it as it is.
    if (media.active && media.video) {
        TestPicture played{media.name, media.timeText()};
        played.mediaPage = true;
        pictures[window] = played;
    }
}

// A share is running once both the share and its capture were asked for.
void SharingSimulation::answerContentStarted()
{
    // Called after either half of the start. It passes only once both were asked for, and not
    // again while the share is started, so a repeated request brings no second answer.
    if (!contentSharingAsked || !contentCaptureAsked || contentStarted)
        return;
    // Set before the delay, not after it, so that another request within those 100 ms does not
    // queue a second start.
    contentStarted = true;
    context.later(contentStartedDelay, [this] {
        // stopContentSharing may have cleared the flag during the delay; the start is then not
        // reported.
        if (!contentStarted)
            return;
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
            client.onContentStateChanged(RookSDK::OvContentState_Started);
        });
        meeting.setLocalContentShared(true, contentAnnotatable);
    });
}

void SharingSimulation::stopContentSharing()
{
    context.calls.note("stopContentSharing");
    context.log.engine("stopContentSharing");
    context.later(0, [this] {
        endMediaPlayback();
        // Read before the flags are cleared. A share that was asked for but never got its capture
        // is also reported as stopped; a capture alone is not.
        const bool wasRunning = contentStarted || contentSharingAsked;
        contentSharingAsked = contentCaptureAsked = contentStarted = false;
        // An empty title is the mark of no other source, so clearing it and redrawing removes the
        // picture.
        if (!otherSourceTitle.empty()) {
            otherSourceTitle.clear();
            context.refreshPictures();
        }
        if (wasRunning)
            context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) {
                client.onContentStateChanged(RookSDK::OvContentState_Stopped);
            });
        meeting.setLocalContentShared(false);
    });
}

// Ends the source but not the share: contentSharingAsked and contentStarted stay set and no stop
// is reported. A new capture can then follow, and answerContentStarted does not announce the
// running share again.
void SharingSimulation::stopContentCapture()
{
    context.calls.note("stopContentCapture");
    context.log.engine("stopContentCapture");
    context.later(0, [this] {
        endMediaPlayback();
        contentCaptureAsked = false;
        if (!otherSourceTitle.empty()) {
            otherSourceTitle.clear();
            context.refreshPictures();
        }
    });
}

void SharingSimulation::startWhiteboard()
{
    context.calls.note("startWhiteboard");
    context.log.engine("startWhiteboard");
    // The session belongs to the engine thread: the owner is read there.
    context.later(whiteboardDelay, [this] {
        RookSDK::OvWhiteBoardInfo info;
        info.title = context.session.account.displayName;
        info.ownerUri = context.session.account.callUri;
        // The board is opened in the meeting before the client is told, so it exists when the
        // client reacts.
        meeting.startOwnWhiteboard();
        context.callbacks.send(
            [&info](RookSDK::IRookSDKCallbacks &client) { client.onWhiteboardStart(info); });
    });
}

void SharingSimulation::stopWhiteboard()
{
    context.calls.note("stopWhiteboard");
    context.log.engine("stopWhiteboard");
    context.later(whiteboardDelay, [this] {
        // Closed in the meeting first, then reported, in the same order as the start.
        meeting.closeWhiteboard();
        context.callbacks.send([](RookSDK::IRookSDKCallbacks &client) { client.onWhiteboardStop(); });
    });
}

void SharingSimulation::cleanWhiteboard()
{
    context.calls.note("cleanWhiteboard");
    context.log.engine("cleanWhiteboard");
    context.later(whiteboardDelay, [this] { meeting.cleanWhiteboard(); });
}

// Serves two requests: with whiteboardFlag set the client asks for the strokes drawn so far,
// otherwise it sends a stroke. Both go to meeting.whiteboardLine, which gets the flag.
void SharingSimulation::sendWhiteboardLine(const RookSDK::OvLine &line)
{
    context.calls.note("sendWhiteboardLine");
    // The client's texts and points live only for this call: the board keeps copies.
    StandIn::BoardStroke stroke;
    stroke.width = line.width;
    stroke.colour = line.color ? line.color : "";
    // Points are copied only when there is a pointer and a positive count; otherwise the stroke
    // has none, as a history request may.
    if (line.points && line.pointCount > 0)
        stroke.points.assign(line.points, line.points + line.pointCount);
    stroke.finished = line.finished;
    const bool history = line.whiteboardFlag;
    if (history)
        context.log.engine("sendWhiteboardLine getAllLines");
    else
        context.log.engine("sendWhiteboardLine width:" + std::to_string(line.width) +
                           " color:" + stroke.colour + " points:" + std::to_string(line.pointCount) +
                           " finished:" + std::to_string(int(line.finished)));
    // The longer delay lets a stroke sent just before be echoed first: a stroke at 0 ms is handled
    // at 100, a history request at 10 ms at 210.
    context.later(history ? whiteboardHistoryDelay : whiteboardEchoDelay,
                  [this, stroke, history] { meeting.whiteboardLine(stroke, history); });
}

void SharingSimulation::startAnnotation()
{
    context.calls.note("startAnnotation");
    context.log.engine("startAnnotation");
    context.answer(whiteboardDelay, [](RookSDK::IRookSDKCallbacks &client) { client.onAnnotationStart(); });
}

void SharingSimulation::sendAnnotationLine(const RookSDK::OvLine &line)
{
    context.calls.note("sendAnnotationLine");
    const std::string colour = line.color ? line.color : "";
    const std::string target = line.target ? line.target : "";
    const std::string lineId = line.lineId ? line.lineId : "";
    context.log.engine("sendAnnotationLine width:" + std::to_string(line.width) + " color:" + colour +
                       " points:" + std::to_string(line.pointCount) + " target:" + target);
    // The client's texts and points live only for this call.
    PictureStroke stroke{colour, line.width, {}};
    // The null check is part of the loop condition, so a missing array gives a stroke without
    // points whatever the count says.
    for (int i = 0; line.points && i < line.pointCount; ++i)
        stroke.points.emplace_back(line.points[i].x, line.points[i].y);
    // The lambda is mutable because it moves its captured stroke on; in a constant lambda the move
    // would turn into a copy.
    context.later(0, [this, lineId, stroke = std::move(stroke), target]() mutable {
        // The line is acknowledged by its id before it is drawn on the remote share.
        meeting.acknowledgeAnnotationLine(lineId);
        meeting.annotateRemoteShare(std::move(stroke), target);
    });
}

void SharingSimulation::cleanAnnotation()
{
    context.calls.note("cleanAnnotation");
    context.log.engine("cleanAnnotation");
    context.later(whiteboardDelay, [this] { meeting.cleanAnnotation(); });
}

// One monitor per screen of the X display, named as the display names it.
const RookSDK::OvArray<RookSDK::OvMonitorInfo> &SharingSimulation::getMonitorList()
{
    context.calls.note("getMonitorList");
    // A null name makes Xlib take the display from the DISPLAY variable.
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        // Without a display the list is emptied, so monitors found by an earlier call do not
        // linger.
        monitors = RookSDK::OvArray<RookSDK::OvMonitorInfo>();
        return monitors;
    }
    const int count = ScreenCount(display);
    monitors = RookSDK::OvArray<RookSDK::OvMonitorInfo>(count);
    for (int i = 0; i < count; ++i) {
        // The screen number is added to the display's name: for :0 the screens are :0.0 and :0.1.
        const std::string name = std::string(DisplayString(display)) + "." + std::to_string(i);
        RookSDK::OvMonitorInfo &monitor = monitors[i];
        monitor.monitorId = name.c_str();
        monitor.name = name.c_str();
        monitor.width = DisplayWidth(display, i);
        monitor.height = DisplayHeight(display, i);
        monitor.primary = i == DefaultScreen(display);
    }
    XCloseDisplay(display);
    return monitors;
}

// A missing file is not media; audio files have no picture; the video types report a 720p picture, or 4K
// when the name says so; anything else is not media.
RookSDK::OvMediaFileInfo SharingSimulation::getMediaFileType(const wchar_t *path)
{
    context.calls.note("getMediaFileType");
    const std::string file = utf8Of(path);
    // The default record stands for no media; it is also what an existing file with an unknown
    // extension gets at the end.
    if (!isFile(file))
        return RookSDK::OvMediaFileInfo();
    static const char *const audio[] = {"mp3", "wav", "wma"};
    static const char *const video[] = {"wmv", "mp4", "mpeg", "avi", "mov", "rmvb", "mkv", "3gp"};
    const std::string extension = extensionOf(path);
    RookSDK::OvMediaFileInfo info;
    if (std::find(std::begin(audio), std::end(audio), extension) != std::end(audio)) {
        info.mediaType = RookSDK::OvMediaFileType_Audio;
    } else if (std::find(std::begin(video), std::end(video), extension) != std::end(video)) {
        info.mediaType = RookSDK::OvMediaFileType_Video;
        const std::string name = lowerNameOf(file);
        // A plain search in the lower-case name: Trip_4K.mp4 and clip2160p.mkv report 3840 x 2160,
        // any other video 1280 x 720. The file's content is not read.
        const bool uhd = name.find("4k") != std::string::npos || name.find("2160") != std::string::npos;
        info.width = uhd ? 3840 : 1280;
        info.height = uhd ? 2160 : 720;
    }
    return info;
}

} // namespace StandIn
