#!/usr/bin/env python3
"""Interpretation in 100200300: switched on 45 s into the script, at 55 s the administrator assigns the English
channel (the script runs five times faster here: the user only waits for it); the meeting says so, and
"更多" → "同声传译" opens the 436 x 351 dialog over the meeting with "关闭翻译通道", 中文 and 英语 (each with its
flag), the English channel chosen with the original-audio rows enabled, not "关闭翻译通道"; choosing 中文 and
then 英语 again and "确定" send the configuration and open the English channel."""

from journey import Journey, Rect, demo_link


def has_flag(j, row):
    """A flag left of the row's text: strong colours where the pale dialog would be."""
    image = j.capture(Rect(row.x + 17, row.y + row.h // 2 - 6, 14, 12))
    return any(max(c[:3]) - min(c[:3]) > 100 for _, c in image.getcolors(14 * 12))


def holding(j, element):
    """The topmost mapped window that holds the element."""
    for window in reversed(j.windows()):
        if window.contains(element):
            return window
    return None


with Journey(__file__, time_scale=0.2) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    j.wait_log(r"interpretation switched on", timeout=20)
    j.wait_log(r"the administrator assigns the English channel", timeout=15)
    j.wait_text("管理员已为您指定翻译通道为英语通道", timeout=5)
    j.shot("assigned")
    # The client confirms the assignment to the server only; the engine then has the listener on English.
    j.wait_log(r"interpretation configuration .*\"languageId\":2", timeout=5)
    j.check(not j.log_lines(r"openLanguageChannel"), "the client opens no channel of its own for an assignment")

    j.click(j.find("更多", within=meeting))
    entry = j.find("同声传译", timeout=5)
    j.shot("more-menu")
    j.click(entry)
    title = j.find("同声传译", role="label", timeout=5)
    english = j.find("英语", role="radio button", timeout=5)
    dialog = holding(j, english)
    j.check(dialog is not None and meeting.contains(dialog), f"the dialog opens over the meeting: {dialog}")
    j.check(dialog.role == "TranslationDialog" and (dialog.w, dialog.h) == (436, 351),
            f"the listener's dialog is a 436 x 351 window of its own: {dialog}")
    j.check(english.checked, "the assigned English channel is chosen")
    closed = j.find("关闭翻译通道", role="radio button")
    j.check(not closed.checked, "\"关闭翻译通道\" is not chosen")
    j.check(not j.find("中文", role="radio button").checked, "the Chinese channel is not chosen")
    original = j.find("开启原音", role="radio button")
    j.check(original.enabled and original.checked, "the original audio is kept and can be switched")
    j.check(j.find("关闭原音", role="radio button").enabled, "the original audio can be switched off")
    chinese = j.find("中文", role="radio button")
    j.check(has_flag(j, chinese) and has_flag(j, english), "both channels show their flags")
    j.check(not has_flag(j, closed), "\"关闭翻译通道\" has no flag")
    j.shot("interpretation-dialog")

    j.click(chinese)
    j.wait_until(lambda: j.find("中文", role="radio button").checked, timeout=3, what="中文 chosen")
    j.check(not j.find("英语", role="radio button").checked, "one channel at a time")
    j.click(j.find("英语", role="radio button"))
    j.wait_until(lambda: j.find("英语", role="radio button").checked, timeout=3, what="英语 chosen again")
    mark = j.log_mark()
    j.click(j.find("确定", role="push button", within=dialog))
    j.wait_log(r"interpretation configuration .*\"languageId\":2", after=mark, timeout=5)
    j.wait_gone("英语", role="radio button", timeout=5)
    j.wait_log(r"listening to channel 2", timeout=5)
    j.shot("confirmed")
