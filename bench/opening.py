#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long quotello takes to open each panel: the first time, when the
panel is built, and later, when it is only shown again.

Under Xvfb, with the accessibility bus up as on a desktop, starts the
program RUNS times; in each run, once its first frame is complete, opens
each calculator and its help, each help twice, then each calculator again,
then "Anleitung" twice, then the salary calculator's "Gesetzliche Abzüge"
dialog twice, and times each opening click to the window's next complete
frame (the dialog's own, for the dialog): the last change of its pixels before they stay the same
for SETTLE seconds. Prints the medians of each opening, first
and later, and how much longer the first took. It only prints: these
machines are shared, and their timings are noisy.

Usage: opening.py QUOTELLO [RUNS]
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
from xsession import (click, next_map, send_wm_delete, settled, start_accessibility_bus, start_xvfb,  # noqa: E402
                      watch_maps, x11)

SETTLE = 0.3
FRAME = 0.016  # one frame at 60 Hz: a first opening may take this much longer

# Where each click goes, in the window's pixels: the middle of the button.
NET_PRICE = (168, 44)
SALARY = (64, 44)
INSTRUCTIONS = (272, 44)
INSTRUCTIONS_CLOSE = (272, 488)
NET_PRICE_HELP = (320, 400)  # the net price panel's "Hilfe"
NET_PRICE_HELP_CLOSE = (276, 320)
SALARY_HELP = (320, 488)
SALARY_HELP_CLOSE = (280, 288)
STATUTORY = (304, 115)  # the salary panel's "Gesetzliche Abzüge berechnen …"
# (what is opened, first or later, where to click); None: not timed.
CLICKS = [("Nettopreis", "first", NET_PRICE),
          ("Nettopreis, Hilfe", "first", NET_PRICE_HELP), (None, None, NET_PRICE_HELP_CLOSE),
          ("Nettopreis, Hilfe", "later", NET_PRICE_HELP), (None, None, NET_PRICE_HELP_CLOSE),
          ("Gehaltsabzüge", "first", SALARY),
          ("Gehaltsabzüge, Hilfe", "first", SALARY_HELP), (None, None, SALARY_HELP_CLOSE),
          ("Gehaltsabzüge, Hilfe", "later", SALARY_HELP), (None, None, SALARY_HELP_CLOSE),
          ("Nettopreis", "later", NET_PRICE), ("Gehaltsabzüge", "later", SALARY),
          ("Anleitung", "first", INSTRUCTIONS), (None, None, INSTRUCTIONS_CLOSE),
          ("Anleitung", "later", INSTRUCTIONS)]


def run(program, display_name, env):
    """The seconds from each timed click to the next complete frame."""
    display = watch_maps(display_name)
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = next_map(display, time.monotonic() + 20)
    if window is None:
        process.kill()
        sys.exit("no window was mapped")
    _, before = settled(display, window, time.monotonic() + 20, SETTLE)
    times = {}
    for opened, when, (x, y) in CLICKS:
        pressed = click(display, window, x, y)
        changed, now = settled(display, window, time.monotonic() + 20, SETTLE)
        if now == before:
            sys.exit(f"clicking at ({x}, {y}) changed nothing in the window")
        before = now
        if opened is not None:
            times[(opened, when)] = changed - pressed
    # The dialog is a window of its own: timed to its own complete frame,
    # and closed as a window manager closes it.
    for x, y in (INSTRUCTIONS_CLOSE, SALARY):
        click(display, window, x, y)
        _, before = settled(display, window, time.monotonic() + 20, SETTLE)
    for when in ("first", "later"):
        pressed = click(display, window, *STATUTORY)
        dialog = next_map(display, time.monotonic() + 20)
        if dialog is None:
            sys.exit("the statutory deductions' dialog was not mapped")
        changed, _ = settled(display, dialog, time.monotonic() + 20, SETTLE)
        times[("Gesetzliche Abzüge", when)] = changed - pressed
        send_wm_delete(display, dialog)
        settled(display, window, time.monotonic() + 20, SETTLE)
    x11.XCloseDisplay(display)
    process.send_signal(signal.SIGTERM)
    process.wait()
    return times


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    stop_bus = start_accessibility_bus(env)
    try:
        run(program, display, env)  # warm the caches once, unmeasured
        results = [run(program, display, env) for _ in range(runs)]
    finally:
        stop_bus()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    print(f"Click to complete frame, median over {runs} runs:")
    for opened in [*dict.fromkeys(o for o, _, _ in CLICKS if o is not None), "Gesetzliche Abzüge"]:
        first = statistics.median(r[(opened, "first")] for r in results)
        later = statistics.median(r[(opened, "later")] for r in results)
        verdict = "within" if first - later <= FRAME else "MORE than"
        print(f"  {opened:22s} first {first * 1000:6.1f} ms, later {later * 1000:6.1f} ms: "
              f"{(first - later) * 1000:+5.1f} ms, {verdict} one frame ({FRAME * 1000:.0f} ms)")


if __name__ == "__main__":
    main()
