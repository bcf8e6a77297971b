#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The statutory settings as the program's own table has them, in --help,
against what the README and both manual pages say: the same options and
the same Länder. The years and their figures the documents do not list:
they point to --help and --jahre, which take them from the years' folders.

Usage: settings_docs_test.py QUOTELLO SOURCE-DIR
"""
import os
import re
import subprocess
import sys


def main():
    program, source = sys.argv[1], sys.argv[2]
    env = dict(os.environ, LC_ALL="C.UTF-8")
    help_text = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, check=True).stdout
    statutory = help_text[help_text.index("  --gesetzlich"):help_text.index("Angenommen:")]
    options = set(re.findall(r"^  (--[a-z0-9-]+)", statutory, re.M))
    # The figures the help takes from the year table and the Länder.
    figures = set(re.findall(r"\b20\d\d\b", statutory))
    figures |= set(re.findall(r"\d+,\d+(?= %)", statutory))
    minijob = help_text[help_text.index("Ein Minijob"):]
    figures |= set(re.findall(r"\b\d{3}\b(?= Euro)", minijob.split("\n")[0]))
    lands = set(re.findall(r"\b[A-Z]{2}\b", statutory[statutory.index("--bundesland"):statutory.index("--kirche")]))
    if len(options) < 10 or len(lands) != 16 or len(figures) < 6:
        print(f"FAIL: the help's statutory part did not read: {options} {lands} {figures}")
        return 1

    failures = 0
    # The help writes its numbers as the locale reads them: the factor's
    # bounds it names are taken in that locale, and so is its average rate.
    for locale in ("de_DE.UTF-8", "en_US.UTF-8"):
        local = dict(os.environ, LC_ALL=locale)
        text = subprocess.run([program, "--help"], env=local, capture_output=True, text=True, check=True).stdout
        bounds = re.search(r"Faktor des Finanzamts, (\S+) bis (\S+),", text)
        rate = re.search(r"Durchschnitt: (\S+) %", text)
        numbers = [bounds.group(1), bounds.group(2), rate.group(1)] if bounds and rate else []
        for number in numbers:
            option = "--zusatzbeitrag" if number == numbers[-1] else "--faktor"
            run = subprocess.run([program, "--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--steuerklasse", "4",
                                  option, number],
                                 env=local, capture_output=True, text=True)
            if run.returncode != 0:
                print(f"FAIL: {locale}: the help names {option} {number}, which is refused: {run.stdout}{run.stderr}")
                failures += 1
        if not numbers:
            print(f"FAIL: {locale}: the help names no factor or average rate")
            failures += 1
    for name in ("README.md", "packaging/quotello.1", "packaging/quotello.de.1"):
        text = open(os.path.join(source, name), encoding="utf-8").read()
        plain = text.replace("\\-", "-")
        documented = set(re.findall(r"(--[a-z0-9-]+)", plain))
        missing = sorted(options - documented)
        unnamed = sorted(land for land in lands if not re.search(rf"\b{land}\b", plain))
        for what, items in (("options", missing), ("Länder", unnamed)):
            if items:
                print(f"FAIL: {name} lacks the {what} {items} that --help has")
                failures += 1
    print(f"{len(options)} settings, {len(lands)} Länder: "
          + ("each in the README and both manual pages" if failures == 0 else f"{failures} gaps"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
