#!/usr/bin/env python3
"""Dates as a user reads them: the recent calls say the time for today, 昨天, MM月dd日 within the year and
yy年MM月dd日 before it; the meeting reminder lines its values up in one column."""

import re
from datetime import datetime, timedelta

from journey import Journey, Rect

# The stand-in's call history, dated back from the moment it answers.
HISTORY = [("演示用户的会议室", "100200300", timedelta(hours=2)),
           ("Velmora 加密会议", "100200301", timedelta(days=1, hours=1)),
           ("Alice Zhang", "700001", timedelta(days=3)),
           ("Bob Li", "700002", timedelta(days=400))]


def shown_date(started, now):
    if started.date() == now.date():
        return started.strftime("%H:%M")
    if started.date() == now.date() - timedelta(days=1):
        return "昨天"
    if started.year == now.year:
        return started.strftime("%m月%d日")
    return started.strftime("%y年%m月%d日")


def value_column(j, label):
    """Where the value starts in a reminder row: the first ink after the label's gap."""
    image = j.capture(Rect(label.x, label.y, label.w, label.h)).convert("L")
    inked = [any(image.getpixel((x, y)) < 160 for y in range(label.h)) for x in range(label.w)]
    gap, seen_ink = 0, False
    for x, ink in enumerate(inked):
        if ink:
            if seen_ink and gap >= 8:
                return label.x + x
            seen_ink, gap = True, 0
        elif seen_ink:
            gap += 1
    return None


# The stand-in's script at 0.4: the meeting reminder comes 10 s after the sign-in.
with Journey(__file__, time_scale=0.4) as j:
    before = datetime.now()
    home = j.signed_in_home()

    cells = j.wait_until(lambda: [c.name for c in j.find_all(role="table cell", within=home)] or None, 10,
                         "the recent calls")
    after = datetime.now()
    for name, number, age in HISTORY:
        expected = {f"{name} {number} {shown_date(moment - age, moment)}" for moment in (before, after)}
        j.check(expected & set(cells), f"{name} reads {' or '.join(sorted(expected))}: {cells}")
    j.check(any(re.fullmatch(r"Bob Li 700002 \d\d年\d\d月\d\d日", cell) for cell in cells),
            f"a call of an earlier year names the year first: {cells}")
    # With no row hovered each shows its date rather than its call button.
    j.move(home.x + 300, home.y + home.h - 20)
    rows = j.find_all(role="table cell", within=home)
    j.wait_until(lambda: all(j.pixel(row.x + 8, row.centre[1]) == (255, 255, 255) for row in rows), 5,
                 "no row hovered")
    j.shot("recent-call-dates")

    reminder = j.wait_window("ScheduleMeetingDialog", timeout=40)
    rows = [j.find(match=f"^{prefix}\\s", role="label", within=reminder) for prefix in ("主题", "时间", "发起人")]
    columns = [value_column(j, row) for row in rows]
    j.check(None not in columns and max(columns) - min(columns) <= 2,
            f"the reminder's values start in one column: {columns}")
    j.shot("meeting-reminder")
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog")
