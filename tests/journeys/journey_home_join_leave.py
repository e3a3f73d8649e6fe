#!/usr/bin/env python3
"""From the sign-in link to the home window, into a meeting by its number and back home."""

from journey import Journey, Rect, demo_link, video_area


def video_area(j, meeting):
    """The large video: the meeting window's upper middle part, below its title bar."""
    return Rect(meeting.x + 20, meeting.y + 60, meeting.w - 40, meeting.h // 3)


def overlay_above(j):
    order = [w.role for w in j.windows()]
    return "OvContainerWidget" in order and order.index("OvContainerWidget") > order.index("MeetingWindow")


with Journey(__file__) as j:
    j.launch(demo_link())
    home = j.wait_window("OvHomeWidget")
    j.check(home.inside_screen(), f"the home window lies inside the screen: {home}")
    j.shot("home")

    # The sign-in's reminders come first; the user answers them.
    reminder = j.find("我知道了", role="push button", timeout=10)
    j.click(reminder)
    j.wait_window_gone("OvDialog")

    j.click(j.find("加入会议", role="push button"))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.check(home.contains(join), f"the join window opens over the home window: {join}")
    number = j.find(role="text", within=join)
    j.type_into(number, "100200300")
    j.shot("join-window")
    name = j.find_all(role="text", within=join)[1]
    j.check(j.value(name) == "演示用户", f"the name field holds the account's name: {j.value(name)!r}")

    buttons = [b for b in j.find_all("加入会议", role="push button", within=join)]
    j.click(max(buttons, key=lambda b: b.y))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_window_gone("OvHomeWidget_JoinMeeting")
    j.wait_log(r"makeCall 100200300")
    j.check(meeting.inside_screen(), f"the meeting window lies inside the screen: {meeting}")
    j.wait_text("演示用户的会议室", within=meeting)
    j.wait_until(lambda: j.shows_colour_bars(video_area(j, meeting)), 15, "the speaker's video")
    j.shot("meeting")

    # A click into the video raises the window; its overlay (names, bars) stays above it.
    j.click_at(meeting.x + meeting.w // 2, meeting.y + meeting.h // 3)
    j.wait_until(lambda: overlay_above(j), 5, "the overlay above the meeting window")
    j.wait_text("静音", within=meeting)
    j.shot("overlay-after-click")

    j.click(j.find("挂断", within=meeting))
    j.shot("leave-prompt")
    j.click(j.find("离开会议", role="push button"))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_log(r"call 100200300 ended")
    j.wait_window("OvHomeWidget")
    j.shot("home-again")

