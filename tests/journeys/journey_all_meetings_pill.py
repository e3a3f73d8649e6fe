#!/usr/bin/env python3
"""The home window's "全部会议" pill, in its first size and maximised: it ends clear of the window's right edge
(page white, then its shadow, before the chevron), and its red point stands apart from the chevron; maximised,
the entry buttons stand in the middle of the window's height."""

from journey import Journey, near

from settingsmenu import answer_sign_in_prompts

RED = (245, 63, 63)


def pill_row(j, home, label):
    """The pixels from the pill's text to the window's right edge, along the text's middle row."""
    y = label.y + label.h // 2
    start = label.x + label.w
    image = j.capture()
    return [image.getpixel((x, y)) for x in range(start, home.x + home.w)], image


def red_shows(j, home, label):
    image = j.capture()
    return any(near(image.getpixel((x, y)), RED, 50) for x in range(label.x + label.w, home.x + home.w)
               for y in range(label.y - 12, label.y + label.h + 12))


def check_pill(j, home, step):
    label = j.find("全部会议", role="label", within=home)
    row, image = pill_row(j, home, label)
    # Leftwards from the edge: page white, then the pill's shadow, and only then the chevron.
    # The window's own one-pixel frame (and what lies beyond) is left aside.
    while row and max(row[-1]) <= 200:
        row.pop()
    white = 0
    while white < len(row) and row[-1 - white] == (255, 255, 255):
        white += 1
    j.check(white >= 10, f"{step}: white page between the pill and the window's edge: {white} px")
    first = row[-1 - white]
    j.check(min(first) > 200, f"{step}: the pill's light shadow comes before its chevron: {first}")
    # The red point and the chevron keep a gap.
    box = (label.x + label.w, label.y - 12, home.x + home.w, label.y + label.h + 12)
    red, chevron = [], []
    for x in range(box[0], box[2]):
        for y in range(box[1], box[3]):
            pixel = image.getpixel((x, y))
            if near(pixel, RED, 50):
                red.append((x, y))
            elif min(pixel) < 200 and pixel[0] - pixel[2] < 30:
                chevron.append((x, y))
    j.check(red and chevron, f"{step}: the red point and the chevron show: {len(red)}, {len(chevron)}")
    gap = min(max(abs(a[0] - b[0]), abs(a[1] - b[1])) for a in red for b in chevron)
    j.check(gap >= 2, f"{step}: the red point stands {gap} px from the chevron")
    j.shot(step)


with Journey(__file__, time_scale=0.2) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)
    label = j.find("全部会议", role="label", within=home)
    j.wait_until(lambda: red_shows(j, home, label), 20, "the red point on the pill")
    check_pill(j, home, "first-size")

    j.click_at(home.x + home.w - 78, home.y + 16)
    home = j.wait_until(lambda: next((w for w in [j.window("OvHomeWidget")] if w and w.w >= 1900), None), 10,
                        "the home window maximised")
    j.wait_until(lambda: j.find("全部会议", role="label", within=home).x > 1700, 10, "the pill at the right")
    check_pill(j, home, "maximised")

    # The entry buttons keep to the middle of their column, also in height.
    buttons = [j.find(name, role="push button", within=home) for name in ("加入会议", "共享屏幕")]
    middle = (buttons[0].y + buttons[1].y + buttons[1].h) // 2
    j.check(abs(middle - (home.y + home.h // 2)) < home.h // 8,
            f"the entry buttons stand in the middle of the maximised window's height: {buttons}")
