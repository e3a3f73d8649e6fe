#!/usr/bin/env python3
"""Alice Zhang calls the user at home: the home window gives way to the ringing incoming-call page with her
name, accepting joins her call (her video, the title naming her), and hanging up comes home again."""

from journey import Journey, video_area


with Journey(__file__, env={"ROOKSDK_STANDIN_INCOMING": "10"}) as j:
    home = j.signed_in_home()
    j.shot("home")

    j.wait_log(r"incoming call from 700001", timeout=20)
    meeting = j.wait_window("MeetingWindow", timeout=10)
    j.wait_text("邀请您视频通话...", within=meeting, timeout=10)
    j.wait_text("Alice Zhang", within=meeting, timeout=10)
    j.wait_until(lambda: j.window("OvHomeWidget") is None, 10, "the home window to give way")
    j.wait_until(lambda: j.active_window() == j.window("MeetingWindow").id, 10, "the ringing call to take the input")
    accept = j.find("接听", role="push button", within=meeting)
    j.find("挂断", role="push button", within=meeting)
    j.check(j.window("InvitedCallingDialog") is None, "at home the page rings, not the in-meeting prompt")
    j.wait_log(r"startPlayWavFile .*ring\.wav", timeout=5)
    j.shot("ringing")

    mark = j.log_mark()
    j.click(accept)
    j.wait_log(r"acceptCall 700001", after=mark, timeout=10)
    j.check(not j.log_lines(r"makeCall", after=mark), "an accepted call is not dialled")
    j.wait_log(r"call 700001 connected", after=mark, timeout=10)
    j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15, "Alice's video")
    meeting = j.window("MeetingWindow")
    title = j.wait_text("Alice Zhang(700001)", within=meeting, timeout=10)
    j.check(title.y < meeting.y + 40, f"the title bar names the caller: {title}")
    j.check(not j.find_all("邀请您视频通话...", within=meeting), "the incoming page is gone")
    j.shot("accepted")

    j.click(j.find("挂断", within=meeting))
    leave = j.find_all(match="^(离开会议|结束通话|确定)$", role="push button")
    if leave:
        j.shot("leave-prompt")
        j.click(leave[0])
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget")
    j.shot("home-again")
