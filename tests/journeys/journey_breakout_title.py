#!/usr/bin/env python3
"""Meeting 100200307: while the host has put the user into the breakout group "第一组", the meeting window's
title names the group; when the groups end, it names the meeting again."""

from journey import Journey, demo_link

with Journey(__file__, time_scale=0.5) as j:
    j.launch(demo_link(number="100200307"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200307 connected")
    j.wait_text("分组讨论演示", within=meeting, timeout=10)
    j.shot("main-meeting")

    j.wait_text("第一组", within=j.window("MeetingWindow"), timeout=15)
    j.check(not any("分组讨论演示" == t for t in j.texts(within=j.window("MeetingWindow"))),
            "the title names the group instead of the meeting")
    j.shot("in-group")

    j.wait_text("分组讨论演示", within=j.window("MeetingWindow"), timeout=20)
    j.wait_gone("第一组", within=j.window("MeetingWindow"), timeout=5)
    j.shot("back-in-main-meeting")
