#!/usr/bin/env python3
"""The start-up window on a screen of twice the pixel density (3840x2160 at 192 dots per inch): its logo, drawn
from the vector picture at the screen's density, is a round blue disc with a white V whose edges are sharp (a
pixel or two of smoothing), not the small bitmap blown up into a blurred, blocky disc; it goes only once the
home window is up."""

import os
import time

from Xlib import X
from Xlib.error import XError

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
    width, height = right - left, bottom - top
    # A disc with a V in it: as high as wide, about two thirds of its square blue. Anything else is no logo (the
    # home window's buttons coming up in the window's place).
    if not (0.8 <= width / max(height, 1) <= 1.25 and 0.45 <= len(blue) * 4 / max(width * height, 1) <= 0.8):
        return None
    faults = []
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


def first_window(j, timeout=15):
    """The start-up or the home window, whichever is seen first; looked for without a pause."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shown = j.window("OvTarnLoginWindow") or j.window("OvHomeWidget")
        if shown:
            return shown
    raise AssertionError("neither the start-up nor the home window showed")


def painted_logo(j, splash):
    """A picture of the start-up window's middle with its logo painted and that logo's faults; None, None when
    the window went before its logo was seen. Pictures as fast as they come while the window is mapped, which is
    asked in one round trip before each."""
    window = j.x.create_resource_object("window", splash.id)
    # Only the part of the window the logo is in: a whole window's picture takes a quarter of a second.
    where = Rect(splash.x + splash.w // 4, splash.y + splash.h // 5, splash.w // 2, splash.h * 2 // 5)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            mapped = window.get_attributes().map_state == X.IsViewable
        except XError:
            mapped = False
        if not mapped:
            return None, None
        picture = j.capture(where)
        faults = logo_faults(picture)
        if faults is not None:
            return picture, faults
    return None, None


with Journey(__file__, screen=(3840, 2160), dpi=192) as j:
    # The start-up window shows while the sign-in runs, a fraction of a second on the stand-in: it is looked at
    # at once, and on a machine too busy to see it painted in time the client is started again.
    picture = faults = None
    for attempt in range(3):
        j.launch(demo_link())
        splash = first_window(j)
        if splash.role == "OvTarnLoginWindow":
            picture, faults = painted_logo(j, splash)
            if picture is not None:
                break
        j.client.terminate()
        j.wait_client_exit()
    j.check(picture is not None, "the start-up window shows, its logo painted, before the home window")
    # The window is gone by the time a whole screen is taken: the picture of its middle is the step's screenshot.
    j.shots += 1
    picture.save(os.path.join(j.out, f"{j.shots:02d}-start-up-window.png"))
    j.check(not faults, f"the start-up window's logo: {faults}")
    # The start-up window stays until the home window is up: no moment shows neither.
    deadline, gaps = time.monotonic() + 15, 0
    while time.monotonic() < deadline:
        roles = {w.role for w in j.windows()}
        if "OvHomeWidget" in roles:
            break
        gaps += "OvTarnLoginWindow" not in roles
    j.check(gaps == 0, f"neither the start-up nor the home window showed {gaps} times before the home window")
    j.wait_window("OvHomeWidget", timeout=15)
    j.shot("home")
