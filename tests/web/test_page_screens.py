# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on screens of every kind, in headless Chromium: beside the desktop program's own
pictures (docs/screenshots, which the screenshots test keeps true to the program) at 1, 1.5
and 2 device pixels per pixel; the window fitted to small and zoomed viewports and still
playable; a phone's screen; forced colours.

Needs the page and the packages of tools/packages-web-test.txt (tools/web --test --build-only)."""

import io
import os
import pathlib
import sys
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
from tapvale_support import page_browser, xserver  # noqa: E402

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
DESKTOP_SHOTS = SOURCE_DIR / "docs" / "screenshots"
# Where the pictures of a run go, to look at beside the desktop's.
SHOTS_OUT = pathlib.Path(os.environ.get("TAPVALE_WEB_SHOTS", tempfile.gettempdir())) / "tapvale-web-shots"
RATIOS = (1, 1.5, 2)
FRAME_OLIVE = (151, 186, 67)
# Below this luminance a pixel is ink of the text.
INK = 110

driver = None
server = None


def setUpModule():
    global driver, server
    page_browser.require(PAGE_DIR)
    from PIL import Image  # noqa: F401  (python3-pil comes with the page's build)
    server = page_browser.serve(PAGE_DIR)
    driver = page_browser.start(["--lang=zh-CN", "--hide-scrollbars"], {"TZ": "UTC"})
    SHOTS_OUT.mkdir(parents=True, exist_ok=True)


def tearDownModule():
    if driver:
        driver.quit()
    if server:
        server.shutdown()


def js(script, *args):
    return driver.execute_script(script, *args)


def open_page(width, height, ratio, touch=False):
    """The page in a viewport of width x height CSS pixels at ratio device pixels each."""
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
    driver.get(server.url)
    xserver.wait_for("the page", lambda: js("return document.body.dataset.ready === 'true'"),
                     interval=0.02)
    xserver.wait_for("its faces and images", lambda: js(
        "return document.fonts.status === 'loaded' &&"
        " [...document.images].every(i => !i.getAttribute('src') || (i.complete && i.naturalWidth > 0))"), interval=0.02)


def screenshot(name):
    import base64
    from PIL import Image
    data = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
    picture = Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")
    picture.save(SHOTS_OUT / f"{name}.png")
    return picture


def rect(selector, index=0):
    """The element's rectangle in CSS pixels of the viewport: left, top, width, height."""
    return js("const r = document.querySelectorAll(arguments[0])[arguments[1]].getBoundingClientRect();"
              "return [r.left, r.top, r.width, r.height];", selector, index)


def text_rect(selector, index=0):
    """The rectangle of the element's text itself."""
    return js("const r = document.createRange();"
              "r.selectNodeContents(document.querySelectorAll(arguments[0])[arguments[1]]);"
              "const b = r.getBoundingClientRect(); return [b.left, b.top, b.width, b.height];",
              selector, index)


def device_box(css_rect, ratio, inset=0):
    x, y, w, h = css_rect
    return tuple(round(v * ratio) for v in (x + inset, y + inset, x + w - inset, y + h - inset))


def ink(picture, box):
    """The picture's text in box: the rows of its ink as strings of '#' and '.', cut to the
    ink's own bounds, its darkest level, the share of ink pixels in the ink's bounds and
    where those bounds begin in the picture."""
    part = picture.crop(box).convert("L")
    width, height = part.size
    pixels = part.load()
    dark = [(x, y) for y in range(height) for x in range(width) if pixels[x, y] < INK]
    if not dark:
        return [], 255, 0.0, box[:2]
    x0, x1 = min(x for x, _ in dark), max(x for x, _ in dark)
    y0, y1 = min(y for _, y in dark), max(y for _, y in dark)
    rows = ["".join("#" if pixels[x, y] < INK else "." for x in range(x0, x1 + 1))
            for y in range(y0, y1 + 1)]
    share = len(dark) / ((x1 - x0 + 1) * (y1 - y0 + 1))
    return rows, min(pixels[x, y] for x, y in dark), share, (box[0] + x0, box[1] + y0)


def desktop(name, ratio):
    """The desktop program's picture of the window at this ratio, or at 2 where it has none:
    above 1 both draw the same smooth face."""
    from PIL import Image
    suffix = "" if ratio == 1 else "@2x"
    return Image.open(DESKTOP_SHOTS / f"{name}{suffix}.png").convert("RGB"), 1 if ratio == 1 else 2


class ScreensTest(unittest.TestCase):
    def window_origin(self):
        return rect(".window")[:2]

    def client_box(self, item, ratio, origin, inset=0):
        """An item's box in the window, at ratio, for a picture whose window stands at origin."""
        left, top = self.window_origin()
        x, y, w, h = item
        return device_box((x - left + origin[0], y - top + origin[1], w, h), ratio, inset)

    def test_text_like_the_desktop(self):
        """The field texts and the caption as dark as the desktop's at every ratio; at 1 the same
        pixels, the bitmap strike's, which keep l and 1 apart as the desktop does."""
        # Where each text stands: a field's inside, a caption's or a label's own text.
        texts = {"time field": (".window input", 0, 1), "caption": (".window .caption-text", 0, -1),
                 "unit label": (".window .label", 1, -1)}
        for ratio in RATIOS:
            open_page(900, 700, ratio)
            page = screenshot(f"idle-{ratio}")
            picture, scale = desktop("idle", ratio)
            for what, (selector, index, inset) in texts.items():
                with self.subTest(ratio=ratio, text=what):
                    item = rect(selector, index) if inset >= 0 else text_rect(selector, index)
                    page_rows, page_darkest, page_share, _ = ink(page, self.client_box(item, ratio, self.window_origin(), inset))
                    desk_rows, desk_darkest, desk_share, _ = ink(picture, self.client_box(item, scale, (0, 0), inset))
                    if ratio == 1:
                        self.assertEqual(page_rows, desk_rows)
                    else:
                        self.assertLessEqual(page_darkest, desk_darkest + 40)
                        self.assertGreater(page_share, desk_share * 0.75)
                        self.assertAlmostEqual(len(page_rows[0]) / ratio, len(desk_rows[0]) / scale, delta=2)

    def test_summary_frame_joins(self):
        """The summary's frame is lines that join, its text the desktop's."""
        for ratio in RATIOS:
            open_page(900, 700, ratio)
            js("const f = document.querySelectorAll('.window input');"
               "f[6].value = '0'; document.querySelector('[aria-label=\"开始\"]').click();")
            xserver.wait_for("the summary", lambda: js("return !!document.querySelector('.report-text')"),
                             interval=0.02)
            page = screenshot(f"summary-{ratio}")
            box = device_box(rect(".report-text"), ratio)
            rows, _, _, origin = ink(page, box)
            with self.subTest(ratio=ratio):
                # The outer stroke runs unbroken down the left side and along the top and the
                # bottom, corner to corner: the inkiest of the first columns and rows.
                columns = ["".join(row[x] for row in rows) for x in range(3)]
                self.assertEqual(set(max(columns, key=lambda c: c.count("#"))), {"#"}, "the left side")
                for edges in (rows[:3], rows[-3:]):
                    edge = max(edges, key=lambda r: r.count("#")).rstrip(".")
                    self.assertNotIn(".", edge.lstrip("."))
                    self.assertGreater(len(edge), 0.9 * len(rows[0]))
            if ratio == 1:
                text = js("return document.querySelector('.report-text').textContent")
                self.assertTrue(text.startswith("╔") and text.endswith("╝"), text)

    def test_boxes_centred_over_the_window(self):
        """In a viewport far taller than the window, About and summary stand framed over its
        middle."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        open_page(1400, 857, 1)
        window = rect(".window")
        centre = (window[0] + window[2] / 2, window[1] + window[3] / 2)
        ActionChains(driver).key_down(Keys.ALT).send_keys(" ").key_up(Keys.ALT).send_keys("a").perform()
        for box in (".about", ".report"):
            with self.subTest(box):
                if box == ".report":
                    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
                    js("document.querySelectorAll('.window input')[6].value = '0';"
                       "document.querySelector('[aria-label=\"开始\"]').click();")
                    xserver.wait_for("the summary", lambda: js("return !!document.querySelector('.report')"),
                                     interval=0.02)
                left, top, width, height = rect(box)
                self.assertAlmostEqual(left + width / 2, centre[0], delta=1)
                self.assertAlmostEqual(top + height / 2, centre[1], delta=1)
                # Framed, its caption bar across the top.
                _, caption_top, caption_width, caption_height = rect(f"{box} .caption")
                self.assertEqual((caption_top - top, caption_width, caption_height), (1, width - 2, 26))

    def test_buttons_framed_and_images_at_every_ratio(self):
        """The image buttons' olive frame on all four sides; every image of the window loaded,
        at two pixels per pixel wherever the window covers more than one device pixel."""
        for ratio in RATIOS:
            open_page(900, 700, ratio)
            page = screenshot(f"buttons-{ratio}")
            with self.subTest(ratio=ratio):
                for index in range(3):
                    x0, y0, x1, y1 = device_box(rect(".image-button", index), ratio)
                    # Each side's outermost line of device pixels, or the one inside it where
                    # the button's edge lies between two.
                    sides = {"top": lambda d: [(x, y0 + d) for x in range(x0 + 2, x1 - 2)],
                             "bottom": lambda d: [(x, y1 - 1 - d) for x in range(x0 + 2, x1 - 2)],
                             "left": lambda d: [(x0 + d, y) for y in range(y0 + 2, y1 - 2)],
                             "right": lambda d: [(x1 - 1 - d, y) for y in range(y0 + 2, y1 - 2)]}
                    for side, line in sides.items():
                        olive = [all(max(abs(a - b) for a, b in zip(page.getpixel(p), FRAME_OLIVE)) <= 24
                                     for p in line(d)) for d in (0, 1)]
                        self.assertTrue(any(olive), f"button {index}, {side} side")
                images = js("return [...document.images].filter(i => i.getAttribute('src'))"
                            ".map(i => [i.currentSrc, i.naturalWidth, i.width])")
                for source, natural, shown in images:
                    self.assertEqual(natural, shown * (1 if ratio == 1 else 2), source)
                self.assertEqual(js("return document.documentElement.classList.contains('dense')"), ratio > 1)

    def test_zoomed_while_open(self):
        """Zoomed to 200 % (half the viewport in pixels twice as dense), the open window takes
        the dense artwork and face."""
        open_page(1800, 1400, 1)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 900, "height": 700, "deviceScaleFactor": 2, "mobile": False})
        xserver.wait_for("the dense window", lambda: js(
            "return document.documentElement.classList.contains('dense')"), interval=0.02)
        self.assertTrue(js("return document.querySelector('.caption-icon').src.endsWith('tapvale-16@2x.png')"))

    def test_window_fits_and_plays(self):
        """A small viewport and zoomed ones (a zoomed page is a smaller viewport of denser
        pixels) show the whole window, scaled, and the game plays in it."""
        from selenium.webdriver.common.action_chains import ActionChains
        screens = {"1024x600": (1024, 600, 1), "1366x768 at 150 %": (910, 456, 1.5),
                   "1280x800 at 200 %": (640, 360, 2)}
        for screen, (width, height, ratio) in screens.items():
            with self.subTest(screen):
                open_page(width, height, ratio)
                screenshot(f"fit-{width}x{height}")
                left, top, w, h = rect(".window")
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(left + w, width)
                self.assertLessEqual(top + h, height)
                self.assertEqual(js("return document.documentElement.scrollHeight"), height)
                # Scaled down to a whole or half number of device pixels per window pixel.
                shown = w * ratio / js("return document.querySelector('.window').offsetWidth")
                self.assertAlmostEqual(shown * 2, round(shown * 2), delta=0.01)
                js("document.querySelectorAll('.window input')[7].value = '100000'")
                ActionChains(driver).click(driver.find_element("css selector", "[aria-label='开始']")).perform()
                xserver.wait_for("the letters", lambda: js(
                    "return [...document.querySelectorAll('.tile')].some(t => !t.hidden)"), interval=0.02)
                letter = js("return document.querySelector('.tile:not([hidden])').dataset.art.slice(-1)")
                ActionChains(driver).send_keys(letter).perform()
                xserver.wait_for("the hit counted", lambda: js(
                    "return document.querySelectorAll('.window input')[1].value === '打字数：1个' &&"
                    " document.querySelectorAll('.window input')[2].value === '错误数：0个'"), interval=0.02)

    def test_phone_says_it_needs_a_keyboard(self):
        open_page(390, 844, 3, touch=True)
        self.assertTrue(js("return getComputedStyle(document.getElementById('no-keyboard')).display !== 'none'"))
        self.assertEqual(js("return getComputedStyle(document.getElementById('desk')).display"), "none")
        open_page(900, 700, 1)
        self.assertEqual(js("return getComputedStyle(document.getElementById('no-keyboard')).display"), "none")

    def test_forced_colours_keep_every_line(self):
        """The playfield's frame and bottom line as they are without forced colours, and the
        close box's cross drawn."""
        open_page(900, 700, 1)
        plain = screenshot("forced-colours-off")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "forced-colors", "value": "active"}]})
        try:
            forced = screenshot("forced-colours-on")
            left, top, _, _ = rect(".window .client")
            # The panel's frame: its left and bottom lines, in client pixels.
            for x, y in [(31, 250), (300, 499), (611, 250), (300, 19)]:
                point = (round(left + x), round(top + y))
                self.assertEqual(forced.getpixel(point), plain.getpixel(point), (x, y))
            close = device_box(rect(".window .caption-close"), 1, inset=3)
            colours = {forced.getpixel((x, y)) for x in range(close[0], close[2]) for y in range(close[1], close[3])}
            self.assertGreater(len(colours), 1, "the close box is an empty square")
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


if __name__ == "__main__":
    unittest.main()
