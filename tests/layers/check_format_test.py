# SPDX-License-Identifier: GPL-3.0-or-later
"""The format check on small source trees, each with one badly formatted file in it."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
CHECK = SOURCE / "tools/check-format"

FORMATTED = "int Twice(int x) {\n    return 2 * x;\n}\n"
MISFORMATTED = "int Twice(int x) { return 2*x; }\n"

# (where the badly formatted file lies, whether the check lets the tree pass)
CASES = [
    ("engine/letter_code.h", False),
    ("tests/ui/window_driver.cpp", False),
    ("README.md", True),
    ("build/generated/moc_x.cpp", True),
    (".cache/x.cpp", True),
]


class CheckFormatTest(unittest.TestCase):
    def test_badly_formatted_sources_fail_outside_build_trees(self):
        """A .h or .cpp file off the style fails the check; build trees and hidden folders
        are left out, and other files are not C++."""
        for file, passes in CASES:
            with self.subTest(file=file), tempfile.TemporaryDirectory() as root:
                shutil.copy(SOURCE / ".clang-format", root)
                pathlib.Path(root, "engine").mkdir()
                pathlib.Path(root, "engine/good.cpp").write_text(FORMATTED, encoding="utf-8")
                pathlib.Path(root, "build").mkdir()
                pathlib.Path(root, "build/CMakeCache.txt").write_text("", encoding="utf-8")
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(MISFORMATTED, encoding="utf-8")
                result = subprocess.run(
                    [sys.executable, CHECK, root], capture_output=True, text=True, check=False
                )
                self.assertEqual(result.returncode == 0, passes, result.stderr)
                if not passes:
                    self.assertIn(file, result.stderr)


if __name__ == "__main__":
    unittest.main()
