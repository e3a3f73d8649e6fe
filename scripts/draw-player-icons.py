#!/usr/bin/env python3
"""Draws the media player's pictures into the player bundle's sources, and its window buttons into the
meeting-kit bundle's.

Run it after changing a drawing; its output is committed. Every picture is a flat drawing rendered to PNG
with rsvg-convert. States: "_normal" grey-white, "_hover" white, "_click" the theme blue, "_disable" dim.
"""
import math
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PLAYER = os.path.join(HERE, "..", "resources", "bundles", "OvPlayer", "icons")
MEETING = os.path.join(HERE, "..", "resources", "bundles", "OvMeetingkit", "res", "meeting")

STATES = {"normal": "#CCFFFFFF", "hover": "#FFFFFF", "click": "#3A7CFF", "disable": "#4DFFFFFF"}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def rgba(colour):
    """An #AARRGGBB colour as SVG's fill and opacity."""
    if len(colour) == 9:
        return f'#{colour[3:]}" fill-opacity="{int(colour[1:3], 16) / 255:.2f}'
    return colour


def write_png(path, text, width, height):
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed (Debian package librsvg2-bin)")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", path],
                   input=text.encode("utf-8"), check=True)


# Glyphs on a 24 x 24 grid; {c} is the state's colour.
GLYPHS = {
    "play": '<path d="M8 5l11 7-11 7z" fill="{c}"/>',
    "pause": '<rect x="6" y="5" width="4" height="14" rx="1" fill="{c}"/>'
             '<rect x="14" y="5" width="4" height="14" rx="1" fill="{c}"/>',
    "previous": '<rect x="5" y="6" width="2.5" height="12" rx="1" fill="{c}"/><path d="M19 6v12l-10-6z" fill="{c}"/>',
    "next": '<rect x="16.5" y="6" width="2.5" height="12" rx="1" fill="{c}"/><path d="M5 6v12l10-6z" fill="{c}"/>',
    "addMedia": '<rect x="11" y="4" width="2.4" height="16" rx="1.2" fill="{c}"/>'
                '<rect x="4" y="11" width="16" height="2.4" rx="1.2" fill="{c}"/>',
    "delete": '<rect x="5" y="6" width="14" height="2" rx="1" fill="{c}"/><rect x="10" y="3.5" width="4" height="2" fill="{c}"/>'
              '<path d="M6.5 9h11l-1 11h-9z" fill="none" stroke="{c}" stroke-width="2"/>',
    "clear": '<circle cx="12" cy="12" r="8" fill="none" stroke="{c}" stroke-width="1.6"/>'
             '<path d="M9 9l6 6M15 9l-6 6" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>',
    "playMode": '<path d="M4 7h13M4 12h13M4 17h9" stroke="{c}" stroke-width="2" stroke-linecap="round"/>'
                '<path d="M16 14v6l4-3z" fill="{c}"/>',
    "signle_play": '<path d="M6 9a6 6 0 0 1 11-1M18 15a6 6 0 0 1-11 1" fill="none" stroke="{c}" stroke-width="2"/>'
                   '<path d="M18 4v5h-5z" fill="{c}"/><path d="M6 20v-5h5z" fill="{c}"/>'
                   '<rect x="11" y="9.5" width="2" height="5" fill="{c}"/>',
    "loop_play": '<path d="M6 9a6 6 0 0 1 11-1M18 15a6 6 0 0 1-11 1" fill="none" stroke="{c}" stroke-width="2"/>'
                 '<path d="M18 4v5h-5z" fill="{c}"/><path d="M6 20v-5h5z" fill="{c}"/>',
    "random_play": '<path d="M3 7h4l9 10h4M3 17h4l9-10h4" fill="none" stroke="{c}" stroke-width="2"/>'
                   '<path d="M19 4l3 3-3 3zM19 14l3 3-3 3z" fill="{c}"/>',
}

# The volume button's four levels: a speaker and zero to three waves, or a cross for mute.
SPEAKER = '<path d="M3 9h4l5-4v14l-5-4H3z" fill="{c}"/>'
WAVES = ['<path d="M15 10a3 3 0 0 1 0 4" fill="none" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>',
         '<path d="M17 7.5a6.5 6.5 0 0 1 0 9" fill="none" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>',
         '<path d="M19 5a10 10 0 0 1 0 14" fill="none" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>']
MUTE = '<path d="M15 9l6 6M21 9l-6 6" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>'


def glyph_png(name, body, colour, size):
    write_png(os.path.join(PLAYER, name), svg(24, 24, body.format(c=rgba(colour))), size, size)


def buttons():
    for glyph, size, states in (("play", 24, STATES), ("pause", 24, STATES), ("previous", 24, STATES),
                                ("next", 24, STATES), ("addMedia", 16, ("normal", "hover", "click")),
                                ("delete", 16, ("normal", "hover", "click")), ("clear", 20, ("normal", "hover", "click")),
                                ("playMode", 16, ("normal", "hover", "click")),
                                ("signle_play", 16, ("normal", "hover", "click")),
                                ("loop_play", 16, ("normal", "hover", "click")),
                                ("random_play", 16, ("normal", "hover", "click"))):
        for state in states:
            glyph_png(f"{glyph}_{state}.png", GLYPHS[glyph], STATES[state], size)
    for level, waves in (("high", 3), ("mid", 2), ("low", 1)):
        glyph_png(f"mic_{level}.png", SPEAKER + "".join(WAVES[:waves]), STATES["hover"], 20)
    glyph_png("mic_mute.png", SPEAKER + MUTE, STATES["hover"], 20)


def fold_tabs():
    """The 20 x 96 tab beside the playlist: an arrow pointing where the list goes."""
    for name, arrow in (("fold", "M12 40l-5 8 5 8"), ("expand", "M8 40l5 8-5 8")):
        for state, tab in (("normal", "#33393F"), ("hover", "#41484F"), ("click", "#2A2E33")):
            body = (f'<rect width="20" height="96" fill="{tab}"/>'
                    f'<path d="{arrow}" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>')
            write_png(os.path.join(PLAYER, f"{name}_{state}.png"), svg(20, 96, body), 20, 96)


def record_player():
    """The audio picture: a dark backdrop, a record drawn at twice its shown size and its tone arm."""
    backdrop = ('<defs><radialGradient id="g" cx="0.5" cy="0.45" r="0.7">'
                '<stop offset="0" stop-color="#2B3447"/><stop offset="1" stop-color="#11141B"/></radialGradient></defs>'
                '<rect width="696" height="501" fill="url(#g)"/>')
    write_png(os.path.join(PLAYER, "bg.png"), svg(696, 501, backdrop), 696, 501)

    grooves = "".join(f'<circle cx="230" cy="230" r="{r}" fill="none" stroke="#2A2A2A" stroke-width="2"/>'
                      for r in range(110, 222, 12))
    label_mark = '<path d="M230 150a80 80 0 0 1 80 80h-30a50 50 0 0 0-50-50z" fill="#FFFFFF" fill-opacity="0.35"/>'
    vinyl = (f'<circle cx="230" cy="230" r="228" fill="#111111"/>{grooves}'
             '<circle cx="230" cy="230" r="90" fill="#3A7CFF"/>' + label_mark +
             '<circle cx="230" cy="230" r="10" fill="#111111"/>')
    write_png(os.path.join(PLAYER, "vinyl.png"), svg(460, 460, vinyl), 460, 460)

    angle = math.degrees(math.atan2(200, 40))
    arm = ('<circle cx="100" cy="26" r="22" fill="#C9CED6"/><circle cx="100" cy="26" r="9" fill="#6B7280"/>'
           '<path d="M100 26L100 200L70 250" fill="none" stroke="#E5E7EB" stroke-width="9" stroke-linecap="round"/>'
           f'<rect x="50" y="240" width="34" height="44" rx="5" fill="#9CA3AF" transform="rotate({90 - angle + 10:.1f} 67 262)"/>')
    write_png(os.path.join(PLAYER, "arm.png"), svg(140, 300, arm), 140, 300)


def window_buttons():
    """The player's title-bar buttons, 36 x 32: minimise, maximise and close, with "_over" and "_click"."""
    shapes = {"min": '<rect x="12" y="15.5" width="12" height="1.5" fill="#FFFFFF"/>',
              "max": '<rect x="12.75" y="10.75" width="10.5" height="10.5" fill="none" stroke="#FFFFFF" stroke-width="1.5"/>',
              "close": '<path d="M12.5 10.5l11 11M23.5 10.5l-11 11" stroke="#FFFFFF" stroke-width="1.5"/>'}
    for name, shape in shapes.items():
        for state, back in (("normal", None), ("over", "#35393C"), ("click", "#2A2E33")):
            if name == "close" and state != "normal":
                back = "#FF6666" if state == "over" else "#E04F4F"
            ground = f'<rect width="36" height="32" fill="{back}"/>' if back else ""
            write_png(os.path.join(MEETING, f"{name}_{state}.png"), svg(36, 32, ground + shape), 36, 32)


if __name__ == "__main__":
    buttons()
    fold_tabs()
    record_player()
    window_buttons()
