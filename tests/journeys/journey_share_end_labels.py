#!/usr/bin/env python3
"""After a share ends (a remote screen share, a whiteboard, the own screen share) the gallery chosen before
comes back, and every tile keeps its name and microphone, with "正在讲话" and "主会场模式" still shown."""

from journey import Journey, JourneyFailure, demo_link
from tiles import covered_by, name_strips, pitch, shows_bars, tile_of

NAMES = ["演示用户", "Alice Zhang", "Bob Li", "陈晨"]
CAMERAS_ON = ["演示用户", "Alice Zhang", "Bob Li"]


def gallery(j, meeting, step, timeout=15):
    """The 2 x 2 gallery with a name strip on every tile and the cameras' pictures above them."""
    def laid_out():
        strips = name_strips(j, NAMES, meeting)
        lefts, tops = {s.x for s in strips.values()}, {s.y for s in strips.values()}
        return strips if len(strips) == 4 and len(lefts) == 2 and len(tops) == 2 else None
    strips = j.wait_until(laid_out, timeout, f"{step}: the gallery with all four names")
    width, height = pitch(list(strips.values()))
    for name in CAMERAS_ON:
        tile = tile_of(strips[name], width, height)
        if not covered_by(j, tile):
            j.wait_until(lambda: shows_bars(j, tile), 5, f"{step}: {name}'s video above the name")
    j.wait_text("正在讲话：")
    j.wait_text("主会场模式", within=meeting)
    j.shot(step)


with Journey(__file__) as j:
    j.launch(demo_link(number="100200302"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    joined = j.log_mark()
    j.wait_log(r"call 100200302 connected")
    j.click(j.find("窗口布局", within=meeting))
    j.click(j.find("宫格视图"))
    j.wait_log(r"onChooseLayout layoutMode:1", after=joined)
    try:
        gallery(j, meeting, "gallery-chosen", timeout=3)
    except JourneyFailure:
        j.shot("gallery-chosen-late")  # a loaded machine: the share may come first

    # Alice shares 5 s in, whether or not the gallery has shown by then.
    j.wait_log(r"Alice Zhang starts sharing", after=joined, timeout=15)
    j.shot("alice-shares")
    j.wait_log(r"Alice Zhang stops sharing", after=joined, timeout=25)
    gallery(j, meeting, "after-alice-s-share")

    j.wait_log(r"opens a whiteboard", after=joined, timeout=15)
    j.shot("whiteboard")
    j.wait_log(r"the whiteboard is closed", after=joined, timeout=40)  # Bob keeps it open 30 s
    gallery(j, meeting, "after-the-whiteboard")

    j.click(j.find("共享", within=meeting))
    j.click(j.find("当前屏幕"), double=True)
    j.wait_log(r"startContentSharing", after=joined)
    stop = j.find("结束共享")
    j.shot("own-share")
    mark = j.log_mark()
    j.click(stop)
    j.wait_log(r"stopContentSharing", after=mark)
    gallery(j, meeting, "after-the-own-share")
