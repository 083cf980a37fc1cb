# SPDX-License-Identifier: GPL-3.0-or-later
"""The page beside the desktop program, in one run: the bytes a browser fetches for it, and the
time from the page's request to its first paint and to the open window, against the desktop
program's start-up to its fully painted window, and against the floor: a page of one block of the
window's size and a 开始 button (bench/page_floor.html), loaded in turn with the page.

    PYTHONPATH=tests page.py --exe build-bench/Tapvale --page build-web/page [--rounds N]

bench/page builds both and runs it so. The page loads in a headless Chromium that is already
running, with its cache off, as a player's browser loads it from a link the first time: before
each load the browser forgets the service worker and the files it kept from the load before. A
second series, for information, loads it again and again as a player who comes back does,
from what its service worker keeps."""

import argparse
import gzip
import pathlib
import shutil
import sys
import tempfile

import programs
from report import Report, median
from scales import spread
from startup import StartupRun
from tapvale_support import page_browser, xserver
from tapvale_support.xserver import wait_for
from xwatch import XWatch

SCREEN = "1280x1024x24"
FLOOR = pathlib.Path(__file__).with_name("page_floor.html")
PAGE_VS_FLOOR = 1.2


def page_files(page):
    """What a browser at one device pixel per pixel fetches: all but the dense images."""
    return [p for p in sorted(page.rglob("*")) if p.is_file() and "@2x" not in p.name
            and p.suffix in {".html", ".js", ".css", ".wasm", ".woff2", ".png"}]


def load(driver, url):
    """Milliseconds from the request to the first contentful paint and to the window open in
    the document."""
    driver.get(url)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const check = () => {
            const open = performance.getEntriesByName("tapvale-window-open")[0];
            const paint = performance.getEntriesByName("first-contentful-paint")[0];
            if (open && paint) {
                done([paint.startTime, open.startTime]);
            } else {
                setTimeout(check, 10);
            }
        };
        check();""")


def first_paint(driver, url):
    """Milliseconds from the request to the first contentful paint of a page with no script."""
    driver.get(url)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const check = () => {
            const paint = performance.getEntriesByName("first-contentful-paint")[0];
            paint ? done(paint.startTime) : setTimeout(check, 10);
        };
        check();""")


class Browser:
    """The page and the floor served, and a headless Chromium with its cache off."""

    def __init__(self, page):
        self.floor_dir = tempfile.mkdtemp(prefix="tapvale-page-floor-")
        shutil.copy(FLOOR, pathlib.Path(self.floor_dir, "index.html"))
        self.server = page_browser.serve(page)
        self.floor_server = page_browser.serve(self.floor_dir)
        self.driver = page_browser.start()
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

    def page(self):
        """A first visit's request to first paint, and to the window open and painted, in ms."""
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.server.url.rstrip("/"), "storageTypes": "service_workers,cache_storage"})
        return self.visit()

    def visit(self):
        """Request to first paint, and to the window open and painted, in ms, from what the
        page's service worker kept where it has one."""
        first, opened = load(self.driver, self.server.url)
        return first, max(first, opened)

    def keep_page(self):
        """Loads the page until its service worker serves it."""
        self.visit()
        wait_for("the page's service worker",
                 lambda: self.driver.execute_script("return !!navigator.serviceWorker.controller"))

    def floor(self):
        return first_paint(self.driver, self.floor_server.url)

    def close(self):
        self.driver.quit()
        self.server.shutdown()
        self.floor_server.shutdown()
        shutil.rmtree(self.floor_dir, ignore_errors=True)


def in_turn(browser, visit, rounds, log):
    """(page painted, floor painted) in ms for each round, the order turning round."""
    got = []
    for n in range(rounds):
        if n % 2 == 0:
            opened, floor = visit()[1], browser.floor()
        else:
            floor, opened = browser.floor(), visit()[1]
        got.append((opened, floor))
        log(f"page: round {n + 1}/{rounds}")
    return got


def against_floor(page, rounds, log=lambda text: None):
    """Lists of (page painted, floor painted) in ms: first visits, then visits that come back."""
    browser = Browser(page)
    try:
        browser.page()
        browser.floor()  # warm-up
        first = in_turn(browser, browser.page, rounds, log)
        browser.keep_page()
        return first, in_turn(browser, browser.visit, rounds, log)
    finally:
        browser.close()


def report(report_table, page, series):
    """Adds the page's rows to a Report."""
    got, again = series
    files = page_files(page)
    raw = sum(p.stat().st_size for p in files)
    ratios = [p / f for p, f in got]
    report_table.add(f"page: request to painted / one-div page's, headless Chromium, cache "
                     f"off, median of {len(ratios)} (spread)", spread(ratios),
                     f"<= {PAGE_VS_FLOOR}", median(ratios) <= PAGE_VS_FLOOR)
    report_table.add("page / one-div page: request to painted, median",
                     f"{median([p for p, _ in got]):.0f} / {median([f for _, f in got]):.0f} ms")
    report_table.add("page coming back, from its service worker / one-div page: median (spread)",
                     f"{spread([p / f for p, f in again])}, "
                     f"{median([p for p, _ in again]):.0f} / {median([f for _, f in again]):.0f} ms")
    report_table.add("page: what a browser at one device pixel per pixel fetches",
                     f"{len(files)} files, {raw / 1024:.0f} KiB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    page = pathlib.Path(args.page)

    files = page_files(page)
    raw = sum(p.stat().st_size for p in files)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)

    xvfb = xserver.Xvfb(SCREEN)
    env = programs.environment(xvfb.display)
    server = page_browser.serve(page)
    driver = page_browser.start()
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    try:
        watch = XWatch(xvfb.display)
        url = server.url
        StartupRun(watch, [args.exe], env).run().stop()  # warm-up
        load(driver, url)
        desktop, paint, window = [], [], []
        for _ in range(args.rounds):
            run = StartupRun(watch, [args.exe], env).run()
            if run.paint_s is not None:
                desktop.append(run.paint_s * 1000)
            run.stop()
            first, opened = load(driver, url)
            paint.append(first)
            window.append(max(first, opened))
    finally:
        driver.quit()
        server.shutdown()
        xvfb.close()
        shutil.rmtree(env["HOME"], ignore_errors=True)

    print(f"page: {len(files)} files, {raw / 1024:.0f} KiB, {packed / 1024:.0f} KiB gzipped")
    print(f"page, request to first paint: {median(paint):.0f} ms (median of {len(paint)})")
    print(f"page, request to the window open and painted: {median(window):.0f} ms")
    print(f"desktop program, start to fully painted window: {median(desktop):.0f} ms")
    print(f"open page / desktop start-up: {median(window) / median(desktop):.2f}")
    table = Report()
    report(table, page, against_floor(page, args.rounds))
    print(table.text())


if __name__ == "__main__":
    sys.exit(main())
