# SPDX-License-Identifier: GPL-3.0-or-later
"""Which key events a running practice counts: all of them, repeats too, but no system keys."""

import itertools
import re
import unittest

from Xlib import X

from tapvale_e2e import FIELDS, Tapvale, wait_for

BURST = 3000


def start(app):
    app.key("Return")  # the focus is on 开始
    app.wait_clock(1)


def typed_at_each_second(app):
    """The key presses that the typed field shows, once for each tick of the program's
    clock, which rewrites the field."""
    while True:
        second = app.field("time")
        yield int(re.fullmatch(r"打字数：(\d+)个", app.field("typed")).group(1))
        wait_for("the next second", lambda: app.field("time") != second, timeout=60)


class KeysTest(unittest.TestCase):
    def test_burst_at_full_speed_is_counted_exactly(self):
        # Letters and digits only: Space or Enter would press the focused 开始 and restart.
        keys = list(itertools.islice(itertools.cycle("qazwsx1edc2rfv3tgb4yhn5ujm6ik7ol8p9"),
                                     BURST))
        with Tapvale() as app:
            start(app)
            app.key(*keys, delay=0)
            # However long a machine takes over the keys, the count grows from one tick of
            # the program's clock to the next until every key is counted.
            counted = None
            for typed in typed_at_each_second(app):
                self.assertLessEqual(typed, BURST)
                if typed == BURST:
                    break
                self.assertNotEqual(typed, counted, f"counting stopped at {typed}")
                counted = typed

    def test_held_key_counts_every_auto_repeat(self):
        with Tapvale() as app:
            start(app)
            # Count the presses the X server delivers to the window while the key is held.
            window = app.x.create_resource_object("window", app.window)
            window.change_attributes(event_mask=X.KeyPressMask)
            app.x.sync()
            presses = 0

            def delivered():
                nonlocal presses
                app.x.sync()
                while app.x.pending_events():
                    presses += app.x.next_event().type == X.KeyPress
                return presses

            # Held until the server has repeated it ten times, however slowly it does so.
            app.xdotool("keydown", "q")
            wait_for("the key to repeat", lambda: delivered() > 10)
            app.xdotool("keyup", "q")
            delivered()
            app.wait_field("typed", f"打字数：{presses}个")

    def test_alt_letters_and_f10_count_nothing(self):
        with Tapvale() as app:
            start(app)
            # M stands in lane 0: Alt+M must not hit it; Z hits no lane.
            app.key("alt+m", "alt+z", "F10", "z")
            app.wait_field("typed", "打字数：1个")
            self.assertEqual(app.field("errors"), "错误数：1个")
            app.wait_clock_tick()  # nothing arrives late
            self.assertEqual(app.field("typed"), "打字数：1个")
            shot = app.shot()
            self.assertEqual(shot.tile_top(0), shot.tile_top(1), "lane 0 was not hit")

    def test_shift_or_ctrl_enter_on_the_focused_start_button_starts_a_run(self):
        for keys in ("shift+Return", "ctrl+Return", "ctrl+shift+KP_Enter"):
            with self.subTest(keys), Tapvale() as app:
                app.key(keys)
                app.wait_clock(1)

    def test_menu_key_counts_once_in_a_field_and_on_a_button(self):
        with Tapvale() as app:
            start(app)
            app.key("Menu")  # on 开始, which has no context menu
            app.wait_field("typed", "打字数：1个")
            x, y = FIELDS["minutes"]
            app.click(x + 20, y + 9)
            app.key("Menu")
            wait_for("the field's context menu", lambda: len(app.windows()) > 1)
            app.key("Escape")  # closes the menu, which has the keys while it is open
            wait_for("the menu to close", lambda: len(app.windows()) == 1)
            app.wait_field("typed", "打字数：2个")
            app.wait_clock_tick()  # nothing arrives late
            self.assertEqual(app.field("typed"), "打字数：2个")
            self.assertIsNone(app.app.poll())


if __name__ == "__main__":
    unittest.main()
