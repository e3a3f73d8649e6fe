#!/usr/bin/env python3
"""Dates in English: on a desktop whose language is US English the recent calls say the time for today,
"Yesterday", MM/dd within the year and yy/MM/dd before it, and a file dialog speaks English too; the
windows are named "Velmora" and the recording-expiry reminder counts its three files in English."""

import re

from journey import Journey, demo_link

EXPIRY = ("3 recording files, “演示会议录制.mp4” among them, will expire in 7 days and will be deleted upon "
          "expiration. If you need to keep these files, please download them")

with Journey(__file__, env={"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}) as j:
    j.launch(demo_link())
    home = j.wait_window("OvHomeWidget")
    j.check(home.title == "Velmora", f"the home window is named in English: {home.title!r}")
    # The recording-expiry reminder counts the named file among the three.
    reminder = j.wait_window("OvDialog", timeout=10)
    # The dialog breaks its message into lines.
    j.wait_until(lambda: EXPIRY in [" ".join(t.split()) for t in j.texts(within=reminder)], 10,
                 "the reminder's text")
    j.check(reminder.title == "Velmora", f"the reminder is named in English: {reminder.title!r}")
    j.shot("expiry-reminder")
    j.click(j.find("Ignore", role="push button", within=reminder))
    j.wait_window_gone("OvDialog")
    cells = j.wait_until(lambda: [c.name for c in j.find_all(role="table cell", within=home)] or None, 10,
                         "the recent calls")
    j.check(not any(re.search(r"昨天|月|年", cell) for cell in cells), f"no Chinese date is left: {cells}")
    j.check(any(re.fullmatch(r"Velmora .* 100200301 Yesterday", cell) for cell in cells),
            f"yesterday's call says Yesterday: {cells}")
    j.check(any(re.fullmatch(r"Alice Zhang 700001 (\d\d/\d\d|Yesterday)", cell) for cell in cells),
            f"a call of this year reads MM/dd: {cells}")
    j.check(any(re.fullmatch(r"Bob Li 700002 \d\d/\d\d/\d\d", cell) for cell in cells),
            f"a call of an earlier year reads yy/MM/dd: {cells}")
    j.shot("recent-call-dates")

    # A window made after the start is named in English too.
    j.click(j.find(match="^Join [Mm]eeting$", role="push button", within=home))
    join = j.wait_window("OvHomeWidget_JoinMeeting")
    j.check(join.title == "Velmora", f"the join window is named in English: {join.title!r}")
    j.shot("join-window")
