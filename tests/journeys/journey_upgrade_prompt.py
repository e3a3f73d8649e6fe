#!/usr/bin/env python3
"""An offered update: about 3 s after the home window the release-notes prompt shows the offered version
with the stand-in's two note lines; "忽略本次升级" closes it, and the next start offers nothing; a start
without an offer shows no prompt either."""

from journey import Journey, demo_link

PROMPT = "upgrade_detail_dialog"

with Journey(__file__, env={"ROOKSDK_STANDIN_UPGRADE": "6.3.0"}) as j:
    home = j.signed_in_home()
    j.wait_log(r"upgradeCheck offers 6\.3\.0")
    prompt = j.wait_window(PROMPT, timeout=10)
    j.check((prompt.w, prompt.h) == (446, 355), f"the prompt is 446 x 355: {prompt}")
    for text in ("检测到新版本，请下载更新", "版本号：6.3.0", "忽略本次升级", "稍后提示"):
        j.find(text, within=prompt)
    # The notes are one text; its lines come apart at the toolkit's line separator.
    notes = ["Meetings start faster.", "The co-host notice can be dragged.", ""]
    j.wait_until(lambda: any(j.value(e).split("\u2028") == notes for e in j.elements(prompt) if e.role == "text"),
                 10, "the two note lines")
    j.check(j.pixel(prompt.x + 20, prompt.y + prompt.h - 20) == (255, 255, 255), "the prompt is drawn white")
    j.shot("release-notes-prompt")

    j.click(j.find("忽略本次升级", role="push button", within=prompt))
    j.wait_window_gone(PROMPT)
    j.shot("ignored")

    # The next start remembers the ignored version: the start-up check offers it again, the home asks no more.
    j.client.terminate()
    j.wait_client_exit()
    mark = j.log_mark()
    j.signed_in_home()
    # The tip's answer comes after the whole result was handled, a follow-up request included.
    j.wait_log(r"onShowUpgradTipsView show:", after=mark, timeout=15)
    j.check(len(j.log_lines(r"upgradeCheck desktop_pc adhoc win_qt", after=mark)) == 1, "no follow-up check is asked for")
    j.check(j.window(PROMPT) is None, "no prompt for the ignored version")
    j.shot("ignored-version-not-offered")

    # Without an offer the client is up to date: nothing shows.
    j.client.terminate()
    j.wait_client_exit()
    del j.extra_env["ROOKSDK_STANDIN_UPGRADE"]
    mark = j.log_mark()
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    j.wait_log(r"offers 6\.2\.0", after=mark, timeout=15)
    j.wait_log(r"not need update", after=mark)
    j.check(j.window(PROMPT) is None and j.window("UpgradeDialog") is None, "nothing is offered")
    j.shot("up-to-date")
