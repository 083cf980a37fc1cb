# SPDX-License-Identifier: GPL-3.0-or-later
"""Every way the window closes ends the program with status 0."""

import os
import unittest
from unittest import mock

import pyatspi

from tapvale_e2e import Tapvale


def click_close_button(app):
    app.click_accessible(app.find(pyatspi.ROLE_PUSH_BUTTON, "关闭"))


def escape_during_a_run(app):
    app.key("Return")
    app.wait_clock(1)
    app.key("Escape")


def in_a_field(keys):
    def close(app):
        app.set_field("minutes", "5")
        app.key(keys)

    return close


def idle(keys):
    return lambda app: app.key(keys)


class ExitTest(unittest.TestCase):
    def test_each_way_out_ends_the_program_with_status_0(self):
        for name, close in [("Esc during a run", escape_during_a_run),
                            ("Shift+Esc", idle("shift+Escape")),
                            ("Ctrl+Esc", idle("ctrl+Escape")),
                            ("Enter in the minutes field", in_a_field("Return")),
                            ("Shift+Enter in a field", in_a_field("shift+Return")),
                            ("Ctrl+Enter in a field", in_a_field("ctrl+Return")),
                            ("Ctrl+Shift+keypad Enter in a field",
                             in_a_field("ctrl+shift+KP_Enter")),
                            ("the close button", click_close_button)]:
            with self.subTest(name), Tapvale() as app:
                close(app)
                self.assertEqual(app.exit_status(), 0)

    def test_alt_with_enter_or_esc_closes_nothing(self):
        with Tapvale() as app:
            in_a_field("alt+Return")(app)
            app.key("alt+Escape")
            app.set_field("minutes", "7")  # so the keys before have been handled
            self.assertIsNone(app.app.poll())

    def test_losing_the_x_server_ends_the_program_without_a_leak_report(self):
        # Qt's own status for a lost display is 1; a sanitizer build that finds leaks at the
        # end ends with the status given here instead.
        with mock.patch.dict(os.environ, ASAN_OPTIONS="detect_leaks=1:exitcode=42"), \
                Tapvale() as app:
            app.x.close()
            app.x = None
            app.xvfb.close()
            self.assertEqual(app.exit_status(), 1)


if __name__ == "__main__":
    unittest.main()
