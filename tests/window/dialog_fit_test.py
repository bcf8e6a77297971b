#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The statutory deductions' dialog on the screens people have, under
openbox on Xvfb, at scale 1 and 2: opened by the keys from the salary panel,
its frame, title bar included, wholly on the screen, and so its figures
and buttons; as high as the main window at most; centred over it, the
first time and the next; a picture of each.

Usage: dialog_fit_test.py PATH-TO-QUOTELLO
"""
import os
import subprocess
import sys

from focus_test import Failure, Session, window_manager

SCREENS = ["1024x768", "1366x768", "1920x1080"]


def frame_of(env, window):
    """The window's frame on the screen: x, y, width, height; or None
    before the window manager has framed it."""
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=env, capture_output=True,
                             text=True, timeout=10).stdout
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].replace(",", " ").split())
    info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True, timeout=10).stdout
    field = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
    w, h = int(field["Width"]), int(field["Height"])
    return x - left, y - top, w + left + right, h + top + bottom, w, h


def centred_over_main(size, scale, dialog, main):
    """The dialog's frame centred over the main window's, within a logical
    pixel, unless the screen's edge holds it back."""
    width, height = (int(v) for v in size.split("x"))
    x, y, w, h = dialog
    for at, extent, main_at, main_extent, screen in ((x, w, main[0], main[2], width), (y, h, main[1], main[3], height)):
        centre, main_centre = 2 * at + extent, 2 * main_at + main_extent
        at_edge = at == 0 or at + extent == screen
        if abs(centre - main_centre) > 4 * scale and not at_edge:
            raise Failure(f"{size} at scale {scale}: the dialog {dialog} is not centred over the main window {main}")


def check(program, size, scale, shots):
    width, height = (int(v) for v in size.split("x"))
    with window_manager(size) as env:
        env = {**env, "LC_ALL": "de_DE.UTF-8", "QT_SCALE_FACTOR": str(scale)}
        with Session(program, env, shots) as s:
            main = frame_of(env, s.window)
            s.do("key", "Tab space")  # "Gehaltsabzüge", its gross field
            s.xdotool("type", "--delay", "20", "4000")
            s.do("key", "ctrl+shift+g")
            dialogs = []
            s.wait(lambda: dialogs.extend(s.xdotool("search", "--onlyvisible", "--name",
                                                    "^Gesetzliche Abz").split()) or dialogs,
                   f"{size} at scale {scale}: Ctrl+Shift+G opens no dialog")
            dialog = dialogs[0]
            placed = []
            # Placed once framed: the frame where it ends.
            s.wait(lambda: placed.append(frame_of(env, dialog)) or placed[-1] is not None,
                   f"{size} at scale {scale}: the dialog is never framed")
            shot = s.settled(dialog)
            x, y, w, h, inner_w, inner_h = frame_of(env, dialog)
            s.save(shot, f"statutory-dialog-{size}-scale-{scale}")
            print(f"{size} at scale {scale}: dialog frame {w}x{h} at {x},{y}; main window {main[4]}x{main[5]}")
            if x < 0 or y < 0 or x + w > width or y + h > height:
                raise Failure(f"{size} at scale {scale}: the dialog's frame {w}x{h} at {x},{y} leaves the screen")
            if inner_h > main[5]:
                raise Failure(f"{size} at scale {scale}: the dialog {inner_w}x{inner_h} is higher than the main "
                              f"window {main[4]}x{main[5]}")
            centred_over_main(size, scale, (x, y, w, h), main)
            s.do("key", "Escape")
            s.wait(lambda: not s.xdotool("search", "--onlyvisible", "--name", "^Gesetzliche Abz").split(),
                   f"{size} at scale {scale}: Escape leaves the dialog open")
            s.save(s.settled(s.window), f"main-window-{size}-scale-{scale}")
            # Opened again, where it opened the first time.
            s.wait(lambda: s.xdotool("getactivewindow").strip() == str(int(s.window)),
                   f"{size} at scale {scale}: the main window is not active again after Escape")
            s.do("key", "ctrl+shift+g")
            again = []

            def reopened():
                shown = s.xdotool("search", "--onlyvisible", "--name", "^Gesetzliche Abz").split()
                again.append(frame_of(env, shown[0]) if shown else None)
                return again[-1] is not None and again[-1][:4] == (x, y, w, h)
            s.wait(reopened,
                   f"{size} at scale {scale}: opened again, the dialog stands at {again[-1] if again else None}, "
                   f"not at {(x, y, w, h)}")
            s.do("key", "Escape")


def main():
    program = os.path.realpath(sys.argv[1])
    shots = os.environ.get("QUOTELLO_SCREENSHOT_DIR", "screenshots/dialog-fit")
    try:
        for size in SCREENS:
            for scale in (1, 2):
                check(program, size, scale, shots)
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("ok: the dialog, its figures and buttons on every screen at scale 1 and 2")
    return 0


if __name__ == "__main__":
    sys.exit(main())
