"""What a meeting window shows while its call ends: sampled frames of it, none of them black."""

import time

from journey import Rect


def black_share(image):
    """The share of nearly black pixels (what an undrawn window or a cell the engine stopped drawing shows)."""
    pixels = list(image.convert("RGB").resize((96, 54)).getdata())
    return sum(1 for p in pixels if max(p) <= 8) / len(pixels)


def watch_end(j, seconds, until=None):
    """Samples the meeting window for up to seconds (or until until() holds): a list of
    (time, black share of its video area, roles of the client's windows, bottom to top)."""
    frames = []
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        shown = j.windows()
        meeting = next((w for w in shown if w.role == "MeetingWindow"), None)
        share = None
        if meeting is not None:
            share = black_share(j.capture(Rect(meeting.x, meeting.y + 40, meeting.w, meeting.h - 40)))
        frames.append((time.monotonic() - started, share, [w.role for w in shown]))
        if until is not None and until():
            break
        time.sleep(0.1)
    return frames


def check_no_black_frame(j, frames, what):
    black = [(round(t, 1), round(s, 2)) for t, s, _ in frames if s is not None and s > 0.5]
    j.check(not black, f"{what}: no black meeting window while it ends: {black}")
