#!/usr/bin/env python3
"""Host control: in the own room (100200300, joined from the home window) "主持会议(4)" opens the meeting-control
page centred on the screen, listing the participants with their microphone and camera as they change; its
links switch full screen and back, its close button closes it. In 100200303, which has no control page, the
co-host's "查看等候室" opens nothing and says so."""

import time

from journey import Journey, demo_link

# The web page's widgets reach the accessibility tree only when its renderer is asked to publish them.
WEB_ACCESSIBILITY = {"QTWEBENGINE_CHROMIUM_FLAGS": "--disable-gpu --force-renderer-accessibility"}


def join_from_home(j, number, reminder=False):
    home = j.wait_window("OvHomeWidget")
    if reminder:
        # The reminder of the upcoming meeting (25 s after the sign-in, held back during a meeting) shows at
        # home; the user answers it first.
        j.wait_log(r"upcoming meeting .* announced", timeout=30)
        j.click(j.find("我知道了", role="push button", timeout=10))
        j.wait_window_gone("ScheduleMeetingDialog", timeout=5)
    j.click(max(j.find_all("加入会议", role="push button", within=home), key=lambda b: -b.y))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.type_into(j.find(role="text", within=join), number)
    j.click(max(j.find_all("加入会议", role="push button", within=join), key=lambda b: b.y))
    return j.wait_window("MeetingWindow", timeout=20)


def row(j, window, name):
    """The texts of the page's table row that starts with the name."""
    first = j.find(name, role="table cell", within=window)
    return [c.name for c in sorted(j.find_all(role="table cell", within=window), key=lambda c: c.x)
            if abs(c.y - first.y) < 4]


with Journey(__file__, env=WEB_ACCESSIBILITY) as j:
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")

    meeting = join_from_home(j, "100200300")
    j.wait_log(r"call 100200300 connected")
    connected = time.monotonic()
    host = j.find("主持会议(4)", within=meeting, timeout=10)
    j.shot("meeting")
    j.click(host)
    compere = j.wait_window("CompereWindow")
    j.wait_log(r"host-control page of 100200300 loaded")
    j.check(compere.inside_screen(), f"the control window lies inside the screen: {compere}")
    centre_x, centre_y = compere.centre
    j.check(abs(centre_x - j.screen[0] // 2) <= 2 and abs(centre_y - j.screen[1] // 2) <= 2,
            f"the control window opens centred on the screen: {compere}")
    j.check(compere.w >= 960 and compere.h >= 680, f"the control window has its minimum size: {compere}")
    j.wait_text("演示用户的会议室", within=compere)
    j.find("会议控制 100200300", role="heading", within=compere, timeout=10)
    # The page fills its rows from the engine's answers after its heading shows.
    j.wait_until(lambda: row(j, compere, "演示用户（我）")[1:] == ["麦克风已静音", "摄像头已关闭"], 5,
                 "the own row: microphone muted, camera off")
    j.wait_until(lambda: row(j, compere, "Alice Zhang")[1:] == ["麦克风已开启", "摄像头已开启"], 5,
                 "Alice's row: microphone and camera on")
    # 陈晨 starts the camera 15 s into the meeting: the page follows.
    # A look while the page rewrites a row may miss a cell: the row is read until it is whole.
    if time.monotonic() - connected < 12:
        j.wait_until(lambda: row(j, compere, "陈晨")[1:] == ["麦克风已开启", "摄像头已关闭"], 2,
                     "陈晨's row: microphone on, camera off")
    j.shot("control-page")
    j.wait_until(lambda: row(j, compere, "陈晨")[1:] == ["麦克风已开启", "摄像头已开启"], 15,
                 "陈晨's camera on in the page")
    j.shot("control-page-follows")

    j.click(j.find("全屏", role="link", within=compere))
    j.wait_until(lambda: j.window("CompereWindow").w == j.screen[0], 5, "the control window in full screen")
    full = j.window("CompereWindow")
    # The page names the way back once it is laid out again for the new size.
    back = j.find("退出全屏", role="link", within=full)
    j.shot("full-screen")
    j.click(back)
    j.wait_until(lambda: j.window("CompereWindow").w == compere.w, 5, "the control window back to its size")
    compere = j.window("CompereWindow")
    # The meeting window's own close button lies beneath; the control window's is at its top right.
    j.find("关闭", role="push button", within=compere)
    close = min(j.find_all("关闭", role="push button", within=compere),
                key=lambda b: abs(b.x + b.w - compere.x - compere.w) + abs(b.y - compere.y))
    j.click(close)
    j.wait_window_gone("CompereWindow", timeout=5)
    j.shot("control-page-closed")

    meeting = j.window("MeetingWindow")
    j.click(j.find("挂断", within=meeting))
    j.click(j.find("离开会议", role="push button"))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget")

    # 100200303 has no control page: its waiting-room button opens nothing and says so.
    meeting = join_from_home(j, "100200303", reminder=True)
    # Admitted from the waiting room, the host first asks for the camera; the user keeps it off.
    j.click(j.find(match=r"^保持关闭", role="push button", timeout=30))
    j.wait_gone(match=r"^保持关闭", timeout=5)
    j.wait_log(r"makes you co-host", timeout=15)
    look = j.find("查看等候室", role="push button", within=j.window("MeetingWindow"), timeout=10)
    j.shot("co-host-bubble")
    j.click(look)
    j.wait_text("会议控制页面暂不可用", timeout=5)
    j.shot("no-control-page")
    j.check(j.window("CompereWindow") is None, "no control window opens without a control page")
