#!/usr/bin/env python3
"""Calling a contact from the home window's call history: it rings, the person answers with video, the title
bar names the person with the number, and the call ends home again; never an empty meeting window with
"invalid number"."""

import time

from journey import Journey, Rect, video_area


with Journey(__file__) as j:
    home = j.signed_in_home()
    j.wait_text("最近通话", within=home)
    row = j.find(match=r"^Alice Zhang\s*700001", within=home, timeout=10)
    j.shot("call-history")

    # The row's call button shows on hover at its right end.
    j.move(row.x + 100, row.centre[1])
    time.sleep(0.4)
    button = Rect(row.x + row.w - 14 - 76, row.y + 20, 56, 24)
    j.move(*button.centre)
    time.sleep(0.4)
    j.shot("call-button")
    pixels = list(j.capture(button).getdata())
    blue = sum(1 for r, g, b in pixels if b > 180 and r < 120) / len(pixels)
    j.check(blue > 0.4, f"the blue call button shows under the pointer ({blue:.0%} blue)")
    call = button.centre
    j.click_at(*call)

    meeting = j.wait_window("MeetingWindow", timeout=10)
    j.wait_log(r"makeCall 700001")
    j.wait_text("正在呼叫", within=meeting, timeout=5)
    j.shot("ringing")
    j.check(not j.find_all(match="无效的号码"), "no invalid-number message while it rings")

    j.wait_log(r"Alice Zhang answers", timeout=10)
    j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 10, "Alice's video")
    j.check(not j.find_all(match="无效的号码"), "no invalid-number message once answered")
    j.check(not j.find_all("Bob Li"), "a call to Alice has Alice only, not the meeting's other people")
    title = j.wait_text("Alice Zhang(700001)", within=meeting, timeout=5)
    j.check(title.y < meeting.y + 40, f"the title bar names the person called: {title}")
    j.check(not j.find_all("700001", role="label", within=meeting), "the title is not the bare number")
    j.find("参会者(2)", role="label", within=meeting)
    j.shot("answered")

    meeting = j.window("MeetingWindow")
    j.click(j.find("挂断", within=meeting))
    leave = j.find_all(match="^(离开会议|结束通话|确定)$", role="push button")
    if leave:
        j.shot("leave-prompt")
        j.click(leave[0])
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget")
    j.shot("home-again")
