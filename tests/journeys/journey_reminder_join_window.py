#!/usr/bin/env python3
"""The meeting reminder (25 s after sign-in, 10 s here: the stand-in's script runs at 0.4) comes while the user
types in the join window: it waits, also while the user is in another program for a moment, the join window
keeps the input and stays over home, every key reaches the number field; once the join window closes the reminder comes over home, and after "我知道了" the join window
opens over home again."""

from Xlib import X

from journey import Journey, demo_link


def stacking(j):
    return {w.role: w.stacking for w in j.windows()}


with Journey(__file__, time_scale=0.4) as j:
    mark = j.log_mark()
    home = j.signed_in_home()
    j.click(j.find("加入会议", role="push button"))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    field = j.find(role="text", within=join)
    j.click(field)
    j.wait_window("RecentMeetingPopup")
    j.key("Escape")
    j.wait_window_gone("RecentMeetingPopup")
    j.type_text("1002")
    j.wait_until(lambda: j.value(j.find(role="text", within=join)) == "1002", 5, "the typed digits")
    j.shot("typing")

    # The user steps into another program meanwhile: the join window is still the one worked in.
    other = j.root.create_window(1500, 100, 300, 200, 0, X.CopyFromParent, X.InputOutput, X.CopyFromParent,
                                 background_pixel=j.x.screen().white_pixel)
    other.set_wm_name("another program")
    other.map()
    j.x.sync()
    j.wait_until(lambda: j.active_window() not in (None, join.id), 5, "another program with the input")
    j.wait_log(r"upcoming meeting 演示周会 announced", after=mark, timeout=40)
    j.wait_log(r"OvHomePromptQueue a prompt waits", after=mark, timeout=10)
    j.check(j.window("ScheduleMeetingDialog") is None, "no reminder over home while the user is away")
    j.click(j.find(role="text", within=join))
    j.wait_until(lambda: j.active_window() == join.id, 5, "the join window with the input again")
    j.key("End")
    j.type_text("00300")
    j.wait_until(lambda: j.value(j.find(role="text", within=join)) == "100200300", 5,
                 "every key after the reminder's time in the number field")
    j.check(j.window("ScheduleMeetingDialog") is None, "no reminder while the user types in the join window")
    j.check(j.active_window() == join.id, "the join window keeps the input")
    order = stacking(j)
    j.check(order["OvHomeWidget_JoinMeeting"] > order["OvHomeWidget"], f"the join window stays over home: {order}")
    j.shot("reminder-waits")

    j.click(j.find("关闭", role="push button", within=join))
    j.wait_window_gone("OvHomeWidget_JoinMeeting")
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=10)
    j.wait_until(lambda: j.active_window() == reminder.id, 5, "the reminder with the input")
    order = stacking(j)
    j.check(order["ScheduleMeetingDialog"] > order["OvHomeWidget"], f"the reminder lies over home: {order}")
    j.shot("reminder-over-home")
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog")

    j.click(j.find("加入会议", role="push button", within=home))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.wait_until(lambda: j.active_window() == join.id, 5, "the join window with the input")
    order = stacking(j)
    j.check(order["OvHomeWidget_JoinMeeting"] > order["OvHomeWidget"], f"the join window over home: {order}")
    j.shot("join-window-again")
