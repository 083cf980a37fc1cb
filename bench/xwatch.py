# SPDX-License-Identifier: GPL-3.0-or-later
"""Watches an X display from outside: windows mapped on the root, repaints (DAMAGE on the
root window, which reports drawing into every window on it), window pixels, and XTest input.

Event times are time.monotonic() taken when the event's bytes became readable, so they are
comparable with the times at which the benchmark sent its own requests."""

import select
import time

import numpy
from Xlib import X, XK, display
from Xlib.ext import damage, xtest  # noqa: F401  (registers the extension methods)


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def intersects(self, other):
        return (self.x < other.x + other.w and other.x < self.x + self.w
                and self.y < other.y + other.h and other.y < self.y + self.h)

    def __repr__(self):
        return f"Rect({self.x}, {self.y}, {self.w}, {self.h})"


class XWatch:
    def __init__(self, display_name):
        self.disp = display.Display(display_name)
        self.root = self.disp.screen().root
        for ext in ("DAMAGE", "XTEST"):
            if not self.disp.has_extension(ext):
                raise RuntimeError(f"X server lacks the {ext} extension")
        self.disp.damage_query_version()
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.damage = self.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_code = self.disp.extension_event.DamageNotify
        self.disp.sync()
        self.queue = []

    # --- events -------------------------------------------------------------------------

    def _fill(self, timeout):
        """Reads what the server has sent, waiting up to timeout seconds for the first bytes."""
        if not self.disp.pending_events():
            ready, _, _ = select.select([self.disp.fileno()], [], [], max(0.0, timeout))
            if not ready:
                return
        now = time.monotonic()
        while self.disp.pending_events():
            self.queue.append((now, self.disp.next_event()))

    def events(self, deadline):
        """Yields (time, kind, data) until deadline (monotonic seconds). kind is "map" with
        the window or "damage" with a Rect in root coordinates."""
        while True:
            if not self.queue:
                self._fill(deadline - time.monotonic())
                if not self.queue:
                    return
            t, ev = self.queue.pop(0)
            if ev.type == self.damage_code:
                a = ev.area
                yield t, "damage", Rect(a.x, a.y, a.width, a.height)
            elif ev.type == X.MapNotify:
                yield t, "map", ev.window
            if time.monotonic() >= deadline:
                return

    def quiet_until(self, deadline):
        """Drops events until deadline."""
        for _ in self.events(deadline):
            pass

    def pending(self):
        return bool(self.queue) or self.disp.pending_events() > 0

    def clear_damage(self):
        self.disp.damage_subtract(self.damage)
        self.disp.sync()

    # --- windows ------------------------------------------------------------------------

    def geometry(self, win):
        """Window rectangle in root coordinates."""
        g = win.get_geometry()
        pos = win.translate_coords(self.root, 0, 0)
        return Rect(-pos.x, -pos.y, g.width, g.height)

    def pixels(self, win, rect=None):
        """Window contents (or a part of them) as a height x width x 4 array, BGRX."""
        if rect is None:
            g = win.get_geometry()
            rect = Rect(0, 0, g.width, g.height)
        img = win.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        return numpy.frombuffer(img.data, dtype=numpy.uint8).reshape(rect.h, rect.w, 4)

    # --- input --------------------------------------------------------------------------

    def keycode(self, name):
        return self.disp.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, code, press=True):
        xtest.fake_input(self.disp, X.KeyPress if press else X.KeyRelease, code)
        self.disp.flush()

    def tap(self, name):
        code = self.keycode(name)
        self.key(code, True)
        self.key(code, False)

    def click(self, win, x, y):
        """Left click at window pixel (x, y)."""
        r = self.geometry(win)
        xtest.fake_input(self.disp, X.MotionNotify, x=r.x + x, y=r.y + y)
        xtest.fake_input(self.disp, X.ButtonPress, 1)
        xtest.fake_input(self.disp, X.ButtonRelease, 1)
        self.disp.sync()

    def focus(self, win):
        win.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.disp.sync()
