"""What the edge of a pop-up shows, for the pop-up journeys: a thin grey line without a compositing manager,
a soft shadow fading into what lies beneath with one; never black where a shadow would be."""

import time

from journey import Rect, demo_link


def _ring(image, inset):
    """The pixels of the image's rectangle `inset` pixels in from its edge, side by side."""
    w, h = image.size
    top = [image.getpixel((x, inset)) for x in range(inset, w - inset)]
    bottom = [image.getpixel((x, h - 1 - inset)) for x in range(inset, w - inset)]
    left = [image.getpixel((inset, y)) for y in range(inset, h - inset)]
    right = [image.getpixel((w - 1 - inset, y)) for y in range(inset, h - inset)]
    return {"top": top, "bottom": bottom, "left": left, "right": right}


def _grey(pixel, low, high):
    return all(low <= c <= high for c in pixel) and max(pixel) - min(pixel) < 12


def thin_frame_faults(j, window):
    """What is wrong with a pop-up's thin frame: its outermost pixels all a light grey line on every side,
    nothing dark within eight pixels of its edge (a shadow drawn without a compositing manager shows black there)."""
    image = j.capture(Rect(window.x, window.y, window.w, window.h))
    faults = []
    for side, pixels in _ring(image, 0).items():
        off = [p for p in pixels if not _grey(p, 150, 225)]
        if off:
            faults.append(f"{side} edge: {len(off)} of {len(pixels)} pixels not the grey line, e.g. {off[0]}")
    for inset in range(1, 9):
        for side, pixels in _ring(image, inset).items():
            dark = [p for p in pixels if max(p) < 110]
            if dark:
                faults.append(f"{side} side, {inset} px in: {len(dark)} dark pixels, e.g. {dark[0]}")
    return faults


def soft_shadow_faults(j, window):
    """What is wrong with a pop-up's shadow: at the middle of every side (over the light window beneath) its
    outer pixels grow darker inwards from nearly what lies beneath, never black; its corners, rounded, are no
    darker than its sides."""
    image = j.capture(Rect(window.x, window.y, window.w, window.h))
    w, h = image.size
    faults = []
    middles = {"top": [(w // 2, i) for i in range(3)], "bottom": [(w // 2, h - 1 - i) for i in range(3)],
               "left": [(i, h // 2) for i in range(3)], "right": [(w - 1 - i, h // 2) for i in range(3)]}
    for side, points in middles.items():
        shades = [max(image.getpixel(p)) for p in points]
        if not 200 <= shades[0] <= 252:
            faults.append(f"{side}: the outermost pixel {shades[0]} is not a faint shadow")
        if min(shades) < 110:
            faults.append(f"{side}: dark pixels {shades} at the edge")
        if shades[0] == shades[1] == shades[2]:
            faults.append(f"{side}: the edge {shades} does not fade")
    # What lies beneath differs from corner to corner (an icon may be there): each corner's outermost pixel is
    # compared with the pixel just beyond it, and it darkens that no more than the top's outermost pixel does.
    around = j.capture(Rect(window.x - 1, window.y - 1, window.w + 2, window.h + 2))
    side = max(around.getpixel((w // 2 + 1, 0))) - max(around.getpixel((w // 2 + 1, 1)))
    for cx, cy in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        beyond = around.getpixel((0 if cx == 0 else w + 1, 0 if cy == 0 else h + 1))
        shade = around.getpixel((cx + 1, cy + 1))
        if max(beyond) - max(shade) > max(side, 0) + 3:
            faults.append(f"corner {(cx, cy)} {shade} darker than beyond it {beyond}: not rounded")
    return faults


def faults_once_painted(j, faults_of, window, timeout=0.5):
    """The faults left once the window has had up to `timeout` seconds to paint; none as soon as none show."""
    deadline = time.monotonic() + timeout
    while True:
        faults = faults_of(j, window)
        if not faults or time.monotonic() > deadline:
            return faults
        time.sleep(0.1)


def popup_over(j, before):
    """The override-redirect pop-up window mapped since the list `before` of windows."""
    known = {w.id for w in before}
    return next((w for w in reversed(j.windows()) if w.override and w.id not in known), None)


def check_popup_edges(j, faults_of, what):
    """Walks a user to the resume offer after a crash, the home window's "more" menu and the quick meeting's
    drop-down, and checks each pop-up's edge with `faults_of`; `what` names the edge in the failures. The journey
    starts with ROOKSDK_STANDIN_ABORT_AFTER set, so that its first meeting ends in a crash."""
    # A meeting the client does not come back from: the engine ends the process two seconds into the call.
    crashed = j.launch(demo_link(number="100200300"))
    j.wait_window("MeetingWindow", timeout=20)
    j.wait_until(lambda: crashed.poll() is not None, 15, "the client to break off")
    del j.extra_env["ROOKSDK_STANDIN_ABORT_AFTER"]

    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    offer = j.wait_window("OvRejoinConfDialog", timeout=10)
    # The sign-in's reminder comes up over it a moment later; a click on the offer's text brings it forward.
    for attempt in range(3):
        j.click(j.wait_text("检测到您上次异常退出"))
        j.wait_until(lambda: j.windows()[-1].role == "OvRejoinConfDialog", 5, "the resume offer on top")
        j.shot("resume-offer")
        faults = faults_once_painted(j, faults_of, offer)
        if not faults and j.windows()[-1].role == "OvRejoinConfDialog":
            break
    j.check(not faults, f"the resume offer's {what}: {faults}")
    for attempt in range(3):
        j.click(j.wait_text("检测到您上次异常退出"))
        j.wait_until(lambda: j.windows()[-1].role == "OvRejoinConfDialog", 5, "the resume offer on top")
        j.click(j.find("取消", role="push button", within=offer))
        try:
            j.wait_window_gone("OvRejoinConfDialog", timeout=2)
            break
        except AssertionError:
            continue  # the reminder came up over it and took the click
    j.wait_window_gone("OvRejoinConfDialog", timeout=1)

    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")
    home = j.wait_window("OvHomeWidget")

    before = j.windows()
    j.click(j.find("更多", role="push button", within=home))
    menu = j.wait_until(lambda: popup_over(j, before), 5, "the more menu")
    j.shot("more-menu")
    faults = faults_once_painted(j, faults_of, menu)
    j.check(not faults, f"the more menu's {what}: {faults}")
    j.key("Escape")
    j.wait_until(lambda: popup_over(j, before) is None, 5, "the more menu closed")

    quick = j.find("快速会议", role="push button", within=home)
    arrow = min((b for b in j.find_all(role="push button", within=home)
                 if b.w < 24 and b.y > quick.y and abs(b.y - (quick.y + quick.h + 2)) < 20), key=lambda b: b.y)
    j.click(arrow)
    drop = j.wait_until(lambda: popup_over(j, before), 5, "the quick meeting's drop-down")
    j.shot("quick-meeting-drop-down")
    faults = faults_once_painted(j, faults_of, drop)
    j.check(not faults, f"the quick meeting drop-down's {what}: {faults}")
    j.key("Escape")
