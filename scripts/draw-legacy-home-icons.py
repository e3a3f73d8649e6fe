#!/usr/bin/env python3
"""Draws the older home window's own pictures into the meeting-kit bundle's sources.

Run it after changing a drawing; its output is committed. The pictures are bitmaps, rendered from the
drawings below with rsvg-convert.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bundles", "OvMeetingkit")

GREY = "#A0A4AD"
DARK = "#5B6573"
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


def triangle(up, colour):
    points = "2,8 6,3.5 10,8" if up else "2,4 6,8.5 10,4"
    return svg(12, 12, f' <polygon points="{points}" fill="{colour}"/>\n')


def chevron(up, colour):
    path = "M2.5 8L6 4.5L9.5 8" if up else "M2.5 4L6 7.5L9.5 4"
    return svg(12, 12, f' <path d="{path}" fill="none" stroke="{colour}" stroke-width="1.5" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def check_box(checked):
    if checked:
        body = (f' <rect x="0.5" y="0.5" width="11" height="11" rx="2" fill="{BLUE}"/>\n'
                ' <path d="M3 6.2L5.2 8.3L9 3.9" fill="none" stroke="white" stroke-width="1.4" '
                'stroke-linecap="round" stroke-linejoin="round"/>\n')
    else:
        body = ' <rect x="0.5" y="0.5" width="11" height="11" rx="2" fill="white" stroke="#C4C7CE"/>\n'
    return svg(12, 12, body)


def meeting_room():
    return svg(36, 36, f' <circle cx="18" cy="18" r="18" fill="{BLUE}"/>\n'
                       ' <rect x="9" y="12" width="13" height="12" rx="2" fill="white"/>\n'
                       ' <path d="M23 16l5-3v10l-5-3z" fill="white"/>\n')


def schedule():
    return svg(34, 34, f' <rect width="34" height="34" rx="6" fill="{BLUE}"/>\n'
                       ' <rect x="8" y="10" width="18" height="16" rx="2" fill="white"/>\n'
                       f' <rect x="8" y="10" width="18" height="4" fill="#A9C4FF"/>\n'
                       ' <rect x="12" y="7" width="2" height="5" rx="1" fill="white"/>\n'
                       ' <rect x="20" y="7" width="2" height="5" rx="1" fill="white"/>\n'
                       f' <rect x="12" y="17" width="4" height="3" fill="{BLUE}"/>\n'
                       f' <rect x="18" y="17" width="4" height="3" fill="#A9C4FF"/>\n')


def screen_share():
    return svg(290, 202, ' <rect width="290" height="202" fill="white"/>\n'
                         ' <ellipse cx="145" cy="186" rx="110" ry="10" fill="#EEF3FF"/>\n'
                         ' <rect x="55" y="22" width="180" height="120" rx="8" fill="#E1EAFF"/>\n'
                         ' <rect x="65" y="32" width="160" height="100" rx="4" fill="white"/>\n'
                         ' <rect x="125" y="142" width="40" height="22" fill="#C9D8FF"/>\n'
                         ' <rect x="100" y="164" width="90" height="8" rx="4" fill="#C9D8FF"/>\n'
                         f' <path d="M145 56v44M127 74l18-18 18 18" fill="none" stroke="{BLUE}" '
                         'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'
                         ' <rect x="200" y="96" width="56" height="40" rx="6" fill="#69AEFF"/>\n'
                         ' <rect x="206" y="102" width="44" height="28" rx="3" fill="white"/>\n')


def main():
    write_png("res/login/scrollup.png", triangle(True, GREY), 12, 12)
    write_png("res/login/scrolldown.png", triangle(False, GREY), 12, 12)
    write_png("res/login/up-clicked.png", triangle(True, DARK), 12, 12)
    write_png("res/login/down-clicked.png", triangle(False, DARK), 12, 12)
    write_png("res/home/ic_arrow_up.png", chevron(True, GREY), 12, 12)
    write_png("res/home/ic_arrow_up_hover.png", chevron(True, BLUE), 12, 12)
    write_png("res/home/conf_room.png", meeting_room(), 36, 36)
    write_png("res/settings/JionMeetingicon.png", schedule(), 34, 34)
    write_png("res/no_selected.png", check_box(False), 12, 12)
    write_png("res/selected.png", check_box(True), 12, 12)
    write_png("res/ConferencePage/screen.png", screen_share(), 290, 202)


if __name__ == "__main__":
    main()
