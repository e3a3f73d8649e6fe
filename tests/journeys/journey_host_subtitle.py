#!/usr/bin/env python3
"""The host's subtitle at the bottom of 100200300 (from 5 s) gets its own strip: the thumbnails above it stay
whole, and the layout chooser opened over it shows whole, every time it opens, and Esc closes it."""

from journey import Journey, Rect, demo_link
from tiles import name_strips, pitch, shows_bars, tile_of

THUMBNAILS = ["演示用户", "Bob Li"]


def chooser_rect(j):
    """The layout chooser: its title and its two choices, and the room around them."""
    parts = [j.find("布局"), j.find("缩略视图"), j.find("宫格视图")]
    left = min(p.x for p in parts) - 8
    top = min(p.y for p in parts) - 8
    right = max(p.x + p.w for p in parts) + 8
    bottom = max(p.y + p.h for p in parts) + 8
    return Rect(left, top, right - left, bottom - top)


def difference(a, b):
    pixels = list(zip(a.getdata(), b.getdata()))
    return sum(sum(abs(x - y) for x, y in zip(p, q)) for p, q in pixels) / (3 * len(pixels))


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    band = j.wait_text("欢迎参加演示用户的会议室", within=meeting, timeout=15)
    j.shot("subtitle")

    # The thumbnails' names and pictures end above the band.
    strips = j.wait_until(lambda: (lambda s: s if len(s) == 3 else None)(
        name_strips(j, THUMBNAILS + ["陈晨"], meeting)), 10, "the row of thumbnails")
    width, _ = pitch(list(strips.values()))
    for name, strip in strips.items():
        j.check(strip.y + strip.h <= band.y, f"{name}'s name ends above the subtitle: {strip} / {band}")
    for name in THUMBNAILS:
        tile = tile_of(strips[name], width, width // 2)
        j.check(not tile.intersects(band), f"{name}'s thumbnail lies above the subtitle: {tile} / {band}")
        j.wait_until(lambda: shows_bars(j, tile), 5, f"{name}'s picture in the thumbnail {tile}")

    # The chooser opens over the band whole; closed and opened again it shows the same.
    layout = j.find("窗口布局", within=meeting)
    j.click(layout)
    first = chooser_rect(j)
    j.check(first.intersects(band) or first.y + first.h > band.y - 40,
            f"the chooser opens near the subtitle: {first} / {band}")
    j.check(not shows_bars(j, first), f"the chooser hides the video under it: {first}")
    opened = j.capture(first)
    j.shot("chooser")
    j.click(layout)
    j.wait_gone("宫格视图")
    j.click(layout)
    again = chooser_rect(j)
    j.check(again == first, f"the chooser opens in the same place: {again} / {first}")
    j.wait_until(lambda: difference(j.capture(again), opened) < 12, 5, "the chooser shown again as at first")
    j.shot("chooser-again")

    # Esc closes the pop-up and leaves the meeting window as it was.
    before = j.window("MeetingWindow")
    j.key("Escape")
    j.wait_gone("宫格视图", timeout=5)
    after = j.window("MeetingWindow")
    j.check(after is not None and (after.w, after.h) == (before.w, before.h),
            f"the meeting window keeps its size: {before} / {after}")
    j.shot("chooser-closed-by-escape")
