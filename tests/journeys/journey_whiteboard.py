#!/usr/bin/env python3
"""Meeting 100200300: "共享" → "白板" → "开始共享" opens the user's whiteboard, 1120 x 662 in light grey with its
toolbar below the title; Alice's red stroke crosses its middle, then Bob's black one lies below it; the user's
strokes stay and reach the engine; highlighter, eraser and colours draw as they name; "保存" writes a PNG; "清除"
asks and the board empties when the engine answers; Alt+F4 leaves it open; its close button asks before it
ends the whiteboard for everybody."""

import os
import time

from PIL import Image

from journey import Journey, Rect, demo_link, near

BOARD = (235, 235, 235)
BLUE, YELLOW, RED, BLACK = (32, 129, 191), (255, 199, 102), (255, 102, 102), (24, 24, 24)
TITLE_HEIGHT = 32


def count(j, rect, colour, tolerance=40):
    return sum(1 for p in j.capture(rect).getdata() if near(p, colour, tolerance))


def readable(path):
    """Whether the file holds a whole picture: it may still be being written."""
    try:
        with Image.open(path) as picture:
            picture.load()
        return True
    except (OSError, SyntaxError):
        return False


PICKER_OFFSETS = {}


def choose_colour(j, tools, name):
    """Hovers the colour button until its picker shows, then clicks the colour. The picker hides 2 to 3 s
    after the last hover, so its buttons are looked up once, in one pass, and then clicked where they lie."""
    button = j.find("颜色", role="push button", within=tools)
    x, y = button.centre
    for _ in range(3):
        j.move(x - 3, y)
        time.sleep(0.1)
        j.move(x + 3, y + 1)
        picker = j.wait_window("paint_toolbar_color", timeout=5)
        j.check(picker.y >= button.y + button.h, f"the colour picker lies below the colour button: {picker}")
        if name not in PICKER_OFFSETS:
            for colour in j.find_all(role="push button", within=picker):
                PICKER_OFFSETS[colour.name] = (colour.centre[0] - picker.x, colour.centre[1] - picker.y)
        if name in PICKER_OFFSETS and j.window("paint_toolbar_color") is not None:
            dx, dy = PICKER_OFFSETS[name]
            j.click_at(picker.x + dx, picker.y + dy)
            j.wait_window_gone("paint_toolbar_color", timeout=6)
            return
    raise AssertionError(f"the colour picker never showed {name} long enough: {PICKER_OFFSETS}")


with Journey(__file__) as j:
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    joined = j.log_mark()
    j.wait_log(r"call 100200300 connected")
    j.wait_online()
    j.click(j.find("共享", within=meeting))
    j.click(j.find("白板"))
    j.click(j.find("开始共享", role="push button"))
    j.wait_log(r"startWhiteboard", after=joined)
    board = j.wait_window("whiteboard", timeout=10)
    j.check((board.w, board.h) == (1120, 662), f"the whiteboard is 1120 x 662, not {board.w} x {board.h}")
    # The sharer's name and the words stand one blank apart.
    title = j.wait_text("正在分享白板", within=board)
    j.check(title.name == "演示用户 正在分享白板", f"the title reads the user's name, one blank, the words: {title.name!r}")
    tools = j.wait_window("whiteboard_tool", timeout=5)
    j.check((tools.w, tools.h) == (320, 76), f"the toolbar is 320 x 76, not {tools.w} x {tools.h}")
    j.check(board.contains(tools) and tools.y > board.y + TITLE_HEIGHT,
            f"the toolbar floats over the board below its title: {tools}, board {board}")
    j.find_each(("铅笔", "荧光笔", "擦除", "清除", "颜色", "保存"), within=tools)
    surface = Rect(board.x + 1, board.y + TITLE_HEIGHT, board.w - 2, board.h - TITLE_HEIGHT - 2)
    j.check(j.dominant_colour(Rect(surface.x, surface.y + 200, surface.w, surface.h - 200)) == BOARD,
            "the board is light grey")
    j.shot("whiteboard-opened")

    # Others' strokes land where the wire's 1000 x 1000 space puts them: across the whole window.
    def band(wire_y):
        y = board.y + TITLE_HEIGHT + wire_y * board.h // 1000
        return Rect(surface.x, y - 6, surface.w, 12)

    j.wait_log(r"Alice Zhang draws on the whiteboard", after=joined, timeout=10)
    j.wait_until(lambda: count(j, band(500), RED) > 600, 5, "Alice's red stroke across the middle")
    j.shot("alice-red")
    j.wait_log(r"Bob Li draws on the whiteboard", after=joined, timeout=10)
    j.wait_until(lambda: count(j, band(700), BLACK) > 500, 5, "Bob's black stroke below it")
    j.shot("bob-black")

    # The user's pencil stroke shows, goes to the engine and stays when the engine passes it back.
    mark = j.log_mark()
    top = board.y + 240
    own = Rect(board.x + 140, top - 10, 320, 20)
    j.drag([(board.x + 150, top), (board.x + 450, top)])
    j.wait_log(r"sendWhiteboardLine width:2 color:#2081bfff points:\d+ finished:1", after=mark)
    blue = count(j, own, BLUE)
    j.check(blue > 300, f"the pencil stroke shows ({blue} blue pixels)")
    time.sleep(0.6)
    j.check(count(j, own, BLUE) >= blue - 20, "the stroke stays when the engine passes it back")
    j.shot("own-stroke")

    # The highlighter in yellow.
    choose_colour(j, tools, "黄色")
    j.click(j.find("荧光笔", role="push button", within=tools))
    mark = j.log_mark()
    marked = Rect(board.x + 140, board.y + 290 - 15, 320, 30)
    j.drag([(board.x + 150, board.y + 290), (board.x + 450, board.y + 290)])
    j.wait_log(r"sendWhiteboardLine width:15 color:#ffc766ff", after=mark)
    yellow = count(j, marked, YELLOW)
    j.check(yellow > 3000, f"the highlighter draws broad and yellow ({yellow} pixels)")
    j.shot("highlighter")

    # The eraser takes the middle of the pencil stroke away.
    j.click(j.find("擦除", role="push button", within=tools))
    mark = j.log_mark()
    j.drag([(board.x + 220, top), (board.x + 380, top)])
    j.wait_log(r"sendWhiteboardLine width:25 color:#00000000", after=mark)
    left = count(j, own, BLUE)
    j.check(left < blue // 2, f"the eraser takes the stroke's middle ({blue} -> {left} blue pixels)")
    j.shot("erased")

    # The pencil again, in red.
    j.click(j.find("铅笔", role="push button", within=tools))
    choose_colour(j, tools, "红色")
    mark = j.log_mark()
    j.drag([(board.x + 150, board.y + 560), (board.x + 450, board.y + 560)])
    j.wait_log(r"sendWhiteboardLine width:2 color:#ff6666ff", after=mark)
    j.check(count(j, Rect(board.x + 140, board.y + 550, 320, 20), RED) > 300, "the pencil draws red")
    j.shot("red-pencil")

    # "保存" asks where, in the client's language, and writes the board as a PNG, adding the suffix the
    # user left out.
    picture = os.path.join(j.home, "board.png")
    j.click(j.find("保存", role="push button", within=tools))
    def save_as():
        return next((w for w in j.windows() if w.title.startswith("另存为")), None)
    j.wait_until(save_as, 10, "the Save As dialog")
    j.wait_window_gone("whiteboard_tool", timeout=5)
    dialog = save_as()
    j.wait_text("查找范围：", within=dialog)
    j.check("Look in:" not in j.texts(dialog), "the dialog speaks Chinese, not English")
    j.shot("save-as")
    j.type_text(os.path.join(j.home, "board"))
    j.key("Return")
    j.wait_until(lambda: save_as() is None, 10, "the Save As dialog gone")
    j.wait_until(lambda: readable(picture), 5, "the picture written")
    with Image.open(picture) as written:
        j.check(written.format == "PNG" and written.size == (board.w - 2, board.h - TITLE_HEIGHT - 2),
                f"the picture is the board, a {written.format} of {written.size}")
        reds = sum(1 for p in written.convert("RGB").getdata() if near(p, RED))
        j.check(reds > 600, f"the picture holds the red strokes ({reds} pixels)")
    tools = j.wait_window("whiteboard_tool", timeout=5)
    j.shot("saved")

    # "清除" asks first; the board empties once the engine answers.
    j.click(j.find("清除", role="push button", within=tools))
    notice = j.wait_window("paint_toolbar_notice", timeout=5)
    j.wait_text("清除白板", within=notice)
    j.shot("clear-notice")
    mark = j.log_mark()
    j.click(j.find("确定", role="push button", within=notice))
    j.wait_log(r"cleanWhiteboard", after=mark)
    j.wait_log(r"the whiteboard is cleaned", after=mark)
    j.wait_until(lambda: count(j, surface, BOARD, tolerance=3) > surface.w * surface.h - 200 - tools.w * tools.h,
                 5, "an empty board")
    j.shot("cleared")

    # Alt+F4 leaves the whiteboard open: only its close button ends it.
    j.click_at(board.x + 200, board.y + TITLE_HEIGHT // 2)
    j.wait_until(lambda: j.active_window() == j.window("whiteboard").id, 5, "the board active")
    mark = j.log_mark()
    j.key("alt+F4")
    j.wait_log(r"whiteboard::closeEvent: the close request is refused", after=mark)
    j.check(j.window("whiteboard") is not None, "Alt+F4 leaves the whiteboard open")

    j.click(j.find("关闭白板", role="push button", within=board))
    notice = j.wait_window("paint_toolbar_notice", timeout=5)
    j.wait_text("关闭白板将会使通话中的所有人退出白板功能", within=notice)
    j.shot("close-notice")
    mark = j.log_mark()
    j.click(j.find("确定", role="push button", within=notice))
    j.wait_log(r"stopWhiteboard", after=mark)
    j.wait_window_gone("whiteboard", timeout=5)
    j.wait_window_gone("whiteboard_tool", timeout=5)
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
    j.shot("whiteboard-closed")
