#!/usr/bin/env python3
"""Draws the About page's and About dialog's pictures into the meeting-kit bundle's sources.

Run it after changing a drawing; its output is committed. The bitmaps are rendered with rsvg-convert
(Debian package librsvg2-bin) at three times their shown size.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bundles", "OvMeetingkit")
BLUE = "#2B7DE9"
DARK = "#141E31"
QT_GREEN = "#41CD52"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write_png(name, text, width, height, scale=3):
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed for the bitmaps (Debian package librsvg2-bin)")
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width * scale), "-h", str(height * scale), "-o", path],
                   input=text.encode("utf-8"), check=True)


def mark(x, y, size):
    """The product's mark: a rounded blue square holding a camera."""
    s = size / 24
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<rect width="24" height="24" rx="6" fill="{BLUE}"/>'
            '<rect x="4.5" y="7.5" width="10.5" height="9" rx="2" fill="#FFFFFF"/>'
            '<path d="M15.5 10.8 L19.5 8.5 V15.5 L15.5 13.2 Z" fill="#FFFFFF"/></g>')


def wordmark(x, y, size, colour):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
            f'font-weight="bold" fill="{colour}">Velmora</text>')


def main():
    # The About page's logo, 200 x 58.
    write_png("res/SettingsPage/ic_about_page_logo.png",
              svg(200, 58, mark(14, 9, 40) + wordmark(64, 40, 27, DARK)), 200, 58)
    # The login window's and About dialog's logo, 140 x 29.
    write_png("res/login/login_logo_3x.png",
              svg(140, 29, mark(8, 2, 25) + wordmark(40, 21, 17, DARK)), 140, 29)
    # "Powered By" the toolkit: its name on the toolkit's green, 24 x 18.
    write_png("res/qt/Qt_3x.png",
              svg(24, 18, f'<path d="M3 0 H24 V15 L21 18 H0 V3 Z" fill="{QT_GREEN}"/>'
                          '<text x="12" y="13" text-anchor="middle" font-family="DejaVu Sans, sans-serif" '
                          'font-size="10" font-weight="bold" fill="#FFFFFF">Qt</text>'), 24, 18)
    # The arrow that opens the licence text, 14 x 14.
    write_png("res/qt/icon_setting_about_enter.png",
              svg(14, 14, '<path d="M5 3 L9 7 L5 11" fill="none" stroke="#5B6573" stroke-width="1.5" '
                          'stroke-linecap="round" stroke-linejoin="round"/>'), 14, 14)


if __name__ == "__main__":
    main()
