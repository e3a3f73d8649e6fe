#!/usr/bin/env python3
"""A second launch while the first is in a meeting brings the whole meeting forward. Another program's window
covers the meeting window, its overlay (names and bars), the list of requests to speak the user opened and the
prompt its close button opened; the second
launch hands over to the first, and the meeting window, its overlay and the prompt all come above the other
program's window, the prompt on top with the input. Without a prompt the same: the meeting
window with the input, its overlay above it."""

import subprocess

from Xlib import X

from journey import Journey, Rect, demo_link


def cover_stacking(j, cover_name):
    """The stacking index (among the screen's top-level windows) of the other program's window."""
    for index, top in enumerate(j.root.query_tree().children):
        try:
            if top.get_attributes().map_state != X.IsViewable:
                continue
            for window in [top] + list(top.query_tree().children):
                if j._text(window, "WM_NAME") == cover_name:
                    return index
        except Exception:
            continue
    return None


def cover_and_hand_over(j, label):
    """Covers the meeting's windows with another program's window, then launches the client again."""
    name = f"journey cover {label}"
    meeting = j.window("MeetingWindow")
    cover = subprocess.Popen(["xmessage", "-name", "cover", "-title", name, "-geometry",
                              f"{meeting.w + 200}x{meeting.h + 200}+{meeting.x - 100}+{meeting.y - 100}",
                              "a window of another program"], env=j.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    j.processes.append(cover)
    # (Pop-ups the window manager does not stack, like the speaker bar, stay where they are.)
    j.wait_until(lambda: cover_stacking(j, name) is not None and all(
        w.stacking < cover_stacking(j, name) for w in j.windows() if not w.override), 10,
        "the other window over the meeting")
    j.shot(f"covered-{label}")

    later = j.launch(demo_link())
    j.check(later.returncode == 0, f"the second launch handed over and ended: {later.returncode}")
    j.wait_until(lambda: all(w.stacking > cover_stacking(j, name) for w in j.windows() if not w.override), 10,
                 "the meeting window, its overlay and its prompt above the other window")
    video = Rect(meeting.x + 20, meeting.y + 60, meeting.w - 40, meeting.h // 3)
    j.wait_until(lambda: j.shows_colour_bars(video), 10, "the speaker's video again")
    j.shot(f"raised-{label}")
    cover.terminate()
    cover.wait(5)


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("演示用户的会议室", within=meeting)
    video = Rect(meeting.x + 20, meeting.y + 60, meeting.w - 40, meeting.h // 3)
    j.wait_until(lambda: j.shows_colour_bars(video), 15, "the speaker's video")
    j.wait_window("OvContainerWidget")
    # Bob Li asks to speak; the user opens the list of requests, a window of its own.
    j.wait_log(r"Bob Li asks to speak", timeout=20)
    j.click(j.find("详情", within=meeting, timeout=10))
    j.wait_window("ApplyRequesetDetailDialog", timeout=10)
    j.click(j.find("关闭", role="push button", within=meeting))
    prompt = j.wait_window("CloseMeetingAlert")
    j.wait_text("是否确认关闭窗口退出会议", within=prompt)
    j.check(prompt.role not in ("MeetingWindow", "OvContainerWidget"), f"the leave prompt is a window: {prompt}")
    j.shot("leave-prompt")

    group = ("MeetingWindow", "OvContainerWidget", "ApplyRequesetDetailDialog", prompt.role)
    before = [w.role for w in j.windows() if w.role in group]
    cover_and_hand_over(j, "with-prompt")
    order = [w.role for w in j.windows() if w.role in group]
    j.check(sorted(order) == sorted(before) and order[-1] == prompt.role,
            f"all of the meeting's windows came forward, the prompt on top: {before} then {order}")
    j.check(order.index(prompt.role) > order.index("MeetingWindow"), f"the prompt is above its window: {order}")
    j.wait_until(lambda: j.active_window() == j.window(prompt.role).id, 5, "the prompt with the input")

    # Without a prompt: the window manager raises the activated window, its overlay follows above it.
    j.click(j.find("取消", role="push button", within=prompt))
    j.wait_window_gone(prompt.role)
    cover_and_hand_over(j, "without-prompt")
    order = [w.role for w in j.windows() if w.role in group]
    j.check(order.index("OvContainerWidget") > order.index("MeetingWindow"),
            f"the overlay is above its meeting window: {order}")
    j.wait_until(lambda: j.active_window() == j.window("MeetingWindow").id, 5, "the meeting window with the input")

    # Leaving asks as before.
    j.click(j.find("关闭", role="push button", within=meeting))
    prompt = j.wait_window("CloseMeetingAlert")
    cancel = j.find("取消", role="push button", within=prompt)
    j.click(next(b for b in j.find_all("确定", role="push button", within=prompt)
                 if abs(b.centre[1] - cancel.centre[1]) < 4 and b.x > cancel.x))
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget", timeout=10)
    j.shot("home")
