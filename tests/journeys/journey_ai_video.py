#!/usr/bin/env python3
"""The AI video effects page reached from the join window's "虚拟背景": the settings window opens on it with the
stand-in's live picture, the four tabs and the background tiles; blur greys the picture's sides, "Smooth"
shows the level row whose slider sets the level in the engine, the mirror switch turns the picture, and
"添加图片" uploads a picture whose tile offers its delete button under the pointer and paints the sides teal."""

import os

from PIL import Image

from journey import Journey, Rect, near

from settingsmenu import answer_sign_in_prompts

GREY = (128, 128, 128)
TEAL = (30, 150, 140)


def preview_of(j):
    """The page's preview: the overlay window of its size lies exactly over it."""
    def find():
        return next((w for w in j.windows() if w.role == "OvContainerWidget" and (w.w, w.h) == (450, 254)), None)
    overlay = j.wait_until(find, 10, "the effects preview's overlay")
    return Rect(overlay.x, overlay.y, overlay.w, overlay.h)


def side_and_middle(j, preview):
    """A pixel of the left third and one of the middle third, high in the bars."""
    y = preview.y + preview.h // 6
    return j.pixel(preview.x + 20, y), j.pixel(preview.x + preview.w // 2, y)


with Journey(__file__, time_scale=0.2) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("加入会议", role="push button"))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.click(j.find("虚拟背景", within=join))
    settings = j.wait_window("OvSettingsPage")
    j.find_each(("虚拟背景", "美颜", "滤镜", "虚拟形象"), role="page tab", within=settings, timeout=5)
    preview = preview_of(j)
    j.wait_until(lambda: j.shows_colour_bars(preview), 10, "the stand-in's live picture in the preview")
    j.find_each(("clear", "blur", "add"), within=settings, timeout=5)
    j.shot("effects-page")

    mark = j.log_mark()
    j.click(j.find("blur", within=settings))
    j.wait_log(r"virtual background mode 1", after=mark, timeout=5)
    j.wait_until(lambda: near(side_and_middle(j, preview)[0], GREY, 6), 5, "the picture's sides greyed")
    j.check(not near(side_and_middle(j, preview)[1], GREY, 6), "the person in the middle stays sharp")
    j.shot("blur")

    # Above the level row and beside the mirror switch the picture stays in view: the overlay's empty parts
    # are no part of its shape.
    above_level = Rect(preview.x, preview.y + preview.h - 75, preview.w, 30)
    beside_switch = Rect(preview.x, preview.y + preview.h - 40 - 3 - 30, 100, 30)
    seen_above, seen_beside = j.dominant_colour(above_level), j.dominant_colour(beside_switch)

    j.click(j.find("美颜", role="page tab", within=settings))
    mark = j.log_mark()
    j.click(j.find("Smooth", within=settings, timeout=5))
    j.wait_log(r"beauty style 1 level \d+", after=mark, timeout=5)
    slider = j.find(role="slider", within=settings, timeout=5)
    j.wait_until(lambda: j.find(role="slider", within=settings).w > 0, 5, "the level row over the preview")
    mark = j.log_mark()
    handle = slider.x + 8 + (slider.w - 16) * 61 // 100
    j.drag([(handle, slider.y + slider.h // 2), (slider.x + slider.w * 9 // 10, slider.y + slider.h // 2)])
    j.wait_log(r"beauty style 1 level (8\d|9\d)", after=mark, timeout=5)
    j.wait_until(lambda: j.dominant_colour(above_level) == seen_above, 5, "the picture above the level row")
    j.shot("beauty-level")

    # The mirror: the check box shows the switch over the preview, whose right half shows the picture as
    # the others see it.
    mark = j.log_mark()
    j.click(j.find(match="视频镜像", role="check box", within=settings))
    j.wait_log(r"setLocalPreviewFlip true", after=mark, timeout=5)
    j.wait_until(lambda: j.dominant_colour(beside_switch) == seen_beside, 5, "the picture beside the switch")
    j.shot("mirror-on")
    mark = j.log_mark()
    j.click_at(preview.x + preview.w // 2 + 36, preview.y + preview.h - 40 - 3 - 15)
    j.wait_log(r"setLocalPreviewFlip false", after=mark, timeout=5)
    j.shot("mirror-far-end")

    # An own picture: the file chooser, the new tile, its delete button under the pointer, the teal sides.
    upload = os.path.join(j.tmp, "holiday.jpg")
    Image.new("RGB", (1920, 1080), (200, 120, 40)).save(upload, quality=90)
    j.click(j.find("虚拟背景", role="page tab", within=settings))
    j.click(j.find("add", within=settings, timeout=5))
    j.wait_window("QFileDialog")
    j.type_text(upload)
    j.key("Return")
    j.wait_window_gone("QFileDialog")
    tile = j.find(match=r"^vbc_", within=settings, timeout=10)
    j.move(*tile.centre)
    # The button's disc over the picture's top-right corner, beside the cross in its middle.
    corner = (tile.x + tile.w - 8 - 4, tile.y + 11)
    j.wait_until(lambda: j.pixel(*corner)[0] < 120, 5, "the delete button on the hovered upload")
    j.shot("upload-hovered")
    mark = j.log_mark()
    j.click(tile)
    j.wait_log(r"virtual background mode 2", after=mark, timeout=5)
    j.wait_until(lambda: near(side_and_middle(j, preview)[0], TEAL, 6), 5, "the picture's sides teal")
    j.shot("upload-chosen")
