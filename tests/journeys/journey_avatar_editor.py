#!/usr/bin/env python3
"""The avatar editor with a picture whose file is deleted after it was chosen: zooming in still grows the
picture shown, centred and whole (not an unscaled copy with the picture's frame running through it), and the
preview follows the crop."""

import os
import time

from PIL import Image, ImageDraw

from journey import Journey, Rect, near

BLUE = (0, 90, 230)
RED = (220, 0, 0)


def blue_width(image):
    """The width of the blue disc along the picture's middle row."""
    row = [image.getpixel((x, image.height // 2)) for x in range(image.width)]
    return sum(1 for pixel in row if near(pixel, BLUE, 40))


def red_pixels(image, keep):
    """Red pixels within the middle `keep` share of the picture."""
    w, h = image.size
    left, top = int(w * (1 - keep) / 2), int(h * (1 - keep) / 2)
    return sum(1 for x in range(left, w - left, 2) for y in range(top, h - top, 2)
               if near(image.getpixel((x, y)), RED, 60))


with Journey(__file__) as j:
    # A white picture with a red frame and a blue disc in its middle.
    photo = os.path.join(j.home, "photo.png")
    picture = Image.new("RGB", (640, 480), (255, 255, 255))
    draw = ImageDraw.Draw(picture)
    draw.rectangle((0, 0, 639, 479), outline=RED, width=24)
    draw.ellipse((220, 140, 420, 340), fill=BLUE)
    picture.save(photo)

    home = j.signed_in_home()
    # The avatar at the top of the left menu opens the account card; the card's avatar opens the editor.
    j.click_at(home.x + 36, home.y + 65)
    j.wait_text("个人账号", within=home)
    j.click_at(home.x + 125, home.y + 75)
    editor = j.wait_window("OvEditUserHeadWidget")
    j.shot("editor")

    j.click(j.find("重新上传", role="push button", within=editor))
    j.wait_window("QFileDialog")
    j.type_text(photo)
    j.key("Return")
    j.wait_window_gone("QFileDialog")
    title = j.wait_text("编辑头像", within=editor)
    crop = Rect(title.x, title.y + 41, 310, 310)
    preview_label = j.wait_text("预览头像", within=editor)
    preview = Rect(preview_label.centre[0] - 39, crop.y, 78, 78)
    j.wait_until(lambda: near(j.pixel(*crop.centre), BLUE, 40), 5, "the chosen picture in the crop area")
    j.shot("picture-chosen")
    before = blue_width(j.capture(crop))
    j.check(near(j.pixel(*preview.centre), BLUE, 40), "the preview shows the picture's middle")

    # The file goes away; zooming works on the picture already shown.
    os.remove(photo)
    for _ in range(3):
        j.click(j.find("放大", role="push button", within=editor))
        time.sleep(0.2)
    j.wait_until(lambda: blue_width(j.capture(crop)) > before * 1.15, 5, "the picture grown by the zoom")
    j.shot("zoomed-without-its-file")
    shown = j.capture(crop)
    j.check(near(shown.getpixel((shown.width // 2, shown.height // 2)), BLUE, 40),
            "the zoomed picture stays centred on its middle")
    j.check(red_pixels(shown, 0.6) == 0, "no piece of the picture's frame runs through the zoomed picture")
    previewed = j.capture(preview)
    j.check(near(previewed.getpixel((preview.w // 2, preview.h // 2)), BLUE, 40) and red_pixels(previewed, 0.7) == 0,
            "the preview follows the zoomed crop")

    j.click(j.find("取消", role="push button", within=editor))
    j.wait_window_gone("OvEditUserHeadWidget")
    j.shot("home")
