#!/usr/bin/env python3
"""Meeting 100200300: the captions button shows the two-row caption strip above the toolbar with Alice's and
Bob's captions; the indicator opens the language menu, where English as the spoken language and bilingual
captions are chosen; "实时转写" opens the transcription window at the right edge, whose page receives the
captions since the join, stamped with the join; during the AI meeting note from 30 s the captions button shows the note's status instead of
switching; closing the window asks first."""

import re
import time

from journey import SCREEN, Journey, Rect, demo_link

NAMES = r"^(Alice Zhang|Bob Li):$"
# The meeting's script plays faster; the AI meeting note still lasts 7 s, longer than the look at it takes.
TIME_SCALE = 0.7

with Journey(__file__, time_scale=TIME_SCALE) as j:
    launched_ms = time.time() * 1000
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    j.wait_text("演示用户的会议室", within=meeting)
    joined = time.monotonic()

    # Captions on: the engine is told the speaking language and the strip shows the speakers.
    mark = j.log_mark()
    button = j.find("开启字幕", within=meeting, timeout=20)
    captions_ms = time.time() * 1000
    j.click(button)
    j.find("关闭字幕", within=meeting, timeout=5)
    j.wait_log(r"AI caption language 1", after=mark, timeout=5)
    # A name that fits is shown whole.
    alice = j.find("Alice Zhang:", within=meeting, timeout=4)
    bar = j.find("挂断", within=meeting)
    j.check(alice.y + alice.h <= bar.y, f"the strip lies above the toolbar: {alice}, bar {bar}")
    j.shot("captions-on")
    bob = j.find("Bob Li:", within=meeting, timeout=10)
    alice = j.find("Alice Zhang:", within=meeting)
    j.check(bob.y > alice.y and abs(bob.x - alice.x) <= 2, f"Bob is on the second row: Alice {alice}, Bob {bob}")

    # The strip has its band above the subtitle's: the tiles' names, the join reminder and the subtitle
    # stay clear of both rows.
    def clear_of_strip():
        rows = [j.find("Alice Zhang:", within=meeting), j.find("Bob Li:", within=meeting)]
        others = [e for e in j.find_all(within=meeting) if e.role in ("label", "push button") and (
            e.name in ("演示用户", "Alice Zhang", "Bob Li", "陈晨", "隐藏") or e.name.endswith("加入了会议")
            or e.name.startswith("欢迎参加"))]
        return not any(row.intersects(other) for row in rows for other in others)
    j.wait_until(clear_of_strip, 10, "the caption strip clear of the names, the reminder and the subtitle")
    j.shot("two-speakers")

    # The indicator over the button's top right corner opens the language menu above it.
    label = j.find("关闭字幕", within=meeting)
    button = next(e for e in j.find_all(role="push button", within=meeting) if e.contains(label))
    indicator = (button.x + button.w - 8, button.y + 12)  # 12 x 24, 2 px inside the button's right edge
    j.click_at(*indicator)
    mine = j.find("我说的语言", timeout=5)
    shown = j.find("字幕显示的语言")
    choices = j.find_all(role="check box", within=Rect(mine.x - 20, mine.y, 200, 251))
    names = [c.name for c in choices]
    j.check(names[:5] == ["简体中文", "English", "简体中文", "English", "中英双语"], f"the menu's choices: {names}")
    j.check(mine.y + 251 <= bar.y, f"the menu lies above the toolbar: {mine}")
    left = min(c.x for c in choices) - 8
    right = max(c.x + c.w for c in choices) + 8
    j.check(right - left <= 136 + 2, f"the menu is 136 px wide: {left}..{right}")
    j.shot("language-menu")

    mark = j.log_mark()
    j.click(choices[1])
    j.wait_log(r"AI caption language 2", after=mark, timeout=10)
    j.click(choices[4])
    j.wait_until(lambda: j.find_all(role="check box", name="中英双语")
                 and j.find_all(role="check box", name="中英双语")[0].checked, timeout=5, what="bilingual chosen")
    # Bilingual: one speaker, the Chinese row named and the English row below it.
    j.wait_until(lambda: len(j.find_all(match=NAMES, within=meeting)) == 1, timeout=8, what="one named row")
    j.shot("bilingual")
    j.click_at(*indicator)
    j.wait_gone("我说的语言", timeout=5)

    # The transcription window.
    mark = j.log_mark()
    opened_ms = time.time() * 1000
    j.click(j.find("实时转写", within=meeting))
    history = j.wait_window("HistorySubtitleWidget", timeout=10)
    j.check(history.title.startswith("实时转写"), f"the window's title: {history.title}")
    j.check((history.w, history.h) == (348, 606), f"the window is 348 x 606: {history}")
    j.check(abs(history.x + history.w - SCREEN[0]) <= 4, f"the window is at the right edge: {history}")
    j.check(abs(history.y + history.h // 2 - SCREEN[1] // 2) <= 40, f"the window is centred vertically: {history}")
    j.wait_log(r"history subtitles enabled", after=mark, timeout=5)
    stamp = j.wait_log(r"standin-history: onRecCurrentTimeStamp \d+", after=mark, timeout=15)
    stamp = int(re.search(r"(\d+)$", stamp).group(1))
    j.check(launched_ms <= stamp <= captions_ms, f"the join time is the join's, not the captions' start: {stamp}")
    j.wait_log(r"standin-history: onRecCurrentLang 2", after=mark, timeout=5)
    j.wait_log(r"standin-history: receiveCaptionMsg \{\"speaker\"", after=mark, timeout=10)
    # The lines shown before the window opened come first.
    def sent():
        return [int(t) for t in re.findall(r'receiveCaptionMsg \{"speaker":[^\n]*?"time":(\d+)', j.log_text()[mark:])]
    j.wait_until(lambda: sum(1 for t in sent() if t < opened_ms) >= 2, 10,
                 "the earlier captions reach the page")
    j.shot("transcription")

    # The AI meeting note from 30 s to 40 s of the script: the captions button shows its status instead of
    # switching.
    j.wait_log(r"AI meeting note started", timeout=max(5, 35 * TIME_SCALE - (time.monotonic() - joined)))
    j.click(j.find("关闭字幕", within=meeting))
    j.find("AI 纪要进行中，实时字幕暂停", timeout=5)
    j.shot("meeting-note")
    j.check(j.find_all("关闭字幕", within=meeting), "the button does not switch during the note")

    # Closing the window asks first.
    j.click(j.find("关闭", within=history))
    j.find("是否关闭", timeout=5)
    j.shot("close-prompt")
    j.click(j.find("确认", timeout=5))
    j.wait_window_gone("HistorySubtitleWidget", timeout=5)
    j.shot("closed")
