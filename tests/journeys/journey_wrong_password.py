#!/usr/bin/env python3
"""A meeting with a password, the password entered wrong: the message "密码输入有误，请重新输入" shows in place
of the confirm button for two and a half seconds, or until the user types again, then the confirm button is
back. The page has no cancel button of its own: the window's close button leaves it, once confirmed, back to
the home window."""

import datetime
import time

from journey import Journey, demo_link, near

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
    # The button's blue beside its text: a look of one pixel, quick enough to time the message by.
    spot = (confirm.x + 6, confirm.centre[1])
    blue = j.pixel(*spot)

    def button_shows():
        return near(j.pixel(*spot), blue, 12)

    # A wrong password: the message takes the confirm button's place, for two and a half seconds from the
    # page's showing half a second after the engine's refusal; well past the time the first showing of the
    # page would have left it, it is still there.
    j.click(entry)
    j.type_text("9999")
    mark = j.log_mark()
    j.key("Return")
    refused = refusal_time(j.wait_log(r".* call 100200301 failed: InvalidConfPasswd", after=mark))
    j.wait_until(lambda: not button_shows(), 5, "the confirm button giving way to the message")
    time.sleep(max(0.0, refused + 2.0 - time.time()))
    j.check(not button_shows(), f"the message keeps its time: the confirm button is back "
                                f"{time.time() - refused - 0.5:.1f} s after the page showed again")
    j.shot("wrong-password")
    # Back half a second after the time checked above; a busy machine may paint it a few seconds later.
    j.wait_until(button_shows, 6, "the confirm button back")
    j.check(showing(j, "确定", meeting) and not showing(j, WRONG, meeting),
            "the message is gone with the confirm button back")
    j.shot("confirm-back")

    # Wrong again: the message in the confirm button's place; typing brings the button back at once.
    j.click(j.find(role="password text", within=meeting))
    j.type_text("8888")
    j.key("Return")
    message = j.wait_text(WRONG, within=meeting, timeout=10)
    j.check(not showing(j, "确定", meeting), "the confirm button is hidden while the message shows")
    j.check(abs(message.centre[1] - confirm.centre[1]) <= confirm.h,
            f"the message ({message}) shows where the confirm button was ({confirm})")
    j.check(message.x >= confirm.x and message.x + message.w <= confirm.x + confirm.w,
            f"the message lies within the confirm button's width: {message}")
    j.shot("wrong-again")
    j.wait_until(lambda: not button_shows(), 1, "the message still up")
    j.type_text("1")
    typed = time.monotonic()
    j.wait_until(button_shows, 2, "the confirm button back on typing")
    j.check(time.monotonic() - typed < 1.5, "the confirm button came back on typing, before the message's time")
    j.check(showing(j, "确定", meeting) and not showing(j, WRONG, meeting), "the message gone on typing")
    j.shot("typing")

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
