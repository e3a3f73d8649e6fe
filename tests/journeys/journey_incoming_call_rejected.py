#!/usr/bin/env python3
"""Bob Li calls the user at home and the user rejects it on the incoming-call page: the call ends there, no
meeting starts, and the home window comes back."""

from journey import Journey


with Journey(__file__, env={"ROOKSDK_STANDIN_INCOMING": "10,700002"}) as j:
    home = j.signed_in_home()
    j.shot("home")

    j.wait_log(r"incoming call from 700002", timeout=20)
    meeting = j.wait_window("MeetingWindow", timeout=10)
    j.wait_text("邀请您视频通话...", within=meeting, timeout=10)
    j.wait_text("Bob Li", within=meeting, timeout=10)
    j.wait_until(lambda: j.window("OvHomeWidget") is None, 10, "the home window to give way")
    j.shot("ringing")

    mark = j.log_mark()
    j.click(j.find("挂断", role="push button", within=meeting))
    j.wait_log(r"rejectCall 700002", after=mark, timeout=10)
    j.wait_window_gone("MeetingWindow", timeout=10)
    home = j.wait_window("OvHomeWidget", timeout=10)
    j.check(not j.log_lines(r"acceptCall|makeCall|connected", after=mark), "a rejected call joins nothing")
    j.wait_log(r"stopPlayWavfile", after=mark, timeout=5)
    j.shot("home-again")
