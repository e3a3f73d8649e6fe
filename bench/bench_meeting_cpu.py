#!/usr/bin/env python3
"""CPU of the client in a meeting shown in the grid view, on the stand-in engine, at several device pixel
ratios (the screen's dots per inch: 96 for 1.0, 100 for Xvfb's default 1.04, …) and meeting sizes. Each
figure has a baseline in the same run and on the same display: a window of the meeting window's size at the
same ratio that maps as many native windows as the grid shows tiles and repaints one label on each once a
second. The client's CPU counts every thread of its process but the stand-in engine's own ("rooksdk-engine").
Run by scripts/bench.sh; TAMARO_CLIENT names the client and TAMARO_BARE_TILES the baseline (by default those
of build/). `--ratios 1.04 --participants 25 --seconds 20` measures fewer cases for longer."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "journeys"))
from journey import SOURCE_ROOT, Journey, demo_link  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib.error import XError  # noqa: E402

RATIOS = (1.0, 1.04, 1.25, 1.5, 2.0)
# Besides the local user; the stand-in shows 25 a page above 16, so 1,000 shows as many tiles as 25 does.
PARTICIPANTS = (3, 25, 1000)
SAMPLE_SECONDS = 10
SETTLE_SECONDS = 5  # the grid's first layout, pictures and web pages of the join settle first
# Half of the 7.5 % of a core a meeting of 25 took at a ratio of 1.0, for every ratio and size.
TARGET_PERCENT = 3.75
# From 3 to 1,000 participants the cost stays flat: the largest meeting costs at most this many points of a
# core more than the smallest (a ratio of two figures near 2 % would judge the samples' noise).
FLAT_TARGET_POINTS = 1.0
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


def percent_of_a_core(pid, seconds, skip_thread=None):
    start_cpu, start = cpu_seconds(pid, skip_thread), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid, skip_thread) - start_cpu) / (time.monotonic() - start)


def figure(what, value, unit, target=None):
    if target is None:
        print(f"figure: {what} = {value:.2f}{unit} (no target) informational")
    else:
        verdict = "met" if value <= target else "missed"
        print(f"figure: {what} = {value:.2f}{unit} (target <= {target:.2f}{unit}) {verdict}")


def native_tiles(j, window_id):
    """The mapped native windows inside the meeting window big enough to be a video tile."""
    count = 0
    pending = [j.x.create_resource_object("window", window_id)]
    while pending:
        try:
            children = pending.pop().query_tree().children
        except XError:
            continue
        for child in children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                geometry = child.get_geometry()
            except XError:
                continue
            if geometry.width >= 64 and geometry.height >= 36:
                count += 1
            pending.append(child)
    return count


def measure_client(j, participants, seconds):
    """The client's share of a core in the grid view, and the meeting window and its number of tiles."""
    j.extra_env["ROOKSDK_STANDIN_PARTICIPANTS"] = str(participants)
    mark = j.log_mark()  # every launch adds to the same engine log
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=60)
    j.wait_log(r"call 100200300 connected", timeout=60, after=mark)
    j.click(j.find("窗口布局", within=meeting))
    j.click(j.find("宫格视图"))
    time.sleep(SETTLE_SECONDS)
    j.shot(f"grid-{participants}")
    tiles = native_tiles(j, meeting.id)
    client = percent_of_a_core(j.client.pid, seconds, ENGINE_THREAD)
    j.client.terminate()
    j.client.wait(30)
    return client, meeting, tiles


def measure_bare(j, bare_tiles, meeting, tiles, seconds):
    # The harness looks for the windows of its client: the baseline is that now.
    j.client = j._spawn("bare_tiles", [bare_tiles, str(meeting.w), str(meeting.h), str(tiles)])
    baseline = j.client
    j.wait_until(lambda: j.window(), 30, "the baseline window mapped")
    time.sleep(SETTLE_SECONDS)
    bare = percent_of_a_core(baseline.pid, seconds)
    baseline.terminate()
    baseline.wait(30)
    return bare


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ratios", type=float, nargs="+", default=RATIOS)
    parser.add_argument("--participants", type=int, nargs="+", default=PARTICIPANTS)
    parser.add_argument("--seconds", type=float, default=SAMPLE_SECONDS)
    options = parser.parse_args()
    bare_tiles = os.environ.get("TAMARO_BARE_TILES", os.path.join(SOURCE_ROOT, "build", "bench", "bare_tiles"))
    results = {}
    for ratio in options.ratios:
        with Journey(__file__, dpi=round(96 * ratio), variant=f"{ratio:g}") as j:
            for participants in options.participants:
                client, meeting, tiles = measure_client(j, participants, options.seconds)
                bare = measure_bare(j, bare_tiles, meeting, tiles, options.seconds)
                results[ratio, participants] = (client, bare, tiles)

    print(f"the grid view, {options.seconds:g} s a case; client without the stand-in engine's thread")
    print(f"  {'ratio':>5} {'participants':>12} {'tiles':>5} {'bare':>8} {'client':>8}")
    for (ratio, participants), (client, bare, tiles) in results.items():
        print(f"  {ratio:5.2f} {participants:12d} {tiles:5d} {bare:7.2f}% {client:7.2f}%")
    for (ratio, participants), (client, bare, tiles) in results.items():
        case = f"ratio {ratio:g}, {participants} participants"
        figure(f"client CPU in the grid, {case}", client, "%", TARGET_PERCENT)
        figure(f"client / bare native tiles, {case}", client / bare if bare > 0 else float("inf"), "x")
    smallest, largest = min(options.participants), max(options.participants)
    if smallest != largest:
        for ratio in options.ratios:
            low, high = results[ratio, smallest][0], results[ratio, largest][0]
            figure(f"client CPU {largest} less {smallest} participants, ratio {ratio:g}", high - low, " points",
                   FLAT_TARGET_POINTS)


if __name__ == "__main__":
    main()
