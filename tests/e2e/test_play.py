# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as it opens, and a practice run on the playfield: start, fall, hit."""

import unittest

from PIL import Image
from Xlib import X

from tapvale_e2e import (CLIENT_HEIGHT, CLIENT_WIDTH, FALL_STEP, IDLE_TEXTS, LANE_COUNT, LETTER_COLOURS,
                         OPENING_LETTERS, SOURCE_DIR, TILE_TOP, Tapvale, clock_seconds,
                         hit_letter, opening_letters, text_of, wait_for)


def colours(letters):
    return [LETTER_COLOURS[c] for c in letters]


def started(app):
    """Presses Enter on the focused 开始 and waits until all ten tiles stand in their lanes."""
    app.key("Return")

    def all_tiles():
        shot = app.shot()
        return shot if None not in [shot.tile_top(lane) for lane in range(LANE_COUNT)] else None

    return wait_for("ten tiles", all_tiles)


def elapsed_seconds(app):
    """The seconds of the run that the time field shows."""
    return clock_seconds(app.field("time"))


def after_next_fall(app, lane=0):
    """Waits for the lane's tile to move."""
    before = app.shot().tile_top(lane)
    wait_for("a fall tick", lambda: app.shot().tile_top(lane) != before)


FRAME_BGR = (0x2A, 0x9A, 0x6F)


class PlayTest(unittest.TestCase):
    def test_window_opens_with_client_area_and_idle_texts(self):
        with Tapvale() as app:
            x, y, width, height = app.geometry(app.window)
            # A frame of one pixel in the skin's green surrounds the window, outside the
            # client area, so the window stands out on any background.
            self.assertEqual(width, CLIENT_WIDTH + 2)
            self.assertGreater(height, CLIENT_HEIGHT + 2)  # the caption bar stands above
            for edge in ((x, y, width, 1), (x, y + height - 1, width, 1), (x, y, 1, height),
                         (x + width - 1, y, 1, height)):
                pixels = app.root.get_image(*edge, X.ZPixmap, 0xFFFFFFFF).data
                self.assertEqual({bytes(pixels[i:i + 3]) for i in range(0, len(pixels), 4)},
                                 {bytes(FRAME_BGR)}, edge)

            # The client area shows the background image from its top-left pixel on, with the
            # image's last column and last two rows cut off by the window's edge.
            background = Image.open(SOURCE_DIR / "res/background.bmp").convert("RGB")
            self.assertEqual(background.size, (CLIENT_WIDTH + 1, CLIENT_HEIGHT + 2))
            shot = app.shot()
            points = [(0, 0), (0, 490), (31, 19), (611, 499), (32, 20), (610, 498),
                      (300, 5), (769, 0), (5, 571), (769, 571), (620, 560)]
            for x, y in points:
                self.assertEqual(shot.pixel(x, y), background.getpixel((x, y)), (x, y))

            texts = {name: text_of(acc) for name, acc in app.fields().items()}
            self.assertEqual(texts, IDLE_TEXTS)

    def test_start_shows_the_opening_letters_at_the_top(self):
        self.assertEqual(opening_letters(0), OPENING_LETTERS)
        with Tapvale() as app:
            # A long fall interval, so a slow machine still sees the tiles before they fall.
            app.set_field("interval", "10000")
            app.click_button("start")
            shot = wait_for("ten tiles", lambda: (s := app.shot()) and
                            None not in [s.tile_top(lane) for lane in range(LANE_COUNT)] and s)
            self.assertEqual([shot.tile_colour(lane) for lane in range(LANE_COUNT)],
                             colours(OPENING_LETTERS))
            self.assertEqual({shot.tile_top(lane) for lane in range(LANE_COUNT)}, {TILE_TOP})

    def test_tiles_fall_two_steps_to_each_second_of_the_clock_and_level(self):
        with Tapvale() as app:
            started(app)
            seen = set()

            def look():
                """One look at the tiles within one second of the program's own clock, which
                started with the fall: 500 ms between two steps give two steps to a second. A
                machine too busy to run the program on time drops timer ticks, as every
                window's timers do, so the fall may lag behind that, down to one step for each
                tick of the clock that came, but never runs ahead. A look across a tick of the
                clock is not counted."""
                second = elapsed_seconds(app)
                shot = app.shot()
                # From 7.5 s on the tiles have reached the bottom and started again at the top.
                if second >= 7:
                    return True
                if elapsed_seconds(app) == second:
                    level = {shot.tile_top(lane) for lane in range(LANE_COUNT)}
                    self.assertEqual(len(level), 1, "all lanes stand level")
                    row = (level.pop() - TILE_TOP) // FALL_STEP
                    # The fall tick due with the clock's may come just after it.
                    self.assertIn(row, range(second - 1, 2 * second + 2), f"second {second}")
                    seen.add(second)
                return max(seen, default=0) >= 6

            wait_for("six seconds of the run", look, timeout=60)
            self.assertGreaterEqual(len(seen), 3)

    def test_typed_letter_sends_its_tiles_back_with_the_next_letters(self):
        hit_lanes = [lane for lane, c in enumerate(OPENING_LETTERS) if c == "T"]
        expected = list(OPENING_LETTERS)
        for lane in hit_lanes:
            expected[lane] = hit_letter(lane, "T")
        self.assertEqual("".join(expected), "MXWYPQNJYK")
        with Tapvale() as app:
            started(app)
            after_next_fall(app)
            after_next_fall(app)  # every tile now two steps down
            app.key("t")
            shot = wait_for("the next letters in the hit lanes",
                            lambda: (s := app.shot()) and
                            [s.tile_colour(lane) for lane in range(LANE_COUNT)] == colours(expected)
                            and s)
            # Whatever falls after the hit, the hit tiles restarted at the top: they stand
            # level with each other, on the fall grid, and at least two steps above the rest.
            tops = [shot.tile_top(lane) for lane in range(LANE_COUNT)]
            hit = {tops[lane] for lane in hit_lanes}
            fallen = {tops[lane] for lane in range(LANE_COUNT) if lane not in hit_lanes}
            self.assertEqual((len(hit), len(fallen)), (1, 1))
            hit, fallen = hit.pop(), fallen.pop()
            self.assertEqual((hit - TILE_TOP) % FALL_STEP, 0)
            self.assertGreaterEqual(fallen - hit, 2 * FALL_STEP)
            app.wait_field("typed", "打字数：1个")
            self.assertEqual(app.field("errors"), "错误数：0个")


if __name__ == "__main__":
    unittest.main()
