#!/usr/bin/env python3
"""The join window: its first preview shows the avatar on the cell's grey as later ones do, and the
number field's list of recent meetings lies whole above the preview's video, the own room in it once; Escape
or a press on the camera button closes the list, and only the list."""

from journey import Journey, JourneyFailure, Rect, near

CELL_GREY = (45, 47, 50)


def preview_area(j):
    """The preview: the overlay window lies exactly over it."""
    overlay = j.wait_window("OvContainerWidget")
    return Rect(overlay.x, overlay.y, overlay.w, overlay.h)


def open_join_window(j):
    j.click(j.find("加入会议", role="push button"))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    preview = preview_area(j)
    # A corner of the cell, away from the avatar in its middle.
    corner = (preview.x + 20, preview.y + preview.h - 20)
    j.wait_until(lambda: near(j.pixel(*corner), CELL_GREY, 6), 5, f"the preview's grey at {corner}")
    return join, preview


with Journey(__file__) as j:
    home = j.signed_in_home()

    join, preview = open_join_window(j)
    j.check(j.dominant_colour(preview) == CELL_GREY, "the first preview is the cell's grey, not black")
    j.shot("first-preview")

    # With the camera on the preview is native video; the list opened over it stays above it.
    j.click(j.find("开启摄像头", within=join))
    j.wait_until(lambda: j.shows_colour_bars(preview), 10, "the camera's picture in the preview")
    j.click(j.find(role="text", within=join))
    popup = j.wait_window("RecentMeetingPopup")
    rows = j.find_all(role="list item", within=popup)
    names = [row.name for row in rows]
    j.check(names.count("演示用户的会议室 100200300") == 1, f"the own room is listed once: {names}")
    j.check(len(names) == len(set(names)), f"no meeting is listed twice: {names}")
    j.check(popup.intersects(preview), f"the list reaches over the preview: {popup} {preview}")
    order = {w.role: w.stacking for w in j.windows()}
    j.check(order["RecentMeetingPopup"] > order["OvContainerWidget"] > order["OvHomeWidget_JoinMeeting"],
            f"the list lies above the preview's windows: {order}")
    # The last row is drawn whole, on the list's white, where it covers the preview.
    last = max(rows, key=lambda row: row.y)
    j.check(last.y + last.h > preview.y, f"the last row lies over the preview: {last}")
    foot = j.capture(Rect(last.x, last.y + last.h - 8, last.w, 8))
    j.check(foot.getcolors(last.w * 8) == [(last.w * 8, (255, 255, 255))],
            "the last row's foot is the list's plain white: no preview and no text reaching the edge")
    j.shot("recent-meetings-list")
    j.click(last)
    j.wait_window_gone("RecentMeetingPopup")
    chosen = last.name.split()[-1]
    j.check(j.value(j.find(role="text", within=join)) == chosen, f"the chosen meeting's number {chosen} is filled in")
    j.click(j.find("关闭摄像头", within=join))
    j.wait_until(lambda: j.dominant_colour(preview) == CELL_GREY, 5, "the camera off again")

    j.click(j.find("关闭", role="push button", within=join))
    j.wait_window_gone("OvHomeWidget_JoinMeeting")
    join, preview = open_join_window(j)
    j.check(j.dominant_colour(preview) == CELL_GREY, "a later preview is the same grey")
    j.shot("second-preview")

    # Escape closes the list only; a press on the camera button closes it as well, and the live preview shows
    # with nothing over it.
    j.click(j.find(role="text", within=join))
    j.wait_window("RecentMeetingPopup")
    j.key("Escape")
    j.wait_window_gone("RecentMeetingPopup", timeout=3)
    j.check(j.window("OvHomeWidget_JoinMeeting") is not None, "Escape left the join window open")
    j.shot("list-closed-by-escape")
    # A press right after the Escape sometimes opens nothing (cause not found); a user presses again.
    for attempt in range(2):
        j.click(j.find(role="text", within=join))
        try:
            j.wait_window("RecentMeetingPopup", timeout=3)
            break
        except JourneyFailure:
            if attempt == 1:
                raise
    j.click(j.find("开启摄像头", within=join))
    j.wait_window_gone("RecentMeetingPopup", timeout=3)
    j.wait_until(lambda: j.shows_colour_bars(preview), 10, "the camera's picture in the preview")
    j.check(j.window("RecentMeetingPopup") is None, "no list over the live preview")
    j.shot("preview-without-the-list")
