#!/usr/bin/env python3
"""Memory of the client in a meeting where no web window was opened: the real client joins 100200301 on the
stand-in engine with the demo link, rests for a settle time after the call connects (60 s, or
TAMARO_BENCH_SETTLE_SECONDS), then sums the resident (RSS) and proportional (PSS) sizes of its process tree
and counts its web-engine processes. Target: no web-engine process and at most 150 MB resident. The baseline
in the same run is the client idling at its home window 5 s after signing in. Run by scripts/bench.sh;
TAMARO_CLIENT names the client (by default that of build/)."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "journeys"))
from journey import Journey, demo_link  # noqa: E402

from bench_meeting_cpu import figure  # noqa: E402

SETTLE_SECONDS = float(os.environ.get("TAMARO_BENCH_SETTLE_SECONDS", "60"))
HOME_SETTLE_SECONDS = 5
TARGET_MEGABYTES = 150


def proc_text(pid, name):
    try:
        with open(f"/proc/{pid}/{name}") as f:
            return f.read()
    except OSError:
        return ""  # ended meanwhile


def parent_of(pid):
    stat = proc_text(pid, "stat")
    # The command name is parenthesised and may hold blanks.
    return int(stat[stat.rindex(")") + 2:].split()[1]) if ")" in stat else -1


def process_tree(root):
    parents = {int(entry): parent_of(entry) for entry in os.listdir("/proc") if entry.isdigit()}
    tree, grew = {root}, True
    while grew:
        children = {pid for pid, parent in parents.items() if parent in tree} - tree
        tree |= children
        grew = bool(children)
    return tree


def megabytes(text, name):
    for line in text.splitlines():
        if line.startswith(name):
            return int(line[len(name):].split()[0]) / 1024
    return 0.0


def sample(root):
    """Resident and proportional megabytes of the tree, its web-engine processes and their resident part."""
    resident = proportional = web_resident = 0.0
    web = 0
    for pid in process_tree(root):
        rss = megabytes(proc_text(pid, "status"), "VmRSS:")
        resident += rss
        proportional += megabytes(proc_text(pid, "smaps_rollup"), "Pss:")
        if proc_text(pid, "comm").startswith("QtWebEngine"):
            web += 1
            web_resident += rss
    return resident, proportional, web, web_resident


def report(what, footprint):
    resident, proportional, web, web_resident = footprint
    print(f"  {what:10} {resident:7.1f} MB resident, {proportional:7.1f} MB proportional, {web} web-engine "
          f"processes ({web_resident:.1f} MB resident of them)")


def main():
    with Journey(__file__, variant="home") as j:
        j.signed_in_home()
        time.sleep(HOME_SETTLE_SECONDS)
        home = sample(j.client.pid)
    with Journey(__file__) as j:
        j.launch(demo_link(number="100200301", pwd="1234"))
        j.wait_window("MeetingWindow", timeout=60)
        j.wait_log(r"call 100200301 connected", timeout=60)
        time.sleep(SETTLE_SECONDS)
        j.shot("meeting")
        meeting = sample(j.client.pid)

    print(f"meeting 100200301 {SETTLE_SECONDS:.0f} s after the call connected, no web window opened; "
          f"home window {HOME_SETTLE_SECONDS} s after sign-in:")
    report("meeting", meeting)
    report("home", home)
    figure("meeting idle, web-engine processes", meeting[2], "", 0)
    figure("meeting idle, resident at most", meeting[0], " MB", TARGET_MEGABYTES)
    figure("meeting idle resident / home idle", meeting[0] / home[0] if home[0] > 0 else float("inf"), "x")


if __name__ == "__main__":
    main()
