#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of quotello against a bare Qt window.

Under Xvfb, starts each program in turn (alternating, RUNS times each),
measures the time from starting the process to its window being mapped, and
the process's peak resident memory up to a moment after the first paint.
Prints the medians and the ratios quotello / bare. The bare window with one
line of text is measured too, for reference.

Usage: startup.py QUOTELLO BARE_WINDOW [RUNS]
"""
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SETTLE_SECONDS = 0.3  # after the map, so that the first paint counts too

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class XEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"],
                            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def measure(command, display_name):
    """Seconds from start to the window's map, and peak RSS in KiB."""
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        sys.exit(f"cannot open display {display_name}")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    fd = x11.XConnectionNumber(display)
    event = XEvent()
    start = time.perf_counter()
    process = subprocess.Popen(command, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = start + 20
    while mapped is None and time.perf_counter() < deadline:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                mapped = time.perf_counter()
                break
        if mapped is None:
            select.select([fd], [], [], 0.05)
    x11.XCloseDisplay(display)
    time.sleep(SETTLE_SECONDS)
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    if mapped is None:
        sys.exit(f"{command}: no window was mapped")
    return mapped - start, usage.ru_maxrss


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    bare = os.path.abspath(sys.argv[2])
    # "bare+text" shows one label: what any window with text pays for fonts.
    programs = {"quotello": [os.path.abspath(sys.argv[1])], "bare": [bare], "bare+text": [bare, "--text"]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    xvfb, display = start_xvfb()
    env_display = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = display
    os.environ.pop("QT_QPA_PLATFORM", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    os.environ.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    try:
        for name in programs:  # warm the caches once, unmeasured
            measure(programs[name], display)
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, path in programs.items():
                results[name].append(measure(path, display))
    finally:
        xvfb.terminate()
        xvfb.wait()
        if env_display is not None:
            os.environ["DISPLAY"] = env_display
    medians = {}
    for name, samples in results.items():
        times = [t for t, _ in samples]
        memory = [m for _, m in samples]
        medians[name] = (statistics.median(times), statistics.median(memory))
        print(f"{name:9s} start-up median {medians[name][0] * 1000:7.1f} ms "
              f"(min {min(times) * 1000:.1f}, max {max(times) * 1000:.1f}), "
              f"peak memory median {medians[name][1] / 1024:6.1f} MiB over {len(samples)} runs")
    time_ratio = medians["quotello"][0] / medians["bare"][0]
    memory_ratio = medians["quotello"][1] / medians["bare"][1]
    print(f"ratio quotello / bare: start-up {time_ratio:.2f} (goal 1.5), peak memory {memory_ratio:.2f} (goal 1.3)")


if __name__ == "__main__":
    main()
