#!/usr/bin/env python3
"""Sharing a region and another video source: "共享" → "屏幕的部分区域" puts the 820 x 460 frame in the
screen's centre; its inside shows and takes nothing (a click there reaches the window below), its top band
drags it and the engine follows the new region. Then "其他视频源" → "确定" shares the second camera and
opens the 831 x 507 window with its colour bars."""

import time

from Xlib import X, Xutil, display as xdisplay
from Xlib.ext import xtest

from journey import Journey, Rect, demo_link

# The window below the frame: a plain program window of its own, inside the region the frame encloses.
TARGET = Rect(760, 440, 400, 200)
TARGET_COLOUR = (20, 160, 90)


def open_target(connection):
    screen = connection.screen()
    red, green, blue = TARGET_COLOUR
    colour = (red << 16) | (green << 8) | blue  # the display's 24-bit true colour
    window = screen.root.create_window(TARGET.x, TARGET.y, TARGET.w, TARGET.h, 0, screen.root_depth,
                                       X.InputOutput, X.CopyFromParent, background_pixel=colour,
                                       event_mask=X.ButtonPressMask | X.ExposureMask)
    window.set_wm_name("click target")
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=TARGET.x, y=TARGET.y,
                               width=TARGET.w, height=TARGET.h)
    window.map()
    connection.sync()
    return window


def shown(connection, window):
    """Whether the window is viewable; its background is painted again, so the compositor shows it."""
    if window.get_attributes().map_state != X.IsViewable:
        window.map()  # a window manager still starting up may drop the first request
        connection.sync()
        return False
    window.clear_area(0, 0, 0, 0, True)
    connection.sync()
    return True


def presses(connection, window):
    """The button presses the window got since the last call."""
    count = 0
    while connection.pending_events():
        event = connection.next_event()
        if event.type == X.ButtonPress and event.window.id == window.id:
            count += 1
    return count


def near(colour, wanted, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour[:3], wanted))


def drag(j, start, end):
    j.move(*start)
    time.sleep(0.1)
    xtest.fake_input(j.x, X.ButtonPress, 1)
    j.x.sync()
    for step in range(1, 21):
        j.move(start[0] + (end[0] - start[0]) * step // 20, start[1] + (end[1] - start[1]) * step // 20)
        time.sleep(0.03)
    time.sleep(0.2)
    xtest.fake_input(j.x, X.ButtonRelease, 1)
    j.x.sync()


with Journey(__file__, compositor=True) as j:
    clicks = xdisplay.Display(j.env["DISPLAY"])
    target = open_target(clicks)
    j.wait_until(lambda: shown(clicks, target) and near(j.pixel(*TARGET.centre), TARGET_COLOUR), 10,
                 "the window below")
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    joined = j.log_mark()
    j.wait_log(r"call 100200300 connected")
    j.wait_online()

    # The region share starts from the default region in the screen's centre.
    j.click(j.find("共享", within=meeting))
    j.shot("picker")
    j.click(j.find("屏幕的部分区域"))
    j.click(j.find("开始共享", role="push button"))
    j.wait_log(r"startContentCapture type:0 .*region:556,334,808,430", after=joined)
    frame = j.wait_window("ShareItemFocusWidget")
    j.check((frame.x, frame.y, frame.w, frame.h) == (550, 310, 820, 460),
            f"the frame lies at 550, 310, 820 x 460, not {frame.x}, {frame.y}, {frame.w} x {frame.h}")
    j.wait_log(r"setNotExcludeWnd 0x", after=joined)
    # The border is drawn over whatever lies below, which shows through inside it.
    j.wait_until(lambda: not near(j.pixel(960, 316), (0, 0, 0), 30), 5, "the frame's top band drawn")
    j.shot("region-frame")

    # A click inside the frame reaches the window below.
    # A click inside the frame reaches the window below. The meeting window may come back beside the share
    # (this account may keep a separate share window); the user puts it away first.
    def target_uncovered():
        shown = j.window("MeetingWindow")
        if shown:
            j.click(j.find("最小化", within=shown))
            return False
        return near(j.pixel(*TARGET.centre), TARGET_COLOUR)
    j.wait_until(target_uncovered, 10, "the window below inside the frame")
    presses(clicks, target)
    j.click_at(*TARGET.centre)
    j.wait_until(lambda: presses(clicks, target) > 0, 5, "the click inside the frame reaching the window below")

    # The top band takes the pointer: dragging it moves the frame, and the engine captures the new region.
    moved = j.log_mark()
    drag(j, (960, 318), (1060, 418))
    j.wait_until(lambda: j.window("ShareItemFocusWidget").x == 650, 5, "the frame dragged by its top band")
    j.wait_log(r"updateContentCaptureRegion monitor:\S* top:434 bottom:864 left:656 right:1464", after=moved)
    j.shot("frame-dragged")

    mark = j.log_mark()
    j.click(j.find("结束共享"))
    j.wait_log(r"stopContentSharing", after=mark)
    j.wait_window_gone("ShareItemFocusWidget")

    # Another video source: the second camera, shown in the share's own window.
    meeting = j.wait_window("MeetingWindow")
    j.click(j.find("共享", within=meeting))
    j.click(j.find("其他视频源"))
    j.click(j.find("开始共享", role="push button"))
    chooser = j.wait_window("ShareOtherSourceSelect")
    # 494 x 280 inside the drawn shadow's margins.
    margin = (chooser.w - 494) // 2
    j.check(0 <= margin <= 12 and (chooser.w, chooser.h) == (494 + 2 * margin, 280 + 2 * margin),
            f"the chooser is 494 x 280 with its shadow, not {chooser.w} x {chooser.h}")
    j.wait_text("HD Webcam (Stand-in USB Camera)", within=chooser)
    j.shot("chooser")
    mark = j.log_mark()
    j.click(j.find("确定", role="push button", within=chooser))
    j.wait_log(r"chooseDev 0 second camera standin-cam-usb", after=mark)
    j.wait_log(r"startContentCapture type:4 source:standin-cam-usb", after=mark)
    video = j.wait_window("ShareOtherSourceVideo")
    j.check((video.w, video.h) == (831, 507), f"the video window is 831 x 507, not {video.w} x {video.h}")
    picture = Rect(video.x, video.y + 32, video.w, video.h - 32)
    j.wait_until(lambda: j.shows_colour_bars(picture), 10, "the second camera's colour bars")
    j.wait_text("共享视频流", within=video)
    j.shot("other-source")

    mark = j.log_mark()
    j.click(j.find("关闭", role="push button", within=video))
    j.wait_log(r"stopContentSharing", after=mark)
    j.wait_window_gone("ShareOtherSourceVideo")
    j.shot("other-source-ended")
