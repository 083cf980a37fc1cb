# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build played under Wine: the window from its template, the idle texts, a run
started with Enter, a letter hit, the About box from the system menu, the summary box and
Esc. The window's client area and items stand where the Qt window puts them. Needs the
Windows build (tools/setup-win --test) and the packages of tools/packages-win.txt; skipped
without them."""

import time
import unittest

from PIL import Image

import wine_tapvale as wt
from wine_tapvale import SOURCE_DIR, WineTapvale
from tapvale_support.model import (BUTTON_IDS, EMPTY_SUMMARY_LINES, FALL_STEP, FIELD_IDS,
                                   IDC_TILE0, IDLE_TEXTS, LANE_COUNT, LANE_LEFT, LANE_PITCH,
                                   MISS_BOTTOM, TILE_SIZE, TILE_TOP, hit_letter, opening_letters)
from tapvale_support.window_layout import window_layout
from tapvale_support.xserver import wait_for

IDLE = {FIELD_IDS[name]: text for name, text in IDLE_TEXTS.items()}
IDC_START, IDC_EXIT, IDC_STOP = (BUTTON_IDS[name] for name in ("start", "exit", "stop"))
IDC_TIME, IDC_TYPED, IDC_ERRORS, IDC_ACCURACY, IDC_MINUTES = (
    FIELD_IDS[name] for name in ("time", "typed", "errors", "accuracy", "minutes"))
MESSAGE_TEXT = 0xFFFF  # the text of a message box

REPORT_OF_AN_EMPTY_RUN = "\r\n".join(EMPTY_SUMMARY_LINES)


def letter_images():
    """Each letter's image as the screen shows it, (b, g, r) row by row: letter by image."""
    images = {}
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        image = Image.open(SOURCE_DIR / "res" / f"letter_{letter.lower()}.bmp").convert("RGB")
        images[image.tobytes("raw", "BGR")] = letter
    return images


LETTERS = letter_images()


def seconds_seeds(before, after):
    """The time seeds (hour + minute + second, UTC) of every second from before to after."""
    seeds = set()
    for second in range(int(before), int(after) + 1):
        t = time.gmtime(second)
        seeds.add(t.tm_hour + t.tm_min + t.tm_sec)
    return seeds


class WindowsProgramTest(unittest.TestCase):
    def setUp(self):
        wt.skip_unless_ready(wt.TAPVALE_EXE, wt.WINDOW_LIST_EXE)
        self.app = self.enterContext(WineTapvale())
        self.main = self.app.main

    def items(self):
        return self.app.items(self.main)

    def lanes(self):
        """Letter and grid row of each lane's tile on the playfield, or None."""
        cx, cy, _, _ = self.main.client
        shot = self.app.grab(cx, cy, *self.main.client[2:])
        found = []
        for lane in range(LANE_COUNT):
            x = LANE_LEFT + LANE_PITCH * lane
            seen = None
            for row in range((MISS_BOTTOM - TILE_TOP) // FALL_STEP + 1):
                letter = LETTERS.get(shot.block(x, TILE_TOP + FALL_STEP * row, TILE_SIZE,
                                                TILE_SIZE))
                if letter:
                    seen = (letter, row)
            found.append(seen)
        return found

    def test_a_whole_session(self):
        # The window and its items where the Qt window has them, the idle texts and the focus
        # on 开始.
        self.assertTrue(self.main.text.startswith("Molvane指法练习软件 E-mail:"))
        client, qt_items = window_layout()
        self.assertEqual(self.main.client[2:], client)
        cx, cy = self.main.client[:2]
        template_items = [(w.id, (w.rect[0] - cx, w.rect[1] - cy, *w.rect[2:]))
                          for w in self.app.children(self.main)
                          if not IDC_TILE0 <= w.id < IDC_TILE0 + LANE_COUNT]
        self.assertEqual(template_items, qt_items)
        items = self.items()
        self.assertEqual({id: items[id].text for id in IDLE}, IDLE)
        self.assertTrue(items[IDC_START].focused)
        self.assertFalse(any(items[IDC_TILE0 + lane].visible for lane in range(LANE_COUNT)))
        self.app.save_screen("idle")

        # Enter on 开始 starts a run with the opening letters of its start time.
        before = time.time()
        self.app.key("Return")
        opening = wait_for("ten tiles", lambda: (lambda l: all(l) and l)(self.lanes()), wt.TIMEOUT)
        after = time.time()
        letters = "".join(letter for letter, _ in opening)
        self.assertIn(letters, {opening_letters(seed) for seed in seconds_seeds(before, after)})

        # A hit sends lane 0 back to the top with its next letter; a digit is a wrong key.
        hit = opening[0][0]
        self.app.key(hit.lower())
        wait_for("lane 0 to restart", lambda: (lambda l: l[0] and l[0][0] == hit_letter(0, hit)
                                               and l[0][1] <= 1)(self.lanes()), wt.TIMEOUT)
        self.app.key("1")
        self.app.wait_text(self.main, IDC_TYPED, "打字数：2个")
        items = self.items()
        self.assertEqual(items[IDC_ERRORS].text, "错误数：1个")
        self.assertEqual(items[IDC_ACCURACY].text, "正确率：50%")
        self.app.save_screen("running")

        # The system menu's last entry opens the About box; the run goes on behind it. (Wine
        # puts an About Wine entry of its own with the same access key A above it.)
        self.app.key("alt+space")
        self.app.key("Up")
        self.app.save_screen("system_menu")
        self.app.key("Return")
        about = wait_for("the About box", lambda: self.app.find(up=self.main.handle,
                                                                text="关于Molvane指法练习"), wt.TIMEOUT)
        about_texts = sorted(w.text for w in self.app.children(about))
        # The icon's text names IDR_MAINFRAME (128) by number.
        self.assertEqual(about_texts, sorted(["\uffff\x80", "Molvane指法练习软件1.0.0.0",
                                              "e-mail:tapvale@example.org", "确定"]))
        ticking = self.items()[IDC_TIME].text
        wait_for("the clock behind the box", lambda: self.items()[IDC_TIME].text != ticking, wt.TIMEOUT)
        self.app.save_screen("about")
        self.app.key("Escape")
        wait_for("the About box to close", lambda: not self.app.find(handle=about.handle), wt.TIMEOUT)
        self.assertTrue(self.app.running())

        # 取消 brings the idle texts back; a run of 0 minutes ends at its first clock tick
        # with the summary box, titled with the program's name.
        self.app.click(self.items()[IDC_STOP])
        self.app.wait_text(self.main, IDC_ACCURACY, "正确率：0.0%")
        self.app.click(self.items()[IDC_MINUTES])
        self.app.key("End", "BackSpace", "0")
        self.app.wait_text(self.main, IDC_MINUTES, "0")
        self.app.click(self.items()[IDC_START])
        box = wait_for("the summary box", lambda: self.app.find(up=self.main.handle,
                                                                text="Tapvale"), wt.TIMEOUT)
        box_items = self.app.items(box)
        self.assertEqual(box_items[MESSAGE_TEXT].text, REPORT_OF_AN_EMPTY_RUN)
        self.assertEqual([w.class_name for w in self.app.children(box)].count("Button"), 1)
        self.app.save_screen("summary")
        self.app.key("Return")
        wait_for("the summary box to close", lambda: not self.app.find(handle=box.handle), wt.TIMEOUT)
        self.assertFalse(any(self.items()[IDC_TILE0 + lane].visible for lane in range(LANE_COUNT)))

        # Esc ends the program with status 0.
        self.app.key("Escape")
        self.assertEqual(self.app.exit_status(), 0)

    def test_enter_in_a_field_closes_the_window_during_a_run(self):
        # 开始 pressed with Enter is the default button for a moment; a field clicked into
        # afterwards has none, so Enter there is the OK command.
        self.app.key("Return")
        self.app.wait_text(self.main, IDC_TIME, "时间：0分1秒")
        self.app.click(self.items()[IDC_MINUTES])
        self.app.key("Return")
        self.assertEqual(self.app.exit_status(), 0)


if __name__ == "__main__":
    wt.skip_unless_ready(wt.TAPVALE_EXE, wt.WINDOW_LIST_EXE)
    unittest.main()
