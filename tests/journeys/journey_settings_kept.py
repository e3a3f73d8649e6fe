#!/usr/bin/env python3
"""Settings kept over a restart in the same home: the user chooses "HD Webcam (Stand-in USB Camera)" on the video
page and ticks " 通话中免打扰" on the general page, leaves through "退出应用", starts the client again and finds
the webcam in use again (not the first camera) and the box still ticked."""

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

def open_settings(j):
    home = j.signed_in_home()
    answer_sign_in_prompts(j)
    j.click(j.find("设置", role="check box", within=home))
    return j.wait_window("OvSettingsPage")


with Journey(__file__, time_scale=0.2) as j:
    settings = open_settings(j)
    j.click(entry(j, settings, "视频"))
    j.click(next(e for e in j.find_all("视频输入", within=settings) if e.role != "label"))
    listing = j.wait_window("OvLineEditDropListView", timeout=5)
    rows = sorted(j.find_all(role="list item", within=listing), key=lambda row: row.y)
    j.check(len(rows) == 2, f"the camera box offers the stand-in's two cameras: {rows}")
    mark = j.log_mark()
    j.click(rows[1])
    j.wait_log(r"device of kind 0 changed to standin-cam-usb", after=mark, timeout=5)
    j.shot("webcam-chosen")

    j.click(entry(j, settings, "通用设置"))
    mark = j.log_mark()
    j.click(j.find(" 通话中免打扰", within=settings))
    j.wait_log(r"setNoDisturbInCall 1", after=mark, timeout=5)
    j.wait_until(lambda: j.find(" 通话中免打扰", within=settings).checked, 5, "the box ticked")
    j.shot("no-disturb-on")

    j.click(entry(j, settings, "个人账号"))
    j.click(j.find("退出应用", role="push button", within=settings))
    confirm = j.wait_window("quitDialog", timeout=5)
    j.click(j.find("退出应用", role="push button", within=confirm))
    j.check(j.wait_client_exit(20) == 0, "the client ends with exit code 0")

    # The same home again.
    mark = j.log_mark()
    settings = open_settings(j)
    j.check(j.find(" 通话中免打扰", within=settings).checked, "通话中免打扰 is still ticked after the restart")
    j.shot("no-disturb-kept")
    j.click(entry(j, settings, "视频"))
    j.wait_log(r"openOtherLocalPreview", after=mark, timeout=5)
    j.wait_log(r"device of kind 0 changed to standin-cam-usb", after=mark, timeout=5)
    j.check(not j.log_lines(r"device of kind 0 changed to standin-cam-builtin", after=mark),
            "the restarted client does not fall back to the first camera")
    j.shot("webcam-kept")
