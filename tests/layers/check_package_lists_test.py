# SPDX-License-Identifier: GPL-3.0-or-later
"""The package-list check on small trees: a debian/control and the two lists."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools/check-package-lists"

GAME = "# the game\ncmake\nqt6-base-dev\n"
TEST = "libgtest-dev\ndebhelper\n"

# (Build-Depends as debian/control writes it, the entries the check reports missing)
CASES = [
    (" debhelper-compat (= 13),\n cmake (>= 3.25),\n qt6-base-dev,\n", []),
    (" cmake,\n libgtest-dev <!nocheck>,\n libx11-dev [linux-any],\n", ["libx11-dev"]),
    (" qt6-base-dev | qt5-default,\n python3 <!nocheck>,\n", ["python3"]),
    (" cmake, libfoo-dev\n", ["libfoo-dev"]),
]


class PackageListsTest(unittest.TestCase):
    def test_build_depends_against_the_lists(self):
        for depends, missing in CASES:
            with self.subTest(depends=depends), tempfile.TemporaryDirectory() as root:
                tree = pathlib.Path(root)
                (tree / "debian").mkdir()
                (tree / "tools").mkdir()
                (tree / "debian/control").write_text(
                    f"Source: tapvale\nBuild-Depends:\n{depends}Standards-Version: 4.6.2\n\n"
                    "Package: tapvale\nDepends:\n libfoo1,\n")
                (tree / "tools/packages-game.txt").write_text(GAME)
                (tree / "tools/packages-test.txt").write_text(TEST)
                result = subprocess.run([sys.executable, str(CHECK), root],
                                        capture_output=True, text=True)
                reported = [line.split("Build-Depends ")[1].split(" is in")[0]
                            for line in result.stdout.splitlines()]
                self.assertEqual(reported, missing)
                self.assertEqual(result.returncode, 1 if missing else 0)


if __name__ == "__main__":
    unittest.main()
