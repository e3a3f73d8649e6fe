#!/usr/bin/env python3
"""The waiting room: the tip, the topic row and the buttons stand centred under each other, and the
microphone and camera buttons show their state by an icon, which changes when one is clicked."""

from journey import Journey, Rect, demo_link


def icon_pixels(j, button):
    """The nearly white pixels of a round button: its icon's strokes."""
    image = j.capture(Rect(button.x, button.y, button.w, button.h))
    return [(x, y) for x in range(button.w) for y in range(button.h)
            if min(image.getpixel((x, y))) > 200]


with Journey(__file__) as j:
    j.launch(demo_link(number="100200303"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    tip = j.wait_text("请稍等，主持人稍后邀请您入会", within=meeting, timeout=20)
    caption = j.find("会议主题", role="label", within=meeting)
    # The title bar names the meeting too; the topic row's label is the lower one.
    topic = max(j.find_all("Alice 的等候室会议", role="label", within=meeting), key=lambda label: label.y)
    microphone = j.find("麦克风", role="push button", within=meeting)
    camera = j.find("摄像头", role="push button", within=meeting)
    j.shot("waiting-room")

    middle = tip.x + tip.w / 2
    row_middle = (caption.x + topic.x + topic.w) / 2
    buttons_middle = (microphone.x + camera.x + camera.w) / 2
    j.check(abs(row_middle - middle) <= 4, f"the topic row is centred under the tip: {row_middle} vs {middle}")
    j.check(abs(buttons_middle - middle) <= 4, f"the buttons are centred under the tip: {buttons_middle}")
    j.check(caption.y > tip.y and microphone.y > caption.y, "tip, topic and buttons stand in that order")

    for button in (microphone, camera):
        j.wait_until(lambda: len(icon_pixels(j, button)) > 20, 5, f"{button.name} showing an icon")
    before = icon_pixels(j, microphone)
    j.click(microphone)
    j.wait_until(lambda: icon_pixels(j, microphone) != before, 5, "the microphone's icon changes on a click")
    j.move(meeting.x + 40, meeting.y + meeting.h - 40)
    j.shot("microphone-switched")
