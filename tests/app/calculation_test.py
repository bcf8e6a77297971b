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
import tempfile

# The user's data folder: the suite's own, else one of this run's, empty, so
# that no year of the user's counts; and the day, the suite's, else one of
# its own, so that no row reads the calendar.
DATA_HOME = os.environ.get("XDG_DATA_HOME") or tempfile.mkdtemp(prefix="quotello-data-")
TODAY = os.environ.get("QUOTELLO_TODAY") or "2026-06-15"

program = sys.argv[1]


def rows(*cells):
    return "".join("\t".join(row) + "\n" for row in cells)


def salary(gross, deductions, shares, remaining, remaining_share):
    captions = ["Lohnsteuer:", "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenvers:",
                "Pflegeversicherung:", "Kirchensteuer:", "Solidaritätszuschlag:", "Sonstiges:"]
    cells = [("Bruttogehalt:", gross, "Euro")]
    for caption, amount, share in zip(captions, deductions, shares):
        cells += [(caption, amount, "Euro", share, "%")]
    cells += [("Es verbleiben:", remaining, "Euro", remaining_share, "%")]
    return rows(*cells)


def usage(error):
    """A usage error: what is wrong, and where to read more."""
    return f"quotello: {error}\nAufruf und Optionen: quotello --help\n"


ZEROS = ["0,00"] * 8
GROSS_ZERO = "Ein Bruttogehalt von 0 hat keine gesetzlichen Abzüge: Bitte ein Bruttogehalt über 0 angeben."
MARCH_AVERAGE = ("quotello: Die Einmalzahlung gehört für die Sozialversicherung zum Dezember 2025 (Märzklausel). "
                 "Ihren Beitrag zur Krankenversicherung rechnet Quotello dort mit dem durchschnittlichen Zusatzbeitrag "
                 "von 2025, 2,5 %; den der Krankenkasse im Dezember 2025 nimmt „--zusatzbeitrag-vorjahr“ an.")
NOT_AN_AMOUNT = "„{}“ ist kein gültiger Betrag im Feld „{}“."
# What follows it, in a German locale.
HOW_TO_WRITE_AN_AMOUNT = ("\n\nBitte geben Sie einen Betrag ein, zum Beispiel „1234,56“ oder „1.234,56“. Das Komma "
                          "„,“ trennt die Nachkommastellen ab, der Punkt „.“ steht nur zwischen Dreiergruppen von "
                          "Ziffern vor ihm. Ein negativer Betrag beginnt mit einem Minuszeichen, zum Beispiel "
                          "„-12,50“.")
# The same on a table's one line for a bad line.
ONE_LINE_HOW_TO = HOW_TO_WRITE_AN_AMOUNT.replace("\n\n", " ")

# (tag, LC_ALL, arguments, stdout, stderr (its first line, or all of a
# usage error), status)
TABLE = [
    ("net price, comma locale", "de_DE.UTF-8", ["--nettopreis", "2500"],
     rows(("Kaufpreis:", "2500,00", "Euro"), ("Mehrwertsteuersatz:", "19", "%"),
          ("Nettopreis:", "2100,84", "Euro"), ("Mehrwertsteuer:", "399,16", "Euro")), "", 0),
    ("net price read leniently, as the window reads it, and printed as read", "de_DE.UTF-8",
     ["--nettopreis", " 1.190,- €", "--satz", "19 %"],
     rows(("Kaufpreis:", "1190,00", "Euro"), ("Mehrwertsteuersatz:", "19", "%"),
          ("Nettopreis:", "1000,00", "Euro"), ("Mehrwertsteuer:", "190,00", "Euro")), "", 0),
    ("net price with a rate, point locale", "en_US.UTF-8", ["--nettopreis=2,500.00", "--satz", "7"],
     rows(("Kaufpreis:", "2500.00", "Euro"), ("Mehrwertsteuersatz:", "7", "%"),
          ("Nettopreis:", "2336.45", "Euro"), ("Mehrwertsteuer:", "163.55", "Euro")), "", 0),
    ("negative price with the typographic minus", "de_DE.UTF-8", ["--nettopreis", "\u2212119"],
     rows(("Kaufpreis:", "-119,00", "Euro"), ("Mehrwertsteuersatz:", "19", "%"),
          ("Nettopreis:", "-100,00", "Euro"), ("Mehrwertsteuer:", "-19,00", "Euro")), "", 0),
    ("a negative price is a value, not an option", "de_DE.UTF-8", ["--nettopreis", "-1,19e3", "--satz", "-,5"],
     rows(("Kaufpreis:", "-1190,00", "Euro"), ("Mehrwertsteuersatz:", "-0,5", "%"),
          ("Nettopreis:", "-1195,98", "Euro"), ("Mehrwertsteuer:", "5,98", "Euro")), "", 0),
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
     salary("1000,00", ["600,00", "500,00"] + ZEROS[2:], ["60,00", "50,00"] + ZEROS[2:], "-100,00", "-10,00"), "", 0),
    ("salary, point locale", "en_US.UTF-8", ["--gehalt", "3,000", "--abzug", "300.5"],
     salary("3000.00", ["300.50"] + ["0.00"] * 7, ["10.02"] + ["0.00"] * 7, "2699.50", "89.98"), "", 0),
    ("salary, French grouping and the typographic minus", "fr_FR.UTF-8",
     ["--gehalt", "3 000,00", "--abzug", "\u2212450"],
     salary("3000,00", ["-450,00"] + ZEROS[1:], ["-15,00"] + ZEROS[1:], "3450,00", "115,00"), "", 0),
    ("the zero guard: a gross of exactly 0,00 is taken as 0,01", "de_DE.UTF-8", ["--gehalt", "0,00"],
     salary("0,01", ZEROS, ZEROS, "0,01", "100,00"), "", 0),
    ("a gross of 0 otherwise", "de_DE.UTF-8", ["--gehalt", "0"],
     "", "Das Feld „Bruttogehalt“ darf nicht null sein: Die Anteile müssten durch null geteilt werden.", 2),
    ("a bad deduction is named", "de_DE.UTF-8", ["--gehalt", "1000"] + ["--abzug", "1"] * 3 + ["--abzug", "x"],
     "", NOT_AN_AMOUNT.format("x", "Arbeitslosenversicherung"), 2),
    ("too large a result", "de_DE.UTF-8", ["--gehalt", "1E-300", "--abzug", "1E+300"],
     "", "Mit dem Wert im Feld „Bruttogehalt“ wäre das Ergebnis zu groß, um es anzuzeigen.", 2),
    ("eight deductions at most", "de_DE.UTF-8", ["--gehalt", "1"] + ["--abzug", "0"] * 9,
     "", usage("Höchstens 8 Abzüge, hier sind es 9."), 2),
    ("rate without a price", "de_DE.UTF-8", ["--satz", "7"], "", usage("„--satz“ gilt nur mit „--nettopreis“."), 2),
    ("deduction without a gross", "de_DE.UTF-8", ["--abzug", "7"], "", usage("„--abzug“ gilt nur mit „--gehalt“."), 2),
    ("the version is not printed beside a calculation", "de_DE.UTF-8", ["--nettopreis", "2500", "--version"], "",
     usage("Entweder „--version“ oder eine Rechnung, nicht beide."), 2),
    ("nor is a calculation beside the version", "de_DE.UTF-8", ["-v", "--gehalt", "3000"], "",
     usage("Entweder „--version“ oder eine Rechnung, nicht beide."), 2),
    ("both calculators", "de_DE.UTF-8", ["--nettopreis", "1", "--gehalt", "1"],
     "", usage("Entweder „--nettopreis“ oder „--gehalt“, nicht beide."), 2),
    ("a price twice", "de_DE.UTF-8", ["--nettopreis", "1", "--nettopreis", "2"],
     "", usage("„--nettopreis“ steht mehr als einmal da."), 2),
    ("a price missing at the end", "de_DE.UTF-8", ["--nettopreis"], "", usage("„--nettopreis“ braucht einen Preis."), 2),
    ("a price missing before another option", "de_DE.UTF-8", ["--nettopreis", "--satz", "7"],
     "", usage("„--nettopreis“ braucht einen Preis."), 2),
    ("a rate missing", "de_DE.UTF-8", ["--nettopreis", "1", "--satz"], "", usage("„--satz“ braucht einen Prozentsatz."), 2),
    ("a gross missing", "de_DE.UTF-8", ["--gehalt", "--abzug", "1"], "", usage("„--gehalt“ braucht ein Bruttogehalt."), 2),
    ("a deduction missing", "de_DE.UTF-8", ["--gehalt", "1", "--abzug"], "", usage("„--abzug“ braucht einen Betrag."), 2),
    ("an unknown option as typed", "de_DE.UTF-8", ["--nettopreis", "1", "--brutto"], "",
     usage("Unbekannte Option „--brutto“."), 2),
    ("help takes no value, said in German", "de_DE.UTF-8", ["--help=foo"], "", usage("„--help“ nimmt keinen Wert."), 2),
    # The deductions the law makes: 5.000 € x 8,55 % health, 9,3 % pension,
    # 1,3 % unemployment, 2,4 % care (childless), and the plan's wage tax.
    ("statutory deductions, 2026", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--zusatzbeitrag", "2,5"],
     salary("5000,00", ["785,83", "427,50", "465,00", "65,00", "120,00", "0,00", "0,00", "0,00"],
            ["15,72", "8,55", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "3136,67", "62,73"), "", 0),
    # A parent of a grown-up child: care 1,8 % of 3.500 €, no surcharge.
    ("statutory deductions of a parent", "de_DE.UTF-8",
     ["--gehalt", "3500", "--gesetzlich", "--jahr", "2026", "--eltern"],
     salary("3500,00", ["411,58", "306,25", "325,50", "45,50", "63,00", "0,00", "0,00", "0,00"],
            ["11,76", "8,75", "9,30", "1,30", "1,80", "0,00", "0,00", "0,00"], "2348,17", "67,09"), "", 0),
    ("statutory: a gross of 0 is asked for, not called a Minijob", "de_DE.UTF-8",
     ["--gehalt", "0", "--gesetzlich", "--jahr", "2026"], "",
     usage(GROSS_ZERO), 2),
    # As people type: digit groups with blanks (DIN 5008), a Minijob's
    # message with the amount as read, a third decimal refused, a unit or
    # digits the shell split off their number.
    ("statutory: digit groups with blanks, as DIN 5008 writes them", "de_DE.UTF-8",
     ["--gehalt", "4 000 €", "--gesetzlich", "--jahr", "2026"],
     salary("4000,00", ["524,50", "350,00", "372,00", "52,00", "96,00", "0,00", "0,00", "0,00"],
            ["13,11", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "2605,50", "65,14"), "", 0),
    ("statutory: blanks and points as groups at once are refused", "de_DE.UTF-8",
     ["--gehalt", "1 000.000", "--gesetzlich", "--jahr", "2026"], "",
     usage(NOT_AN_AMOUNT.format("1 000.000", "Bruttogehalt") + HOW_TO_WRITE_AN_AMOUNT), 2),
    ("statutory: a Minijob names the amount as it was read", "de_DE.UTF-8",
     ["--gehalt", "4,000", "--gesetzlich", "--jahr", "2026"], "",
     usage("Ein Bruttogehalt von 4,00 Euro im Monat ist 2026 ein Minijob (bis 603,00 Euro im Monat): Seine Abzüge "
           "hängen von Angaben ab, nach denen Quotello nicht fragt (der Pauschalsteuer des Arbeitgebers, der Befreiung "
           "von der Rentenversicherung). Die Abzüge von der Lohnabrechnung nimmt „--abzug“ an."), 2),
    ("statutory: a year's Minijob, as read", "de_DE.UTF-8",
     ["--gehalt", "7000", "--gesetzlich", "--jahr", "2026", "--zeitraum", "jahr"], "",
     usage("Ein Bruttogehalt von 7000,00 Euro im Jahr ist 2026 ein Minijob (bis 603,00 Euro im Monat): Seine Abzüge "
           "hängen von Angaben ab, nach denen Quotello nicht fragt (der Pauschalsteuer des Arbeitgebers, der Befreiung "
           "von der Rentenversicherung). Die Abzüge von der Lohnabrechnung nimmt „--abzug“ an."), 2),
    ("statutory: a third decimal is refused, not computed", "de_DE.UTF-8",
     ["--gehalt", "4000,555", "--gesetzlich", "--jahr", "2026"], "",
     usage("Das Bruttogehalt „4000,555“ hat mehr als zwei Nachkommastellen: Gesetzliche Abzüge rechnet Quotello von "
           "einem Betrag in Euro und Cent, etwa 2500,55."), 2),
    ("statutory: a unit apart from its number", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--zusatzbeitrag", "2,9", "%"], "",
     usage("„%“ steht für sich, nach „--zusatzbeitrag 2,9“: Zahl und Einheit bitte zusammen oder in "
           "Anführungszeichen schreiben, etwa „--zusatzbeitrag 2,9%“ oder „--zusatzbeitrag '2,9 %'“."), 2),
    ("statutory: digits apart from their number", "de_DE.UTF-8",
     ["--gehalt", "4", "000", "--gesetzlich"], "",
     usage("„000“ steht für sich, nach „--gehalt 4“: Eine Zahl mit Leerzeichen bitte in Anführungszeichen "
           "schreiben, etwa „--gehalt '4 000'“."), 2),
    # 1 is no factor, as the help says: the same as none.
    ("a factor of 1 is none", "de_DE.UTF-8",
     ["--gehalt", "3500", "--gesetzlich", "--jahr", "2026", "--eltern", "--steuerklasse", "4", "--faktor", "1"],
     salary("3500,00", ["411,58", "306,25", "325,50", "45,50", "63,00", "0,00", "0,00", "0,00"],
            ["11,76", "8,75", "9,30", "1,30", "1,80", "0,00", "0,00", "0,00"], "2348,17", "67,09"), "", 0),
    # The transition range: the employee's share of 2000 / 1397 x 897 €.
    ("statutory deductions in the transition range, point locale", "en_US.UTF-8",
     ["--gehalt=1,500.00", "--gesetzlich", "--jahr", "2026", "--unter-23"],
     salary("1500.00", ["9.91", "112.37", "119.43", "16.69", "23.12", "0.00", "0.00", "0.00"],
            ["0.66", "7.49", "7.96", "1.11", "1.54", "0.00", "0.00", "0.00"], "1218.48", "81.23"), "", 0),
    # A year in Saxony with church tax: 9 % of the plan's base, 2,9 % care.
    ("statutory deductions for a year in Saxony", "de_DE.UTF-8",
     ["--gehalt", "60000", "--gesetzlich", "--jahr", "2025", "--zeitraum", "jahr", "--bundesland", "sn", "--kirche"],
     salary("60000,00", ["9459,00", "5130,00", "5580,00", "780,00", "1740,00", "851,31", "0,00", "0,00"],
            ["15,77", "8,55", "9,30", "1,30", "2,90", "1,42", "0,00", "0,00"], "36459,69", "60,77"), "", 0),
    # The employer's rows after the salary's: 5.000 € x 8,75 % health, 9,3 %
    # pension, 1,3 % unemployment, 1,8 % care, 0,15 % insolvency levy, U1 1,6 %
    # and U2 0,44 %: 6.167 € in all.
    ("what the employer pays", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--arbeitgeber", "--umlage1", "1,6", "--umlage2", "0,44 %"],
     salary("5000,00", ["782,41", "437,50", "465,00", "65,00", "120,00", "0,00", "0,00", "0,00"],
            ["15,65", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "3130,09", "62,60")
     + "Arbeitgeber Krankenversicherung:\t437,50\tEuro\nArbeitgeber Rentenversicherung:\t465,00\tEuro\n"
       "Arbeitgeber Arbeitslosenvers:\t65,00\tEuro\nArbeitgeber Pflegeversicherung:\t90,00\tEuro\n"
       "Insolvenzgeldumlage:\t7,50\tEuro\nUmlage U1:\t80,00\tEuro\nUmlage U2:\t22,00\tEuro\n"
       "Gesamtkosten Arbeitgeber:\t6167,00\tEuro\n", "", 0),
    # The smallest gross that leaves 2.500 €: 3.804,78 € leaves 2.500,00, a cent
    # less 2.499,99; printed as "--gehalt 3804,78" prints it.
    ("the gross for a wanted net", "de_DE.UTF-8", ["--netto", "2.500,00", "--gesetzlich", "--jahr", "2026"],
     salary("3804,78", ["477,25", "332,92", "353,84", "49,46", "91,31", "0,00", "0,00", "0,00"],
            ["12,54", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "2500,00", "65,71"), "", 0),
    # A trainee at 300 € pays nothing; the employer the whole of each
    # contribution: 17,5 %, 18,6 %, 2,6 % and 4,2 % of 300 €, and 0,15 %.
    ("a trainee's small pay", "de_DE.UTF-8",
     ["--gehalt", "300", "--gesetzlich", "--jahr", "2026", "--beschaeftigung", "azubi", "--arbeitgeber"],
     salary("300,00", ["0,00"] * 8, ["0,00"] * 8, "300,00", "100,00")
     + "Arbeitgeber Krankenversicherung:\t52,50\tEuro\nArbeitgeber Rentenversicherung:\t55,80\tEuro\n"
       "Arbeitgeber Arbeitslosenvers:\t7,80\tEuro\nArbeitgeber Pflegeversicherung:\t12,60\tEuro\n"
       "Insolvenzgeldumlage:\t0,45\tEuro\nUmlage U1:\t0,00\tEuro\nUmlage U2:\t0,00\tEuro\n"
       "Gesamtkosten Arbeitgeber:\t429,15\tEuro\n", "", 0),
    # A working student's 945,62 € lose 9,3 % of 2000 / 1397 x 342,62 € =
    # 45,62 € and leave 900,00 €; a cent less leaves 899,99 €.
    ("a working student's gross for a net", "de_DE.UTF-8",
     ["--netto", "900", "--gesetzlich", "--jahr", "2026", "--beschaeftigung", "Werkstudent"],
     salary("945,62", ["0,00", "0,00", "45,62", "0,00", "0,00", "0,00", "0,00", "0,00"],
            ["0,00", "0,00", "4,82", "0,00", "0,00", "0,00", "0,00", "0,00"], "900,00", "95,18"), "", 0),
    ("a civil servant without premiums", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--beschaeftigung", "beamter"], "",
     usage("Beamte sind mit der Beihilfe des Dienstherrn privat kranken- und pflegeversichert: Bitte die "
           "Monatsbeiträge zur privaten Kranken- und Pflegeversicherung angeben, wie die Versicherung sie "
           "bescheinigt. Beamte in der gesetzlichen Krankenversicherung oder mit freier Heilfürsorge rechnet "
           "Quotello nicht."), 2),
    ("a setting the kind has no place for", "de_DE.UTF-8",
     ["--gehalt", "1000", "--gesetzlich", "--jahr", "2026", "--beschaeftigung", "azubi", "--ohne-av"], "",
     usage("„--ohne-av“ gibt es für Auszubildende nicht: Sie sind in jeder Sozialversicherung gesetzlich "
           "pflichtversichert."), 2),
    ("a wanted net needs the statutory deductions", "de_DE.UTF-8", ["--netto", "2500"], "",
     usage("„--netto“ gilt nur mit „--gesetzlich“: Das Bruttogehalt zu einem Netto folgt aus den gesetzlichen "
           "Abzügen."), 2),
    ("a wanted net or a gross, not both", "de_DE.UTF-8", ["--netto", "2500", "--gehalt", "4000", "--gesetzlich", "--jahr", "2026"], "",
     usage("Entweder „--netto“ oder „--gehalt“, nicht beide."), 2),
    ("a wanted net that a Minijob brings", "de_DE.UTF-8", ["--netto", "500", "--gesetzlich", "--jahr", "2026"], "",
     usage("Ein Nettogehalt von „500“ bringt 2026 schon ein Minijob (bis 603,00 Euro im Monat): Seine Abzüge hängen "
           "von Angaben ab, nach denen Quotello nicht fragt."), 2),
    # Privately insured at 350 € and 49 € a month: the employer pays half of
    # each; the plan's wage tax with those premiums is 714,91 €.
    ("privately insured, with the employer's subsidy", "de_DE.UTF-8",
     ["--gehalt", "4400", "--gesetzlich", "--jahr", "2026", "--pkv-kranken", "350", "--pkv-pflege", "49",
      "--arbeitgeber"],
     salary("4400,00", ["714,91", "175,00", "409,20", "57,20", "24,50", "0,00", "0,00", "0,00"],
            ["16,25", "3,98", "9,30", "1,30", "0,56", "0,00", "0,00", "0,00"], "3019,19", "68,62")
     + "Arbeitgeber Krankenversicherung:\t175,00\tEuro\nArbeitgeber Rentenversicherung:\t409,20\tEuro\n"
       "Arbeitgeber Arbeitslosenvers:\t57,20\tEuro\nArbeitgeber Pflegeversicherung:\t24,50\tEuro\n"
       "Insolvenzgeldumlage:\t6,60\tEuro\nUmlage U1:\t0,00\tEuro\nUmlage U2:\t0,00\tEuro\n"
       "Gesamtkosten Arbeitgeber:\t5072,50\tEuro\n", "", 0),
    ("the statutory insurance's settings with a private one", "de_DE.UTF-8",
     ["--gehalt", "4400", "--gesetzlich", "--jahr", "2026", "--pkv-kranken", "350", "--pkv-pflege", "49", "--zusatzbeitrag", "2,5"], "",
     usage("„--zusatzbeitrag-vorjahr“, „--kinder“, „--eltern“, „--unter-23“ und „--zusatzbeitrag“ zählen nur in der "
           "gesetzlichen Kranken- und Pflegeversicherung: Mit einer privaten fallen sie weg."), 2),
    # Private care alone would leave the statutory health insurance unpaid;
    # private health alone the care insurance.
    ("private care beside the statutory health insurance", "de_DE.UTF-8",
     ["--gehalt", "7000", "--gesetzlich", "--jahr", "2026", "--pkv-pflege", "80"], "",
     usage("Gesetzlich krankenversichert, aber privat pflegeversichert: Diesen seltenen Fall rechnet Quotello nicht, "
           "denn der Programmablaufplan der Lohnsteuer kennt die gesetzliche Krankenversicherung nur mit der "
           "gesetzlichen Pflegeversicherung. Privat Krankenversicherte geben beide Beiträge an."), 2),
    ("private health without its care premium", "de_DE.UTF-8",
     ["--gehalt", "7000", "--gesetzlich", "--jahr", "2026", "--pkv-kranken", "400"], "",
     usage("Wer privat krankenversichert ist, ist auch privat pflegeversichert: Bitte auch den Monatsbeitrag zur "
           "privaten Pflegeversicherung angeben, wie die Versicherung ihn bescheinigt."), 2),
    ("the employer's rows need the statutory deductions", "de_DE.UTF-8", ["--gehalt", "5000", "--arbeitgeber"], "",
     usage("„--arbeitgeber“ gilt nur mit „--gesetzlich“: Was der Arbeitgeber zahlt, folgt aus dem Gesetz."), 2),
    ("statutory: a levy above 10 %", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--arbeitgeber", "--umlage2", "12"], "",
     usage("Die Umlage U2 „12“ ist kein Prozentsatz von 0 bis 10 mit höchstens drei Nachkommastellen, wie ihn die "
           "Krankenkasse nennt, etwa 1,6."), 2),
    ("statutory: a factor outside class IV", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--faktor", "0,9"],
     "", usage("Einen Faktor gibt es nur in Steuerklasse IV: Ehepaare, die beide in Steuerklasse IV sind, können ihn "
               "beim Finanzamt beantragen."), 2),
    ("statutory: a Minijob", "de_DE.UTF-8", ["--gehalt", "603", "--gesetzlich", "--jahr", "2026"], "",
     usage("Ein Bruttogehalt von 603,00 Euro im Monat ist 2026 ein Minijob (bis 603,00 Euro im Monat): Seine Abzüge "
           "hängen von Angaben ab, nach denen Quotello nicht fragt (der Pauschalsteuer des Arbeitgebers, der Befreiung "
           "von der Rentenversicherung). Die Abzüge von der Lohnabrechnung nimmt „--abzug“ an."), 2),
    ("statutory: a year without a plan", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2024"], "",
     usage("Für das Jahr „2024“ kennt Quotello die gesetzlichen Abzüge nicht, nur für 2025 und 2026: etwa mit „--jahr 2026“. "
           "Ein Jahr kommt als Ordner „2024“ hinzu, mit dem Lohnsteuerplan des Bundesfinanzministeriums "
           "(Lohnsteuer2024.xml) und den Werten des Jahres (figures.toml), in „"
           + DATA_HOME + "/quotello/years“. „--jahre“ zeigt die Jahre, die Quotello kennt."), 2),
    ("statutory: a tax class", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--steuerklasse", "7"], "",
     usage("Die Steuerklasse „7“ gibt es nicht: Steuerklassen sind 1 bis 6."), 2),
    ("statutory: church without a Land", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--kirche"], "",
     usage("Für die Kirchensteuer braucht Quotello das Bundesland: In Bayern und Baden-Württemberg beträgt sie 8 %, "
           "sonst 9 % der Lohnsteuer."), 2),
    ("statutory: an unknown Land", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--bundesland", "XY"], "",
     usage("Das Bundesland „XY“ kennt Quotello nicht: Die Kürzel sind BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, "
           "SL, SN, ST, SH und TH."), 2),
    ("statutory: an additional rate above 10 %", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--zusatzbeitrag", "10,5"], "",
     usage("Der Zusatzbeitrag „10,5“ ist kein Prozentsatz von 0 bis 10 mit höchstens zwei Nachkommastellen, wie ihn "
           "die Krankenkasse nennt, etwa 2,9."), 2),
    ("statutory: a negative number of children", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--kinder", "-1"], "",
     usage("Die Zahl der Kinder „-1“ ist keine ganze Zahl von 0 bis 99, etwa 2."), 2),
    ("statutory: child allowances not in halves", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--kinderfreibetraege", "0,3"], "",
     usage("Die Kinderfreibeträge „0,3“ sind keine Zahl von 0 bis 99 in halben Schritten, etwa 1 oder 1,5."), 2),
    ("statutory: a period", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--zeitraum", "woche"], "",
     usage("Den Zeitraum „woche“ kennt Quotello nicht: Das Bruttogehalt gilt für einen „monat“ oder ein „jahr“."), 2),
    ("statutory: a gross that is not a number", "de_DE.UTF-8", ["--gehalt", "12.50", "--gesetzlich", "--jahr", "2026"], "",
     "quotello: " + NOT_AN_AMOUNT.format("12.50", "Bruttogehalt"), 2),
    ("statutory: a negative gross", "de_DE.UTF-8", ["--gehalt", "-5000", "--gesetzlich", "--jahr", "2026"], "",
     usage("Das Bruttogehalt „-5000“ ist negativ: Gesetzliche Abzüge rechnet Quotello von einem Gehalt über der "
           "Minijob-Grenze."), 2),
    ("statutory: not with deductions", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--abzug", "1"], "",
     usage("Entweder „--gesetzlich“ oder „--abzug“, nicht beide: Die gesetzlichen Abzüge rechnet Quotello selbst; "
           "einen Abzug dazu nimmt „--sonstiges“ an."), 2),
    # "Sonstiges" beside the law's deductions, as the window keeps it: the
    # seven of 5.000 € as above, and 40 € more; 3.130,09 - 40 = 3.090,09 €.
    ("statutory deductions and another", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--sonstiges", "40"],
     salary("5000,00", ["782,41", "437,50", "465,00", "65,00", "120,00", "0,00", "0,00", "40,00"],
            ["15,65", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,80"], "3090,09", "61,80"), "", 0),
    # The net is what the law's deductions leave; "Sonstiges" comes off it.
    ("a wanted net and another deduction", "de_DE.UTF-8",
     ["--netto", "2500", "--gesetzlich", "--jahr", "2026", "--sonstiges", "100"],
     salary("3804,78", ["477,25", "332,92", "353,84", "49,46", "91,31", "0,00", "0,00", "100,00"],
            ["12,54", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "2,63"], "2400,00", "63,08"), "", 0),
    # What remains of 100 € more: 53,67 € (the core's test derives it).
    ("what remains of a raise", "de_DE.UTF-8", ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--mehr", "100"],
     salary("4000,00", ["524,50", "350,00", "372,00", "52,00", "96,00", "0,00", "0,00", "0,00"],
            ["13,11", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "2605,50", "65,14")
     + "Von 100 € mehr bleiben:\t53,67\tEuro\t53,67\t%\n", "", 0),
    # A Christmas payment of 4.000 € with 4.000 € in February: the month's
    # rows with it, health's room too small, so at 2025's 8,55 % for the
    # payment (the core's test derives each), and what remains of it; the
    # employer's U1 of the 4.000 € alone. Standard error says which rate
    # December 2025 takes.
    ("a one-off payment under the March clause", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "4.000", "--im-monat", "2",
      "--arbeitgeber", "--umlage1", "1,6"],
     salary("8000,00", ["1520,50", "692,00", "744,00", "104,00", "192,00", "0,00", "0,00", "0,00"],
            ["19,01", "8,65", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "4747,50", "59,34")
     + "Von der Einmalzahlung bleiben:\t2142,00\tEuro\t53,55\t%\n"
       "Arbeitgeber Krankenversicherung:\t692,00\tEuro\nArbeitgeber Rentenversicherung:\t744,00\tEuro\n"
       "Arbeitgeber Arbeitslosenvers:\t104,00\tEuro\nArbeitgeber Pflegeversicherung:\t144,00\tEuro\n"
       "Insolvenzgeldumlage:\t12,00\tEuro\nUmlage U1:\t64,00\tEuro\nUmlage U2:\t0,00\tEuro\n"
       "Gesamtkosten Arbeitgeber:\t9760,00\tEuro\n", MARCH_AVERAGE + "\n", 0),
    # The same with December 2025's own rate: 2,9 % makes health 8,75 % of
    # 4.000 € there, 350,00 + 350,00; --zusatzbeitrag 2,9 alone changes
    # only February's 2026 rate, which is already 2,9 %.
    ("the March clause with December's rate given", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "4.000", "--im-monat", "2",
      "--zusatzbeitrag-vorjahr", "2,9"],
     salary("8000,00", ["1520,50", "700,00", "744,00", "104,00", "192,00", "0,00", "0,00", "0,00"],
            ["19,01", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "4739,50", "59,24")
     + "Von der Einmalzahlung bleiben:\t2134,00\tEuro\t53,35\t%\n",
     "quotello: Die Einmalzahlung gehört für die Sozialversicherung zum Dezember 2025 (Märzklausel). Ihren Beitrag "
     "zur Krankenversicherung rechnet Quotello dort mit dem Zusatzbeitrag von 2,9 %, wie angegeben.\n", 0),
    ("the March clause with this year's rate typed as its default", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "4.000", "--im-monat", "2",
      "--zusatzbeitrag", "2,9"],
     salary("8000,00", ["1520,50", "692,00", "744,00", "104,00", "192,00", "0,00", "0,00", "0,00"],
            ["19,01", "8,65", "9,30", "1,30", "2,40", "0,00", "0,00", "0,00"], "4747,50", "59,34")
     + "Von der Einmalzahlung bleiben:\t2142,00\tEuro\t53,55\t%\n", MARCH_AVERAGE + "\n", 0),
    ("December's rate without a payment", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--zusatzbeitrag-vorjahr", "2,9"], "",
     usage("„--zusatzbeitrag-vorjahr“ zählt nur für eine Einmalzahlung, die nach der Märzklausel zum Dezember des "
           "Vorjahres gehört: Bitte ihren Betrag mit „--einmalzahlung“ angeben."), 2),
    # A civil servant bears nothing the March clause could give to 2024.
    ("a civil servant's payment in February 2025", "de_DE.UTF-8",
     ["--gehalt", "6000", "--gesetzlich", "--jahr", "2025", "--beschaeftigung", "beamter", "--pkv-kranken", "300",
      "--pkv-pflege", "40", "--einmalzahlung", "10000", "--im-monat", "2"],
     # The premiums in full, no contribution; the wage tax the plan's, as in December.
     salary("16000,00", ["5618,00", "300,00", "0,00", "0,00", "40,00", "0,00", "230,67", "0,00"],
            ["35,11", "1,88", "0,00", "0,00", "0,25", "0,00", "1,44", "0,00"], "9811,33", "61,32")
     + "Von der Einmalzahlung bleiben:\t5575,33\tEuro\t55,75\t%\n", "", 0),
    ("a one-off payment with a year's gross", "de_DE.UTF-8",
     ["--gehalt", "48000", "--gesetzlich", "--jahr", "2026", "--zeitraum", "jahr", "--einmalzahlung", "4000"], "",
     usage("Eine Einmalzahlung wird mit dem Gehalt eines Monats gezahlt, und ihre Abzüge sind die dieses Monats: "
           "Bitte mit einem Monatsgehalt rechnen, ohne „--zeitraum jahr“."), 2),
    ("a one-off payment with a wanted net", "de_DE.UTF-8",
     ["--netto", "2500", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "4000"], "",
     usage("Das Bruttogehalt zu einem Netto sucht Quotello ohne Einmalzahlung, denn was von ihr bleibt, hängt vom "
           "Gehalt ab, mit dem sie gezahlt wird: Bitte erst das Bruttogehalt suchen, dann mit ihm die Einmalzahlung "
           "rechnen."), 2),
    ("a month of payment without one", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--im-monat", "6"], "",
     usage("„--im-monat“ und „--beschaeftigt-seit“ zählen nur mit einer Einmalzahlung oder Abfindung: Bitte ihren "
           "Betrag mit „--einmalzahlung“ oder „--abfindung“ angeben."), 2),
    # A severance in June beside 4.500 € a month: taxed as other pay, no
    # contributions and no levies on it (the month's own are 4.500 €'s:
    # 8,75 %, 9,3 %, 1,3 %, 2,4 %; the insolvency levy 0,15 % of 4.500 €).
    # Its wage tax is the plan's, 7.802,16 less the month's own 650,16:
    # 7.152,00 €, and 20.000 − 7.152 = 12.848,00 € of it remain.
    ("a severance bears tax alone", "de_DE.UTF-8",
     ["--gehalt", "4500", "--gesetzlich", "--jahr", "2026", "--abfindung", "20000", "--im-monat", "6",
      "--arbeitgeber"],
     salary("24500,00", ["7802,16", "393,75", "418,50", "58,50", "108,00", "0,00", "0,00", "0,00"],
            ["31,85", "1,61", "1,71", "0,24", "0,44", "0,00", "0,00", "0,00"], "15719,09", "64,16")
     + "Von der Abfindung bleiben:\t12848,00\tEuro\t64,24\t%\n"
       "Arbeitgeber Krankenversicherung:\t393,75\tEuro\nArbeitgeber Rentenversicherung:\t418,50\tEuro\n"
       "Arbeitgeber Arbeitslosenvers:\t58,50\tEuro\nArbeitgeber Pflegeversicherung:\t81,00\tEuro\n"
       "Insolvenzgeldumlage:\t6,75\tEuro\nUmlage U1:\t0,00\tEuro\nUmlage U2:\t0,00\tEuro\n"
       "Gesamtkosten Arbeitgeber:\t25458,50\tEuro\n", "", 0),
    # A company car of 45.000 € and 18 km beside 4.500 €: 693 € of benefit,
    # taxed and insured as 5.193 € (8,75 %, 9,3 %, 1,3 %, 2,4 % of it), the
    # wage tax that of 5.193 €; "Sonstiges" takes the 693 € off, and 4.500 €
    # less the deductions, 2.535,27 €, are paid out.
    ("a company car's benefit, taxed and insured, not paid out", "de_DE.UTF-8",
     ["--gehalt", "4500", "--gesetzlich", "--jahr", "2026", "--dienstwagen", "45000", "--dienstwagen-km", "18"],
     salary("5193,00", ["835,25", "454,39", "482,95", "67,51", "124,63", "0,00", "0,00", "693,00"],
            ["16,08", "8,75", "9,30", "1,30", "2,40", "0,00", "0,00", "13,34"], "2535,27", "48,82")
     + "Geldwerter Vorteil Dienstwagen:\t693,00\tEuro\n", "", 0),
    # 200 € of 4.500 € into a company pension: the employer saves 21,15 %
    # of it and adds the law's 15 %, 30 €; 230 € go in, free of tax and of
    # contributions, so the month is taxed and insured as 4.300 € (8,75 %
    # 376,25, 9,3 % 399,90, 1,3 % 55,90, 2,4 % 103,20, the wage tax 4.300 €'s);
    # "Sonstiges" takes off the 230 € that go into the pension, and 4.500 −
    # 200 − the deductions, 2.765,67 €, are paid out.
    ("deferred compensation with the law's subsidy", "de_DE.UTF-8",
     ["--gehalt", "4500", "--gesetzlich", "--jahr", "2026", "--entgeltumwandlung", "200"],
     salary("4530,00", ["599,08", "376,25", "399,90", "55,90", "103,20", "0,00", "0,00", "230,00"],
            ["13,22", "8,31", "8,83", "1,23", "2,28", "0,00", "0,00", "5,08"], "2765,67", "61,05")
     + "Entgeltumwandlung Betriebsrente:\t200,00\tEuro\nZuschuss des Arbeitgebers zur Betriebsrente:\t30,00\tEuro\n",
     "", 0),
    ("a car's share the law does not name", "de_DE.UTF-8",
     ["--gehalt", "4500", "--gesetzlich", "--jahr", "2026", "--dienstwagen", "45000", "--dienstwagen-satz", "0,75"],
     "", usage("Der Satz des Dienstwagens „0,75“ ist keine Zahl von 0,25 bis 1, nur 1, 0,5 oder 0,25, etwa 0,5."), 2),
    ("a severance with a year's gross", "de_DE.UTF-8",
     ["--gehalt", "54000", "--gesetzlich", "--jahr", "2026", "--zeitraum", "jahr", "--abfindung", "20000"], "",
     usage("Eine Abfindung wird mit dem Gehalt eines Monats gezahlt, und ihre Lohnsteuer ist die dieses Monats: "
           "Bitte mit einem Monatsgehalt rechnen, ohne „--zeitraum jahr“."), 2),
    ("a severance with a wanted net", "de_DE.UTF-8",
     ["--netto", "3000", "--gesetzlich", "--jahr", "2026", "--abfindung", "20000"], "",
     usage("Das Bruttogehalt zu einem Netto sucht Quotello ohne Abfindung, denn was von ihr bleibt, hängt vom "
           "Gehalt ab, mit dem sie gezahlt wird: Bitte erst das Bruttogehalt suchen, dann mit ihm die Abfindung "
           "rechnen."), 2),
    # A job begun in July: without earlier pay, standard error says what is
    # assumed; earlier pay where the job began in January is refused.
    ("a bonus in a job begun in July, no earlier pay said", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "10000", "--beschaeftigt-seit", "7"],
     None,
     "quotello: Angenommen: kein Lohn früherer Arbeitgeber in diesem Jahr. Die Lohnsteuer auf die Einmalzahlung "
     "rechnet Quotello mit dem Jahreslohn ab Juli; den Lohn früherer Arbeitgeber nimmt „--frueherer-lohn“ an.\n", 0),
    ("earlier pay for a job of all the year", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "10000", "--frueherer-lohn", "24000"],
     "",
     usage("„--frueherer-lohn“ zählt nur, wo die Arbeit in diesem Jahr nach dem Januar begann, für die Lohnsteuer auf "
           "eine Einmalzahlung oder Abfindung: Bitte sie und „--beschaeftigt-seit“ angeben."), 2),
    ("a raise needs the statutory deductions", "de_DE.UTF-8", ["--gehalt", "4000", "--mehr", "100"], "",
     usage("„--mehr“ gilt nur mit „--gesetzlich“: Was von mehr Brutto bleibt, folgt aus den gesetzlichen Abzügen."),
     2),
    ("a raise that is not an amount", "de_DE.UTF-8",
     ["--gehalt", "4000", "--gesetzlich", "--jahr", "2026", "--mehr", "-100"], "",
     usage("„--mehr“ braucht einen Betrag in Euro über 0, etwa 100 oder 150,50; „-100“ ist keiner."), 2),
    ("another deduction needs the statutory ones", "de_DE.UTF-8", ["--gehalt", "5000", "--sonstiges", "40"], "",
     usage("„--sonstiges“ gilt nur mit „--gesetzlich“: Ohne die gesetzlichen Abzüge ist Sonstiges das achte "
           "„--abzug“."), 2),
    ("another deduction that is not a number", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--sonstiges", "4.0"], "",
     NOT_AN_AMOUNT.format("4.0", "Sonstiges"), 2),
    ("a levy without the employer's rows", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--umlage1", "1,6"], "",
     usage("„--umlage1“ gilt nur mit „--arbeitgeber“: Es zählt allein für die Kosten des Arbeitgebers."), 2),
    ("a gross of - without a table", "de_DE.UTF-8", ["--gehalt", "-", "--gesetzlich", "--jahr", "2026"], "",
     usage("„-“ steht für Werte von der Standardeingabe und gilt nur mit „--tabelle“: etwa „--gehalt - --tabelle“."),
     2),
    ("a mistyped option and the one it likely means", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--steuerklase", "3"], "",
     usage("Unbekannte Option „--steuerklase“; gemeint ist wohl „--steuerklasse“."), 2),
    ("a mistyped flag with its value", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--arbeitgebr=1"], "",
     usage("Unbekannte Option „--arbeitgebr“; gemeint ist wohl „--arbeitgeber“."), 2),
    ("statutory: only with a gross", "de_DE.UTF-8", ["--gesetzlich"], "",
     usage("„--gesetzlich“ gilt nur mit „--gehalt“."), 2),
    ("statutory: its settings only with it", "de_DE.UTF-8", ["--gehalt", "5000", "--steuerklasse", "3"], "",
     usage("„--steuerklasse“ gilt nur mit „--gesetzlich“."), 2),
    ("statutory: a flag takes no value", "de_DE.UTF-8", ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--kirche=ja"], "",
     usage("„--kirche“ nimmt keinen Wert."), 2),
    ("statutory: a setting once", "de_DE.UTF-8",
     ["--gehalt", "5000", "--gesetzlich", "--jahr", "2026", "--kinder", "1", "--kinder", "2"], "",
     usage("„--kinder“ steht mehr als einmal da."), 2),
]

# Tables from standard input: (tag, LC_ALL, arguments, input, stdout,
# stderr, status).
PRICE_HEADER = "Kaufpreis\tMehrwertsteuersatz\tNettopreis\tMehrwertsteuer\n"
SALARY_HEADER = ("Bruttogehalt\tLohnsteuer\tKrankenversicherung\tRentenversicherung\tArbeitslosenversicherung\t"
                 "Pflegeversicherung\tKirchensteuer\tSolidaritätszuschlag\tSonstiges\tEs verbleiben\t"
                 "Es verbleiben in Prozent\n")
TABLES = [
    ("prices, a blank line skipped", "de_DE.UTF-8", ["--nettopreis", "-", "--tabelle"], "100\n\n2.500,- €\n",
     PRICE_HEADER + "100,00\t19\t84,03\t15,97\n2500,00\t19\t2100,84\t399,16\n", "", 0),
    ("prices at 7 %, point locale, CRLF lines", "en_US.UTF-8", ["--tabelle", "--nettopreis=-", "--satz", "7"],
     "107\r\n1,070.00\r\n", PRICE_HEADER + "107.00\t7\t100.00\t7.00\n1070.00\t7\t1000.00\t70.00\n", "", 0),
    ("an empty input: the header alone", "de_DE.UTF-8", ["--nettopreis", "-", "--tabelle"], "", PRICE_HEADER, "", 0),
    # Each bad line is one line of standard error.
    ("a bad line gets no row, and the table goes on", "de_DE.UTF-8", ["--nettopreis", "-", "--tabelle"],
     "100\n\nzwölf\n200\n", PRICE_HEADER + "100,00\t19\t84,03\t15,97\n200,00\t19\t168,07\t31,93\n",
     "quotello: Zeile 3: " + NOT_AN_AMOUNT.format("zwölf", "Kaufpreis") + ONE_LINE_HOW_TO + "\n", 2),
    ("salaries with deductions", "de_DE.UTF-8", ["--gehalt", "-", "--tabelle", "--abzug", "300"], "3000\n1000\n",
     SALARY_HEADER + "3000,00\t300,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t2700,00\t90,00\n"
                     "1000,00\t300,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t700,00\t70,00\n", "", 0),
    # A line of blanks is skipped as an empty one is: 200 / 1,19 = 168,07.
    ("a line of blanks is skipped", "de_DE.UTF-8", ["--nettopreis", "-", "--tabelle"], "100\n \t \n200\n",
     PRICE_HEADER + "100,00\t19\t84,03\t15,97\n200,00\t19\t168,07\t31,93\n", "", 0),
    # 1.500 €, childless, in the transition range: care 1,8 % of the
    # employee's base 1.284,18 € (23,12) and 0,6 % of the total base
    # 1.427,03 € (8,56).
    ("statutory salaries", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--zusatzbeitrag", "2,5"], "5000\n1500\n",
     SALARY_HEADER + "5000,00\t785,83\t427,50\t465,00\t65,00\t120,00\t0,00\t0,00\t0,00\t3136,67\t62,73\n"
                     "1500,00\t9,75\t109,80\t119,43\t16,69\t31,68\t0,00\t0,00\t0,00\t1212,65\t80,84\n", "", 0),
    # Refused lines at the start, in the middle and at the end: each said
    # with its number, none with a row, and the rest calculated.
    ("refused lines leave the table going", "de_DE.UTF-8", ["--gehalt", "-", "--tabelle", "--gesetzlich",
                                                           "--jahr", "2026"], "600\n5000\nviel\n\n3804,78\n0\n",
     SALARY_HEADER + "5000,00\t782,41\t437,50\t465,00\t65,00\t120,00\t0,00\t0,00\t0,00\t3130,09\t62,60\n"
                     "3804,78\t477,25\t332,92\t353,84\t49,46\t91,31\t0,00\t0,00\t0,00\t2500,00\t65,71\n",
     "quotello: Zeile 1: Ein Bruttogehalt von 600,00 Euro im Monat ist 2026 ein Minijob (bis 603,00 Euro im Monat): "
     "Seine Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt (der Pauschalsteuer des Arbeitgebers, der "
     "Befreiung von der Rentenversicherung). Die Abzüge von der Lohnabrechnung nimmt „--abzug“ an.\n"
     "quotello: Zeile 3: " + NOT_AN_AMOUNT.format("viel", "Bruttogehalt") + ONE_LINE_HOW_TO + "\n"
     "quotello: Zeile 6: " + GROSS_ZERO + "\n", 2),
    ("a net no gross reaches, and one a Minijob brings", "de_DE.UTF-8",
     ["--netto", "-", "--tabelle", "--gesetzlich", "--jahr", "2026"], "1e10\n2500\n400\n",
     SALARY_HEADER + "3804,78\t477,25\t332,92\t353,84\t49,46\t91,31\t0,00\t0,00\t0,00\t2500,00\t65,71\n",
     "quotello: Zeile 1: Das gewünschte Nettogehalt „1e10“ ist zu groß: Auch ein Bruttogehalt von 1.000.000.000 Euro, "
     "dem größten, das Quotello rechnet, lässt weniger übrig.\n"
     "quotello: Zeile 3: Ein Nettogehalt von „400“ bringt 2026 schon ein Minijob (bis 603,00 Euro im Monat): Seine "
     "Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt.\n", 2),
    ("what remains of a raise, as a column", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--mehr", "100"], "4000\n",
     SALARY_HEADER.rstrip("\n") + "\tVon 100 € mehr bleiben\n"
     "4000,00\t524,50\t350,00\t372,00\t52,00\t96,00\t0,00\t0,00\t0,00\t2605,50\t65,14\t53,67\n", "", 0),
    # The column of what remains of a payment: 4.000 € in December over
    # 4.000 € leave 2.134,00 € (the core's test derives them); each row
    # starts with its line's gross, the payment in a column of its own
    # after it; a line of 600 € is a Minijob's, and gets no row.
    ("what remains of a one-off payment, as a column", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--einmalzahlung", "4000"],
     "4000\n600\n",
     SALARY_HEADER.rstrip("\n").replace("Bruttogehalt", "Bruttogehalt\tEinmalzahlung", 1)
     + "\tVon der Einmalzahlung bleiben\n"
     "4000,00\t4000,00\t1520,50\t700,00\t744,00\t104,00\t192,00\t0,00\t0,00\t0,00\t4739,50\t59,24\t2134,00\n",
     "quotello: Zeile 2: Ein Bruttogehalt von 600,00 Euro im Monat ist 2026 ein Minijob (bis 603,00 Euro im Monat): "
     "Seine Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt (der Pauschalsteuer des Arbeitgebers, der "
     "Befreiung von der Rentenversicherung). Die Abzüge von der Lohnabrechnung nimmt „--abzug“ an.\n", 2),
    ("a table of statutory salaries and another deduction", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--sonstiges", "40"], "5000\n",
     SALARY_HEADER + "5000,00\t782,41\t437,50\t465,00\t65,00\t120,00\t0,00\t0,00\t40,00\t3090,09\t61,80\n", "", 0),
    ("another deduction that is not a number, before any line", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--sonstiges", "x"], "5000\n", "",
     usage(NOT_AN_AMOUNT.format("x", "Sonstiges") + HOW_TO_WRITE_AN_AMOUNT), 2),
    # In Saxony the employer's care share is 1,3 %: 65 € of 5.000 €.
    ("statutory salaries with the employer's columns", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--bundesland", "SN", "--arbeitgeber"],
     "5000\n",
     SALARY_HEADER.rstrip("\n") + "\tArbeitgeber Krankenversicherung\tArbeitgeber Rentenversicherung"
     "\tArbeitgeber Arbeitslosenvers\tArbeitgeber Pflegeversicherung\tInsolvenzgeldumlage\tUmlage U1\tUmlage U2"
     "\tGesamtkosten Arbeitgeber\n"
     "5000,00\t773,91\t437,50\t465,00\t65,00\t145,00\t0,00\t0,00\t0,00\t3113,59\t62,27\t437,50\t465,00\t65,00\t65,00\t7,50\t0,00\t0,00\t6040,00\n", "", 0),
    ("wanted nets, each a row of its gross", "de_DE.UTF-8",
     ["--netto", "-", "--tabelle", "--gesetzlich", "--jahr", "2026"], "2500\n\n",
     SALARY_HEADER + "3804,78\t477,25\t332,92\t353,84\t49,46\t91,31\t0,00\t0,00\t0,00\t2500,00\t65,71\n", "", 0),
    ("a table needs - for its value", "de_DE.UTF-8", ["--nettopreis", "100", "--tabelle"], "", "",
     usage("Mit „--tabelle“ steht „-“ für den Wert von „--nettopreis“: Die Werte kommen zeilenweise von der "
           "Standardeingabe."), 2),
    ("a table needs a calculation", "de_DE.UTF-8", ["--tabelle"], "", "",
     usage("„--tabelle“ gilt nur mit „--nettopreis -“ oder „--gehalt -“."), 2),
    ("a bad statutory setting before any line is read", "de_DE.UTF-8",
     ["--gehalt", "-", "--tabelle", "--gesetzlich", "--jahr", "2026", "--steuerklasse", "9"], "5000\n", "",
     usage("Die Steuerklasse „9“ gibt es nicht: Steuerklassen sind 1 bis 6."), 2),
]

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG",
                                                         "LC_NUMERIC", "LANGUAGE")}
env.update(XDG_DATA_HOME=DATA_HOME, QUOTELLO_TODAY=TODAY)
failures = 0


def check(tag, locale, arguments, given, stdout, stderr_line, status):
    """Runs one row, with `given` on standard input; says how it went."""
    global failures
    done = subprocess.run([program, *arguments], env={**env, "LC_ALL": locale}, input=given.encode(),
                          capture_output=True, timeout=30)
    out = done.stdout.decode()
    err = done.stderr.decode()
    if not stderr_line.endswith("\n"):
        err = err.split("\n")[0]
    if stdout is None:  # only what standard error says matters here
        out = None
    if (out, err, done.returncode) != (stdout, stderr_line, status):
        failures += 1
        print(f"FAIL: {tag}: quotello {arguments} in {locale} with {given!r}\n  status {done.returncode}, expected "
              f"{status}\n  stdout {out!r}\n  expected {stdout!r}\n  stderr {err!r}\n  expected {stderr_line!r}")
    else:
        print(f"ok: {tag}")


for tag, locale, arguments, stdout, stderr_line, status in TABLE:
    check(tag, locale, arguments, "", stdout, stderr_line, status)
for row in TABLES:
    check(*row)

# Output that cannot be written is a failure, said on standard error, with
# status 1: a full disk, a reader gone, standard output closed.
FAILED = "quotello: Die Ausgabe ließ sich nicht schreiben: {}.\n"
CALCULATION = [program, "--nettopreis", "2500"]


def full_disk():
    with open("/dev/full", "wb") as full:
        return subprocess.run(CALCULATION, stdout=full, stderr=subprocess.PIPE, env={**env, "LC_ALL": "de_DE.UTF-8"},
                              timeout=30)


def reader_gone():
    read_end, write_end = os.pipe()
    os.close(read_end)
    try:
        return subprocess.run(CALCULATION, stdout=write_end, stderr=subprocess.PIPE,
                              env={**env, "LC_ALL": "de_DE.UTF-8"}, timeout=30)
    finally:
        os.close(write_end)


def output_closed(*arguments):
    return subprocess.run(["sh", "-c", 'exec "$0" "$@" >&-', program, *arguments], stderr=subprocess.PIPE,
                          env={**env, "LC_ALL": "de_DE.UTF-8"}, timeout=30)


def table_reader_gone_midway():
    """A reader that takes the first rows of a long table, then goes."""
    with tempfile.TemporaryFile() as prices:
        prices.write(b"2500\n" * 200000)
        prices.seek(0)
        table = subprocess.Popen([program, "--nettopreis", "-", "--tabelle"], stdin=prices, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env={**env, "LC_ALL": "de_DE.UTF-8"})
    first = table.stdout.read(1000)
    table.stdout.close()
    err = table.stderr.read()
    table.wait(30)
    if not first.startswith(PRICE_HEADER.encode() + b"2500,00\t19\t2100,84\t399,16\n"):
        err = b"the first rows were not written: " + first[:200]
    return subprocess.CompletedProcess(table.args, table.returncode, b"", err)


def table_full_disk():
    with open("/dev/full", "wb") as full:
        return subprocess.run([program, "--gehalt", "-", "--tabelle"], input=b"3000\n" * 10, stdout=full,
                              stderr=subprocess.PIPE, env={**env, "LC_ALL": "de_DE.UTF-8"}, timeout=30)


WRITES = [
    # A reader that has gone is no error to tell: ended quietly, not with 0.
    ("a table's reader gone midway", table_reader_gone_midway, ""),
    ("a table on a full disk", table_full_disk, FAILED.format("kein Platz mehr auf dem Datenträger")),
    ("a full disk", full_disk, FAILED.format("kein Platz mehr auf dem Datenträger")),
    ("a reader gone", reader_gone, ""),
    ("standard output closed", lambda: output_closed("--nettopreis", "2500"),
     FAILED.format("die Ausgabe ist geschlossen")),
    ("standard output closed for --help", lambda: output_closed("--help"), FAILED.format("die Ausgabe ist geschlossen")),
]
for tag, run, stderr_text in WRITES:
    done = run()
    err = done.stderr.decode()
    if (err, done.returncode) != (stderr_text, 1):
        failures += 1
        print(f"FAIL: {tag}: status {done.returncode}, stderr {err!r}, expected {stderr_text!r} and 1")
    else:
        print(f"ok: {tag}")

if failures:
    print(f"{failures} of {len(TABLE) + len(TABLES) + len(WRITES)} rows failed")
    sys.exit(1)
