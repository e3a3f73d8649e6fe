#!/usr/bin/env python3
"""Meeting 100200308, Alice's interactive tools: the sign-in with its deadline counting down, signed in by
its button ("签到成功" and the banner's signed-in notice); another meeting's tool changing nothing; the vote's
page opened from its dialog, submitted, closed and brought back by the banner's button as the submitted
view; the vote's end and result dialogs and its result page; the quiz's countdown, its page left without an
answer and its end dialog; the evaluation submitted and its end dialog. The tool web window takes real
clicks on its page and on its close button."""

import re

from journey import Journey, Rect, demo_link

SUBMIT_BLUE = (43, 125, 233)
NOSUBMIT_ORANGE = (233, 106, 43)
CLOSE_GREEN = (43, 182, 115)


def colour_centre(j, window, colour):
    """The centre of the page's button of that colour in the tool window, or None while it is not painted."""
    image = j.capture(window).convert("RGB")
    pixels = image.load()
    xs, ys = [], []
    for y in range(0, window.h, 2):
        for x in range(0, window.w, 2):
            if pixels[x, y] == colour:
                xs.append(x)
                ys.append(y)
    if len(xs) < 50:
        return None
    return (window.x + (min(xs) + max(xs)) // 2, window.y + (min(ys) + max(ys)) // 2)


def press_page_button(j, window, colour, what, shot=None):
    at = j.wait_until(lambda: colour_centre(j, window, colour), 20, f"the page's {what} button painted")
    if shot:
        j.shot(shot)
    j.click_at(*at)


def tool_dialog(j, sub_title, timeout):
    dialog = j.wait_window("OvDialog", timeout=timeout)
    j.wait_text(sub_title, within=dialog, timeout=10)
    return j.window("OvDialog")


def dialog_button(j, dialog, name):
    """The dialog's bottom-row button of that name (its title bar's close button is "关闭" too)."""
    buttons = j.wait_until(lambda: j.find_all(name, role="push button", within=dialog), 10,
                           f"button {name!r} in the dialog")
    return max(buttons, key=lambda b: b.y)


def close_tool_window(j, window):
    """The tool window's own close button, at the right of its title row."""
    buttons = [b for b in j.find_all("关闭", role="push button", within=window) if b.y < window.y + 40]
    j.check(buttons, "the tool window's close button")
    j.click(max(buttons, key=lambda b: b.x))
    j.wait_window_gone("InteractiveToolH5Window", timeout=10)


def loose(pattern):
    """The pattern with room for the line breaks a dialog puts into its message, which read as spaces."""
    return r"\s*".join(re.findall(r"\\d|.", pattern))


def countdown(j, dialog, prefix):
    label = j.find(match=loose(prefix + r"\d\d:\d\d"), within=dialog, timeout=10)
    minutes, seconds = re.search(r"(\d\d):(\d\d)", re.sub(r"\s", "", label.name)).groups()
    return int(minutes) * 60 + int(seconds)


# The script's times named below play at three quarters of their pace: a tool still stays open 11 s or more,
# longer than a loaded machine takes to answer it.
with Journey(__file__, time_scale=0.75) as j:
    j.launch(demo_link(number="100200308"))
    meeting = j.wait_window("MeetingWindow", timeout=30)
    j.wait_log(r"call 100200308 connected", timeout=30)

    # 5 s: the sign-in with the server's title and its deadline counting down.
    j.wait_log(r"starts the sign-in SIGN-1", timeout=15)
    dialog = tool_dialog(j, "主持人发起签到：", 10)
    j.wait_text("演示签到", within=dialog)
    first = countdown(j, dialog, "距签到结束还有")
    j.check(50 <= first <= 60, f"the sign-in's deadline starts near 60 s: {first}")
    j.wait_until(lambda: countdown(j, dialog, "距签到结束还有") < first, 5, "the sign-in's countdown going down")
    j.check(abs((dialog.x + dialog.w / 2) - (meeting.x + meeting.w / 2)) < 60,
            f"the dialog stands over the meeting window's middle: {dialog} / {meeting}")
    j.shot("sign-in")
    j.click(dialog_button(j, dialog, "签到"))
    j.wait_log(r"sign-in SIGN-1 at https://standin.velmora.invalid/tools/signin answered SUCCESS", timeout=10)
    j.wait_text("签到成功", timeout=5)
    j.wait_text("签到进行中 (已签到)", within=meeting, timeout=5)
    j.wait_window_gone("OvDialog", timeout=5)
    j.shot("signed-in")

    # 15 s: another meeting's quiz is logged and changes nothing.
    j.wait_log(r"a quiz of another meeting", timeout=15)
    j.wait_log(r"handleSignatureWsMsg meetingId:MTG-OTHER _meetingId:MTG-100200308", timeout=5)
    j.check(j.window("OvDialog") is None, "another meeting's tool shows no dialog")
    j.check(j.find_all(match=re.escape("签到进行中 (已签到)"), within=meeting), "the signed-in notice stays")

    # 20 s: the vote; its page opens from the dialog, without a deadline.
    dialog = tool_dialog(j, "主持人发起投票：", 15)
    j.find(match=loose("请点击下方按钮，完成投票"), within=dialog)
    j.shot("vote-invitation")
    j.click(dialog_button(j, dialog, "开始投票"))
    window = j.wait_window("InteractiveToolH5Window", timeout=10)
    query = j.wait_log(r"standin-tools: vote query .*", timeout=20)
    j.check("questionnaireId=VOTE-1" in query and "localEndtime=0" in query
            and "sk=(hidden)" in query, f"the vote page's query: {query}")
    j.wait_log(r"standin-tools: deadline none", timeout=5)
    j.check(window.w == 700 and window.h == 460, f"the tool window is 700 x 460: {window}")
    j.check(Rect(meeting.x - 200, meeting.y - 200, meeting.w + 400, meeting.h + 400).contains(window),
            f"the tool window stands over the meeting: {window}")
    j.wait_text("投票", within=window)
    press_page_button(j, window, SUBMIT_BLUE, "提交", "vote-page")
    j.wait_log(r"standin-tools: submit", timeout=10)
    j.wait_text("答案提交成功", within=window, timeout=5)
    j.shot("vote-submitted")
    close_tool_window(j, window)
    j.wait_text("投票进行中", within=meeting, timeout=5)
    j.shot("vote-notice")
    j.click(j.find("查看", within=meeting))
    window = j.wait_window("InteractiveToolH5Window", timeout=10)
    j.wait_text("答案提交成功", within=window, timeout=10)
    j.wait_text("请等待主持人公布答题结果", within=window)
    j.shot("vote-submitted-view")
    close_tool_window(j, window)

    # 40 s: the vote ends; 45 s: its result.
    dialog = tool_dialog(j, "投票已结束", 25)
    j.find(match=loose(r"主持人在\d\d:\d\d:\d\d结束投票"), within=dialog)
    j.shot("vote-ended")
    j.click(dialog_button(j, dialog, "知道了"))
    j.wait_window_gone("OvDialog", timeout=5)
    # The result, published under the vote's own tool type, closed by the dialog's title bar: the notice
    # still leads to the result page.
    dialog = tool_dialog(j, "主持人公布投票结果", 15)
    j.wait_text("投票结果", within=dialog)
    title_close = min(j.find_all("关闭", role="push button", within=dialog), key=lambda b: b.y)
    j.click(title_close)
    j.wait_window_gone("OvDialog", timeout=5)
    j.wait_text("投票结果公布中", within=meeting, timeout=5)
    j.click(j.find("查看", within=meeting))
    window = j.wait_window("InteractiveToolH5Window", timeout=10)
    j.wait_log(r"standin-tools: result query .*questionnaireId=VOTE-1", timeout=20)
    press_page_button(j, window, CLOSE_GREEN, "关闭", "vote-result-page")
    j.wait_log(r"standin-tools: close", timeout=10)
    j.wait_window_gone("InteractiveToolH5Window", timeout=10)
    j.wait_text("投票结果公布中", within=meeting, timeout=5)
    j.shot("vote-result-notice")

    # 55 s: the quiz with its 30 s countdown; its page is left without an answer; 70 s: its end, before the
    # deadline.
    dialog = tool_dialog(j, "主持人发起答题：", 15)
    first = countdown(j, dialog, "距答题结束还有")
    j.check(20 <= first <= 30, f"the quiz's deadline starts near 30 s: {first}")
    j.wait_until(lambda: countdown(j, dialog, "距答题结束还有") < first, 5, "the quiz's countdown going down")
    j.shot("quiz-invitation")
    j.click(dialog_button(j, dialog, "开始答题"))
    window = j.wait_window("InteractiveToolH5Window", timeout=10)
    j.wait_log(r"standin-tools: quiz query .*questionnaireId=QUIZ-1", timeout=20)
    press_page_button(j, window, NOSUBMIT_ORANGE, "不提交", "quiz-page")
    j.wait_log(r"standin-tools: nosubmit", timeout=10)
    j.wait_window_gone("InteractiveToolH5Window", timeout=10)
    dialog = tool_dialog(j, "答题已结束", 35)
    j.find(match=loose(r"主持人在\d\d:\d\d:\d\d结束答题"), within=dialog)
    j.shot("quiz-ended")
    j.click(dialog_button(j, dialog, "知道了"))
    j.wait_window_gone("OvDialog", timeout=5)

    # 80 s: the evaluation, submitted; 95 s: its end.
    dialog = tool_dialog(j, "主持人发起评价：", 15)
    j.click(dialog_button(j, dialog, "开始评价"))
    window = j.wait_window("InteractiveToolH5Window", timeout=10)
    j.wait_log(r"standin-tools: evaluation query .*questionnaireId=EVAL-1", timeout=20)
    press_page_button(j, window, SUBMIT_BLUE, "提交评价", "evaluation-page")
    j.wait_log(r"standin-tools: submitevaluation", timeout=10)
    close_tool_window(j, window)
    j.wait_text("评价进行中（已评价）", within=meeting, timeout=5)
    j.shot("evaluated")
    dialog = tool_dialog(j, "评价已结束", 40)
    j.find(match=loose(r"主持人在\d\d:\d\d:\d\d结束评价"), within=dialog)
    j.shot("evaluation-ended")
    j.click(dialog_button(j, dialog, "知道了"))
    j.wait_window_gone("OvDialog", timeout=5)
