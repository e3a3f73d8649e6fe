#!/usr/bin/env python3
"""The announcement the engine sends 30 s after sign-in (12 s here: the stand-in's script runs at 0.4, the user
only waits for it) waits, as the meeting reminder does, while the recording-expiry reminder is open; once that
is answered the reminder comes, then the announcement in its own window, once its page has reported its height.
Its "查看详情" opens the message in a window that replaces it; both close again."""

from journey import Journey, Rect, demo_link, near

with Journey(__file__, time_scale=0.4) as j:
    mark = j.log_mark()
    j.launch(demo_link())
    j.wait_window("OvHomeWidget")
    expiry = j.wait_window("OvDialog", timeout=10)
    # Left open until the announcement came: nothing lies on it meanwhile.
    j.wait_log(r"notice N-0001 announced", after=mark, timeout=40)
    j.wait_log(r"OvHomePromptQueue a prompt waits .*open prompt:1", after=mark, timeout=10)
    j.check(j.window("ScheduleMeetingDialog") is None and j.window("NoticeCenterWeb") is None,
            f"no prompt over the open expiry reminder: {[w.role for w in j.windows()]}")
    j.shot("prompts-wait")
    j.click(j.find("我知道了", role="push button", within=expiry))
    j.wait_window_gone("OvDialog")

    # The meeting reminder comes first (25 s into the script); the announcement waits for its answer.
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=40)
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog")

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

    # Its details take its place: one notice window, the message's.
    # The web page's link is not published to the screen reader: it is found by its colour, the page's link blue.
    def link_spot():
        picture = j.capture(Rect(notice.x, notice.y, notice.w, notice.h)).convert("RGB")
        spots = [(x, y) for y in range(0, notice.h, 2) for x in range(0, notice.w, 2)
                 if near(picture.getpixel((x, y)), (0, 0, 238), 40)]
        if not spots:
            return None
        return (notice.x + sum(x for x, _ in spots) // len(spots), notice.y + sum(y for _, y in spots) // len(spots))

    j.click_at(*j.wait_until(link_spot, 10, "the announcement's link 查看详情"))

    def notice_windows():
        return [w for w in j.windows() if w.role == "NoticeCenterWeb"]

    j.wait_until(lambda: [w.id for w in notice_windows()] not in ([], [notice.id]) and len(notice_windows()) == 1,
                 10, "the message window in the announcement's place")
    message = notice_windows()[0]
    j.check(near((message.x, message.y), (notice.x, notice.y), 200), f"the message opens where the announcement was: {message}")
    j.wait_until(lambda: len(j.capture(message).getcolors(message.w * message.h) or []) > 100, 15,
                 "the message's page painted")
    j.shot("message")

    close = j.find("关闭", within=message)
    j.click(close)
    j.wait_window_gone("NoticeCenterWeb")
    # Where the message was, the home window shows again (its pressed red close button is gone).
    j.wait_until(lambda: not near(j.pixel(close.x + 4, close.centre[1]), (238, 69, 69)), 5, "the home window repainted")
    j.shot("home-after-the-message")
