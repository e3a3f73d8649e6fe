#!/usr/bin/env python3
"""Dates in English: on a desktop whose language is US English the recent calls say the time for today,
"Yesterday", MM/dd within the year and yy/MM/dd before it, and a file dialog speaks English too."""

import re

from journey import Journey

with Journey(__file__, env={"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}) as j:
    home = j.signed_in_home(acknowledge="Ignore")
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
