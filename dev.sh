#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Quotello's commands, for Debian 12 and 13:
#   ./dev.sh run      install what is missing, build in Release and start Quotello
#   ./dev.sh test     install what is missing, build and run the whole test suite
#   ./dev.sh package  install what is missing and build the Debian package into
#                     build/package/
# and, for tests/other-release/run.sh, which tries the other release:
#   ./dev.sh suite [--without-sanitizers] [CTEST-OPTIONS]  the test command's own
#                                     checks of the machine
#   ./dev.sh packages CODENAME      the packages a system of that release needs
# Packages come from Debian through apt-get (with sudo unless run as root).
set -euo pipefail
cd "$(dirname "$0")"

# The two releases these commands know, each with its own clang and the other
# release to try: this system's, from /etc/os-release, or the one named.
release() {  # release [CODENAME]
    local ID="" VERSION_ID="" PRETTY_NAME=""
    if [[ -n ${1:-} ]]; then
        ID=debian VERSION_ID=$1
    elif [[ -r /etc/os-release ]]; then
        # shellcheck disable=SC1091
        . /etc/os-release
    fi
    case "$ID:$VERSION_ID" in
    debian:12 | debian:bookworm) CLANG=14 OTHER=trixie ;;
    debian:13 | debian:trixie) CLANG=19 OTHER=bookworm ;;
    *)
        echo "Quotello's commands run on Debian 12 (bookworm) and Debian 13 (trixie)," \
            "and this system is ${PRETTY_NAME:-${ID:-unknown}${VERSION_ID:+ $VERSION_ID}}." >&2
        echo "Nothing was installed." >&2
        exit 1
        ;;
    esac
}

packages() {
    RUN_PACKAGES=(cmake ninja-build g++ pkgconf python3 libxcb1-dev libfontconfig-dev qt6-base-dev qt6-translations-l10n
                  libpugixml-dev libtomlplusplus-dev)
    # What dpkg-buildpackage needs to build the package from debian/.
    PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev)
    # The test suite, the linters and the package's checks. clang's parts are
    # named with the release's version, so that they always come as one set.
    SUITE_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils openbox python3 git
                    orca at-spi2-core dbus-daemon
                    "clang-$CLANG" "libclang-rt-$CLANG-dev" "clang-format-$CLANG" "clang-tidy-$CLANG"
                    fonts-dejavu-core fonts-liberation2 qt6-wayland qt6-base-private-dev locales xclip
                    "${PACKAGE_PACKAGES[@]}" lintian devscripts desktop-file-utils appstream file)
    # What only the machine's own run needs: the spreadsheet for the clipboard
    # test, the package's clean install and second build, the other release.
    HOST_PACKAGES=(libreoffice-calc-nogui debootstrap weston faketime diffoscope-minimal)
    # The other release's system runs the package's own tests with autopkgtest.
    OTHER_RELEASE_PACKAGES=(autopkgtest man-db)
}
release
packages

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
# (not the tests) with the compile commands of a build tree, whose GCC-only
# warning options clang does not know. With QUOTELLO_TIDY=0, clang-tidy is
# left to the other release's run, as the test command does on Debian 12:
# Debian 13's clang-tidy 19 checks the same code there, and more strictly.
lint() {  # lint BUILD-DIR
    echo "== clang-format $CLANG"
    git ls-files '*.cpp' '*.h' | xargs "clang-format-$CLANG" --dry-run --Werror
    if [[ ${QUOTELLO_TIDY:-1} == 0 ]]; then
        echo "== clang-tidy $CLANG: left to the other release's clang-tidy"
        return 0
    fi
    echo "== clang-tidy $CLANG"
    git ls-files 'core/*.cpp' 'ui/*.cpp' 'cli/*.cpp' 'window/*.cpp' |
        xargs -P"$(nproc)" -n4 "clang-tidy-$CLANG" -p "$1" --quiet --header-filter="^$PWD/(core|core/statutory|ui|cli|window)/[^/]+\.h$" \
            --extra-arg=-Wno-unknown-warning-option 2>/dev/null
}

build() {  # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}

# What a machine checks on itself, on either release: the build with every
# warning an error, the linters, the tests, and the tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (not with
# --without-sanitizers, as the other release's run has it: the machine
# itself has run them on the same code).
suite() {  # suite [--without-sanitizers] [ctest options...]
    local sanitizers=true
    if [[ ${1:-} == --without-sanitizers ]]; then
        sanitizers=false
        shift
    fi
    echo "== Debian $(cat /etc/debian_version): $(dpkg-query -W -f='Qt ${Version}' qt6-base-dev)," \
        "$(g++ --version | head -n 1), clang $CLANG"
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUOTELLO_TESTS=ON -DQUOTELLO_BENCH=ON -DQUOTELLO_WERROR=ON
    lint build/release
    ctest --test-dir build/release --output-on-failure --no-tests=error -j2 "$@"
    $sanitizers || return 0
    build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUOTELLO_SANITIZE=ON -DQUOTELLO_WERROR=ON
    # The screen reader's scenario, which waits on Orca more than it runs
    # the program's code, runs in Release (and against the package in both
    # releases); its code runs here under the offscreen accessibility tests.
    # Qt 6.8 (Debian 13) asks the desktop portal over D-Bus as it connects
    # to X, and a window closed before the answer leaves that call's watcher
    # to libdbus: LeakSanitizer reports it, cut short inside Qt, where no
    # suppression can name it. The program itself asks the portal nothing.
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" QT_NO_XDG_DESKTOP_PORTAL=1 \
        ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j2 -LE a11y "$@"
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

case "${1:-}" in
run)
    install_missing "${RUN_PACKAGES[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUOTELLO_TESTS=OFF
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
        echo "Quotello is built (build/release/bin/quotello), but this session has no display to open its window on."
        echo "Run it from a graphical desktop session, or over 'ssh -X'."
        exit 1
    fi
    exec build/release/bin/quotello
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
    install_missing "${RUN_PACKAGES[@]}" "${SUITE_PACKAGES[@]}" "${HOST_PACKAGES[@]}"
    # The other release's system is made (or found made) while this one
    # tests itself: it mostly waits on the network and the disk.
    mkdir -p build
    as_root tests/other-release/run.sh --prepare "$OTHER" . >build/other-release-prepare.log 2>&1 &
    preparing=$!
    # Debian 13's clang-tidy is the stricter: on Debian 12 it alone runs,
    # in the other release's system below.
    if ((CLANG < 19)); then QUOTELLO_TIDY=0 suite; else suite; fi
    # The other release, in a system made with debootstrap: the package
    # built, checked and installed there, the command line and the screen
    # reader against it, and the steps above as that release runs them.
    wait "$preparing" || { cat build/other-release-prepare.log; exit 1; }
    cat build/other-release-prepare.log
    as_root tests/other-release/run.sh "$OTHER" .
    # Each fuzz target for 20 seconds (its seeds and the corpus it grows
    # run first), and the benchmarks' figures.
    CXX=clang++-$CLANG fuzz/run.sh 20 build/fuzz
    build/release/bench/core_bench --benchmark_min_time=0.2
    echo "== the command line: one calculation and tables, against C++ programs that print and copy lines"
    python3 bench/commandline.py build/release/bin/quotello build/release/bench/one_line 20
    echo "== start-up: the source build"
    python3 bench/startup.py build/release/bin/quotello build/release/bench/bare_window 9
    # The program as the package installs it: unpacked by the package test,
    # built by debhelper, using the system's Liberation Sans.
    echo "== start-up: the package's program"
    python3 bench/startup.py build/release/package/root/usr/bin/quotello build/release/bench/bare_window 9
    # Each panel is built the first time it opens.
    echo "== opening the panels: the source build, then the package's program"
    python3 bench/opening.py build/release/bin/quotello 3
    python3 bench/opening.py build/release/package/root/usr/bin/quotello 3
    python3 bench/paste.py build/release/bin/quotello 5 20
    ;;
suite)
    # The steps above on their own, as tests/other-release/run.sh runs them
    # in the other release's system; the arguments go to ctest.
    install_missing "${RUN_PACKAGES[@]}" "${SUITE_PACKAGES[@]}"
    shift
    suite "$@"
    ;;
packages)
    # What a system of the release named needs for the other-release run.
    release "${2:-}"
    packages
    printf '%s\n' "${RUN_PACKAGES[@]}" "${SUITE_PACKAGES[@]}" "${OTHER_RELEASE_PACKAGES[@]}"
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
