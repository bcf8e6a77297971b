#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: Quotello driven by keyboard alone under Orca.

Runs inside dbus-run-session: Xvfb, the AT-SPI bus, openbox (Orca follows
only windows that become active) and Orca, with its log written line by
line. For each scenario a fresh Quotello is started with accessibility on,
and each step presses keys with xdotool and waits for phrases in what Orca
speaks (its "SPEECH OUTPUT" log lines). A step fails with what Orca did say.

Usage: dbus-run-session -- python3 screen_reader_test.py PATH-TO-QUOTELLO
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "common"))
from xsession import Failure, start_openbox, start_xvfb, wait_until  # noqa: E402

WAIT = 10.0  # seconds a step may take to be heard
QUIET = 0.4  # seconds without a word from Orca after which it has said all

# (keys, phrases[, unheard[, once]]): keys are xdotool key names, or
# "type:TEXT"; every phrase must be heard after the keys, in any order, and no
# phrase of `unheard` may be: a result that no longer stands must not be said
# again. Each phrase of `once` must be heard exactly once.
# A tuple of phrases is heard if one of them is: Orca 43 (Debian 12) names a
# panel as it enters it ("Nettopreis panel"), Orca 48 (Debian 13) after the
# control that has the focus ("Berechnen button. | Nettopreis"), and with
# the captions inside it. Orca 43's "push button" is heard as "button".
NET_PRICE = [
    ([], ["Nettopreis button"]),
    # Opening the panel puts the focus into its first field, its text
    # selected, to be typed over.
    (["space"], [("Nettopreis panel", "| Nettopreis"), "Kaufpreis text", "0,00 selected"]),
    (["type:2500", "shift+Tab"], ["Berechnen button"]),
    (["space"], ["Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."]),
    # The same result again is said again.
    (["space"], ["Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."]),
    # Another price: its own result, and not the one before.
    (["Tab"], ["Kaufpreis text", "2500 selected"]),
    # Ctrl+Enter calculates, wherever the focus is. While a screen reader
    # listens to the keys, Qt holds each key press back until it has asked
    # it, but matches a shortcut at once: pressed right after typing, the
    # shortcut can overtake the last digits. The focus moves on first.
    (["type:1190", "shift+Tab"], ["Berechnen button"]),
    (["ctrl+Return"], ["Nettopreis: 1000,00 Euro. Mehrwertsteuer: 190,00 Euro."], ["2100,84"]),
    (["Tab", "Tab", "Tab", "Tab", "Tab"], ["Hilfe button"]),
    # The help opens where the focus stays: its text is said, and not the
    # result before it.
    (["space"], ["Nach Eingabe des Kaufpreises und betätigen der Taste", "durch Überschreiben ändern."],
     ["1000,00", "2100,84"]),
    (["Tab"], ["Schließen button"]),
    # The help text itself, when the focus is on it.
    (["Tab"], ["Nach Eingabe des Kaufpreises"]),
    (["shift+Tab"], ["Schließen button"]),
    # It closes: the focus is back on "Hilfe", and that is said.
    (["space"], ["Hilfe button"]),
    (["shift+Tab"], ["Neu button"]),
    (["space"], ["Kaufpreis und Ergebnisse auf 0,00 gesetzt."]),
    # Ctrl+Z right after "Neu" brings the fields back, and says so; the
    # calculation can then be copied whole.
    (["ctrl+z"], ["„Neu“ rückgängig gemacht: alle Felder wie zuvor."]),
    (["ctrl+shift+c"], ["Rechnung kopiert."]),
    (["shift+Tab", "shift+Tab", "shift+Tab"], ["Kaufpreis text"]),
    (["type:abc", "shift+Tab", "space"], ["ist kein gültiger Betrag im Feld „Kaufpreis“"]),
    # After OK: the field, its caption and its text.
    (["Return"], ["Kaufpreis text", "abc selected"]),
    # A copy that calculates first says the results and the copy in one
    # announcement, each once: the results are not said again on their own,
    # and the note that shows is not said again. The price is
    # typed in a step of its own: pressed at once after it, on a busy
    # machine, the copy was once seen to come before its last digit.
    (["type:2380"], ["8"]),
    (["ctrl+shift+c"], ["Nettopreis: 2000,00 Euro. Mehrwertsteuer: 380,00 Euro. Rechnung kopiert."], [],
     ["Nettopreis: 2000,00 Euro", "Mehrwertsteuer: 380,00 Euro", "Rechnung kopiert."]),
]

SALARY = [
    ([], ["Nettopreis button"]),
    (["Tab"], ["Gehaltsabzüge button"]),
    # Orca 48 names the panel with the captions in it, from whichever of
    # them it has read by then, the last one always.
    (["space"], [("Gehaltsabzüge panel", "Gehaltsabzüge Lohnsteuer in Prozent", "Es verbleiben in Prozent panel"),
                 "Bruttogehalt text",
                 "0,00 selected"]),
    (["type:1000", "Tab"], ["Lohnsteuer text", "0,00 selected"]),
    (["type:600"] + ["Tab"] * 8, ["Berechnen button"]),
    (["space"], ["Lohnsteuer: 60,00 Prozent.", "Sonstiges: 0,00 Prozent.",
                 "Es verbleiben: 400,00 Euro, 40,00 Prozent."]),
    # Another wage tax: its own shares, and not the ones before.
    (["shift+Tab"] * 8, ["Lohnsteuer text", "600 selected"]),
    (["type:300"] + ["Tab"] * 8, ["Berechnen button"]),
    (["space"], ["Lohnsteuer: 30,00 Prozent.", "Es verbleiben: 700,00 Euro, 70,00 Prozent."],
     ["60,00 Prozent", "400,00 Euro"]),
    (["Tab", "Tab", "Tab"], ["Hilfe button"]),
    (["space"], ["Geben Sie zunächst Ihr Bruttogehalt", "Prozenten dargestellt."], ["Es verbleiben"]),
    (["Tab"], ["Schließen button"]),
    (["space"], ["Hilfe button"]),
    (["shift+Tab"], ["Neu button"]),
    (["space"], ["Alle Felder auf 0,00 gesetzt."]),
    (["ctrl+z"], ["„Neu“ rückgängig gemacht: alle Felder wie zuvor."]),
    (["ctrl+shift+c"], ["Rechnung kopiert."]),
]

# The statutory deductions by keyboard alone: the dialog's settings heard by
# their labels, and the results once after "Einsetzen" (Enter).
STATUTORY = [
    ([], ["Nettopreis button"]),
    (["Tab"], ["Gehaltsabzüge button"]),
    (["space"], ["Bruttogehalt text", "0,00 selected"]),
    (["type:4000"], ["0"]),
    # The dialog, its title and text, and the first setting, which has the
    # focus.
    (["ctrl+shift+g"], ["Gesetzliche Abzüge", "Gehalt und Beschäftigung", "Jahr"]),
    # The dialog's own gross, the panel's as it opened.
    (["Tab"], ["Bruttogehalt", "4000"]),
    (["Tab"], ["Monatsgehalt"]),
    # The year, a list heard by its name and its value.
    (["shift+Tab", "shift+Tab"], ["Jahr", "2026"]),
    # The net wanted, beside the period, as the other choice of a gross.
    (["Tab", "Tab", "Tab"], ["Statt Brutto ein Netto von"]),
    # The kind of employment, a list heard by its name and its value.
    (["Tab"], ["Beschäftigt als", "Angestellter"]),
    (["Down"], ["Auszubildender"], ["Es verbleiben", "Gesamtkosten"]),
    (["Up"], ["Angestellter"]),
    # A one-off payment, a severance, converted pay and a company car;
    # their months, the subsidy and the car's kilometres wait for them, and
    # Tab passes them.
    (["Tab"], ["Einmalzahlung (Weihnachtsgeld, Bonus)", "0,00"]),
    (["Tab"], ["Abfindung für den Verlust der Arbeit", "0,00"]),
    (["Tab"], ["Entgeltumwandlung in die Betriebsrente", "0,00"]),
    (["Tab"], ["Dienstwagen, Bruttolistenpreis", "0,00"]),
    # Each group's name once as the focus enters it (once with each report
    # of the focus: Orca 48 under Qt 6.8 reports it twice, the setting's
    # description too), and not again at the group's next setting.
    (["Tab"], ["Lohnsteuer", "Steuerklasse"], [], [("Lohnsteuer", "Die Steuerklasse, wie sie")]),
    # A spin box's text is selected as the focus comes: typed over. The
    # figures below the settings change without a word. Class III has no
    # factor: Tab passes it.
    (["type:3"], ["3"], ["Es verbleiben", "Gesamtkosten"]),
    (["Tab"], ["Bundesland"], ["Lohnsteuer"]),
    (["Down", "Down"], ["Bayern"], ["Es verbleiben", "Gesamtkosten"]),
    (["Tab"], ["Kirchenmitglied"]),
    (["space"], ["checked"]),
    (["Tab"], ["Kinderfreibeträge"]),
    (["type:2", "Tab"], ["Freibetrag des Finanzamts"]),
    # The premiums first (the subsidy's choice is off without them), then
    # the statutory insurance's settings they would take the place of.
    (["Tab", "Tab"], ["Sozialversicherung", "Private Krankenversicherung im Monat"], [],
     [("Sozialversicherung", "Der Monatsbeitrag zur privaten Krankenversicherung")]),
    (["Tab"], ["Private Pflegeversicherung im Monat"], ["Sozialversicherung"]),
    (["Tab"], ["Kinder unter 25"]),
    (["type:2", "Tab"], ["Eltern, auch von Kindern ab 25"]),
    (["Tab", "Tab"], ["Zusatzbeitrag der Krankenkasse"]),
    # A rate that does not read: said with its reason when the focus
    # comes back to it; typed over, it reads.
    (["type:2.5", "Tab"], ["Nicht in der gesetzlichen Rentenversicherung"]),
    (["shift+Tab"], ["Zusatzbeitrag der Krankenkasse", "kein Prozentsatz", "etwa 2,9"]),
    # "Einsetzen" refuses it in a message; back on the rate, the reason is
    # heard once more, with the rate, and no more.
    (["ctrl+Return"], ["kein Prozentsatz"]),
    (["Return"], ["Zusatzbeitrag der Krankenkasse", "kein Prozentsatz"], [], ["kein Prozentsatz"]),
    (["ctrl+a", "type:2,9", "Tab"], ["Nicht in der gesetzlichen Rentenversicherung"]),
    (["Tab"], ["Nicht in der Arbeitslosenversicherung"]),
    (["Tab"], ["Nur für die Kosten des Arbeitgebers", "Umlage U1 (Krankheit)"], [],
     [("Nur für die Kosten des Arbeitgebers", "Die Umlage U1 für die Lohnfortzahlung")]),
    (["Tab"], ["Umlage U2 (Mutterschaft)"], ["Nur für die Kosten des Arbeitgebers"]),
    # The figures, each heard by its name: the gross "Einsetzen" fills in
    # first; each once with its value, not as a selection.
    (["Tab"], ["Bruttogehalt", "4000,00 Euro"], ["selected"], ["4000,00 Euro"]),
    (["Tab"], ["Es verbleiben", "2954,00 Euro"], ["selected"], ["2954,00 Euro"]),
    (["Tab"], ["Gesamtkosten Arbeitgeber"]),
    (["Tab"], ["Von 100 € mehr bleiben", "59,44 Euro"]),
    # Inserted, each amount with its share, and what the dialog showed
    # beside them; not the command line the copy names.
    (["Return"], ["Lohnsteuer: 210,00 Euro, 5,25 Prozent.", "Es verbleiben: 2954,00 Euro, 73,85 Prozent.",
                  "Von 100 € mehr bleiben: 59,44 Euro, 59,44 Prozent.", "Gesamtkosten Arbeitgeber: 4852,00 Euro."],
     ["Gerechnet mit", "quotello --gehalt", "Lohnsteuer in Prozent"], ["Lohnsteuer: 210,00 Euro, 5,25 Prozent."]),
    (["ctrl+z"], ["„Einsetzen“ rückgängig gemacht: alle Felder wie zuvor."]),
]

INSTRUCTIONS = [
    ([], ["Nettopreis button"]),
    (["shift+Tab"], ["Anleitung button"]),
    # The overlay covers the button: the focus moves to "Schließen", and the
    # heading and the instructions are said.
    (["space"], ["Herzlich willkommen", "Mit der Prozentautomatik eines Taschenrechners",
                 "Schließen button"]),
    (["space"], ["Anleitung button"]),
]

SCENARIOS = [("net price", NET_PRICE), ("salary deductions", SALARY), ("statutory deductions", STATUTORY),
             ("instructions", INSTRUCTIONS)]

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?\{", re.S)


def start(args, **kwargs):
    return subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)


def private_orca(script):
    """Orca's start, /usr/bin/orca, made a test's own: its log written line
    by line, so that each utterance is there at once, and blind to every
    other Orca of the user's. Orca's start looks for others by name
    (`pgrep -u UID -x orca`), refuses to run beside them, and with --replace
    kills them all: the user's own screen reader, another test run's. This
    one finds none; it runs on the test's own X server and buses, and is
    ended by its process id alone."""
    patched = script.replace("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)")
    patched = patched.replace("def otherOrcas():", "def otherOrcas():\n    return []\n\n\ndef usersOrcas():", 1)
    if patched.count("return []\n\n\ndef usersOrcas():") != 1 or "buffering=1" not in patched:
        raise Failure("cannot make Orca's start the test's own: /usr/bin/orca changed")
    return patched


class Orca:
    def __init__(self, work, env):
        script = open("/usr/bin/orca", encoding="utf-8").read()
        runner = os.path.join(work, "orca-of-this-test")
        with open(runner, "w", encoding="utf-8") as f:
            f.write(private_orca(script))
        self.log = os.path.join(work, "orca.log")
        self.process = start(["/usr/bin/python3", runner, "-u", os.path.join(work, "orca-prefs"),
                              "--debug-file=" + self.log], env=env)
        wait_until(lambda: "Screen reader on." in self.said_since(0), "Orca did not start", 30, step=0.1)

    def size(self):
        return os.path.getsize(self.log) if os.path.exists(self.log) else 0

    def wait_quiet(self, quiet=QUIET):
        """Waits until Orca has written nothing for `quiet` seconds: it has
        said all it had to say."""
        deadline = time.monotonic() + WAIT
        last, since = self.size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.size()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
        raise Failure("Orca does not fall silent")

    def said_since(self, offset):
        if not os.path.exists(self.log):
            return ""
        with open(self.log, "rb") as f:
            f.seek(offset)
            text = f.read().decode("utf-8", "replace")
        said = " | ".join(m.group(1).strip() for m in UTTERANCE.finditer(text))
        return said.replace(" push button", " button")


def is_heard(phrase, said):
    return any(p in said for p in phrase) if isinstance(phrase, tuple) else phrase in said


def press(keys, env, orca):
    # Each key reaches Orca before the next is pressed: Orca echoes every
    # key, so its log grows.
    for key in keys:
        before = orca.size()
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "60", key[5:]], env=env, check=True)
        else:
            subprocess.run(["xdotool", "key", key], env=env, check=True)
        wait_until(lambda: orca.size() > before, f"Orca did not take the key {key}", WAIT, step=0.1)


def run_scenario(name, steps, program, orca, env):
    app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    offset = orca.size()
    app = start([program], env=app_env)
    heard = []
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quotello$"],
                                env=env, capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, check=True)
        for number, (keys, phrases, *rest) in enumerate(steps, 1):
            unheard = rest[0] if rest else []
            once = rest[1] if len(rest) > 1 else []
            if keys:
                offset = orca.size()
                press(keys, env, orca)
            try:
                wait_until(lambda: all(is_heard(p, orca.said_since(offset)) for p in phrases), "", WAIT, step=0.1)
            except Failure:
                said = orca.said_since(offset)
                missing = [p for p in phrases if not is_heard(p, said)]
                raise Failure(f"{name}, step {number} ({' '.join(keys) or 'start'}): did not hear "
                              f"{missing}; Orca said: {said}")
            orca.wait_quiet()  # the rest of the step's speech
            said = orca.said_since(offset)
            stale = [p for p in unheard if p in said]
            if stale:
                raise Failure(f"{name}, step {number} ({' '.join(keys)}): heard {stale}, which no longer "
                              f"stands; Orca said: {said}")
            # A phrase heard once, or, where a pair names the focused
            # setting's own words, once with each report of the focus.
            repeated = [p for p in once if (said.count(p[0]) != max(1, said.count(p[1])) if isinstance(p, tuple)
                                            else said.count(p) != 1)]
            if repeated:
                raise Failure(f"{name}, step {number} ({' '.join(keys)}): heard {repeated} other than once; "
                              f"Orca said: {said}")
            heard.append((keys, said))
    finally:
        app.terminate()
        app.wait(10)
        orca.wait_quiet()
    return heard


def main():
    program = os.path.realpath(sys.argv[1])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run inside dbus-run-session")
    work = tempfile.mkdtemp()
    processes = []
    try:
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        processes.append(start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env))
        processes.append(start_openbox(env))
        # Another Orca of the same user, as a developer's own screen reader
        # or a second test run would be: it must outlive this test.
        bystander = os.path.join(work, "orca")
        shutil.copy("/bin/sleep", bystander)
        other = start([bystander, "600"])
        processes.append(other)
        orca = Orca(work, env)
        processes.append(orca.process)
        for name, steps in SCENARIOS:
            heard = run_scenario(name, steps, program, orca, env)
            print(f"== {name}: {len(steps)} steps heard")
            for keys, said in heard:
                print(f"  {' '.join(keys) or '(start)'}: {said}")
        if other.poll() is not None:
            raise Failure("the other Orca did not outlive the test")
        print("screen reader: every step heard, another Orca left running")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        for p in reversed(processes):
            p.terminate()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
