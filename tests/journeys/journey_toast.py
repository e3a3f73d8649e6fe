#!/usr/bin/env python3
"""A toast over the meeting window without a compositing manager: a call to a number that is no meeting shows
"无效的号码…" as a dark box with light text over the video area, and once its two seconds are over nothing of it
stays: where it was, the window's own background shows again, no black box."""

import time

from Xlib import X
from Xlib.error import XError

from journey import Journey, Rect, demo_link, near


def bright_pixels(image):
    return sum(1 for x in range(0, image.width, 2) for y in range(0, image.height, 2)
               if min(image.getpixel((x, y))) > 190)


def toast_seen(j):
    """Calls the number, checks the toast shown and returns the rectangle inside its box and the window's
    background beside it once its text is gone with the meeting window still there; None, None when the window
    closed before that was seen (a busy machine)."""
    j.launch(demo_link(number="900999"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    label = j.wait_text("无效的号码", within=meeting, timeout=15)
    # Looked at at once: the toast lasts two seconds, and a walk of the window's widgets takes a while on a busy
    # machine. Its box is the black around its text, darker than the window's background.
    seen = Rect(label.x - 150, label.y - 20, label.w + 300, label.h + 40)
    shown = j.capture(seen)
    j.shot("toast")
    dark = [(x, y) for x in range(seen.w) for y in range(seen.h) if max(shown.getpixel((x, y))) <= 6]
    j.check(len(dark) > label.w * label.h, f"the toast's dark box around its text {label}")
    left, top = min(x for x, _ in dark), min(y for _, y in dark)
    box = Rect(seen.x + left, seen.y + top, max(x for x, _ in dark) - left + 1, max(y for _, y in dark) - top + 1)
    j.check(box.contains(label) and box.w < 400, f"the toast's box {box} around its text {label}")
    inner = Rect(box.x + 4, box.y + 4, box.w - 8, box.h - 8)
    picture = shown.crop((inner.x - seen.x, inner.y - seen.y, inner.x - seen.x + inner.w, inner.y - seen.y + inner.h))
    j.check(bright_pixels(picture) > 20, "the toast's text is light on it")
    # The window's background beside the toast, as the box's place should look once it is gone.
    background = shown.getpixel((box.x - 30 - seen.x, box.y + box.h // 2 - seen.y))
    # Looks as fast as they come, the window's mapping asked in one round trip: the meeting window closes a
    # moment after the toast.
    window = j.x.create_resource_object("window", meeting.id)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        image = j.capture(inner)
        try:
            mapped = window.get_attributes().map_state == X.IsViewable
        except XError:
            mapped = False
        if not mapped:
            return None, None
        if bright_pixels(image) == 0:
            return inner, background
    raise AssertionError("the toast's text stayed five seconds")


with Journey(__file__) as j:
    for attempt in range(3):
        inner, background = toast_seen(j)
        if inner is not None:
            break
        j.client.terminate()  # and the call made again from the start
        j.wait_client_exit()
    j.check(inner is not None, "the toast's end was seen with the meeting window still there")
    gone = time.monotonic()
    j.wait_until(lambda: near(j.dominant_colour(inner), background, 10), 0.5,
                 f"the toast's place showing the window's background {background} again")
    j.check(time.monotonic() - gone < 0.5, "the toast's box went with its text")
    # Asked before the screenshot, which takes a while on a busy machine: the window closes soon after.
    j.check(j.window("MeetingWindow") is not None, "the meeting window still shows after the toast")
    j.shot("toast-gone")
    j.wait_window_gone("MeetingWindow", timeout=10)
    j.wait_window("OvHomeWidget", timeout=10)
    j.shot("home")
