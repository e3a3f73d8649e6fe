#!/usr/bin/env python3
"""The left menu lights the page shown and the window open: a page opened from a prompt lights its own
button, and the bell and the gear are lit only while the message centre and the settings window are open."""

from journey import Journey, demo_link, near

MENU = ("会议", "通讯录", "文件夹", "消息中心", "设置")


def lit(j, home):
    return [name for name in MENU if j.find(name, role="check box", within=home).checked]


with Journey(__file__, time_scale=0.2) as j:
    j.launch(demo_link())
    home = j.wait_window("OvHomeWidget")
    j.wait_until(lambda: lit(j, home) == ["会议"], 10, "only 会议 lit at start")

    # The recording reminder's "查看详情" opens the folder page.
    reminder = j.wait_window("OvDialog", timeout=10)
    j.click(j.find("查看详情", role="push button", within=reminder))
    j.wait_window_gone("OvDialog")
    j.wait_until(lambda: lit(j, home) == ["文件夹"], 5, f"only 文件夹 lit on the folder page: {lit(j, home)}")
    j.shot("folder-page-from-the-reminder")

    # The meeting reminder (25 s after sign-in, 5 s at this scale) is answered before the menu is tried.
    j.wait_log(r"upcoming meeting .* announced", timeout=30)
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=10)
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog")
    # So is the announcement that waited for it.
    j.wait_log(r"onAnnouncementWebHeight show \d+", timeout=30)
    announcement = j.wait_window("NoticeCenterWeb", timeout=10)
    j.click(j.find("关闭", within=announcement))
    j.wait_window_gone("NoticeCenterWeb")

    j.click(j.find("会议", role="check box", within=home))
    j.wait_until(lambda: lit(j, home) == ["会议"], 5, f"only 会议 lit again: {lit(j, home)}")

    j.click(j.find("消息中心", role="check box", within=home))
    centre = j.wait_window("NoticeCenterWeb")
    j.wait_until(lambda: lit(j, home) == ["会议", "消息中心"], 5, f"the bell lit while open: {lit(j, home)}")
    j.shot("message-centre-open")
    j.click(j.find("关闭", within=centre))
    j.wait_window_gone("NoticeCenterWeb")
    j.wait_until(lambda: lit(j, home) == ["会议"], 5, f"the bell dark once closed: {lit(j, home)}")

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.wait_until(lambda: lit(j, home) == ["会议", "设置"], 5, f"the gear lit while open: {lit(j, home)}")
    j.shot("settings-open")
    j.key("Escape")
    j.wait_window_gone("OvSettingsPage")
    j.wait_until(lambda: lit(j, home) == ["会议"], 5, f"the gear dark once closed: {lit(j, home)}")
    # With the pointer off the gear it has no hover shade either: the bar's own colour shows around it.
    gear = j.find("设置", role="check box", within=home)
    j.move(*home.centre)
    j.wait_until(lambda: near(j.pixel(gear.x + 8, gear.y + 8), (237, 238, 241), 6), 5, "the gear unshaded")
    j.shot("one-item-lit")
