#!/usr/bin/env python3
"""A double click on the meeting reminder's "加入会议" (10 s after sign-in here: the stand-in's script runs at
0.4) joins the announced meeting once: the second click, falling on the home window under the closed
reminder, calls nobody else and the meeting goes on."""

import time

from journey import Journey

with Journey(__file__, time_scale=0.4) as j:
    mark = j.log_mark()
    home = j.signed_in_home()
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=40)
    join = j.find("加入会议", role="push button", within=reminder)
    j.shot("reminder")
    j.click(join, double=True)
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call \d+ connected", after=mark, timeout=20)
    engine_calls = r"\[engine\] makeCall"
    calls = len(j.log_lines(engine_calls, after=mark))
    # A second call would come within moments of the click: the meeting is watched a while.
    deadline = time.monotonic() + 4
    while time.monotonic() < deadline:
        j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
        time.sleep(0.2)
    made = j.log_lines(engine_calls, after=mark)
    j.check(len(made) == calls == 1, f"one call was made: {made}")
    j.check(not j.log_lines(r"\[engine\] (dropCall|hangUp)", after=mark), "nothing was hung up")
    j.shot("meeting")
