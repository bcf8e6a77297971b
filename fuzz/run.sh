#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 60), two at a time. Fails when a
# target fails: a crash, a broken invariant, or libFuzzer's own error.
# Usage: fuzz/run.sh [SECONDS] [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build/fuzz}
# clang as CXX names it, or the newest installed (clang-14 on Debian 12,
# clang-19 on Debian 13).
cxx=${CXX:-$(find /usr/bin -name 'clang++-[0-9]*' 2>/dev/null | sort -V | tail -n 1)}
[[ $cxx == *clang* ]] || { echo "fuzz/run.sh needs clang (CXX=$cxx)" >&2; exit 1; }
CXX=$cxx cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOTELLO_GUI=OFF \
    -DQUOTELLO_TESTS=OFF -DQUOTELLO_SANITIZE=ON -DQUOTELLO_FUZZ=ON >/dev/null
cmake --build "$build"
# Two targets at a time, one on each core; the whole run fails when one does.
run_target() {
    local target=$1 corpus="$build/corpus/$1" log="$build/$1.log" status=0
    mkdir -p "$corpus"
    rm -f "$build/$target"-*
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$corpus" fuzz/seeds >"$log" 2>&1 || status=$?
    echo "== $target, $seconds s"
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$log" || true
    if ((status != 0)); then
        echo "fuzz target $target failed with status $status:" >&2
        grep -E 'ERROR|invariant|SUMMARY|Test unit written' "$log" >&2 || tail -n 30 "$log" >&2
        return 1
    fi
}
targets=(read_number_fuzz format_display_fuzz net_price_fuzz salary_fuzz statutory_fuzz year_fuzz)
failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    pids=()
    for target in "${targets[@]:i:2}"; do
        run_target "$target" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
done
exit "$failed"
