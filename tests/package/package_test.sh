#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would (dpkg-buildpackage with
# debhelper), and checks it: lintian, the hardening of the binary, the
# desktop entry and metainfo, the installed files and the dependencies.
# Leaves the package in OUT-DIR for the clean-install test.
# Usage: package_test.sh SOURCE-DIR OUT-DIR
set -euo pipefail
source=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
rm -rf "$out/src" "$out"/quotello_* "$out"/quotello-dbgsym_*
mkdir -p "$out/src"
# The files of the source tree, without build trees (a copy that is no Git
# checkout, as on the Debian 13 system, holds no build tree).
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$out/src")
else
    (cd "$source" && find . -path ./build -prune -o -type f -print0 | xargs -0 cp --parents -t "$out/src")
fi
echo "== dpkg-buildpackage"
(cd "$out/src" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) || { tail -n 40 "$out/build.log"; fail "build"; }
deb="$out/quotello_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $deb"

echo "== lintian --pedantic"
lintian --pedantic --fail-on error,warning,info,pedantic --display-info "$out"/quotello_"${version}"_*.changes

echo "== hardening-check"
root="$out/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
# Control-flow integrity is left out: hardening-check wants the ELF note
# "x86 feature: IBT, SHSTK", which the linker writes only when every object
# has it, and the C runtime start files (crt1.o) of Debian 12 and 13 do not.
# No program built there, /usr/bin/ls included, passes that check.
# Branch protection (BTI and PAC) is AArch64's; Debian 13's hardening-check
# asks for it on every architecture, Debian 12's does not know it.
skip=(--nocfprotection)
if [[ $(dpkg --print-architecture) != arm64 ]] && grep -q nobranchprotection "$(command -v hardening-check)"; then
    skip+=(--nobranchprotection)
fi
for program in "$root/usr/bin/quotello" "$root/usr/libexec/quotello/quotello-window"; do
    hardening-check "${skip[@]}" "$program"
done

echo "== desktop entry and metainfo"
desktop-file-validate "$root/usr/share/applications/org.quotello.Quotello.desktop"
# A desktop search for the salary features finds the program, in either language.
for word in Lohnsteuer Brutto Netto Gehalt; do
    grep -q "^Keywords\[de\]=.*\b$word;" "$root/usr/share/applications/org.quotello.Quotello.desktop" ||
        { echo "FAIL: the desktop entry's German keywords lack $word"; exit 1; }
done
grep -q "^Keywords=.*wage tax;" "$root/usr/share/applications/org.quotello.Quotello.desktop" ||
    { echo "FAIL: the desktop entry's keywords lack wage tax"; exit 1; }
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/org.quotello.Quotello.metainfo.xml"

echo "== files"
expected=(
    ./usr/bin/quotello
    ./usr/libexec/quotello/quotello-window
    ./usr/share/applications/org.quotello.Quotello.desktop
    ./usr/share/doc/quotello/changelog.gz
    ./usr/share/doc/quotello/copyright
    ./usr/share/icons/hicolor/128x128/apps/org.quotello.Quotello.png
    ./usr/share/icons/hicolor/48x48/apps/org.quotello.Quotello.png
    ./usr/share/icons/hicolor/64x64/apps/org.quotello.Quotello.png
    ./usr/share/icons/hicolor/scalable/apps/org.quotello.Quotello.svg
    ./usr/share/man/de/man1/quotello.1.gz
    ./usr/share/man/man1/quotello.1.gz
    ./usr/share/metainfo/org.quotello.Quotello.metainfo.xml
)
# Each year the source tree brings, its plan and its figures.
while read -r _ plan; do
    expected+=("./usr/share/quotello/years/$plan" "./usr/share/quotello/years/$(dirname "$plan")/figures.toml")
done <"$source/core/statutory/years/SHA256SUMS"
mapfile -t expected < <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
files=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sort)
[[ $files == "$(printf '%s\n' "${expected[@]}")" ]] || fail "files differ: $(diff <(echo "$files") <(printf '%s\n' "${expected[@]}"))"
for program in "$root/usr/bin/quotello" "$root/usr/libexec/quotello/quotello-window"; do
    file -b "$program" | grep -q ', stripped' || fail "binary not stripped: $(file -b "$program")"
done
# The unpacked program finds the package's years beside it, and computes
# with them: 2026's plan, 4.000 € in class I.
# (A clean environment: none of the suite's places of years.)
env -i HOME="$out" "$root/usr/bin/quotello" --jahre | grep -q "	$root/usr/share/quotello/years/2026$" ||
    fail "the package's program does not find its years: $(env -i HOME="$out" "$root/usr/bin/quotello" --jahre)"
env -i HOME="$out" LC_ALL=C.UTF-8 "$root/usr/bin/quotello" --gehalt 4000 --gesetzlich --jahr 2026 |
    grep -qx "Lohnsteuer:	524,50	Euro	13,11	%" || fail "the package's program does not compute 2026's wage tax"
# A calculation loads nothing of the window's.
window_libraries=$(ldd "$root/usr/bin/quotello" | grep -E 'Qt6|libX|libxcb|fontconfig|libEGL|libGL' || true)
[[ -z $window_libraries ]] || fail "the command line loads the window's libraries: $window_libraries"

echo "== relations"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# Debian 13 names some libraries with "t64" (64-bit time_t).
for dep in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxE "${dep//+/\\+}(t64)?" <<<"$names" || fail "no dependency on $dep: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[[ $(dpkg-deb -f "$deb" Section) == math ]] || fail "Section: $(dpkg-deb -f "$deb" Section)"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "package $(basename "$deb"): lintian clean, hardened, files and relations as expected"
