# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says of the page in Chromium, with Orca already running and in its default mode:
开始 at the start with the keys the game's, letter keys that count, the letters of a run, the
window menu entry by entry, the About box and the summary with their text, and the counters
by name.

Needs the page, Chromium and Orca (tools/web --test --build-only)."""

import json
import os
import pathlib
import re
import subprocess
import sys
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests" / "e2e"))
sys.path.insert(0, str(SOURCE_DIR / "tests"))
import screen_reader  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402
from tapvale_e2e import descendants, hit_letter, text_of  # noqa: E402
from tapvale_support import page_browser, xserver  # noqa: E402

import pyatspi  # noqa: E402

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
TEN_LETTERS = re.compile(r"^[A-Z]( [A-Z]){9}$")


def setUpModule():
    page_browser.require(PAGE_DIR, also=screen_reader.missing())


class PageScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.home, home_env = xserver.private_home("tapvale-page-reader-")
        xvfb = xserver.Xvfb("1024x768x24")
        self.addCleanup(xvfb.close)
        # Chromium speaks to screen readers only when told that one may listen.
        self.env = dict(os.environ, **home_env, DISPLAY=xvfb.display, LANG="C.UTF-8", TZ="UTC",
                        ACCESSIBILITY_ENABLED="1")
        server = page_browser.serve(PAGE_DIR)
        self.addCleanup(server.shutdown)
        self.reader = ScreenReader(self.env).start()
        self.addCleanup(self.reader.stop)
        profile = os.path.join(self.home, "profile")
        os.makedirs(os.path.join(profile, "Default"))
        # No offer to translate the page, which would stand between the reader and the page.
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            json.dump({"translate": {"enabled": False}}, f)
        arguments = ["--no-first-run", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                     "--force-renderer-accessibility", "--window-position=0,0",
                     "--window-size=900,740", server.url]
        if os.geteuid() == 0:
            arguments.insert(0, "--no-sandbox")
        browser = xserver.start(["chromium", *arguments], self.env, quiet=True)
        self.addCleanup(xserver.stop, browser)
        # Without a window manager the keys go to the window under the pointer.
        self.xdotool("mousemove", "450", "400")
        # Orca reads the focus on 开始 and takes the window's keys for the game (its focus mode),
        # whether the focus or the end of loading reaches it first.
        self.reader.wait_said("开始 push button.", timeout=60)
        self.heard = self.reader.wait_said("Focus mode")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def hear(self, *keys, then):
        """Presses the keys and waits for each of the utterances then, in order."""
        self.xdotool("key", "--delay", "30", *keys)
        for said in then if isinstance(then, list) else [then]:
            self.heard = self.reader.wait_said(said, self.heard)
        return self.reader.said()[self.heard - 1]

    def counter(self, name):
        """The text of the page's counter with this accessible name."""
        def probe():
            for app in pyatspi.Registry.getDesktop(0):
                if app and app.name == "Chromium":
                    return [text_of(a) for a in descendants(app, pyatspi.ROLE_ENTRY)
                            if a.name == name]
            return None
        return xserver.wait_for(name, probe)[0]

    def test_letters_go_to_the_game_and_are_heard(self):
        letters = self.hear("Return", then=TEN_LETTERS.match).split()
        # The first lane's letter: a key for the game, not for Orca's quick navigation. Each
        # lane that shows it gets its next letter, said in lane order.
        hit = letters[0]
        self.hear(hit.lower(), then=" ".join(hit_letter(lane, letter)
                                            for lane, letter in enumerate(letters) if letter == hit))
        xserver.wait_for("the key counted", lambda: self.counter("打字数") == "打字数：1个")

    def test_menu_boxes_and_counters_are_read_with_their_text(self):
        # The window menu entry by entry; the greyed 移动 and 最小化 are passed over.
        close = lambda said: said.startswith("关闭(C)")  # noqa: E731
        self.hear("alt+space", then=["menu.", close])
        self.hear("Down", then="关于 Tapvale(A)...")
        self.hear("Down", then=close)
        self.hear("Up", then="关于 Tapvale(A)...")
        # The About box's text, said with its button, however Orca comes to it.
        self.hear("Return", then=["确定 push button.",
                                  "Molvane指法练习软件1.0.0.0 e-mail:tapvale@example.org."])
        self.hear("Return", then="开始 push button.")

        self.hear("Tab", "Tab", then="取消 push button.")
        for name in ["时间", "打字数", "错误数", "漏打数", "正确率", "速度"]:
            self.hear("Tab", then=lambda said, name=name: said.startswith(f"{name} entry"))
        # The settings take typing; their units are said after them.
        self.hear("Tab", then=["设置练习时间 entry 3.", "分钟."])
        self.xdotool("key", "ctrl+a", "0")
        self.hear("Tab", then=["下降间隔时间 entry 500.", "毫秒."])
        self.hear("Tab", then="开始 push button.")
        # A run of no minutes: the summary, read as its figures, without the frame.
        summary = self.hear("Return", then=lambda said: "时间：00分00秒" in said)
        self.assertIn("速度：000个/分", summary)
        self.assertNotRegex(summary, "[═║╔╗╚╝]")


if __name__ == "__main__":
    unittest.main()
