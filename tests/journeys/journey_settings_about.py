#!/usr/bin/env python3
"""The settings window's About page from the home window's gear: logo, version and buttons; "会议管理平台"
hands the signed-in account to the management platform in the browser, its token and keys percent-encoded;
"About Qt/LGPL" opens the licence text."""

import os
import re
import stat
import tempfile
import time
import urllib.parse

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

# The browser the client starts: a recorder of the addresses it is handed.
browser_dir = tempfile.mkdtemp(prefix="journey-browser-")
opened = os.path.join(browser_dir, "opened")
xdg_open = os.path.join(browser_dir, "xdg-open")
with open(xdg_open, "w") as script:
    script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
os.chmod(xdg_open, stat.S_IRWXU)


def opened_addresses():
    if not os.path.exists(opened):
        return []
    with open(opened) as f:
        return f.read().split()


with Journey(__file__, time_scale=0.4, env={"PATH": browser_dir + ":" + os.environ["PATH"]}) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "关于"))
    j.wait_text("版本号: 6.2.0.1", within=settings)
    for name in ("检查更新", "快速反馈", "会议管理平台"):
        j.find(name, role="push button", within=settings)
    j.find("Powered By", within=settings)
    j.shot("about-page")

    # The page takes the hand-off 3.5 s after it was built; the user clicks again until the browser opens.
    manager = j.find("会议管理平台", role="push button", within=settings)

    def click_and_look():
        j.click(manager)
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline and not opened_addresses():
            time.sleep(0.1)
        return opened_addresses()

    j.wait_until(click_and_look, 20, "the management platform opened in the browser")
    address = opened_addresses()[0]
    parsed = urllib.parse.urlsplit(address)
    j.check(f"{parsed.scheme}://{parsed.netloc}{parsed.path}" == "https://standin.velmora.invalid/manage",
            f"the platform's base address: {address}")
    j.check(re.fullmatch(r"loginType=PC&token=[A-Za-z0-9%]+&k=[A-Za-z0-9%]+&pk=[A-Za-z0-9%]+", parsed.query),
            f"the query percent-encodes every value: {parsed.query}")
    j.check("standin-security-key" not in j.log_text(), "the account's key stays out of the engine log")

    j.click(j.find("About Qt/LGPL", role="push button", within=settings))
    viewer = j.wait_window("OvTextBrowser")
    j.check((viewer.w, viewer.h) == (500, 560), f"the licence viewer is 500 x 560: {viewer}")
    j.wait_text("GNU LESSER GENERAL PUBLIC LICENSE", within=viewer)
    j.shot("licence-viewer")
    j.click(j.find("关闭", role="push button", within=viewer))
    j.wait_window_gone("OvTextBrowser")
