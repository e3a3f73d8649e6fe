#!/usr/bin/env python3
"""Draws the older pre-login windows' own pictures into the meeting-kit bundle's sources.

Run it after changing a drawing; its output is committed. The pictures are bitmaps, rendered from the
drawings below with rsvg-convert.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bundles", "OvMeetingkit")

GREY = "#8A8F99"
DARK = "#393946"
BLUE = "#3876FF"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write_png(relative, text, width, height):
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed for the bitmaps (Debian package librsvg2-bin)")
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", path],
                   input=text.encode("utf-8"), check=True)


def back_arrow(colour):
    return svg(16, 16, f' <path d="M10.5 3L5.5 8l5 5" fill="none" stroke="{colour}" stroke-width="1.6" '
                       'stroke-linecap="round" stroke-linejoin="round"/>\n')


def area_triangle():
    return svg(16, 12, f' <polygon points="2,2 14,2 8,10" fill="{GREY}"/>\n')


# The title buttons' glyphs fill their canvas: the registration window shows them at 10 x 10.
def more_dots(colour):
    return svg(20, 20, ''.join(f' <circle cx="{x}" cy="10" r="2.2" fill="{colour}"/>\n' for x in (3, 10, 17)))


def minimise(colour):
    return svg(20, 20, f' <path d="M3 10h14" stroke="{colour}" stroke-width="2" stroke-linecap="round"/>\n')


def close_cross(colour):
    return svg(20, 20, f' <path d="M4 4l12 12M16 4L4 16" stroke="{colour}" stroke-width="2" '
                       'stroke-linecap="round"/>\n')


def main():
    write_png("res/backicon@2x.png", back_arrow(GREY), 32, 32)
    write_png("res/login/icon-back@3x.png", back_arrow(GREY), 48, 48)
    write_png("res/sanjiaoxing@2x.png", area_triangle(), 16, 12)
    write_png("res/login/title_more.png", more_dots(GREY), 20, 20)
    write_png("res/login/title_more_hover.png", more_dots(BLUE), 20, 20)
    write_png("res/login/title_min.png", minimise(GREY), 20, 20)
    write_png("res/login/title_min_hover.png", minimise(BLUE), 20, 20)
    write_png("res/login/title_close.png", close_cross(GREY), 20, 20)
    write_png("res/login/title_close_hover.png", close_cross("#F94B4B"), 20, 20)


if __name__ == "__main__":
    main()
