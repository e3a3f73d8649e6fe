#!/usr/bin/env python3
"""Annotation on Alice's share: the content tool menu's "标注" brings the annotation toolbar over her shared
page, the pencil's stroke goes to the engine and comes back drawn into her picture where it was drawn, and
"清除" asks first, then wipes it from her picture. With and without a compositing manager: her picture stays in
sight under the drawing layer, never black, and the thumbnails below it show their videos."""

from Xlib import X

from journey import Journey, Rect, demo_link, near

RED = (255, 102, 102)  # the toolbar's default colour


def picture_shows_red(j, meeting, x, y):
    """Whether the meeting window itself (the engine's picture in it, without the overlay window laid over
    it) shows the stroke's colour within a few pixels of the screen point."""
    window = j.x.create_resource_object("window", meeting.id)
    left, top = x - meeting.x - 3, y - meeting.y - 3
    image = window.get_image(left, top, 7, 7, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    for i in range(0, len(data), 4):
        b, g, r = data[i], data[i + 1], data[i + 2]
        if (r, g, b) == RED:
            return True
    return False


def screen_shows_red(j, x, y):
    """Whether the screen, as the user sees it, shows the stroke's colour within a few pixels of the point."""
    image = j.capture(Rect(x - 3, y - 3, 7, 7))
    return any(image.getpixel((dx, dy))[:3] == RED for dx in range(7) for dy in range(7))


def pictures_under(j, names):
    """Whether the thumbnail of each name shows its video (the colour bars above its name strip), not a
    window laid over it."""
    labels = [e for e in j.find_all(role="label") if e.name in names]
    if len(labels) < len(names):
        return False
    for label in labels:
        colours = j.capture(Rect(label.x, label.y - 40, 120, 24)).getcolors(120 * 24)
        if colours is None or len(colours) < 4:
            return False
    return True


def page_in_sight(j, page):
    """Her white page shows on the screen under the drawing layer: not darkened, let alone black."""
    return near(j.dominant_colour(page), (255, 255, 255), 2)


# The stand-in's scripts at half speed: Alice's share lasts 30 s, time for every step on a loaded machine.
def walk(compositor):
    with Journey(__file__, compositor=compositor, time_scale=2,
                 variant="composited" if compositor else "plain") as j:
        j.launch(demo_link(number="100200302"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        joined = j.log_mark()
        j.wait_log(r"call 100200302 connected")
        j.wait_log(r"Alice Zhang starts sharing", after=joined, timeout=20)
        j.wait_text("您正在观看Alice Zhang的共享", within=meeting)
        page = Rect(meeting.x + 200, meeting.y + 150, 560, 250)  # inside her page, clear of every label over it
        j.wait_until(lambda: j.dominant_colour(page) == (255, 255, 255), 10, "her white page")
        # Her zoomable page makes the video area a window of its own: the thumbnails' videos stay above it.
        j.wait_until(lambda: pictures_under(j, ("演示用户", "Bob Li")), 5, "the thumbnails' videos in sight")
        j.shot("alice-shares")

        # The content tool menu's "标注" starts annotating and brings the toolbar with the pencil.
        j.click(j.find("共享缩放", role="push button", within=meeting))
        j.click(j.find("标注"))
        j.wait_log(r"startAnnotation", after=joined)
        bar = j.wait_window("Annotation_ToolBar")
        j.check((bar.w, bar.h) == (432, 78), f"the annotation toolbar is 432 x 78, not {bar.w} x {bar.h}")
        j.wait_gone("100%适应窗口")  # the menu closed
        # The toolbar opens under the title bar at the left, where the notices stack: "主会场模式" goes below it.
        j.wait_until(lambda: not j.wait_text("主会场模式", within=meeting).intersects(bar), 5,
                     "主会场模式 clear of the annotation toolbar")
        j.click(j.find("铅笔", role="push button", within=bar))
        j.wait_until(lambda: page_in_sight(j, page), 5, "her page in sight under the drawing layer")
        j.shot("toolbar")

        # A stroke over her page goes to the engine aimed at her and comes back inside her picture.
        mark = j.log_mark()
        left, middle, right = (meeting.x + 250, meeting.y + 240), (meeting.x + 480, meeting.y + 300), \
            (meeting.x + 700, meeting.y + 240)
        j.drag([left, middle, right])
        j.wait_log(r"sendAnnotationLine width:3 color:#ff6666ff points:\d+ target:700001@SOFT", after=mark)
        j.shot("stroke-drawn")
        j.wait_log(r"the stroke shows in Alice Zhang's shared screen", after=mark)
        j.wait_until(lambda: picture_shows_red(j, meeting, *middle), 5, "the stroke in her picture")
        j.wait_until(lambda: screen_shows_red(j, *middle), 5, "the stroke on the screen")
        j.check(page_in_sight(j, page), "her page in sight around the stroke")
        j.check(picture_shows_red(j, meeting, (left[0] + middle[0]) // 2, (left[1] + middle[1]) // 2),
                "the stroke in her picture along its way")
        j.check(not picture_shows_red(j, meeting, middle[0], middle[1] + 40), "nothing red below the stroke")
        j.shot("stroke-in-her-picture")

        # "清除" asks first; confirmed, the engine cleans and her picture loses the stroke.
        mark = j.log_mark()
        j.click(j.find("清除", role="push button", within=bar))
        notice = j.wait_window("paint_toolbar_notice")
        j.wait_text("清除提示")
        j.wait_text("您将清除所有人的标注内容，请确认是否继续？")
        j.shot("clear-question")
        j.click(j.find("确定", within=notice))
        j.wait_window_gone("paint_toolbar_notice")
        j.wait_log(r"cleanAnnotation", after=mark)
        j.wait_until(lambda: not picture_shows_red(j, meeting, *middle), 5, "the stroke gone from her picture")
        j.wait_until(lambda: not screen_shows_red(j, *middle), 5, "the stroke gone from the screen")
        j.check(page_in_sight(j, page), "her page in sight after the clean")
        j.wait_window("Annotation_ToolBar")
        j.shot("cleaned")


for compositor in (True, False):
    walk(compositor)
