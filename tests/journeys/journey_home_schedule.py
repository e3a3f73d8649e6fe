#!/usr/bin/env python3
"""The meetings page as the stand-in's demo user finds it: "待参加" lists "演示周会", whose reminder comes
later, "最近通话" lists all five recent calls with the customer service's 950100; "预约会议" opens the
scheduling page, whose "预约" schedules "演示会议" and closes the window again, and "待参加" lists it; the
folder page says "网络: 在线" (seen in its picture)."""

import time

from journey import Journey

with Journey(__file__) as j:
    home = j.signed_in_home()
    j.move(5, 5)
    j.wait_text("待参加", within=home)
    j.wait_text("演示周会", within=home, timeout=5)
    for number in ["100200300", "100200301", "700001", "700002", "950100"]:
        j.find(match=number, role="table cell", within=home, timeout=5)
    j.shot("schedule-and-recent-calls")

    asked = j.log_mark()
    j.click(j.find("预约会议", within=home))
    page = j.wait_window("OvHomeWidget_PopH5Window", timeout=10)
    j.shot("scheduling-page")
    # The page's own "预约" button (web contents are not in the accessibility tree), once the page has loaded.
    def scheduled():
        j.click_at(page.x + 221, page.y + 91)
        time.sleep(0.5)  # the page answers through the web channel; the window goes a moment later
        return j.window("OvHomeWidget_PopH5Window") is None
    j.wait_until(scheduled, 20, "the scheduling window to close after 预约")
    j.wait_log(r"OvWebView::noticeMeetingSuccess", after=asked)
    # The server keeps the new meeting and reports the changed schedule: "待参加" lists it.
    j.wait_log(r"meeting 演示会议 scheduled as SCH-NEW-1", after=asked)
    j.wait_log(r"ScheduleMeetingChanged", after=asked)
    j.wait_text("演示会议", within=home, timeout=10)
    j.shot("scheduled-window-closed")

    # The folder page's network line is web content, out of the accessibility tree: its picture shows it.
    j.click(j.find("文件夹", role="check box", within=home))
    j.wait_until(lambda: j.find("文件夹", role="check box", within=home).checked, 5, "the folder page chosen")
    j.shot("folder-page")
