# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as an installed web app, in headless Chromium: no installability errors, every
image of a run loaded once, right after the window opens and never during the run, and a whole
run played again with the server gone, from what the service worker kept.

Needs the page and the packages of tools/packages-web-test.txt (tools/web --test --build-only)."""

import os
import pathlib
import sys
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
from tapvale_support import page_browser  # noqa: E402
from tapvale_support.xserver import wait_for  # noqa: E402

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
# Counts the images that fail to load.
WATCH = """
window.tapvaleWatch = {failed: 0};
window.addEventListener("error", (event) => {
    if (event.target instanceof HTMLImageElement) { ++window.tapvaleWatch.failed; }
}, true);
"""


class RecordingHandler(page_browser.QuietHandler):
    """Keeps the paths of the images that the page asks the server for, in the order asked
    (the service worker's copies of every file are no image requests)."""
    asked = []

    def do_GET(self):
        if self.headers.get("Sec-Fetch-Dest") == "image":
            RecordingHandler.asked.append(self.path)
        super().do_GET()

driver = None


def setUpModule():
    global driver
    page_browser.require(PAGE_DIR, built="offline.js")
    driver = page_browser.start(["--force-device-scale-factor=1", "--lang=zh-CN"], {"TZ": "UTC"})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})


def tearDownModule():
    if driver:
        driver.quit()


def js(script, *args):
    return driver.execute_script(script, *args)


def load(url):
    driver.get(url)
    wait_for("the page", lambda: js("return document.body.dataset.ready === 'true'"))


def play_a_run():
    """A run of no minutes at the shortest interval: many letters fall, are missed and drawn
    anew, some are hit, until the summary shows at the first clock tick; then 确定."""
    js("const f = document.querySelectorAll('.window input'); f[6].value = '0'; f[7].value = '1';"
       "document.querySelector('[aria-label=\"开始\"]').click();")
    from selenium.webdriver.common.action_chains import ActionChains
    ActionChains(driver).send_keys(*"abcdefghijklmnopqrstuvwxyz").perform()
    wait_for("the summary", lambda: js("return !!document.querySelector('.report-text')"))
    ActionChains(driver).send_keys("\n").perform()
    wait_for("the summary closed", lambda: not js("return !!document.querySelector('.report')"))


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.server = page_browser.serve(PAGE_DIR)
        self.addCleanup(self.server.shutdown)

    def test_installable(self):
        load(self.server.url)
        wait_for("the service worker", lambda: js("return !!navigator.serviceWorker.controller"))
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        self.assertEqual(errors, [])
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])

    def test_letters_loaded_once_after_the_window_opens(self):
        """Each letter comes once, after the window has opened and before a run needs it; the
        run asks for none."""
        recording = page_browser.serve(PAGE_DIR, handler=RecordingHandler)
        self.addCleanup(recording.shutdown)
        load(recording.url)
        letters = lambda: [path for path in RecordingHandler.asked if "letter_" in path]
        wait_for("the letters", lambda: len(letters()) >= 26)
        before_the_run = letters()
        play_a_run()
        self.assertEqual(letters(), before_the_run)
        self.assertEqual(len(set(before_the_run)), 26)
        self.assertEqual(js("return window.tapvaleWatch.failed"), 0)

    def test_a_whole_run_offline(self):
        load(self.server.url)
        wait_for("the service worker", lambda: js("return !!navigator.serviceWorker.controller"))
        self.server.shutdown()
        self.server.server_close()
        load(self.server.url)
        play_a_run()
        self.assertEqual(js("return window.tapvaleWatch.failed"), 0)
        self.assertTrue(js("return document.fonts.check('12px \"Tapvale Song\"')"))
        self.assertTrue(js("return [...document.images].every(i => !i.src || (i.complete && i.naturalWidth > 0))"))


if __name__ == "__main__":
    unittest.main()
