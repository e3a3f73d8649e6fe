#!/usr/bin/env python3
"""Two host messages in a row reach the user one after the other (100200303): Alice asks for the camera 10 s
after admitting the user and makes the user co-host 5 s later, while the camera question is still open. The
question stays on top and answerable; the co-host notice waits and shows once the question is answered."""

import sys

from journey import Journey, demo_link

COHOST = "主持人设置您为联席主持人"

# The script plays faster: the co-host role still comes while the camera question counts its 9 s down.
with Journey(__file__, compositor="--compositor" in sys.argv, time_scale=0.6) as j:
    j.launch(demo_link(number="100200303"))
    j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"Alice Zhang asks you to turn your camera on", timeout=30)
    question = j.wait_window("DialogFactory_3", timeout=5)
    j.wait_text("主持人请求开启您的摄像头", within=question)
    j.find(match=r"^保持关闭\(\d+s\)$", role="push button", within=question)
    j.shot("camera-question")

    j.wait_log(r"Alice Zhang makes you co-host", timeout=10)
    j.wait_log(r"MeetingControlManager::showControlDialog, waits for the open prompt", timeout=5)
    j.check(j.windows()[-1].role == "DialogFactory_3",
            f"the camera question stays on top: {[w.role for w in j.windows()]}")
    j.check(not j.find_all(match=COHOST), "the co-host notice waits while the question is open")
    agree = j.find("同意开启", role="push button", within=question)
    j.find(match=r"^保持关闭\(\d+s\)$", role="push button", within=question)
    j.shot("co-host-waits")

    mark = j.log_mark()
    j.click(agree)
    j.wait_window_gone("DialogFactory_3", timeout=5)
    j.wait_log(r"replyMeetingControlMuteAction|setVideoMute|startCamera", after=mark, timeout=5)
    notice = j.wait_text(COHOST, timeout=5)
    top = j.windows()[-1]
    j.check(top.role == "OvDialog" and top.intersects(notice), f"the co-host notice shows on top: {top}")
    j.shot("co-host-notice")
    j.click(j.find("知道了", role="push button", within=top))
    j.wait_gone(match=COHOST, timeout=5)
    j.shot("answered")
