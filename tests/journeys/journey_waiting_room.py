#!/usr/bin/env python3
"""The waiting room: the tip, the topic row and the buttons stand centred under each other, and the
microphone, camera and chat buttons show their state by an icon, which changes when one is clicked."""

from journey import Journey, demo_link


def icon_pixels(j, button, screen=None):
    """The nearly white pixels of a round button: its icon's strokes (on a screen captured before, or now)."""
    image = (screen or j.capture()).crop((button.x, button.y, button.x + button.w, button.y + button.h))
    return [(x, y) for x in range(button.w) for y in range(button.h)
            if min(image.getpixel((x, y))) > 200]


with Journey(__file__) as j:
    j.launch(demo_link(number="100200303"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    tip = j.wait_text("请稍等，主持人稍后邀请您入会", within=meeting, timeout=20)
    # Alice admits the user 3 s after the join: everything is read in one look.
    shown = j.elements(within=meeting)
    screen = j.capture()

    def one(name, role):
        matches = [e for e in shown if e.name == name and e.role == role]
        j.check(matches, f"{role} {name!r} in the waiting room")
        return max(matches, key=lambda e: e.y)

    caption = one("会议主题", "label")
    # The title bar names the meeting too; the topic row's label is the lower one.
    topic = one("Alice 的等候室会议", "label")
    microphone = one("麦克风", "push button")
    camera = one("摄像头", "push button")
    # The meeting lets waiting participants chat with the host: its chat button ends the row.
    chat = one("聊天", "push button")
    j.shot("waiting-room")

    middle = tip.x + tip.w / 2
    row_middle = (caption.x + topic.x + topic.w) / 2
    buttons_middle = (microphone.x + chat.x + chat.w) / 2
    j.check(abs(row_middle - middle) <= 4, f"the topic row is centred under the tip: {row_middle} vs {middle}")
    j.check(abs(buttons_middle - middle) <= 4, f"the buttons are centred under the tip: {buttons_middle}")
    j.check(caption.y > tip.y and microphone.y > caption.y, "tip, topic and buttons stand in that order")

    j.check(microphone.x < camera.x < chat.x, "microphone, camera and chat in that order")
    for button in (microphone, camera, chat):
        j.check(len(icon_pixels(j, button, screen)) > 20, f"{button.name} shows an icon")
    before = icon_pixels(j, microphone, screen)
    j.click(microphone)
    j.wait_until(lambda: icon_pixels(j, microphone) != before, 5, "the microphone's icon changes on a click")
    j.move(meeting.x + 40, meeting.y + meeting.h - 40)
    j.shot("microphone-switched")
