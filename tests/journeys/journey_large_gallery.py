#!/usr/bin/env python3
"""A meeting of 26: the gallery pages through everyone, each tile showing its own participant, and the
first page is the speaker view again."""

from collections import Counter

from journey import Journey, JourneyFailure, Rect, demo_link
from tiles import covered_by, name_strips, pitch, settled, shows_bars, tile_of

PAGE_SIZE = 25  # the stand-in's device configuration above 16 participants
EVERYONE = ["演示用户", "Alice Zhang", "Bob Li", "陈晨"] + [f"参会者 {n}" for n in range(4, 26)]


def camera_on(name):
    # 陈晨 turns the camera on during the journey: not asked about.
    if name == "陈晨":
        return None
    if name.startswith("参会者"):
        return int(name.split()[1]) % 2 == 0
    return True


def on_grid(strips, columns, rows):
    """The strips that sit on the grid most of them form (the accessible extents of a few may lag behind a
    relayout)."""
    lefts = Counter(s.x for s in strips.values())
    bottoms = Counter(s.y + s.h for s in strips.values())
    grid_lefts = {x for x, _ in lefts.most_common(columns)}
    grid_bottoms = {y for y, _ in bottoms.most_common(rows)}
    return {name: s for name, s in strips.items() if s.x in grid_lefts and s.y + s.h in grid_bottoms}


def page_strips(j, meeting, names, columns=1, rows=1):
    """The strips of exactly these participants, and of no one else, once most of them sit in a grid
    of that many columns and rows (while the page buttons come the grid narrows)."""
    seen = {}

    def ready():
        strips = name_strips(j, EVERYONE, meeting)
        seen.clear()
        seen.update({name: (s.x, s.y + s.h) for name, s in strips.items()})
        if set(strips) != set(names):
            return None
        placed = on_grid(strips, columns, rows)
        return placed if len(placed) >= (len(names) + 1) // 2 else None

    def places():
        placed = ready()
        return {name: (s.x, s.y, s.w, s.h) for name, s in placed.items()} if placed else None
    try:
        # Read once the grid stands still: the page buttons narrow it a moment after it shows.
        settled(j, places, f"the names of {names[0]} … {names[-1]} and no other")
        return j.wait_until(ready, 5, f"the names of {names[0]} … {names[-1]} and no other")
    except JourneyFailure as failure:
        raise JourneyFailure(f"{failure}; last seen (left, bottom): {seen}") from None


def check_tiles(j, meeting, names):
    """Every tile of the page shows its participant's picture, or none while the camera is off. The grid
    is read again when a tile disagrees: strips read a moment before the page buttons narrowed it give
    tiles that reach into their neighbours."""
    def grid():
        strips = page_strips(j, meeting, names, 5, 5)
        return strips, pitch(list(strips.values()))

    strips, (width, height) = grid()
    for name in list(strips):
        if camera_on(name) is None:
            continue

        def agrees():
            nonlocal strips, width, height
            strip = strips.get(name)
            if strip is not None:
                tile = tile_of(strip, width, height)
                if covered_by(j, tile) or shows_bars(j, tile) == camera_on(name):
                    return True
            strips, (width, height) = grid()
            return False
        wanted = "video in the tile above the name" if camera_on(name) else "camera off: no picture in the tile"
        j.wait_until(agrees, 10, f"{name}'s {wanted}")


with Journey(__file__, participants=25) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200300 connected")
    speaker_video = Rect(meeting.x + 20, meeting.y + 60, meeting.w - 40, meeting.h // 3)
    j.wait_until(lambda: shows_bars(j, speaker_video), 15, "the speaker's video")
    j.shot("speaker-view")

    j.click(j.find("窗口布局", within=meeting))
    j.click(j.find("宫格视图"))
    # The grid narrows when the page buttons come: it is read after that.
    j.find("下一页", within=meeting)
    first = EVERYONE[:PAGE_SIZE]
    check_tiles(j, meeting, first)
    j.shot("gallery-page-1")

    # The second page holds the last participant alone; nothing of the first page is left on it.
    j.click(j.find("下一页", within=meeting))
    last = page_strips(j, meeting, EVERYONE[PAGE_SIZE:])
    j.check(not [b for b in j.find_all("下一页", within=meeting) if b.enabled], "no page after the last")
    video = Rect(meeting.x, meeting.y + 40, meeting.w, meeting.h - 140)
    j.check(not shows_bars(j, video), "the last page shows no picture of anyone on the first page")
    j.shot("gallery-page-2")

    # "回首页": the speaker view with its row of thumbnails, not a page of the gallery.
    j.click(j.find("回首页", within=meeting))
    def speaker_view():
        strips = name_strips(j, EVERYONE[:12], meeting)
        thumbnails = {name: strip for name, strip in strips.items() if name != "Alice Zhang"}
        if "Alice Zhang" in strips and len(thumbnails) >= 6 and len({s.y for s in thumbnails.values()}) == 1:
            return strips["Alice Zhang"], thumbnails
        return None
    speaker, thumbnails = j.wait_until(speaker_view, 15, "the speaker view: one row of thumbnails")
    j.check(speaker.y + speaker.h < min(s.y for s in thumbnails.values()), f"Alice Zhang speaks above: {speaker}")
    j.wait_until(lambda: shows_bars(j, speaker_video), 5, "the speaker's video")
    j.shot("speaker-view-again")

    # Paging on again shows the first gallery page as before.
    j.click(j.find("下一页", within=meeting))
    check_tiles(j, meeting, first)
    j.shot("gallery-page-1-again")
