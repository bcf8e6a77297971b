#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# dev.sh tells the release from /etc/os-release: Debian 12 and 13 each get
# their own clang, and any other system a sentence naming the two, before
# anything is installed. Each case sees its own os-release, bound over the
# real one in a mount namespace of its own.
# Usage: release_test.sh SOURCE-DIR
set -euo pipefail
dev=$(realpath "$1")/dev.sh
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unshare_args=(-m)
[[ $(id -u) -eq 0 ]] || unshare_args=(-r -m)
unshare "${unshare_args[@]}" true 2>/dev/null || { echo "SKIP: no mount namespace here"; exit 77; }

# as_system OS-RELEASE-TEXT DEV-ARGS...: dev.sh's output and status there.
as_system() {
    printf '%s\n' "$1" >"$work/os-release"
    shift
    unshare "${unshare_args[@]}" bash -c 'mount --bind "$1" /etc/os-release && shift && exec "$@"' \
        _ "$work/os-release" "$dev" "$@" 2>&1
}

# The two releases: their own clang in the package list.
for row in "12 bookworm clang-14" "13 trixie clang-19"; do
    read -r version codename clang <<<"$row"
    out=$(as_system "ID=debian
VERSION_ID=\"$version\"
VERSION_CODENAME=$codename" packages) || fail "Debian $version: status $?: $out"
    grep -qx "$clang" <<<"$out" || fail "Debian $version: no $clang in: $out"
    grep -qx "clang-format-${clang#clang-}" <<<"$out" || fail "Debian $version: no clang-format of $clang"
done

# Anything else: status 1 and one sentence, whichever command, and nothing
# installed (dev.sh's first step would be to look for packages).
for row in 'ubuntu|24.04|Ubuntu 24.04.1 LTS|test' 'debian|11|Debian GNU/Linux 11 (bullseye)|run' \
    'debian||Debian GNU/Linux forky/sid|package'; do
    IFS='|' read -r id version pretty command <<<"$row"
    status=0
    out=$(as_system "PRETTY_NAME=\"$pretty\"
ID=$id
VERSION_ID=\"$version\"" "$command") || status=$?
    expected="Quotello's commands run on Debian 12 (bookworm) and Debian 13 (trixie), and this system is $pretty."
    [[ $status -eq 1 ]] || fail "$pretty: status $status"
    [[ $out == "$expected"$'\n'"Nothing was installed." ]] || fail "$pretty ($command): $out"
    echo "ok: $pretty, ./dev.sh $command: status 1"
done
