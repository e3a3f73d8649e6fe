#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace StandIn {

class EngineLog;

// A stroke composed into shared content, as the participants' engines send it: points in the wire's
// 1000 x 1000 space over the content, width in content pixels, colour "#rrggbbaa" ("#00000000" erases).
struct PictureStroke
{
    std::string colour;
    int width = 0;
    std::vector<std::pair<int, int>> points = {};
};

// What the engine shows in one render window.
struct TestPicture
{
    std::string title;      // a participant's name
    std::string subtitle;   // the participant's call address, readable in any font
    int tint = 0;           // selects the colour of the name band
    bool page = false;      // shared content: a white page with a grey grid and the sharer's name
    bool mirrored = false;  // the bars run the other way; the texts stay readable
    bool mediaPage = false; // a played video: a dark blue page with the file's name and the time
    // A steered camera's position in percent: the bars slide sideways with the pan (wrapping around),
    // their lower edge follows the tilt and the zoom widens them (100 doubles them).
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    // A page's content size, which the window shows fitted, centred and of its aspect ratio (as the
    // client lays its annotation overlay over it), and the strokes drawn into it, in order.
    int contentWidth = 0;
    int contentHeight = 0;
    std::vector<PictureStroke> strokes = {};
    // The AI video effects of an own picture. background 1 (blur) greys the bars left and right of the
    // middle third, where the person sits, and 2 (a picture) paints them teal; beauty lightens the middle
    // third and a filter tints the bars, each by its level in percent; a digital human replaces the
    // picture by a dark one with a light figure. effects names them all in the name box's second line.
    int background = 0;
    int beautyLevel = 0;
    int filterLevel = 0;
    bool digitalHuman = false;
    std::string effects = {};
};

// Draws the test picture (colour bars, a name, a moving frame counter) into the client's native render
// windows over the engine's own X connection. Runs on the engine thread only. Nothing is drawn without an
// X display, or when the client does not run on X (offscreen, Wayland), since its window ids would then
// not name X windows of its own; ids that name no window are dropped.
class TestPictureRenderer
{
public:
    explicit TestPictureRenderer(EngineLog &log);
    TestPictureRenderer(const TestPictureRenderer &) = delete;
    TestPictureRenderer &operator=(const TestPictureRenderer &) = delete;
    ~TestPictureRenderer();

    void setPictures(std::map<unsigned, TestPicture> pictures);
    bool wantsFrames() const;
    void drawFrame();
    void close();

private:
    struct Connection;

    bool connect();
    void forget(unsigned window);

    EngineLog &log;
    std::map<unsigned, TestPicture> pictures;
    std::set<unsigned> invalidWindows;
    std::unique_ptr<Connection> connection;
    bool drawing = false; // between the first frame of a session and its close
    bool unavailable = false;
    unsigned long frame = 0;
};

} // namespace StandIn
