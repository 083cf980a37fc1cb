# SPDX-License-Identifier: GPL-3.0-or-later
"""Resident set over a long practice run at a 10 ms fall interval with letters typed
throughout: random letters, so some hit a lane and some count as wrong keys."""

import random
import time

import procstat

KEYS_PER_S = 20
SAMPLE_S = 5.0


class MemoryResult:
    def __init__(self):
        self.samples = []  # (seconds into the run, RSS in kB)
        self.keys = 0
        self.usage = None  # procstat.Usage over the whole run

    def rss_at(self, seconds):
        """The first sample taken at or after the given time into the run."""
        return next(kb for t, kb in self.samples if t >= seconds)


def run(tw, pid, seconds, interval_ms=10):
    w = tw.watch
    result = MemoryResult()
    tw.set_field("minutes", str(seconds // 60 + 2))  # the summary must not end the run early
    tw.set_field("interval", str(interval_ms))
    tw.click("start")
    rng = random.Random(7)
    codes = [w.keycode(chr(97 + k)) for k in range(26)]
    start = time.monotonic()
    first = procstat.Sample(pid)
    next_sample = start
    while True:
        now = time.monotonic()
        if now >= next_sample:
            result.samples.append((now - start, procstat.rss_kb(pid)))
            next_sample += SAMPLE_S
        if now - start >= seconds:
            break
        code = rng.choice(codes)
        w.key(code, True)
        w.key(code, False)
        result.keys += 1
        w.quiet_until(now + 1.0 / KEYS_PER_S)
    result.usage = procstat.Usage(first, procstat.Sample(pid))
    return result
