# SPDX-License-Identifier: GPL-3.0-or-later
"""The X session of the Python tests and benchmarks that need a real X
server: an Xvfb, openbox on it, a polling wait that fails loudly, and what
they need of Xlib (through ctypes): events, a window's pixels, a PNG of
them. The shell tests have the same in ../window/x_session.sh."""
import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import time
import zlib

MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]

xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# A window that goes away while it is looked at is no reason to stop.
_IGNORE_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
x11.XSetErrorHandler(ctypes.cast(_IGNORE_ERRORS, ctypes.c_void_p))


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int), ("pad", ctypes.c_long * 20)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def pixels(display, window, with_size=False):
    """The window's pixels as on the screen, 32 bits each (blue, green, red,
    unused), rows bytes_per_line apart; with_size: (data, width, height,
    bytes_per_line). None if the window is gone."""
    root = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    if not x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(w),
                            ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth)):
        return None
    image = x11.XGetImage(display, window, 0, 0, w.value, h.value, ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    img = XImage.from_address(image)
    data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    stride = img.bytes_per_line
    x11.XFree(img.data)
    x11.XFree(image)
    return (data, w.value, h.value, stride) if with_size else data


def watch_maps(display_name):
    """Opens the display and watches its root for windows being mapped;
    returns the display, for next_map()."""
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure(f"cannot open display {display_name}")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    return display


def next_map(display, deadline):
    """The next window mapped on a display that watch_maps() opened, or None
    if none is by the deadline (on the monotonic clock)."""
    fd = x11.XConnectionNumber(display)
    event = XMapEvent()
    while time.monotonic() < deadline:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                return event.window
        select.select([fd], [], [], 0.001)
    return None


def settled(display, window, deadline, quiet):
    """Reads the window's pixels over and over until they have stayed the
    same for `quiet` seconds (or the deadline passes); returns the time of
    their last change, on the monotonic clock, and the pixels."""
    last, last_change = pixels(display, window), time.monotonic()
    while time.monotonic() - last_change < quiet and time.monotonic() < deadline:
        now = pixels(display, window)
        stamp = time.monotonic()
        if now != last:
            last, last_change = now, stamp
    return last_change, last


def click(display, window, x, y):
    """Clicks the first button at (x, y) in the window, through XTest;
    returns the time, on the monotonic clock, just before the press."""
    root_x, root_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(display, window, x11.XDefaultRootWindow(display), x, y, ctypes.byref(root_x),
                              ctypes.byref(root_y), ctypes.byref(child))
    xtest.XTestFakeMotionEvent(display, -1, root_x.value, root_y.value, 0)
    x11.XSync(display, 0)
    pressed = time.monotonic()
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)
    return pressed


def save_png(path, data, width, height, stride):
    """Writes pixels as pixels() reads them to a PNG file."""
    rows = b"".join(b"\0" + bytes(c for i in range(width) for c in data[y * stride + 4 * i:y * stride + 4 * i + 3][::-1])
                    for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Failure(Exception):
    """A test's failure, with what went wrong."""


class TimedOut(Failure):
    """What was waited for did not happen in time."""


def wait_until(check, what, seconds=10, step=0.05):
    """Calls check() every `step` seconds until it is true; after `seconds`,
    raises TimedOut(what)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(step)
    raise TimedOut(what)


def send_wm_delete(display, window):
    """Asks the window to close as a window manager does: a WM_DELETE_WINDOW
    client message."""
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    message = XClientMessageEvent(type=CLIENT_MESSAGE, window=window, message_type=protocols, format=32)
    message.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    message.l[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))
    x11.XFlush(display)


def start_xvfb(size="1280x1024"):
    """Starts Xvfb on a free display, its screen `size` pixels; returns the
    process and the display's name."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp",
                             "-noreset"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise TimedOut("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def start_accessibility_bus(env):
    """Puts a session bus with the accessibility bus on it into env, as a
    desktop has, where both are installed; returns what stops them."""
    if not shutil.which("dbus-daemon") or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        return lambda: None
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         capture_output=True, text=True, check=True).stdout.split()
    env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)

    def stop():
        launcher.terminate()
        launcher.wait()
        os.kill(int(bus[1]), signal.SIGTERM)
    return stop


def start_openbox(env, seconds=10):
    """Starts openbox on env's DISPLAY and waits until it manages the screen
    (its _NET_SUPPORTING_WM_CHECK is set); returns its process. Raises
    TimedOut if it does not get there in time."""
    openbox = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                         capture_output=True, text=True).stdout,
                   "openbox did not start", seconds)
    except TimedOut:
        openbox.terminate()
        raise
    return openbox
