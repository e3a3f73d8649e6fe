#!/usr/bin/env python3
"""Draws the older proxy dialog's drop-down arrow and the busy overlay's spinner into the meeting-kit bundle.

Run it after changing a drawing; its output is committed. The pictures are bitmaps, rendered with
rsvg-convert (Debian package librsvg2-bin).
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bundles", "OvMeetingkit")


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write_png(relative, text, size):
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed for the bitmaps (Debian package librsvg2-bin)")
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", path],
                   input=text.encode("utf-8"), check=True)


def drop_arrow():
    return svg(12, ' <path d="M2.5 4L6 7.5L9.5 4" fill="none" stroke="#5B6573" stroke-width="1.5" '
                   'stroke-linecap="round" stroke-linejoin="round"/>\n')


def spinner():
    # Twelve white spokes fading round the circle, so that a turn reads as motion.
    spokes = []
    for i in range(12):
        opacity = 0.15 + 0.85 * i / 11
        spokes.append(f' <rect x="34" y="6" width="4" height="18" rx="2" fill="white" '
                      f'fill-opacity="{opacity:.2f}" transform="rotate({i * 30} 36 36)"/>\n')
    return svg(72, "".join(spokes))


def main():
    write_png("res/login/xiala_normal.png", drop_arrow(), 24)
    write_png("res/Common/loading_white.png", spinner(), 72)


if __name__ == "__main__":
    main()
