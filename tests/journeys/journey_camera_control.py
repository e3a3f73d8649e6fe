#!/usr/bin/env python3
"""Far-end camera control in 100200300: "更多" → "遥控摄像头" opens the control at the meeting window's
bottom right for Alice Zhang's room camera (the main stream); a click on the right arrow steps it, holding
the left arrow turns it until the release, the zoom buttons zoom it, and her colour bars in the meeting
follow; the close button hides the control and the menu entry reads "遥控摄像头" again."""

from Xlib import X
from Xlib.ext import xtest

from journey import Journey, Rect, demo_link
from tiles import name_strips


def bars_row(j, rect):
    """The colour bars' row through the upper third of a tile, as pixels."""
    image = j.capture(Rect(rect.x, rect.y + rect.h // 3, rect.w, 1))
    return [image.getpixel((x, 0)) for x in range(0, rect.w, 4)]


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    j.shot("meeting")

    def camera_entry():
        j.click(j.find("更多", within=meeting))
        entry = j.find("遥控摄像头", timeout=5)
        if entry.enabled:
            return entry
        j.key("Escape")
        return None

    entry = j.wait_until(camera_entry, 10, "an enabled \"遥控摄像头\"")
    j.shot("more-menu")
    j.click(entry)
    control = j.wait_window("OvFECCDialog", timeout=5)
    j.shot("control")
    meeting = j.window("MeetingWindow")
    j.check(meeting.contains(control), f"the control lies over the meeting window: {control} in {meeting}")
    j.check(control.x + control.w > meeting.x + meeting.w * 3 // 4 and control.y + control.h > meeting.y + meeting.h // 2,
            f"the control stands at the window's bottom right: {control} in {meeting}")
    j.check((control.w, control.h) == (280, 240), f"the control is 280 x 240: {control}")
    names = ("向上", "向下", "向左", "向右", "放大", "缩小", "关闭")
    for name, button in zip(names, j.find_each(names, within=control, timeout=5)):
        j.check(button.enabled, f"\"{name}\" can be used")

    strip = name_strips(j, ["Alice Zhang"], meeting)["Alice Zhang"]
    tile = Rect(meeting.x, meeting.y + 60, meeting.w, max(40, strip.y - meeting.y - 60))
    before = bars_row(j, tile)

    mark = j.log_mark()
    j.click(j.find("向右", within=control))
    j.wait_log(r"far-end camera 700001@SOFT command 3 \(10\)", after=mark, timeout=5)
    j.wait_log(r"far-end camera 700001@SOFT command 4 \(10\)", after=mark, timeout=5)
    j.wait_until(lambda: bars_row(j, tile) != before, 5, "Alice's bars to slide after the step")
    j.shot("stepped")

    left = j.find("向左", within=control)
    mark = j.log_mark()
    j.move(*left.centre)
    xtest.fake_input(j.x, X.ButtonPress, 1)
    j.x.sync()
    j.wait_log(r"far-end camera 700001@SOFT command 0 \(10\)", after=mark, timeout=5)
    turning = bars_row(j, tile)
    j.wait_until(lambda: bars_row(j, tile) != turning, 5, "Alice's bars to slide while the turn runs")
    j.shot("turning")
    xtest.fake_input(j.x, X.ButtonRelease, 1)
    j.x.sync()
    j.wait_log(r"far-end camera 700001@SOFT command 4 \(10\)", after=mark, timeout=5)
    j.check(not j.log_lines(r"far-end camera 700001@SOFT command 1 ", after=mark), "a hold sends no step")
    last = [None]

    def still():
        """The row as two looks in a row saw it, once they agree."""
        row = bars_row(j, tile)
        agreed = row if row == last[0] else None
        last[0] = row
        return agreed

    stopped = j.wait_until(still, 5, "Alice's bars to stand still after the release")
    j.shot("stopped")

    mark = j.log_mark()
    j.click(j.find("放大", within=control))
    j.wait_log(r"far-end camera 700001@SOFT command 12 \(10\)", after=mark, timeout=5)
    j.wait_log(r"far-end camera 700001@SOFT command 14 \(10\)", after=mark, timeout=5)
    j.wait_until(lambda: bars_row(j, tile) != stopped, 5, "Alice's bars to widen after the zoom")
    j.shot("zoomed")

    j.click(j.find("关闭", within=control))
    j.wait_window_gone("OvFECCDialog", timeout=5)
    j.click(j.find("更多", within=j.window("MeetingWindow")))
    j.find("遥控摄像头", timeout=5)
    j.shot("closed")
