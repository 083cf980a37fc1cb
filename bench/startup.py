# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time: from exec to the first frame of the main window that already shows what the
window shows once it has settled.

Every repaint reported by DAMAGE on the main window is followed by a copy of the window's
pixels. When the window has had no repaint for SETTLE_S, its last copy is the settled frame;
the start-up time is the time of the repaint that produced the first copy equal to it (up to
a few pixels, so a blinking text cursor cannot hide the finished frame)."""

import time

import numpy

from tapvale_support import xserver

SETTLE_S = 1.0
TIMEOUT_S = 15.0
CURSOR_PIXELS = 32  # a text cursor, 1 or 2 pixels wide
MIN_MAIN_AREA = 300 * 200  # helper and splash-free peers map tiny windows too


class StartupRun:
    def __init__(self, watch, cmd, env):
        self.watch = watch
        self.cmd = cmd
        self.env = env
        self.proc = None
        self.window = None
        self.map_s = None  # exec to the main window's map
        self.paint_s = None  # exec to the first fully painted frame
        self.frames = 0

    def run(self):
        w = self.watch
        w.quiet_until(time.monotonic() + 0.05)
        w.clear_damage()
        t0 = time.monotonic()
        self.proc = xserver.start(self.cmd, self.env, quiet=True)
        shots = []  # (time of the last repaint before the copy, pixels)
        rect = None
        dirty_at = None
        last_change = t0
        deadline = t0 + TIMEOUT_S
        while time.monotonic() < deadline:
            wait_until = min(deadline, last_change + SETTLE_S) if shots else deadline
            got_event = False
            for t, kind, data in w.events(wait_until):
                got_event = True
                if kind == "map" and self.window is None:
                    g = data.get_geometry()
                    if g.width * g.height >= MIN_MAIN_AREA:
                        self.window, self.map_s = data, t - t0
                        rect = w.geometry(data)
                        dirty_at = t
                elif kind == "damage" and rect is not None and data.intersects(rect):
                    dirty_at = t
                if not w.pending():
                    break
            if dirty_at is not None:
                shots.append((dirty_at, w.pixels(self.window)))
                last_change, dirty_at = dirty_at, None
            elif not got_event and shots:
                break  # settled
        if shots:
            final = shots[-1][1]
            for t, img in shots:
                if img.shape == final.shape and differing(img, final) <= CURSOR_PIXELS:
                    self.paint_s = t - t0
                    break
            self.frames = len(shots)
        return self

    def stop(self):
        if self.proc is not None:
            xserver.stop(self.proc)
        self.watch.quiet_until(time.monotonic() + 0.1)


def differing(a, b):
    """Number of pixels whose colour differs (the padding byte is ignored)."""
    return int(numpy.count_nonzero((a[:, :, :3] != b[:, :, :3]).any(axis=2)))
