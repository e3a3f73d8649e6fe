#!/usr/bin/env python3
"""Local recording in 100200300: "开始录制" opens its menu over the toolbar, "本地录制" starts it (the banner
counts, the button turns to "停止录制"), stopping it says the video was saved and the file is in the
recordings folder."""

import os

from journey import Journey, demo_link


def recordings(j):
    folder = os.path.join(j.home, ".local", "share", "Velmora", "LocalRecord")
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    start = j.find("开始录制", within=meeting, timeout=10)
    j.click(start)
    local = j.find("本地录制", within=meeting, timeout=5)
    j.check(meeting.contains(local), f"the recording menu lies in the meeting window: {local}")
    j.check(local.y + local.h <= start.y, f"the recording menu opens above its button: {local} / {start}")
    j.find("云端录制", within=meeting, timeout=2)
    j.shot("recording-menu")

    j.click(local)
    j.wait_log(r"local recording .*start|startLocalRecord", timeout=5)
    j.find(match=r"^本地录制\s*00:00:0\d", within=meeting, timeout=5)
    stop = j.find("停止录制", within=meeting, timeout=5)
    j.wait_until(lambda: recordings(j), 5, "the recording's file in the recordings folder")
    j.shot("recording")

    j.click(stop)
    stop_local = j.find("停止本地录制", within=meeting, timeout=5)
    j.shot("stop-menu")
    j.click(stop_local)
    # The notice shows for three seconds: it is found by its window first, then read.
    notice = j.wait_window("recordFinishNotice", timeout=5)
    j.check(meeting.contains(notice), f"the notice shows inside the meeting window: {notice}")
    j.wait_text("本地录制视频已保存指定文件夹", within=notice, timeout=3)
    j.find("开始录制", within=meeting, timeout=5)
    j.shot("saved")
    files = recordings(j)
    j.check(len(files) == 1 and files[0].endswith(".mp4"), f"one recording saved: {files}")
