# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up: when Qt's platform cannot start, the program ends at once with one line naming it
and Qt's reason, status 1 and no core; the summary box is titled with the executable file's
own name, however the program was started."""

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
# Devices in the test's own folder that are not there, so no platform finds the machine's.
NO_DEVICE = "{folder}/nothing"
# eglfs's KMS back end takes its DRM device from this file.
KMS_CONFIG = "{folder}/kms.json"

# What the program is started with beyond a bare environment, and the line it ends with.
FAILED_STARTS = [
    ("DISPLAY not set", {}, "Tapvale: cannot open X display (DISPLAY is not set)"),
    ("no X server", {"DISPLAY": NO_X_SERVER}, f'Tapvale: cannot open X display "{NO_X_SERVER}"'),
    ("no Wayland compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "tapvale-none"},
     'Tapvale: cannot open Wayland display "tapvale-none"'),
    # Qt's input from the machine's keyboards and mice stays off.
    ("linuxfb without a frame buffer",
     {"QT_QPA_PLATFORM": f"linuxfb:fb={NO_DEVICE}", "QT_QPA_FB_DISABLE_INPUT": "1"},
     f'Tapvale: cannot start on Qt platform "linuxfb": Failed to open framebuffer {NO_DEVICE} '
     "(No such file or directory)"),
    ("eglfs without a DRM device",
     {"QT_QPA_PLATFORM": "eglfs", "QT_QPA_EGLFS_INTEGRATION": "eglfs_kms",
      "QT_QPA_EGLFS_KMS_CONFIG": KMS_CONFIG},
     f'Tapvale: cannot start on Qt platform "eglfs": Could not open DRM device {NO_DEVICE} '
     "(No such file or directory)"),
    ("misspelt platform", {"QT_QPA_PLATFORM": "xbc"},
     'Tapvale: cannot start on Qt platform "xbc": Could not find the Qt platform plugin "xbc" '
     'in ""'),
]


def allow_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def bare_environment(folder):
    """The caller's environment without its display, Qt settings and language; the folder is
    home, runtime folder and the rest. System messages come in English."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "LANGUAGE")
           and not k.startswith(("QT_", "LC_", "XDG_"))}
    return dict(env, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder,
                XDG_CACHE_HOME=folder, XDG_DATA_HOME=folder, LC_ALL="C.UTF-8")


class FailedStartTest(unittest.TestCase):
    def test_failed_start_ends_with_one_line_naming_the_platform_and_status_1(self):
        self.assertFalse(Path(f"/tmp/.X11-unix/X{NO_X_SERVER[1:]}").exists())
        for name, env, line in FAILED_STARTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                Path(KMS_CONFIG.format(folder=folder)).write_text(
                    '{"device": "%s"}' % NO_DEVICE.format(folder=folder))
                work = Path(folder, "work")  # where a core file would go
                work.mkdir()
                ended = subprocess.run(
                    [TAPVALE], cwd=work, preexec_fn=allow_core_files, stdin=subprocess.DEVNULL,
                    env={**bare_environment(folder),
                         **{k: v.format(folder=folder) for k, v in env.items()}},
                    capture_output=True, text=True, timeout=60)
                self.assertEqual(ended.returncode, 1, ended.stderr)
                self.assertEqual(ended.stderr.splitlines(), [line.format(folder=folder)])
                self.assertEqual(list(work.iterdir()), [], "no core file")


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
