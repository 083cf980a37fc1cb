# SPDX-License-Identifier: GPL-3.0-or-later
"""Letter keys under keyboard layouts, in headless Chromium and in Firefox ESR (through
Marionette): under a layout without Latin letters every letter key counts by its place, also
where the layout types punctuation there, from the first key after a switch from a US layout;
under a Latin layout that moves the letters, its punctuation on a letter key is a wrong key.

Needs the page and the packages of tools/packages-web-test.txt (tools/web --test --build-only)."""

import os
import pathlib
import sys
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
import firefox_marionette  # noqa: E402
from tapvale_support import page_browser, xserver  # noqa: E402
from test_page import SET_CLOCK  # noqa: E402  (the clock whose letters are UDHOYQHWJY)

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
# Each layout's keys after a US D (a hit): their places and what they type there, and the
# wrong keys among them. U, D, O, Q and W are falling.
LAYOUTS = {
    "il": ([("KeyQ", "/"), ("KeyW", "'"), ("KeyU", "ו")], 0),
    "gr": ([("KeyQ", ";"), ("KeyW", "ς"), ("KeyU", "θ")], 0),
    "th": ([("KeyQ", "ๆ"), ("KeyW", "ไ"), ("KeyU", "ี")], 0),
    "ru": ([("KeyQ", "й"), ("KeyW", "ц"), ("KeyU", "г")], 0),
    # Dvorak types o on S: a Latin layout of its own, whose ' on Q is no letter.
    "us dvorak": ([("KeyS", "o"), ("KeyQ", "'")], 1),
}
# A key as the page sees it; Firefox's are made in the page, Chromium's come from the browser.
DISPATCH = """const [key, code] = arguments;
(document.activeElement || document.body).dispatchEvent(
    new KeyboardEvent("keydown", {key, code, bubbles: true, cancelable: true}));"""

server = None


def setUpModule():
    global server
    page_browser.require(PAGE_DIR)
    server = page_browser.serve(PAGE_DIR)


def tearDownModule():
    if server:
        server.shutdown()


class LayoutKeys:
    def start_run(self):
        self.browser.get(server.url)
        xserver.wait_for("the page", lambda: self.browser.execute_script(
            "return document.body.dataset.ready === 'true'"), interval=0.02)
        # The clock is set in the page's own scripts, which a driver's script may not reach.
        self.browser.execute_script(
            "const clock = document.createElement('script'); clock.textContent = arguments[0];"
            "document.head.append(clock);"
            "const f = document.querySelectorAll('.window input'); f[6].value = '3'; f[7].value = '100000';"
            "document.querySelector('[aria-label=\"开始\"]').click();", SET_CLOCK)

    def counters(self):
        return self.browser.execute_script(
            "const f = document.querySelectorAll('.window input'); return [f[1].value, f[2].value];")

    def test_letter_keys_by_layout(self):
        for layout, (keys, errors) in LAYOUTS.items():
            with self.subTest(layout):
                self.start_run()
                for code, key in [("KeyD", "d"), *keys]:
                    self.press(code, key)
                typed = f"打字数：{len(keys) + 1}个"
                xserver.wait_for(typed, lambda: self.counters()[0] == typed, interval=0.05)
                self.assertEqual(self.counters(), [typed, f"错误数：{errors}个"])


class ChromiumTest(LayoutKeys, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = page_browser.start(["--force-device-scale-factor=1"])

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def press(self, code, key):
        for kind in ("keyDown", "keyUp"):
            self.browser.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code})


@unittest.skipUnless(firefox_marionette.available(), "missing: firefox-esr")
class FirefoxTest(LayoutKeys, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = firefox_marionette.Firefox()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def press(self, code, key):
        self.browser.execute_script(DISPATCH, key, code)


if __name__ == "__main__":
    unittest.main()
