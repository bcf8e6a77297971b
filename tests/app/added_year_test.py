#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A year added as a folder, on the command line: 2026's folder copied into a
temporary XDG_DATA_HOME as 2027, its plan renamed and its ceilings raised.
`--jahre` lists it as the user's with its folder, `--jahr 2027` computes with
its ceilings, and a folder whose figures do not read is refused with its
file and line while 2026 still computes.

Usage: added_year_test.py QUOTELLO SOURCE-YEARS
"""
import os
import shutil
import subprocess
import sys
import tempfile


def run(program, env, *arguments):
    return subprocess.run([program, *arguments], env=env, capture_output=True, text=True, timeout=30)


def main():
    program, source = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory(prefix="quotello-added-year-") as home:
        years = os.path.join(home, "quotello", "years")
        for year, figures in (("2027", "rate = 7.3"), ("2028", "rate = 150")):
            folder = os.path.join(years, year)
            os.makedirs(folder)
            with open(os.path.join(source, "2026", "Lohnsteuer2026.xml"), encoding="utf-8-sig") as f:
                plan = f.read().replace('name="Lohnsteuer2026"', f'name="Lohnsteuer{year}"')
            with open(os.path.join(folder, f"Lohnsteuer{year}.xml"), "w", encoding="utf-8") as f:
                f.write(plan)
            with open(os.path.join(source, "2026", "figures.toml"), encoding="utf-8") as f:
                text = f.read().replace("ceiling = 69750", "ceiling = 72000").replace("ceiling = 101400",
                                                                                     "ceiling = 105000")
            with open(os.path.join(folder, "figures.toml"), "w", encoding="utf-8") as f:
                f.write(text.replace("rate = 7.3", figures, 1))
        env = {**os.environ, "XDG_DATA_HOME": home, "LC_ALL": "C.UTF-8"}

        listing = run(program, env, "--jahre").stdout
        if f"2027\tStand 2025-10-23 12:40\teigenes\t{years}/2027\n" not in listing:
            failures.append(f"--jahre does not list the added 2027: {listing!r}")

        # 72.000 / 12 = 6.000 € at 8,75 %; 105.000 / 12 = 8.750 € at 9,3 %.
        added = run(program, env, "--gehalt", "9000", "--gesetzlich", "--jahr", "2027").stdout
        for row in ("Krankenversicherung:\t525,00\t", "Rentenversicherung:\t813,75\t"):
            if row not in added:
                failures.append(f"--jahr 2027 does not compute with its own ceilings ({row!r}): {added!r}")

        broken = run(program, env, "--gehalt", "9000", "--gesetzlich", "--jahr", "2028")
        if broken.returncode != 2 or "2028/figures.toml, Zeile " not in broken.stderr or "150" not in broken.stderr:
            failures.append(f"a broken 2028 is not refused with its file and line: {broken.returncode} "
                            f"{broken.stderr!r}")
        kept = run(program, env, "--gehalt", "9000", "--gesetzlich", "--jahr", "2026").stdout
        if "Krankenversicherung:\t508,59\t" not in kept:
            failures.append(f"2026 does not compute beside a broken year: {kept!r}")
    for failure in failures:
        print("FAIL:", failure)
    print("an added year: listed, computed with its ceilings; a broken one refused while the others serve"
          if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
