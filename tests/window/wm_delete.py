#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks an X window to close as a window manager does: a WM_DELETE_WINDOW
client message. Usage: wm_delete.py WINDOW-ID (uses $DISPLAY)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "common"))
from xsession import send_wm_delete, x11  # noqa: E402

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open display")
send_wm_delete(display, int(sys.argv[1], 0))
x11.XCloseDisplay(display)
