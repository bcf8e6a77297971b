#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The focus as a keyboard user sees it, in the real window under a real
window manager (openbox on Xvfb), from the screen's own pixels: no repaint
is forced, so a focus ring that the window does not repaint is missed here
as a user misses it.

For each control, the keys that move the focus onto it from its neighbour,
and its place in the window: with the focus, a ring at least two pixels wide
all round must change, each pixel at a contrast of 3:1 or more; when the
focus moves on, the control must look exactly as before, with nothing left
behind. A message box's button shows the same ring. The screenshots are kept
in QUOTELLO_SCREENSHOT_DIR (default: screenshots/real-window).

Usage: focus_test.py PATH-TO-QUOTELLO
"""
import contextlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "common"))
from xsession import Failure, pixels, save_png, start_openbox, start_xvfb, wait_until, x11  # noqa: E402

# Places in the window, in pixels: the net price panel stands at 72, 136.
NET = (72, 136)
HELP_TEXT = (NET[0] + 16 + 24, NET[1] + 16 + 24, 329, 113)          # Text13, in the help overlay
INSTRUCTIONS_TEXT = (24 + 24, 24 + 72, 449, 361)                    # Text14, in the instructions
PRICE_FIELD = (NET[0] + 168, NET[1] + 32, 97, 22)                   # Text1
CALCULATE_BUTTON = (NET[0] + 16, NET[1] + 248, 81, 33)              # Command5
TOP_BUTTON_Y = 44
NETTOPREIS, ANLEITUNG = (168, TOP_BUTTON_Y), (272, TOP_BUTTON_Y)    # middles of Command1, Command12
HILFE = (NET[0] + 208 + 40, NET[1] + 248 + 16)                      # middle of Command14
CLOSE_INSTRUCTIONS = (24 + 208 + 40, 24 + 448 + 16)                 # middle of Command16

# (name, what to do first, keys onto the control, keys away from it, its place)
STEPS = [
    ("net price help text", [("click", NETTOPREIS), ("click", HILFE), ("key", "Tab")], ["Tab"], ["Tab"], HELP_TEXT),
    ("instructions text", [("click", ANLEITUNG)], ["Tab"], ["Tab"], INSTRUCTIONS_TEXT),
    # Opening the panel puts the focus into "Kaufpreis": back to "Berechnen" first.
    ("input field", [("click", CLOSE_INSTRUCTIONS), ("click", NETTOPREIS), ("key", "shift+Tab")], ["Tab"], ["Tab"],
     PRICE_FIELD),
    ("button", [("key", "shift+Tab")], ["shift+Tab"], ["shift+Tab"], CALCULATE_BUTTON),
]




def luminance(pixel):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    b, g, r = pixel[0], pixel[1], pixel[2]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def region(shot, place):
    data, _, _, stride = shot
    x, y, w, h = place
    return [data[(y + j) * stride + 4 * (x + i):(y + j) * stride + 4 * (x + i) + 3] for j in range(h) for i in range(w)]


@contextlib.contextmanager
def window_manager(size="1280x1024"):
    """Xvfb with openbox managing it, its screen `size` pixels; yields the
    environment of a program on it."""
    xvfb, display = start_xvfb(size)
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(DISPLAY=display, LC_ALL="C.UTF-8")
    try:
        openbox = start_openbox(env)
        try:
            yield env
        finally:
            openbox.terminate()
    finally:
        xvfb.terminate()


class Session:
    """Quotello in its window, active; it ends with the `with` block."""

    def __init__(self, program, env, shots):
        self.env, self.shots = env, shots
        self.display = x11.XOpenDisplay(env["DISPLAY"].encode())
        self.app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Quotello$").split()[0]
        self.wait(lambda: self.xdotool("getactivewindow").strip() == self.window, "the window is not active")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.app.terminate()
        self.app.wait(10)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20).stdout

    def wait(self, check, what, seconds=10):
        wait_until(check, what, seconds, step=0.02)

    def shot(self, window=None):
        return pixels(self.display, int(window or self.window), with_size=True)

    def settled(self, window=None):
        """The window's pixels, once two looks in a row agree."""
        last = self.shot(window)
        for _ in range(100):
            time.sleep(0.05)
            now = self.shot(window)
            if now == last:
                return now
            last = now
        raise Failure("the window does not settle")

    def do(self, action, what):
        if action == "click":
            self.xdotool("mousemove", "--window", self.window, str(what[0]), str(what[1]), "click", "1")
        else:
            self.xdotool("key", *what.split())

    def save(self, shot, name):
        os.makedirs(self.shots, exist_ok=True)
        save_png(os.path.join(self.shots, name + ".png"), *shot)

    def focus_step(self, name, first, onto, away, place):
        for action, what in first:
            self.do(action, what)
        before = self.settled()
        self.do("key", " ".join(onto))
        self.wait(lambda: region(self.shot(), place) != region(before, place), f"{name}: nothing changed")
        focused = self.settled()
        self.save(focused, "focus-" + name.replace(" ", "-"))
        changed = sum(1 for a, b in zip(region(before, place), region(focused, place)) if contrast(a, b) >= 3.0)
        _, _, w, h = place
        required = 2 * 2 * (w + h) - 16
        if changed < required:
            raise Failure(f"{name}: {changed} pixels changed at 3:1, a ring two pixels wide needs {required}")
        self.do("key", " ".join(away))
        try:
            self.wait(lambda: region(self.shot(), place) == region(before, place), "", 5)
        except Failure:
            left = sum(1 for a, b in zip(region(before, place), region(self.shot(), place)) if a != b)
            self.save(self.shot(), "focus-" + name.replace(" ", "-") + "-after")
            raise Failure(f"{name}: {left} pixels still differ after the focus moved on") from None
        print(f"ok: {name}: {changed} pixels of {required} changed at 3:1, none left behind")

    def message_box_button(self):
        # A refused price: the box's one button has the focus.
        middle = (PRICE_FIELD[0] + PRICE_FIELD[2] // 2, PRICE_FIELD[1] + PRICE_FIELD[3] // 2)
        self.do("click", middle)
        self.do("key", "ctrl+a")
        self.xdotool("type", "abc")
        self.do("click", (CALCULATE_BUTTON[0] + CALCULATE_BUTTON[2] // 2, CALCULATE_BUTTON[1] + CALCULATE_BUTTON[3] // 2))
        box = []

        def found():
            box[:] = [w for w in self.xdotool("search", "--onlyvisible", "--classname", "quotello").split()
                      if w != self.window]
            return bool(box)
        self.wait(found, "no message box")
        shot = self.settled(box[0])
        self.save(shot, "focus-message-box")
        data, w, h, stride = shot
        black = bytes(3)
        # Painted, not the black of a window that has not drawn itself: the
        # ring below must be the box's own.
        painted = sum(1 for y in range(0, h, 4) for x in range(0, w, 4)
                      if data[y * stride + 4 * x:y * stride + 4 * x + 3] != black)
        if painted < (h // 4) * (w // 4) // 2:
            raise Failure("message box: not painted, mostly black")
        longest = max(max((len(run) for run in b"".join(
            b"1" if data[y * stride + 4 * x:y * stride + 4 * x + 3] == black else b"0" for x in range(w)).split(b"0")),
            default=0) for y in range(h // 2, h))
        if longest < 40:
            raise Failure(f"message box: no focus ring on its button (longest black line {longest} pixels)")
        print(f"ok: message box: its button's focus ring, a black line of {longest} pixels")
        self.do("key", "Return")


def main():
    program = os.path.realpath(sys.argv[1])
    shots = os.environ.get("QUOTELLO_SCREENSHOT_DIR", "screenshots/real-window")
    try:
        with window_manager() as env, Session(program, env, shots) as session:
            for step in STEPS:
                session.focus_step(*step)
            session.message_box_button()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
