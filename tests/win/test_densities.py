# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build at 100, 125, 150, 175 and 200 % (LogPixels 96 to 192) under Wine: the
window whole on the screen and centred, its controls at the template's places scaled by the
density, the playfield's panel one colour from edge to edge (the background drawn once, at
the density, not repeated), and the letters sharp: each tile shows the letter drawn for that
density, the larger drawing brought to the screen's pixels, not the small one stretched.
With TAPVALE_SHOTS set, a picture of each. Needs the Windows build (tools/setup-win --test);
skipped without it."""

import math
import unittest

from PIL import Image, ImageChops

import wine_tapvale as wt
from wine_tapvale import SOURCE_DIR, WineTapvale
from tapvale_support.model import (BUTTON_IDS, FIELD_IDS, IDC_TILE0, LANE_COUNT, LANE_LEFT,
                                   LANE_PITCH, PANEL, PLAYFIELD, TILE_SIZE, TILE_TOP)
from tapvale_support.window_layout import window_layout
from tapvale_support.xserver import wait_for

# A screen that holds the window at 200 %.
SCREEN = (1920, 1280)
DENSITIES = (96, 120, 144, 168, 192)
# The playfield's interior at 96 dpi: left, top, right, bottom (exclusive).
PANEL_INTERIOR = (*PLAYFIELD[:2], PLAYFIELD[0] + PLAYFIELD[2], PLAYFIELD[1] + PLAYFIELD[3])
IDC_START, IDC_INTERVAL = BUTTON_IDS["start"], FIELD_IDS["interval"]
# The template's items whose places the test checks: the buttons and these fields.
CHECKED_ITEMS = {*BUTTON_IDS.values(),
                 *(FIELD_IDS[name] for name in ("time", "minutes", "interval"))}
# The artwork's resampling may differ from PIL's by one step of a channel.
SHADE_SLACK = 1


def device(pixels, dpi):
    """Pixels at 96 dpi as device pixels at dpi, halves away from zero."""
    return (pixels * dpi + 48) // 96


def area_average(image, size):
    """The square image at size x size, each pixel the mean of the area it covers: blown up
    by whole pixels to a common multiple of both sizes, then reduced by whole blocks."""
    common = math.gcd(image.width, size)
    larger = image.resize((image.width * size // common,) * 2, Image.Resampling.NEAREST)
    return larger.reduce(image.width // common)


def letter_art(dpi):
    """Each letter's picture at the density, as the program is to show it."""
    art = {}
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        if dpi <= 96:
            image = Image.open(SOURCE_DIR / "res" / f"letter_{letter.lower()}.bmp")
        else:
            image = Image.open(SOURCE_DIR / "res" / f"letter_{letter.lower()}@2x.bmp")
            image = area_average(image.convert("RGB"), device(TILE_SIZE, dpi))
        art[letter] = image.convert("RGB")
    return art


def same_picture(a, b):
    return a.size == b.size and max(ImageChops.difference(a, b).getextrema(),
                                    key=lambda e: e[1])[1] <= SHADE_SLACK


class DensitiesTest(unittest.TestCase):
    def scaled(self, seen, expected, dpi, what):
        self.assertEqual(tuple(seen), tuple(device(n, dpi) for n in expected), what)

    def test_every_density(self):
        for dpi in DENSITIES:
            with self.subTest(dpi=dpi), WineTapvale(screen="%dx%dx24" % SCREEN, dpi=dpi) as wine:
                self.check_window(wine, wine.main, dpi)

    def check_window(self, wine, main, dpi):
        x, y, width, height = main.rect
        cx, cy, client_width, client_height = main.client
        # Whole and centred on the screen, caption and all.
        self.assertTrue(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
                        main.rect)
        self.assertLessEqual(abs(x - (SCREEN[0] - width) // 2), 1, main.rect)
        self.assertLessEqual(abs(y - (SCREEN[1] - height) // 2), 1, main.rect)
        # The client area and the items at 96 dpi, in client pixels, as the Qt window has them.
        client, template_items = window_layout()
        self.scaled((client_width, client_height), client, dpi, "client")
        items = wine.items(main)
        for id, rect in ((id, rect) for id, rect in template_items if id in CHECKED_ITEMS):
            r = items[id].rect
            self.scaled((r[0] - cx, r[1] - cy, r[2], r[3]), rect, dpi, f"item {id}")

        # The panel's interior, less the pixel that resampling blends with its frame.
        shot = wine.grab(cx, cy, client_width, client_height)
        picture = Image.frombytes("RGB", (shot.width, shot.height), shot.data, "raw", "BGRX")
        left, top, right, bottom = (device(n, dpi) for n in PANEL_INTERIOR)
        interior = picture.crop((left + 1, top + 1, right - 1, bottom - 1))
        self.assertEqual(interior.getcolors(1), [(interior.width * interior.height, PANEL)])
        wine.save_screen(f"dpi-{dpi}")

        # A run whose letters stay at the top for a minute: the ten tiles in their lanes, each
        # showing a letter drawn for the density.
        wine.click(items[IDC_INTERVAL])
        wine.key("End", "BackSpace", "BackSpace", "BackSpace", "6", "0", "0", "0", "0")
        wine.wait_text(main, IDC_INTERVAL, "60000")
        wine.click(items[IDC_START])

        def tiles():
            shown = [w for w in wine.children(main)
                     if IDC_TILE0 <= w.id < IDC_TILE0 + LANE_COUNT and w.visible]
            return len(shown) == LANE_COUNT and sorted(shown, key=lambda w: w.id)

        art = letter_art(dpi)
        size = device(TILE_SIZE, dpi)
        for lane, tile in enumerate(wait_for("ten tiles", tiles, wt.TIMEOUT)):
            self.assertEqual((tile.rect[0] - cx, tile.rect[1] - cy),
                             (device(LANE_LEFT + LANE_PITCH * lane, dpi), device(TILE_TOP, dpi)))
            self.assertEqual(tile.rect[2:], (size, size))
            shot = wine.grab(tile.rect[0], tile.rect[1], size, size)
            seen = Image.frombytes("RGB", (size, size), shot.data, "raw", "BGRX")
            self.assertTrue(any(same_picture(seen, image) for image in art.values()),
                            f"lane {lane} shows no letter drawn for {dpi} dpi")
        wine.save_screen(f"dpi-{dpi}-running")
        wine.key("Escape")
        self.assertEqual(wine.exit_status(), 0)


if __name__ == "__main__":
    wt.skip_unless_ready(wt.TAPVALE_EXE, wt.WINDOW_LIST_EXE)
    unittest.main()
