"""Every way the window closes ends the program with status 0."""

import unittest

import pyatspi

from tapvale_e2e import Tapvale


def click_close_button(app):
    app.click_accessible(app.find(pyatspi.ROLE_PUSH_BUTTON, "关闭"))


def escape_during_a_run(app):
    app.key("Return")
    app.wait_field("time", "时间：0分1秒")
    app.key("Escape")


def enter_in_a_field(app):
    app.set_field("minutes", "5")
    app.key("Return")


class ExitTest(unittest.TestCase):
    def test_each_way_out_ends_the_program_with_status_0(self):
        for name, close in [("Esc during a run", escape_during_a_run),
                            ("Enter in the minutes field", enter_in_a_field),
                            ("the close button", click_close_button)]:
            with self.subTest(name), Tapvale() as app:
                close(app)
                self.assertEqual(app.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
