#!/usr/bin/env python3
"""Draws the older home window's own pictures into the meeting-kit bundle's sources.

Run it after changing a drawing; its output is committed. The pictures are bitmaps, rendered from the
drawings below with rsvg-convert.
"""
import io
import math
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


def start_meeting():
    return svg(250, 157, ' <ellipse cx="125" cy="146" rx="100" ry="8" fill="#E8EEFB"/>\n'
                         f' <rect x="45" y="18" width="160" height="104" rx="8" fill="{BLUE}"/>\n'
                         ' <rect x="52" y="25" width="146" height="86" rx="4" fill="#EAF2FF"/>\n'
                         ' <rect x="110" y="122" width="30" height="14" fill="#69AEFF"/>\n'
                         f' <rect x="88" y="134" width="74" height="6" rx="3" fill="{BLUE}"/>\n'
                         + ''.join(f' <rect x="{x}" y="{y}" width="66" height="36" rx="3" fill="white"/>\n'
                                   f' <circle cx="{x + 33}" cy="{y + 13}" r="6" fill="{c}"/>\n'
                                   f' <path d="M{x + 22} {y + 32}a11 9 0 0 1 22 0z" fill="{c}"/>\n'
                                   for x, y, c in ((58, 31, "#69AEFF"), (126, 31, BLUE), (58, 69, "#87BEFF"),
                                                   (126, 69, "#36D16C")))
                         + ' <circle cx="214" cy="30" r="14" fill="#36D16C"/>\n'
                         ' <path d="M207 30h14M214 23v14" stroke="white" stroke-width="3" stroke-linecap="round"/>\n')


def invite_wechat():
    return svg(16, 16, f' <path d="M6.5 2.5c-3 0-5 1.9-5 4.2 0 1.3.7 2.4 1.8 3.2l-.4 1.5 1.8-.9c.6.2 1.2.3 1.8.3" '
                       f'fill="none" stroke="{BLUE}" stroke-width="1.2" stroke-linecap="round"/>\n'
                       ' <path d="M10 6.3c2.5 0 4.5 1.6 4.5 3.6 0 1.1-.6 2-1.5 2.7l.3 1.3-1.5-.8c-.6.2-1.2.3-1.8.3'
                       f'-2.5 0-4.5-1.6-4.5-3.5S7.5 6.3 10 6.3z" fill="none" stroke="{BLUE}" stroke-width="1.2" '
                       'stroke-linejoin="round"/>\n'
                       + ''.join(f' <circle cx="{x}" cy="{y}" r="{r}" fill="{BLUE}"/>\n'
                                 for x, y, r in ((4.7, 5.6, .8), (8, 5.4, .8), (8.6, 9.4, .7), (11.4, 9.4, .7))))


def invite_link():
    return svg(16, 16, f' <g fill="none" stroke="{BLUE}" stroke-width="1.4" stroke-linecap="round">\n'
                       '  <path d="M7 9a3 3 0 0 0 4.2 0l2.3-2.3a3 3 0 0 0-4.2-4.2L8.2 3.6"/>\n'
                       '  <path d="M9 7a3 3 0 0 0-4.2 0L2.5 9.3a3 3 0 0 0 4.2 4.2l1.1-1.1"/>\n </g>\n')


def invite_text():
    return svg(16, 16, f' <rect x="2.5" y="1.5" width="11" height="13" rx="1.5" fill="none" stroke="{BLUE}" '
                       'stroke-width="1.3"/>\n'
                       f' <path d="M5 5h6M5 8h6M5 11h4" stroke="{BLUE}" stroke-width="1.3" stroke-linecap="round"/>\n')


def first_call():
    return svg(145, 145, ' <circle cx="72.5" cy="72.5" r="66" fill="#EAF2FF"/>\n'
                         f' <rect x="30" y="42" width="62" height="48" rx="6" fill="{BLUE}"/>\n'
                         ' <path d="M92 58l22-12v40L92 74z" fill="#69AEFF"/>\n'
                         ' <circle cx="61" cy="60" r="8" fill="white"/>\n'
                         ' <path d="M46 84a15 11 0 0 1 30 0z" fill="white"/>\n'
                         ' <circle cx="104" cy="104" r="16" fill="#36D16C"/>\n'
                         ' <path d="M97 100c1 5 5 9 10 10l2.5-2.5-3-2-1.5 1.5c-1.5-.7-2.8-2-3.5-3.5l1.5-1.5-2-3z" '
                         'fill="white"/>\n')


def first_call_tag():
    return svg(37, 18, ' <rect x="0.5" y="1" width="36" height="16" rx="8" fill="#E6F9EE"/>\n'
                       ' <text x="18.5" y="13.2" font-family="DejaVu Sans" font-size="11" font-weight="bold" '
                       'fill="#36D16C" text-anchor="middle">90%</text>\n')


def module_icon(kind, colour):
    if kind == "conf":
        body = (f' <rect x="2" y="6" width="14" height="12" rx="2.5" fill="{colour}"/>\n'
                f' <path d="M17.5 10.5l4.5-3v9l-4.5-3z" fill="{colour}"/>\n')
    elif kind == "contacts":
        body = (f' <circle cx="12" cy="8" r="4" fill="{colour}"/>\n'
                f' <path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7z" fill="{colour}"/>\n')
    elif kind == "folder":
        body = f' <path d="M2.5 6.5a2 2 0 0 1 2-2h5l2 2.5h8a2 2 0 0 1 2 2v9.5a2 2 0 0 1-2 2h-15a2 2 0 0 1-2-2z" fill="{colour}"/>\n'
    else:
        teeth = "".join(
            f' <rect x="10.5" y="1.5" width="3" height="5" rx="1" fill="{colour}" transform="rotate({a} 12 12)"/>\n'
            for a in range(0, 360, 45))
        body = teeth + (f' <circle cx="12" cy="12" r="7" fill="{colour}"/>\n'
                        ' <circle cx="12" cy="12" r="3" fill="#2C73DC"/>\n')
    return svg(24, 24, body)


def bell(unread):
    body = (' <path d="M12 3a6 6 0 0 0-6 6v4.5L4 17h16l-2-3.5V9a6 6 0 0 0-6-6z" fill="white"/>\n'
            ' <path d="M9.5 19a2.5 2.5 0 0 0 5 0z" fill="white"/>\n')
    if unread:
        body += ' <circle cx="18.5" cy="5.5" r="3.5" fill="#F94B4B" stroke="#2C73DC" stroke-width="1"/>\n'
    return svg(24, 24, body)


def version_tip():
    return svg(16, 16, f' <circle cx="8" cy="8" r="7.5" fill="{BLUE}"/>\n'
                       ' <path d="M8 11.5V5M5.2 7.6L8 4.8l2.8 2.8" fill="none" stroke="white" stroke-width="1.6" '
                       'stroke-linecap="round" stroke-linejoin="round"/>\n')


def write_loader(relative):
    """The start page's loading animation: twelve dots, the bright one going round."""
    try:
        from PIL import Image
    except ImportError:
        sys.exit("Pillow is needed for the animation (Debian package python3-pil; run with /usr/bin/python3)")
    frames = []
    for step in range(12):
        dots = ''.join(
            f' <circle cx="{20 + 13 * math.cos(k * 0.5236):.2f}" '
            f'cy="{20 + 13 * math.sin(k * 0.5236):.2f}" r="2.8" fill="{BLUE}" '
            f'fill-opacity="{0.15 + 0.85 * ((k - step) % 12) / 11:.2f}"/>\n' for k in range(12))
        png = subprocess.run(["rsvg-convert", "-w", "40", "-h", "40"],
                             input=svg(40, 40, dots).encode("utf-8"), check=True, capture_output=True).stdout
        rgba = Image.open(io.BytesIO(png)).convert("RGBA")
        # Over white, then the see-through pixels get palette entry 0, so the page shows around the dots.
        flat = Image.alpha_composite(Image.new("RGBA", rgba.size, "white"), rgba).convert("RGB")
        frame = flat.convert("P", palette=Image.ADAPTIVE, colors=63)
        frame.putpalette([255, 255, 255] + frame.getpalette()[:63 * 3])
        frame.putdata([0 if a < 40 else i + 1 for i, a in zip(frame.getdata(), rgba.getchannel("A").getdata())])
        frames.append(frame)
    path = os.path.join(ROOT, relative)
    frames[0].save(path, save_all=True, append_images=frames[1:], duration=80, loop=0, disposal=2,
                   transparency=0)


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
    write_png("res/ConferencePage/startmeeting.png", start_meeting(), 500, 314)
    write_png("res/ConferencePage/copy_wechat@2x.png", invite_wechat(), 32, 32)
    write_png("res/ConferencePage/copy_link.png", invite_link(), 32, 32)
    write_png("res/ConferencePage/copy_text.png", invite_text(), 32, 32)
    write_png("res/home/first_188@2x.png", first_call(), 290, 290)
    write_png("res/home/first_tag@2x.png", first_call_tag(), 74, 36)
    for kind in ("conf", "contacts", "folder", "set"):
        write_png(f"res/home/module_{kind}.png", module_icon(kind, "#BFD6FA"), 24, 24)
        write_png(f"res/home/module_{kind}_checked.png", module_icon(kind, "white"), 24, 24)
    write_png("res/SettingsPage/menu_notice_normal.png", bell(False), 24, 24)
    write_png("res/SettingsPage/menu_notice_unread.png", bell(True), 24, 24)
    write_png("res/meeting/version_tip.png", version_tip(), 16, 16)
    write_loader("res/home/loader.gif")


if __name__ == "__main__":
    main()
