# SPDX-License-Identifier: GPL-3.0-or-later
"""Key latency: from a key press injected with XTest to the first repaint reported by DAMAGE
that touches the tile the key hits.

The letters stand still at the top of their lanes (a fall interval far longer than the
measurement), so every hit repaints its tile in place. Which letter each tile shows is read
from the window's pixels by comparing them with the program's letter images. A hit that
draws the same letter again may leave the tile unrepainted; such keys are counted apart."""

import time

from tapvale_window import LANES, PLAYFIELD

TIMEOUT_S = 0.2
GAP_S = 0.005  # quiet time between keys, so one repaint cannot be taken for the next


class LatencyResult:
    def __init__(self):
        self.latencies = []  # seconds
        self.unrepainted = 0
        self.largest_repaint = 0  # pixels of the largest damaged rectangle on the playfield


def measure(tw, keys):
    w = tw.watch
    result = LatencyResult()
    letters = tw.tile_letters()
    playfield = tw.on_root(tw.client_rect(*PLAYFIELD))
    for n in range(keys):
        lane = n % LANES
        letter = letters[lane]
        if letter == "?":
            raise RuntimeError(f"tile of lane {lane} shows no letter")
        target = tw.on_root(tw.tile(lane))
        code = w.keycode(letter.lower())
        w.quiet_until(time.monotonic() + GAP_S)
        sent = time.monotonic()
        w.key(code, True)
        seen = None
        for t, kind, rect in w.events(sent + TIMEOUT_S):
            if kind != "damage":
                continue
            if rect.intersects(playfield):
                result.largest_repaint = max(result.largest_repaint, rect.w * rect.h)
            if rect.intersects(target):
                seen = t
                break
        w.key(code, False)
        if seen is None:
            result.unrepainted += 1
        else:
            result.latencies.append(seen - sent)
        w.quiet_until(time.monotonic() + GAP_S)
        letters = tw.tile_letters()
    return result
