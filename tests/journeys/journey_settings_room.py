#!/usr/bin/env python3
"""The settings window's own-room pages from the home window's gear: "我的云会议室" shows the demo room's name and number
with its capacity tip and "立即升级", and its slim scroll bar (no arrows) moves it; a new auto-mute mode and
"显示参会者入会和退会动态" go to the engine as one update 3 s after the first change, the box shows the change, and they
are still there when the window is opened again; a 31-character name is refused by the server, and the old name
returns with the error shown; the waiting room's tip shows its bubble above the button while the pointer rests
on it. "录制" offers 1080P and 720P with 720P shown, shows the local folder, and "更改" changes it through the
folder dialog."""

import os
import time

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

ROOM_NAME = "演示用户的会议室"
MUTE_ALL = "全部静音（所有参会者入会后自动静音）"
INOUT = " 显示参会者入会和退会动态"
WHEEL_UP, WHEEL_DOWN = 4, 5
HANDLE = (208, 210, 214)  # rgba(20, 30, 49, 0.2) on white


def field_below(j, settings, label_name):
    """The edit or drop box that follows a title label (the pages give them no names of their own)."""
    label = j.find(label_name, role="label", within=settings)
    below = [e for e in j.find_all(role="text", within=settings) if 0 <= e.y - label.y < 70]
    j.check(below, f"a field below {label_name}")
    return min(below, key=lambda e: e.y)


def scroll_until(j, settings, name, role, direction):
    """Turns the wheel over the page until the widget shows whole inside the window."""
    inside = settings.y + 40, settings.y + settings.h - 60

    def showing():
        found = j.find_all(name, role=role, within=settings)
        return next((e for e in found if inside[0] <= e.y <= inside[1]), None)

    for _ in range(20):
        found = showing()
        if found:
            return found
        j.click_at(settings.x + settings.w * 2 // 3, settings.y + settings.h // 2, button=direction)
    return j.wait_until(showing, 5, f"{name} scrolled into view")


def open_room_page(j, home):
    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "我的云会议室"))
    j.wait_text("100200300", within=settings)
    return settings


with Journey(__file__, time_scale=0.4, compositor=True) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    # The room as the server keeps it, with the capacity tip and the upgrade offer.
    asked = j.log_mark()
    settings = open_room_page(j, home)
    for text in ("基本信息", "云会议室名称", "个人会议号", "通话设置", INOUT):
        j.find(text, within=settings)
    j.wait_until(lambda: j.value(field_below(j, settings, "云会议室名称")) == ROOM_NAME, 5, "the room's name")
    j.wait_text("本会议室最多 50 方", within=settings, timeout=5)
    j.find("立即升级", role="push button", within=settings, timeout=5)
    j.wait_log(r"getMeetingCapacity number:100200300", after=asked)
    j.check(j.pixel(settings.x + settings.w // 2, settings.y + settings.h - 20) == (255, 255, 255),
            "the meeting-room page is drawn white")
    j.shot("meeting-room-page")

    # Over the page its scroll bar shows as the settings pages' slim handle (no groove, no arrows), and
    # dragging the handle moves the page.
    j.move(settings.x + settings.w * 2 // 3, settings.y + settings.h // 2)
    row = settings.y + settings.h // 2
    def handle_columns():
        columns = [x for x in range(settings.x + settings.w - 40, settings.x + settings.w) if j.pixel(x, row) == HANDLE]
        return columns if len(columns) == 6 else None

    handle = j.wait_until(handle_columns, 5, "the scroll bar's handle, 6 px wide")
    j.check(j.pixel(handle[0] - 1, row) == (255, 255, 255), "no wider groove beside the handle")
    j.shot("scroll-bar")
    title = j.find("基本信息", role="label", within=settings)
    j.drag([(handle[3], row), (handle[3], row + 120)])
    j.wait_until(lambda: not j.find_all("基本信息", role="label", within=settings)
                 or j.find_all("基本信息", role="label", within=settings)[0].y < title.y - 50, 5,
                 "the page moved by the handle")
    j.shot("scrolled-by-handle")

    # The waiting room's tip: a bubble above its button while the pointer rests there.
    tip = min(j.find_all("说明", role="push button", within=settings), key=lambda e: e.y)
    j.move(*tip.centre)
    bubble = j.wait_window("OvBubbleWidget", timeout=5)
    j.check(bubble.y + bubble.h <= tip.y and bubble.x < tip.centre[0] < bubble.x + bubble.w,
            f"the bubble {bubble} above its button {tip}")
    j.shot("waiting-room-tip")
    j.move(settings.x + 20, settings.y + settings.h // 2)
    j.wait_window_gone("OvBubbleWidget", timeout=5)

    # Two changes, one update: the auto-mute mode, then the join-and-leave notices.
    changed = j.log_mark()
    scroll_until(j, settings, "入会静音模式", "label", WHEEL_DOWN)
    j.click(field_below(j, settings, "入会静音模式"))
    listing = j.wait_window("OvLineEditDropListView", timeout=5)
    # The rows carry no names: smart, all and none, top to bottom.
    rows = sorted(j.find_all(role="list item", within=listing), key=lambda row: row.y)
    j.check(len(rows) == 3, f"three auto-mute modes offered: {rows}")
    first_change = time.monotonic()
    j.click(rows[1])
    j.wait_window_gone("OvLineEditDropListView", timeout=5)
    j.click(scroll_until(j, settings, INOUT, "check box", WHEEL_UP))
    j.shot("room-options-changed")
    update = r"updateConfConfig room:ROOM-600100 autoMute:1 configs:\{inoutReminder=true\}"
    j.wait_log(update, after=changed, timeout=10)
    waited = time.monotonic() - first_change
    j.check(waited >= 2.5, f"the update waits for the 3 s after the first change, not {waited:.1f} s")
    j.wait_log(r"updateConfConfig room:ROOM-600100 answered 0", after=changed)
    j.check(scroll_until(j, settings, INOUT, "check box", WHEEL_UP).checked, "the changed box shows checked")
    j.shot("room-options-saved")
    requests = j.log_lines(r"updateConfConfig room:ROOM-600100 autoMute", after=changed)
    j.check(len(requests) == 1, f"one update for both changes: {requests}")

    # Closed and opened again, the page shows the room as the server now keeps it.
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")
    reopened = j.log_mark()
    settings = open_room_page(j, home)
    j.wait_log(r"getMeetingRoomConfig room:ROOM-600100", after=reopened)
    scroll_until(j, settings, "入会静音模式", "label", WHEEL_DOWN)
    j.wait_until(lambda: j.value(field_below(j, settings, "入会静音模式")) == MUTE_ALL, 5, "the kept auto-mute mode")
    box = scroll_until(j, settings, INOUT, "check box", WHEEL_UP)
    j.check(box.checked, "the join-and-leave notices stay on")
    j.shot("room-options-kept")

    # A name over 30 characters: the server refuses it, the old name returns and the error shows.
    scroll_until(j, settings, "云会议室名称", "label", WHEEL_UP)
    j.click(field_below(j, settings, "云会议室名称"))
    save = j.find("保存", role="push button", within=settings, timeout=5)
    j.key("ctrl+a")
    j.type_text("R" * 31)
    j.wait_until(lambda: j.value(field_below(j, settings, "云会议室名称")) == "R" * 31, 5, "the long name typed")
    refused = j.log_mark()
    j.click(save)
    j.wait_log(r"updateConfConfig room:ROOM-600100 answered 7004 \(room name over 30 characters\)", after=refused)
    j.wait_text("保存失败（错误码 7004）", timeout=5)
    j.shot("long-name-refused")
    j.wait_until(lambda: j.value(field_below(j, settings, "云会议室名称")) == ROOM_NAME, 5, "the old name back")

    # The recording page: the offered resolutions, the shown one and the local folder.
    j.click(entry(j, settings, "录制"))
    for text in ("云端录制", "录制分辨率", "只录制主会场或发言者画面"):
        j.find(text, within=settings)
    resolution = field_below(j, settings, "录制分辨率")
    j.check(j.value(resolution) == "720P", f"720P shown, not {j.value(resolution)!r}")
    j.click(resolution)
    listing = j.wait_window("OvLineEditDropListView", timeout=5)
    offered = j.find_all(role="list item", within=listing)
    j.check(len(offered) == 2, f"two resolutions offered: {offered}")
    j.shot("recording-resolutions")
    j.click(resolution)
    j.wait_window_gone("OvLineEditDropListView", timeout=5)

    folder = field_below(j, settings, "本地录制文件保存地址")
    j.check(j.value(folder), "the local folder is shown")
    chosen = os.path.join(j.tmp, "recordings")
    os.makedirs(chosen)
    j.click(j.find("更改", role="push button", within=settings))
    j.wait_window("QFileDialog")
    j.type_text(chosen)
    j.key("Return")
    j.wait_window_gone("QFileDialog")
    j.wait_until(lambda: j.value(field_below(j, settings, "本地录制文件保存地址")) == chosen, 5,
                 "the chosen folder shown")
    j.shot("recording-folder-changed")
