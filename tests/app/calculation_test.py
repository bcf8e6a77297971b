#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Calculations on the command line: for each row, the locale and the
arguments, and what the program must print on standard output, the first
line of standard error, and its status. No display is set: none is needed.

Usage: calculation_test.py PATH-TO-QUOTELLO
"""
import os
import subprocess
import sys

program = sys.argv[1]


def rows(*cells):
    return "".join("\t".join(row) + "\n" for row in cells)


def salary(gross, deductions, shares, remaining, remaining_share):
    captions = ["Lohnsteuer:", "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenvers:",
                "Pflegeversicherung:", "Kirchensteuer:", "Solidaritätszuschlag:", "Sonstiges:"]
    cells = [("Bruttogehalt:", gross, "Euro")]
    for caption, amount, share in zip(captions, deductions, shares):
        cells += [(caption, amount, "Euro"), (caption, share, "%")]
    cells += [("Es verbleiben:", remaining, "Euro"), ("Es verbleiben:", remaining_share, "%")]
    return rows(*cells)


ZEROS = ["0,00"] * 8
NOT_AN_AMOUNT = "„{}“ ist kein gültiger Betrag im Feld „{}“."

# (tag, LC_ALL, arguments, stdout, first line of stderr, status)
TABLE = [
    ("net price, comma locale", "de_DE.UTF-8", ["--nettopreis", "2500"],
     rows(("Kaufpreis:", "2500", "Euro"), ("Mehrwertsteuer:", "19", "%"),
          ("Nettopreis:", "2100,84", "Euro"), ("Mehrwertsteuer:", "399,16", "Euro")), "", 0),
    ("net price read leniently, as the window reads it", "de_DE.UTF-8",
     ["--nettopreis", " 1.190,00 €", "--satz", "19 %"],
     rows(("Kaufpreis:", "1.190,00", "Euro"), ("Mehrwertsteuer:", "19", "%"),
          ("Nettopreis:", "1000,00", "Euro"), ("Mehrwertsteuer:", "190,00", "Euro")), "", 0),
    ("net price with a rate, point locale", "en_US.UTF-8", ["--nettopreis=2,500.00", "--satz", "7"],
     rows(("Kaufpreis:", "2,500.00", "Euro"), ("Mehrwertsteuer:", "7", "%"),
          ("Nettopreis:", "2336.45", "Euro"), ("Mehrwertsteuer:", "163.55", "Euro")), "", 0),
    ("negative price", "de_DE.UTF-8", ["--nettopreis", "-119"],
     rows(("Kaufpreis:", "-119", "Euro"), ("Mehrwertsteuer:", "19", "%"),
          ("Nettopreis:", "-100,00", "Euro"), ("Mehrwertsteuer:", "-19,00", "Euro")), "", 0),
    ("a point in a comma locale is not guessed at", "de_DE.UTF-8", ["--nettopreis", "12.50"],
     "", NOT_AN_AMOUNT.format("12.50", "Kaufpreis"), 2),
    ("a comma in a point locale is not guessed at", "en_US.UTF-8", ["--nettopreis", "12,50"],
     "", NOT_AN_AMOUNT.format("12,50", "Kaufpreis"), 2),
    ("bad rate", "de_DE.UTF-8", ["--nettopreis", "100", "--satz", "19 €"],
     "", "„19 €“ ist kein gültiger Prozentsatz im Feld „Mehrwertsteuersatz“.", 2),
    ("rate of -100 %", "de_DE.UTF-8", ["--nettopreis", "100", "--satz", "-100"],
     "", "Das Feld „Mehrwertsteuersatz“ darf nicht -100 % sein: Der Kaufpreis müsste durch null geteilt werden.",
     2),
    ("salary, deductions left out are 0", "de_DE.UTF-8", ["--gehalt", "1000", "--abzug", "600", "--abzug", "500"],
     salary("1000", ["600", "500"] + ZEROS[2:], ["60,00", "50,00"] + ZEROS[2:], "-100,00", "-10,00"), "", 0),
    ("salary, point locale", "en_US.UTF-8", ["--gehalt", "3,000", "--abzug", "300.5"],
     salary("3,000", ["300.5"] + ["0.00"] * 7, ["10.02"] + ["0.00"] * 7, "2699.50", "89.98"), "", 0),
    ("the zero guard: a gross of exactly 0,00 is taken as 0,01", "de_DE.UTF-8", ["--gehalt", "0,00"],
     salary("0,01", ZEROS, ZEROS, "0,01", "100,00"), "", 0),
    ("a gross of 0 otherwise", "de_DE.UTF-8", ["--gehalt", "0"],
     "", "Das Feld „Bruttogehalt“ darf nicht null sein: Die Anteile müssten durch null geteilt werden.", 2),
    ("a bad deduction is named", "de_DE.UTF-8", ["--gehalt", "1000"] + ["--abzug", "1"] * 3 + ["--abzug", "x"],
     "", NOT_AN_AMOUNT.format("x", "Arbeitslosenversicherung"), 2),
    ("too large a result", "de_DE.UTF-8", ["--gehalt", "1E-300", "--abzug", "1E+300"],
     "", "Mit dem Wert im Feld „Bruttogehalt“ wäre das Ergebnis zu groß, um es anzuzeigen.", 2),
    ("eight deductions at most", "de_DE.UTF-8", ["--gehalt", "1"] + ["--abzug", "0"] * 9,
     "", "quotello: Höchstens 8 Abzüge, hier sind es 9.", 2),
    ("rate without a price", "de_DE.UTF-8", ["--satz", "7"], "", "quotello: „--satz“ gilt nur mit „--nettopreis“.", 2),
    ("deduction without a gross", "de_DE.UTF-8", ["--abzug", "7"],
     "", "quotello: „--abzug“ gilt nur mit „--gehalt“.", 2),
    ("both calculators", "de_DE.UTF-8", ["--nettopreis", "1", "--gehalt", "1"],
     "", "quotello: Entweder „--nettopreis“ oder „--gehalt“, nicht beide.", 2),
    ("a price twice", "de_DE.UTF-8", ["--nettopreis", "1", "--nettopreis", "2"],
     "", "quotello: „--nettopreis“ steht mehr als einmal da.", 2),
    ("a price without its value", "de_DE.UTF-8", ["--nettopreis"], "", "quotello: Nach „--nettopreis“ fehlt ein Wert.", 2),
]

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG",
                                                         "LC_NUMERIC", "LANGUAGE")}
failures = 0
for tag, locale, arguments, stdout, stderr_line, status in TABLE:
    done = subprocess.run([program, *arguments], env={**env, "LC_ALL": locale}, capture_output=True, timeout=30)
    out = done.stdout.decode()
    err = done.stderr.decode().split("\n")[0]
    if (out, err, done.returncode) != (stdout, stderr_line, status):
        failures += 1
        print(f"FAIL: {tag}: quotello {arguments} in {locale}\n  status {done.returncode}, expected {status}\n"
              f"  stdout {out!r}\n  expected {stdout!r}\n  stderr {err!r}\n  expected {stderr_line!r}")
    else:
        print(f"ok: {tag}")
if failures:
    print(f"{failures} of {len(TABLE)} rows failed")
    sys.exit(1)
