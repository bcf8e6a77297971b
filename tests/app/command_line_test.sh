#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and the start-up failures: for each row, the arguments and
# environment, the status the program must end with, and the first line it
# must print (standard output and standard error together).
# Usage: command_line_test.sh PATH-TO-QUOTELLO VERSION
set -uo pipefail
program=$(realpath "$1")
version=$2
failures=0

# A usage error says what is wrong in one line, and where to read more in a
# second; a start-up failure says it in one German line alone.
pointer="Aufruf und Optionen: quotello --help"

row() {  # row STATUS FIRST-LINE ENV-ASSIGNMENTS... -- ARGUMENTS...
         # with whole=LINES set, the whole output must be those lines
    local expected_status=$1 expected_line=$2
    shift 2
    local env=()
    while [[ $1 != -- ]]; do env+=("$1"); shift; done
    shift
    local out status
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "${env[@]}" \
          timeout "${limit:-10}" "$program" "$@" 2>&1)
    status=$?
    local first=${out%%$'\n'*}
    if [[ $status -ne $expected_status || $first != "$expected_line" || (-v whole && $out != "$whole") ]]; then
        echo "FAIL: ${env[*]} quotello $*: status $status, output: $out" >&2
        failures=$((failures + 1))
    else
        echo "ok: ${env[*]} quotello $* -> $status"
    fi
}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

row 0 "Aufruf: quotello [Optionen]" -- --help
row 0 "Aufruf: quotello [Optionen]" -- -h
row 0 "quotello $version" -- --version
row 0 "quotello $version" -- -v
usage() {  # usage ERROR ARGUMENTS...: status 2, the error and the pointer
    local error="quotello: $1"
    shift
    whole="$error"$'\n'"$pointer" row 2 "$error" -- "$@"
}
usage "Unbekannte Option „--bogus“." --bogus
usage "Unbekannte Option „-x“." -x
usage "Unbekannte Option „--bogus=1“." --bogus=1
usage "Quotello öffnet keine Dateien: „preise.txt“." preise.txt
usage "Quotello öffnet keine Dateien: „-“." -- -
usage "„--help“ nimmt keinen Wert." --help=foo
usage "„--version“ nimmt keinen Wert." --version=
usage "„-platform“ braucht einen Wert." -platform
usage "„--platform“ braucht einen Wert." --platform --nettopreis 1
# The window's look is its own: options that would change it are refused.
usage "Unbekannte Option „-style“." -style Windows
usage "Unbekannte Option „-stylesheet“." -stylesheet x.qss
usage "Unbekannte Option „-reverse“." -reverse
# Start-up failures, in German alone.
failed="quotello: Das Fenster kann nicht geöffnet werden:"
whole="quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Quotello öffnet ein Fenster und braucht dafür eine grafische Arbeitsoberfläche." \
    row 1 "quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." --
for display in :77 nonsense; do
    line="$failed Die X-Anzeige „$display“ ist nicht erreichbar."
    whole=$line row 1 "$line" DISPLAY=$display --
done
# -display chooses the X display, and an unreachable one is named as given.
line="$failed Die X-Anzeige „:55“ ist nicht erreichbar."
whole=$line row 1 "$line" -- -display :55
line="$failed Die X-Anzeige „:99“ ist nicht erreichbar."
whole=$line row 1 "$line" DISPLAY=:77 -- -display :99
line="$failed Die Wayland-Anzeige „quotello-none“ ist nicht erreichbar."
whole=$line row 1 "$line" WAYLAND_DISPLAY=quotello-none --
line="$failed Qt kann die Plattform „nonesuch“ nicht starten."
whole=$line row 1 "$line" -- -platform nonesuch

# Qt's own options reach Qt: with -platform offscreen the window opens
# without any display. It has opened once it has been shown.
log=$runtime/offscreen.log
QUOTELLO_STARTUP_TRACE=1 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    "$program" -platform offscreen -display :0 2>"$log" &
pid=$!
for _ in $(seq 300); do
    grep -q '^startup-trace show ' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q '^startup-trace show ' "$log"; then
    echo "ok: quotello -platform offscreen -display :0 -> window shown"
else
    echo "FAIL: quotello -platform offscreen -display :0: no window shown; it said: $(cat "$log")" >&2
    failures=$((failures + 1))
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

((failures == 0)) || { echo "$failures rows failed" >&2; exit 1; }
