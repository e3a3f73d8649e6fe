#!/usr/bin/env python3
"""Launch links after the sign-in's hand-over: one at home joins its meeting; one during a meeting asks
whether to leave it, and leaving joins the new one, closing the windows the left meeting had open (here the
list of requests to speak)."""

from journey import Journey, demo_link, video_area


with Journey(__file__) as j:
    home = j.signed_in_home()
    j.shot("home")

    # A link clicked while the home window shows.
    mark = j.log_mark()
    j.launch(demo_link(number="100200300"))
    j.wait_log(r"makeCall 100200300", after=mark, timeout=15)
    meeting = j.wait_window("MeetingWindow", timeout=15)
    j.wait_text("演示用户的会议室", within=meeting, timeout=15)
    j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15, "the speaker's video")
    j.shot("joined-from-link")

    # Bob Li asks to speak; the user opens the list of requests.
    j.wait_log(r"Bob Li asks to speak", timeout=20)
    j.click(j.find("详情", within=meeting, timeout=10))
    j.wait_window("ApplyRequesetDetailDialog", timeout=10)
    j.shot("requests-to-speak")

    # A link clicked during that meeting: the meeting window asks first.
    mark = j.log_mark()
    j.launch("tamaro://joinmeeting?number=100200302")
    prompt = j.wait_window("CloseMeetingAlert", timeout=10)
    j.wait_text("您已经在会议中，是否离开当前会议，加入新会议", within=prompt)
    j.check(j.window("MeetingWindow") is not None, "the current meeting stays while the prompt asks")
    j.check(not j.log_lines(r"makeCall 100200302", after=mark), "nothing is dialled before the answer")
    j.shot("leave-for-the-new-meeting")

    j.click(j.find("离开会议", role="push button", within=prompt))
    j.wait_window_gone("CloseMeetingAlert", timeout=5)
    j.wait_log(r"call 100200300 ended", after=mark, timeout=10)
    j.wait_log(r"makeCall 100200302", after=mark, timeout=10)
    j.check(j.window("ApplyRequesetDetailDialog") is None, "the left meeting's request list closed with it")
    meeting = j.wait_window("MeetingWindow", timeout=15)
    j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15,
                 "the new meeting's video")
    j.check(j.window("ApplyRequesetDetailDialog") is None, "no window of the left meeting came back")
    j.shot("joined-the-new-meeting")
