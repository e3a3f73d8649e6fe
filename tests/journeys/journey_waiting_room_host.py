#!/usr/bin/env python3
"""Meeting 100200303: from its waiting room in, the host's camera request counting down once and closing,
becoming co-host with a guest waiting (the co-host notice shown once), and being removed by the host.
`--compositor` runs it under xcompmgr."""

import re
import sys
import time
from datetime import datetime

from journey import Journey, Rect, demo_link

COMPOSITOR = "--compositor" in sys.argv


def black_share(j, rect):
    """The part of a rectangle that is plain black, as a video window nobody draws into."""
    image = j.capture(rect).convert("RGB")
    pixels = image.getdata()
    return sum(1 for p in pixels if max(p) < 12) / len(pixels)


def moving_tiles(j, rect):
    """Whether the video strip changes between two looks: the test picture's square moves every frame."""
    first = j.capture(rect).tobytes()
    time.sleep(0.6)
    return j.capture(rect).tobytes() != first


with Journey(__file__, compositor=COMPOSITOR) as j:
    j.launch(demo_link(number="100200303"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("请稍等，主持人稍后邀请您入会", within=meeting, timeout=10)
    j.shot("waiting-room")

    admitted = j.wait_log(r"admits you", timeout=15)
    j.wait_text("挂断", within=meeting, timeout=10)
    j.shot("admitted")

    # At 10 s the host asks for the camera: the prompt's "keep off" counts down once from 9 s and closes.
    asked = j.wait_log(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d+ \[engine\] [^\n]* asks you to turn your camera on",
                       timeout=20)
    asked_at = datetime.strptime(asked[:23], "%Y-%m-%d %H:%M:%S.%f").timestamp()
    keep_off = j.find(match=r"^保持关闭\(\d+s\)$", role="push button", timeout=15)
    # The first reading is the one the prompt showed when it was found. On a loaded machine finding it may take
    # seconds: the prompt has counted down meanwhile, so the full time is the reading plus the seconds since the
    # host asked.
    late = int(time.time() - asked_at)
    seconds = [int(re.search(r"\d+", keep_off.name).group(0))]
    j.shot("camera-request")
    started = time.monotonic()
    while time.monotonic() - started < 14:
        buttons = j.find_all(match=r"^保持关闭\(\d+s\)$", role="push button")
        if not buttons:
            break
        value = int(re.search(r"\d+", buttons[0].name).group(0))
        if not seconds or seconds[-1] != value:
            seconds.append(value)
            if len(seconds) == 4:
                j.shot("camera-request-counting")
        time.sleep(0.2)
    j.check(not j.find_all(match=r"^保持关闭"), f"the camera request closes when its time is up: {seconds}")
    j.check(seconds and seconds[0] + late >= 8, f"the countdown starts at the full time: {seconds}, {late} s late")
    j.check(all(a > b for a, b in zip(seconds, seconds[1:])), f"the countdown only goes down: {seconds}")
    j.check(len(seconds) >= 4, f"the countdown shows its seconds one after another: {seconds}")
    j.shot("camera-request-closed")

    # At 15 s the host makes you co-host while a guest waits: the bubble offers the waiting room in full.
    j.wait_log(r"makes you co-host", timeout=15)
    meeting = j.window("MeetingWindow")
    look = j.find("查看等候室", role="push button", within=meeting, timeout=10)
    j.shot("co-host-with-guest-waiting")
    j.check(look.w >= 5 * 12, f"the bubble's button holds its five 12 px characters: {look}")
    # The bubble is answered first: the videos' looks take a while on a busy machine, and the removal comes at 30 s.
    j.click(j.find("不再提醒", role="push button", within=meeting))
    j.wait_gone("查看等候室", within=meeting, timeout=5)
    j.shot("bubble-dismissed")
    # The co-host notice shows once, over the meeting, and goes with its button.
    notice = j.wait_window("OvDialog", timeout=5)
    j.wait_text("主持人设置您为联席主持人", within=notice)
    j.check(len([w for w in j.windows() if w.role == "OvDialog"]) == 1, "one co-host notice")
    j.shot("co-host-notice")
    j.click(j.find("知道了", role="push button", within=notice))
    j.wait_window_gone("OvDialog", timeout=5)
    name = j.find("Alice Zhang", within=meeting)
    strip = Rect(meeting.x + 4, name.y - 80, meeting.w - 8, 80 + name.h)
    j.check(moving_tiles(j, strip), "the videos keep moving after becoming co-host")
    video = Rect(meeting.x + 20, meeting.y + 70, meeting.w - 40, meeting.h // 2)
    j.check(black_share(j, video) < 0.2, "no black rectangle lies over the large video")

    # At 30 s the host removes you: the window's last seconds show no left-over tiles, then home and a prompt.
    j.wait_log(r"admits 访客", timeout=20)
    mark = j.log_mark()
    j.wait_log(r"removes you", after=mark, timeout=15)
    time.sleep(0.4)
    meeting = j.window("MeetingWindow")
    if meeting:
        area = Rect(meeting.x + 4, meeting.y + 80, meeting.w - 8, meeting.h - 90)
        j.shot("removed")
        j.check(black_share(j, area) < 0.05, "no black tiles are left in the removed meeting window")
        # The speaker bar still names who spoke last; the tiles' names are gone.
        bar = j.window("OvSpeakerBar")
        left = [e for e in j.find_all("Alice Zhang", within=meeting) if not (bar and bar.intersects(e))]
        j.check(not left, f"no participant's name is left over: {left}")
    # Joined from a link, the meeting's end leads to the home window (the prompt belongs to meetings the home
    # window started).
    j.wait_window("OvHomeWidget", timeout=10)
    j.wait_window_gone("MeetingWindow", timeout=5)
    j.wait_text("最近通话", timeout=10)
    j.shot("home")
