#!/usr/bin/env python3
"""The name strips' microphones follow the host (100200303): after Alice mutes everyone every strip, the
user's own among them, shows the crossed microphone at once; after the user's raised hand is granted the own
strip shows an open microphone, as the toolbar does, while the others stay muted."""

import sys

from journey import Journey, demo_link
from tiles import mic_marks

NAMES = ["演示用户", "Alice Zhang", "Bob Li", "陈晨"]
OTHERS = NAMES[1:]


def marks(j):
    return mic_marks(j, NAMES, j.window("MeetingWindow"))


with Journey(__file__, compositor="--compositor" in sys.argv) as j:
    j.launch(demo_link(number="100200303"))
    j.wait_window("MeetingWindow", timeout=20)
    j.wait_log(r"Alice Zhang admits you", timeout=20)
    shown = j.wait_until(lambda: (lambda m: m if len(m) == 4 and None not in m.values() else None)(marks(j)),
                         10, "the four strips with their microphones")
    j.check(shown["Alice Zhang"] == "open", f"Alice speaks with an open microphone: {shown}")
    j.shot("admitted")

    # Alice mutes everyone 5 s after admitting the user: one report later every strip shows it.
    j.wait_log(r"Alice Zhang mutes everyone by force", timeout=10)
    j.wait_until(lambda: set(marks(j).values()) == {"muted"} and len(marks(j)) == 4, 2,
                 "every strip, the own one too, shows a muted microphone")
    j.shot("everyone-muted")

    meeting = j.window("MeetingWindow")
    j.click(j.find("举手发言", within=meeting))
    j.wait_log(r"you raise your hand", timeout=5)
    j.wait_log(r"the host lets you speak", timeout=10)
    # The microphone is live: the toolbar offers to mute it and the engine was told.
    j.find("静音", role="label", within=meeting, timeout=5)
    j.wait_log(r"setMicMute : 0", timeout=5)
    j.wait_until(lambda: marks(j).get("演示用户") == "open", 2, "the own strip shows an open microphone")
    now = marks(j)
    j.check(all(now.get(name) == "muted" for name in OTHERS), f"the others stay muted: {now}")
    j.shot("hand-granted")
