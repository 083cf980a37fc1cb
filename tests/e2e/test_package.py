# SPDX-License-Identifier: GPL-3.0-or-later
"""The .deb that build_debian_package.py made: installed with dpkg on this machine, started
from /usr/games, removed."""

import os
import subprocess
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

from build_debian_package import outputs
from tapvale_e2e import Tapvale

DEB_DIR = Path(os.environ.get("TAPVALE_DEB_DIR", "."))
VERSION = os.environ.get("TAPVALE_VERSION", "")
INSTALLED = Path("/usr/games/Tapvale")
SHIPPED = [
    "/usr/games/Tapvale",
    "/usr/share/man/man6/Tapvale.6.gz",
    "/usr/share/applications/tapvale.desktop",
    "/usr/share/icons/hicolor/48x48/apps/tapvale.png",
    "/usr/share/icons/hicolor/256x256/apps/tapvale.png",
    "/usr/share/doc/tapvale/copyright",
    "/usr/share/doc/tapvale/changelog.gz",
    "/usr/share/metainfo/org.tapvale.Tapvale.metainfo.xml",
]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


# As long as tools/setup waits for another install to let go of dpkg's lock.
LOCK_WAIT = 900


def dpkg(*args):
    """dpkg, waiting while another package tool holds the lock."""
    deadline = time.monotonic() + LOCK_WAIT
    while True:
        result = subprocess.run(["dpkg", *args], capture_output=True, text=True)
        if result.returncode == 0:
            return
        if "lock" not in result.stderr:
            raise AssertionError(f"dpkg {' '.join(args)}: {result.stderr}")
        if time.monotonic() > deadline:
            raise AssertionError(f"dpkg stayed locked for {LOCK_WAIT} s")
        time.sleep(2)


def installed():
    query = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "tapvale"], capture_output=True,
                           text=True)
    return "install ok installed" in query.stdout


def setUpModule():
    # Skipping here, before any test, is what CTest recognises as the suite not having run.
    if os.geteuid() != 0:
        raise unittest.SkipTest("installing a package needs root")
    if installed():
        raise unittest.SkipTest("tapvale is installed on this machine already; left alone")


class PackageTest(unittest.TestCase):
    def test_deb_installs_and_its_program_shows_the_window(self):
        [deb] = outputs(DEB_DIR, "first", "tapvale_*.deb").values()
        fields = dict(line.split(": ", 1) for line in
                      run("dpkg-deb", "-f", str(deb), "Package", "Version", "Depends",
                          "Recommends").splitlines())
        self.assertEqual(fields["Package"], "tapvale")
        self.assertEqual(fields["Version"], VERSION)
        depends = [d.split(" ")[0] for d in fields["Depends"].split(", ")]
        for needed in ("fonts-arphic-uming", "fonts-noto-cjk", "qt6-translations-l10n",
                       "libqt6widgets6", "libqt6gui6", "libc6"):
            self.assertIn(needed, depends)
        self.assertEqual(fields["Recommends"], "qt6-wayland")

        self.addCleanup(self.remove)
        dpkg("-i", str(deb))
        listed = run("dpkg", "-L", "tapvale").splitlines()
        for path in SHIPPED:
            self.assertIn(path, listed)
        release = ElementTree.parse(SHIPPED[-1]).find("releases/release")
        self.assertEqual(release.get("version"), VERSION)

        with Tapvale(str(INSTALLED)) as app:
            self.assertEqual(app.field("minutes"), "3")
            app.key("Escape")
            self.assertEqual(app.exit_status(), 0)

    def remove(self):
        dpkg("-r", "tapvale")
        self.assertFalse(INSTALLED.exists())


if __name__ == "__main__":
    unittest.main()
