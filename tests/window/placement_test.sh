#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window stands under a real window manager (openbox on Xvfb,
# 1280 x 1024): centred with its frame, title bar included, at scale 1; at
# scale 2, where the frame is taller than the screen, with the top of its
# frame on the screen's top edge, so that its title bar can be reached.
# Usage: placement_test.sh PATH-TO-QUOTELLO
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

frame_of() {  # prints the frame's x y width height, once the window has settled
    local window=$1 extents left right top bottom x y w h
    sleep 1
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    local info
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    w=$(awk '/^  Width:/ {print $2}' <<<"$info")
    h=$(awk '/^  Height:/ {print $2}' <<<"$info")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    pids+=("$pid")
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quotello$' | head -n 1) ||
        fail "no window at scale $scale"
    read -r fx fy fw fh < <(frame_of "$window")
    echo "scale $scale: frame ${fw}x${fh} at $fx,$fy"
    if ((fh <= 1024)); then
        cx=$((fx * 2 + fw)) cy=$((fy * 2 + fh))  # twice the frame's centre
        ((cx >= 1279 && cx <= 1281 && cy >= 1023 && cy <= 1025)) || fail "frame not centred at scale $scale"
    else
        ((fy == 0)) || fail "frame top at $fy, not on the screen's top edge, at scale $scale"
        ((fx >= 0 && fx + fw <= 1280)) || fail "frame off the screen's sides at scale $scale"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "frame centred at scale 1, title bar on the screen at scale 2"
