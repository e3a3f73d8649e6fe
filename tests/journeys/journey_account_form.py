#!/usr/bin/env python3
"""The settings window, from the avatar's "个人账号", from the gear and from the meeting's "更多" → "设置":
titled, styled, showing the account page or the general page, and closed by its close button and by Escape."""

from journey import Journey, demo_link
from settingsmenu import answer_sign_in_prompts


def window_element(j, window):
    """The accessible object of a top-level window: the one that covers exactly its rectangle."""
    return j.wait_until(lambda: next((e for e in j.elements(window) if (e.x, e.y, e.w, e.h) ==
                                      (window.x, window.y, window.w, window.h)), None), 5, "its accessible")


def open_account(j, home):
    j.click(j.find("个人信息", role="push button", within=home))
    j.click(j.find("个人账号", role="push button"))
    return j.wait_window("OvSettingsPage")


with Journey(__file__, time_scale=0.2) as j:
    home = j.signed_in_home()
    # The stand-in's reminder and announcement would come up over the settings window halfway through on a
    # busy machine and take the keys: answered first.
    answer_sign_in_prompts(j)

    # The gear opens the window on its general page, not on the account page.
    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.check(not j.find_all("退出应用", within=settings), "the gear's page is not the account page")
    j.shot("gear-page")
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")

    settings = open_account(j, home)
    j.wait_text("设置", within=settings)
    j.find("退出应用", role="push button", within=settings)
    j.check(home.contains(settings), f"the settings window opens over the home window: {settings}")
    # A styled window: white, not the grey of an unstyled form.
    j.check(j.pixel(settings.x + settings.w // 2, settings.y + settings.h - 20) == (255, 255, 255),
            "the settings window is drawn white")
    j.shot("account-page")
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")

    settings = open_account(j, home)
    j.wait_until(lambda: j.active_window() == settings.id, 5, "the settings window with the input")
    j.key("Escape")
    j.wait_window_gone("OvSettingsPage")

    # In a meeting, "更多" → "设置" opens the same window; it closes the same ways.
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    for close, label in (("Escape", "escape"), ("关闭", "close-button")):
        j.click_at(meeting.x + meeting.w // 2, meeting.y + meeting.h // 3)
        j.click(j.find("更多", timeout=10))
        j.click(j.find("设置", role="push button"))
        settings = j.wait_window("OvSettingsPage")
        texts = j.descendant_names(window_element(j, settings))
        j.check("设置" in texts and " 显示正在讲话者名称" in texts,
                f"the settings window on its general page: {texts}")
        j.shot(f"meeting-settings-before-{label}")
        if close == "Escape":
            j.wait_until(lambda: j.active_window() == settings.id, 5, "the settings window with the input")
            j.key("Escape")
        else:
            # The settings window's own close button, in its top right corner: the meeting's notices below the
            # window have close buttons of the same name within its rectangle.
            j.click(min(j.find_all("关闭", role="push button", within=settings),
                        key=lambda b: (b.y - settings.y) + (settings.x + settings.w - b.x - b.w)))
        j.wait_window_gone("OvSettingsPage")
    j.check(j.window("MeetingWindow") is not None, "the meeting goes on")
    j.shot("meeting-after-settings")
