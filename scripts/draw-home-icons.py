#!/usr/bin/env python3
"""Draws the home window's own icons into the meeting-kit bundle's sources.

Run it after changing a drawing; its output is committed. Shapes that follow the theme carry the colour-table
markers in their "id" ("shape#B1"). The few bitmaps are rendered from the same drawings with rsvg-convert.
"""
import math
import os
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bundles", "OvMeetingkit")
NEWHOME = os.path.join(ROOT, "res", "newhome")
LOGIN = os.path.join(ROOT, "res", "login")

GREY = "#5B6573"
DARK = "#141E31"
RED = "#FF5252"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_png(path, text, width, height):
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed for the bitmaps (Debian package librsvg2-bin)")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", path],
                   input=text.encode("utf-8"), check=True)


# Navigation bar: 24 x 24 glyphs; the checked state uses the theme colour.
def nav_glyph(kind, colour, marker):
    ident = f' id="line#{marker}"' if marker else ""
    if kind == "meeting":
        body = (f' <rect{ident} x="3" y="6" width="13" height="12" rx="2" fill="{colour}"/>\n'
                f' <path d="M17 10l4-3v10l-4-3z" fill="{colour}"/>\n')
    elif kind == "contacts":
        body = (f' <circle{ident} cx="12" cy="8" r="4" fill="{colour}"/>\n'
                f' <path d="M4 20c0-4.4 3.6-7 8-7s8 2.6 8 7z" fill="{colour}"/>\n')
    elif kind == "folder":
        body = f' <path{ident} d="M3 6a1 1 0 011-1h6l2 2h8a1 1 0 011 1v10a1 1 0 01-1 1H4a1 1 0 01-1-1z" fill="{colour}"/>\n'
    elif kind == "notice":
        body = (f' <path{ident} d="M12 3a6 6 0 016 6v5l2 3H4l2-3V9a6 6 0 016-6z" fill="{colour}"/>\n'
                f' <path d="M10 19h4a2 2 0 01-4 0z" fill="{colour}"/>\n')
    else:  # setting
        teeth = "".join(
            f'<rect x="11" y="2" width="2" height="4" fill="{colour}" transform="rotate({a} 12 12)"/>'
            for a in range(0, 360, 45))
        body = (f' <circle{ident} cx="12" cy="12" r="6" fill="none" stroke="{colour}" stroke-width="2.4"/>\n'
                f' {teeth}\n')
    return body


def badge():
    return f' <circle cx="19" cy="5" r="3.5" fill="{RED}" stroke="#FFFFFF" stroke-width="1"/>\n'


def navigation():
    for kind in ("meeting", "contacts", "folder"):
        write(os.path.join(NEWHOME, f"newhome_{kind}_normal.svg"), svg(24, 24, nav_glyph(kind, GREY, "")))
        write(os.path.join(NEWHOME, f"newhome_{kind}_checked.svg"), svg(24, 24, nav_glyph(kind, "#3A7CFF", "B1")))
    for kind in ("notice", "setting"):
        plain = nav_glyph(kind, GREY, "")
        write(os.path.join(NEWHOME, f"newhome_{kind}_nomessage.svg"), svg(24, 24, plain))
        write(os.path.join(NEWHOME, f"newhome_{kind}_havemessage.svg"), svg(24, 24, plain + badge()))


# Title strip: 46 x 32 window buttons.
def window_buttons():
    minimise = f' <rect x="18" y="15.4" width="10" height="1.2" fill="{GREY}"/>\n'
    to_max = f' <rect x="18.6" y="10.6" width="9" height="9" fill="none" stroke="{GREY}" stroke-width="1.2"/>\n'
    to_normal = (f' <rect x="18.6" y="12.6" width="7" height="7" fill="none" stroke="{GREY}" stroke-width="1.2"/>\n'
                 f' <path d="M20.6 10.6h7v7" fill="none" stroke="{GREY}" stroke-width="1.2"/>\n')
    cross = ("M18.7 10.6L23 14.9l4.3-4.3 1.1 1.1-4.3 4.3 4.3 4.3-1.1 1.1-4.3-4.3-4.3 4.3-1.1-1.1 "
             "4.3-4.3-4.3-4.3z")
    write(os.path.join(NEWHOME, "newhome_bt_min.svg"), svg(46, 32, minimise))
    write(os.path.join(NEWHOME, "newhome_bt_normal_to_max.svg"), svg(46, 32, to_max))
    write(os.path.join(NEWHOME, "newhome_bt_max_to_normal.svg"), svg(46, 32, to_normal))
    write(os.path.join(NEWHOME, "newhome_bt_close.svg"), svg(46, 32, f' <path d="{cross}" fill="{GREY}"/>\n'))
    write(os.path.join(NEWHOME, "newhome_bt_close_hover.svg"),
          svg(46, 32, f' <rect width="46" height="32" fill="{RED}"/>\n <path d="{cross}" fill="#FFFFFF"/>\n'))


def warning_and_close():
    warning = (f' <circle cx="8" cy="8" r="7" fill="{RED}"/>\n'
               ' <rect x="7.1" y="3.6" width="1.8" height="5.6" rx="0.9" fill="#FFFFFF"/>\n'
               ' <circle cx="8" cy="11.6" r="1" fill="#FFFFFF"/>\n')
    write_png(os.path.join(LOGIN, "proxy_socks5_test_error.png"), svg(16, 16, warning), 16, 16)
    cross = '<path d="M2 2l8 8M10 2l-8 8" stroke="{}" stroke-width="1.4" stroke-linecap="round"/>'
    write_png(os.path.join(LOGIN, "login_close.png"), svg(12, 12, " " + cross.format("#8A909C") + "\n"), 12, 12)
    write_png(os.path.join(LOGIN, "login_close_hover.png"), svg(12, 12, " " + cross.format(RED) + "\n"), 12, 12)


# Left menu: the three-dot button, the indicator arrows, the hover shadows and the "more" list icons.
def left_menu_controls():
    def dots(fill, background):
        back = f' <rect width="36" height="36" rx="4" fill="{background}"/>\n' if background else ""
        return back + "".join(f' <circle cx="{x}" cy="18" r="2" fill="{fill}"/>\n' for x in (11, 18, 25))
    write(os.path.join(NEWHOME, "newhome_3point_normal.svg"), svg(36, 36, dots(GREY, "")))
    write(os.path.join(NEWHOME, "newhome_3point_hover.svg"), svg(36, 36, dots(DARK, "#EDEEF1")))
    write(os.path.join(NEWHOME, "newhome_3point_click.svg"),
          svg(36, 36, dots("#3A7CFF", "#E1E9FF").replace('fill="#3A7CFF"', 'id="dot#B1" fill="#3A7CFF"', 1)))
    write(os.path.join(NEWHOME, "newHome_down_arrow.svg"),
          svg(16, 16, f' <path d="M4.5 6.5L8 10l3.5-3.5" fill="none" stroke="{GREY}" stroke-width="1.4"/>\n'))
    write(os.path.join(NEWHOME, "newHome_up_arrow.svg"),
          svg(16, 16, f' <path d="M4.5 9.5L8 6l3.5 3.5" fill="none" stroke="{GREY}" stroke-width="1.4"/>\n'))
    for name, colour in (("green", "#1FC37D"), ("blue", "#3A7CFF")):
        glow = (' <defs><radialGradient id="g"><stop offset="0.55" stop-color="{0}" stop-opacity="0.35"/>'
                '<stop offset="1" stop-color="{0}" stop-opacity="0"/></radialGradient></defs>\n'
                ' <rect x="4" y="10" width="104" height="100" rx="30" fill="url(#g)"/>\n').format(colour)
        write_png(os.path.join(NEWHOME, "leftMenu", f"shadow_{name}.png"), svg(112, 112, glow), 112, 112)
    write(os.path.join(NEWHOME, "newhome_hostMeeting.svg"),
          svg(20, 20, ' <rect id="tile#B1" x="2" y="4" width="12" height="12" rx="2" fill="#3A7CFF"/>\n'
                      ' <path d="M15 8l3-2v8l-3-2z" fill="#3A7CFF"/>\n'))
    write(os.path.join(NEWHOME, "newhome_study.svg"),
          svg(20, 20, ' <path id="tile#B1" d="M10 3l8 4-8 4-8-4z" fill="#3A7CFF"/>\n'
                      ' <path d="M5 9v4c0 1.5 2.5 3 5 3s5-1.5 5-3V9l-5 2.5z" fill="#3A7CFF"/>\n'))
    write_png(os.path.join(NEWHOME, "newhome_live.png"),
              svg(20, 20, ' <circle cx="10" cy="10" r="8" fill="#FF7A45"/>\n'
                          ' <path d="M8 6.5l5 3.5-5 3.5z" fill="#FFFFFF"/>\n'), 20, 20)


# The seven entries: a 96 x 96 tile whose glyph lifts and whose tile brightens over the frames.
ENTRIES = (
    # folder, file stem, frame count, tile colours, glyph
    ("join", "joinmeeting", 13, ("#1FC37D", "#12A866"), "join"),
    ("start", "startmeeting", 15, ("#4C8DFF", "#2F6BF0"), "start"),
    ("schedule", "schedulemeeting", 13, ("#4C8DFF", "#2F6BF0"), "schedule"),
    ("share", "sharescreen", 13, ("#4C8DFF", "#2F6BF0"), "share"),
    ("host", "meeting", 13, ("#4C8DFF", "#2F6BF0"), "host"),
    ("live", "live", 13, ("#4C8DFF", "#2F6BF0"), "live"),
    ("edu", "peixun", 13, ("#4C8DFF", "#2F6BF0"), "edu"),
)


def entry_glyph(kind):
    white = 'fill="#FFFFFF"'
    if kind == "join":
        return f'<path d="M40 30h18a4 4 0 014 4v28a4 4 0 01-4 4H40" fill="none" stroke="#FFFFFF" stroke-width="5"/>' \
               f'<path d="M28 48h22M42 40l8 8-8 8" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
    if kind == "start":
        return f'<rect x="26" y="34" width="32" height="28" rx="5" {white}/><path d="M60 43l10-7v24l-10-7z" {white}/>'
    if kind == "schedule":
        return (f'<rect x="28" y="30" width="40" height="36" rx="5" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
                f'<path d="M28 42h40M38 25v10M58 25v10" stroke="#FFFFFF" stroke-width="5"/>')
    if kind == "share":
        return (f'<rect x="24" y="28" width="48" height="32" rx="4" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
                f'<path d="M48 54V38M40 45l8-8 8 8M38 70h20" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    if kind == "host":
        return (f'<circle cx="48" cy="38" r="9" {white}/>'
                f'<path d="M30 66c0-10 8-16 18-16s18 6 18 16z" {white}/>')
    if kind == "live":
        return f'<circle cx="48" cy="48" r="20" fill="none" stroke="#FFFFFF" stroke-width="5"/>' \
               f'<path d="M43 39l14 9-14 9z" {white}/>'
    return (f'<path d="M48 28l24 12-24 12-24-12z" {white}/>'
            f'<path d="M34 48v10c0 4 7 8 14 8s14-4 14-8V48" fill="none" stroke="#FFFFFF" stroke-width="5"/>')


def entries():
    for folder, stem, count, (light, dark), kind in ENTRIES:
        # The animation rises and falls again: the later frames repeat the earlier ones, and the bundle's
        # .qrc names them as aliases of these files.
        for frame in range(count // 2 + 1):
            phase = math.sin(math.pi * frame / (count - 1)) if count > 1 else 0.0
            lift = round(-4 * phase, 2)
            glow = round(0.25 * phase, 3)
            body = (
                ' <defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/>'
                '</linearGradient></defs>\n'
                ' <rect x="8" y="8" width="80" height="80" rx="24" fill="url(#tile)"/>\n'
                f' <rect x="8" y="8" width="80" height="80" rx="24" fill="#FFFFFF" opacity="{glow}"/>\n'
                f' <g transform="translate(0 {lift})">{entry_glyph(kind)}</g>\n')
            write(os.path.join(NEWHOME, "leftMenu", folder, f"{stem}_{frame}.svg"), svg(96, 96, body))


def main():
    navigation()
    window_buttons()
    warning_and_close()
    left_menu_controls()
    entries()


if __name__ == "__main__":
    main()
