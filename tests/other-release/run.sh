#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Quotello on the other Debian release (bookworm: Qt 6.4, GCC 12, Orca 43;
# trixie: Qt 6.8, GCC 14, Orca 48), in a minbase system made with debootstrap:
#  1. the package, built there with dpkg-buildpackage and checked as on the
#     machine itself (lintian, hardening, desktop entry, metainfo, files);
#  2. installed there with apt-get;
#  3. the package's own tests (debian/tests: the command line, the screen
#     reader under openbox, the manual page) with autopkgtest, against the
#     installed program;
#  4. the steps a machine of that release runs on itself (`./dev.sh suite`):
#     the build, that release's clang-format and clang-tidy, and the tests
#     that need neither root nor a second system, in Release; the
#     sanitizers' run of the same code is the machine's own.
# The system with the packages that this needs is kept as a tarball in
# CACHE-DIR, named after its release and package list, and each run starts
# from a fresh copy of it.
# With --prepare, it only makes that tarball where there is none, so that
# this can go on while the machine tests itself.
# Needs root. Usage: run.sh [--prepare] CODENAME SOURCE-DIR [CACHE-DIR]
set -euo pipefail
prepare=false
if [[ $1 == --prepare ]]; then
    prepare=true
    shift
fi
codename=$1
source=$(realpath "$2")
cache=${3:-/var/cache/quotello}
mirror=${QUOTELLO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*" >&2; exit 1; }
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: debootstrap and chroot need root"
    exit 77
fi

# The same list the release's own machine installs, from dev.sh.
mapfile -t packages < <("$source/dev.sh" packages "$codename")
key=$(printf '%s\n' "${packages[@]}" | sha256sum | cut -c1-12)
mkdir -p "$cache"
tarball="$cache/$codename-$key.tar"

root=$(mktemp -d "/var/tmp/quotello-$codename.XXXXXX")
chmod 755 "$root"
unmount() {
    # Whatever still runs in the system first: it holds the mounts.
    local p
    for p in /proc/[0-9]*; do
        [[ $(readlink "$p/root" 2>/dev/null) == "$root" ]] && kill -9 "${p#/proc/}" 2>/dev/null
    done
    for m in sys dev proc; do umount -R -l "$root/$m" 2>/dev/null || true; done
}
trap 'unmount; rm -rf --one-file-system "$root"' EXIT
trap 'exit 1' INT TERM
mount_all() {
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
log() { echo "== $* ($(date +%T))"; }

if [[ -f $tarball ]]; then
    $prepare && exit 0
    tar -C "$root" -xf "$tarball"
    mount_all
else
    log "debootstrap --variant=minbase $codename"
    debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 20 "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; fail "debootstrap"; }
    rm -f "$root.debootstrap.log"
    mount_all
    log "apt-get install ${#packages[@]} packages"
    in_root apt-get update -qq
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}" \
        >"$root/tmp/install.log" 2>&1 || { tail -n 20 "$root/tmp/install.log"; fail "installing packages"; }
    in_root apt-get clean
    unmount
    rm -f "$cache/$codename"-*.tar
    tar -C "$root" --one-file-system -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    $prepare && exit 0
    mount_all
fi
in_root sh -c 'echo "Debian $(cat /etc/debian_version); $(dpkg-query -W -f="Qt \${Version}" qt6-base-dev);" \
    "$(g++ --version | head -n 1); $(dpkg-query -W -f="Orca \${Version}" orca)"'

# The sources, without build trees, as a Git checkout of its own: the
# linters take their list of files from Git.
mkdir -p "$root/src"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$root/src")
in_root git -C /src init -q
in_root git -C /src add -A
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)

log "package"
in_root /src/tests/package/package_test.sh /src /out

log "apt-get install ./quotello_${version}_*.deb"
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /out/quotello_${version}_*.deb" \
    >/dev/null || fail "installing the package"
in_root quotello --version

log "autopkgtest"
status=0
in_root autopkgtest "$(ls "$root"/out/quotello_"${version}"_*.deb | sed "s|^$root||")" /src -- null \
    >"$root/tmp/autopkgtest.log" 2>&1 || status=$?
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$root/tmp/autopkgtest.log"
if ((status != 0)); then
    # What failed first, then the end of the log.
    grep -E '^FAIL|did not hear' "$root/tmp/autopkgtest.log" || true
    tail -n 40 "$root/tmp/autopkgtest.log"
    fail "autopkgtest: status $status"
fi

log "./dev.sh suite"
# The screen reader ran above against the installed program; the package
# tests need root and a system of their own.
in_root /src/dev.sh suite --without-sanitizers -LE 'package|a11y'
log "Debian $(cat "$root/etc/debian_version") ($codename): every step passed"
