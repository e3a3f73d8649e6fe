#!/usr/bin/env python3
"""The settings window in a meeting: "更多" → "设置" opens the meeting's menu on 通用设置, unchecking
"显示正在讲话者名称" hides the speaker bar at once and checking it shows the bar again; the window is kept
for the meeting, so a second opening finds the choice as it was left."""

from journey import Journey, demo_link
from settingsmenu import entries, entry

MEETING_MENU = ["通用设置", "音频", "视频", "虚拟背景与美颜", "关于"]


def open_settings(j, meeting):
    j.click_at(meeting.x + meeting.w // 2, meeting.y + meeting.h // 3)
    j.click(j.find("更多", timeout=10))
    j.click(j.find("设置", role="push button"))
    return j.wait_window("OvSettingsPage")


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_window("OvSpeakerBar", timeout=15)
    j.shot("meeting-with-speaker-bar")

    settings = open_settings(j, meeting)
    j.check((settings.w, settings.h) == (720, 640), f"the settings window is 720 x 640: {settings}")
    all_entries = ["通用设置", "我的云会议室", "录制", "音频", "视频", "虚拟背景与美颜", "个人账号", "网络与服务器", "关于"]
    menu = entries(j, settings, all_entries)
    j.check(menu == MEETING_MENU, f"the meeting's menu, in order: {menu}")
    j.check(entry(j, settings, "通用设置").checked, "通用设置 is the chosen entry")
    j.check(not j.find_all("语言选择", within=settings), "no language choice in a meeting")
    settings = j.window("OvSettingsPage")
    over = [w.role for w in j.windows() if w.stacking > settings.stacking and w.intersects(settings)]
    j.check(not over, f"none of the meeting's windows covers the settings window: {over}")
    j.shot("meeting-general-page")

    speaker_name = j.find(" 显示正在讲话者名称", within=settings)
    j.check(speaker_name.checked, "the active speaker's name is shown by default")
    j.click(speaker_name)
    j.wait_window_gone("OvSpeakerBar", timeout=5)
    j.shot("speaker-bar-hidden")

    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")
    settings = open_settings(j, meeting)
    speaker_name = j.find(" 显示正在讲话者名称", within=settings)
    j.check(not speaker_name.checked, "the choice is kept when the window opens again")
    j.click(speaker_name)
    j.wait_window("OvSpeakerBar", timeout=5)
    j.shot("speaker-bar-back")
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
