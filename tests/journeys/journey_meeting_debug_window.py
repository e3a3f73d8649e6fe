#!/usr/bin/env python3
"""The meeting window's own debug window: a right double click on the meeting time opens it over the meeting,
closing keeps it for the next double click, and it goes when the meeting window does (100200300)."""

from journey import Journey, demo_link

with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    clock = j.find(role="label", within=meeting, match=r"^\d{2}:\d{2}(:\d{2})?$", timeout=15)
    j.shot("meeting")

    j.click(clock, button=3, double=True)
    debug = j.wait_window("OvDebugWidget")
    j.check(debug.inside_screen(), "the debug window lies on the screen")
    j.check(j.active_window() == debug.id or debug.stacking > meeting.stacking,
            "the debug window is over the meeting")
    j.find("Refresh", role="push button", within=debug)
    j.find("DecInputPVRX", role="check box", within=debug)
    j.find("ROSTER", role="page tab", within=debug)
    j.shot("debug-window")

    j.click(j.find("关闭", within=debug))
    j.wait_window_gone("OvDebugWidget", timeout=5)
    j.click(clock, button=3, double=True)
    j.wait_window("OvDebugWidget")
    j.shot("debug-window-again")

    # Joined from the link, the client does not know its own room: hanging up leaves at once.
    j.click(j.find("挂断", within=meeting))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window_gone("OvDebugWidget", timeout=5)
    j.shot("meeting-left")
