# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: a private X server (Xvfb, 1280 x 1024)
# and, if asked for, openbox on it. Sets DISPLAY and the German number
# format, and adds what it starts to the array `pids`, which the caller
# kills on exit.
#   start_x_session [openbox]

start_x_session() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 200); do [[ -s "$display_file" ]] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$display_file")"
    rm -f "$display_file"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LC_ALL=C.UTF-8
    if [[ ${1:-} == openbox ]]; then
        openbox >/dev/null 2>&1 &
        pids+=($!)
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
    fi
}
