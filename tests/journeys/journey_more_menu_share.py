#!/usr/bin/env python3
"""The meeting's "更多" menu opens painted while Alice shares and after her share has ended, with and without a
compositing manager: its entries show their texts on the menu's dark face, never a black box."""

from journey import Journey, Rect, demo_link


def menu_faults(j, entry):
    """What is wrong with the menu around one of its entries: the dark face with light text, or black."""
    image = j.capture(Rect(entry.x, entry.y, entry.w, entry.h))
    colours = image.getcolors(entry.w * entry.h) or []
    black = sum(count for count, colour in colours if max(colour) < 16)
    light = sum(count for count, colour in colours if min(colour) > 150)
    faults = []
    if black > 0.5 * entry.w * entry.h:
        faults.append(f"{black} of {entry.w * entry.h} pixels black")
    if not light:
        faults.append("no text painted")
    return faults


def check_menu(j, meeting, label, close=True):
    j.click(j.find("更多", within=meeting))
    entry = j.find("设置", role="push button", timeout=5)
    j.wait_until(lambda: not menu_faults(j, entry), 3, f"the more menu painted ({label})")
    j.shot(f"more-menu-{label}")
    if close:
        j.click(j.find("更多", within=meeting))
        j.wait_gone("设置", role="push button", timeout=5)


def walk(compositor):
    with Journey(__file__, compositor=compositor, time_scale=0.5,
                 variant="composited" if compositor else "plain") as j:
        j.launch(demo_link(number="100200302"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        joined = j.log_mark()
        j.wait_log(r"call 100200302 connected")
        j.wait_log(r"Alice Zhang starts sharing", after=joined, timeout=20)
        j.wait_text("您正在观看Alice Zhang的共享", within=meeting)
        check_menu(j, meeting, "during-share")
        j.wait_log(r"Alice Zhang stops sharing", after=joined, timeout=40)
        j.wait_gone(match="您正在观看Alice Zhang的共享", timeout=10)
        # The script's whiteboard comes up a moment later over the meeting: the menu is left open.
        check_menu(j, meeting, "after-share", close=False)


for compositor in (True, False):
    walk(compositor)
