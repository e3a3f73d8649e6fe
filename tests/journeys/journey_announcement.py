#!/usr/bin/env python3
"""The announcement the engine sends 30 s after sign-in (12 s here: the stand-in's script runs at 0.4, the user
only waits for it) shows in its own window, once its page has reported its height, and closes again."""

from journey import Journey, Rect, demo_link, near

with Journey(__file__, time_scale=0.4) as j:
    mark = j.log_mark()
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    j.click(j.find("我知道了", role="push button", timeout=10))
    j.wait_window_gone("OvDialog")

    # The meeting reminder comes first (25 s into the script); the announcement waits for its answer.
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=40)
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog")

    j.wait_log(r"notice N-0001 announced", after=mark, timeout=30)
    j.wait_log(r"onAnnouncementWebHeight show \d+", after=mark, timeout=20)
    notice = j.wait_window("NoticeCenterWeb", timeout=10)
    j.check(notice.inside_screen(), f"the announcement lies inside the screen: {notice}")
    j.check(notice.h > 200, f"the announcement is as tall as its page: {notice}")
    # The page's text and pictures, not an empty white or black window (the web view paints a moment later).
    j.wait_text("公告", within=notice)

    def colours():
        return len(j.capture(Rect(notice.x, notice.y, notice.w, notice.h)).getcolors(notice.w * notice.h) or [])

    j.wait_until(lambda: colours() > 200, 10, "the announcement's page painted")
    j.shot("announcement")

    close = j.find("关闭", within=notice)
    j.click(close)
    j.wait_window_gone("NoticeCenterWeb")
    # Where the announcement was, the home window shows again (its pressed red close button is gone).
    j.wait_until(lambda: not near(j.pixel(close.x + 4, close.centre[1]), (238, 69, 69)), 5, "the home window repainted")
    j.shot("home-after-the-announcement")
