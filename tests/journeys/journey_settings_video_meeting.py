#!/usr/bin/env python3
"""The video page in a meeting: "更多" → "设置" → 视频 offers only the camera box, "视频镜像" and the preview with
the stand-in's colour bars; the image options, the joining default and the advanced link stay away. Closing the
window closes the preview and the meeting goes on."""

from journey import COLOUR_BARS, Journey, demo_link, near
from settingsmenu import entry


def bars_shown(j, rect):
    image = j.capture(rect)
    y = rect.h // 3
    bar = rect.w / 7
    return all(near(image.getpixel((int(bar * i + bar / 2), y)), COLOUR_BARS[i], 45) for i in (0, 3, 6))


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_window("OvSpeakerBar", timeout=15)
    j.click_at(meeting.x + meeting.w // 2, meeting.y + meeting.h // 3)
    j.click(j.find("更多", timeout=10))
    j.click(j.find("设置", role="push button"))
    settings = j.wait_window("OvSettingsPage")

    mark = j.log_mark()
    j.click(entry(j, settings, "视频"))
    j.wait_text("视频输入", within=settings, timeout=5)
    j.find("视频镜像", within=settings)
    j.wait_log(r"openOtherLocalPreview", after=mark, timeout=5)
    preview = j.find("视频预览", within=settings)
    j.wait_until(lambda: bars_shown(j, preview), 10, "the camera's colour bars in the preview")
    for text in ("视频降噪", "强弱光环境调节", "入会时关闭摄像头", "故障排查", "高级设置"):
        j.check(not j.find_all(text, within=settings), f"{text} is not offered in a meeting")
    j.shot("meeting-video-page")

    mark = j.log_mark()
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")
    j.wait_log(r"closeOtherLocalPreview", after=mark, timeout=5)
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
    j.shot("meeting-goes-on")
