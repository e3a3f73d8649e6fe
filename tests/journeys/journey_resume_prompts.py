#!/usr/bin/env python3
"""After a crash in a meeting the home window offers to resume it; the prompts that come meanwhile wait
for the offer to be answered and then show one at a time, each answerable."""

from journey import Journey, demo_link


def topmost_role(j):
    shown = j.windows()
    return max(shown, key=lambda w: w.stacking).role if shown else None


with Journey(__file__) as j:
    j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"] = "2"
    j.launch(demo_link(number="100200300"))
    j.wait_window("MeetingWindow", timeout=20)
    j.shot("in-the-meeting")
    code = j.wait_client_exit(20)
    j.check(code != 0, f"the client ended as a crash does: {code}")

    del j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"]
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    offer = j.wait_window("OvRejoinConfDialog")
    j.wait_text("检测到您上次异常退出，是否要恢复会议", within=offer)
    # The sign-in's recording reminder comes while the offer is open: it waits instead of covering it.
    j.wait_log(r"a prompt waits for its turn, 1 waiting", timeout=15)
    j.check(j.window("OvDialog") is None, "no reminder covers the resume offer")
    j.check(topmost_role(j) == "OvRejoinConfDialog", f"the resume offer is on top: {j.windows()}")
    j.shot("resume-offer")

    j.click(j.find("取消", role="push button", within=offer))
    j.wait_window_gone("OvRejoinConfDialog")
    reminder = j.wait_window("OvDialog", timeout=10)
    j.check(topmost_role(j) == "OvDialog", f"the waiting reminder shows next, on top: {j.windows()}")
    j.shot("reminder-after-the-offer")
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("OvDialog")
    j.check(j.window("OvRejoinConfDialog") is None, "the answered offer does not come back")
    j.check(j.client_running(), "the client runs on")
    j.shot("home-after-the-prompts")
