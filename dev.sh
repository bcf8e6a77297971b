#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Quotello's commands, for Debian 12 and 13:
#   ./dev.sh run      install what is missing, build in Release and start Quotello
#   ./dev.sh test     install what is missing, build and run the whole test suite
#   ./dev.sh package  install what is missing and build the Debian package into
#                     build/package/
# Packages come from Debian through apt-get (with sudo unless run as root).
set -euo pipefail
cd "$(dirname "$0")"

RUN_PACKAGES=(cmake ninja-build g++ pkgconf libxcb1-dev qt6-base-dev qt6-translations-l10n)
# What dpkg-buildpackage needs to build the package from debian/.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev)
# clang 14 is Debian 12's; its parts are named with their version, so that
# they always come as one set.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils openbox python3 git
               orca at-spi2-core dbus-daemon
               clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
               fonts-dejavu-core fonts-liberation2 qt6-wayland qt6-base-private-dev locales xclip libreoffice-calc-nogui
               "${PACKAGE_PACKAGES[@]}" lintian devscripts desktop-file-utils appstream file
               debootstrap weston faketime diffoscope-minimal)

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root: run this as root, or install them with 'apt-get install' as root first." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The project's own rules: formatting, and clang-tidy on the program's code
# (not the tests) with the compile commands of a build tree.
lint() {  # lint BUILD-DIR
    echo "== clang-format"
    git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror
    echo "== clang-tidy"
    git ls-files 'core/*.cpp' 'ui/*.cpp' 'app/*.cpp' |
        xargs -P"$(nproc)" -n4 clang-tidy-14 -p "$1" --quiet --header-filter="^$PWD/(core|ui|app)/[^/]+\.h$" 2>/dev/null
}

build() {  # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}

case "${1:-}" in
run)
    install_missing "${RUN_PACKAGES[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUOTELLO_TESTS=OFF
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
        echo "Quotello is built (build/release/app/quotello), but this session has no display to open its window on."
        echo "Run it from a graphical desktop session, or over 'ssh -X'."
        exit 1
    fi
    exec build/release/app/quotello
    ;;
package)
    install_missing "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    rm -rf build/package/src
    mkdir -p build/package/src
    git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t build/package/src
    (cd build/package/src && dpkg-buildpackage -us -uc -b)
    ls build/package/quotello_*.deb
    ;;
test)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUOTELLO_TESTS=ON -DQUOTELLO_BENCH=ON -DQUOTELLO_WERROR=ON
    lint build/release
    ctest --test-dir build/release --output-on-failure --no-tests=error -j2
    # The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUOTELLO_SANITIZE=ON -DQUOTELLO_WERROR=ON
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j2
    # Debian 13: the package built, checked and installed there, the command
    # line and the screen reader against it, and the test suite built there.
    if [[ $(id -u) -eq 0 ]]; then tests/debian13/run.sh .; else sudo tests/debian13/run.sh .; fi
    # Each fuzz target for a minute, and the benchmarks' figures.
    fuzz/run.sh 60 build/fuzz
    build/release/bench/core_bench --benchmark_min_time=0.2
    python3 bench/startup.py build/release/app/quotello build/release/bench/bare_window 15
    python3 bench/paste.py build/release/app/quotello 5 20
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
