#!/usr/bin/env python3
"""The settings window's own-room pages from the home window's gear: "我的云会议室" shows the demo room's
name and number with its call options, and "录制" shows the cloud-recording options with the offered
resolution."""

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

with Journey(__file__, time_scale=0.4) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "我的云会议室"))
    j.wait_text("100200300", within=settings)
    for text in ("基本信息", "云会议室名称", "个人会议号", "通话设置", " 显示参会者入会和退会动态"):
        j.find(text, within=settings)
    j.check(j.pixel(settings.x + settings.w // 2, settings.y + settings.h - 20) == (255, 255, 255),
            "the meeting-room page is drawn white")
    j.shot("meeting-room-page")

    j.click(entry(j, settings, "录制"))
    for text in ("云端录制", "录制分辨率", "只录制主会场或发言者画面"):
        j.find(text, within=settings)
    j.shot("recording-page")
