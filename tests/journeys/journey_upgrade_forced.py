#!/usr/bin/env python3
"""A forced update: the prompt offers no way to put it off and stays modal over everything: the meeting reminder
(25 s after sign-in, 10 s here: the stand-in's script runs at 0.4) waits behind it and never comes over it.
"立即更新" downloads the package, its progress bar fills, the prompt says "下载完成" and, with no second press,
hands the checked Debian package to the desktop (a recording xdg-open here) and ends the client."""

import hashlib
import os

from journey import Journey, demo_link

PROMPT = "upgrade_detail_dialog"

with Journey(__file__, time_scale=0.4,
             env={"ROOKSDK_STANDIN_UPGRADE": "6.3.0", "ROOKSDK_STANDIN_UPGRADE_MIN": "60300"}) as j:
    fake_bin = os.path.join(j.tmp, "bin")
    record = os.path.join(j.tmp, "xdg-open.args")
    os.makedirs(fake_bin)
    opener = os.path.join(fake_bin, "xdg-open")
    with open(opener, "w") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{record}"\n')
    os.chmod(opener, 0o755)
    # The desktop names an installer for Debian packages.
    query = os.path.join(fake_bin, "xdg-mime")
    with open(query, "w") as script:
        script.write("#!/bin/sh\necho gdebi.desktop\n")
    os.chmod(query, 0o755)
    j.extra_env["PATH"] = fake_bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")

    mark = j.log_mark()
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    prompt = j.wait_window(PROMPT, timeout=15)
    j.find("检测到新版本，请下载更新", within=prompt)
    j.check(not j.find_all("忽略本次升级", within=prompt), "a forced update cannot be ignored")
    j.shot("forced-prompt")

    # The reminder comes meanwhile: it waits, the forced prompt stays on top with the input.
    j.wait_log(r"upcoming meeting 演示周会 announced", after=mark, timeout=40)
    reminder_mark = j.log_mark()
    j.wait_log(r"OvHomePromptQueue a prompt waits .*modal:upgrade_detail_dialog", after=reminder_mark, timeout=10)
    j.check(j.window("ScheduleMeetingDialog") is None, "no reminder over the forced prompt")
    j.check(j.windows()[-1].role == PROMPT, f"the forced prompt lies on top: {[w.role for w in j.windows()]}")
    j.check(j.active_window() == prompt.id, "the forced prompt keeps the input")
    j.shot("reminder-waits")

    j.click(j.find("立即更新", role="push button", within=prompt))
    j.wait_text("下载中...", within=prompt)
    j.wait_log(r"upgradeDownload writes .*velmora_6\.3\.0_amd64\.deb")
    # Half way the bar's start is filled with the theme's blue, its end still grey.
    j.wait_log(r"onDownloadPercent (5|6|7)0\.0")
    start, end = j.pixel(prompt.x + 40, prompt.y + prompt.h - 25), j.pixel(prompt.x + prompt.w - 40, prompt.y + prompt.h - 25)
    j.check(start[2] > start[0] + 80 and abs(end[0] - end[2]) < 30, f"the progress bar fills: {start} {end}")
    j.shot("downloading")
    j.check(j.window("ScheduleMeetingDialog") is None, "no reminder over the downloading prompt")

    # No second press: the download's end hands the package over.
    j.wait_log(r"upgradeDownload finished", timeout=10)
    j.wait_until(lambda: os.path.exists(record), 10, "the desktop asked to open the package")
    with open(record) as handed:
        argument = handed.read().strip()
    j.check(argument.endswith("/app/velmora_6.3.0_amd64.deb"), f"the package was handed over: {argument}")
    package = next(os.path.join(folder, name) for folder, _, names in os.walk(j.home) for name in names
                   if name == "velmora_6.3.0_amd64.deb")
    shipped = os.path.join(os.path.dirname(j.client_path), "rooksdk-upgrade.deb")
    with open(package, "rb") as downloaded, open(shipped, "rb") as original:
        j.check(hashlib.md5(downloaded.read()).digest() == hashlib.md5(original.read()).digest(),
                "the downloaded package is the stand-in's")
    code = j.wait_client_exit(10)
    j.check(code == 0, f"the client ended after the hand-over: {code}")
