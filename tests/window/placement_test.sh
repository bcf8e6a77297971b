#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window stands under a real window manager (openbox on Xvfb,
# 1280 x 1024): centred with its frame, title bar included, at scale 1 and
# at scale 2, where the window is as high as the screen lets it be and its
# parts scroll; where the frame were taller than the screen, with its top on
# the screen's top edge, so that its title bar can be reached.
# Usage: placement_test.sh PATH-TO-QUOTELLO
set -euo pipefail
program=$(realpath "$1")
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$(realpath "$0")")/x_session.sh"
start_x_session openbox

frame_of() {  # prints the frame's x y width height, or nothing before it is framed
    local window=$1 extents left right top bottom x y w h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
    [[ -n $extents ]] || return 0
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
    # The window is placed again once it is framed: wait for where it ends.
    placed=""
    for _ in $(seq 100); do
        read -r fx fy fw fh < <(frame_of "$window"; echo) || true
        if [[ -n ${fh:-} ]]; then
            if ((fh <= 1024)); then
                cx=$((fx * 2 + fw)) cy=$((fy * 2 + fh))  # twice the frame's centre
                # Within a logical pixel, which is $scale of the screen's.
                ((cx >= 1280 - 2 * scale && cx <= 1280 + 2 * scale && cy >= 1024 - 2 * scale &&
                    cy <= 1024 + 2 * scale)) && placed="centred"
            else
                ((fy == 0 && fx >= 0 && fx + fw <= 1280)) && placed="top edge"
            fi
        fi
        [[ -n $placed ]] && break
        sleep 0.05
    done
    echo "scale $scale: frame ${fw:-?}x${fh:-?} at ${fx:-?},${fy:-?}"
    [[ -n $placed ]] || fail "frame neither centred nor with its top on the screen's top edge at scale $scale"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "frame centred and on the screen at scale 1 and 2"

# -display, as --help shows it, opens the window on that display with
# DISPLAY unset.
display=$DISPLAY
env -u DISPLAY "$program" -display "$display" &
pid=$!
pids+=("$pid")
timeout 10 xdotool search --sync --onlyvisible --name '^Quotello$' >/dev/null ||
    fail "no window on $display with -display $display and DISPLAY unset"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "-display $display opens the window there with DISPLAY unset"
