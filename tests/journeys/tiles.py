"""The video tiles of the meeting window as a user sees them, found by the name strips the client lays over
their bottom-left corners. Not a journey itself: the meeting journeys share it."""

import time

from journey import COLOUR_BARS, Rect, near

# The name strip's text starts this far right of its tile's left edge.
STRIP_INSET = 31


def name_strips(j, names, within):
    """The showing name strip of each participant named, by name (the lowest label of that name wins: the
    speaker bar and the stand-in's picture may show the name too, higher up)."""
    wanted = set(names)
    found = {}
    # One look for all of them: a look per name would see the grid at as many moments.
    for label in j.find_all(role="label", within=within):
        if label.name in wanted and label.h <= 20 and (label.name not in found or label.y > found[label.name].y):
            found[label.name] = label
    return found


def pitch(strips):
    """Width and height of one tile of a grid: the smallest steps between the strips' lefts and bottoms."""
    def step(values):
        ordered = sorted(set(values))
        steps = [b - a for a, b in zip(ordered, ordered[1:]) if b - a > 20]
        return min(steps) if steps else None
    return (step([s.x for s in strips]), step([s.y + s.h for s in strips]))


def tile_of(strip, width, height):
    """The tile whose name strip this is."""
    return Rect(strip.x - STRIP_INSET, strip.y + strip.h - height, width, height)


def bar_row(image, y):
    """The bars met along one row, left to right, each once per run."""
    seen = []
    for x in range(image.width):
        pixel = image.getpixel((x, y))
        for index, colour in enumerate(COLOUR_BARS):
            if near(pixel, colour, 45):
                if not seen or seen[-1] != index:
                    seen.append(index)
                break
    return seen


def shows_bars(j, rect):
    """Whether some row of the rectangle shows all seven bars of the stand-in's test picture in order."""
    if rect.w < 14 or rect.h < 4:
        return False
    image = j.capture(rect)
    wanted = list(range(len(COLOUR_BARS)))
    for y in range(0, rect.h, 2):
        row = bar_row(image, y)
        if any(row[i:i + len(wanted)] == wanted for i in range(len(row))):
            return True
    return False


def covered_by(j, rect, roles=("OvSpeakerBar",)):
    """Whether a window of one of these roles lies over the rectangle."""
    return any(w.role in roles and w.intersects(rect) for w in j.windows())


def settled(j, read, what, timeout=15):
    """What read() gives once it gives the same twice, a moment apart: a grid settles after the page buttons
    come and narrow it."""
    last = [None]

    def same():
        value = read()
        if value is not None and value == last[0]:
            return value
        last[0] = value
        time.sleep(0.3)
        return None
    return j.wait_until(same, timeout, what)


def mic_mark(image, strip):
    """What the microphone icon left of a name strip's text shows on a screen captured before: "muted" (the
    red crossed microphone), "open" (the white one) or None."""
    red = white = 0
    left, top = strip.x - 24, strip.y + strip.h // 2 - 9
    for x in range(left, left + 18):
        for y in range(top, top + 18):
            r, g, b = image.getpixel((x, y))
            if r > 200 and g < 130 and b < 130:
                red += 1
            elif min(r, g, b) > 200:
                white += 1
    return "muted" if red > 8 else "open" if white > 8 else None


def mic_marks(j, names, within):
    """The microphone each named participant's strip shows, in one look."""
    strips = name_strips(j, names, within)
    image = j.capture()
    return {name: mic_mark(image, strip) for name, strip in strips.items()}
