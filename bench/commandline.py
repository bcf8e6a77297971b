#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line's speed, each beside its yardstick, in one run:

  - one calculation (quotello --nettopreis 2500) against a C++ program that
    prints one line: the median wall time of RUNS alternating runs, and the
    ratio, which must be 2 at most;
  - a table of 100.000 prices (--nettopreis - --tabelle) against a C++
    program that copies the same lines: rows a second, which must be
    100.000 at least;
  - a table of 100.000 statutory salaries (--gehalt - --tabelle
    --gesetzlich), against the same copy, which must take a second and a
    half at most;
  - a table of 10.000 wanted nets (--netto - --tabelle --gesetzlich), each
    the search for its gross, which must take under a second.

Ends with status 1 where a figure misses its bound.

Usage: commandline.py QUOTELLO ONE_LINE [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

program, one_line = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
env = {**os.environ, "LC_ALL": "de_DE.UTF-8"}
env.pop("DISPLAY", None)


def wall(command, stdin=None):
    start = time.perf_counter()
    subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, env=env, check=True)
    return time.perf_counter() - start


def median_alternating(commands, runs, make_input=None):
    times = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            if make_input is None:
                times[i].append(wall(command))
            else:
                with open(make_input, "rb") as given:
                    times[i].append(wall(command, given))
    return [statistics.median(t) for t in times]


failures = []
ours, floor = median_alternating([[program, "--nettopreis", "2500"], [one_line]], runs)
ratio = ours / floor
print(f"one calculation: {ours * 1000:.2f} ms, one-line C++ program {floor * 1000:.2f} ms: {ratio:.2f} x "
      f"(median of {runs} alternating runs; must be 2 x at most)")
if ratio > 2:
    failures.append("one calculation takes more than twice the one-line program's time")

with tempfile.TemporaryDirectory() as work:
    prices = os.path.join(work, "prices.txt")
    with open(prices, "w") as f:
        f.writelines(f"{100 + i % 9000},{i % 100:02d}\n" for i in range(100000))
    salaries = os.path.join(work, "salaries.txt")
    with open(salaries, "w") as f:
        f.writelines(f"{2000 + i % 6000},{i % 100:02d}\n" for i in range(100000))
    nets = os.path.join(work, "nets.txt")
    with open(nets, "w") as f:
        f.writelines(f"{2000 + i % 6000},00\n" for i in range(10000))
    table_runs = max(3, runs // 4)
    ours, copy = median_alternating([[program, "--nettopreis", "-", "--tabelle"], [one_line, "copy"]], table_runs,
                                    prices)
    rate = 100000 / ours
    print(f"100.000 prices: {ours * 1000:.0f} ms, {rate:,.0f} rows a second; copying the lines {copy * 1000:.0f} ms "
          f"(median of {table_runs}; must be 100,000 rows a second at least)")
    if rate < 100000:
        failures.append("the price table runs fewer than 100.000 rows a second")
    ours, copy = median_alternating([[program, "--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026",
                                      "--steuerklasse", "3", "--kinder", "2"], [one_line, "copy"]], table_runs,
                                    salaries)
    print(f"100.000 statutory salaries: {ours * 1000:.0f} ms, {100000 / ours:,.0f} rows a second; copying the lines "
          f"{copy * 1000:.1f} ms (median of {table_runs}; must be 1,5 s at most)")
    if ours > 1.5:
        failures.append("the table of 100.000 statutory salaries takes more than a second and a half")
    ours, copy = median_alternating([[program, "--netto", "-", "--tabelle", "--gesetzlich", "--jahr", "2026",
                                      "--steuerklasse", "3", "--kinder", "2"], [one_line, "copy"]], table_runs,
                                    nets)
    print(f"10.000 wanted nets: {ours * 1000:.0f} ms, {10000 / ours:,.0f} rows a second (median of {table_runs}; "
          f"must be under a second)")
    if ours >= 1:
        failures.append("the table of wanted nets takes a second or more")

for failure in failures:
    print(f"FAIL: {failure}")
sys.exit(1 if failures else 0)
