#!/usr/bin/env python3
"""The call statistics in 100200302 "共享演示": the network icon clicked twice opens the 981 x 473 grid
"网络探测" in the middle of the screen; "关闭" closes it, and a lone click followed later by a double click opens it again; its numbers change from
second to second, the "内容分享" rows show while Alice shares and go when she stops, and "关闭" closes it."""

import time

from journey import Journey, demo_link


def numbers(j, window):
    """The grid's figures as a screen reader reads them, in reading order."""
    cells = [e for e in j.elements(window) if e.name.isdigit()]
    return [e.name for e in sorted(cells, key=lambda e: (e.y, e.x))]


def open_grid(j, meeting):
    j.click(j.find("网络状态", role="push button", within=meeting, timeout=10), double=True)
    grid = j.wait_window("NetWorkDataShow", timeout=5)
    j.wait_text("网络探测", within=grid, timeout=5)
    return grid


# Alice's share plays at a slower pace (from 7.5 s to 30 s): a loaded machine reaches the reopened grid
# 20 s or more after the join.
with Journey(__file__, time_scale=1.5) as j:
    j.launch(demo_link(number="100200302"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"call 100200302 connected")

    grid = open_grid(j, meeting)
    j.check((grid.w, grid.h) == (981, 473), f"the statistics window is 981 x 473: {grid}")
    j.check(grid.inside_screen(), f"the statistics window lies on the screen: {grid}")
    j.check(abs(grid.centre[0] - 960) < 20 and abs(grid.centre[1] - 540) < 40,
            f"the statistics window is centred on the screen: {grid}")
    # One look at the grid for all its headings: each look walks the whole accessible tree.
    headings = {"通道名称", "网络带宽(kbps)", "往返延时(ms)", "媒体加密", "加密算法", "与会者", "编解码器"}
    j.wait_until(lambda: headings <= {e.name for e in j.find_all(within=grid)}, 10, f"the headings {headings}")
    j.check("2048" in numbers(j, grid) and "4096" in numbers(j, grid), "send 2048 and receive 4096 kbps")
    j.shot("statistics")
    j.click(j.find("关闭", role="push button", within=grid))
    j.wait_window_gone("NetWorkDataShow", timeout=5)
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
    # A lone click, then after a while a double click: the double click opens it.
    j.click(j.find("网络状态", role="push button", within=meeting))
    time.sleep(1.2)  # the gap itself is the scenario: a second click too late to pair with the first
    grid = open_grid(j, meeting)

    # Alice shares from 5 s (of the script) after joining for 15 s.
    j.wait_log(r"Alice Zhang starts sharing", timeout=10)
    j.wait_text("内容分享", within=grid, timeout=3)
    j.find("视频接收 ", within=grid)
    j.shot("content-rows")
    first = numbers(j, grid)
    j.wait_until(lambda: numbers(j, grid) != first, timeout=4, what="the figures to change with the next tick")
    j.wait_log(r"Alice Zhang stops sharing", timeout=30)
    j.wait_gone("内容分享", within=grid, timeout=3)
    j.shot("share-ended")
    j.click(j.find("关闭", role="push button", within=grid))
    j.wait_window_gone("NetWorkDataShow", timeout=5)
