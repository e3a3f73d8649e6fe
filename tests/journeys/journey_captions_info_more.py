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
    j.wait_log(r"AI caption language 1", after=mark, timeout=5)
    name = j.find(match=r"^(Alice Zhang|Bob Li):$", timeout=8)
    j.check(meeting.contains(name), f"the caption lies in the meeting window: {name}")
    # The caption's text is the label right of the speaker's name on the same row.
    row = Rect(name.x + name.w, name.y - 4, meeting.x + meeting.w - name.x - name.w, name.h + 8)
    line = j.wait_until(lambda: next((e for e in j.find_all(role="label", within=row) if e.name and e.name != name.name), None),
                        timeout=5, what="the caption's text beside the name")
    bar = j.find("挂断", within=meeting)
    j.check(line.y + line.h <= bar.y, f"the caption lies above the bottom bar: {line}, bar {bar}")
    pixels = list(j.capture(Rect(line.x, line.y, max(line.w, 1), max(line.h, 1))).getdata())
    j.check(any(min(p) > 220 for p in pixels), "the caption's white text is painted")
    j.shot("caption")

    j.click(j.find("关闭字幕", within=meeting))
    j.find("开启字幕", within=meeting, timeout=5)
    j.wait_log(r"AI caption language 0", after=mark, timeout=5)
    j.wait_gone(match=r"^(Alice Zhang|Bob Li):$", timeout=5)
    j.shot("captions-off")

    # The meeting's information under the title's button.
    info = j.find("会议信息", within=meeting)
    j.move(*info.centre)
    number = j.find(match=r"100200300", timeout=5)
    j.wait_text("会议号")
    j.shot("meeting-information")
    j.check(number.y > info.y, f"the information opens below its button: {number}")
    j.move(meeting.x + meeting.w // 2, meeting.y + meeting.h // 2)
    j.wait_gone("会议号", timeout=5)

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
