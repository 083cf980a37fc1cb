# SPDX-License-Identifier: GPL-3.0-or-later
"""The About box from the window menu, while a practice run goes on behind it."""

import time
import unittest

import pyatspi

from tapvale_e2e import Tapvale, press, wait_for

ABOUT_CAPTION = "关于Molvane指法练习"


class AboutTest(unittest.TestCase):
    def test_about_box_opens_from_the_window_menu_during_a_run(self):
        with Tapvale() as app:
            app.key("Return")
            app.wait_clock(1)

            app.click_accessible(app.find(pyatspi.ROLE_IMAGE, "窗口菜单"))
            menu = wait_for("the window menu",
                            lambda: [w for w in app.windows() if w != app.window])
            app.key("a")
            about = wait_for("the About box", lambda: [
                w for w in app.windows() if app.window_name(w) == ABOUT_CAPTION])[0]
            self.assertNotIn(menu[0], app.windows(), "the menu has closed")

            # Behind the box the tiles go on falling in lane 0, left of the box, and the
            # clock goes on counting.
            first_top, first_time = app.shot().tile_top(0), app.field("time")
            wait_for("a fall tick behind the box", lambda: app.shot().tile_top(0) != first_top)
            wait_for("a clock tick behind the box", lambda: app.field("time") != first_time)
            self.assertEqual(app.field("typed"), "打字数：0个", "the menu key was not counted")

            app.xdotool("windowfocus", "--sync", str(about))
            app.key("Return")
            wait_for("the box to close", lambda: app.windows() == [app.window])
            closed_time = app.field("time")
            wait_for("the clock after the box", lambda: app.field("time") != closed_time)

    def test_window_behind_the_menu_or_the_box_takes_no_command(self):
        """Every button of the window pressed over the accessibility bus while the window
        menu, then the About box shows: no run starts and the window stays, minimised by
        none and closed by none."""
        with Tapvale() as app:
            buttons = app.main_window_buttons()
            app.click_accessible(app.find(pyatspi.ROLE_IMAGE, "窗口菜单"))
            menu = wait_for("the window menu",
                            lambda: [w for w in app.windows() if w != app.window])
            for name in ("开始", "取消", "退出", "最小化", "关闭"):
                press(buttons[name])
            app.key("a")
            about = wait_for("the About box", lambda: [
                w for w in app.windows() if app.window_name(w) == ABOUT_CAPTION])[0]
            self.assertNotIn(menu[0], app.windows(), "the menu has closed")
            for name in ("开始", "取消", "退出", "最小化", "关闭"):
                press(buttons[name])
            time.sleep(1.5)  # past the clock tick of a run started behind the box
            self.assertIsNone(app.app.poll(), "the program ended")
            self.assertEqual(app.windows(), [app.window, about])
            self.assertEqual(app.field("time"), "时间：0分0秒", "a run started")
            app.xdotool("windowfocus", "--sync", str(about))
            app.key("Return")
            wait_for("the box to close", lambda: app.windows() == [app.window])
            self.assertIsNone(app.app.poll(), "the program ended")


if __name__ == "__main__":
    unittest.main()
