#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program in a real X server (Xvfb): it maps a window titled
# "Quotello" with a fixed 545 x 544 client area, centred on the screen, and
# ends with status 0 on "Ende" and on the window manager's close request.
# Usage: real_window_test.sh PATH-TO-QUOTELLO
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
. "$here/x_session.sh"
start_x_session

fail() { echo "FAIL: $*" >&2; exit 1; }

start() {
    "$program" &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quotello$' | head -n 1) ||
        fail "no window titled Quotello"
}

finish() {  # waits for the program to end; its status must be 0
    local status=0
    timeout 10 tail --pid="$pid" -f /dev/null || fail "did not end"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "ended with status $status"
}

start
info=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[[ "$width x $height" == "545 x 544" ]] || fail "client area $width x $height"
(( x >= 365 && x <= 369 && y >= 238 && y <= 242 )) || fail "not centred: at $x,$y"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 545 by 544' <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q 'maximum size: 545 by 544' <<<"$hints" || fail "no fixed maximum size: $hints"
echo "window $width x $height at $x,$y, size fixed"
# The icon comes just after the first frame, in the sizes Qt gives a window
# manager.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }
wait_for 10 "an icon for the window manager" has_icon || exit 1
echo "icon set"

# "Ende" stands at 6600, 360 twips, 1215 x 615: its middle is 480, 44.
xdotool mousemove --window "$window" 480 44 click 1
finish
echo "Ende: status 0"

start
python3 "$here/wm_delete.py" "$window"
finish
echo "close request: status 0"
