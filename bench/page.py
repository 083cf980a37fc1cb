"""The page beside the desktop program, in one run: the bytes a browser fetches for it, and the
time from the page's request to its first paint and to the open window, against the desktop
program's start-up to its fully painted window.

    PYTHONPATH=tests page.py --exe build-bench/Tapvale --page build-web/page [--rounds N]

bench/page builds both and runs it so. The page loads in a headless Chromium that is already
running, with its cache off, as a player's browser loads it from a link."""

import argparse
import gzip
import pathlib
import shutil
import sys

import programs
from report import median
from startup import StartupRun
from tapvale_support import page_browser, xserver
from xwatch import XWatch

SCREEN = "1280x1024x24"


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


if __name__ == "__main__":
    sys.exit(main())
