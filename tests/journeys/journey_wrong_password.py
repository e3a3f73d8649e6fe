#!/usr/bin/env python3
"""A meeting with a password, the password entered wrong: the message "密码输入有误，请重新输入" shows above
the confirm button and stays, the button beside it, until the user types again. The page has no cancel button of its own: the window's close button leaves it, once confirmed, back to
the home window."""

import datetime
import time

from journey import Journey, demo_link

WRONG = "密码输入有误，请重新输入"


def refusal_time(line):
    """The wall-clock time of an engine log line."""
    stamp = datetime.datetime.strptime(line[:23], "%Y-%m-%d %H:%M:%S.%f")
    return stamp.timestamp()


def showing(j, name, within):
    return bool(j.find_all(name, within=within))


with Journey(__file__) as j:
    j.launch(demo_link(number="100200301"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("请输入会议密码", within=meeting, timeout=20)
    confirm = j.find("确定", role="push button", within=meeting)
    entry = j.find(role="password text", within=meeting)
    j.check(not showing(j, WRONG, meeting), "the first password page shows no error message")
    buttons = sorted(b.name for b in j.find_all(role="push button", within=meeting) if b.name)
    j.check(buttons == sorted(["确定", "网络状态", "最小化", "最大化", "关闭"]),
            f"the password page's buttons are its confirm button and the window's own: {buttons}")
    j.shot("password-page")

    # A wrong password: the message shows above the confirm button, both readable, and stays well past any
    # time a timed message would have had; typing again takes it away.
    j.click(entry)
    j.type_text("9999")
    mark = j.log_mark()
    j.key("Return")
    refused = refusal_time(j.wait_log(r".* call 100200301 failed: InvalidConfPasswd", after=mark))
    message = j.wait_text(WRONG, within=meeting, timeout=10)
    confirm = j.find("确定", role="push button", within=meeting)
    j.check(message.y + message.h <= confirm.y, f"the message ({message}) lies above the button ({confirm})")
    j.check(abs(message.centre[0] - confirm.centre[0]) <= 4, f"the message is centred over the button: {message}")
    time.sleep(max(0.0, refused + 4.0 - time.time()))
    j.check(showing(j, WRONG, meeting) and showing(j, "确定", meeting),
            f"the message and the button still show {time.time() - refused:.1f} s after the refusal")
    j.shot("wrong-password")
    j.type_text("1")
    j.wait_gone(WRONG, within=meeting, timeout=3)
    j.check(showing(j, "确定", meeting), "the confirm button stays when typing takes the message away")
    j.shot("typing")

    # Wrong again: the message comes back with the next refusal.
    j.key("Return")
    j.wait_text(WRONG, within=meeting, timeout=10)
    j.check(showing(j, "确定", meeting), "the confirm button shows beside the message again")
    j.shot("wrong-again")

    # Leaving: the window's close button, and the confirmation it asks for.
    j.click(j.find("关闭", role="push button", within=meeting))
    prompt = j.wait_window("CloseMeetingAlert")
    j.wait_text("是否确认关闭窗口退出会议", within=prompt)
    j.shot("close-prompt")
    # The password page's own confirm button lies under the prompt, the prompt's beside its cancel button.
    cancel = j.find("取消", role="push button", within=prompt)
    j.click(j.wait_until(lambda: next((b for b in j.find_all("确定", role="push button", within=prompt)
                                       if abs(b.centre[1] - cancel.centre[1]) < 4 and b.x > cancel.x), None),
                         5, "the prompt's confirm button"))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget", timeout=10)
    j.shot("home")
