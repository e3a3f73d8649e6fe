#!/usr/bin/env python3
"""What lies over the video tiles leaves them readable: the meeting's notices (the speak request, the speaker
bar, the page arrow, the join and leave reminder with its "隐藏") stand in bands the grid leaves free, clear of
every tile in the gallery and in the speaker view; a chat preview stays under the layout pop-up; the speaker bar's names inside it; the own tile with its
camera off shows the name avatar in the theme's blue with the name strip, as a participant's tile without his
camera does. `--compositor` runs it under a compositing manager."""

import sys

from journey import Journey, Rect, demo_link, near
from tiles import name_strips, pitch, settled, shows_bars, tile_of

NAMES = ["演示用户", "Alice Zhang", "Bob Li", "陈晨"]
THEME_BLUE = (0x1D, 0x6F, 0xE0)
# The video area around the tiles.
BACKGROUND = (16, 17, 20)


def name_box(tile):
    """Where the stand-in's picture writes the participant's name: low in the middle of the bars."""
    width = min(tile.w - 12, 240)
    bars = tile.h * 3 // 4
    return Rect(tile.x + (tile.w - width) // 2, tile.y + bars - 46, width, 40)


def blue_pixels(j, rect):
    image = j.capture(rect)
    return sum(1 for pixel in image.getdata() if near(pixel, THEME_BLUE, 30))


def notices(j, meeting):
    """The notices over the video area, by what they say."""
    found = {}
    for element in j.find_all(within=meeting):
        if element.role in ("label", "push button") and (
                element.name.endswith(("申请发言", "加入了会议", "离开了会议")) or element.name in ("详情", "隐藏", "上一页", "下一页")):
            found[element.name] = element
    bar = next((w for w in j.windows() if w.role == "OvSpeakerBar"), None)
    if bar:
        found["speaker bar"] = bar
    return found


def clear_of_tiles(j, meeting, tiles_now, wanted, step):
    """Every wanted notice shows, and none of them lies over a tile: the tiles are read again while they
    disagree, as the grid makes room for a notice that just came."""
    def clear():
        shown = notices(j, meeting)
        if not all(name in shown for name in wanted):
            return None
        tiles = tiles_now()
        hits = [(name, notice, tile_name) for name, notice in shown.items() for tile_name, tile in tiles.items()
                if notice.intersects(tile)]
        return shown if not hits else None
    shown = j.wait_until(clear, 15, f"{step}: {wanted} shown, clear of every tile")
    j.shot(step)
    return shown


def speaker_view(j, meeting):
    """The speaker view's tiles: the large one (16:9, as wide as the strip of small ones under it) and the
    small ones, each found by its name strip."""
    def laid_out():
        strips = name_strips(j, NAMES, meeting)
        if len(strips) != 4:
            return None
        small = [s for name, s in strips.items() if name != "Alice Zhang"]
        return strips if len({s.y for s in small}) == 1 and strips["Alice Zhang"].y < small[0].y else None
    strips = j.wait_until(laid_out, 15, "the speaker view with all four names")
    small = {name: s for name, s in strips.items() if name != "Alice Zhang"}
    width = pitch(list(small.values()))[0]
    tiles = {name: tile_of(s, width, width * 9 // 16) for name, s in small.items()}
    left = min(t.x for t in tiles.values())
    right = max(t.x + t.w for t in tiles.values())
    large = strips["Alice Zhang"]
    # The large tile reaches up to where the video area's own background shows again.
    column = j.capture(Rect(left + 3, 0, 1, large.y))
    top = next((y + 1 for y in range(large.y - 1, -1, -1) if near(column.getpixel((0, y)), BACKGROUND, 6)), 0)
    tiles["Alice Zhang"] = Rect(left, top, right - left, large.y + large.h - top)
    return tiles


def gallery(j, meeting):
    def laid_out():
        strips = name_strips(j, NAMES, meeting)
        lefts, tops = {s.x for s in strips.values()}, {s.y for s in strips.values()}
        if len(strips) != 4 or len(lefts) != 2 or len(tops) != 2:
            return None
        return {name: (s.x, s.y, s.w, s.h) for name, s in strips.items()}
    settled(j, laid_out, "the gallery with all four names, settled")
    strips = name_strips(j, NAMES, meeting)
    width, height = pitch(list(strips.values()))
    return {name: tile_of(strip, width, height) for name, strip in strips.items()}, strips


with Journey(__file__, compositor="--compositor" in sys.argv) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    joined = j.log_mark()
    j.wait_log(r"call 100200300 connected")
    j.click(j.find("窗口布局", within=meeting))
    j.click(j.find("宫格视图"))
    tiles, strips = gallery(j, meeting)
    own = tiles["演示用户"]
    j.check(own.x < tiles["Alice Zhang"].x and own.y < tiles["Bob Li"].y, f"the own tile is top left: {tiles}")
    j.wait_until(lambda: shows_bars(j, own), 10, "the own camera's picture")
    # 陈晨 starts his camera 15 s in: until then his tile shows his name avatar in the theme's blue. The grid
    # is read again while his tile disagrees: a reading can catch the strips between two layouts.
    j.wait_until(lambda: blue_pixels(j, gallery(j, meeting)[0]["陈晨"]) > 400, 10,
                 "陈晨's avatar in the theme's blue in his tile")
    j.shot("gallery")

    # Bob Li's request to speak (10 s in) stacks at the top left, clear of the name in the picture.
    notice = j.wait_text("Bob Li申请发言", within=meeting, timeout=15)
    # 访客 王五 joined 8 s in: the reminder and its "隐藏" take the band under the tiles for 10 s.
    clear_of_tiles(j, meeting, lambda: gallery(j, meeting)[0],
                   ["Bob Li申请发言", "详情", "上一页", "speaker bar", "隐藏", "访客 王五 加入了会议"], "gallery-notices")
    tiles, strips = gallery(j, meeting)
    own = tiles["演示用户"]
    box = name_box(own)
    j.check(not notice.intersects(box), f"the request {notice} leaves the name {box} readable")
    for other in j.find_all(role="push button", within=meeting, match="详情"):
        j.check(not other.intersects(box), f"the request's button {other} leaves the name {box} readable")
    j.shot("speak-request")

    # The speaker bar names Alice Zhang and Bob Li (speaking from 8 s) within its own edges.
    bar = next(w for w in j.windows() if w.role == "OvSpeakerBar")
    names = j.wait_until(lambda: next(iter(j.find_all(role="label", within=bar, match="Alice Zhang、")), None),
                         10, "both speakers in the speaker bar")
    j.check(names.x + names.w <= bar.x + bar.w - 4, f"the names {names} end inside the bar {bar}")
    j.check(names.name == "Alice Zhang、Bob Li" or names.name.endswith("…"),
            f"the names are whole or elided with '…': {names.name!r}")
    j.shot("speaker-bar")

    # The own camera off: the tile shows the name avatar in the theme's blue and keeps its name strip.
    tiles, strips = gallery(j, meeting)
    own = tiles["演示用户"]
    j.click(j.find("关闭摄像头", within=meeting))
    j.wait_log(r"setVideoMute", after=joined)
    j.wait_until(lambda: not shows_bars(j, own), 5, "the own picture gone")
    j.wait_until(lambda: blue_pixels(j, own) > 400, 5, f"the name avatar in the theme's blue in {own}")
    j.check(name_strips(j, ["演示用户"], meeting), "the own name strip stays")
    j.shot("own-camera-off")

    # A chat preview that comes while the layout pop-up is open stays under it: the pop-up's choices remain
    # readable on its own dark ground.
    j.wait_gone(match="对所有人说", within=meeting, timeout=10)
    j.click(j.find("窗口布局", within=meeting))
    choice = j.find("缩略视图")
    j.wait_text("对所有人说：", within=meeting, timeout=40)
    j.check(max(j.dominant_colour(choice)) < 200, f"the pop-up's choice {choice} is not covered by the preview")
    j.shot("preview-under-pop-up")

    # The speaker view: the speaker bar and the next-page arrow stand beside the tiles.
    j.click(choice)
    clear_of_tiles(j, meeting, lambda: speaker_view(j, meeting), ["speaker bar", "下一页"], "speaker-view")
