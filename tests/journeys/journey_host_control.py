#!/usr/bin/env python3
"""Host control: in the own room (100200300, joined from the home window) "主持会议(4)" opens the meeting-control
page centred on the screen, listing the participants with their microphone and camera as they change. Its
controls act on the meeting and the meeting window follows each: "全体静音" and one participant's "解除静音"
(the tiles' muted marks), "改名" (the tile's name), "设为联席主持人" and back (the page's role), "拒绝" of Bob's request
to speak (the banner goes) and "移出会议" (the tile goes, the count drops); its links switch full screen and
back, its close button closes it. In 100200303 the co-host's "查看等候室" opens the page on its waiting room,
whose "准入" lets the waiting guest in."""

import time

from journey import Journey, Rect, demo_link, near
from tiles import name_strips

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


def muted_mark(j, meeting, name):
    """Whether the participant's name strip shows the red muted microphone left of the name; None without a
    strip."""
    strip = name_strips(j, [name], meeting).get(name)
    if strip is None:
        return None
    image = j.capture(Rect(strip.x - 24, strip.y - 3, 24, strip.h + 6)).convert("RGB")
    return sum(1 for p in image.getdata() if near(p, (242, 74, 74), 60)) >= 4


def press(j, window, name):
    """Clicks one of the page's buttons; the page rebuilds a row only when the meeting changed."""
    j.click(j.find(name, role="push button", within=window, timeout=10))


def row(j, window, name):
    """The name, microphone and camera texts of the page's table row that starts with the name."""
    first = j.find(name, role="table cell", within=window)
    return [c.name for c in sorted(j.find_all(role="table cell", within=window), key=lambda c: c.x)
            if abs(c.y - first.y) < 4][:3]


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
    j.wait_until(lambda: row(j, compere, "演示用户（我）（主持人）")[1:] == ["麦克风已静音", "摄像头已关闭"], 10,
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

    # Bob asked to speak at 10 s: the banner names him; the page lists the request, whose "拒绝" takes it away.
    j.find("详情", within=j.window("MeetingWindow"), timeout=5)
    press(j, compere, "拒绝 Bob Li 发言")
    j.wait_gone("详情", within=j.window("MeetingWindow"), timeout=5)
    j.wait_gone("拒绝 Bob Li 发言", within=compere, timeout=5)
    j.wait_log(r"you turn down Bob Li's request to speak")
    j.shot("request-denied")

    # Everyone else muted: the page's rows show it (the tiles, under the page, once it is closed).
    press(j, compere, "全体静音")
    for name in ("Alice Zhang", "Bob Li", "陈晨"):
        j.wait_until(lambda: row(j, compere, name)[1:2] == ["麦克风已静音"], 5, f"{name} muted in the page")
    j.shot("all-muted")

    press(j, compere, "解除静音 Alice Zhang")
    j.wait_until(lambda: row(j, compere, "Alice Zhang")[1:2] == ["麦克风已开启"], 5, "Alice unmuted in the page")
    j.check(row(j, compere, "Bob Li")[1:2] == ["麦克风已静音"], "Bob stays muted")
    j.shot("alice-unmuted")

    # A new name and a new role show in the page.
    press(j, compere, "改名 Bob Li")
    j.type_into(j.find("新名称", role="text", within=compere), "Bobby")
    press(j, compere, "确定")
    j.wait_until(lambda: row(j, compere, "Bobby")[1:] == ["麦克风已静音", "摄像头已开启"], 5, "Bobby in the page")
    j.shot("renamed")
    press(j, compere, "设为联席主持人 Bobby")
    j.find("Bobby（联席主持人）", role="table cell", within=compere, timeout=5)
    j.find("取消联席主持人 Bobby", role="push button", within=compere, timeout=5)
    j.shot("co-host-made")
    press(j, compere, "取消联席主持人 Bobby")
    j.find("设为联席主持人 Bobby", role="push button", within=compere, timeout=5)
    j.check(not j.find_all("Bobby（联席主持人）", role="table cell", within=compere), "Bobby no longer co-host")

    # Removed, 陈晨 leaves the page and the count.
    press(j, compere, "移出会议 陈晨")
    j.wait_gone("陈晨", role="table cell", within=compere, timeout=5)
    meeting = j.window("MeetingWindow")
    j.find("主持会议(3)", within=meeting, timeout=5)
    j.shot("removed")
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
    # The meeting window shows what the page did: Alice unmuted, Bob (unmuted at 8 s) muted by "全体静音" under
    # his new name, no 陈晨.
    meeting = j.window("MeetingWindow")
    j.wait_until(lambda: muted_mark(j, meeting, "Alice Zhang") is False, 5, "Alice's tile without the mark")
    j.wait_until(lambda: muted_mark(j, meeting, "Bobby"), 5, "Bobby's tile with the muted microphone")
    j.check("陈晨" not in name_strips(j, ["陈晨"], meeting), "no tile of 陈晨")
    j.shot("control-page-closed")

    meeting = j.window("MeetingWindow")
    j.click(j.find("挂断", within=meeting))
    j.click(j.find("离开会议", role="push button"))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget")

    # 100200303: once co-host, the waiting-room bubble opens the control page on its waiting room.
    meeting = join_from_home(j, "100200303", reminder=True)
    # Admitted from the waiting room, the host first asks for the camera; the user keeps it off.
    j.click(j.find(match=r"^保持关闭", role="push button", timeout=30))
    j.wait_gone(match=r"^保持关闭", timeout=5)
    j.wait_log(r"makes you co-host", timeout=15)
    look = j.find("查看等候室", role="push button", within=j.window("MeetingWindow"), timeout=10)
    j.shot("co-host-bubble")
    j.click(look)
    compere = j.wait_window("CompereWindow", timeout=5)
    j.find("会议控制 100200303", role="heading", within=compere, timeout=10)
    admit = j.find("准入 访客 王五", role="push button", within=compere, timeout=5)
    j.shot("waiting-room-page")
    j.click(admit)
    j.wait_log(r"you admit 访客 王五", timeout=5)
    j.wait_text("等候室中暂无参会者", within=compere, timeout=5)
    j.wait_gone("访客 王五", role="table cell", within=compere, timeout=5)
    j.shot("guest-admitted-page")
    j.click(j.find(match=r"^参会者", role="link", within=compere, timeout=5))
    j.find("访客 王五", role="table cell", within=compere, timeout=5)
    # Alice hosts: the co-host has no control over her row.
    j.check(not j.find_all("移出会议 Alice Zhang", role="push button", within=compere),
            "the host cannot be removed by the co-host")
    j.check(j.find_all("移出会议 访客 王五", role="push button", within=compere), "the co-host may remove the guest")
    j.check(not j.find_all("设为联席主持人 访客 王五", role="push button", within=compere),
            "only the host hands out the co-host role")
    meeting = j.window("MeetingWindow")
    j.wait_until(lambda: "访客 王五" in name_strips(j, ["访客 王五"], meeting), 5, "the guest's tile")
    j.check(not j.find_all("查看等候室", role="push button", within=meeting), "no waiting-room bubble is left")
    j.shot("guest-admitted-meeting")
