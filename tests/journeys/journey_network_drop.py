#!/usr/bin/env python3
"""100200305, an unstable network: the signal bars fall to one red bar, then the connection drops. The meeting
window keeps its title and says "网络不稳定，通话已断开" at once, never turning black, and once the network is
back it dials the meeting again itself ("正在呼叫..."), without the home window in between, and the user's
microphone and camera are as they were."""

import time

from endings import check_no_black_frame, watch_end
from journey import Journey, Rect, demo_link, video_area

MEDIA_BUTTONS = ("静音", "取消静音", "关闭摄像头", "打开摄像头")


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

    # The user mutes the microphone and keeps the camera on; the toolbar names both choices.
    j.click(j.find("静音", role="label", within=meeting))
    j.find("取消静音", role="label", within=meeting, timeout=5)
    buttons = [b.name for b in j.find_all(role="label", within=meeting) if b.name in MEDIA_BUTTONS]
    j.check(len(buttons) == 2, f"the microphone and camera buttons: {buttons}")

    mark = j.log_mark()
    j.wait_log(r"the network drops during 100200305", timeout=10)
    dropped = time.monotonic()
    j.wait_text("网络不稳定，通话已断开", within=meeting, timeout=1.5)
    j.check(j.find_all(title, role="label", within=meeting), f"the meeting keeps its title {title!r}")
    j.check(not j.find_all("挂断", within=meeting), "the ended call offers no hang-up any more")
    j.shot("call-dropped-notice")

    # The same window dials the meeting again once the network is back: no home window in between.
    frames = watch_end(j, 15, until=lambda: j.log_lines(r"makeCall 100200305", after=mark))
    check_no_black_frame(j, frames, "the dropped call")
    j.check(all("OvHomeWidget" not in roles and "MeetingWindow" in roles for _, _, roles in frames),
            "the meeting window stays, and no home window shows, until the call is dialled again")
    j.wait_log(r"the network is back", after=mark, timeout=5)
    j.wait_log(r"makeCall 100200305", after=mark, timeout=10)
    j.check(time.monotonic() - dropped >= 3, "the call is dialled again only once the network is back")
    j.shot("dialling-again")

    j.wait_log(r"call 100200305 connected", after=mark, timeout=10)
    j.find("挂断", within=meeting, timeout=10)
    j.check(j.window("OvHomeWidget") is None, "the home window stays hidden")
    j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15, "the speaker's video again")
    again = [b.name for b in j.find_all(role="label", within=meeting) if b.name in MEDIA_BUTTONS]
    j.check(sorted(again) == sorted(buttons), f"the microphone and camera as the user left them: {again}")
    j.shot("joined-again")
