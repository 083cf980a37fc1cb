# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package that build_debian_package.py made twice: lintian has nothing to say
about it, both builds gave the same bytes, and it lays the game out as Debian lays out games.

lintian runs at every level, pedantic included, and any tag fails: a tag that is to stay
goes into debian/tapvale.lintian-overrides (or debian/source/lintian-overrides) with a
comment above it that says why.
"""

import email.utils
import hashlib
import io
import os
import subprocess
import tarfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from build_debian_package import outputs

DEB_DIR = Path(os.environ.get("TAPVALE_DEB_DIR", "."))
SOURCE_DIR = Path(__file__).resolve().parents[2]
VERSION = os.environ.get("TAPVALE_VERSION", "")
GAME = "usr/games/Tapvale"
MANUAL_PAGE = "usr/share/man/man6/Tapvale.6.gz"


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def data(deb):
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(deb)], check=True,
                         capture_output=True).stdout
    return tarfile.open(fileobj=io.BytesIO(tar))


def members(deb):
    """Each file of a .deb's data by path, as its mode, time and the hash of its contents."""
    with data(deb) as archive:
        return {m.name.removeprefix("./"): (m.mode, m.mtime, m.linkname, hashlib.sha256(
            archive.extractfile(m).read() if m.isfile() else b"").hexdigest())
            for m in archive.getmembers()}


def read_member(deb, path):
    with data(deb) as archive:
        return archive.extractfile(f"./{path}").read().decode()


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.debs = outputs(DEB_DIR, "first", "*.deb")
        cls.game = cls.debs[f"tapvale_{VERSION}_{run('dpkg', '--print-architecture').strip()}.deb"]

    def test_lintian_has_nothing_to_say(self):
        [changes] = outputs(DEB_DIR, "first", "*.changes").values()
        # The source package, the game's package and its debug symbols; no lintian settings
        # of the user's.
        result = subprocess.run(
            ["lintian", "--no-cfg", "--allow-root", "--pedantic", "--display-info",
             "--display-experimental", "--fail-on", "error,warning,info,pedantic,experimental",
             str(changes)], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)

    def test_two_builds_give_the_same_bytes(self):
        second = outputs(DEB_DIR, "second", "*.deb")
        self.assertEqual(sorted(second), sorted(self.debs))
        for name, deb in self.debs.items():
            with self.subTest(name):
                if deb.read_bytes() != second[name].read_bytes():
                    ours, theirs = members(deb), members(second[name])
                    differing = sorted(p for p in ours.keys() | theirs.keys()
                                       if ours.get(p) != theirs.get(p))
                    self.fail(f"{name} differs between the builds; in its files: {differing} "
                              "(diffoscope shows how)")

    def test_game_is_laid_out_as_debian_lays_out_games(self):
        listed = members(self.game)
        self.assertEqual({GAME, MANUAL_PAGE} - listed.keys(), set())
        self.assertEqual(listed[GAME][0], 0o755)
        self.assertEqual([p for p in listed if p.startswith("usr/bin")], [])
        self.assertEqual(run("dpkg-deb", "-f", str(self.game), "Section").strip(), "games")
        entry = read_member(self.game, "usr/share/applications/tapvale.desktop")
        self.assertIn(f"\nExec=/{GAME}\n", entry)

    def test_version_and_day_agree_with_debian_changelog(self):
        def entry(field):
            return run("dpkg-parsechangelog", "-l", str(SOURCE_DIR / "debian/changelog"),
                       "-S", field).strip()

        self.assertEqual(entry("Version"), VERSION)
        day = email.utils.parsedate_to_datetime(entry("Date")).date().isoformat()
        metainfo = ElementTree.fromstring(
            read_member(self.game, "usr/share/metainfo/org.tapvale.Tapvale.metainfo.xml"))
        release = metainfo.find("releases/release")
        self.assertEqual((release.get("version"), release.get("date")), (VERSION, day))


if __name__ == "__main__":
    unittest.main()
