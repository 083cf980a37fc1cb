"""The layer check on small source trees, each with one include in it."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools/check-layers"

# (file, the line in it, whether the check lets it pass)
CASES = [
    ("engine/stats_text.h", '#include "engine/practice_run.h"', True),
    ("engine/stats_text.h", '#include "ui/resource.h"', False),
    ("engine/stats_text.h", '#include "res/resource_ids.h"', False),
    ("engine/stats_text.h", '  #  include <ui/resource.h>', False),
    ("engine/stats_text.h", "#include <string>", True),
    ("engine/stats_text.h", '// #include "ui/resource.h"', True),
    ("res/resources.cpp", '#include "ui/resource.h"', False),
    ("res/resources.cpp", '#include "engine/field_ids.h"', False),
    ("res/resources.cpp", "#include <QImage>", True),
    ("ui/practice_dlg.cpp", '#include "engine/practice_run.h"', True),
    ("ui/practice_dlg.cpp", '#include "res/resources.h"', True),
    ("ui/practice_dlg.cpp", '#include "app/practice_app.h"', False),
    ("ui/practice_dlg.cpp", '#include "win/main_window.h"', False),
    ("ui/practice_dlg.cpp", '#include "tests/engine/fake_screen.h"', False),
    ("win/main_window.cpp", '#include "res/resource_ids.h"', True),
    ("win/main_window.cpp", '#include "ui/resource.h"', False),
    ("win/tapvale.rc", '#include "ui/resource.h"', False),
    ("web/practice_dlg.cpp", '#include "res/dialog_layout.h"', True),
    ("web/practice_dlg.cpp", '#include "ui/dialog_template.h"', False),
    ("app/main.cpp", '#include "ui/practice_dlg.h"', True),
    ("tools/artgen/main.cpp", '#include "engine/letter_lanes.h"', True),
    ("tools/artgen/main.cpp", '#include "tools/artgen/letters.h"', True),
    ("tools/artgen/main.cpp", '#include "ui/skin.h"', False),
    ("engine/letter_lanes.h", '#include "tools/artgen/letters.h"', False),
    ("tests/ui/practice_dlg_test.cpp", '#include "ui/practice_dlg.h"', True),
]


def run_check(root):
    return subprocess.run(
        [sys.executable, CHECK, root], capture_output=True, text=True, check=False
    )


class CheckLayersTest(unittest.TestCase):
    def test_each_include_against_the_layers(self):
        """Includes down the layers and within a folder pass; every upward one fails."""
        for file, line, passes in CASES:
            with self.subTest(file=file, line=line), tempfile.TemporaryDirectory() as root:
                for folder in ("app", "ui", "win", "web", "res", "engine", "tools/artgen", "tests"):
                    os.makedirs(os.path.join(root, folder), exist_ok=True)
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f"#pragma once\n{line}\n", encoding="utf-8")
                result = run_check(root)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn(f"{file}:2:", result.stdout)

    def test_reports_every_upward_include(self):
        """Two upward includes in two files give two lines, not just the first."""
        with tempfile.TemporaryDirectory() as root:
            for file in ("engine/a.h", "res/b.cpp"):
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True)
                path.write_text('#include "ui/resource.h"\n', encoding="utf-8")
            pathlib.Path(root, "ui").mkdir()
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(len(result.stdout.splitlines()), 2, result.stdout)


if __name__ == "__main__":
    unittest.main()
