#!/usr/bin/env python3
"""The password meeting (100200301) joined from the home window: "加入会议", the number, then the password on
the meeting window's password page; once connected every tile, the remote ones and the own, shows its name
strip with the microphone, as a join by launch link does."""

import sys

from journey import Journey
from tiles import mic_marks

NAMES = ["演示用户", "Alice Zhang", "Bob Li", "陈晨"]


def every_strip(j):
    marks = mic_marks(j, NAMES, j.window("MeetingWindow"))
    return marks if len(marks) == len(NAMES) and None not in marks.values() else None


with Journey(__file__, compositor="--compositor" in sys.argv) as j:
    home = j.signed_in_home()
    j.click(max(j.find_all("加入会议", role="push button", within=home), key=lambda b: -b.y))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.type_into(j.find(role="text", within=join), "100200301")
    j.shot("number")
    j.click(max(j.find_all("加入会议", role="push button", within=join), key=lambda b: b.y))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("请输入会议密码", within=meeting, timeout=20)
    j.shot("password-page")
    j.click(j.find(role="password text", within=meeting))
    j.type_text("1234")
    j.click(j.find("确定", role="push button", within=meeting))
    j.wait_log(r"call 100200301 connected", timeout=15)
    marks = j.wait_until(lambda: every_strip(j), 10, "a name strip with its microphone on every tile")
    j.check(marks["Alice Zhang"] == "open" and marks["演示用户"] == "muted",
            f"the strips show the microphones as they are: {marks}")
    j.shot("joined")
