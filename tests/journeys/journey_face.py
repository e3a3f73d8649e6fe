#!/usr/bin/env python3
"""Face recognition in 100200300: "更多" → "人脸识别" opens the options over the meeting window;
"显示远端人脸信息" → "确定" puts a name plate under every face within moments, in the large video of the speaker
view ("Alice Zhang"/"产品部") as in the small one ("Bob Li"/"销售部") and in the gallery, all over the native
video; they stay while the reports come, each plate made once, and go within 3 s of switching it off; the
scan-frame mode frames the faces with title cards above them."""

from journey import Journey, Rect, demo_link, near

SCAN_COLOUR = (53, 208, 255)
PLATE_COLOUR = (47, 107, 255)


def open_options(j, meeting):
    j.click(j.find("更多", within=meeting))
    j.click(j.find("人脸识别", timeout=5))
    return j.wait_window("FaceOptionsDialog", timeout=5)


def plate_now(j, enterprise):
    """The name label above a plate's enterprise line, and that line, in one look; None while no plate shows
    them (a scan frame's title card centres both lines, so it is no plate)."""
    labels = j.find_all(role="label")
    lower = next((e for e in labels if e.name == enterprise), None)
    names = [e for e in labels if lower is not None and e.name in ("Alice Zhang", "Bob Li")
             and abs(e.x - lower.x) < 4 and 0 < lower.y - e.y < 40]
    return (names[0], lower) if names else None


def plate(j, enterprise, timeout=10):
    """The plate of enterprise once it shows (after a change of layout the plates are placed anew)."""
    return j.wait_until(lambda: plate_now(j, enterprise), timeout, f"the plate of {enterprise} under its name")


def plate_painted(j, enterprise):
    """Whether the plate's blue top, not the video below, shows beside its name (read again on each look: a
    plate's accessible place may trail a layout, and a plate just placed is painted a moment later)."""
    name = plate(j, enterprise)[0]
    return near(j.pixel(name.x - 4, name.y + name.h // 2), PLATE_COLOUR, 40)


def reports(j, mark):
    return len(j.log_lines(r"Face => update find face", after=mark))


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")

    options = open_options(j, meeting)
    j.shot("options")
    meeting = j.window("MeetingWindow")
    centre = (meeting.x + meeting.w // 2, meeting.y + meeting.h // 2)
    j.check(abs(options.centre[0] - centre[0]) <= 2 and abs(options.centre[1] - centre[1]) <= 2,
            f"the options are centred over the meeting window: {options} over {meeting}")
    j.check((options.w, options.h) == (440, 224), f"the closed options are 440 x 224: {options}")
    faces = j.find("显示远端人脸信息", within=options)
    j.check(not faces.checked, "the others' faces start unmarked")
    j.click(faces)
    j.find("铭牌模式", role="radio button", timeout=5)
    options = j.wait_until(lambda: (lambda w: w if w and w.h == 350 else None)(j.window("FaceOptionsDialog")), 5,
                           "the options to open to 350 pixels")
    j.check(j.find("铭牌模式", role="radio button").checked, "name plates are the mode chosen")
    j.shot("options-open")
    mark = j.log_mark()
    j.click(j.find("确定", role="push button", within=options))
    j.wait_window_gone("FaceOptionsDialog", timeout=5)
    j.wait_log(r"startAIFace", after=mark, timeout=5)

    # The speaker view marks the faces of its large video and of its small ones, within moments.
    alice_name, alice_unit = plate(j, "产品部", timeout=4)
    bob_name, bob_unit = plate(j, "销售部", timeout=4)
    j.check(alice_unit.w > 0 and bob_unit.w > 0, "both plates name their faces")
    # The plate shows over the native video: its blue top, not the colour bars, is what the screen shows.
    for enterprise in ("产品部", "销售部"):
        j.wait_until(lambda: plate_painted(j, enterprise), 5, f"the {enterprise} plate shows over its video")
    j.shot("speaker-view-plates")

    j.click(j.find("窗口布局", within=j.window("MeetingWindow")))
    j.click(j.find("宫格视图"))
    alice_name, alice_unit = plate(j, "产品部")
    bob_name, bob_unit = plate(j, "销售部")
    j.check(alice_name is not None and bob_name is not None, "each plate names its face")
    j.shot("gallery-plates")
    meeting = j.window("MeetingWindow")
    j.check(meeting.contains(alice_unit) and meeting.contains(bob_unit), "the plates lie over the meeting")
    for enterprise in ("产品部", "销售部"):
        j.wait_until(lambda: plate_painted(j, enterprise), 5, f"the {enterprise} plate shows over the video")

    # Many reports later the plates are still there: each report moves the plate it made first.
    mark = j.log_mark()
    j.wait_until(lambda: reports(j, mark) >= 40, 20, "several seconds of face reports")
    plate(j, "产品部")
    plate(j, "销售部")
    j.check(not j.log_lines(r"Face => (add|Delete)", after=mark), "no plate made anew or dropped meanwhile")
    j.shot("still-there")

    options = open_options(j, j.window("MeetingWindow"))
    j.click(j.find("扫描框模式", role="radio button", within=options, timeout=5))
    j.click(j.find("确定", role="push button", within=options))
    j.wait_window_gone("FaceOptionsDialog", timeout=5)
    # The plates go; the department comes back at once in the frame's title card, so it is the plate that
    # is waited for, not the text.
    j.wait_until(lambda: plate_now(j, "产品部") is None, 6, "the plate of 产品部 gone")
    # The title card above the frame names the face with its department.
    j.find("产品部", role="label", timeout=10)
    title = j.find("Alice Zhang", role="label", match=None, timeout=5)
    j.shot("scan-frames")

    options = open_options(j, j.window("MeetingWindow"))
    j.click(j.find("显示远端人脸信息", within=options))
    j.click(j.find("确定", role="push button", within=options))
    j.wait_window_gone("FaceOptionsDialog", timeout=5)
    j.wait_gone("产品部", role="label", timeout=3.5)
    j.wait_gone("销售部", role="label", timeout=1)
    j.shot("switched-off")
