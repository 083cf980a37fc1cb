# SPDX-License-Identifier: GPL-3.0-or-later
"""Tapvale's main window seen from outside: where its client area, tiles, fields and buttons
are, which letter each tile shows, and typing into its settings fields."""

import os
import time

import numpy
from PIL import Image

from tapvale_support import facts
from xwatch import Rect

_lanes = facts.header("engine/letter_lanes.h").constants
LANES, LANE_LEFT, LANE_PITCH, TILE_TOP, TILE_SIZE, FALL_STEP = (
    _lanes[name]
    for name in ("LANE_COUNT", "LANE_LEFT", "LANE_PITCH", "TILE_TOP", "TILE_SIZE", "FALL_STEP"))
_panel = facts.header("res/playfield.h").constants
# The panel's interior, one pixel inside its frame: x, y, width, height.
PLAYFIELD = (_panel["PLAYFIELD_FRAME_LEFT"] + 1, _panel["PLAYFIELD_FRAME_TOP"] + 1,
             _panel["PLAYFIELD_FRAME_RIGHT"] - _panel["PLAYFIELD_FRAME_LEFT"] - 1,
             _panel["PLAYFIELD_FRAME_BOTTOM"] - _panel["PLAYFIELD_FRAME_TOP"] - 1)


_IDS = {**facts.header("engine/field_ids.h").constants,
        **facts.header("res/resource_ids.h").constants}


def _template_pixels(name):
    """The client pixels of the main window's control of this id, x, y, width, height: its
    dialog units at 1.5 pixels each, halves rounded up."""
    for _kind, id, _text, *rect in facts.header("res/dialog_layout.h").lists["PRACTICE_ITEMS"]:
        if _IDS.get(id, id) == _IDS[name]:
            return tuple(int(units * 3 / 2 + 0.5) for units in rect)
    raise KeyError(name)


# Client pixels of the controls the benchmark uses.
CONTROLS = {name: _template_pixels(id) for name, id in (
    ("time", "IDC_TIME"), ("minutes", "IDC_MINUTES"), ("interval", "IDC_INTERVAL"),
    ("start", "IDC_START"))}

# Part of the background around the playfield's top-left corner, used to find the client area.
PROBE = Rect(20, 8, 60, 40)
MAX_OFFSET = 80


def read_bmp(path):
    """An image file as a height x width x 3 array of BGR, top row first, as window pixels
    (BGRX) come."""
    return numpy.ascontiguousarray(numpy.asarray(Image.open(path).convert("RGB"))[:, :, ::-1])


class TapvaleWindow:
    def __init__(self, watch, win, res_dir):
        self.watch = watch
        self.win = win
        self.letters = [read_bmp(os.path.join(res_dir, f"letter_{chr(97 + k)}.bmp"))
                        for k in range(26)]
        background = read_bmp(os.path.join(res_dir, "background.bmp"))
        self.dx, self.dy = self._client_offset(background)

    def _client_offset(self, background):
        """Window pixel of the client area's top-left corner: where the background lies."""
        probe = background[PROBE.y:PROBE.y + PROBE.h, PROBE.x:PROBE.x + PROBE.w].astype(int)
        img = self.watch.pixels(self.win)[:, :, :3].astype(int)
        best = None
        for dy in range(MAX_OFFSET):
            for dx in range(MAX_OFFSET):
                y, x = PROBE.y + dy, PROBE.x + dx
                part = img[y:y + PROBE.h, x:x + PROBE.w]
                if part.shape != probe.shape:
                    continue
                cost = int(numpy.abs(part - probe).sum())
                if best is None or cost < best[0]:
                    best = (cost, dx, dy)
                if cost == 0:
                    return dx, dy
        return best[1], best[2]

    # --- geometry -----------------------------------------------------------------------

    def client_rect(self, x, y, w, h):
        """A client rectangle in window pixels."""
        return Rect(self.dx + x, self.dy + y, w, h)

    def control(self, name):
        return self.client_rect(*CONTROLS[name])

    def tile(self, lane, row=0):
        return self.client_rect(LANE_LEFT + LANE_PITCH * lane, TILE_TOP + FALL_STEP * row,
                                TILE_SIZE, TILE_SIZE)

    def on_root(self, rect):
        origin = self.watch.geometry(self.win)
        return Rect(origin.x + rect.x, origin.y + rect.y, rect.w, rect.h)

    # --- reading ------------------------------------------------------------------------

    def tile_letters(self, row=0):
        """Letter shown by each lane's tile at the given row of the grid ('?' for none)."""
        first, last = self.tile(0, row), self.tile(LANES - 1, row)
        strip = self.watch.pixels(self.win, Rect(first.x, first.y, last.x + last.w - first.x,
                                                 TILE_SIZE))[:, :, :3].astype(int)
        found = []
        for lane in range(LANES):
            x = self.tile(lane, row).x - first.x
            part = strip[:, x:x + TILE_SIZE]
            costs = [int(numpy.abs(part - img).sum()) for img in self.letters]
            k = int(numpy.argmin(costs))
            found.append(chr(65 + k) if costs[k] < 24 * 24 * 3 * 8 else "?")
        return found

    # --- acting -------------------------------------------------------------------------

    def click(self, name):
        r = self.control(name)
        self.watch.click(self.win, r.x + r.w // 2, r.y + r.h // 2)

    def set_field(self, name, text):
        """Replaces a settings field's text as a user would: click, select all, type."""
        self.click(name)
        w = self.watch
        ctrl = w.keycode("Control_L")
        w.key(ctrl, True)
        w.tap("a")
        w.key(ctrl, False)
        w.tap("BackSpace")
        for ch in text:
            w.tap(ch)
        w.disp.sync()
        time.sleep(0.05)
