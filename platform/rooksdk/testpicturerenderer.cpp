/*
 * Paints moving test pictures, shared pages and media pages into X11 windows that are known only
 * by their ids. setPictures() replaces the table of windows and pictures, and drawFrame() connects
 * on first need, composes each picture in an off-screen pixmap and copies it to its window. X
 * reports a bad window id asynchronously, so the error handler collects failed ids and drawFrame()
 * drops those windows after a sync. close() ends the session and gives the error handler back, but
 * keeps the display and its fonts for the next connect().
 */
#include "testpicturerenderer.h"

#include "enginelog.h"

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace StandIn {

namespace {

// The X error handler is process-wide: errors on the engine's own connection (a window id the client
// handed over that names no window) are only recorded; errors on any other connection go on to the handler
// that was installed before.
std::atomic<Display *> ownDisplay{nullptr};
// Set by connect() and used twice: recordXError() forwards errors of other connections to it, and
// close() reinstalls it.
XErrorHandler previousHandler = nullptr;
std::mutex failedMutex;
std::set<unsigned long> failedResources;

// Runs inside Xlib's error processing, where issuing further requests on the display is not
// allowed, so it only notes the id. The id need not be a window: it can also name a pixmap or
// another resource, which forget() later ignores.
int recordXError(Display *display, XErrorEvent *error)
{
    if (display == ownDisplay.load()) {
        std::lock_guard<std::mutex> lock(failedMutex);
        failedResources.insert(error->resourceid);
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// Swapping under the lock empties the shared set in the same step, so each recorded failure is
// handed out once.
std::set<unsigned long> takeFailedResources()
{
    std::lock_guard<std::mutex> lock(failedMutex);
    std::set<unsigned long> failed;
    failed.swap(failedResources);
    return failed;
}

// An empty result means that drawing may go ahead. An unset QT_QPA_PLATFORM counts as X, and only
// the prefix is compared, so "xcb:option" passes while "offscreen" is refused.
std::string refusalReason()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "no X display";
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
        return std::string("the client does not run on X (QT_QPA_PLATFORM=") + platform + ")";
    return {};
}

struct Rgb
{
    unsigned char r, g, b;
};

constexpr Rgb bars[] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                        {235, 16, 235},  {235, 16, 16},  {16, 16, 235}};
// The picture's tint number is reduced modulo the length of this table, so adding an entry changes
// the colour that larger numbers get.
constexpr Rgb tints[] = {{40, 90, 160}, {170, 70, 40}, {40, 140, 80}, {120, 60, 150}, {150, 120, 30}};

// Maps a channel value of 0 to 255 onto the bits of one visual mask, which must be contiguous. For
// 235 and the mask 0xf800, shift is 11 and maximum is 31, so 235 * 31 / 255 gives 28 and the
// result is 0xe000.
unsigned long scaled(unsigned value, unsigned long mask)
{
    // Without this exit the search for the lowest set bit below would never find one.
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & (1ul << shift)))
        ++shift;
    const unsigned long maximum = mask >> shift;
    return ((value * maximum / 255) << shift) & mask;
}

// Computes the pixel value from the visual's masks instead of asking the server for a colour, so
// it costs no round trip per rectangle.
unsigned long pixelOf(const XWindowAttributes &attributes, Rgb colour)
{
    const Visual *visual = attributes.visual;
    // The masks are of use only for these two visual classes. On others the colour falls back to
    // black or white by its sum: yellow {235, 235, 16} adds up to 486 and turns white, blue {16,
    // 16, 235} adds up to 267 and turns black.
    if (!visual || (visual->c_class != TrueColor && visual->c_class != DirectColor)) {
        const int brightness = colour.r + colour.g + colour.b;
        return brightness > 380 ? WhitePixelOfScreen(attributes.screen)
                                : BlackPixelOfScreen(attributes.screen);
    }
    const unsigned long colourBits = visual->red_mask | visual->green_mask | visual->blue_mask;
    // Depth 32 is handled apart because shifting a 32-bit unsigned long by 32 is undefined. With
    // three 8-bit channels, depth 24 leaves no spare bits, while depth 32 leaves 0xff000000.
    const unsigned long depthMask = attributes.depth >= 32 ? 0xfffffffful : (1ul << attributes.depth) - 1;
    // A 32-bit visual carries alpha in the remaining bits; an opaque picture sets them all.
    return scaled(colour.r, visual->red_mask) | scaled(colour.g, visual->green_mask) |
           scaled(colour.b, visual->blue_mask) | (depthMask & ~colourBits);
}

// The core fonts know no Chinese; without a client-side font every character outside ASCII becomes "?".
std::string asciiOnly(const std::string &text)
{
    std::string result;
    // In UTF-8 a byte from 0xc0 up starts a character and 0x80 to 0xbf continue it. Dropping the
    // continuation bytes gives one "?" per character, so a three-byte Chinese character does not
    // become three.
    for (unsigned char c : text) {
        if (c < 0x80)
            result += static_cast<char>(c);
        else if (c >= 0xc0)
            result += '?';
    }
    return result;
}

// Where a window shows its content: fitted, centred and of the content's aspect ratio; scale is window
// pixels per content pixel.
struct ContentArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1;
};

// Compares the aspect ratios to decide which side fills the window. Content of 1600 x 900 in an
// 800 x 600 window is the wider one, so the width stays 800, the height becomes 450, y is 75 and
// scale is 0.5.
ContentArea contentArea(int windowWidth, int windowHeight, const TestPicture &picture)
{
    ContentArea area{0, 0, windowWidth, windowHeight, 1};
    // Without usable sizes the whole window is the area at scale 1, which also avoids the
    // divisions by zero below.
    if (picture.contentWidth < 1 || picture.contentHeight < 1 || windowWidth < 1 || windowHeight < 1)
        return area;
    const double content = double(picture.contentWidth) / picture.contentHeight;
    double width = windowWidth;
    double height = windowHeight;
    if (content > double(windowWidth) / windowHeight)
        height = picture.contentHeight * width / picture.contentWidth;
    else
        width = picture.contentWidth * height / picture.contentHeight;
    area.x = static_cast<int>(std::floor((windowWidth - width) / 2 + 0.5));
    area.y = static_cast<int>(std::floor((windowHeight - height) / 2 + 0.5));
    area.width = static_cast<int>(width);
    area.height = static_cast<int>(height);
    area.scale = width / picture.contentWidth;
    return area;
}

// The wire's 1000 x 1000 space onto the area; one point becomes a dot.
std::vector<XPoint> onArea(const std::vector<std::pair<int, int>> &points, const ContentArea &area)
{
    // XPoint holds 16-bit coordinates. A point far outside the area is pinned to the limit instead
    // of wrapping round to the opposite side.
    const auto clamped = [](long value) {
        return static_cast<short>(std::max<long>(SHRT_MIN, std::min<long>(SHRT_MAX, value)));
    };
    std::vector<XPoint> mapped;
    for (const auto &point : points)
        mapped.push_back(XPoint{clamped(area.x + long(point.first) * area.width / 1000),
                                clamped(area.y + long(point.second) * area.height / 1000)});
    // A line needs two points. Doubling the single one gives a line of no length, which the round
    // caps of the pen turn into a disc as wide as the stroke.
    if (mapped.size() == 1)
        mapped.push_back(mapped.front());
    return mapped;
}

// "#rrggbb" or "#rrggbbaa"; a colour of alpha 0 erases.
bool parseColour(const std::string &text, Rgb &colour, bool &erases)
{
    // Length, leading sign and digits are all checked before any conversion, because std::stoul
    // throws on text that is not a number. On false, colour and erases are left untouched.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    const auto byte = [&text](std::size_t at) {
        return static_cast<unsigned char>(std::stoul(text.substr(at, 2), nullptr, 16));
    };
    // The digit pairs start at positions 1, 3 and 5, with alpha at 7. "#ff800080" gives 255, 128,
    // 0 and does not erase: an alpha other than zero is ignored and the stroke is drawn opaque.
    colour = {byte(1), byte(3), byte(5)};
    erases = text.size() == 9 && byte(7) == 0;
    return true;
}

} // namespace

// Holds the display with the fonts and graphics contexts made on it. The fonts last as long as the
// connection, while the contexts come and go with the windows and are all freed by close().
struct TestPictureRenderer::Connection
{
    Display *display = nullptr;
    // Names are mostly Chinese: a font chosen by language, drawn on the client side.
    XftFont *textFont = nullptr;
    // The server-side fallback that drawText() uses through the graphics context when no
    // client-side drawing is possible.
    XFontStruct *font = nullptr;
    // One context per window that has been drawn to. setPictures() also reads the keys as the list
    // of windows that may still show a picture and need blanking.
    std::map<unsigned, GC> contexts;

    // Creates the context on first use and keeps it for later frames. X ties a context to the
    // screen and depth of the drawable it was made for, so it also fits the canvas pixmaps, which
    // are created with the window's depth.
    GC contextFor(unsigned window)
    {
        auto found = contexts.find(window);
        if (found != contexts.end())
            return found->second;
        GC context = XCreateGC(display, window, 0, nullptr);
        // If the font did not load, the context keeps the server's default font.
        if (font)
            XSetFont(display, context, font->fid);
        contexts.emplace(window, context);
        return context;
    }

    // Frees the context without painting, unlike the path in setPictures(), because the window it
    // belonged to cannot be drawn to.
    void dropContext(unsigned window)
    {
        auto found = contexts.find(window);
        if (found == contexts.end())
            return;
        XFreeGC(display, found->second);
        contexts.erase(found);
    }

    // A shared page: white, a thin grey grid every 40 pixels, the sharer's name at the left half-way down,
    // where the meeting window's own labels over the video leave it readable.
    void drawPage(Drawable canvas, GC context, const XWindowAttributes &attributes,
                  const TestPicture &picture)
    {
        const int width = attributes.width;
        const int height = attributes.height;
        XSetForeground(display, context, pixelOf(attributes, {255, 255, 255}));
        XFillRectangle(display, canvas, context, 0, 0, static_cast<unsigned>(width),
                       static_cast<unsigned>(height));
        XSetForeground(display, context, pixelOf(attributes, {215, 215, 215}));
        for (int x = 0; x < width; x += 40)
            XDrawLine(display, canvas, context, x, 0, x, height);
        for (int y = 0; y < height; y += 40)
            XDrawLine(display, canvas, context, 0, y, width, y);
        const int middle = height / 2;
        drawText(canvas, context, attributes, 16, middle, picture.title, {60, 60, 60});
        drawText(canvas, context, attributes, 16, middle + 20, picture.subtitle, {60, 60, 60});
    }

    // The strokes, in order, over the content as the window shows it: a pen draws in its colour, an eraser
    // brings the page back under its path.
    void drawStrokes(Drawable canvas, GC context, const XWindowAttributes &attributes,
                     const TestPicture &picture)
    {
        // Strokes are placed relative to the fitted content, not the window, so they keep their
        // position on the content when the window changes its shape.
        const ContentArea area = contentArea(attributes.width, attributes.height, picture);
        if (area.width < 1 || area.height < 1)
            return;
        // A context of its own keeps line widths and clip masks out of the window's cached
        // context, which later drawing reuses.
        GC pen = XCreateGC(display, canvas, 0, nullptr);
        // The clean page that erasers copy from is made at the first eraser stroke and then shared
        // by later ones, so a picture without erasers does not pay for it.
        Pixmap page = None;
        for (const PictureStroke &stroke : picture.strokes) {
            Rgb colour{};
            bool erases = false;
            // A stroke with an unreadable colour or no points is skipped, and the strokes after it
            // are still drawn.
            if (!parseColour(stroke.colour, colour, erases) || stroke.points.empty())
                continue;
            std::vector<XPoint> points = onArea(stroke.points, area);
            // The width scales with the content: 10 at scale 0.5 becomes 5. The minimum is 1
            // because X treats width 0 as a special thin line.
            const int width = std::max(1, static_cast<int>(std::lround(stroke.width * area.scale)));
            if (!erases) {
                XSetForeground(display, pen, pixelOf(attributes, colour));
                XSetLineAttributes(display, pen, static_cast<unsigned>(width), LineSolid, CapRound,
                                   JoinRound);
                XDrawLines(display, canvas, pen, points.data(), static_cast<int>(points.size()),
                           CoordModeOrigin);
                continue;
            }
            if (page == None) {
                page = XCreatePixmap(display, canvas, static_cast<unsigned>(attributes.width),
                                     static_cast<unsigned>(attributes.height),
                                     static_cast<unsigned>(attributes.depth));
                drawPage(page, context, attributes, picture);
            }
            // An eraser's path is drawn into a one-bit mask: 1 where the stroke runs, 0 elsewhere.
            // A new pixmap has undefined contents, so it is filled with 0 first.
            Pixmap path = XCreatePixmap(display, canvas, static_cast<unsigned>(attributes.width),
                                        static_cast<unsigned>(attributes.height), 1);
            // The pen cannot be used here, because a context works only on drawables of its own
            // depth and the mask has depth 1.
            GC pathPen = XCreateGC(display, path, 0, nullptr);
            XSetForeground(display, pathPen, 0);
            XFillRectangle(display, path, pathPen, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height));
            XSetForeground(display, pathPen, 1);
            XSetLineAttributes(display, pathPen, static_cast<unsigned>(width), LineSolid, CapRound,
                               JoinRound);
            XDrawLines(display, path, pathPen, points.data(), static_cast<int>(points.size()),
                       CoordModeOrigin);
            // With the mask set, the copy changes only the pixels under the stroke. Earlier
            // strokes vanish there, and later ones can be drawn over the restored page.
            XSetClipMask(display, pen, path);
            XCopyArea(display, page, canvas, pen, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), 0, 0);
            // The pen is reused for the following strokes, which would otherwise appear only
            // inside this eraser's path.
            XSetClipMask(display, pen, None);
            XFreeGC(display, pathPen);
            XFreePixmap(display, path);
        }
        if (page != None)
            XFreePixmap(display, page);
        XFreeGC(display, pen);
    }

    // A played video: dark blue, the file's name and the time in white, left of the middle and clear of
    // the player's fold tab at the window's left edge.
    void drawMediaPage(Drawable canvas, GC context, const XWindowAttributes &attributes,
                       const TestPicture &picture)
    {
        XSetForeground(display, context, pixelOf(attributes, {20, 40, 120}));
        XFillRectangle(display, canvas, context, 0, 0, static_cast<unsigned>(attributes.width),
                       static_cast<unsigned>(attributes.height));
        const int left = attributes.width / 4;
        const int middle = attributes.height / 2;
        drawText(canvas, context, attributes, left, middle, picture.title, {255, 255, 255});
        drawText(canvas, context, attributes, left, middle + 20, picture.subtitle, {255, 255, 255});
    }

    // Paints straight into the window, without a pixmap. If the window no longer exists, the
    // attribute query fails and nothing is painted.
    void blank(unsigned window, GC context)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            return;
        XSetForeground(display, context, BlackPixelOfScreen(attributes.screen));
        XFillRectangle(display, window, context, 0, 0, static_cast<unsigned>(attributes.width),
                       static_cast<unsigned>(attributes.height));
        // Sends the requests out now, because drawFrame() returns at once when no pictures are
        // left and so may not send them later.
        XFlush(display);
    }

    // Draws UTF-8 text through Xft if it can, otherwise an ASCII rendering with the core font. In
    // both cases y is the baseline, not the top of the text.
    void drawText(Drawable target, GC context, const XWindowAttributes &attributes, int x, int y,
                  const std::string &text, Rgb colour)
    {
        // draw is null both when the font is missing and when Xft cannot create the drawing
        // object, so the one check below covers both.
        XftDraw *draw =
            textFont ? XftDrawCreate(display, target, attributes.visual, attributes.colormap) : nullptr;
        if (!draw) {
            const std::string ascii = asciiOnly(text);
            XSetForeground(display, context, pixelOf(attributes, colour));
            XDrawString(display, target, context, x, y, ascii.c_str(), static_cast<int>(ascii.size()));
            return;
        }
        // XRender channels have 16 bits. Multiplying by 257 spreads the 8-bit range evenly over
        // them, so 255 becomes 65535 and 0 stays 0.
        const XRenderColor value{static_cast<unsigned short>(colour.r * 257),
                                 static_cast<unsigned short>(colour.g * 257),
                                 static_cast<unsigned short>(colour.b * 257), 0xffff};
        XftColor ink;
        // If the colour cannot be allocated the text is left out, but the drawing object is still
        // destroyed.
        if (XftColorAllocValue(display, attributes.visual, attributes.colormap, &value, &ink)) {
            XftDrawStringUtf8(draw, &ink, textFont, x, y, reinterpret_cast<const FcChar8 *>(text.c_str()),
                              static_cast<int>(text.size()));
            XftColorFree(display, attributes.visual, attributes.colormap, &ink);
        }
        XftDrawDestroy(draw);
    }
};

TestPictureRenderer::TestPictureRenderer(EngineLog &log)
    : log(log)
{}

TestPictureRenderer::~TestPictureRenderer()
{
    close();
}

// Replaces the whole table, so a window missing from the new one is no longer drawn. Known bad ids
// are taken out first, and the cached contexts are then compared with what remains.
void TestPictureRenderer::setPictures(std::map<unsigned, TestPicture> newPictures)
{
    // If 5 is a known bad id, a new table with 5 and 6 loses the 5. A later table without 5 clears
    // the memory of it, and the next one that names 5 keeps it.
    for (auto it = invalidWindows.begin(); it != invalidWindows.end();) {
        if (newPictures.erase(*it))
            ++it;
        else
            it = invalidWindows.erase(it); // handed over again later, it is tried again
    }
    if (connection) {
        // Only windows with a context have been drawn to, so only these need blanking. The context
        // is freed after blank() because blank() paints with it.
        for (auto it = connection->contexts.begin(); it != connection->contexts.end();) {
            if (newPictures.count(it->first)) {
                ++it;
            } else {
                // A window that no longer gets a picture (a stopped camera) goes black, as a real
                // engine's renderer leaves it, instead of keeping its last frame.
                connection->blank(it->first, it->second);
                XFreeGC(connection->display, it->second);
                it = connection->contexts.erase(it);
            }
        }
    }
    pictures = std::move(newPictures);
}

// Turns false after a failed connect() and stays so until close() clears the failure, which lets a
// caller do without frames that could not be drawn.
bool TestPictureRenderer::wantsFrames() const
{
    return !pictures.empty() && !unavailable;
}

// Starts a drawing session, or reports that one is running. The first call opens the display and
// loads the fonts; after a close() only the error handler has to be installed again.
bool TestPictureRenderer::connect()
{
    if (drawing)
        return true;
    // The failure is remembered, so the reason is logged once and not again for every frame.
    if (unavailable)
        return false;
    const std::string refusal = refusalReason();
    if (!refusal.empty()) {
        unavailable = true;
        log.engine("render windows are not drawn: " + refusal);
        return false;
    }
    if (!connection) {
        // The connection stays open for the life of the library: closed and opened again for every
        // session, the new display's first font query hung or aborted Xlib now and then under load.
        static std::once_flag threadsInitialised;
        // Xlib's locking has to be set up before the display is opened, and call_once keeps this
        // to one time per process, however many renderers there are.
        std::call_once(threadsInitialised, [] { XInitThreads(); });
        Display *display = XOpenDisplay(nullptr);
        if (!display) {
            unavailable = true;
            log.engine("render windows are not drawn: the X display cannot be opened");
            return false;
        }
        connection = std::make_unique<Connection>();
        connection->display = display;
        // Stored before the handler is installed, so that recordXError() recognises this
        // connection from the first error on.
        ownDisplay.store(display);
        // Either font may come back null. drawText() and contextFor() check for that, so a missing
        // font does not stop the pictures.
        connection->textFont = XftFontOpenName(display, DefaultScreen(display), ":lang=zh-cn:pixelsize=13");
        connection->font = XLoadQueryFont(display, "fixed");
    }
    // If the handler was already ours it must not be stored as the previous one: recordXError()
    // would then call itself without end for an error on another connection.
    XErrorHandler replaced = XSetErrorHandler(recordXError);
    if (replaced != recordXError)
        previousHandler = replaced;
    drawing = true;
    log.engine(std::string("drawing test pictures into the render windows on display ") +
               DisplayString(connection->display));
    return true;
}

// Gives up one window and remembers its id, so that setPictures() filters it out while the client
// keeps handing it over.
void TestPictureRenderer::forget(unsigned window)
{
    // Ids that belong to no picture end here. These are pixmaps and other resources, and windows
    // already dropped in the same frame, so a bad window is logged once.
    if (!pictures.erase(window))
        return;
    invalidWindows.insert(window);
    if (connection)
        connection->dropContext(window);
    log.engine("render window " + std::to_string(window) + " names no window; it is ignored");
}

void TestPictureRenderer::drawFrame()
{
    if (pictures.empty() || !connect())
        return;
    // Counts only frames that get past the connection check. It moves the marker and is printed in
    // the picture, so a stalled picture can be told from a running one.
    ++frame;
    Display *display = connection->display;
    // The ids are copied because forget() removes entries from pictures, which would invalidate an
    // iterator over the map.
    std::vector<unsigned> windows;
    for (const auto &entry : pictures)
        windows.push_back(entry.first);
    for (unsigned window : windows) {
        XWindowAttributes attributes;
        // This query waits for the server's answer, so a window that is already gone is noticed
        // before anything is created for it.
        if (!XGetWindowAttributes(display, window, &attributes)) {
            forget(window);
            continue;
        }
        const int width = attributes.width;
        const int height = attributes.height;
        // A hidden or tiny window is skipped for this frame only. It keeps its entry and is drawn
        // again once it is visible and large enough.
        if (attributes.map_state != IsViewable || width < 2 || height < 2)
            continue;
        const TestPicture &picture = pictures.at(window);
        GC context = connection->contextFor(window);
        // Composing off-screen keeps half-drawn pictures from showing. The pixmap needs the
        // window's depth, because XCopyArea copies only between drawables of equal depth.
        Pixmap canvas = XCreatePixmap(display, window, static_cast<unsigned>(width),
                                      static_cast<unsigned>(height), static_cast<unsigned>(attributes.depth));

        // A media page takes precedence over a shared page, and both over the camera picture. Each
        // branch that leaves early has to copy and free the canvas itself.
        if (picture.mediaPage) {
            connection->drawMediaPage(canvas, context, attributes, picture);
            XCopyArea(display, canvas, window, context, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, 0);
            XFreePixmap(display, canvas);
            continue;
        }
        if (picture.page) {
            connection->drawPage(canvas, context, attributes, picture);
            connection->drawStrokes(canvas, context, attributes, picture);
            XCopyArea(display, canvas, window, context, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, 0);
            XFreePixmap(display, canvas);
            continue;
        }
        const int barCount = static_cast<int>(sizeof bars / sizeof bars[0]);
        // The bars take three quarters of the height, less tilt percent of it: height 400 and tilt
        // 10 give 300 - 40 = 260. The clamp keeps them between a quarter and the full height.
        const int barsHeight = std::clamp(height * 3 / 4 - height * picture.tilt / 100, height / 4, height);
        // One run of the bars, as wide as the window unzoomed, repeated from the pan's offset on.
        const int run = std::max(barCount, width * (100 + picture.zoom) / 100);
        // The run is at least barCount wide, so this remainder has no zero divisor and the loop
        // below advances. Width 400 with zoom 50 makes a run of 600, and pan 25 an offset of 100.
        const int offset = (width * picture.pan / 100) % run;
        // A positive offset starts one run further left, so that the window's left edge is
        // covered. With run 600 and offset 100 the runs start at -500 and 100; an offset of -100
        // can start where it is.
        for (int start = offset > 0 ? offset - run : 0; start < width; start += run) {
            for (int i = 0; i < barCount; ++i) {
                // Both edges come from the run's total, so neighbours share an edge and rounding
                // leaves no gap. A run of 600 gives 0 to 85, then 85 to 171, and the last bar ends
                // at 600.
                const int left = start + run * i / barCount;
                const int right = start + run * (i + 1) / barCount;
                // Mirroring reverses the order of the bars only; the marker and the texts stay as
                // they are.
                XSetForeground(display, context,
                               pixelOf(attributes, bars[picture.mirrored ? barCount - 1 - i : i]));
                XFillRectangle(display, canvas, context, left, 0, static_cast<unsigned>(right - left),
                               static_cast<unsigned>(barsHeight));
            }
        }
        // The cast to unsigned keeps a negative tint from giving a negative index. With five
        // entries, tint 6 selects entry 1.
        const Rgb tint = tints[static_cast<unsigned>(picture.tint) % (sizeof tints / sizeof tints[0])];
        XSetForeground(display, context, pixelOf(attributes, tint));
        XFillRectangle(display, canvas, context, 0, barsHeight, static_cast<unsigned>(width),
                       static_cast<unsigned>(height - barsHeight));
        // The marker is a third of the lower strip, at least 4 pixels. Height 400 with bars of 260
        // leaves 140, so it is 46.
        const int marker = std::max(4, (height - barsHeight) / 3);
        // It moves 6 pixels per frame and starts again at the left edge. At width 400 and marker
        // 46 the range is 354, so one pass takes 59 frames. The lower bound of 1 avoids a zero
        // divisor in a narrow window.
        const int markerX =
            static_cast<int>((frame * 6) % static_cast<unsigned long>(std::max(1, width - marker)));
        XSetForeground(display, context, pixelOf(attributes, {250, 250, 250}));
        XFillRectangle(display, canvas, context, markerX, height - marker - 2, static_cast<unsigned>(marker),
                       static_cast<unsigned>(marker));

        // The name box sits low in the middle of the bars, where the client's notices (top left), speaker
        // bar (top right), page arrows (sides) and name strip (bottom left) leave it readable.
        // Too small a window for both lines keeps the name only, with the bars above it still showing.
        const bool twoLines = barsHeight >= 100;
        const int boxHeight = twoLines ? 40 : 20;
        const int boxWidth = std::min(width - 12, 240);
        const int boxX = (width - boxWidth) / 2;
        // The box ends 6 pixels above the lower edge of the bars: 260 - 40 - 6 puts its top at
        // 214. With very low bars it starts at 0.
        const int boxY = std::max(0, barsHeight - boxHeight - 6);
        XSetForeground(display, context, pixelOf(attributes, {0, 0, 0}));
        XFillRectangle(display, canvas, context, boxX, boxY, static_cast<unsigned>(boxWidth),
                       static_cast<unsigned>(boxHeight));
        const Rgb white{255, 255, 255};
        connection->drawText(canvas, context, attributes, boxX + 6, boxY + 15, picture.title, white);
        if (twoLines)
            connection->drawText(canvas, context, attributes, boxX + 6, boxY + 33, picture.subtitle, white);
        // The frame number stands in the tinted strip, its baseline 16 pixels below the bars.
        connection->drawText(canvas, context, attributes, 12, barsHeight + 16,
                             "frame " + std::to_string(frame), white);

        XCopyArea(display, canvas, window, context, 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), 0, 0);
        XFreePixmap(display, canvas);
    }
    // Waits until the server has handled every request of this frame, so that errors have reached
    // recordXError() before the set is read. This catches a window destroyed between the attribute
    // query and the copy.
    XSync(display, False);
    for (unsigned long resource : takeFailedResources())
        forget(static_cast<unsigned>(resource));
}

// Resets the renderer so that a later session can start afresh, and may be called repeatedly or
// without any drawing before it.
void TestPictureRenderer::close()
{
    // These three are reset before the check on drawing, because a failed connect() leaves drawing
    // false and its failure must be cleared too.
    pictures.clear();
    invalidWindows.clear();
    unavailable = false;
    if (!drawing)
        return;
    drawing = false;
    Display *display = connection->display;
    for (const auto &entry : connection->contexts)
        XFreeGC(display, entry.second);
    connection->contexts.clear();
    // Must come before the handler is given back: errors from requests still under way then reach
    // recordXError() and not the client's handler.
    XSync(display, False);
    // Give the handler back unless someone else replaced it meanwhile.
    XErrorHandler current = XSetErrorHandler(previousHandler);
    // Xlib reports the current handler only when another is installed. If the one returned is not
    // ours, it was put there later by someone else and goes back in place.
    if (current != recordXError)
        XSetErrorHandler(current);
    // The result is dropped on purpose, so that ids which failed in this session do not remove
    // windows in the next one.
    takeFailedResources();
}

} // namespace StandIn
