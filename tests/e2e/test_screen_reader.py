# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says of the program, with Orca already running: the window at the start, the
letters as a run brings them, the counters and the boxes."""

import unittest

import pyatspi

from screen_reader import ScreenReader, missing
from tapvale_e2e import OPENING_LETTERS, Tapvale, hit_letter, wait_for

CAPTION = "Molvane指法练习软件 E-mail:tapvale@example.org"


def setUpModule():
    if missing():
        raise unittest.SkipTest("missing: " + ", ".join(missing()))


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.app = Tapvale().__enter__()
        self.addCleanup(self.app.__exit__, None, None, None)
        self.reader = ScreenReader(self.app.env).start()
        self.addCleanup(self.reader.stop)
        self.heard = self.reader.wait_said(f"{CAPTION} dialog.")
        self.heard = self.reader.wait_said("开始 push button.", self.heard)

    def hear(self, *keys, then):
        """Presses the keys and waits for each of the utterances then, in order."""
        self.app.key(*keys)
        for said in then if isinstance(then, list) else [then]:
            self.heard = self.reader.wait_said(said, self.heard)
        return self.reader.said()[self.heard - 1]

    def test_a_run_is_heard_letter_by_letter(self):
        # A long fall interval: however slowly the reader speaks, no letter reaches the bottom
        # and comes back as news of its own.
        self.app.set_field("interval", "10000")
        self.hear("Tab", then="开始 push button.")
        # All ten at the start, in lane order, then each lane's next letter as it comes.
        self.hear("Return", then=f"notification {' '.join(OPENING_LETTERS)}.")
        # What the reader's review of the window finds over the lanes at any moment.
        lanes = self.app.find(pyatspi.ROLE_LABEL, " ".join(OPENING_LETTERS))
        self.assertTrue(lanes.getState().contains(pyatspi.STATE_SHOWING))
        first = OPENING_LETTERS[0]
        self.hear(first.lower(), then=f"notification {hit_letter(0, first)}.")
        # Two lanes hit by one key come in one utterance, in lane order.
        lanes = [lane for lane, letter in enumerate(OPENING_LETTERS) if letter == "T"]
        self.assertGreater(len(lanes), 1)
        news = " ".join(hit_letter(lane, "T") for lane in lanes)
        self.hear("t", then=f"notification {news}.")

    def test_counters_boxes_and_the_window_menu_are_read_with_their_text(self):
        self.hear("Tab", "Tab", then="取消 push button.")
        # The status fields by name: ordinary fields, as the window's template makes them.
        for name in ["时间", "打字数", "错误数", "漏打数", "正确率", "速度"]:
            self.hear("Tab", then=f"{name} text.")
        # The settings take typing; their units are said after them.
        self.hear("Tab", then=["设置练习时间 text.", "分钟."])
        self.app.key("ctrl+a", "0")
        self.hear("Tab", then=["下降间隔时间 text.", "毫秒."])
        self.hear("Tab", then="开始 push button.")

        # The About box from the window menu, by the caption's icon.
        self.app.click_accessible(self.app.find(pyatspi.ROLE_IMAGE, "窗口菜单"))
        wait_for("the window menu", lambda: len(self.app.windows()) == 2)
        self.hear("a", then="关于Molvane指法练习 dialog Molvane指法练习软件1.0.0.0 "
                            "e-mail:tapvale@example.org.")
        self.hear("Return", then="开始 push button.")

        # A run of no minutes ends at once in the summary, read with all its figures.
        summary = self.hear("Return", then=lambda said: "时间：00分00秒" in said)
        self.assertIn("速度：000个/分", summary)
        self.assertNotRegex(summary, "[═║╔╗╚╝]")
        self.hear("Return", then="开始 push button.")

        # The window menu, opened from the keyboard, starts on its first entry. Last: with a
        # screen reader the Alt key may reach the menu after it opened, and close it.
        self.hear("alt+space", then="移动(M)")


if __name__ == "__main__":
    unittest.main()
