#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 60).
# Usage: fuzz/run.sh [SECONDS] [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build/fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOTELLO_GUI=OFF \
    -DQUOTELLO_TESTS=OFF -DQUOTELLO_SANITIZE=ON -DQUOTELLO_FUZZ=ON >/dev/null
cmake --build "$build"
for target in read_number_fuzz format_display_fuzz net_price_fuzz salary_fuzz; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    rm -f "$build/$target"-*
    echo "== $target, $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$corpus" fuzz/seeds 2>&1 |
        grep -E 'stat::number_of_executed_units|stat::new_units_added|ERROR|invariant|SUMMARY|Done' || true
    # A crash leaves an artifact behind.
    if compgen -G "$build/$target-*" >/dev/null; then
        echo "fuzz target $target found a failing input:" >&2
        ls "$build/$target"-* >&2
        exit 1
    fi
done
