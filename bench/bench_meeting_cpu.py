#!/usr/bin/env python3
"""CPU of the client in a meeting of 25 shown in the grid view, on the stand-in engine, against a baseline in
the same run and on the same display: a window of the meeting window's size that maps 25 native windows
and repaints one label on each once a second. The client's CPU counts every thread of its process but the
stand-in engine's own ("rooksdk-engine"). Run by scripts/bench.sh; TAMARO_CLIENT names the client and
TAMARO_BARE_TILES the baseline (by default those of build/)."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "journeys"))
from journey import SOURCE_ROOT, Journey, demo_link  # noqa: E402

TILES = 25
SAMPLE_SECONDS = 20
SETTLE_SECONDS = 5  # the grid's first layout, pictures and web pages of the join settle first
# Today's figure, 7.5 % of a core; the target is at most half of it.
TARGET_PERCENT = 3.75
ENGINE_THREAD = "rooksdk-engine"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid, skip_thread=None):
    """User and system time of the process's threads, less the thread of that name."""
    total = 0
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{tid}/stat") as f:
                stat = f.read()
        except OSError:
            continue  # ended meanwhile
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        if name == skip_thread:
            continue
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total / TICKS


def percent_of_a_core(pid, skip_thread=None):
    start_cpu, start = cpu_seconds(pid, skip_thread), time.monotonic()
    time.sleep(SAMPLE_SECONDS)
    return 100 * (cpu_seconds(pid, skip_thread) - start_cpu) / (time.monotonic() - start)


def figure(what, value, unit, target=None):
    if target is None:
        print(f"figure: {what} = {value:.2f}{unit} (no target) informational")
    else:
        verdict = "met" if value <= target else "missed"
        print(f"figure: {what} = {value:.2f}{unit} (target <= {target:.2f}{unit}) {verdict}")


def main():
    bare_tiles = os.environ.get("TAMARO_BARE_TILES", os.path.join(SOURCE_ROOT, "build", "bench", "bare_tiles"))
    with Journey(__file__, participants=TILES) as j:
        j.launch(demo_link(number="100200300"))
        meeting = j.wait_window("MeetingWindow", timeout=60)
        j.wait_log(r"call 100200300 connected", timeout=60)
        j.click(j.find("窗口布局", within=meeting))
        j.click(j.find("宫格视图"))
        time.sleep(SETTLE_SECONDS)
        j.shot("grid")
        client = percent_of_a_core(j.client.pid, ENGINE_THREAD)

        j.client.terminate()
        j.client.wait(30)
        # The harness looks for the windows of its client: the baseline is that now.
        j.client = j._spawn("bare_tiles", [bare_tiles, str(meeting.w), str(meeting.h), str(TILES)])
        baseline = j.client
        j.wait_until(lambda: j.window(), 30, "the baseline window mapped")
        time.sleep(SETTLE_SECONDS)
        bare = percent_of_a_core(baseline.pid)
        baseline.terminate()

    print(f"{TILES} tiles in the grid, {SAMPLE_SECONDS} s each")
    print(f"  bare native tiles  {bare:6.2f} % of a core")
    print(f"  client             {client:6.2f} % of a core (the stand-in engine's thread left out)")
    figure("client CPU in a meeting of 25, grid view", client, "%", TARGET_PERCENT)
    figure("client / bare native tiles", client / bare if bare > 0 else float("inf"), "x")


if __name__ == "__main__":
    main()
