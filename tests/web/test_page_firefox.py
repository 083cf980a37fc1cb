# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in Firefox ESR (through Marionette) beside the desktop program's own picture at one
device pixel per pixel: the field and caption texts are the desktop's pixels there too.

Needs the page and the packages of tools/packages-web-test.txt (tools/web --test --build-only)."""

import base64
import io
import os
import pathlib
import sys
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
import firefox_marionette  # noqa: E402
from tapvale_support import page_browser, xserver  # noqa: E402
from test_page_screens import DESKTOP_SHOTS, ink  # noqa: E402

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
# A text's rectangle in the viewport: a field's inside, or the element's own text.
TEXT_RECT = """const e = document.querySelector(arguments[0]);
let r = e.getBoundingClientRect();
if (e.tagName !== "INPUT") { const t = document.createRange(); t.selectNodeContents(e); r = t.getBoundingClientRect(); }
return [r.left, r.top, r.width, r.height];"""


def setUpModule():
    lacking = [] if firefox_marionette.available() else ["firefox-esr"]
    if not (PAGE_DIR / "tapvale.wasm").exists():
        lacking.insert(0, "the page (tools/web --test --build-only)")
    if lacking:
        raise unittest.SkipTest("missing: " + ", ".join(lacking))


class FirefoxLookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = page_browser.serve(PAGE_DIR)
        cls.browser = firefox_marionette.Firefox()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()

    def test_text_like_the_desktop(self):
        from PIL import Image
        browser = self.browser
        browser.command("WebDriver:SetWindowRect", {"width": 900, "height": 800})
        browser.get(self.server.url)
        xserver.wait_for("the page and its face", lambda: browser.execute_script(
            "return document.body.dataset.ready === 'true' && document.fonts.status === 'loaded'"),
            interval=0.05)
        self.assertEqual(browser.execute_script("return devicePixelRatio"), 1)
        shot = browser.command("WebDriver:TakeScreenshot", {"full": False})["value"]
        page = Image.open(io.BytesIO(base64.b64decode(shot))).convert("RGB")
        desktop = Image.open(DESKTOP_SHOTS / "idle.png").convert("RGB")
        left, top = browser.execute_script(
            "const r = document.querySelector('.window').getBoundingClientRect(); return [r.left, r.top];")
        for selector, inset in ((".window input", 1), (".window .caption-text", -1)):
            with self.subTest(selector):
                x, y, w, h = browser.execute_script(TEXT_RECT, selector)

                def box(origin_x, origin_y):
                    at_x, at_y = x - left + origin_x, y - top + origin_y
                    return tuple(round(v) for v in (at_x + inset, at_y + inset, at_x + w - inset, at_y + h - inset))

                self.assertEqual(ink(page, box(left, top))[0], ink(desktop, box(0, 0))[0])


if __name__ == "__main__":
    unittest.main()
