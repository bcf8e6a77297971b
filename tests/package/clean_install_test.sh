#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a minimal system of the release it was built on (Debian 12
# or 13, from /etc/os-release), as a user meets it: debootstrap (minbase),
# apt-get install of the .deb, the window mapped on an X display (Xvfb) and
# on a Wayland one (headless weston, with the Recommends), a clear
# failure under Wayland without them, and nothing left behind after purge.
# Then, given the source tree, the package's own tests (debian/tests) with
# autopkgtest on that system, as Debian's CI runs them.
# Needs root. Usage: clean_install_test.sh DEB WORK-DIR [SOURCE-DIR]
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: debootstrap and chroot need root"
    exit 77
fi
deb=$(realpath "$1")
work=$(mkdir -p "$2" && realpath "$2")
source=${3:+$(realpath "$3")}
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
root="$work/$codename"
tarball="$work/$codename-minbase.tar"
mirror=${QUOTELLO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$(realpath "$0")")/../window/x_session.sh"

# The Wayland socket's folder sits on a short path of its own, bound into the
# system: a socket's path may not be longer than 108 bytes, and the work
# folder's may be anything.
runtime=/tmp/runtime
host_runtime=$(mktemp -d /tmp/quotello-runtime.XXXXXX)
chmod 700 "$host_runtime"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for m in tmp/runtime tmp/.X11-unix dev/pts dev proc; do umount -l "$root/$m" 2>/dev/null || true; done
}
trap 'cleanup; rm -rf "$host_runtime"' EXIT

# A fresh system for each run; the debootstrapped one is kept as a tarball.
cleanup
rm -rf "$root"
if [[ ! -f $tarball ]]; then
    echo "== debootstrap --variant=minbase $codename"
    debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 20 "$work/debootstrap.log"; fail "debootstrap"; }
    tar -C "$root" -cf "$tarball" .
else
    mkdir -p "$root"
    tar -C "$root" -xf "$tarball"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root$runtime"
mount --bind "$host_runtime" "$root$runtime"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
    >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; fail "install"; }
in_root quotello --version
# The installed program computes from the installed years.
in_root quotello --jahre | grep -q "^2026	Stand .*	mitgeliefert	/usr/share/quotello/years/2026$" ||
    fail "the installed program does not list /usr/share/quotello/years/2026: $(in_root quotello --jahre)"
in_root quotello --gehalt 4000 --gesetzlich --jahr 2026 | grep -qx "Lohnsteuer:	524,50	Euro	13,11	%" ||
    fail "the installed program does not compute 2026's wage tax"

echo "== X11"
# The shell opens the file for Xvfb in the background: a display file left by
# an earlier run must not be read in the meantime.
rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for 5 "Xvfb gives its display" test -s "$work/display" || fail "no X display"
display=":$(cat "$work/display")"
in_root env DISPLAY="$display" quotello &
pids+=($!)
DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Quotello$' >/dev/null ||
    fail "no Quotello window on the X display"
echo "window mapped on $display"
kill "${pids[-1]}"

echo "== Wayland without qt6-wayland"
status=0
out=$(in_root env WAYLAND_DISPLAY=quotello-0 XDG_RUNTIME_DIR=$runtime quotello 2>&1) || status=$?
[[ $status -eq 1 && ${out%%$'\n'*} == *"das Wayland-Modul von Qt ist nicht installiert (Paket qt6-wayland)"* ]] ||
    fail "status $status: $out"
echo "status 1: ${out%%$'\n'*}"

echo "== Wayland with the Recommends (headless weston)"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends qt6-wayland \
    >>"$work/install.log" 2>&1 || fail "installing qt6-wayland"
XDG_RUNTIME_DIR="$host_runtime" weston --backend=headless-backend.so --socket=quotello-0 --idle-time=0 \
    >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 10 "weston opens its socket" test -S "$host_runtime/quotello-0" ||
    fail "weston did not start: $(tail -n 5 "$work/weston.log")"
in_root env WAYLAND_DISPLAY=quotello-0 XDG_RUNTIME_DIR=$runtime WAYLAND_DEBUG=client quotello \
    >"$work/wayland.log" 2>&1 &
pids+=($!)
# The window is mapped once its toplevel has the title and a buffer is
# committed to its surface. Objects are "wl_surface@13" in Debian 12's
# libwayland's trace, "wl_surface#13" in Debian 13's.
mapped=false
for _ in $(seq 150); do
    if grep -q 'xdg_toplevel[@#][0-9]*.set_title("Quotello")' "$work/wayland.log" &&
        grep -q 'wl_surface[@#][0-9]*.attach(wl_buffer[@#]' "$work/wayland.log"; then
        mapped=true
        break
    fi
    sleep 0.1
done
$mapped || fail "no Quotello window on Wayland: $(grep -v '^\[' "$work/wayland.log" | tail -n 5)"
kill -0 "${pids[-1]}" || fail "quotello ended under Wayland"
echo "window mapped on Wayland"
kill "${pids[-1]}"

echo "== apt-get purge"
files=$(in_root dpkg -L quotello)
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quotello >>"$work/install.log" 2>&1
! in_root dpkg -s quotello >/dev/null 2>&1 || fail "still known to dpkg after purge"
left=()
while read -r path; do
    [[ $path != /. && -e "$root$path" ]] || continue
    [[ -d "$root$path" ]] && in_root dpkg -S "$path" >/dev/null 2>&1 && continue  # another package's directory
    left+=("$path")
done <<<"$files"
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
echo "purged: nothing of it left"

[[ -n $source ]] || exit 0
echo "== autopkgtest"
rm -rf "$root/src"
mkdir -p "$root/src"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$root/src")
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends autopkgtest \
    >>"$work/install.log" 2>&1 || fail "installing autopkgtest"
status=0
in_root autopkgtest "/tmp/$(basename "$deb")" /src -- null >"$work/autopkgtest.log" 2>&1 || status=$?
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest.log"
((status == 0)) || { grep -E '^(FAIL|ok|Orca said)|FAIL' "$work/autopkgtest.log" | tail -n 20; fail "autopkgtest: status $status"; }
