#!/usr/bin/env python3
"""Meeting 100200300: AI captions switched on show the speaker's caption over the video and go when switched
off; the title's information button opens the meeting's details; "更多" opens a painted menu.
`--compositor` runs it under xcompmgr."""

import sys
import time

from journey import Journey, Rect, demo_link

COMPOSITOR = "--compositor" in sys.argv


def painted(j, element):
    """Whether a widget shows more than a flat black box."""
    image = j.capture(Rect(element.x, element.y, element.w, element.h))
    colours = image.getcolors(element.w * element.h) or []
    black = sum(count for count, colour in colours if max(colour) < 16)
    return len(colours) > 2 and black < 0.9 * element.w * element.h


with Journey(__file__, compositor=COMPOSITOR) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("演示用户的会议室", within=meeting)
    j.shot("meeting")

    # Captions.
    mark = j.log_mark()
    j.click(j.find("开启字幕", within=meeting, timeout=20))
    j.find("关闭字幕", within=meeting, timeout=5)
    j.wait_log(r"captions on, you speak Chinese", after=mark, timeout=5)
    line = j.find(match=r"^正在发言：", timeout=8)
    speaker = line.name.split("：", 1)[1]
    j.check(speaker in ("Alice Zhang", "Bob Li", "陈晨", "演示用户", "访客 王五"), f"the caption names a speaker: {line}")
    j.check(meeting.contains(line), f"the caption lies in the meeting window: {line}")
    bar = j.find("挂断", within=meeting)
    j.check(line.y + line.h <= bar.y, f"the caption lies above the bottom bar: {line}, bar {bar}")
    pixels = list(j.capture(Rect(line.x, line.y, max(line.w, 1), max(line.h, 1))).getdata())
    j.check(any(min(p) > 220 for p in pixels), "the caption's white text is painted")
    j.find(match=r"^" + speaker[:10], within=meeting)
    j.shot("caption")

    j.click(j.find("关闭字幕", within=meeting))
    j.find("开启字幕", within=meeting, timeout=5)
    j.wait_log(r"captions off", after=mark, timeout=5)
    j.wait_gone(match=r"^正在发言：", timeout=5)
    j.shot("captions-off")

    # The meeting's information under the title's button.
    info = j.find("会议信息", within=meeting)
    j.move(*info.centre)
    number = j.find(match=r"100200300", timeout=5)
    j.wait_text("会议号")
    j.shot("meeting-information")
    j.check(number.y > info.y, f"the information opens below its button: {number}")
    j.move(meeting.x + meeting.w // 2, meeting.y + meeting.h // 2)
    time.sleep(1)

    # The "more" menu, twice: painted each time it opens.
    for attempt in range(2):
        j.click(j.find("更多", within=meeting))
        entry = j.find("设置", timeout=5)
        time.sleep(0.5)
        menu_entries = j.find_all(role="push button", within=Rect(entry.x - 10, entry.y - 200, entry.w + 20, 400))
        j.shot(f"more-menu-{attempt + 1}")
        j.check(painted(j, entry), f"the menu's entries are painted: {entry}")
        j.click(j.find("更多", within=meeting))
        j.wait_gone("设置", timeout=5)
    j.shot("menu-closed")
