# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium: the window from its templates, the idle texts, a run with
the opening letters of a set clock, a hit, a wrong key and misses, the counters each second,
the summary of a run of no minutes, the About box, and the ways the game closes.

Needs the page and the packages of tools/packages-web-test.txt (tools/web --test --build-only)."""

import os
import pathlib
import sys
import unittest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
from tapvale_support import page_browser  # noqa: E402
from tapvale_support.window_layout import window_layout  # noqa: E402
from tapvale_support.xserver import wait_for  # noqa: E402
from tapvale_support.model import (BUTTON_IDS, EMPTY_SUMMARY_LINES, FIELD_IDS,  # noqa: E402
                                   IDLE_TEXTS, LANE_COUNT, LANE_LEFT, LANE_PITCH, TILE_SIZE,
                                   TILE_TOP, hit_letter, opening_letters)

PAGE_DIR = pathlib.Path(os.environ.get("TAPVALE_PAGE_DIR", SOURCE_DIR / "build-web" / "page"))
CAPTION = "Molvane指法练习软件 E-mail:tapvale@example.org"
FIELDS = list(FIELD_IDS.values())
IDLE = list(IDLE_TEXTS.values())
IDC_TIME, IDC_TYPED, IDC_ERRORS, IDC_MISSED, IDC_MINUTES, IDC_INTERVAL = (
    FIELD_IDS[name] for name in ("time", "typed", "errors", "missed", "minutes", "interval"))
REPORT_OF_AN_EMPTY_RUN = "\n".join(EMPTY_SUMMARY_LINES)
# The page's clock stands at 23:59:32 local time, whose seed draws these letters.
CLOCK = (23, 59, 32)
SET_CLOCK = """
const RealDate = Date;
const stand = new RealDate(2026, 11, 19, %d, %d, %d).getTime();
Date = class extends RealDate {
    constructor(...args) { super(...(args.length ? args : [stand])); }
    static now() { return stand; }
};
""" % CLOCK

driver = None
server = None


def setUpModule():
    global driver, server
    page_browser.require(PAGE_DIR)
    server = page_browser.serve(PAGE_DIR)
    driver = page_browser.start(["--force-device-scale-factor=1", "--lang=zh-CN"], {"TZ": "UTC"})
    # Room for the window at its own size, whatever the browser's bars take of its window.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 900, "height": 700, "deviceScaleFactor": 1, "mobile": False})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SET_CLOCK})


def tearDownModule():
    if driver:
        driver.quit()
    if server:
        server.shutdown()


class PageTest(unittest.TestCase):
    def setUp(self):
        driver.get(server.url)
        wait_for("the page", lambda: self.js("return document.body.dataset.ready === 'true'"))

    def js(self, script, *args):
        return driver.execute_script(script, *args)

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(driver).send_keys(*keys).perform()

    def field(self, id):
        return self.js("return document.querySelectorAll('.window input')[arguments[0]].value",
                       FIELDS.index(id))

    def set_field(self, id, text):
        self.js("const f = document.querySelectorAll('.window input')[arguments[0]];"
                "f.value = arguments[1];", FIELDS.index(id), text)

    def wait_field(self, id, text):
        wait_for(f"{text} in field {id}", lambda: self.field(id) == text)

    def tiles(self):
        """Each lane's letter and place, or None for a hidden tile."""
        return self.js("""return [...document.querySelectorAll('.tile')].map(t => t.hidden ? null :
            [t.dataset.art.slice(-1).toUpperCase(), ...t.rect]);""")

    def focused(self):
        return self.js("const e = document.activeElement; return e && (e.getAttribute('aria-label')"
                       " || e.textContent);")

    def accessible(self):
        """What Chromium gives screen readers: the nodes they see, in document order, as
        (role, name, description, properties)."""
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        value = lambda node, key: node.get(key, {}).get("value", "")  # noqa: E731
        return [(value(n, "role"), value(n, "name"), value(n, "description"),
                 {p["name"]: p["value"].get("value") for p in n.get("properties", [])})
                for n in nodes if not n.get("ignored")]

    def start(self, minutes="3", interval="100000"):
        self.set_field(IDC_MINUTES, minutes)
        self.set_field(IDC_INTERVAL, interval)
        self.keys("\n")  # the focus is on 开始

    def test_idle_window_from_its_template(self):
        """Caption, client size, every field's place and idle text, no tile, focus on 开始."""
        self.assertEqual(self.js("return document.querySelector('.window .caption-text').textContent"),
                         CAPTION)
        client = self.js("const r = document.querySelector('.window .client').getBoundingClientRect();"
                         "return [r.width, r.height];")
        (width, height), items = window_layout()
        self.assertEqual(client, [width, height])
        rects = self.js("""const c = document.querySelector('.window .client').getBoundingClientRect();
            return [...document.querySelectorAll('.window .client > button, .window .client > input')]
                .map(e => { const r = e.getBoundingClientRect();
                            return [r.left - c.left, r.top - c.top, r.width, r.height]; });""")
        controls = set(BUTTON_IDS.values()) | set(FIELDS)
        self.assertEqual(rects, [list(rect) for id, rect in items if id in controls])
        self.assertEqual([self.field(id) for id in FIELDS], IDLE)
        self.assertEqual(self.tiles(), [None] * 10)
        self.assertEqual(self.focused(), "开始")

    def test_opening_letters_hit_and_wrong_key(self):
        """Enter on 开始 starts: the clock's letters on top; a hit draws anew, a digit is wrong."""
        self.start()
        letters = opening_letters(sum(CLOCK))
        self.assertEqual(letters, "UDHOYQHWJY")
        wait_for("the first letter", lambda: self.tiles()[0])
        self.assertEqual(self.tiles(),
                         [[letter, LANE_LEFT + LANE_PITCH * lane, TILE_TOP, TILE_SIZE, TILE_SIZE]
                          for lane, letter in enumerate(letters)])
        self.keys("u", "1")
        self.assertEqual(self.tiles()[0][0], hit_letter(0, "U"))
        self.wait_field(IDC_TYPED, "打字数：2个")
        self.assertEqual([self.field(id) for id in FIELDS[:6]],
                         ["时间：0分1秒", "打字数：2个", "错误数：1个", "漏打数：0个", "正确率：50%",
                          "速度：120个/分"])
        self.assertEqual(self.focused(), "开始")

    def test_counters_each_second(self):
        """The time and the speed are written anew at each clock tick."""
        self.start()
        self.keys("x")
        self.wait_field(IDC_TIME, "时间：0分1秒")
        self.wait_field(IDC_TIME, "时间：0分2秒")
        self.assertEqual(self.field(1016), "速度：30个/分")

    def test_letters_fall_and_are_missed_together(self):
        """At the shortest interval every lane reaches the bottom at the same tick."""
        self.start(interval="1")
        missed = wait_for("a miss", lambda: self.field(IDC_MISSED) != IDLE_TEXTS["missed"]
                          and self.field(IDC_MISSED))
        count = int(missed.removeprefix("漏打数：").removesuffix("个"))
        self.assertEqual(count % 10, 0, missed)
        self.assertEqual(self.field(IDC_TYPED), "打字数：0个")

    def test_summary_of_a_run_of_no_minutes(self):
        """The summary waits for the player with the letters still standing behind it."""
        self.start(minutes="0")
        text = wait_for("the summary", lambda: self.js("const r = document.querySelector('.report-text');"
                                                       "return r && r.textContent;"))
        self.assertEqual(text, REPORT_OF_AN_EMPTY_RUN)
        self.assertEqual(self.js("return document.querySelector('.report .caption-text').textContent"),
                         "Tapvale")
        self.assertEqual(sum(tile is not None for tile in self.tiles()), 10)
        self.keys("q")  # the box's, not the game's
        self.assertEqual(self.focused(), "确定")
        self.keys("\n")
        wait_for("the tiles hidden", lambda: self.tiles() == [None] * LANE_COUNT)
        self.assertFalse(self.js("return !!document.querySelector('.report')"))
        self.assertEqual(self.field(IDC_TYPED), "打字数：0个")

    def test_about_box_over_a_running_game(self):
        """Alt+Space, A: the About box; the run goes on behind it and keys are the box's."""
        from selenium.webdriver.common.keys import Keys
        self.start()
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(driver).key_down(Keys.ALT).send_keys(" ").key_up(Keys.ALT).perform()
        self.keys("a")
        texts = self.js("return [...document.querySelectorAll('.about .caption-text, .about .client > *')]"
                        ".map(e => e.textContent)")
        self.assertEqual(texts, ["关于Molvane指法练习", "", "Molvane指法练习软件1.0.0.0",
                                 "e-mail:tapvale@example.org", "确定"])
        self.keys("q", "w")
        self.wait_field(IDC_TIME, "时间：0分1秒")
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.js("return !!document.querySelector('.about')"))
        self.assertEqual(self.field(IDC_TYPED), "打字数：0个")
        self.keys("q")
        self.wait_field(IDC_TIME, "时间：0分2秒")
        self.assertEqual(self.field(IDC_TYPED), "打字数：1个")

    def test_screen_readers_get_named_fields_a_usable_menu_and_modal_boxes(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        fields = [(name, props.get("readonly", False), description)
                  for role, name, description, props in self.accessible() if role == "textbox"]
        self.assertEqual(fields, [
            ("时间", False, ""), ("打字数", False, ""), ("错误数", False, ""), ("漏打数", False, ""),
            ("正确率", False, ""), ("速度", False, ""), ("设置练习时间", False, "分钟"),
            ("下降间隔时间", False, "毫秒")])

        # The window menu from the keyboard: the focus on its first entry that can be chosen,
        # the greyed ones said to be so.
        ActionChains(driver).key_down(Keys.ALT).send_keys(" ").key_up(Keys.ALT).perform()
        entries = [(name, props.get("disabled", False), props.get("focused", False))
                   for role, name, _, props in self.accessible() if role == "menuitem"]
        self.assertEqual([entry[1:] for entry in entries],
                         [(True, False), (True, False), (False, True), (False, False)])
        for (name, *_), start in zip(entries, ["移动(M)", "最小化(N)", "关闭(C)", "关于 Tapvale(A)"]):
            self.assertTrue(name.startswith(start), name)
        self.keys(Keys.ESCAPE)

        # Each box is modal and described by its text; nothing of the window is within reach
        # while it is open, and all of it is again once it closes.
        def boxes():
            tree = self.accessible()
            return ([(name, description) for role, name, description, props in tree
                     if role == "dialog" and props.get("modal")],
                    [name for role, name, *_ in tree if role == "button" and name == "开始"])

        about = ("关于Molvane指法练习", "Molvane指法练习软件1.0.0.0 e-mail:tapvale@example.org")
        summary = ("Tapvale", "时间：00分00秒 打字数： 000个 错误数： 000个 漏打数： 000个 "
                   "正确率： 0% 速度：000个/分")
        for open_box, box in [(lambda: self.keys("a"), about), (lambda: self.start("0"), summary)]:
            if box is about:
                ActionChains(driver).key_down(Keys.ALT).send_keys(" ").key_up(Keys.ALT).perform()
            open_box()
            wait_for(f"{box[0]} alone within reach", lambda: boxes() == ([box], []))
            self.keys(Keys.ESCAPE)
            wait_for("the window within reach again", lambda: boxes() == ([], ["开始"]))

    def test_frame_and_window_menu_as_the_desktop_window_has_them(self):
        """The skin's edge, caption bar and ink in the desktop window's colours and sizes; the
        window menu of Alt+Space with moving and minimising greyed out and 关闭 without a
        shortcut, as the browser keeps them and Alt+F4."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        skin = self.js("""const style = (q) => getComputedStyle(document.querySelector(q));
            const height = (q) => document.querySelector(q).getBoundingClientRect().height;
            return [style('.window').backgroundColor, style('.window .caption-text').color,
                    height('.window .caption'), height('.window') - height('.window .client')];""")
        self.assertEqual(skin, ["rgb(111, 154, 42)", "rgb(21, 40, 10)", 26, 28])
        ActionChains(driver).key_down(Keys.ALT).send_keys(" ").key_up(Keys.ALT).perform()
        rows = self.js("return [...document.querySelectorAll('.menu-item')].map(r =>"
                       " [r.querySelector('.menu-text').textContent,"
                       " r.querySelector('.menu-shortcut').textContent, r.classList.contains('disabled')])")
        self.assertEqual(rows, [["移动(M)", "", True], ["最小化(N)", "", True], ["关闭(C)", "", False],
                                ["关于 Tapvale(A)...", "", False]])
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.js("return !!document.querySelector('.menu')"))

    def test_served_files_only(self):
        """The page's folders are not listed; opened from a file, the page says to serve it."""
        import urllib.error
        import urllib.request
        for folder in ("art/", "fonts/"):
            with self.subTest(folder), self.assertRaises(urllib.error.HTTPError) as refused:
                urllib.request.urlopen(server.url + folder)
            self.assertEqual(refused.exception.code, 404)
        driver.get((PAGE_DIR / "index.html").as_uri())
        wait_for("the notice", lambda: self.js("return document.body.dataset.ready === 'notice'"))
        self.assertIn("tools/web", self.js("return document.getElementById('unserved').innerText"))
        self.assertTrue(self.js("return document.getElementById('unserved').checkVisibility()"))

    def test_the_ways_the_game_closes(self):
        """Esc, Enter in a field, 退出 and the close box close the game; it opens again."""
        from selenium.webdriver.common.keys import Keys
        ways = {
            "Esc": lambda: self.keys(Keys.ESCAPE),
            "Enter in a field": lambda: (
                self.js("document.querySelectorAll('.window input')[6].focus()"), self.keys("\n")),
            "退出": lambda: self.js("document.querySelector('[aria-label=\"退出\"]').click()"),
            "close box": lambda: self.js("document.querySelector('.window .caption-close').click()"),
        }
        for way, close in ways.items():
            with self.subTest(way):
                self.start()
                close()
                self.assertFalse(self.js("return !!document.querySelector('.window')"))
                self.assertTrue(self.js("return !document.getElementById('closed').hidden"))
                self.js("document.getElementById('reopen').click()")
                self.assertEqual([self.field(id) for id in FIELDS], IDLE)
                self.assertEqual(self.focused(), "开始")


if __name__ == "__main__":
    unittest.main()
