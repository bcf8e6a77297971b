#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a pasted document does to the window: the time until it answers
again, and its memory.

Under Xvfb, for each size and each way of pasting (the clipboard with
Ctrl+V, the primary selection with a middle click), starts QUOTELLO, opens
"Nettopreis" by keyboard, puts SIZE megabytes of digits on the selection
with xclip and pastes them into "Kaufpreis". The window is asked with the
window manager's ping (_NET_WM_PING) every 10 ms from the paste on; it
answers once it has handled the paste. Prints that time, whether a new
window (the message) was mapped, and the peak and resident memory before
and after, from /proc.

Usage: paste.py QUOTELLO [MEGABYTES...]   (default: 5 20)
"""
import ctypes
import os
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "common"))
from xsession import (CLIENT_MESSAGE, MAP_NOTIFY, STRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_NOTIFY_MASK,
                  XClientMessageEvent, start_xvfb, x11)  # noqa: E402

FIELD = (288, 179)  # the middle of "Kaufpreis" in the window


def memory(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(rest.split()[0]) / 1024
    return values


def run(env, program, megabytes, middle_click, work):
    xdo = lambda *args: subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True)
    app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    serving = None
    try:
        window = int(xdo("search", "--sync", "--onlyvisible", "--name", "^Quotello$").stdout.split()[0])
        xdo("windowfocus", "--sync", str(window))
        for key in ["space", "Tab", "Tab", "Tab", "Tab"]:  # "Nettopreis", then to "Kaufpreis"
            xdo("key", key)
        time.sleep(0.5)
        before = memory(app.pid)
        data = os.path.join(work, "paste")
        with open(data, "wb") as f:
            f.write(b"7" * (megabytes << 20))
        selection = "primary" if middle_click else "clipboard"
        # xclip serves the selection in the foreground, where it is ours to
        # end; its first line says it holds the selection.
        serving = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i", data], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if b"Waiting for selection requests" not in serving.stdout.readline():
            raise RuntimeError("xclip does not serve the selection")

        display = x11.XOpenDisplay(env["DISPLAY"].encode())
        root = x11.XDefaultRootWindow(display)
        # Qt answers the ping with the first mask; a new window's map comes
        # with the second.
        x11.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        x11.XSync(display, 0)
        protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
        if middle_click:
            xdo("mousemove", "--window", str(window), str(FIELD[0]), str(FIELD[1]), "click", "2")
        else:
            xdo("key", "ctrl+v")
        start = time.monotonic()
        answered = mapped = None
        event = XClientMessageEvent()
        last_ping = 0.0
        while answered is None and time.monotonic() - start < 120:
            if time.monotonic() - last_ping > 0.01:
                message = XClientMessageEvent(type=CLIENT_MESSAGE, window=window, message_type=protocols, format=32)
                message.l[0], message.l[2] = ping, window
                x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))
                x11.XFlush(display)
                last_ping = time.monotonic()
            while x11.XPending(display):
                x11.XNextEvent(display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and mapped is None:
                    mapped = time.monotonic() - start
                elif event.type == CLIENT_MESSAGE and event.l[0] == ping:
                    answered = time.monotonic() - start
            select.select([x11.XConnectionNumber(display)], [], [], 0.005)
        time.sleep(0.5)
        after = memory(app.pid)
        x11.XCloseDisplay(display)
        how = "middle click" if middle_click else "Ctrl+V"
        answer = f"{answered:.2f} s" if answered is not None else "no answer within 120 s"
        message = f"message after {mapped:.2f} s" if mapped is not None else "no message"
        print(f"{megabytes:3d} MB, {how:12s}: answers after {answer}; {message}; peak memory "
              f"{before['VmHWM']:.1f} -> {after['VmHWM']:.1f} MiB (+{after['VmHWM'] - before['VmHWM']:.1f}), "
              f"resident {before['VmRSS']:.1f} -> {after['VmRSS']:.1f} MiB")
    finally:
        app.kill()
        app.wait()
        if serving is not None:
            serving.kill()
            serving.wait()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    sizes = [int(s) for s in sys.argv[2:]] or [5, 20]
    xvfb, display = start_xvfb()
    work = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        for megabytes in sizes:
            for middle_click in (False, True):
                run(env, program, megabytes, middle_click, work)
    finally:
        xvfb.terminate()
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
