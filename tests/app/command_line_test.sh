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

row() {  # row STATUS FIRST-LINE ENV-ASSIGNMENTS... -- ARGUMENTS...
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
    if [[ $status -ne $expected_status || $first != "$expected_line" ]]; then
        echo "FAIL: ${env[*]} quotello $*: status $status, first line: $first" >&2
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
row 2 "quotello: Unbekannte Option „bogus“." -- --bogus
row 2 "quotello: Unbekannte Option „x“." -- -x
row 2 "quotello: Quotello öffnet keine Dateien: „preise.txt“" -- preise.txt
row 2 "quotello: Nach „-platform“ fehlt ein Wert." -- -platform
# The window's look is its own: options that would change it are refused.
row 2 "quotello: Unbekannte Option „style“." -- -style Windows
row 2 "quotello: Unbekannte Option „stylesheet“." -- -stylesheet x.qss
row 2 "quotello: Unbekannte Option „reverse“." -- -reverse
row 1 "quotello: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." --
row 1 "quotello: Das Fenster kann nicht geöffnet werden: Die X-Anzeige „:77“ ist nicht erreichbar." DISPLAY=:77 --
row 1 "quotello: Das Fenster kann nicht geöffnet werden: Die X-Anzeige „nonsense“ ist nicht erreichbar." \
    DISPLAY=nonsense --
row 1 "quotello: Das Fenster kann nicht geöffnet werden: Die Wayland-Anzeige „quotello-none“ ist nicht erreichbar." \
    WAYLAND_DISPLAY=quotello-none --
row 1 "quotello: Das Fenster kann nicht geöffnet werden: Qt kann die Plattform „nonesuch“ nicht starten." \
    -- -platform nonesuch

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
