# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and memory against the same-face bare dialog at one, two and three device pixels per
pixel, on each font set, in interleaved rounds: each round starts both programs at every scale
on every set, in an order that turns round from one round to the next, and each ratio is taken
within its round, so the load of the moment weighs on both sides of it."""

import sys
import time

import procstat
from report import median
from startup import StartupRun
from tapvale_support import xserver
from xwatch import XWatch

# Room for the window at three device pixels per pixel (2,310 x 1,794 and its frame).
SCREEN = "2560x2048x24"
SCALES = (1, 2, 3)
RSS_AT_S = 3.0  # after the start, when the window has long settled

STARTUP_VS_SAME_FACE = 0.8
# No round at one device pixel per pixel may take longer than the floor itself.
ROUND_LIMIT = 1.0


def log(text):
    print(text, file=sys.stderr, flush=True)


def spread(values):
    return f"{median(values):.2f} ({min(values):.2f}-{max(values):.2f})"


class Start:
    """One start: (exec to fully painted in ms, RSS in MB RSS_AT_S after the exec)."""

    def __init__(self, watch, cmd, env, wrapper_ms):
        t0 = time.monotonic()
        run = StartupRun(watch, cmd, env).run()
        try:
            self.paint_ms = None if run.paint_s is None else run.paint_s * 1000 - wrapper_ms
            delay = t0 + RSS_AT_S - time.monotonic()
            if delay > 0:
                watch.quiet_until(time.monotonic() + delay)
            self.rss_mb = procstat.rss_kb(run.proc.pid) / 1024
        finally:
            run.stop()


def measure(bench, font_sets, rounds):
    """Adds the rows of both font sets to bench.report."""
    xvfb = xserver.Xvfb(SCREEN)
    try:
        watch = XWatch(xvfb.display)
        env = dict(bench.env, DISPLAY=xvfb.display)
        tap_env = dict(bench.tapvale_env, DISPLAY=xvfb.display)
        programs = {"Tapvale": (bench.exe, tap_env), "floor": (bench.same_face, env)}
        cases = [(s, scale, name) for s in font_sets for scale in SCALES for name in programs]
        wrappers = {s.name: s.wrapper_cost_ms() for s in font_sets}

        def start(case):
            fonts, scale, name = case
            cmd, base = programs[name]
            run_env = fonts.environment(base)
            if scale != 1:
                run_env = dict(run_env, QT_SCALE_FACTOR=str(scale))
            return Start(watch, fonts.wrap(cmd), run_env, wrappers[fonts.name])

        log("scales: warm-up starts")
        for case in cases:
            start(case)  # writes each set's font caches
        got = {case: [] for case in cases}
        for n in range(rounds):
            for case in cases if n % 2 == 0 else cases[::-1]:
                got[case].append(start(case))
            log(f"scales: round {n + 1}/{rounds}")
    finally:
        xvfb.close()
    r = bench.report
    for s in font_sets:
        r.add(f"font set: {s.name}, {s.fonts(bench.env)} fonts",
              f"start-ups through it +{wrappers[s.name]:.1f} ms, taken off")
        for scale in SCALES:
            tap, floor = got[(s, scale, "Tapvale")], got[(s, scale, "floor")]
            pairs = [(t, f) for t, f in zip(tap, floor) if t.paint_ms and f.paint_ms]
            if not pairs:
                r.add(f"{s.name}, {scale}x: start-up", "not seen", met=False)
                continue
            times = [t.paint_ms / f.paint_ms for t, f in pairs]
            over = sum(1 for q in times if q > ROUND_LIMIT)
            met = median(times) <= STARTUP_VS_SAME_FACE and (scale != 1 or over == 0)
            target = f"<= {STARTUP_VS_SAME_FACE}" + (
                f", no round > {ROUND_LIMIT}" if scale == 1 else "")
            r.add(f"{s.name}, {scale}x: start-up / same-face bare dialog's, median of "
                  f"{len(times)} rounds (spread); rounds over {ROUND_LIMIT}: {over}",
                  spread(times), target, met)
            r.add(f"{s.name}, {scale}x: start-up, Tapvale / floor, median",
                  f"{median([t.paint_ms for t, _ in pairs]):.1f} / "
                  f"{median([f.paint_ms for _, f in pairs]):.1f} ms")
            memory = [t.rss_mb / f.rss_mb for t, f in zip(tap, floor)]
            r.add(f"{s.name}, {scale}x: RSS {RSS_AT_S:.0f} s after start / same-face bare "
                  f"dialog's (spread)", spread(memory), "< 1", median(memory) < 1)
            r.add(f"{s.name}, {scale}x: RSS, Tapvale / floor, median",
                  f"{median([t.rss_mb for t in tap]):.1f} / "
                  f"{median([f.rss_mb for f in floor]):.1f} MB")
