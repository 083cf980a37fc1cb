# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check on small source trees, each with one include in it."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from importlib.util import module_from_spec, spec_from_loader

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
    # The folders inside ui/: the windows above the skin, the skin above the templates and
    # controls and the window's place and move; the keys on their own.
    ("ui/practice_dlg.cpp", '#include "ui/skin/skin_frame.h"', True),
    ("ui/practice_dlg.cpp", '#include "ui/keys/practice_keys.h"', True),
    ("ui/skin/caption_bar.cpp", '#include "ui/window/window_mover.h"', True),
    ("ui/skin/skin.cpp", '#include "ui/dialog/template_font.h"', True),
    ("ui/skin/skin_frame.h", '#include "ui/skin/caption_bar.h"', True),
    ("ui/skin/skin_frame.cpp", '#include "ui/report_box.h"', False),
    ("ui/window/window_mover.cpp", '#include "ui/skin/caption_bar.h"', False),
    ("ui/window/window_place.cpp", '#include "ui/dialog/template_font.h"', False),
    ("ui/dialog/dialog_items.cpp", '#include "ui/practice_dlg.h"', False),
    ("ui/dialog/image_button.cpp", '#include "ui/keys/button_space.h"', False),
    ("ui/keys/letter_keys.cpp", '#include "ui/dialog/resource.h"', False),
    ("ui/keys/letter_keys.cpp", '#include "engine/letter_code.h"', True),
    ("app/practice_app.cpp", '#include "ui/window/window_place.h"', True),
    ("res/resources.cpp", '#include "ui/dialog/resource.h"', False),
    # Python: the tests import from no other folder; the tools and benchmarks from the tests'.
    # A folder's name stands between @ here, so that this file breaks no rule itself.
    ("@tests@/e2e/tapvale_e2e.py", 'sys.path.insert(0, str(SOURCE_DIR / "@tests@"))', True),
    ("@tests@/e2e/tapvale_e2e.py", 'sys.path.insert(0, str(SOURCE_DIR / "@tools@"))', False),
    ("@tests@/win/wine.py", 'sys.path[:0] = [str(ROOT / "@tests@"), str(ROOT / "@bench@")]', False),
    ("@tools@/screenshots", 'sys.path[:0] = [str(SOURCE_DIR / "@tests@" / "e2e")]', True),
    ("@tools@/screenshots", 'sys.path.insert(0, str(SOURCE_DIR / "@bench@"))', False),
    ("@bench@/run", 'PYTHONPATH="$root/@tests@" exec python3 "$root/@bench@/tapbench.py"', True),
    ("@bench@/run", 'PYTHONPATH="$root/@tools@" exec python3 "$root/@bench@/tapbench.py"', False),
    ("@tools@/notes", 'the @bench@/ folder, with no module path on the line', True),
]


def run_check(root):
    return subprocess.run(
        [sys.executable, CHECK, root], capture_output=True, text=True, check=False
    )


class CheckLayersTest(unittest.TestCase):
    def test_each_include_against_the_layers(self):
        """Includes down the layers and within a folder pass; every upward one fails."""
        for file, line, passes in CASES:
            file, line = file.replace("@", ""), line.replace("@", "")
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

    def test_a_folder_of_ui_that_is_no_layer(self):
        """A source file in a folder of ui/ that the check does not know fails, whatever it
        includes: a new folder gets its place among the layers first."""
        with tempfile.TemporaryDirectory() as root:
            path = pathlib.Path(root, "ui/sound/beep.cpp")
            path.parent.mkdir(parents=True)
            path.write_text("#include <QSound>\n", encoding="utf-8")
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("ui/sound/beep.cpp: ui/sound is not a layer of ui/", result.stdout)

    def test_the_layers_form_no_circle(self):
        """Following what each folder may include never comes back to where it started."""
        loader = SourceFileLoader("check_layers", str(CHECK))
        layers = module_from_spec(spec_from_loader("check_layers", loader))
        loader.exec_module(layers)

        def below(folder, seen):
            for lower in layers.ALLOWED.get(folder, ()):
                self.assertNotIn(lower, seen, f"{' -> '.join(seen)} -> {lower}")
                below(lower, [*seen, lower])

        for folder in layers.ALLOWED:
            below(folder, [folder])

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
