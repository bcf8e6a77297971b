#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package is built reproducibly: a second dpkg-buildpackage, which differs
# from the first (package_test.sh's, in OUT-DIR) in build path and its
# length, time (a day later), time zone, locale, umask and user, must give
# the same .deb files, byte for byte. Where they differ, diffoscope says why.
# Usage: reproducible_test.sh SOURCE-DIR OUT-DIR
set -euo pipefail
source=$(realpath "$1")
out=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
first=("$out"/quotello*_"${version}"_*.*deb)
[[ -f ${first[0]} ]] || fail "no first build in $out: run package_test.sh first"

# Root builds a second time as another user, in a folder of its own under
# /var/tmp: the first build's folder may lie where that user cannot go
# (a clone in /root, say).
if [[ $(id -u) -eq 0 ]]; then
    second=$(mktemp -d /var/tmp/quotello-reproducible.XXXXXX)
    trap 'rm -rf "$second"' EXIT
else
    second="$out/reproducible"
    rm -rf "$second"
fi
# Another path, and a longer one.
tree="$second/a-second-build-in-a-folder-of-a-rather-longer-name/quotello-$version"
mkdir -p "$tree"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree")
else
    (cd "$source" && find . -path ./build -prune -o -type f -print0 | xargs -0 cp --parents -t "$tree")
fi
# A locale whose collation differs from C's, made here.
localedef -i et_EE -f UTF-8 "$second/et_EE.UTF-8" 2>/dev/null || [[ -d "$second/et_EE.UTF-8" ]] ||
    fail "cannot make the et_EE.UTF-8 locale"

# Another user, where root can make one; elsewhere another name.
user=${USER:-$(id -un)}
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    builder=quotello-builder
    id "$builder" >/dev/null 2>&1 || useradd --system --no-create-home --home-dir /nonexistent "$builder"
    chown -R "$builder:" "$second"
    as_user=(runuser -u "$builder" --)
    user=$builder
fi
echo "first:  $(dirname "${first[0]}")/src, $(date -u), TZ=${TZ:-UTC}, LC_ALL=${LC_ALL:-unset}, umask $(umask), user $(id -un)"
echo "second: $tree, a day later, TZ=Pacific/Kiritimati, LC_ALL=et_EE.UTF-8, umask 0002, user $user"
(
    cd "$tree"
    umask 0002
    "${as_user[@]}" env HOME="$second" USER="$user" LOGNAME="$user" TZ=Pacific/Kiritimati \
        LOCPATH="$second" LC_ALL=et_EE.UTF-8 LANG=et_EE.UTF-8 LANGUAGE=et \
        faketime -f +1d dpkg-buildpackage -us -uc -b
) >"$second/build.log" 2>&1 || { tail -n 40 "$second/build.log"; fail "second build"; }

status=0
for a in "${first[@]}"; do
    b="$second/a-second-build-in-a-folder-of-a-rather-longer-name/$(basename "$a")"
    [[ -f $b ]] || fail "the second build made no $(basename "$a")"
    sum_a=$(sha256sum <"$a" | cut -d' ' -f1)
    sum_b=$(sha256sum <"$b" | cut -d' ' -f1)
    echo "$(basename "$a"): $sum_a, $sum_b"
    if [[ $sum_a != "$sum_b" ]]; then
        diffoscope --text - "$a" "$b" | head -n 200 || true
        status=1
    fi
done
((status == 0)) || fail "the two builds differ"
echo "reproducible: both builds gave the same packages"
