#!/usr/bin/env python3
"""A forced update's prompt closed by its ×: before the client ends it says why ("您当前版本过低，请安装新版本"),
and it ends only once that is confirmed."""

from journey import Journey, demo_link

with Journey(__file__, env={"ROOKSDK_STANDIN_UPGRADE": "6.3.0", "ROOKSDK_STANDIN_UPGRADE_MIN": "60300"}) as j:
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    prompt = j.wait_window("upgrade_detail_dialog", timeout=15)
    j.shot("forced-prompt")
    # The prompt's own ×, in its title row (the expiry reminder's lies under the prompt).
    close = j.wait_until(lambda: next((b for b in j.find_all("关闭", role="push button", within=prompt)
                                       if b.y < prompt.y + 40), None), 5, "the prompt's close button")
    j.click(close)
    hint = j.wait_window("QuitHintDialog", timeout=5)
    j.wait_text("您当前版本过低，请安装新版本", within=hint)
    j.check(j.client_running(), "the client waits for the hint to be read")
    j.check(j.windows()[-1].role == "QuitHintDialog", f"the hint lies on top: {[w.role for w in j.windows()]}")
    j.shot("why-it-ends")
    j.click(j.find("确认", role="push button", within=hint))
    code = j.wait_client_exit(10)
    j.check(code == 0, f"the client ended after the hint: {code}")
