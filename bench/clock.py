# SPDX-License-Identifier: GPL-3.0-or-later
"""Clock accuracy of a practice run, observed from outside: the run starts with the repaint
that shows the ten tiles after the Start click; clock tick n is the repaint of the time field
that follows it, expected at start + n s; the summary box is the window mapped at the end,
expected at start + (minutes x 60 + 1) s, and on screen with its first repaint.

Both ends of every interval are repaints of the same window seen the same way, so the time
from a timer firing to its repaint mostly cancels out."""

import time

from tapvale_window import LANES


class ClockResult:
    def __init__(self):
        self.start = None
        self.ticks = []  # seconds after start
        self.summary = None  # seconds after start: mapped
        self.summary_painted = None  # seconds after start: its first repaint
        self.summary_window = None


def watch_run(tw, minutes, on_started=None, on_tick=None):
    """Clicks Start (the fields must already hold the settings) and watches the run until the
    summary box appears. on_started() and on_tick(n) are called as they are seen."""
    w = tw.watch
    result = ClockResult()
    tiles = [tw.on_root(tw.tile(lane)) for lane in range(LANES)]
    clock_field = tw.on_root(tw.control("time"))
    w.quiet_until(time.monotonic() + 0.2)
    tw.click("start")
    last_tick = None
    deadline = time.monotonic() + minutes * 60 + 5
    for t, kind, data in w.events(deadline):
        if kind == "damage" and result.start is None:
            if any(data.intersects(r) for r in tiles):
                result.start = t
                if on_started:
                    on_started()
        elif kind == "damage" and data.intersects(clock_field):
            # One tick can repaint the field in several pieces; a new tick is far apart.
            if last_tick is None or t - last_tick > 0.5:
                result.ticks.append(t - result.start)
                last_tick = t
                if on_tick:
                    on_tick(len(result.ticks))
        elif kind == "map" and result.start is not None and data != tw.win:
            result.summary = t - result.start
            result.summary_window = data
            break
    if result.summary_window is not None:
        box = w.geometry(result.summary_window)
        for t, kind, data in w.events(time.monotonic() + 2):
            if kind == "damage" and data.intersects(box):
                result.summary_painted = t - result.start
                break
    return result


def lateness_ms(result):
    """Lateness of each tick against start + n s, in milliseconds (negative: early)."""
    return [(t - (n + 1)) * 1000.0 for n, t in enumerate(result.ticks)]


def drift_ms_per_min(result):
    """Slope of the lateness over the run (least squares), in milliseconds per minute."""
    late = lateness_ms(result)
    if len(late) < 2:
        return 0.0
    n = len(late)
    xs = list(range(1, n + 1))
    mx, my = sum(xs) / n, sum(late) / n
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, late)) / sum((x - mx) ** 2 for x in xs)
    return slope * 60.0
