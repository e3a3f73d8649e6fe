#!/usr/bin/env python3
"""Signed in elsewhere: the recording-expiry reminder is left open, the meeting reminder (25 s after sign-in,
10 s here: the stand-in's script runs at 0.4) waits for its answer instead of lying on it, and the kick-out
(30 s, 12 s here) closes the signed-out session's prompts: "下线通知" is the one window left, no button of an
old prompt peeks out around it; "确认" ends the client."""

from journey import Journey, demo_link

with Journey(__file__, time_scale=0.4) as j:
    mark = j.log_mark()
    j.launch(demo_link(loginToken="demo-token-elsewhere"))
    j.wait_window("OvHomeWidget")
    expiry = j.wait_window("OvDialog", timeout=10)
    j.wait_text("录制文件即将到期提醒", within=expiry)

    j.wait_log(r"upcoming meeting 演示周会 announced", after=mark, timeout=40)
    waiting = j.log_mark()
    j.wait_log(r"OvHomePromptQueue a prompt waits .*open prompt:1", after=waiting, timeout=10)
    j.check(j.window("ScheduleMeetingDialog") is None, "the reminder does not lie on the open expiry reminder")
    j.shot("reminder-waits")

    notice = j.wait_window("KickoutDialog", timeout=30)
    j.wait_text("下线通知", within=notice)
    j.wait_until(lambda: [w.role for w in j.windows()] == ["KickoutDialog"], 5,
                 "the kick-out notice alone on the screen")
    j.check(not j.find_all("我知道了") and not j.find_all("加入会议") and not j.find_all("查看详情"),
            "no button of the old session's prompts is left")
    j.shot("kick-out-notice")
    j.click(j.find("确认", role="push button", within=notice))
    j.check(j.wait_client_exit(10) == 0, "the client ends after the notice")
