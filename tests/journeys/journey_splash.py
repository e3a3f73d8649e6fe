#!/usr/bin/env python3
"""The start-up window on a screen of twice the pixel density (3840x2160 at 192 dots per inch): its logo,
drawn from the vector picture at the screen's density, is a round blue disc with a white V whose edges are
sharp (a pixel or two of smoothing), not the small bitmap blown up into a blurred, blocky disc."""

import os
import time

from journey import Journey, Rect, demo_link

BLUE = (22, 119, 255)


def near(pixel, colour, tolerance=48):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def logo_faults(image):
    """The faults of the logo in a picture of the start-up window; None while it is not painted yet."""
    blue = [(x, y) for y in range(0, image.height, 2) for x in range(0, image.width, 2)
            if near(image.getpixel((x, y)), BLUE, 24)]
    if len(blue) < 200:
        return None
    left, right = min(x for x, _ in blue), max(x for x, _ in blue)
    top, bottom = min(y for _, y in blue), max(y for _, y in blue)
    faults = []
    width, height = right - left, bottom - top
    if not (190 <= width <= 230 and 190 <= height <= 230):
        faults.append(f"the disc is {width}x{height} pixels, not about 108 points at twice the density")
    # Along the rows through the disc, from the white around it through the blue and the V: every change of
    # colour is sharp, a few pixels neither white nor blue at most.
    for y in (top + height // 4, top + height // 2, top + 3 * height // 4):
        run, longest = 0, 0
        for x in range(max(0, left - 10), min(image.width, right + 10)):
            pixel = image.getpixel((x, y))
            if near(pixel, BLUE) or near(pixel, (255, 255, 255)):
                run = 0
            else:
                run += 1
                longest = max(longest, run)
        if longest > 3:
            faults.append(f"row {y}: a blurred edge {longest} pixels wide")
    return faults


with Journey(__file__, screen=(3840, 2160), dpi=192) as j:
    j.launch(demo_link())
    # The start-up window shows while the sign-in runs, a fraction of a second on the stand-in: look at once.
    splash = j.wait_until(lambda: j.window("OvTarnLoginWindow") or j.window("OvHomeWidget"), 15,
                          "the start-up window")
    j.check(splash.role == "OvTarnLoginWindow", "the start-up window shows before the home window")
    # Pictures as fast as they come until the logo is painted; a look at the windows now and then only.
    deadline = time.monotonic() + 5
    faults, picture, looks = None, None, 0
    while faults is None and time.monotonic() < deadline:
        picture = j.capture(Rect(splash.x, splash.y, splash.w, splash.h))
        faults = logo_faults(picture)
        looks += 1
        if faults is None and looks % 10 == 0 and j.window("OvTarnLoginWindow") is None:
            break
    j.check(faults is not None, "the start-up window's logo was seen painted")
    # The window is gone by the time a whole screen is taken: its picture is the step's screenshot.
    j.shots += 1
    picture.save(os.path.join(j.out, f"{j.shots:02d}-start-up-window.png"))
    j.check(not faults, f"the start-up window's logo: {faults}")
    j.wait_window("OvHomeWidget", timeout=15)
    j.shot("home")
