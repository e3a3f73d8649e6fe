#!/usr/bin/env python3
"""Joining with the microphone off from the join window: the microphone stays off through the meeting's
records at the join, and through a remote share starting and ending (100200302)."""

from journey import Journey, demo_link


def join_from_home(j, number):
    j.click(j.find("加入会议", role="push button"))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.type_into(j.find(role="text", within=join), number)
    # The join window starts with the microphone off: its button offers to unmute.
    j.find("取消静音", role="push button", within=join)
    j.shot(f"join-{number}-microphone-off")
    j.click(max(j.find_all("加入会议", role="push button", within=join), key=lambda b: b.y))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(rf"call {number} connected")
    return meeting


def check_still_muted(j, meeting, when):
    j.check(j.find_all("取消静音", role="label", within=meeting),
            f"the toolbar still offers to unmute {when}")
    j.check(not j.find_all("静音", role="label", within=meeting),
            f"the toolbar does not offer to mute {when}")
    j.check(not j.find_all(match="您已被主持人取消静音"), f"no host unmute notice {when}")


# The stand-in's script at 0.5: the reminder comes 12.5 s after the sign-in, Alice shares 2.5 s into 100200302.
with Journey(__file__, time_scale=0.5) as j:
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")

    mark = j.log_mark()
    meeting = join_from_home(j, "100200300")
    j.wait_text("演示用户的会议室", within=meeting)
    j.find("取消静音", role="label", within=meeting, timeout=10)
    # The meeting's management record follows the join; the client has taken it, and it did not unmute.
    j.wait_log(r"\(layoutLog\)onConfMgmtChanged", after=mark)
    check_still_muted(j, meeting, "after the join")
    j.shot("joined-muted")
    j.check(not j.log_lines(r"setMicMute : 0"), "the client never unmuted the engine")
    j.click(j.find("挂断", within=meeting))
    j.click(j.find("离开会议", role="push button"))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget")
    # The reminder of an upcoming meeting (held back during the meeting) shows at home; the user answers it.
    j.wait_log(r"upcoming meeting .* announced", timeout=25)
    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("ScheduleMeetingDialog", timeout=5)

    meeting = join_from_home(j, "100200302")
    j.find("取消静音", role="label", within=meeting, timeout=10)
    mark = j.log_mark()
    j.wait_log(r"starts sharing|share.*start", timeout=15)
    j.wait_log(r"onConfMemberChanged .*hasContent:1", after=mark)
    check_still_muted(j, meeting, "while Alice shares")
    j.shot("share-muted")
    mark = j.log_mark()
    j.wait_log(r"stops sharing|share.*stop", timeout=25)
    j.wait_log(r"onConfMemberChanged .*hasContent:0", after=mark)
    meeting = j.window("MeetingWindow")
    check_still_muted(j, meeting, "after the share ended")
    j.check(not j.log_lines(r"setMicMute : 0"), "the client never unmuted the engine")
    j.shot("share-ended-muted")
