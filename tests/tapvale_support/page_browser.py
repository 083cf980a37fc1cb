# SPDX-License-Identifier: GPL-3.0-or-later
"""The page served on localhost and a headless Chromium to load it, for the page's tests and
its benchmark: Debian's chromium, chromium-driver and python3-selenium. Run as a program it
serves a folder for tools/web:

    tools/page_browser.py FOLDER PORT
"""

import functools
import http.server
import os
import shutil
import tempfile
import threading


class FilesHandler(http.server.SimpleHTTPRequestHandler):
    """The page's files, and no listing of its folders."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def list_directory(self, path):
        self.send_error(http.HTTPStatus.NOT_FOUND)


class QuietHandler(FilesHandler):
    def log_message(self, *args):
        pass


def serve(folder, port=0, handler=QuietHandler):
    """A server of the folder on 127.0.0.1 (a free port by default), running until its
    shutdown()."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(handler, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    server.url = f"http://127.0.0.1:{server.server_port}/"
    return server


def missing():
    """What of the browser's packages is not installed."""
    lacking = [name for name in ("chromium", "chromedriver") if not shutil.which(name)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        lacking.append("python3-selenium")
    return lacking


def require(page_dir, built="tapvale.wasm", also=()):
    """Skips the calling test module where the built page or a package it needs is missing;
    also names more that is missing."""
    lacking = missing() + list(also)
    if not (page_dir / built).exists():
        lacking.insert(0, "the page (tools/web --test --build-only)")
    if lacking:
        import unittest
        raise unittest.SkipTest("missing: " + ", ".join(lacking))


def start(arguments=(), env=None):
    """A headless Chromium in a home of its own, which quit() removes."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    home = tempfile.mkdtemp(prefix="tapvale-browser-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    # Without the background services Chromium keeps trying hosts a closed network refuses.
    for argument in ("--headless=new", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=900,700", f"--user-data-dir={home}/profile",
                     *arguments):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium does not start as root otherwise
    service_env = {**os.environ, "HOME": home, "XDG_CONFIG_HOME": f"{home}/config",
                   "XDG_CACHE_HOME": f"{home}/cache", **(env or {})}
    browser = webdriver.Chrome(service=Service(shutil.which("chromedriver"), env=service_env),
                               options=options)
    quit_browser = browser.quit

    def quit():
        quit_browser()
        shutil.rmtree(home, ignore_errors=True)

    browser.quit = quit
    return browser


if __name__ == "__main__":
    import sys
    running = serve(sys.argv[1], int(sys.argv[2]), FilesHandler)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        running.shutdown()
