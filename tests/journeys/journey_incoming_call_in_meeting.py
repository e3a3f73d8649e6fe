#!/usr/bin/env python3
"""Alice Zhang calls the user during meeting 100200300: the invitation prompt rings above the meeting with
her name while the meeting goes on behind it. Rejecting keeps the meeting; accepting leaves it for her
call, in the same meeting window."""

from journey import Journey, demo_link, video_area


def walk(answer):
    # The call rings 10 s after the sign-in, once the meeting joined from home runs (a loaded machine shows
    # its video about 4 s after the sign-in); the accepting run has a compositing manager, the rejecting one
    # none.
    with Journey(__file__, compositor=answer == "accept", env={"ROOKSDK_STANDIN_INCOMING": "10"},
                 variant=answer) as j:
        j.signed_in_home()
        j.launch(demo_link(number="100200300"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        j.wait_log(r"call 100200300 connected", timeout=20)
        j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15,
                     "the meeting's video")
        j.check(j.window("InvitedCallingDialog") is None, "no prompt before the call")
        j.shot("in-meeting")

        j.wait_log(r"incoming call from 700001", timeout=30)
        prompt = j.wait_window("InvitedCallingDialog", timeout=10)
        j.wait_text("邀请您视频通话...", within=prompt, timeout=5)
        j.wait_text("Alice Zhang", within=prompt, timeout=5)
        meeting = j.window("MeetingWindow")
        j.check(meeting is not None, "the meeting window stays behind the prompt")
        j.check(prompt.stacking > meeting.stacking, "the prompt is above the meeting")
        j.check(meeting.contains(prompt), f"the prompt sits over the meeting: {prompt} in {meeting}")
        # The prompt's line is the only one: the meeting window keeps its page, not the incoming-call page.
        j.check(len(j.find_all("邀请您视频通话...")) == 1, "the meeting shows no incoming-call page")
        j.wait_log(r"startPlayWavFile .*ring\.wav", timeout=5)
        j.shot("invitation-prompt")

        mark = j.log_mark()
        if answer == "reject":
            j.click(j.find("拒绝", within=prompt))
            j.wait_log(r"rejectCall 700001", after=mark, timeout=10)
            j.wait_window_gone("InvitedCallingDialog", timeout=5)
            j.check(j.window("MeetingWindow") is not None, "the meeting goes on after the rejection")
            j.check(not j.log_lines(r"call 100200300 ended|acceptCall", after=mark), "rejecting keeps the meeting")
            j.wait_text("演示用户的会议室", within=j.window("MeetingWindow"), timeout=5)
            j.shot("rejected-meeting-goes-on")
            return
        j.click(j.find("接听", within=prompt))
        j.wait_window_gone("InvitedCallingDialog", timeout=5)
        j.wait_log(r"acceptCall 700001", after=mark, timeout=10)
        j.wait_log(r"call 100200300 ended", after=mark, timeout=10)
        j.wait_log(r"call 700001 connected, 2 members", after=mark, timeout=10)
        meeting = j.window("MeetingWindow")
        j.check(meeting is not None, "the meeting window serves the accepted call")
        j.wait_text("Alice Zhang(700001)", within=meeting, timeout=10)
        j.wait_until(lambda: j.shows_colour_bars(video_area(j.window("MeetingWindow"))), 15, "Alice's video")
        j.check(not j.find_all("Bob Li", within=meeting), "the left meeting's people are gone")
        j.shot("accepted-alices-call")


for answer in ("reject", "accept"):
    walk(answer)
