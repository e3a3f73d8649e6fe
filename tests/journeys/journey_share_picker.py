#!/usr/bin/env python3
"""The share-source picker: "共享" opens the 916 x 656 picker with "当前屏幕" showing the screen, the fixed
tiles and another program's window with its picture; a double click on that window shares it, and the
engine is asked to capture that very window."""

import os

from Xlib import X, Xatom, Xutil

from journey import Journey, Rect, demo_link

GREEN = (0, 176, 80)
OTHER_TITLE = "Journey Notes"


def near(colour, expected, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(colour[:3], expected))


def other_program_window(j):
    """A small solid green window of this script's own process, titled, in a corner the picker leaves free."""
    screen = j.x.screen()
    window = screen.root.create_window(1560, 820, 300, 200, 0, screen.root_depth, X.InputOutput,
                                       X.CopyFromParent, background_pixel=0x00B050)
    window.set_wm_name(OTHER_TITLE)
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=1560, y=820, width=300, height=200)
    window.change_property(j.x.intern_atom("_NET_WM_NAME"), j.x.intern_atom("UTF8_STRING"), 8,
                           OTHER_TITLE.encode())
    window.change_property(j.x.intern_atom("_NET_WM_PID"), Xatom.CARDINAL, 32, [os.getpid()])
    window.map()
    j.x.sync()
    return window


def picture_above(j, title):
    """The middle of a tile's picture: the picture sits above the title, 94 pixels high."""
    x, y = title.centre
    return x, title.y - 11 - 47


def varied(j, x, y):
    """Whether the picture around the point holds many colours: a screenshot, not a plain tile."""
    colours = j.capture(Rect(x - 80, y - 40, 160, 80)).getcolors(160 * 80)
    return colours is not None and len(colours) > 4


with Journey(__file__, compositor=True) as j:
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
    for fixed in ("屏幕的部分区域", "白板", "音视频文件", "其他视频源"):
        j.find(fixed)
    window_tile = j.find(OTHER_TITLE)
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
