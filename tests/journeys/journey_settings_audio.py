#!/usr/bin/env python3
"""The audio page from the home window's gear: both boxes offer "系统默认" and the stand-in's two devices, the
speaker test rings and moves the output bar until "停止", the microphone test moves the input bar, choosing the
USB headphones moves the in-use mark, and "高级设置" opens the audio section, where "关闭" for echo
cancellation reaches the engine. Escape with a list open folds the list only."""

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry

# The level bars' filled part, as the page's style sheet draws it.
LEVEL_GREEN = (0x26, 0xC2, 0x81)


def box(j, settings, name):
    """The drop-down box named `name` (its title label left aside)."""
    return j.wait_until(lambda: next((e for e in j.find_all(name, within=settings) if e.role != "label"), None),
                        5, f"the box {name}")


def open_list(j, settings, name):
    """Opens a box's list; its rows, top to bottom."""
    j.click(box(j, settings, name))
    listing = j.wait_window("OvLineEditDropListView", timeout=5)
    return sorted(j.find_all(role="list item", within=listing), key=lambda row: row.y)


def bar_filled(j, bar):
    """Whether the level bar shows a level: its left end is drawn in the level colour."""
    x, y = bar.x + 4, bar.y + bar.h // 2
    colour = j.pixel(x, y)
    return all(abs(a - b) <= 24 for a, b in zip(colour, LEVEL_GREEN))


with Journey(__file__, time_scale=0.2) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "音频"))
    for text in ("音频输出", "音频输入", "检测扬声器", "检测麦克风", "输出音量", "输入音量", "高级设置"):
        j.wait_text(text, within=settings, timeout=5)
    j.shot("audio-page")

    # Each box: the system default and the stand-in's two devices.
    for name, label in (("音频输出", "speakers"), ("音频输入", "microphones")):
        rows = open_list(j, settings, name)
        j.check(len(rows) == 3, f"{name} offers the default and two devices: {rows}")
        j.shot(f"list-{label}")
        # A second click on the box folds the list again.
        j.click(box(j, settings, name))
        j.wait_window_gone("OvLineEditDropListView", timeout=5)

    # The speaker test rings and the output bar moves until it stops.
    mark = j.log_mark()
    j.click(j.find("检测扬声器", role="push button", within=settings))
    j.find("停止", role="push button", within=settings, timeout=5)
    j.wait_log(r"startPlayWavFile .*ring\.wav", after=mark, timeout=5)
    out_bar = j.find("输出级别", role="progress bar", within=settings)
    j.wait_until(lambda: bar_filled(j, out_bar), 5, "the output bar moving")
    j.shot("speaker-test")
    j.click(j.find("停止", role="push button", within=settings))
    j.find("检测扬声器", role="push button", within=settings, timeout=5)
    j.wait_log(r"stopPlayWavfile", after=mark, timeout=5)
    j.wait_until(lambda: not bar_filled(j, out_bar), 5, "the output bar back at 0")

    # The microphone test moves the input bar.
    mark = j.log_mark()
    j.click(j.find("检测麦克风", role="push button", within=settings))
    j.wait_log(r"enableListnerTest 1", after=mark, timeout=5)
    in_bar = j.find("输入级别", role="progress bar", within=settings)
    j.wait_until(lambda: bar_filled(j, in_bar), 5, "the input bar moving")
    j.shot("microphone-test")
    j.click(j.find("停止", role="push button", within=settings))
    j.wait_log(r"enableListnerTest 0", after=mark, timeout=5)
    j.wait_until(lambda: not bar_filled(j, in_bar), 5, "the input bar back at 0")

    # The USB headphones: the engine moves its in-use mark and the box shows them.
    mark = j.log_mark()
    rows = open_list(j, settings, "音频输出")
    j.click(rows[2])
    j.wait_log(r"device of kind 2 changed to standin-spk-headset", after=mark, timeout=5)
    j.wait_until(lambda: any("Headphones (Stand-in USB Audio)" in j.value(e)
                             for e in j.find_all(role="text", within=settings)), 5, "the box showing the headphones")
    j.shot("headphones")

    # The advanced audio section: echo cancellation off.
    j.click(j.find("高级设置", within=settings))
    for text in ("使用操作系统进行音频处理", "回声消除", "背景噪音抑制", "恢复默认配置"):
        j.wait_text(text, within=settings, timeout=5)
    j.shot("advanced-audio")
    mark = j.log_mark()
    rows = open_list(j, settings, "回声消除")
    j.check(len(rows) == 3, f"echo cancellation offers three choices: {rows}")
    j.click(rows[2])
    j.wait_log(r"setManualMedia 1:2", after=mark, timeout=5)
    j.shot("echo-cancellation-off")

    j.click(j.find("返回", within=settings))
    j.wait_text("检测扬声器", within=settings, timeout=5)
    j.shot("back-to-audio")

    # Escape with the output list open folds the list only; the next Escape closes the settings window.
    open_list(j, settings, "音频输出")
    j.key("Escape")
    j.wait_window_gone("OvLineEditDropListView", timeout=3)
    j.check(j.window("OvSettingsPage") is not None, "the settings window stays when Escape folds the list")
    j.shot("list-folded-by-escape")
    j.key("Escape")
    j.wait_window_gone("OvSettingsPage", timeout=5)
    j.check(j.window("OvLineEditDropListView") is None, "no list left floating")
