# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of the set practice time: when the summary box comes and what it says."""

import time
import unittest

import pyatspi

from tapvale_e2e import LANE_COUNT, Tapvale, descendants, press, text_of, wait_for


def summary(app):
    """The summary box's X window and its text as a screen reader has it, the figures without
    the frame, once the box is open, else None."""
    boxes = [w for w in app.windows() if w != app.window]
    for dialog in app.dialogs() if boxes else []:
        for label in descendants(dialog, pyatspi.ROLE_LABEL):
            if text_of(label).startswith("时间："):
                return boxes[0], text_of(label)
    return None


def run_until_summary(app, minutes):
    app.set_field("minutes", minutes)
    app.click_button("start")
    started = time.monotonic()
    window, text = wait_for("the summary box", lambda: summary(app), timeout=int(minutes) * 60 + 5,
                            interval=0.1)
    return time.monotonic() - started, window, text


class RunEndTest(unittest.TestCase):
    def test_zero_minutes_bring_the_summary_at_the_first_second(self):
        with Tapvale() as app:
            after, window, text = run_until_summary(app, "0")
            # Not a tick early; that it is not a tick late either, the time field shows
            # below, which that tick would have rewritten.
            self.assertGreater(after, 0.5)
            self.assertEqual(app.window_name(window), "Tapvale")
            self.assertEqual(text.split("\n"), [
                "时间：00分00秒", "打字数： 000个", "错误数： 000个", "漏打数： 000个", "正确率： 0%",
                "速度：000个/分"])
            # The tick that ends the run writes no status text.
            self.assertEqual(app.field("time"), "时间：0分0秒")
            app.xdotool("windowfocus", "--sync", str(window))
            app.key("Return")
            wait_for("the box to close", lambda: app.windows() == [app.window])
            shot = app.shot()
            self.assertEqual([shot.tile_top(lane) for lane in range(LANE_COUNT)],
                             [None] * LANE_COUNT, "tiles hidden")
            self.assertIsNone(app.app.poll(), "the program goes on")

    def test_one_minute_run_ends_at_the_61st_second(self):
        with Tapvale() as app:
            after, _, text = run_until_summary(app, "1")
            self.assertGreater(after, 60.5)  # and the figures show the 61st tick
            # No key pressed: every 16 fall ticks all ten letters are missed, 7 times in 61 s.
            self.assertEqual(text.split("\n"), [
                "时间：01分00秒", "打字数： 000个", "错误数： 000个", "漏打数： 070个", "正确率： 0%",
                "速度：000个/分"])
            self.assertEqual(app.field("time"), "时间：1分0秒")

    def test_window_behind_the_summary_takes_no_command(self):
        """Every button of the window pressed over the accessibility bus while the summary
        shows, 开始 first: no run starts behind the box, which stays until it is closed, and
        the window stays open and takes the keys again once it is."""
        with Tapvale() as app:
            _, box, _ = run_until_summary(app, "0")
            buttons = app.main_window_buttons()
            for name in ("开始", "取消", "退出", "最小化", "关闭"):
                press(buttons[name])
            time.sleep(1.5)  # past the tick that would end a run started behind the box
            self.assertIsNone(app.app.poll(), "the program ended")
            self.assertEqual(app.windows(), [app.window, box])
            app.xdotool("windowfocus", "--sync", str(box))
            app.key("Return")
            wait_for("the box to close", lambda: app.windows() == [app.window])
            time.sleep(0.5)  # a second box, had a run started behind the first
            self.assertEqual(app.windows(), [app.window])

            app.xdotool("windowfocus", "--sync", str(app.window))
            app.key("Return")
            wait_for("the next summary", lambda: summary(app))
            self.assertIsNone(app.app.poll(), "the program ended")


if __name__ == "__main__":
    unittest.main()
