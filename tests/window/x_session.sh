# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that need a real X server: a private one (Xvfb,
# 1280 x 1024) and, if asked for, openbox on it. Sets DISPLAY and the
# German number format, and adds what it starts to the array `pids`, which
# the caller kills on exit. Either fails the test, loudly, if its server or
# window manager does not come up. The Python tests have the same in
# ../common/xsession.py.
#   start_x_session [openbox]

# Runs COMMAND every 50 ms until it succeeds; after SECONDS, says that WHAT
# did not happen, on standard error, and fails.
#   wait_for SECONDS WHAT COMMAND...
wait_for() {
    local limit=$1 what=$2
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        if ((SECONDS >= end)); then
            echo "FAIL: timed out after ${limit} s: $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_x_session() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    pids+=($!)
    wait_for 10 "Xvfb gives its display" test -s "$display_file" || exit 1
    export DISPLAY=":$(cat "$display_file")"
    rm -f "$display_file"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LC_ALL=C.UTF-8
    if [[ ${1:-} == openbox ]]; then
        openbox >/dev/null 2>&1 &
        pids+=($!)
        wait_for 10 "openbox manages the screen" wm_running || exit 1
    fi
}
