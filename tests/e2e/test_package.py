"""The .deb: built by CPack, installed with dpkg on this machine, started from /usr/bin, removed."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

from tapvale_e2e import Tapvale

BUILD_DIR = Path(os.environ.get("TAPVALE_BUILD_DIR", "."))
VERSION = os.environ.get("TAPVALE_VERSION", "")
INSTALLED = Path("/usr/bin/Tapvale")
SHIPPED = [
    "/usr/bin/Tapvale",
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
    def setUp(self):
        self.out = Path(tempfile.mkdtemp(prefix="tapvale-deb-"))
        self.addCleanup(shutil.rmtree, self.out, ignore_errors=True)

    def test_deb_installs_and_its_program_shows_the_window(self):
        run("cpack", "-G", "DEB", "--config", str(BUILD_DIR / "CPackConfig.cmake"),
            "-B", str(self.out))
        [deb] = self.out.glob("tapvale_*.deb")
        fields = dict(line.split(": ", 1) for line in
                      run("dpkg-deb", "-f", str(deb), "Package", "Version", "Depends",
                          "Recommends").splitlines())
        self.assertEqual(fields["Package"], "tapvale")
        self.assertEqual(fields["Version"], VERSION)
        depends = [d.split(" ")[0] for d in fields["Depends"].split(", ")]
        for needed in ("fonts-arphic-uming", "qt6-translations-l10n", "libqt6widgets6",
                       "libqt6gui6", "libc6"):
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
