#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of quotello against a bare Qt window.

Under Xvfb, with the accessibility bus up as on a desktop, starts each
program in turn (alternating, RUNS times each) and measures:
  - the time from starting the process to its first complete frame: the
    window's pixels are read back every millisecond or so from its map on,
    and the frame is complete at the last change before they stay the same
    for SETTLE seconds;
  - its peak resident memory, up to the end of that;
  - with QUOTELLO_STARTUP_TRACE set, when each stage of start-up ended
    (libraries, application, style, translator, accessibility, window,
    fonts, show; then map and first frame, seen from outside).
The yardstick is a bare fixed-size window that shows one line of text
("bare"); one without any text is shown too, for reference. Prints each
program's medians, the stages side by side, and the ratios with the goals;
ends with status 1 where a ratio is above its "must". The medians of
alternating runs keep the noise of a shared machine well below the distance
from the aim to the "must".

Usage: startup.py QUOTELLO BARE_WINDOW [RUNS]
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "common"))
from xsession import (next_map, pixels, settled, start_accessibility_bus, start_xvfb, watch_maps,  # noqa: E402
                      x11)

SETTLE = 0.3  # seconds without a change that make a frame complete
GOALS = {"must": (1.2, 1.15), "aim": (1.05, 1.05)}  # (time, memory)


def black_share(image):
    """The share of black pixels in a 32-bit image, from a sample."""
    if not image:
        return 0.0
    sample = [image[i:i + 3] for i in range(0, len(image) - 3, 4 * 97)]
    return sum(1 for p in sample if p == b"\0\0\0") / len(sample)


def measure(command, display_name, env):
    """Seconds to the map and to the first complete frame, peak RSS in KiB,
    and the stages the program traced, in seconds from its start."""
    display = watch_maps(display_name)
    trace = tempfile.TemporaryFile()
    start_time = time.monotonic()
    process = subprocess.Popen(command, stderr=trace, env=env)
    deadline = start_time + 20
    window = next_map(display, deadline)
    if window is None:
        process.kill()
        sys.exit(f"{command}: no window was mapped")
    mapped = time.monotonic()
    black = black_share(pixels(display, window))
    last_change, _ = settled(display, window, deadline, SETTLE)
    x11.XCloseDisplay(display)
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    trace.seek(0)
    stages = {}
    for line in trace.read().decode(errors="replace").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "startup-trace":
            stages[parts[1]] = float(parts[2]) - start_time
    stages["map"] = mapped - start_time
    stages["first frame"] = last_change - start_time
    stages["black"] = black
    return last_change - start_time, usage.ru_maxrss, stages


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    bare = os.path.abspath(sys.argv[2])
    programs = {"quotello": [os.path.abspath(sys.argv[1])], "bare": [bare], "bare-empty": [bare, "--empty"]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QUOTELLO_STARTUP_TRACE="1")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    stop_bus = start_accessibility_bus(env)
    try:
        for name in programs:  # warm the caches once, unmeasured
            measure(programs[name], display, env)
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, command in programs.items():
                results[name].append(measure(command, display, env))
    finally:
        stop_bus()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    medians = {}
    for name, samples in results.items():
        times = [t for t, _, _ in samples]
        memory = [m for _, m, _ in samples]
        medians[name] = (statistics.median(times), statistics.median(memory))
        print(f"{name:10s} first complete frame median {medians[name][0] * 1000:7.1f} ms "
              f"(min {min(times) * 1000:.1f}, max {max(times) * 1000:.1f}), "
              f"peak memory median {medians[name][1] / 1024:6.1f} MiB over {len(samples)} runs")

    order = ["libraries", "application", "style", "translator", "accessibility", "window", "fonts", "show", "map",
             "first frame"]
    print("\nStage ends, median ms from the process start (stage's own time in brackets):")
    print(f"  {'stage':14s}" + "".join(f"{name:>22s}" for name in ["quotello", "bare"]))
    previous = {name: 0.0 for name in programs}
    for stage in order:
        row = f"  {stage:14s}"
        for name in ["quotello", "bare"]:
            values = [s[stage] for _, _, s in results[name] if stage in s]
            if values:
                end = statistics.median(values) * 1000
                row += f"{end:10.1f} ({end - previous[name]:6.1f} ms)"
                previous[name] = end
            else:
                row += f"{'-':>22s}"
        print(row)

    for name in ["quotello", "bare"]:
        shares = [s["black"] for _, _, s in results[name]]
        print(f"{name}: first pixels read after the map black in {sum(1 for b in shares if b > 0.5)} of "
              f"{len(shares)} runs (median black share {statistics.median(shares):.0%})")

    time_ratio = medians["quotello"][0] / medians["bare"][0]
    memory_ratio = medians["quotello"][1] / medians["bare"][1]
    must, aim = GOALS["must"], GOALS["aim"]
    print(f"\nratio quotello / bare window with one label: first complete frame {time_ratio:.2f} "
          f"(must {must[0]}, aim {aim[0]}), peak memory {memory_ratio:.2f} (must {must[1]}, aim {aim[1]})")
    if time_ratio > must[0] or memory_ratio > must[1]:
        sys.exit("FAIL: quotello starts slower or takes more memory than it must")


if __name__ == "__main__":
    main()
