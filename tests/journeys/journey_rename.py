#!/usr/bin/env python3
"""Renaming oneself in a meeting (100200300, joined from the home window, which learns the server's name
characters): "更多" → "改名" opens the rename dialog over the meeting with the
current name; a name with a blank is refused with the warning; Enter, and later "确定", ask the engine for the
new name, the dialog closes, "改名成功" shows and the own tile's name strip takes the name."""

from journey import Journey
from tiles import name_strips

WARNING = "不支持输入表情和特殊符号"


def open_rename(j):
    meeting = j.window("MeetingWindow")
    j.click(j.find("更多", within=meeting))
    j.click(j.find("改名", role="push button", timeout=5))
    dialog = j.wait_window("OvModifyNameDialog", timeout=5)
    j.check((dialog.w, dialog.h) == (448, 220), f"the rename dialog has its size: {dialog}")
    mx, my = meeting.centre
    j.check(abs(dialog.centre[0] - mx) <= 2 and abs(dialog.centre[1] - my) <= 2,
            f"the rename dialog is centred over the meeting: {dialog} over {meeting}")
    return dialog


def own_strip_shows(j, name):
    return name in name_strips(j, [name], j.window("MeetingWindow"))


with Journey(__file__) as j:
    home = j.signed_in_home()
    j.click(max(j.find_all("加入会议", role="push button", within=home), key=lambda b: -b.y))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.type_into(j.find(role="text", within=join), "100200300")
    j.click(max(j.find_all("加入会议", role="push button", within=join), key=lambda b: b.y))
    j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    j.wait_until(lambda: own_strip_shows(j, "演示用户"), 10, "the own strip named 演示用户")

    dialog = open_rename(j)
    field = j.find(role="text", within=dialog)
    j.check(j.value(field) == "演示用户", f"the dialog starts with the current name: {j.value(field)!r}")
    j.check(not j.find("确定", role="push button", within=dialog).enabled, "OK is off for the unchanged name")
    j.shot("rename-dialog")

    j.type_into(field, "Demo User")
    j.wait_text(WARNING, within=dialog, timeout=5)
    j.check(not j.find("确定", role="push button", within=dialog).enabled, "OK is off for a name with a blank")
    j.shot("name-refused")

    mark = j.log_mark()
    j.type_into(field, "DemoUser2")
    j.wait_until(lambda: j.find("确定", role="push button", within=dialog).enabled, 5, "OK on for a good name")
    j.wait_gone(WARNING, within=dialog, timeout=5)
    j.key("Return")
    j.wait_log(r"setUserNameInMeeting DemoUser2", after=mark, timeout=10)
    j.wait_window_gone("OvModifyNameDialog", timeout=5)
    j.wait_text("改名成功", timeout=5)
    j.wait_until(lambda: own_strip_shows(j, "DemoUser2"), 5, "the own strip named DemoUser2")
    j.shot("renamed-by-enter")

    dialog = open_rename(j)
    field = j.find(role="text", within=dialog)
    j.check(j.value(field) == "DemoUser2", f"the dialog starts with the new name: {j.value(field)!r}")
    mark = j.log_mark()
    j.type_into(field, "演示用户3")
    ok = j.wait_until(lambda: (lambda b: b if b.enabled else None)(j.find("确定", role="push button", within=dialog)),
                      5, "OK on for a good name")
    j.click(ok)
    j.wait_log(r"setUserNameInMeeting 演示用户3", after=mark, timeout=10)
    j.wait_window_gone("OvModifyNameDialog", timeout=5)
    j.wait_until(lambda: own_strip_shows(j, "演示用户3"), 5, "the own strip named 演示用户3")
    j.shot("renamed-by-ok")
