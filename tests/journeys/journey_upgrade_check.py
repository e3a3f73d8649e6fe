#!/usr/bin/env python3
"""The settings window's About page asks for an update: without an offer "检查更新" shows the up-to-date
dialog, whose "确定" closes it."""

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

with Journey(__file__, time_scale=0.4) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "关于"))
    mark = j.log_mark()
    j.click(j.find("检查更新", role="push button", within=settings))
    j.wait_log(r"upgradeCheck offers 6\.2\.0\.1", after=mark)
    dialog = j.wait_window("UpgradeDialog")
    j.check((dialog.w, dialog.h) == (448, 200), f"the dialog is 448 x 200: {dialog}")
    j.find("已经是最新版本", within=dialog)
    j.find("版本号：6.2.0.1", within=dialog)
    j.shot("up-to-date")
    j.click(j.find("确定", role="push button", within=dialog))
    j.wait_window_gone("UpgradeDialog")
    j.shot("closed")
