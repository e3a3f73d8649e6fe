#!/usr/bin/env python3
"""The interpreter's road in 100200309 "同传演示": 5 s after joining the administrator makes the user the
interpreter between 中文 and 英语; the dialog "管理员已经指定您为传译员" shows both with their flags, "确认"
puts the switch bar at the bottom centre of the meeting, in a band of its own under the tiles, and clicking a
side speaks into that language's channel, the chosen side turning blue, and a press whose pointer slips a
little keeps the bar in sight; with and without a compositing manager. 40 s later the role goes and the bar
with it (the script runs twice as fast here)."""

from journey import Journey, demo_link

BLUE = (0x38, 0x76, 0xFF)
DARK = (0x2C, 0x2D, 0x3B)


def near(colour, wanted, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def flag_left_of(j, label):
    """The colours of the 18 px flag picture just left of a language's label in the dialog."""
    image = j.capture(type(label)(x=label.x - 24, y=label.y + label.h // 2 - 6, w=14, h=12))
    return {colour for _, colour in image.getcolors(14 * 12)}


def has_flag(colours):
    """A flag shows strong colours; the frame around it is a pale grey."""
    return any(max(c[:3]) - min(c[:3]) > 100 for c in colours)


def walk(compositor):
    with Journey(__file__, time_scale=0.5, compositor=compositor,
                 variant="composited" if compositor else "plain") as j:
        j.launch(demo_link(number="100200309"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        j.wait_log(r"call 100200309 connected")
        j.wait_log(r"interpretation switched on", timeout=10)

        dialog = j.wait_window("TranslatorDialog", timeout=5)
        j.wait_text("管理员已经指定您为传译员", timeout=5)
        j.shot("interpreter-dialog")
        # A compositing manager adds the shadow's margin all round.
        margin = (dialog.w - 438) // 2
        j.check((dialog.w, dialog.h) == (438 + 2 * margin, 228 + 2 * margin) and margin in ((0, 4) if compositor else (0,)),
                f"the interpreter's dialog is 438 x 228: {dialog}")
        j.check(dialog.override, "the dialog stays on top outside the window manager")
        j.check(meeting.contains(dialog), f"the dialog lies over the meeting: {dialog} in {meeting}")
        j.check(abs(dialog.centre[0] - meeting.centre[0]) < 40, f"the dialog is centred over the meeting: {dialog}")
        chinese = j.find("中文", role="label", within=dialog)
        english = j.find("英语", role="label", within=dialog)
        j.check(chinese.x < english.x, "中文 on the left, 英语 on the right")
        j.check(has_flag(flag_left_of(j, chinese)), "中文 has its flag")
        j.check(has_flag(flag_left_of(j, english)), "英语 has its flag")
        # Opening the dialog makes the user speak into the second language already.
        j.wait_log(r"interpreter channel 2", timeout=10)

        mark = j.log_mark()
        j.click(j.find("确认", role="push button", within=dialog))
        j.wait_window_gone("TranslatorDialog", timeout=5)
        bar_chinese = j.find("中文", role="label", within=meeting, timeout=5)
        bar_english = j.find("英语", role="label", within=meeting)
        # The bar has its band under the tiles: no participant's name strip lies beside it.

        def clear_of_names():
            row = [bar_chinese, bar_english]
            strips = [e for e in j.find_all(role="label", within=meeting)
                      if e.name in ("演示用户", "Alice Zhang", "Bob Li", "陈晨") and e.h <= 20]
            return strips and not any(
                a.intersects(b) or (abs(a.y - b.y) < 24 and a.x < b.x + b.w + 30 and b.x < a.x + a.w + 30)
                for a in row for b in strips)
        j.wait_until(clear_of_names, 10, "the switch bar clear of the name strips")
        j.shot("switch-bar")
        bar_centre = (bar_chinese.x + bar_english.x + bar_english.w) // 2
        j.check(abs(bar_centre - meeting.centre[0]) < 60, f"the bar sits at the bottom centre: x {bar_centre}")
        j.check(meeting.y + meeting.h - 200 < bar_chinese.y < meeting.y + meeting.h - 60,
                f"the bar sits near the bottom: y {bar_chinese.y} in {meeting}")
        right_side = j.pixel(bar_english.x + bar_english.w + 2, bar_english.centre[1])
        j.check(near(right_side, BLUE), f"the spoken language (英语) is blue at start: {right_side}")

        j.click(bar_chinese)
        j.wait_log(r"interpreter channel 1", after=mark, timeout=5)
        j.wait_until(lambda: near(j.pixel(bar_chinese.x + bar_chinese.w + 2, bar_chinese.centre[1]), BLUE),
                     timeout=3, what="the left side to turn blue")
        j.check(near(j.pixel(bar_english.x + bar_english.w + 2, bar_english.centre[1]), DARK, 60),
                "the other side turns dark")
        j.shot("switched-to-chinese")
        # The side already spoken is no switch.
        again = j.log_mark()
        j.click(bar_chinese)
        j.click(bar_english)
        j.wait_log(r"interpreter channel 2", after=again, timeout=10)
        j.check(not j.log_lines(r"interpreter channel 1", after=again), "clicking the spoken side sends nothing")
        j.shot("switched-back")

        # A press whose pointer slips by a few pixels moves the bar by as much, and it still takes clicks.
        slip = j.log_mark()
        j.drag([bar_chinese.centre, (bar_chinese.centre[0] + 3, bar_chinese.centre[1] + 2)])
        j.wait_log(r"interpreter channel 1", after=slip, timeout=5)
        moved = j.find("中文", role="label", within=meeting)
        j.check(abs(moved.x - bar_chinese.x) <= 3 and abs(moved.y - bar_chinese.y) <= 2,
                f"the bar follows the slip only: {moved} from {bar_chinese}")
        j.shot("slipped-press")
        j.click(j.find("英语", role="label", within=meeting))
        j.wait_log(r"interpreter channel 2", after=slip, timeout=10)

        # The administrator removes the role: the bar goes and the user leaves the interpreter's channel.
        j.wait_log(r"removes the interpreter role", timeout=25)
        j.wait_log(r"interpreter channel -1", after=again, timeout=5)
        j.wait_gone("中文", role="label", within=meeting, timeout=5)
        j.shot("role-removed")


for compositor in (False, True):
    walk(compositor)
