#!/usr/bin/env python3
"""After a crash in a meeting the user resumes it from the home window's offer: the meeting comes back with the
microphone and camera as the user had them, and the home window's reminders wait until the meeting ends instead
of popping up over it."""

import time

from journey import Journey, demo_link

MEDIA = ("静音", "取消静音", "关闭摄像头", "打开摄像头")


def media_labels(j, meeting):
    return sorted(e.name for e in j.find_all(role="label", within=meeting) if e.name in MEDIA)


with Journey(__file__) as j:
    j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"] = "6"
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected", timeout=20)
    # The user mutes the microphone and keeps the camera on.
    j.click(j.find("静音", role="label", within=meeting, timeout=10))
    j.find("取消静音", role="label", within=meeting, timeout=5)
    before = media_labels(j, meeting)
    j.check(before == ["关闭摄像头", "取消静音"], f"muted, camera on: {before}")
    j.shot("in-the-meeting")
    code = j.wait_client_exit(20)
    j.check(code != 0, f"the client ended as a crash does: {code}")

    del j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"]
    mark = j.log_mark()
    j.launch(demo_link())
    offer = j.wait_window("OvRejoinConfDialog", timeout=20)
    j.shot("resume-offer")
    j.click(j.find("立即入会", role="push button", within=offer))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected", after=mark, timeout=20)
    j.wait_until(lambda: media_labels(j, j.window("MeetingWindow")) == before, 10,
                 "the microphone and camera as the user had them")

    # The reminders of the sign-in wait while the meeting is on screen.
    j.wait_log(r"a prompt waits for the meeting to end", after=mark, timeout=15)
    watched = time.monotonic()
    while time.monotonic() - watched < 4:
        shown = [w.role for w in j.windows()]
        j.check("OvDialog" not in shown, f"no home reminder over the meeting: {shown}")
        time.sleep(0.2)
    j.shot("resumed")

    j.click(j.find("挂断", within=j.window("MeetingWindow")))
    j.click(j.find("离开会议", role="push button", timeout=10))
    j.wait_window_gone("MeetingWindow", timeout=10)
    home = j.wait_window("OvHomeWidget", timeout=10)
    reminder = j.wait_window("OvDialog", timeout=10)
    j.check(max(j.windows(), key=lambda w: w.stacking).role == "OvDialog", "the waiting reminder shows, on top")
    j.shot("reminder-after-the-meeting")
