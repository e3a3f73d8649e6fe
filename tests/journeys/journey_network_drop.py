#!/usr/bin/env python3
"""100200305, an unstable network: the signal bars fall to one red bar, then the connection drops. The meeting
window keeps its title and says "网络不稳定，通话已断开" for about three seconds, then the home window shows
without a connection warning and the client joins the meeting again by itself."""

import time

from journey import Journey, Rect, demo_link


def signal_colours(j, meeting):
    """Red and green pixels of the title bar's signal bars (its top-left corner)."""
    image = j.capture(Rect(meeting.x + 6, meeting.y + 6, 30, 20)).convert("RGB")
    red = sum(1 for r, g, b in image.getdata() if r > 170 and g < 110 and b < 110)
    green = sum(1 for r, g, b in image.getdata() if g > 140 and r < 120)
    return red, green


with Journey(__file__) as j:
    j.launch(demo_link(number="100200305"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200305 connected")
    title = j.wait_text("不稳定网络演示", within=meeting, timeout=10).name
    colours = j.wait_until(lambda: (lambda c: c if c[1] > 0 else None)(signal_colours(j, meeting)), 5,
                           "the signal bars painted")
    j.check(colours[0] == 0, f"full signal bars are green: red {colours[0]}, green {colours[1]}")
    j.shot("full-signal")

    # From 9 s the level falls every 2 s; at one bar the bars turn red.
    j.wait_log(r"network level 3", timeout=15)
    j.wait_log(r"network level 1", timeout=10)
    j.wait_until(lambda: signal_colours(j, meeting)[0] > 0, 3, "the weak signal shown in red")
    j.shot("weak-signal")

    mark = j.log_mark()
    j.wait_log(r"the network drops during 100200305", timeout=10)
    dropped = time.monotonic()
    j.wait_text("网络不稳定，通话已断开", timeout=2)
    j.check(j.window("MeetingWindow") is not None, "the meeting window stays while its notice shows")
    j.check(j.find_all(title, role="label", within=meeting), f"the meeting keeps its title {title!r}")
    j.check(not j.find_all("挂断", within=meeting), "the ended call offers no hang-up any more")
    j.shot("call-dropped-notice")

    j.wait_window_gone("MeetingWindow", timeout=8)
    shown = time.monotonic() - dropped
    j.check(2.0 <= shown <= 5.0, f"the notice shows for about three seconds: {shown:.1f} s")
    home = j.wait_window("OvHomeWidget", timeout=5)
    j.wait_log(r"the network is back", after=mark, timeout=5)
    time.sleep(0.5)
    j.check(not j.find_all(match="无法连接服务器", within=home), "the home window shows no connection warning")
    j.shot("home")

    # The client joins the dropped meeting again by itself, and the second call holds.
    j.wait_log(r"makeCall 100200305", after=mark, timeout=10)
    meeting = j.wait_window("MeetingWindow", timeout=15)
    j.wait_log(r"call 100200305 connected", after=mark, timeout=10)
    j.find("挂断", within=meeting, timeout=10)
    j.shot("joined-again")
