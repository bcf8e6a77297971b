#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copying in the real window, read back from the X clipboard with xclip as
# another program reads it, in both targets (text/plain and text/html):
# after an edited input (the copy calculates first), after a calculation,
# after a refused input (nothing is copied); with Ctrl+Shift+C and with the
# menus. Then LibreOffice Calc, without a display, reads the copied table in
# a German locale: the values must come out as numbers, not as text.
# Usage: clipboard_test.sh PATH-TO-QUOTELLO
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/x_session.sh"
start_x_session openbox

"$program" 2>/dev/null &
pids+=($!)
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quotello$' | head -n 1) || fail "no window"
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
wait_for 5 "the window becomes active" is_active || fail "the window is not active"

# Points of the window, in pixels of its client area (15 twips to a pixel):
# the net price panel stands at 1080, 2040 twips.
at() {  # at X-TWIPS Y-TWIPS [xdotool commands...]: in the net price panel
    local x=$(((1080 + $1) / 15)) y=$(((2040 + $2) / 15))
    shift 2
    xdotool mousemove --window "$window" "$x" "$y" "$@"
}
clip() { xclip -selection clipboard -o -t "$1" 2>/dev/null || true; }
# Waits until the clipboard's target holds the text; fails with what it holds.
expect_clip() {  # expect_clip TARGET TEXT WHAT
    local got
    for _ in $(seq 100); do
        got=$(clip "$1")
        [[ $got == "$2" ]] && { echo "ok: $3"; return 0; }
        sleep 0.05
    done
    fail "$3: the clipboard's $1 holds: $got"
}
set_clip() { printf %s "$1" | xclip -selection clipboard -i; }
# Waits for a window of the program's besides the main one (a menu, a
# message box) and prints its id.
other_window() {
    local w
    for _ in $(seq 200); do
        w=$(xdotool search --onlyvisible --classname quotello 2>/dev/null | grep -vx "$window" | head -n 1) || true
        [[ -n $w ]] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

rows() { printf '%s\t%s\t%s\n' "$@"; }
html() {
    printf '<html><head><meta charset="utf-8"></head><body><table>\n'
    printf '<tr><td>%s</td><td>%s</td><td>%s</td></tr>\n' "$@"
    printf '</table></body></html>\n'
}
net=(Kaufpreis: 2500,00 Euro Mehrwertsteuersatz: 19 % Nettopreis: 2100,84 Euro Mehrwertsteuer: 399,16 Euro)
net_after=(Kaufpreis: 1190,00 Euro Mehrwertsteuersatz: 19 % Nettopreis: 1000,00 Euro Mehrwertsteuer: 190,00 Euro)

xdotool mousemove --window "$window" 168 44 click 1  # "Nettopreis"
# An edited input: the copy calculates first.
at 3247 645 click 1                                  # "Kaufpreis" field
xdotool key ctrl+a type 2500
xdotool key ctrl+shift+c
expect_clip text/plain "$(rows "${net[@]}")" "Ctrl+Shift+C after an edited input, text/plain"
expect_clip text/html "$(html "${net[@]}")" "Ctrl+Shift+C after an edited input, text/html"
clip text/html >"$work/copied.html"

# After "Berechnen", from the panel's menu.
at 3247 645 click 1
xdotool key ctrl+a type 1190
at 847 3967 click 1                                  # "Berechnen"
set_clip vorher
at 300 3000 click 3                                  # the panel's background
other_window >/dev/null || fail "no menu on the panel's background"
xdotool key Down Down Return                         # after "Berechnen", "Rechnung kopieren"
expect_clip text/plain "$(rows "${net_after[@]}")" "panel menu after a calculation, text/plain"
expect_clip text/html "$(html "${net_after[@]}")" "panel menu after a calculation, text/html"

# A result: its menu copies it alone or the calculation; Ctrl+C copies it whole.
set_clip vorher
at 3247 1927 click 3                                 # "Nettopreis" result
other_window >/dev/null || fail "no menu on a result"
xdotool key Down Return
expect_clip text/plain 1000,00 "result menu, Kopieren"
at 3247 2407 click 1                                 # "Mehrwertsteuer" result
xdotool key ctrl+c
expect_clip text/plain 190,00 "Ctrl+C on a clicked result"
xdotool key Menu
other_window >/dev/null || fail "no menu on a result from the Menu key"
xdotool key Down Down Return
expect_clip text/html "$(html "${net_after[@]}")" "result menu from the Menu key, Rechnung kopieren"

# A refused input: the message box, and nothing copied.
at 3247 645 click 1
xdotool key ctrl+a type 12.50
set_clip vorher
xdotool key ctrl+shift+c
other_window >/dev/null || fail "no message box after a refused input"
[[ $(clip text/plain) == vorher ]] || fail "a refused input copied: $(clip text/plain)"
echo "ok: a refused input shows its message and copies nothing"
xdotool key Return

# What a spreadsheet makes of the copy: Calc, in German, converts the table
# to CSV with text cells quoted, so a number is a cell without quotes.
if command -v soffice >/dev/null; then
    LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 HOME="$work/office" timeout 120 soffice --headless \
        --infilter="HTML (StarCalc)" --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1031,true,true,false' \
        --outdir "$work" "$work/copied.html" >/dev/null 2>&1 || fail "LibreOffice did not convert the copy"
    echo "LibreOffice Calc read the copy as:"
    cat "$work/copied.csv"
    expected=$'"Kaufpreis:";2500;"Euro"\n"Mehrwertsteuersatz:";19;"%"\n"Nettopreis:";2100,84;"Euro"\n"Mehrwertsteuer:";399,16;"Euro"'
    [[ $(tr -d '\r' <"$work/copied.csv") == "$expected" ]] || fail "the spreadsheet did not read the values as numbers"
    echo "ok: the spreadsheet reads the values as numbers"
else
    echo "LibreOffice Calc is not installed: the spreadsheet's reading is not checked"
fi
