#!/usr/bin/env python3
"""The settings window from the home window's gear: 720 x 640 "设置" on 通用设置 with the signed-in menu, the
stored energy-saving mode reaching the engine 2 s later, "English" turning the client English at once, and
the account page's "Exit App" ending the client in English."""

import re
import time

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entries, entry

SIGNED_IN_MENU = ["通用设置", "我的云会议室", "录制", "音频", "视频", "虚拟背景与美颜", "个人账号", "关于"]

# The stand-in's script at 0.4: the reminder and the announcement below come 10 s and 12 s after the sign-in.
with Journey(__file__, time_scale=0.4) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    mark = j.log_mark()
    j.click(j.find("设置", role="check box", within=home))
    opened = time.monotonic()
    settings = j.wait_window("OvSettingsPage")
    j.check((settings.w, settings.h) == (720, 640), f"the settings window is 720 x 640: {settings}")
    j.check(settings.inside_screen(), f"the settings window lies on the screen: {settings}")
    j.wait_text("设置", within=settings)
    menu = entries(j, settings, SIGNED_IN_MENU)
    j.check(menu == SIGNED_IN_MENU, f"the signed-in menu, in order: {menu}")
    j.check(entry(j, settings, "通用设置").checked, "通用设置 is the chosen entry")
    for text in ("通话设置", " 通话中免打扰", "共享设置", " 共享内容独立弹窗模式", "语言选择", " 节能模式"):
        j.find(text, within=settings)
    j.check(j.pixel(settings.x + settings.w // 2, settings.y + settings.h - 20) == (255, 255, 255),
            "the settings window is drawn white")
    j.shot("general-page")

    # The stored energy-saving mode (off) reaches the engine two seconds after the page is built.
    j.wait_log(r"setLowPerfMode 0", after=mark, timeout=10)
    waited = time.monotonic() - opened
    j.check(waited >= 1.5, f"the energy-saving mode is handed over after the page's delay: {waited:.1f} s")

    # A box goes to the engine when it is clicked.
    mark = j.log_mark()
    j.click(j.find(" 通话中免打扰", within=settings))
    j.wait_log(r"setNoDisturbInCall 1", after=mark, timeout=5)
    j.shot("no-disturb-on")

    j.click(entry(j, settings, "个人账号"))
    j.find("退出应用", role="push button", within=settings)
    j.shot("account-page")
    j.click(entry(j, settings, "通用设置"))
    j.find("语言选择", within=settings)

    # English at once: the settings window and the home window behind it.
    language = j.wait_until(lambda: next((e for e in j.find_all("语言选择", within=settings) if e.role != "label"),
                                         None), 5, "the language box")
    j.click(language)
    # The list's rows are drawn without accessible names; they stand in the languages' order, English first.
    languages = j.wait_window("OvLineEditDropListView", timeout=5)
    rows = sorted(j.find_all(role="list item", within=languages), key=lambda row: row.y)
    j.check(len(rows) == 3, f"three languages offered: {rows}")
    j.shot("languages")
    j.click(rows[0])
    j.wait_text("General", within=settings, timeout=10)
    j.wait_text("Settings", within=settings)
    entry(j, settings, "Account")
    # Every window is named in English now, the home window after the application.
    j.wait_until(lambda: j.window("OvHomeWidget").title == "Velmora", 5, "the home window named Velmora")
    titles = [(w.role, w.title) for w in j.windows()]
    j.check(not any(re.search(r"[\u4e00-\u9fff]", title) for _, title in titles), f"no Chinese title is left: {titles}")
    j.shot("english")

    j.click(entry(j, settings, "Account"))
    for text in ("Account Security ", "Verify", "Not verified"):
        j.wait_text(text, within=settings)
    j.shot("account-in-english")
    j.click(j.find("Exit App", role="push button", within=settings))
    confirm = j.wait_window("quitDialog", timeout=5)
    j.wait_text("Are you sure you want to exit app?", within=confirm)
    j.shot("quit-in-english")
    j.click(j.find("Exit App", role="push button", within=confirm))
    code = j.wait_client_exit(20)
    j.check(code == 0, f"the client ends with exit code 0: {code}")
