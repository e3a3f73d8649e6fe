#!/usr/bin/env python3
"""Annotation on the own screen share, with and without a compositing manager and with one started in the
meeting: Alice's red stroke crosses the
middle of the shared screen while the screen stays in sight around it, its left third goes, then all of it when
Bob clears; the share toolbar's "标注" brings the annotation toolbar, whose
pencil draws while its buttons take clicks; "清除" asks first; "保存" opens the folder chooser above the drawing
layer and the picture lands in a new "<prefix>_标注图片_<time>" folder, at home when no folder was clicked."""

import glob
import os

from Xlib import X

from journey import Journey, demo_link, near

RED = (255, 102, 102)


def reddish(colour):
    r, g, b = colour[:3]
    return r > 200 and 70 < g < 140 and 70 < b < 140


def red_at(j, x, y):
    return any(reddish(j.pixel(x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-2, -1, 0, 1, 2))


BACKDROP = (40, 100, 160)


def backdrop(j):
    """A plain window of this script's own under everything: what the shared screen shows where nothing else is."""
    screen = j.x.screen()
    window = screen.root.create_window(0, 0, *j.screen, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                       background_pixel=(BACKDROP[0] << 16) | (BACKDROP[1] << 8) | BACKDROP[2],
                                       override_redirect=True)
    window.map()
    window.configure(stack_mode=X.Below)
    j.x.sync()


def screen_in_sight(j):
    """Whether the shared screen shows around the strokes: a few places clear of strokes and toolbars."""
    return all(near(j.pixel(x, y), BACKDROP, 12) for x, y in ((300, 300), (1600, 400), (960, 800), (200, 1000)))


def unfold_share_toolbar(j):
    """Without a compositing manager the folded share toolbar leaves its information strip at the screen's top
    edge: the pointer on it unfolds the bar, which slides down to its full height."""
    strip = j.window("ShareToolbar") or j.window("ShareToolbarInfoWidget")
    j.move(strip.x + strip.w // 2, strip.y + 2)
    j.wait_until(lambda: (j.window("ShareToolbar") or strip).h >= 56 and j.window("ShareToolbar").y == 0, 5,
                 "the share toolbar unfolded")


def walk(mode):
    with Journey(__file__, compositor=mode == "composited", variant=mode) as j:
        compositor = mode != "plain"
        target = os.path.join(j.home, "annotation-pictures")  # a name no other folder in the tree has
        os.makedirs(target)
        backdrop(j)
        j.launch(demo_link(number="100200300"))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        joined = j.log_mark()
        j.wait_log(r"call 100200300 connected")
        j.wait_online()
        if mode == "late":
            j.start_compositor()
        j.click(j.find("共享", within=meeting))
        j.click(j.find("当前屏幕"), double=True)
        j.wait_log(r"startContentSharing .*annotate:1", after=joined)
        j.wait_log(r"Alice Zhang annotates the shared screen", after=joined, timeout=10)
        # The overlay covers the screen: the stroke crosses its middle, from a tenth to nine tenths.
        j.wait_until(lambda: red_at(j, 960, 540) and red_at(j, 250, 540), 5, "Alice's stroke across the middle")
        j.shot("alice-stroke")
        j.check(screen_in_sight(j), "the shared screen in sight around Alice's stroke")
        j.wait_until(lambda: not red_at(j, 250, 540) and red_at(j, 960, 540), 8, "the left third erased")
        j.shot("left-third-erased")
        j.wait_log(r"Bob Li clears the annotation", after=joined, timeout=10)
        j.wait_until(lambda: not red_at(j, 960, 540), 5, "Bob's clean")
        j.shot("cleared")

        # The share toolbar's "标注" brings the annotation toolbar; the pencil is chosen. The share toolbar
        # folds up after a while: the pointer over it unfolds it, and the click waits until it shows.
        if not compositor:
            unfold_share_toolbar(j)
        caption = j.find("标注", role="label")
        j.move(*caption.centre)
        j.wait_until(lambda: sum(j.dominant_colour(j.find("标注", role="label"))[:3]) < 300, 5,
                     "the share toolbar unfolded")
        j.click(j.find("标注", role="label"))
        bar = j.wait_window("Annotation_ToolBar")
        j.check((bar.w, bar.h) == (432, 78), f"the annotation toolbar is 432 x 78, not {bar.w} x {bar.h}")
        j.shot("toolbar")
        j.drag([(700, 700), (1000, 760), (1200, 700)])
        j.wait_until(lambda: red_at(j, 1000, 760), 5, "the pencil's stroke")
        j.shot("pencil-stroke")
        j.check(screen_in_sight(j), "the shared screen in sight around the pencil's stroke")
        # The overlay takes the pointer while the pencil draws; both toolbars lie above it and take clicks
        # (the share toolbar, folded, by its strip).
        def above_overlay():
            stacking = {w.role: w.stacking for w in j.windows()}
            share_bar = "ShareToolbar" if "ShareToolbar" in stacking else "ShareToolbarInfoWidget"
            return all(stacking.get(role, -1) > stacking.get("Annotation", 0)
                       for role in ("Annotation_ToolBar", share_bar))
        j.wait_until(above_overlay, 5, "the toolbars above the drawing overlay")
        if compositor:
            mark = j.log_mark()
            j.click(j.find("暂停共享"))
            j.wait_log(r"pauseContentCapture", after=mark)
            j.click(j.find("继续共享"))
            j.wait_log(r"resumeContentCapture", after=mark)

        # "清除" asks first; confirmed, it clears for everybody.
        mark = j.log_mark()
        j.click(j.find("清除", within=bar))
        notice = j.wait_window("paint_toolbar_notice")
        j.wait_text("清除提示")
        j.wait_text("您将清除所有人的标注内容，请确认是否继续？")
        j.shot("clear-question")
        j.click(j.find("确定", within=notice))
        j.wait_log(r"cleanAnnotation", after=mark)
        j.wait_window_gone("paint_toolbar_notice")
        j.wait_until(lambda: not red_at(j, 1000, 760), 5, "the own stroke cleared")
        j.shot("cleared-by-me")

        # "保存" opens the folder chooser above the drawing layer, open on the home folder; OK without a click
        # saves into the folder it stands on, home.
        def open_chooser():
            j.click(j.find("保存", within=j.wait_window("Annotation_ToolBar")))
            chooser = j.wait_window("annotation_toolbar_save")
            j.wait_until(lambda: {w.role: w.stacking for w in j.windows()}.get("annotation_toolbar_save", -1) >
                         {w.role: w.stacking for w in j.windows()}.get("Annotation", 0), 5,
                         "the chooser above the drawing layer")
            return chooser
        chooser = open_chooser()
        j.check((chooser.w, chooser.h) == (400, 424), f"the chooser is 400 x 424, not {chooser.w} x {chooser.h}")
        j.wait_text("浏览文件夹", within=chooser)
        j.wait_text("请选择您需要的目的文件夹：", within=chooser)
        j.find("annotation-pictures", within=chooser)
        j.shot("folder-chooser")
        j.click(j.find("确定", within=chooser))
        j.wait_window_gone("annotation_toolbar_save")
        at_home = lambda: glob.glob(os.path.join(j.home, "演示用户的会议室_标注图片_*", "*.png"))
        j.wait_until(lambda: at_home(), 10, "the picture in a new dated folder at home")
        j.shot("saved-at-home")

        # OK on a folder clicked in the tree makes the dated folder with the picture inside that one.
        chooser = open_chooser()

        def folder_chosen():
            item = j.find("annotation-pictures", within=chooser)
            if "selected" in item.states:
                return True
            j.click(item)  # the tree may still have been filling and moving under the pointer
            return False
        j.wait_until(folder_chosen, 20, "the folder chosen in the tree")
        j.click(j.find("确定", within=chooser))
        j.wait_window_gone("annotation_toolbar_save")
        pictures = lambda: glob.glob(os.path.join(target, "演示用户的会议室_标注图片_*", "*.png"))
        j.wait_until(lambda: pictures(), 10, "the picture in a new dated folder")
        j.wait_window("Annotation_ToolBar")
        j.shot("saved")


for mode in ("composited", "plain", "late"):
    walk(mode)
