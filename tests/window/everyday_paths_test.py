#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The paths a person takes every day, in the real window under openbox on
Xvfb, with the X clipboard and the primary selection read back with xclip:

- Each calculator opened with a click and with Space: Ctrl+Shift+C copies
  the calculation wherever the focus is, and Ctrl+Z right after "Neu"
  brings the fields back. In front of the instructions, Ctrl+Shift+C copies
  nothing.
- Opened by a click, a calculator takes what is typed next into its first
  field; Ctrl+Enter (either Enter key) calculates wherever the focus is; a
  click into a field the program filled selects its text, so that typing
  replaces it, and once the user has edited the field a click places the
  caret.
- A salary typed with French digit groups and the typographic minus is
  copied as numbers; LibreOffice Calc (where installed) reads each value
  cell as a number.
- The note "Rechnung kopiert." from the screen's own pixels: not there
  before, there after the copy, gone again after a while.
- A double-click in a field makes the number the primary selection.
- The keypad's decimal key types a comma in a German locale under a US
  layout.
- The statutory deductions: the dialog opened by its button, the panel's
  menu and Ctrl+Shift+G; its settings chosen by keyboard alone; after
  "Einsetzen" the copy holds what the command line prints with the same
  settings; Ctrl+Z brings the fields back; a Minijob is refused and no
  field changes.

The screenshots are kept in QUOTELLO_SCREENSHOT_DIR.

Usage: everyday_paths_test.py PATH-TO-QUOTELLO
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from focus_test import Failure, Session, region, window_manager
from xsession import next_map, watch_maps

# Places in the window, in pixels (15 twips to a pixel).
TOP_Y = 44
GEHALT, NETTOPREIS, ANLEITUNG = (64, TOP_Y), (168, TOP_Y), (272, TOP_Y)
SALARY = (72, 88)  # Frame3
GROSS_FIELD = (SALARY[0] + 184 + 40, SALARY[1] + 40 + 11)     # middle of Text3
FIRST_DEDUCTION = (SALARY[0] + 184 + 40, SALARY[1] + 80 + 11)  # middle of Text4
SALARY_NEU = (SALARY[0] + 112 + 40, SALARY[1] + 384 + 16)     # middle of Command3
REMAINING = (SALARY[0] + 192 + 60, SALARY[1] + 344 + 8)       # within Label47
NET = (72, 136)  # Frame2
PRICE_FIELD = (NET[0] + 168 + 48, NET[1] + 32 + 11)           # middle of Text1
NET_RESULT = (NET[0] + 168 + 48, NET[1] + 120 + 8)            # middle of Label4
NET_NEU = (NET[0] + 112 + 40, NET[1] + 248 + 16)              # middle of Command13
CLOSE_INSTRUCTIONS = (24 + 208 + 40, 24 + 448 + 16)           # middle of Command16
# The strip between the top row and the panels, where the note shows.
NOTE_STRIP = (72, 66, 401, 21)
STATUTORY_BUTTON = (SALARY[0] + 88 + 144, SALARY[1] + 16 + 11)  # middle of CommandStatutory
SALARY_BACKGROUND = (SALARY[0] + 24, SALARY[1] + 60)          # left of the gross salary's caption

CAPTIONS = ["Lohnsteuer:", "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenvers:",
            "Pflegeversicherung:", "Kirchensteuer:", "Solidaritätszuschlag:", "Sonstiges:"]


def rows(*cells):
    return "".join("\t".join(row) + "\n" for row in cells)


NET_2500 = rows(("Kaufpreis:", "2500,00", "Euro"), ("Mehrwertsteuersatz:", "19", "%"),
                ("Nettopreis:", "2100,84", "Euro"), ("Mehrwertsteuer:", "399,16", "Euro"))


def salary_rows(gross, first, first_share, zero, remaining, remaining_share):
    cells = [("Bruttogehalt:", gross, "Euro"), (CAPTIONS[0], first, "Euro", first_share, "%")]
    cells += [(caption, "0,00", "Euro", zero, "%") for caption in CAPTIONS[1:]]
    cells += [("Es verbleiben:", remaining, "Euro", remaining_share, "%")]
    return rows(*cells)


class Paths(Session):
    def clip(self, target="text/plain", selection="clipboard"):
        return subprocess.run(["xclip", "-selection", selection, "-o", "-t", target], env=self.env,
                              capture_output=True, text=True, timeout=10).stdout

    def set_clip(self, text):
        # xclip stays to serve what it holds: nothing of it is waited for.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=text, text=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)

    def expect_clip(self, expected, what, target="text/plain", selection="clipboard"):
        try:
            self.wait(lambda: self.clip(target, selection) == expected, "", 5)
        except Failure:
            raise Failure(f"{what}: the {selection}'s {target} holds {self.clip(target, selection)!r}, "
                          f"expected {expected!r}") from None
        print(f"ok: {what}")

    def copy_from_top_row(self, expected, what):
        self.set_clip("vorher")
        self.do("key", "ctrl+shift+c")
        self.expect_clip(expected, what)

    def double_click(self, place):
        self.xdotool("mousemove", "--window", self.window, str(place[0]), str(place[1]), "click", "--repeat", "2",
                     "--delay", "80", "1")

    def type_into(self, place, text):
        self.do("click", place)
        self.do("key", "ctrl+a")
        self.xdotool("type", "--delay", "20", text)


def salary_and_net_price(session, work):
    """French digit groups and the typographic minus; each panel opened
    with Space and with a click; the keys wherever the focus is."""
    s = session
    copied = salary_rows("3000,00", "-450,00", "-15,00", "0,00", "3450,00", "115,00")
    # "Gehaltsabzüge" with Space: Tab from "Nettopreis", where the focus starts.
    s.do("key", "Tab space")
    s.type_into(GROSS_FIELD, "3 000,00")
    # The typographic minus comes with a figure copied from a document: no
    # key of the layout types it.
    s.set_clip("\u2212450")
    s.do("click", FIRST_DEDUCTION)
    s.do("key", "ctrl+a ctrl+v")
    s.do("click", GEHALT)  # the panel opened again: the focus in its first field
    before = s.settled()
    s.save(before, "note-before")
    s.copy_from_top_row(copied, "salary opened with Space: Ctrl+Shift+C from the top row calculates and copies")
    s.wait(lambda: region(s.shot(), NOTE_STRIP) != region(before, NOTE_STRIP), "no note after the copy")
    during = s.settled()
    s.save(during, "note-during")
    yellow = sum(1 for p in region(during, NOTE_STRIP) if bytes(p) == b"\x00\xff\xff")
    black = sum(1 for p in region(during, NOTE_STRIP) if bytes(p) == b"\x00\x00\x00")
    if yellow < 1000 or black < 100:
        raise Failure(f"the note is not black on yellow: {yellow} yellow and {black} black pixels")
    print(f"ok: the note shows after the copy ({yellow} yellow, {black} black pixels)")
    s.wait(lambda: region(s.shot(), NOTE_STRIP) == region(before, NOTE_STRIP), "the note does not go", 6)
    s.save(s.settled(), "note-after")
    print("ok: the note goes by itself, and the strip is as before")
    with open(os.path.join(work, "salary.html"), "w") as f:
        f.write(s.clip("text/html"))

    s.do("click", SALARY_NEU)
    s.do("click", GEHALT)
    s.do("key", "ctrl+z")
    s.copy_from_top_row(copied, "salary: Ctrl+Z after \"Neu\" from the top row brings the fields back")

    # A double-click selects the number, as the primary selection.
    s.xdotool("mousemove", "--window", s.window, str(GROSS_FIELD[0]), str(GROSS_FIELD[1]), "click", "--repeat", "2",
              "--delay", "80", "1")
    s.expect_clip("3 000,00", "a double-click in a field makes the number the primary selection",
                  selection="primary")
    s.xdotool("mousemove", "--window", s.window, str(REMAINING[0]), str(REMAINING[1]), "click", "--repeat", "2",
              "--delay", "80", "1")
    s.expect_clip("3450,00", "a double-click on a result makes it the primary selection", selection="primary")

    # "Nettopreis" with a click.
    s.do("click", NETTOPREIS)
    s.copy_from_top_row(rows(("Kaufpreis:", "0,00", "Euro"), ("Mehrwertsteuersatz:", "19", "%"),
                             ("Nettopreis:", "0,00", "Euro"), ("Mehrwertsteuer:", "0,00", "Euro")),
                        "net price opened with a click: Ctrl+Shift+C from the top row")
    s.type_into(PRICE_FIELD, "2 500,-")
    s.do("click", NET_NEU)
    s.do("click", NETTOPREIS)
    s.do("key", "ctrl+z")
    s.copy_from_top_row(NET_2500,
                        "net price: Ctrl+Z after \"Neu\" from the top row, then a copy that calculates")
    # The other two ways round: "Nettopreis" with Space, "Gehaltsabzüge" with
    # a click. From "Kaufpreis", back along the Tab order: "Berechnen",
    # "Ende", "Gehaltsabzüge", "Nettopreis".
    s.do("key", "shift+Tab shift+Tab shift+Tab shift+Tab space")
    s.copy_from_top_row(NET_2500,
                        "net price opened with Space: Ctrl+Shift+C from the top row")
    s.do("click", GEHALT)
    s.copy_from_top_row(copied, "salary opened with a click: Ctrl+Shift+C from the top row")

    # The instructions in front: nothing to copy.
    s.do("click", ANLEITUNG)
    s.set_clip("vorher")
    s.do("key", "ctrl+shift+c")
    time.sleep(0.5)
    if s.clip() != "vorher":
        raise Failure(f"Ctrl+Shift+C in front of the instructions copied: {s.clip()!r}")
    print("ok: in front of the instructions, Ctrl+Shift+C copies nothing")
    s.do("click", CLOSE_INSTRUCTIONS)


def spreadsheet_reads_numbers(work):
    """LibreOffice Calc, in French, converts the copied table to CSV with text
    cells quoted: every value cell must come out unquoted, as a number."""
    if shutil.which("soffice") is None:
        print("LibreOffice Calc is not installed: the spreadsheet's reading is not checked")
        return
    env = {**os.environ, "LC_ALL": "fr_FR.UTF-8", "LANG": "fr_FR.UTF-8", "HOME": os.path.join(work, "office")}
    subprocess.run(["soffice", "--headless", "--infilter=HTML (StarCalc)", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):59,34,76,1,,1036,true,true,false", "--outdir", work,
                    os.path.join(work, "salary.html")], env=env, capture_output=True, timeout=120, check=True)
    with open(os.path.join(work, "salary.csv")) as f:
        csv = f.read().replace("\r", "")
    print("LibreOffice Calc read the salary copy as:\n" + csv, end="")
    for number, line in enumerate(csv.splitlines()):
        cells = line.split(";") + ["", "", "", ""]
        # Amount, and share (the gross salary's row has none).
        values = [cells[1]] + ([cells[3]] if number > 0 else [])
        if any(v.startswith('"') or not v for v in values):
            raise Failure(f"the spreadsheet read a value as text: {line}")
    print("ok: the spreadsheet reads every value as a number")


def typing_and_calculating(program, env, shots):
    """Opened by a click, typed into at once, calculated with Ctrl+Enter."""
    with Paths(program, {**env, "LC_ALL": "de_DE.UTF-8"}, shots) as s:
        def expect_result(expected, what):
            s.double_click(NET_RESULT)
            s.expect_clip(expected, what, selection="primary")

        s.do("click", NETTOPREIS)
        s.xdotool("type", "--delay", "20", "2500")
        s.do("key", "ctrl+Return")
        expect_result("2100,84", "opened by a click, a price typed at once and Ctrl+Enter calculate")
        # "Neu" writes "0,00": a click into its middle selects it whole.
        s.do("click", NET_NEU)
        s.do("click", PRICE_FIELD)
        s.xdotool("type", "--delay", "20", "1190")
        s.do("key", "ctrl+KP_Enter")
        expect_result("1000,00", "a click into a field the program filled, then typing, replaces its text; "
                                 "Ctrl with the keypad's Enter calculates")
        # Edited by the user, the field takes a click as a place for the caret.
        s.do("click", PRICE_FIELD)
        s.do("key", "End")
        s.xdotool("type", "--delay", "20", "0")
        s.do("key", "ctrl+Return")
        expect_result("10000,00", "once edited, a click places the caret")
        s.save(s.settled(), "calculated-by-keyboard")


def keypad_decimal(program, env, shots):
    """A German locale under the US layout that Xvfb starts with."""
    with Paths(program, {**env, "LC_ALL": "de_DE.UTF-8"}, shots) as s:
        s.do("click", NETTOPREIS)
        s.type_into(PRICE_FIELD, "12")
        s.do("key", "KP_Decimal")
        s.xdotool("type", "5")
        s.do("key", "ctrl+a ctrl+c")
        s.expect_clip("12,5", "the keypad's decimal key types a comma in a German locale under a US layout")


def statutory_deductions(program, env, shots):
    """The dialog by button, menu and key; settings by keyboard alone."""
    german = {**env, "LC_ALL": "de_DE.UTF-8"}
    settings = ["--gesetzlich", "--jahr", "2026", "--steuerklasse", "3", "--bundesland", "BY", "--kirche",
                "--kinder", "2", "--kinderfreibetraege", "2"]
    # The copy after "Einsetzen" holds what the dialog showed beside the
    # deductions, the employer's rows and the raise's, and last the command
    # that prints the same.
    asked = ["--arbeitgeber", "--mehr", "100,00"]
    printed = subprocess.run([program, "--gehalt", "4000", *settings, *asked], env=german, capture_output=True,
                             text=True, timeout=20, check=True).stdout
    printed += ("Gerechnet mit:\tquotello --gehalt 4000 --gesetzlich --jahr 2026 --steuerklasse 3 --bundesland BY "
                "--kirche --kinderfreibetraege 2 --kinder 2 --arbeitgeber --mehr 100,00\n")
    with Paths(program, german, shots) as s:
        def dialog_open():
            return s.xdotool("search", "--onlyvisible", "--name", "^Gesetzliche Abz").split()

        def wait_dialog(shown, what):
            s.wait(lambda: bool(dialog_open()) == shown, what)

        s.do("click", GEHALT)
        s.xdotool("type", "--delay", "20", "4000")
        s.do("click", STATUTORY_BUTTON)
        wait_dialog(True, "the button does not open the dialog")
        s.save(s.settled(dialog_open()[0]), "statutory-dialog")
        # The focus starts on the year; Tab passes the dialog's own gross,
        # the period, the net wanted, the kind of employment, the one-off
        # payment, the severance, the converted pay and the company car,
        # whose months, subsidy and kilometres wait for them; class III has
        # no factor; the tax office's amounts after the allowances, then the
        # premiums.
        s.do("key", "Tab Tab Tab Tab Tab Tab Tab Tab Tab")
        s.xdotool("type", "--delay", "20", "3")
        s.do("key", "Tab Down Down Tab space Tab")
        s.xdotool("type", "--delay", "20", "2")
        s.do("key", "Tab Tab Tab Tab Tab")
        s.xdotool("type", "--delay", "20", "2")
        s.do("key", "Return")
        wait_dialog(False, "Einsetzen does not close the dialog")
        s.save(s.settled(), "statutory-inserted")
        s.copy_from_top_row(printed, "Einsetzen, then Ctrl+Shift+C: the command line's rows")
        s.do("key", "ctrl+z")
        s.copy_from_top_row(salary_rows("4000,00", "0,00", "0,00", "0,00", "4000,00", "100,00"),
                            "Ctrl+Z brings back every field as it was")

        # The keys go to the menu once it is mapped, not after a time.
        maps = watch_maps(s.env["DISPLAY"])
        s.xdotool("mousemove", "--window", s.window, str(SALARY_BACKGROUND[0]), str(SALARY_BACKGROUND[1]),
                  "click", "3")
        if next_map(maps, time.monotonic() + 20) is None:
            raise Failure("a right click on the panel opens no menu")
        s.do("key", "Up Return")  # the menu's last entry
        wait_dialog(True, "the panel's menu does not open the dialog")
        s.do("key", "Escape")
        wait_dialog(False, "Escape does not close the dialog")
        s.do("key", "ctrl+shift+g")
        wait_dialog(True, "Ctrl+Shift+G does not open the dialog")
        s.do("key", "Escape")
        wait_dialog(False, "Escape does not close the dialog")
        print("ok: the dialog opens by its button, the panel's menu and Ctrl+Shift+G")

        s.type_into(GROSS_FIELD, "500")
        s.do("key", "ctrl+shift+g")
        wait_dialog(True, "Ctrl+Shift+G does not open the dialog")
        s.do("key", "Return")
        s.wait(lambda: bool(s.xdotool("search", "--onlyvisible", "--name", "^Quotello$").split()[1:]),
               "no message for a Minijob")
        s.do("key", "Return")
        # Mended in the dialog's own gross field, which holds the focus;
        # Escape leaves the panel as it was.
        s.wait(lambda: not s.xdotool("search", "--onlyvisible", "--name", "^Quotello$").split()[1:],
               "the message for a Minijob stays")
        if not dialog_open():
            raise Failure("the dialog closes over a refused gross")
        s.do("key", "Escape")
        wait_dialog(False, "Escape does not close the dialog")
        s.copy_from_top_row(salary_rows("500,00", "0,00", "0,00", "0,00", "500,00", "100,00"),
                            "a Minijob is refused, and no field changed")


def main():
    program = os.path.realpath(sys.argv[1])
    shots = os.environ.get("QUOTELLO_SCREENSHOT_DIR", "screenshots/everyday-paths")
    try:
        with window_manager() as env, tempfile.TemporaryDirectory() as work:
            with Paths(program, {**env, "LC_ALL": "fr_FR.UTF-8"}, shots) as session:
                salary_and_net_price(session, work)
            spreadsheet_reads_numbers(work)
            typing_and_calculating(program, env, shots)
            keypad_decimal(program, env, shots)
            statutory_deductions(program, env, shots)
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
