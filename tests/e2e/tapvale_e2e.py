# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the built Tapvale from outside, as a person does: its own X server, key events
through XTest, pixels from the screen and the texts that a screen reader gets over AT-SPI."""

import functools
import math
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import time
from pathlib import Path

from Xlib import X, display as xdisplay
import pyatspi

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
from tapvale_support import xserver  # noqa: E402
from tapvale_support.model import (  # noqa: E402,F401 (the suites take them from here)
    BUTTON_IDS, EMPTY_SUMMARY_LINES, FALL_STEP, FIELD_IDS, IDC_TILE0, IDLE_TEXTS, LANE_COUNT,
    LANE_LEFT, LANE_PITCH, MISS_BOTTOM, PANEL, PLAYFIELD, TILE_SIZE, TILE_TOP, LetterSource,
    hit_letter, miss_letter, opening_letters)
from tapvale_support.window_layout import window_layout  # noqa: E402,F401
from tapvale_support.xserver import wait_for  # noqa: E402,F401

TAPVALE = os.environ.get("TAPVALE", "Tapvale")
SCREEN = "1024x768x24"


@functools.cache
def layout_names():
    """CLIENT_WIDTH and CLIENT_HEIGHT; FIELDS, the top-left corners of the edit fields, and
    BUTTONS, the buttons' rectangles, in client pixels by name."""
    (width, height), items = window_layout()
    at = dict(items)
    return {"CLIENT_WIDTH": width, "CLIENT_HEIGHT": height,
            "FIELDS": {name: at[id][:2] for name, id in FIELD_IDS.items()},
            "BUTTONS": {name: at[id] for name, id in BUTTON_IDS.items()}}


def __getattr__(name):
    # The layout is read when a suite first asks for one of its names, so that a module that
    # takes other helpers from here (the page's tests) starts no window.
    if name in {"CLIENT_WIDTH", "CLIENT_HEIGHT", "FIELDS", "BUTTONS"}:
        return layout_names()[name]
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


# The local time that every started program sees: 00:00:00 seeds the opening letters.
FROZEN_TIME = "2026-01-01 00:00:00"
OPENING_LETTERS = "MXWTPTTTYK"

# Colour family of each letter's glyph.
LETTER_COLOURS = {
    **dict.fromkeys("AILQTY", "blue"),
    **dict.fromkeys("BKNPUX", "red"),
    **dict.fromkeys("CORW", "green"),
    **dict.fromkeys("DESVZ", "violet"),
    **dict.fromkeys("FJ", "teal"),
    **dict.fromkeys("HM", "plum"),
    "G": "orange",
}
# Hue ranges in degrees; red wraps around 0.
HUES = [
    ("red", 340, 20),
    ("orange", 20, 60),
    ("green", 90, 150),
    ("teal", 165, 195),
    ("blue", 200, 240),
    ("violet", 250, 290),
    ("plum", 295, 340),
]

TIMEOUT = xserver.TIMEOUT


# --- waiting -----------------------------------------------------------------------------


# --- pixels ------------------------------------------------------------------------------


def hue_family(rgb):
    r, g, b = (c / 255 for c in rgb)
    high, low = max(r, g, b), min(r, g, b)
    if high == 0 or (high - low) / high < 0.35:
        return None
    d = high - low
    if high == r:
        hue = (60 * (g - b) / d) % 360
    elif high == g:
        hue = 60 * (b - r) / d + 120
    else:
        hue = 60 * (r - g) / d + 240
    for name, start, end in HUES:
        if (start <= hue < end) if start < end else (hue >= start or hue < end):
            return name
    return None


class Shot:
    """One grab of the client area; pixels are read in client coordinates."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        o = (y * self.width + x) * 4
        b, g, r = self.data[o], self.data[o + 1], self.data[o + 2]
        return (r, g, b)

    def glyph_rows(self, lane):
        """Rows of the lane's column that show something other than the panel."""
        left = LANE_LEFT + LANE_PITCH * lane
        panel = [bytes([c]) * TILE_SIZE for c in reversed(PANEL)]  # b, g, r planes
        rows = []
        # The rows a tile can cover, clear of the panel's first and last rows, which a screen
        # of fractional density blends with its frame.
        for y in range(TILE_TOP, PLAYFIELD[1] + PLAYFIELD[3] - 1):
            o = (y * self.width + left) * 4
            row = self.data[o : o + 4 * TILE_SIZE]
            if any(row[i::4] != panel[i] for i in range(3)):
                rows.append(y)
        return rows

    def tile_top(self, lane):
        """Top of the tile standing in the lane: the glyph lies inside one grid step."""
        rows = self.glyph_rows(lane)
        if not rows:
            return None
        n = (rows[0] - TILE_TOP) // FALL_STEP
        return TILE_TOP + FALL_STEP * n

    def tile_colour(self, lane):
        top = self.tile_top(lane)
        if top is None:
            return None
        left = LANE_LEFT + LANE_PITCH * lane
        votes = {}
        for y in range(top, top + TILE_SIZE):
            for x in range(left, left + TILE_SIZE):
                family = hue_family(self.pixel(x, y))
                if family:
                    votes[family] = votes.get(family, 0) + 1
        return max(votes, key=votes.get) if votes else None


# --- AT-SPI ------------------------------------------------------------------------------


def text_of(acc):
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return acc.name


def descendants(acc, role=None):
    return pyatspi.findAllDescendants(acc, lambda a: role is None or a.getRole() == role)


def screen_extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def press(acc):
    """The object's own Press action, as a tool that drives the program over the
    accessibility bus gives it, whatever stands over the object on the screen."""
    action = acc.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


# --- the program under test ---------------------------------------------------------------


class Tapvale:
    """An X server with the program on it; both are stopped by process id on leaving.
    argv0 is the name the program is started by, the executable's path unless given; env is
    added to the program's environment. prepare(app), when given, runs once the X server is
    up and before the program starts; processes it puts into app.helpers are stopped too.
    frozen_time is the local time the program sees, which seeds its opening letters. scale is
    the screen's device pixels per pixel (QT_SCALE_FACTOR); coordinates given to and read from
    the program stay in its pixels."""

    SCREEN = SCREEN
    # A pixel of the playfield, in client coordinates, clear of its edge.
    PAINTED_PROBE = (PLAYFIELD[0] + 1, PLAYFIELD[1] + 1)

    def __init__(self, executable=TAPVALE, args=(), argv0=None, env=None, prepare=None,
                 frozen_time=FROZEN_TIME, scale=1):
        self.executable, self.args, self.scale = executable, list(args), scale
        self.frozen_time = frozen_time
        self.argv0 = executable if argv0 is None else argv0
        self.extra_env, self.prepare = dict(env or {}), prepare
        self.helpers = []
        self.xvfb = self.app = self.x = None
        self._field_objects = None
        self.home = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()

    def _start(self):
        # The program and everything started for it (window manager, input method) keep
        # their settings and caches in a home of their own.
        self.home, home_env = xserver.private_home("tapvale-e2e-")
        width, height, depth = map(int, self.SCREEN.split("x"))
        self.xvfb = xserver.Xvfb(f"{round(width * self.scale)}x{round(height * self.scale)}"
                                 f"x{depth}")
        self.display_name = self.xvfb.display
        self.env = dict(os.environ, **home_env, DISPLAY=self.display_name, LANG="C.UTF-8",
                        TZ="UTC")
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            self.env.pop(key, None)
        self._start_desktop()
        self.x = xdisplay.Display(self.display_name)
        self.root = self.x.screen().root
        if self.prepare:
            self.prepare(self)
        # Timers run on the monotonic clock, which stays real. File times stay real too: with
        # faked ones the font library finds the machine's font cache out of date, scans every
        # font again and writes a cache that every other program then scans again. A
        # sanitizer build accepts the preloaded library ahead of its own run time.
        app_env = dict(self.env, **self.extra_env, **self.clock_env(),
                       LD_PRELOAD=faketime_library(), NO_FAKE_STAT="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") +
                       ":verify_asan_link_order=0")
        if self.scale != 1:
            app_env["QT_SCALE_FACTOR"] = str(self.scale)
        self.app = xserver.start([self.argv0, *self.args], app_env, executable=self.executable)
        self.window = wait_for("the main window", lambda: self.windows()[:1])[0]
        self._locate_client_area()
        wait_for("the playfield painted", self._painted)
        self.xdotool("windowfocus", "--sync", str(self.window))
        # The window manager may yet hand the keyboard on as it takes the window over.
        self.wait_for_keys()

    def _painted(self):
        # The window may still move as it opens: found anew each time.
        self._locate_client_area()
        return self.shot().pixel(*self.PAINTED_PROBE) == PANEL

    def clock_env(self):
        """How libfaketime sets the program's clocks: the wall clock stands at frozen_time."""
        return {"FAKETIME": self.frozen_time, "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def _start_desktop(self):
        """What the desktop starts on the display before the program: nothing on a bare one."""

    def _stop(self):
        if self.x:
            self.x.close()
        for proc in (self.app, *reversed(self.helpers)):
            if proc:
                xserver.stop(proc)
        if self.xvfb:
            self.xvfb.close()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    # windows and geometry

    def windows(self):
        """The program's visible top-level windows, oldest first."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                               env=self.env, capture_output=True, text=True).stdout.split()
        return sorted(int(w) for w in found)

    def geometry(self, window):
        win = self.x.create_resource_object("window", window)
        g = win.get_geometry()
        origin = win.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def window_name(self, window):
        return subprocess.run(["xdotool", "getwindowname", str(window)], env=self.env,
                              capture_output=True, text=True).stdout.rstrip("\n")

    def _locate_client_area(self):
        # The client area fills the window below the caption bar, inside an equal border.
        x, y, width, height = self.geometry(self.window)
        client_width, client_height = window_layout()[0]
        border = (width - client_width * self.scale) / 2
        if self.scale == int(self.scale):
            border = int(border)  # whole device pixels
        self.client = (x + border, y + height - border - client_height * self.scale)

    # input

    def xdotool(self, *args):
        # A --sync that waits for a change the window never makes would wait for ever.
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=2 * TIMEOUT)

    def key(self, *keys, delay=12):
        self.xdotool("key", "--delay", str(delay), *keys)

    def click(self, x, y):
        """A left click at client coordinates."""
        self.click_screen(self.client[0] + x * self.scale, self.client[1] + y * self.scale)

    def click_screen(self, x, y):
        self.xdotool("mousemove", "--sync", str(round(x)), str(round(y)), "click", "1")

    def click_button(self, name):
        x, y, w, h = layout_names()["BUTTONS"][name]
        self.click(x + w // 2, y + h // 2)

    def set_field(self, name, text):
        x, y = layout_names()["FIELDS"][name]
        self.click(x + 20, y + 9)
        self.key("ctrl+a", "BackSpace")
        self.xdotool("type", "--delay", "12", text)
        self.wait_field(name, text)

    # pixels

    def shot(self):
        x, y = self.client
        width, height = window_layout()[0]
        s = self.scale
        if s != int(s):
            return self._fractional_shot(width, height)
        data = self.root.get_image(x, y, width * s, height * s, X.ZPixmap, 0xFFFFFFFF).data
        if s != 1:
            # The top-left device pixel of each pixel.
            sampled, row = bytearray(), width * s * 4
            for o in range(0, len(data), row * s):
                line = bytearray(width * 4)
                for byte in range(4):
                    line[byte::4] = data[o + byte:o + row:4 * s]
                sampled += line
            data = bytes(sampled)
        return Shot(data, width, height)

    def _fractional_shot(self, width, height):
        """At a fractional scale, the device pixel under the middle of each pixel."""
        from PIL import Image  # only the screenshots take a fractional scale

        x, y = self.client
        s = self.scale
        left, top = math.floor(x), math.floor(y)
        size = (math.ceil(x + width * s) - left, math.ceil(y + height * s) - top)
        grab = self.root.get_image(left, top, *size, X.ZPixmap, 0xFFFFFFFF)
        image = Image.frombytes("RGBX", size, grab.data)
        box = (x - left, y - top, x - left + width * s, y - top + height * s)
        return Shot(image.resize((width, height), Image.NEAREST, box).tobytes(), width, height)

    # AT-SPI

    def accessible(self):
        def probe():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.app.pid:
                    return app
            return None

        try:
            return wait_for("the program on the accessibility bus", probe)
        except AssertionError:
            status = self.app.poll()
            if status is None:
                raise
            raise AssertionError(f"the program ended, with status {status}") from None

    def top_levels(self):
        """The program's windows on the accessibility bus; one that closes while they are
        listed comes as None, and is left out."""
        return [top for top in self.accessible() if top is not None]

    def fields(self):
        """Edit fields by name, matched by where they stand in the client area."""
        # The window manager may have moved the window since it was last found.
        self._locate_client_area()
        by_corner = {corner: name for name, corner in layout_names()["FIELDS"].items()}
        found = {}
        for acc in descendants(self.accessible(), pyatspi.ROLE_TEXT):
            x, y, _, _ = self.extents(acc)
            name = by_corner.get(((x - self.client[0]) // self.scale,
                                  (y - self.client[1]) // self.scale))
            if name:
                found[name] = acc
        return found

    def field_objects(self):
        """The fields by name, kept once all are found: a text read from them is one question
        to the program. Finding them takes many, each window's place among them on some
        desktops, which on a loaded machine adds up to more than the second that the clock
        shows each figure."""
        if not self._field_objects:
            found = self.fields()
            if len(found) < len(FIELD_IDS):
                return found
            self._field_objects = found
        return self._field_objects

    def field(self, name):
        acc = self.field_objects().get(name)
        return text_of(acc) if acc else None

    def wait_field(self, name, text, timeout=TIMEOUT):
        self.wait_reading(name, f"{name} to read {text!r}", lambda value: value == text, timeout)

    def wait_clock(self, seconds, timeout=TIMEOUT):
        """Waits until the clock shows at least that many seconds. A figure may show for less
        than a second on a loaded machine: the program's tick that comes late is followed by
        the next one on time."""
        self.wait_reading("time", f"the clock at {seconds} s or more",
                          lambda value: clock_seconds(value) >= seconds, timeout)

    def wait_clock_tick(self):
        """Waits, during a run, for the program's clock to write its next second: what the
        program was handed before it, it has counted by then."""
        shown = self.field("time")
        self.wait_reading("time", "the next clock tick", lambda value: value != shown)

    def wait_reading(self, name, what, accept, timeout=TIMEOUT):
        """Waits until accept takes what the field reads; a time-out says what it read, and
        when."""
        start, reads, last = time.monotonic(), [], [0.0, 0]

        def read():
            value = self.field(name)
            last[:] = time.monotonic() - start, last[1] + 1
            if not reads or reads[-1][1] != value:
                reads.append((last[0], value))
            return accept(value)

        try:
            wait_for(what, read, timeout)
        except AssertionError:
            seen = ", ".join(f"{value!r} from {at:.1f} s" for at, value in reads[-6:])
            raise AssertionError(f"timed out waiting for {what}: {name} read {seen}; "
                                 f"{last[1]} reads, the last at {last[0]:.1f} s") from None

    def wait_for_keys(self, caption=None):
        """Waits until the window of that caption, or the main window (the program's first),
        has the keyboard: a desktop hands it over some time after a window has come or gone,
        and a key sent before then reaches nobody."""

        def active():
            tops = [t for t in self.top_levels() if caption in (None, t.name)][:1]
            return tops and tops[0].getState().contains(pyatspi.STATE_ACTIVE)

        wait_for(f"{caption or 'the main window'} active", active)

    def find(self, role, name):
        """The program's accessible object with this role and name, once it exists."""
        return wait_for(name, lambda: [a for a in descendants(self.accessible(), role)
                                       if a.name == name])[0]

    def extents(self, acc):
        """Where the accessible object stands on the screen, in device pixels."""
        return tuple(v * self.scale for v in screen_extents(acc))

    def click_accessible(self, acc):
        x, y, width, height = self.extents(acc)
        self.click_screen(x + width // 2, y + height // 2)

    def main_window_buttons(self):
        """The buttons of the main window, its caption's among them, by name."""
        name = self.window_name(self.window)
        top = next(t for t in self.top_levels() if t.name == name)
        return {b.name: b for b in descendants(top, pyatspi.ROLE_PUSH_BUTTON)}

    def dialogs(self):
        return [a for a in self.top_levels() if a.getRole() in (pyatspi.ROLE_DIALOG,
                                                                pyatspi.ROLE_ALERT)]

    def exit_status(self, timeout=TIMEOUT):
        return xserver.exit_status(self.app, timeout)


def clock_seconds(text):
    """The seconds that the clock's text shows, or -1 for any other text."""
    shown = re.fullmatch(r"时间：(\d+)分(\d+)秒", text or "")
    return int(shown[1]) * 60 + int(shown[2]) if shown else -1


def faketime_library():
    # The machine's own architecture: a foreign one (i386 beside Wine, say) would not load.
    path = f"/usr/lib/{sysconfig.get_config_var('MULTIARCH')}/faketime/libfaketime.so.1"
    if not os.path.exists(path):
        raise RuntimeError(f"libfaketime is not installed: {path}")
    return path
