#!/usr/bin/env python3
"""The share-source picker: "共享" opens the 916 x 656 picker with "当前屏幕" showing the screen as it was
before the picker came, the fixed tiles in their order and another program's window with its picture; a
double click on that window shares it, and the engine is asked to capture that very window. With and without a
compositing manager the shared window stays in sight and takes clicks, and Alice's stroke lands across its
middle, nothing of it beyond the window."""

import os

from Xlib import X, Xatom, Xutil

from journey import Journey, Rect, demo_link

GREEN = (0, 176, 80)
OTHER_TITLE = "Journey Notes"


RED = (255, 102, 102)


def reddish(colour):
    r, g, b = colour[:3]
    return r > 200 and 70 < g < 140 and 70 < b < 140


def red_near(j, x, y):
    return any(reddish(j.pixel(x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-2, -1, 0, 1, 2))


def near(colour, expected, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(colour[:3], expected))


def other_program_window(j):
    """A small solid green window of this script's own process, titled, in a corner the picker and the floating
    video window leave free."""
    screen = j.x.screen()
    window = screen.root.create_window(60, 760, 400, 260, 0, screen.root_depth, X.InputOutput,
                                       X.CopyFromParent, background_pixel=0x00B050)
    window.set_wm_name(OTHER_TITLE)
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=60, y=760, width=400, height=260)
    window.change_property(j.x.intern_atom("_NET_WM_NAME"), j.x.intern_atom("UTF8_STRING"), 8,
                           OTHER_TITLE.encode())
    window.change_property(j.x.intern_atom("_NET_WM_PID"), Xatom.CARDINAL, 32, [os.getpid()])
    window.change_attributes(event_mask=X.ButtonPressMask)
    window.map()
    j.x.sync()
    return window


def client_area(j, window):
    """Where the window's own pixels stand on the screen, its frame left out."""
    origin = window.translate_coords(j.root, 0, 0)
    geometry = window.get_geometry()
    return Rect(-origin.x, -origin.y, geometry.width, geometry.height)


def presses_on(j, window):
    """How many button presses reached the window since last asked."""
    count = 0
    while j.x.pending_events():
        event = j.x.next_event()
        if event.type == X.ButtonPress and event.window.id == window.id:
            count += 1
    return count


def picture_above(j, title):
    """The middle of a tile's picture: the picture sits above the title, 94 pixels high."""
    x, y = title.centre
    return x, title.y - 11 - 47


def varied(j, x, y):
    """Whether the picture around the point holds many colours: a screenshot, not a plain tile."""
    colours = j.capture(Rect(x - 80, y - 40, 160, 80)).getcolors(160 * 80)
    return colours is not None and len(colours) > 4


def walk(compositor):
    with Journey(__file__, compositor=compositor, variant="composited" if compositor else "plain") as j:
        other = other_program_window(j)
        j.launch(demo_link(number="100200300"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        joined = j.log_mark()
        j.wait_log(r"call 100200300 connected")
        j.wait_online()
        j.shot("meeting")

        j.click(j.find("共享", within=meeting))
        picker = j.wait_window("OvShareSelectionWidget")
        j.check((picker.w, picker.h) == (916, 656), f"the picker is 916 x 656, not {picker.w} x {picker.h}")
        screen_tile = j.find("当前屏幕")
        # The tiles stand in their order from the first paint, the screen first and the other program's window
        # last; a region needs a translucent frame, so only a compositing manager adds it.
        titles = (["当前屏幕"] + (["屏幕的部分区域"] if compositor else []) + ["白板", "音视频文件", "其他视频源"] +
                  [OTHER_TITLE])
        tiles = [j.find(title) for title in titles]
        places = [(tile.y // 50, tile.x) for tile in tiles]
        j.check(places == sorted(places), f"the tiles in the order {titles}: {places}")
        if not compositor:
            j.check(not j.find_all("屏幕的部分区域"), "no region share without a compositing manager")
        window_tile = tiles[-1]
        # The screen's picture was taken before the picker came: its middle shows the meeting, not the white
        # picker.
        middle = j.pixel(*picture_above(j, screen_tile))
        j.check(not near(middle, (255, 255, 255)), f"the screen's picture without the picker: {middle}")
        j.find("开始共享", role="push button")
        # The screen's tile shows the screen; the window's tile its green picture, taken anew each second.
        j.wait_until(lambda: varied(j, *picture_above(j, screen_tile)), 10, "the screen's picture in its tile")
        j.wait_until(lambda: near(j.pixel(*picture_above(j, window_tile)), GREEN), 10,
                     "the other program's window in its tile")
        j.shot("picker")

        j.click(window_tile, double=True)
        line = j.wait_log(r"startContentCapture type:1 .*window:0x[0-9a-f]+", after=joined)
        j.check(f"window:{other.id:#x}" in line, f"the capture names the window {other.id:#x}: {line}")
        j.wait_window_gone("OvShareSelectionWidget")
        j.shot("sharing-the-window")

        # The shared window shows and takes clicks all through the share.
        area = client_area(j, other)
        clear = (area.x + area.w // 2, area.y + area.h // 4)
        j.wait_until(lambda: near(j.pixel(*clear), GREEN), 5, "the shared window in sight")
        presses_on(j, other)

        j.click_at(*clear)
        j.wait_until(lambda: presses_on(j, other), 5, "the click on the shared window reaching it")
        # Alice's stroke crosses the window's middle from a tenth to nine tenths, and stops at its edges.
        middle = area.y + area.h // 2
        j.wait_log(r"Alice Zhang annotates the shared screen", after=joined, timeout=10)
        j.wait_until(lambda: red_near(j, area.x + area.w // 2, middle), 5, "Alice's stroke across the window")
        j.shot("alice-stroke-on-the-window")
        j.check(red_near(j, area.x + area.w * 3 // 4, middle), "the stroke along the window's middle")
        j.check(not red_near(j, area.x - 20, middle), "nothing of the stroke left of the window")
        j.check(not red_near(j, area.x + area.w + 20, middle), "nothing of the stroke right of the window")
        j.check(near(j.pixel(*clear), GREEN), "the window in sight beside the stroke")
        # The drawing layer now stands over the window, placed and stacked there: clicks still pass it.
        j.click_at(*clear)
        j.wait_until(lambda: presses_on(j, other), 5, "the click through the drawing layer reaching the window")



for compositor in (True, False):
    walk(compositor)
