#!/usr/bin/env python3
"""Without a compositing manager the pop-ups are framed by a thin grey line: the resume offer after a crash,
the "more" menu and the quick meeting's drop-down. Nothing black shows where a shadow would be drawn, and
a menu's rows stay inside its frame, its right edge drawn like the others."""

from journey import Journey, demo_link
from popups import faults_once_painted, popup_over, thin_frame_faults

with Journey(__file__, env={"ROOKSDK_STANDIN_ABORT_AFTER": "2"}) as j:
    # A meeting the client does not come back from: the engine ends the process two seconds into the call.
    crashed = j.launch(demo_link(number="100200300"))
    j.wait_window("MeetingWindow", timeout=20)
    j.wait_until(lambda: crashed.poll() is not None, 15, "the client to break off")
    del j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"]

    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    offer = j.wait_window("OvRejoinConfDialog", timeout=10)
    # The sign-in's reminder comes up over it a moment later; a click on the offer's text brings it forward.
    for attempt in range(3):
        j.click(j.wait_text("检测到您上次异常退出"))
        j.wait_until(lambda: j.windows()[-1].role == "OvRejoinConfDialog", 5, "the resume offer on top")
        j.shot("resume-offer")
        faults = faults_once_painted(j, thin_frame_faults, offer)
        if not faults and j.windows()[-1].role == "OvRejoinConfDialog":
            break
    j.check(not faults, f"the resume offer's frame: {faults}")
    for attempt in range(3):
        j.click(j.wait_text("检测到您上次异常退出"))
        j.wait_until(lambda: j.windows()[-1].role == "OvRejoinConfDialog", 5, "the resume offer on top")
        j.click(j.find("取消", role="push button", within=offer))
        try:
            j.wait_window_gone("OvRejoinConfDialog", timeout=2)
            break
        except AssertionError:
            continue  # the reminder came up over it and took the click
    j.wait_window_gone("OvRejoinConfDialog", timeout=1)

    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")
    home = j.wait_window("OvHomeWidget")

    before = j.windows()
    j.click(j.find("更多", role="push button", within=home))
    menu = j.wait_until(lambda: popup_over(j, before), 5, "the more menu")
    j.shot("more-menu")
    faults = faults_once_painted(j, thin_frame_faults, menu)
    j.check(not faults, f"the more menu's frame: {faults}")
    j.key("Escape")
    j.wait_until(lambda: popup_over(j, before) is None, 5, "the more menu closed")

    quick = j.find("快速会议", role="push button", within=home)
    arrow = min((b for b in j.find_all(role="push button", within=home)
                 if b.w < 24 and b.y > quick.y and abs(b.y - (quick.y + quick.h + 2)) < 20), key=lambda b: b.y)
    j.click(arrow)
    drop = j.wait_until(lambda: popup_over(j, before), 5, "the quick meeting's drop-down")
    j.shot("quick-meeting-drop-down")
    faults = faults_once_painted(j, thin_frame_faults, drop)
    j.check(not faults, f"the quick meeting drop-down's frame: {faults}")
    j.key("Escape")
