#!/usr/bin/env python3
"""The meetings page's first layout: from the moment the home window shows, its right column shows nothing or
what it shows once settled, the meetings to come over the recent calls. The recent calls never show first at
the top of the column and then jump down under the schedule when it comes."""

import time

from PIL import Image, ImageChops

from journey import Journey, Rect, demo_link

BLOCK = (24, 8)  # pixels compared at a time


def block_faults(frame, final):
    """The blocks of a picture of the column that show neither nothing (one colour: not painted yet, or empty)
    nor what the settled column shows there; as (x, y) within the column."""
    bw, bh = BLOCK
    width, height = frame.width // bw * bw, frame.height // bh * bh
    frame, final = frame.crop((0, 0, width, height)), final.crop((0, 0, width, height))
    grey = frame.convert("L")
    means = grey.reduce(BLOCK)
    spread = ImageChops.difference(grey, means.resize(grey.size, Image.NEAREST)).reduce(BLOCK)
    difference = ImageChops.difference(frame, final).convert("L").reduce(BLOCK)
    return [(x * bw, y * bh) for y in range(means.height) for x in range(means.width)
            if spread.getpixel((x, y)) >= 2 and difference.getpixel((x, y)) > 4]


with Journey(__file__) as j:
    j.move(5, 5)  # the pointer off the window: the recent calls narrow their rows while it is over them
    j.launch(demo_link())
    # The start-up window stays until the home window is on the screen, and goes before home paints.
    home = None
    while home is None or j.window("OvTarnLoginWindow") is not None:
        home = j.window("OvHomeWidget")
        j.check(j.client_running(), "the client runs")
    # The right column of the page, where the meetings to come and the recent calls are listed.
    column = Rect(home.x + home.w * 43 // 100, home.y + 50, home.w * 57 // 100 - 10, home.h - 60)
    frames = []
    started = time.monotonic()
    # The sign-in's reminder comes over the column two seconds after the engine's answer: look before.
    # A busy machine takes fewer pictures a second: it looks a little longer for ten, still before the reminder.
    while time.monotonic() - started < 1.2 or (len(frames) < 11 and time.monotonic() - started < 1.7):
        frames.append((time.monotonic() - started, j.capture(column)))
    j.shot("home")

    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")
    j.move(5, 5)  # off the list again
    schedule = j.wait_text("待参加", within=home)
    recent = j.wait_text("最近通话", within=home)
    j.find(match="100200300", role="table cell", within=home)
    j.check(schedule.y < recent.y, f"the meetings to come ({schedule}) are listed over the recent calls ({recent})")
    j.wait_gone(role="push button", name="呼叫", within=home)
    final = j.capture(column)
    j.shot("settled")

    # A picture taken while the client hands a paint to the X server in parts can show one part without the
    # others; a layout a user sees lasts: two pictures in a row.
    previous = None
    for moment, frame in frames:
        faults = block_faults(frame, final)
        if faults and previous:
            path = f"{j.out}/first-layout-{moment:.2f}s.png"
            frame.save(path)
            j.check(False, f"{moment:.2f} s after the window showed, the column showed something else than its "
                           f"settled layout at {faults[:4]}... within the column: {path}")
        previous = faults
    j.check(len(frames) > 10, f"the column was seen as it was painted: {len(frames)} pictures")
