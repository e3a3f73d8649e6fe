#!/usr/bin/env python3
"""The administrator reset the password (the stand-in's account status 202) or raised the password policy
(203): right after the link's sign-in the home window asks for a new sign-in. "我知道了" signs out, and the
login window opens on its account page and stays past the 10 s a start-up window waits for a launch link,
with no word of an unrecognised link; after the reset the demo account's password signs in to the home
window again."""

import time

from journey import Journey, demo_link

PROMPTS = {
    "202": "企业管理员重置您的密码，请重新登录",
    "203": "管理员提高了密码的安全性，重置密码后，才能登录",
}
LINK_WAIT_S = 10


def prompt_window(j, text):
    return j.wait_until(lambda: next((w for w in j.windows() if w.role == "OvDialog" and j.find_all(text, within=w)),
                                     None), 20, f"the prompt {text}")


def sign_in_again(j, login):
    j.type_into(j.find(role="text", within=login), "demo")
    # A password field does not tell its text: the enabled login button shows that both fields hold one.
    j.click(j.find(role="password text", within=login))
    j.type_text("Demo1234")
    j.wait_until(lambda: j.find("登录", role="push button", within=login).enabled, 5, "the login button enabled")
    agree = j.find(role="check box", within=login)
    if not agree.checked:
        j.click(agree)
    j.shot("signing-in-again")
    j.click(j.find("登录", role="push button", within=login))
    j.wait_window("OvHomeWidget", timeout=20)
    j.wait_window_gone("OvLoginWindow")
    j.shot("home-again")


for status, text in PROMPTS.items():
    # One folder of screenshots per status.
    with Journey(__file__.replace(".py", f"_{status}.py"), env={"ROOKSDK_STANDIN_ACCOUNT_STATUS": status}) as j:
        j.launch(demo_link())
        j.wait_window("OvHomeWidget")
        prompt = prompt_window(j, text)
        j.shot(f"prompt-{status}")
        j.click(j.find("我知道了", role="push button", within=prompt))

        login = j.wait_window("OvLoginWindow", timeout=10)
        j.wait_window_gone("OvHomeWidget")
        j.find(role="text", within=login)
        j.find(role="password text", within=login)
        j.shot(f"login-window-{status}")
        shown = time.time()
        # What must not happen is an ending: the window is watched past the link wait's limit.
        while time.time() - shown < LINK_WAIT_S + 2:
            j.check(not j.find_all("无法识别的登录链接"), "no word of an unrecognised login link")
            j.check(not j.find_all("用户名或密码不正确"), "no error for a sign-in the user did not try")
            j.check(j.client_running(), "the client keeps running without a launch link")
            time.sleep(1)
        j.check(j.window("OvLoginWindow") is not None, "the login window still shows")
        j.shot(f"login-window-stays-{status}")
        if status == "202":
            sign_in_again(j, j.window("OvLoginWindow"))
