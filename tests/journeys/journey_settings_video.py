#!/usr/bin/env python3
"""The video page from the home window's gear: the preview shows the stand-in's colour bars from the camera in
use, choosing "HD Webcam (Stand-in USB Camera)" reaches the engine, "视频镜像" mirrors the bars and is kept after
reopening, the denoise and low-light choices are logged as they are made, and leaving the page closes the
preview."""

from journey import COLOUR_BARS, Journey, near

from settingsmenu import answer_sign_in_prompts, entry


def bars_in_order(j, rect, order):
    """Whether the preview's upper part shows the seven bars in that order."""
    image = j.capture(rect)
    y = rect.h // 3
    bar = rect.w / 7
    return all(near(image.getpixel((int(bar * i + bar / 2), y)), order[i], 45) for i in (0, 3, 6))


def open_list(j, box):
    j.click(box)
    listing = j.wait_window("OvLineEditDropListView", timeout=5)
    return sorted(j.find_all(role="list item", within=listing), key=lambda row: row.y)


with Journey(__file__, time_scale=0.2) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    mark = j.log_mark()
    j.click(entry(j, settings, "视频"))
    for text in ("视频输入", "视频镜像", "视频降噪", "强弱光环境调节", "入会时关闭摄像头", "看不到视频?", "故障排查",
                 "高级设置"):
        j.wait_text(text, within=settings, timeout=5)
    j.wait_log(r"openOtherLocalPreview", after=mark, timeout=5)
    preview = j.find("视频预览", within=settings)
    j.wait_until(lambda: bars_in_order(j, preview, COLOUR_BARS), 10, "the camera's colour bars in the preview")
    j.shot("video-page")

    # The other camera: the engine moves its in-use mark.
    camera = next(e for e in j.find_all("视频输入", within=settings) if e.role != "label")
    rows = open_list(j, camera)
    j.check(len(rows) == 2, f"the camera box offers the stand-in's two cameras: {rows}")
    mark = j.log_mark()
    j.click(rows[1])
    j.wait_log(r"standin-cam-usb|HD Webcam", after=mark, timeout=5)
    j.wait_until(lambda: bars_in_order(j, preview, COLOUR_BARS), 10, "the new camera's colour bars")
    j.shot("hd-webcam")

    # Mirrored: the bars run from blue to white.
    mark = j.log_mark()
    j.click(j.find("视频镜像", within=settings))
    j.wait_log(r"setLocalPreviewFlip true", after=mark, timeout=5)
    j.wait_until(lambda: bars_in_order(j, preview, COLOUR_BARS[::-1]), 10, "the mirrored bars")
    j.shot("mirrored")

    # The image options reach the engine as they are chosen.
    mark = j.log_mark()
    j.click(j.find("视频降噪", within=settings))
    j.wait_log(r"setVideoDenoiserOptions enabled:1 mode:0 level:50", after=mark, timeout=5)
    j.click(j.find("强弱光环境调节", within=settings))
    j.wait_log(r"setVideoLowLightEnhanceOptions enabled:1 mode:0 level:50", after=mark, timeout=5)
    modes = next(e for e in j.find_all("强弱光环境调节", within=settings) if e.role not in ("check box", "label")
                 and e.w >= 100)
    rows = open_list(j, modes)
    j.click(rows[1])
    j.wait_log(r"setVideoLowLightEnhanceOptions enabled:1 mode:1 level:50", after=mark, timeout=5)
    j.shot("image-options")

    # Leaving the page closes the preview; coming back keeps the mirror.
    mark = j.log_mark()
    j.click(entry(j, settings, "音频"))
    j.wait_log(r"closeOtherLocalPreview", after=mark, timeout=5)
    j.wait_text("检测扬声器", within=settings, timeout=5)
    j.shot("left-the-page")
    j.click(entry(j, settings, "视频"))
    preview = j.find("视频预览", within=settings)
    j.wait_until(lambda: bars_in_order(j, preview, COLOUR_BARS[::-1]), 10, "the mirror kept")
    j.shot("mirror-kept")
