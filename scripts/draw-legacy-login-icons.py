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


def more_dots(colour):
    return svg(24, 24, ''.join(f' <circle cx="{x}" cy="12" r="1.8" fill="{colour}"/>\n' for x in (6, 12, 18)))


def main():
    write_png("res/backicon@2x.png", back_arrow(GREY), 32, 32)
    write_png("res/login/icon-back@3x.png", back_arrow(GREY), 48, 48)
    write_png("res/sanjiaoxing@2x.png", area_triangle(), 16, 12)
    write_png("res/login/title_more.png", more_dots(GREY), 24, 24)
    write_png("res/login/title_more_hover.png", more_dots(BLUE), 24, 24)


if __name__ == "__main__":
    main()
