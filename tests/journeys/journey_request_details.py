#!/usr/bin/env python3
"""Meeting 100200300, the own room joined from the home window: Bob Li asks to speak; "详情" opens the request list, whose title buttons show their
pictures and whose row shows the whole time; its close button closes it, Esc leaves it open. Its line says
the host decides on the meeting-control page, which its "打开会议控制页面" opens; "同意" there lets Bob speak,
and the list and the banner's notice go."""

import sys
import time

from journey import Journey, Rect, demo_link


def has_picture(j, element):
    """Whether a button shows something: more than one colour inside its rectangle."""
    colours = j.capture(Rect(element.x, element.y, element.w, element.h)).getcolors(element.w * element.h)
    return colours is not None and len(colours) > 1


def time_ink(j, row):
    """The columns of the painted time: the ink in the row's right part, as (first, last) screen x."""
    strip = Rect(row.x + row.w - 90, row.y, 90, row.h)
    image = j.capture(strip)
    columns = [x for x in range(strip.w)
               if any(max(image.getpixel((x, y))) < 200 for y in range(strip.h))]
    return (strip.x + columns[0], strip.x + columns[-1]) if columns else None


# The web page's widgets reach the accessibility tree only when its renderer is asked to publish them.
WEB_ACCESSIBILITY = {"QTWEBENGINE_CHROMIUM_FLAGS": "--disable-gpu --force-renderer-accessibility"}

with Journey(__file__, compositor="--compositor" in sys.argv, env=WEB_ACCESSIBILITY) as j:
    j.launch(demo_link())
    home = j.wait_window("OvHomeWidget")
    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")
    j.click(max(j.find_all("加入会议", role="push button", within=home), key=lambda b: -b.y))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.type_into(j.find(role="text", within=join), "100200300")
    j.click(max(j.find_all("加入会议", role="push button", within=join), key=lambda b: b.y))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"Bob Li asks to speak", timeout=20)
    details = j.find("详情", within=meeting, timeout=10)
    j.shot("request-notice")
    j.click(details)

    dialog = j.wait_window("ApplyRequesetDetailDialog", timeout=5)
    j.check(meeting.contains(dialog) or dialog.inside_screen(), f"the list lies on the screen: {dialog}")
    minimise = j.find("最小化", role="push button", within=dialog)
    close = j.find("关闭", role="push button", within=dialog)
    time.sleep(0.5)
    j.shot("request-list")
    j.check(has_picture(j, minimise), f"the minimise button shows its picture: {minimise}")
    j.check(has_picture(j, close), f"the close button shows its picture: {close}")

    # The row paints the name on the left and the time on the right.
    row = j.find(role="list item", within=dialog)
    ink = time_ink(j, row)
    j.check(ink is not None, f"the request's row shows its time: {row}")
    left, right = ink
    j.check(right - left >= 28, f"the time is shown whole, not cut ({right - left} px of ink)")
    j.check(right < row.x + row.w and row.x + row.w <= dialog.x + dialog.w,
            f"the time ends inside the list and the dialog: ink to {right}, row {row}, dialog {dialog}")

    # The list is a dialog: Esc leaves it open; its close button closes it.
    j.key("Escape")
    time.sleep(0.5)
    j.check(j.window("ApplyRequesetDetailDialog") is not None, "Esc leaves the list open")
    j.click(close)
    j.wait_window_gone("ApplyRequesetDetailDialog", timeout=5)
    j.wait_text("挂断", within=meeting)
    j.shot("list-closed")

    # The list names where the host decides, and its button goes there.
    j.click(j.find("详情", within=meeting, timeout=5))
    dialog = j.wait_window("ApplyRequesetDetailDialog", timeout=5)
    where = j.find("在会议控制页面中同意或拒绝发言申请", within=dialog)
    open_page = j.find("打开会议控制页面", role="push button", within=dialog)
    j.check(dialog.contains(where) and dialog.contains(open_page) and not where.intersects(open_page),
            f"the line and its button lie inside the list, side by side: {where}, {open_page}")
    j.shot("request-list-points-to-page")
    j.click(open_page)
    compere = j.wait_window("CompereWindow", timeout=5)
    allow = j.find("同意 Bob Li 发言", role="push button", within=compere, timeout=15)
    j.shot("request-on-page")
    j.click(allow)
    j.wait_log(r"you let Bob Li speak", timeout=5)
    j.wait_gone("同意 Bob Li 发言", role="push button", within=compere, timeout=5)
    j.wait_window_gone("ApplyRequesetDetailDialog", timeout=5)
    j.wait_gone("详情", within=j.window("MeetingWindow"), timeout=5)
    j.shot("request-allowed")
