#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line's statutory answers and tables, byte for byte as they
were written before the rows of an answer became one table: each case's
standard output, standard error and status against its file in
unchanged/. A case that changes on purpose is written anew with --write,
and the change read in the diff.

Usage: unchanged_output_test.py QUOTELLO [--write]
"""
import os
import subprocess
import sys

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unchanged")
SALARIES = "".join(f"{gross}\n" for gross in range(400, 9001, 137))
STATUTORY = ["--gesetzlich", "--jahr", "2026"]

# (name, arguments, standard input)
CASES = [
    ("table", ["--gehalt", "-", "--tabelle", *STATUTORY], SALARIES),
    ("table_employer", ["--gehalt", "-", "--tabelle", *STATUTORY, "--arbeitgeber", "--umlage1", "1,6",
                        "--umlage2", "0,44"], SALARIES),
    ("table_raise", ["--gehalt", "-", "--tabelle", *STATUTORY, "--mehr", "100"], SALARIES),
    ("table_one_off", ["--gehalt", "-", "--tabelle", *STATUTORY, "--einmalzahlung", "3000", "--im-monat", "11"],
     SALARIES),
    ("table_one_off_march_employer", ["--gehalt", "-", "--tabelle", *STATUTORY, "--einmalzahlung", "3000",
                                      "--im-monat", "2", "--arbeitgeber", "--mehr", "50"], SALARIES),
    ("table_trainee", ["--gehalt", "-", "--tabelle", *STATUTORY, "--beschaeftigung", "azubi", "--arbeitgeber"],
     SALARIES),
    ("table_private", ["--gehalt", "-", "--tabelle", *STATUTORY, "--pkv-kranken", "420", "--pkv-pflege", "60",
                       "--arbeitgeber"], SALARIES),
    ("table_bad_lines", ["--gehalt", "-", "--tabelle", *STATUTORY, "--arbeitgeber"],
     "4000\nviel\n\n500\n0\n4000,555\n1e30\n-3\n4 000\n"),
    ("table_net", ["--netto", "-", "--tabelle", *STATUTORY, "--arbeitgeber", "--mehr", "100"],
     "1500\n2500\n400\n1e12\n"),
    ("single", ["--gehalt", "5000", *STATUTORY, "--steuerklasse", "3", "--kirche", "--bundesland", "BY",
                "--kinder", "2", "--kinderfreibetraege", "2"], ""),
    ("single_everything", ["--gehalt", "4000", *STATUTORY, "--einmalzahlung", "4000", "--im-monat", "2",
                           "--arbeitgeber", "--umlage1", "1,6", "--mehr", "100", "--sonstiges", "40"], ""),
    ("single_private_employer", ["--gehalt", "7000", *STATUTORY, "--pkv-kranken", "1200", "--pkv-pflege", "160",
                                 "--arbeitgeber", "--bundesland", "SN"], ""),
    ("single_net", ["--netto", "2500", *STATUTORY, "--arbeitgeber", "--mehr", "250,50"], ""),
]


def run(program, arguments, given):
    done = subprocess.run([program, *arguments], input=given.encode(), capture_output=True, timeout=60,
                          env=dict(os.environ, LC_ALL="de_DE.UTF-8"))
    return (done.stdout.decode() + "--- standard error\n" + done.stderr.decode()
            + f"--- status {done.returncode}\n")


def main():
    program = sys.argv[1]
    write = "--write" in sys.argv[2:]
    failures = 0
    for name, arguments, given in CASES:
        path = os.path.join(HERE, name + ".txt")
        got = run(program, arguments, given)
        if write:
            with open(path, "w", encoding="utf-8") as f:
                f.write(got)
            continue
        with open(path, encoding="utf-8") as f:
            expected = f.read()
        if got != expected:
            failures += 1
            print(f"FAIL: {name}: quotello {' '.join(arguments)} writes other than {path}")
            for number, (a, b) in enumerate(zip(got.split("\n"), expected.split("\n")), 1):
                if a != b:
                    print(f"  line {number}: {a!r}\n  before:  {b!r}")
                    break
        else:
            print(f"ok: {name}")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
