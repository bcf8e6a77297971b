#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it installs,
# what it depends on, and that its desktop entry and metainfo validate.
# Usage: package_test.sh BUILD-DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/quotello_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for expected in ./usr/bin/quotello \
                ./usr/share/applications/org.quotello.Quotello.desktop \
                ./usr/share/metainfo/org.quotello.Quotello.metainfo.xml \
                ./usr/share/icons/hicolor/scalable/apps/org.quotello.Quotello.svg; do
    grep -qxF "$expected" <<<"$files" || fail "missing $expected"
done
# Nothing but directories and the four files.
(( $(grep -vc '/$' <<<"$files") == 4 )) || fail "unexpected files: $files"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for dep in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$dep" <<<"$names" || fail "no dependency on $dep: $depends"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.quotello.Quotello.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.quotello.Quotello.metainfo.xml"
file "$work/root/usr/bin/quotello" | grep -q 'stripped' || fail "binary not stripped"
echo "package $(basename "$deb"): files, dependencies, desktop entry and metainfo fine"
