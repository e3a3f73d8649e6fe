#!/usr/bin/env python3
"""Meeting 100200302: Bob opens a whiteboard; it shows over the meeting window with his blue stroke and the rest
of what he draws, takes a stroke drawn here, and its close button asks before it ends the whiteboard.
`--compositor` runs it under xcompmgr."""

import sys
import time

from Xlib import X
from Xlib.ext import xtest

from journey import Journey, Rect, near, demo_link

COMPOSITOR = "--compositor" in sys.argv
BLUE, YELLOW, RED = (32, 129, 191), (255, 199, 102), (255, 102, 102)


def count(j, rect, colour, tolerance=40):
    return sum(1 for p in j.capture(rect).getdata() if near(p, colour, tolerance))


def has_picture(j, element):
    colours = j.capture(Rect(element.x, element.y, element.w, element.h)).getcolors(element.w * element.h)
    return colours is not None and len(colours) > 1


def drag(j, points):
    """A stroke with the left button held, as a hand draws it."""
    j.move(*points[0])
    time.sleep(0.05)
    xtest.fake_input(j.x, X.ButtonPress, 1)
    j.x.sync()
    for x, y in points[1:]:
        time.sleep(0.03)
        j.move(x, y)
    time.sleep(0.05)
    xtest.fake_input(j.x, X.ButtonRelease, 1)
    j.x.sync()


# The script plays at 0.6: the board opens 15 s in and Bob closes it 18 s later, well after the steps here.
with Journey(__file__, compositor=COMPOSITOR, time_scale=0.6) as j:
    j.launch(demo_link(number="100200302"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("挂断", within=meeting, timeout=10)
    j.shot("meeting")

    j.wait_log(r"Bob Li opens a whiteboard", timeout=40)
    board = j.wait_window("whiteboard", timeout=5)
    j.wait_text("Bob Li 正在分享白板", within=board)
    j.check(board.inside_screen(), f"the whiteboard lies on the screen: {board}")
    j.check(abs(board.centre[0] - meeting.centre[0]) <= 20 and abs(board.centre[1] - meeting.centre[1]) <= 20,
            f"the whiteboard is centred over the meeting window: {board}, meeting {meeting}")
    windows = j.windows()
    j.check([w.role for w in windows].index("whiteboard") > [w.role for w in windows].index("MeetingWindow"),
            "the whiteboard lies above the meeting window")
    names = ("最小化", "最大化", "关闭白板")
    for name, button in zip(names, j.find_each(names, role="push button", within=board)):
        j.check(has_picture(j, button), f"the title button {name} shows its picture: {button}")
    tools = j.wait_window("whiteboard_tool", timeout=5)
    j.check(board.contains(tools), f"the toolbar floats over the board: {tools}")
    j.find_each(("铅笔", "荧光笔", "擦除", "清除", "颜色", "保存"), within=tools)
    # Any whiteboard brings the share toolbar, whose "结束共享" asks the board to close as its own button does;
    # the meeting window stays mapped under the larger board centred over it.
    j.wait_text("结束共享")
    j.check(j.window("MeetingWindow") is not None and board.contains(meeting),
            f"the meeting window lies under the board: {meeting}, board {board}")
    j.shot("whiteboard-opened")

    # The board asks for what it holds; Bob's drawing then comes stroke by stroke, soon after he opened it.
    # His first, blue stroke lands where the wire's 1000 x 1000 space over the whole window puts it: its left
    # side at 300, from 450 to 800 down.
    j.wait_log(r"the whiteboard's strokes are sent again", timeout=5)
    left = Rect(board.x + 1 + 300 * board.w // 1000 - 4, board.y + 32 + 500 * board.h // 1000, 8,
                250 * board.h // 1000)
    j.wait_until(lambda: count(j, left, BLUE) > 150, 6, "Bob's blue stroke where he drew it")
    j.shot("bobs-blue-stroke")
    area = Rect(board.x + 2, board.y + 40, board.w - 4, board.h - 42)
    j.wait_log(r"Bob Li has drawn on the whiteboard", timeout=15)
    time.sleep(0.8)
    blue, yellow, red = count(j, area, BLUE), count(j, area, YELLOW), count(j, area, RED)
    j.shot("bobs-drawing")
    j.check(blue > 600, f"Bob's blue house is drawn ({blue} pixels)")
    j.check(yellow > 600, f"Bob's yellow sun is drawn ({yellow} pixels)")
    j.check(red > 150, f"Bob's red line is drawn ({red} pixels)")

    # A stroke drawn here shows at once (and goes to the engine).
    left, top = board.x + 150, board.y + 520
    stroke = Rect(left - 10, top - 10, 320, 40)
    before = count(j, stroke, BLUE)
    drag(j, [(left + 20 * i, top + (i % 3) * 6) for i in range(15)])
    time.sleep(0.5)
    after = count(j, stroke, BLUE)
    j.shot("own-stroke")
    j.check(after > before + 150, f"the stroke drawn here shows ({before} -> {after} blue pixels)")
    time.sleep(0.6)
    j.check(count(j, stroke, BLUE) >= after - 20, "the stroke stays when the board passes it back")

    # Closing asks first, then ends the whiteboard for everybody.
    j.click(j.find("关闭白板", role="push button", within=board))
    notice = j.wait_window("paint_toolbar_notice", timeout=5)
    j.wait_text("关闭白板将会使通话中的所有人退出白板功能", within=notice)
    j.shot("close-notice")
    j.click(j.find("确定", role="push button", within=notice))
    j.wait_window_gone("whiteboard", timeout=5)
    j.wait_window_gone("whiteboard_tool", timeout=5)
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
    j.shot("whiteboard-closed")
