"""Start-up: without a display the program ends at once with one line and status 1; the
summary box is titled with the executable file's own name, however the program was started."""

import os
import resource
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from tapvale_e2e import TAPVALE, Tapvale
from test_run_end import run_until_summary

# Xvfb -displayfd hands out the lowest free numbers, so nothing listens here.
NO_X_SERVER = ":65001"


def allow_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


class NoDisplayTest(unittest.TestCase):
    def test_no_display_ends_with_one_line_naming_it_and_status_1(self):
        self.assertFalse(Path(f"/tmp/.X11-unix/X{NO_X_SERVER[1:]}").exists())
        for name, env, line in [
            ("DISPLAY not set", {}, "Tapvale: cannot open X display (DISPLAY is not set)"),
            ("no X server", {"DISPLAY": NO_X_SERVER},
             f'Tapvale: cannot open X display "{NO_X_SERVER}"'),
            ("no Wayland compositor",
             {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "tapvale-none"},
             'Tapvale: cannot open Wayland display "tapvale-none"'),
        ]:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                base = {k: v for k, v in os.environ.items()
                        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                     "XDG_SESSION_TYPE")}
                ended = subprocess.run([TAPVALE], env={**base, "XDG_RUNTIME_DIR": folder, **env},
                                       cwd=folder, preexec_fn=allow_core_files,
                                       stdin=subprocess.DEVNULL, capture_output=True,
                                       text=True, timeout=60)
                self.assertEqual(ended.returncode, 1, ended.stderr)
                self.assertEqual(ended.stderr.splitlines(), [line])
                self.assertEqual([p.name for p in Path(folder).iterdir()
                                  if not p.is_socket()], [], "no core file")


class ApplicationNameTest(unittest.TestCase):
    def test_summary_is_titled_with_the_executable_files_name(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder, "Practice.exe")
            shutil.copy(TAPVALE, copy)
            link = Path(folder, "Link.exe")
            link.symlink_to(Path(TAPVALE).resolve())
            for name, executable, argv0, title in [
                ("renamed copy", str(copy), None, "Practice"),
                ("symbolic link", str(link), None, "Tapvale"),
                ("exec -a", TAPVALE, "/somewhere/Bogus.exe", "Tapvale"),
                ("empty argv[0]", TAPVALE, "", "Tapvale"),
            ]:
                with self.subTest(name), Tapvale(executable, argv0=argv0) as app:
                    _, window, _ = run_until_summary(app, "0")
                    self.assertEqual(app.window_name(window), title)


if __name__ == "__main__":
    unittest.main()
